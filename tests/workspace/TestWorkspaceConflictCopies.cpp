// A shared folder kept in step by a sync tool: the conflict copies it leaves beside the mark files
// of a media are told on the page "Projetos" when the media is chosen, and never opened as a
// project, whichever road the user takes to them.
#include <QDir>

#include "uLayoutCheck.h"
#include "uWorkspaceRoad.h"

namespace {
const QString kSyncthing = QStringLiteral("Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk");
const QString kNextcloud = QStringLiteral("Aula1 @ bia (conflicted copy 2026-01-02 101112).mmrk");

QStringList FilesOf(const QString &aFolder)
{
    return QDir(aFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

class TestWorkspaceConflictCopies : public QObject
{
    Q_OBJECT
private slots:
    void chosenMediaTellsItsCopies();
    void noticeLayout_data();
    void noticeLayout();
    void copyNeverOpened_data();
    void copyNeverOpened();

private:
    // Aula1.mp4 with ana's project, a Syncthing copy of it and a Nextcloud copy of bia's project;
    // Aula2.mp4 without any.
    void MakeFolder(TWorkspaceRoad &aRoad);
};

void TestWorkspaceConflictCopies::MakeFolder(TWorkspaceRoad &aRoad)
{
    aRoad.AddFile(QStringLiteral("Aula1.mp4"));
    aRoad.AddFile(QStringLiteral("Aula2.mp4"));
    const QString own = aRoad.WriteProject(QStringLiteral("Aula1.mp4"), {{QStringLiteral("Abertura"), 1000, 2000}});
    QVERIFY(!own.isEmpty());
    QVERIFY(QFile::copy(own, aRoad.Media(kSyncthing)));
    QVERIFY(QFile::copy(own, aRoad.Media(kNextcloud)));
}

void TestWorkspaceConflictCopies::chosenMediaTellsItsCopies()
{
    TWorkspaceRoad road;
    MakeFolder(road);
    const QByteArray copy = ReadBytes(road.Media(kSyncthing));
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Aula1.mp4")));
    // The user's own project opened, not a copy.
    QCOMPARE(road.W()->iMarkProject()->MarkFileName(), road.MarkFileOf(QStringLiteral("Aula1.mp4")));
    auto *panel = road.Find<QWidget>(QStringLiteral("pnlConflictCopies"));
    auto *label = road.Find<QLabel>(QStringLiteral("lblConflictCopies"));
    QTRY_VERIFY(panel->isVisible());
    const QString notice = label->text();
    QVERIFY2(notice.contains(kSyncthing) && notice.contains(kNextcloud), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("\"Camadas\"")), qPrintable(notice));
    // Told without a box: nothing waits for an answer.
    QVERIFY2(!road.Dialogs().Texts().join(u'\n').contains(QStringLiteral("conflito")),
             qPrintable(road.Dialogs().Texts().join(u'\n')));
    QCOMPARE(road.Find<QTabWidget>(QStringLiteral("pgcEdit"))->currentWidget()->objectName(), QStringLiteral("tsProjetos"));
    // The copy was only looked at by name.
    QCOMPARE(ReadBytes(road.Media(kSyncthing)), copy);
    QVERIFY(!QFileInfo::exists(BackupFileName(road.Media(kSyncthing))));

    // Another media, without copies: the notice goes.
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseSave")));
    QVERIFY(road.DoubleClickFile(QStringLiteral("Aula2.mp4")));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(label->text().isEmpty());
}

// The whole notice shows, in both languages, at the smallest and a large window; it takes the
// height of its lines and no more. With QUORVEL_SCREENSHOTS set to a folder the window is saved
// there as "conflict-copies-<width>x<height>-<language>.png".
void TestWorkspaceConflictCopies::noticeLayout_data()
{
    AddLayoutRows();
}

void TestWorkspaceConflictCopies::noticeLayout()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    TWorkspaceRoad road;
    MakeFolder(road);
    QVERIFY(road.Open());
    QVERIFY(road.OpenExisting(QStringLiteral("Aula1.mp4")));
    auto *panel = road.Find<QWidget>(QStringLiteral("pnlConflictCopies"));
    auto *label = road.Find<QLabel>(QStringLiteral("lblConflictCopies"));
    QTRY_VERIFY(panel->isVisible());
    if (!language.isEmpty())
        QVERIFY2(label->text().contains(QStringLiteral("\"Layers\"")), qPrintable(label->text()));
    road.W()->resize(size);
    QTest::qWait(20);
    const int lines = label->fontMetrics()
                          .boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20), Qt::TextWordWrap, label->text())
                          .height();
    QVERIFY2(label->contentsRect().height() >= lines && label->height() <= lines + 2 * label->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 for %2").arg(label->height()).arg(lines)));
    const QStringList problems = LayoutProblems(panel);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !shots.isEmpty())
        QVERIFY(road.W()->grab().save(QStringLiteral("%1/conflict-copies-%2x%3-%4.png")
                                          .arg(shots).arg(size.width()).arg(size.height())
                                          .arg(language.isEmpty() ? QStringLiteral("pt") : language.left(2))));
}

void TestWorkspaceConflictCopies::copyNeverOpened_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("copy");
    for (const QString &road : {QStringLiteral("found projects"), QStringLiteral("file list"), QStringLiteral("shell")})
        for (const QString &copy : {kSyncthing, kNextcloud})
            QTest::addRow("%s, %s", qPrintable(road), copy == kSyncthing ? "syncthing" : "nextcloud") << road << copy;
}

void TestWorkspaceConflictCopies::copyNeverOpened()
{
    QFETCH(QString, road);
    QFETCH(QString, copy);
    TWorkspaceRoad r;
    MakeFolder(r);
    const QByteArray bytes = ReadBytes(r.Media(copy));
    QVERIFY(r.Open());
    QVERIFY(r.SetChecked(QStringLiteral("chkProjectAutoOpen"), false));
    if (road == QLatin1String("found projects")) {
        QVERIFY(r.DoubleClickFile(QStringLiteral("Aula1.mp4")));
        TGridRowsModel *found = r.Grid(QStringLiteral("jvstrngrdProjectNames"));
        const int row = found->FindRow(0, copy, Qt::CaseSensitive);
        QVERIFY2(row > 0, "the copy is listed with the found projects");
        r.ShowPage(QStringLiteral("pgcEdit"), 1);
        QVERIFY(r.DoubleClickRow(QStringLiteral("jvstrngrdProjectNames"), row));
    } else if (road == QLatin1String("file list")) {
        QVERIFY(r.DoubleClickFile(copy));
    } else {
        // "quorvel FILE", or a file handed on by a later start.
        r.W()->OpenFileFromShell(r.Media(copy));
    }
    const QString told = copy + QStringLiteral(" é uma cópia em conflito deixada por um programa de sincronização");
    QTRY_VERIFY2(r.Dialogs().Texts().join(u'\n').contains(told), qPrintable(r.Dialogs().Texts().join(u'\n')));
    QVERIFY(!r.W()->iMarkProject());
    QCOMPARE(ReadBytes(r.Media(copy)), bytes);
    QVERIFY(!QFileInfo::exists(BackupFileName(r.Media(copy))));
    QVERIFY(FindInUseMarker(r.Media(copy)).isEmpty());
}

QTEST_MAIN(TestWorkspaceConflictCopies)
#include "TestWorkspaceConflictCopies.moc"
