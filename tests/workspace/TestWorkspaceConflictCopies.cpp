// A shared folder kept in step by a sync tool: the conflict copies it leaves beside the mark files
// of a media are told on the page "Projetos" when the media is chosen, and never opened as a
// project, whichever road the user takes to them.
#include <QDir>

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
    // The whole notice shows, down to 800 x 600.
    for (const QSize size : {QSize(1280, 800), QSize(800, 600)}) {
        road.W()->resize(size);
        QTest::qWait(20);
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 x %2: %3 < %4").arg(size.width()).arg(size.height())
                                .arg(label->height()).arg(label->heightForWidth(label->width()))));
    }
    // The copy was only looked at by name.
    QCOMPARE(ReadBytes(road.Media(kSyncthing)), copy);
    QVERIFY(!QFileInfo::exists(BackupFileName(road.Media(kSyncthing))));

    // Another media, without copies: the notice goes.
    QVERIFY(road.Click(QStringLiteral("btnadvglassProjectCloseSave")));
    QVERIFY(road.DoubleClickFile(QStringLiteral("Aula2.mp4")));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(label->text().isEmpty());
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
    const QString told = copy + QStringLiteral(" é uma cópia de conflito deixada por um programa de sincronização");
    QTRY_VERIFY2(r.Dialogs().Texts().join(u'\n').contains(told), qPrintable(r.Dialogs().Texts().join(u'\n')));
    QVERIFY(!r.W()->iMarkProject());
    QCOMPARE(ReadBytes(r.Media(copy)), bytes);
    QVERIFY(!QFileInfo::exists(BackupFileName(r.Media(copy))));
    QVERIFY(FindInUseMarker(r.Media(copy)).isEmpty());
}

QTEST_MAIN(TestWorkspaceConflictCopies)
#include "TestWorkspaceConflictCopies.moc"
