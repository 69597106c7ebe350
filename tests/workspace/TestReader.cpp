// The reader's windows offscreen on the fake engine: a mark link plays its excerpt, the tracking
// stops after the last excerpt and the reader closes; links followed inside push projects that
// drop back to the one before; a new reader replaces the old; failures leave nothing behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QComboBox>
#include <QtTest>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/uMyIniFile.h"
#include "playback/uTimelineView.h"
#include "project/uMarks.h"
#include "platform/uVideoSurface.h"
#include "uFakeMediaEngine.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmReader.h"

namespace {

struct TMarkDef {
    QString Name;
    qint32 Start;
    qint32 End;
    int Repeat = 1;
};

QString MakeProject(const QDir &aDir, const QString &aBase, const QList<TMarkDef> &aMarks,
                    const QString &aDefaultGroup = QString(), const QString &aExt = QStringLiteral("mp3"))
{
    const QString file = aDir.filePath(aBase + QStringLiteral(" @ ana.mmrk"));
    TMarkProject p(file);
    p.MFread();
    p.setiMediaFileExt(aExt);
    p.PutText({QStringLiteral("Descrição de ") + aBase});
    p.setiHasContent(true);
    QStringList names;
    for (const TMarkDef &def : aMarks) {
        TMark *mark = p.InsertMark(def.Name);
        mark->setiPointIni(def.Start);
        mark->setiPointFim(def.End);
        mark->putText({QStringLiteral("texto ") + def.Name});
        mark->setiRepetir(def.Repeat);
        names << def.Name;
    }
    if (!aDefaultGroup.isEmpty()) {
        p.InsertMarkGroup(aDefaultGroup)->PutMarks(names);
        p.SetMarkGroupDefault(aDefaultGroup);
    }
    p.MFWrite();
    QFile media(aDir.filePath(aBase + u'.' + aExt));
    media.open(QIODevice::WriteOnly);
    return file;
}

QStringList Files(const QDir &aDir)
{
    return aDir.entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestReader : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    QPointer<TFakeMediaEngine> FEngine;

    TFakeMediaEngine *Engine() const { return FEngine; }
    TfrmViewer *Viewer() const { return frmManager() ? frmManager()->Viewer() : nullptr; }
    TfrmAcompanhamento *FollowUp() const { return frmManager() ? frmManager()->Acompanhamento() : nullptr; }
    // One position event and the tracking pass it starts.
    void At(qint32 aMs)
    {
        Engine()->EmitTime(aMs);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        FApp = std::make_unique<TTempAppFolder>();
        FDialogs = std::make_unique<TScriptedDialogs>();
        ReaderEngineFactory() = [this](TVideoSurface *) -> TMediaEngine * {
            auto *engine = new TFakeMediaEngine;
            FEngine = engine;
            return engine;
        };
    }
    void cleanup()
    {
        CloseReader();
        FDialogs.reset();
        FApp.reset();
    }

    // The viewer's timeline shows the project in front, read-only: its marks, the playhead; a
    // click seeks, a drag changes nothing.
    void timelineShowsTheProjectReadOnly()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula"),
                                         {{QStringLiteral("Intro"), 0, 1000}, {QStringLiteral("Tema"), 2000, 3000}},
                                         QStringLiteral("Tudo"));
        QVERIFY(StartReader(file, QStringLiteral("Tema"), 0));
        TTimelineView *view = Viewer()->Timeline();
        QVERIFY(view && view->isVisible() && view->IsReadOnly());
        Engine()->EmitLength(10000);
        QCoreApplication::processEvents();
        QCOMPARE(view->Duration(), qint64(10000));
        QCOMPARE(view->LaneCount(), 1);
        QVERIFY(view->LaneOf(1) == 0);
        At(2500);
        QCOMPARE(view->Position(), qint64(2500));
        QSignalSpy changed(view, &TTimelineView::markRangeChanged);
        const QPoint end = view->MarkPoint(1, thMarkEnd);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, end);
        QMouseEvent move(QEvent::MouseMove, end + QPoint(60, 0), view->mapToGlobal(end + QPoint(60, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, end + QPoint(60, 0));
        QCOMPARE(changed.size(), 0);
        const QPoint ground(int(view->Scale().XOf(6000)), end.y());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, ground);
        const QString seek = Engine()->Calls.last();
        QVERIFY2(seek.startsWith(QStringLiteral("SetTime ")) && qAbs(seek.mid(8).toInt() - 6000) <= 50, qPrintable(seek));
    }

    // The linked excerpt plays from its start (a group's play list gives way to the link's mark),
    // the follow-up shows it, the detail window holds the project; after the excerpt the reader
    // stops, drops the project and closes, and its working copies are gone.
    void linkedExcerptPlaysThenTheReaderCloses()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula"),
                                         {{QStringLiteral("Intro"), 0, 1000}, {QStringLiteral("Tema"), 2000, 3000}},
                                         QStringLiteral("Tudo"));
        const QStringList before = Files(dir);
        QVERIFY(StartReader(file, QStringLiteral("Tema"), 0));
        QVERIFY(frmManager() && Viewer() && FollowUp());
        QVERIFY(Viewer()->isVisible() && FollowUp()->isVisible());
        QVERIFY(!frmManager()->isVisible());
        QCOMPARE(Engine()->Calls.value(0), QStringLiteral("Play ") + dir.filePath(QStringLiteral("Aula.mp3")));
        QVERIFY(Engine()->Calls.contains(QStringLiteral("SetTime 2001")));
        QCOMPARE(FollowUp()->FMarkModel->RowCount(), 3);
        QCOMPARE(FollowUp()->FMarkModel->Cell(0, 1), QStringLiteral("Tema"));
        QCOMPARE(FollowUp()->lblAcompanhaMarkName->text(), QStringLiteral("Tema"));
        QCOMPARE(FollowUp()->mmoAcompanhaMarkText->toPlainText(), QStringLiteral("texto Tema"));
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".jv001")));
        TfrmAuxProject *aux = frmManager()->AuxProject();
        QCOMPARE(aux->FMarksModel->RowCount(), 4);
        QCOMPARE(aux->FMarksModel->Cell(1, 2), QStringLiteral("Tema"));
        QCOMPARE(aux->FGroupsModel->Cell(1, 1), QStringLiteral("Tudo"));
        QVERIFY(aux->mmoProjectText->toPlainText().contains(QStringLiteral("Descrição de Aula")));
        QVERIFY(!aux->isVisible());
        Viewer()->btnDetalhes->click();
        QVERIFY(aux->isVisible());

        At(2500);
        QVERIFY(Engine()->IsPlaying());
        At(3100);
        QVERIFY(!Engine()->IsPlaying());
        QVERIFY(Engine()->Calls.contains(QStringLiteral("Stop")));
        QTRY_VERIFY(!frmManager());
        QCOMPARE(Files(dir), before);
    }

    // A linked excerpt of a video: the picture stays covered until the media reports the
    // excerpt's position, so the start of the video is never seen; then the video shows.
    void linkedVideoShownAtItsExcerpt()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Filme"), {{QStringLiteral("Tema"), 20000, 30000}}, QString(),
                                         QStringLiteral("mp4"));
        QVERIFY(StartReader(file, QStringLiteral("Tema"), 0));
        QVERIFY(Viewer());
        QTRY_VERIFY(Viewer()->isVisible());
        QCOMPARE(Engine()->Calls.value(0), QStringLiteral("Play ") + dir.filePath(QStringLiteral("Filme.mp4")));
        QVERIFY(Engine()->Calls.contains(QStringLiteral("SetTime 20001")));
        QVERIFY(Viewer()->PictureHeld());
        QVERIFY(!Viewer()->vlcMP1->isVisible());
        At(40); // a report of the media's start, before the seek landed
        QVERIFY(!Viewer()->vlcMP1->isVisible());
        At(20001);
        QVERIFY(!Viewer()->PictureHeld());
        QVERIFY(Viewer()->vlcMP1->isVisible());
        // Paused, and the excerpt double-clicked in the follow-up: it starts again from its
        // start, held the same way.
        QTest::mouseClick(Viewer()->jvImgPause, Qt::LeftButton);
        QVERIFY(!Engine()->IsPlaying());
        QTableView *marks = FollowUp()->jvstrngrdAcompanhaMark;
        const QPoint row = marks->visualRect(marks->model()->index(0, 0)).center();
        QTest::mouseClick(marks->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        QTest::mouseDClick(marks->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        QVERIFY(Engine()->IsPlaying());
        QVERIFY(Viewer()->PictureHeld());
        At(20001);
        QVERIFY(Viewer()->vlcMP1->isVisible());
    }

    // The reader honours a mark's count: at its end the excerpt plays again, and only after the
    // last turn the reader stops. Its speed box and keys set the engine's speed.
    void loopedExcerptAndSpeed()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula"), {{QStringLiteral("Tema"), 2000, 3000, 2}});
        QVERIFY(StartReader(file, QStringLiteral("Tema"), 0));
        QVERIFY(Viewer());
        At(2001);
        At(2500);
        Engine()->Calls.clear();
        At(3100);
        QVERIFY(Engine()->IsPlaying());
        QCOMPARE(Engine()->Calls, QStringList{QStringLiteral("SetTime 2001")});
        QCOMPARE(FollowUp()->lblAcompanhaRepeat->text(), QStringLiteral("repetição 2 de 2"));
        At(2001);
        At(2500);
        At(3100);
        QVERIFY(!Engine()->IsPlaying());
        QVERIFY(Engine()->Calls.contains(QStringLiteral("Stop")));
        QTRY_VERIFY(!frmManager());

        QVERIFY(StartReader(file, QStringLiteral("Tema"), 0));
        auto *speed = Viewer()->findChild<QComboBox *>(QStringLiteral("cmbVelocidade"));
        QVERIFY(speed);
        speed->setCurrentIndex(5);
        QCOMPARE(Engine()->GetRate(), 1.5);
        Viewer()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Viewer()));
        QTest::keyClick(Viewer()->jvImgPause, Qt::Key_Minus);
        QCOMPARE(Engine()->GetRate(), 1.25);
        QCOMPARE(speed->currentIndex(), 4);
    }

    // A link followed inside the reader: the new project waits while the first plays; "Last"
    // brings it; its end drops it and the first resumes 250 ms before where it was.
    void linkInsideTheReaderPushesAndDropsBack()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString first = MakeProject(dir, QStringLiteral("Um"), {{QStringLiteral("A"), 1000, 9000}});
        const QString second = MakeProject(dir, QStringLiteral("Dois"), {{QStringLiteral("B"), 0, 500}});
        QVERIFY(StartReader(first, QStringLiteral("A"), 0));
        At(5000);
        Viewer()->DoJumpMark(second, QStringLiteral("B"));
        QCOMPARE(frmManager()->iProjectCount(), 2);
        QCOMPARE(Engine()->FileName(), dir.filePath(QStringLiteral("Um.mp3")));

        Viewer()->jvImgLast->click();
        QCOMPARE(frmManager()->iProjectIndex(), 1);
        QCOMPARE(Engine()->FileName(), dir.filePath(QStringLiteral("Dois.mp3")));
        QCOMPARE(FollowUp()->FMarkModel->Cell(0, 1), QStringLiteral("B"));
        QVERIFY(QFileInfo::exists(second + QStringLiteral(".jv001")));

        Engine()->Calls.clear();
        At(100);
        At(600);
        QTRY_COMPARE(frmManager()->iProjectCount(), 1);
        QVERIFY(!QFileInfo::exists(second + QStringLiteral(".jv001")));
        QCOMPARE(Engine()->FileName(), dir.filePath(QStringLiteral("Um.mp3")));
        QVERIFY2(Engine()->Calls.contains(QStringLiteral("SetTime 4750")), qPrintable(Engine()->Calls.join(u',')));
        QVERIFY(frmManager());
    }

    // A new reader from the workspace replaces the one open, with its working copies.
    void newReaderReplacesTheOld()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString first = MakeProject(dir, QStringLiteral("Um"), {{QStringLiteral("A"), 0, 1000}});
        const QString second = MakeProject(dir, QStringLiteral("Dois"), {{QStringLiteral("B"), 0, 1000}});
        QVERIFY(StartReader(first, QStringLiteral("A"), 0));
        QPointer<TfrmManager> old = frmManager();
        QVERIFY(StartReader(second, QStringLiteral("B"), 1));
        QVERIFY(!old);
        QVERIFY(!QFileInfo::exists(first + QStringLiteral(".jv001")));
        QVERIFY(QFileInfo::exists(second + QStringLiteral(".jv001")));
        QCOMPARE(frmManager()->iProjectCount(), 1);
        QCOMPARE(frmManager()->iLanguageIndex(), 1);
    }

    // A project that cannot be read: told, no reader, nothing left; one a reader has open: no
    // word at all.
    void unreadableProjects()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Sem"), {{QStringLiteral("A"), 0, 1000}});
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Sem.mp3"))));
        const QStringList before = Files(dir);
        QVERIFY(!StartReader(file, QStringLiteral("A"), 0));
        QVERIFY(!frmManager());
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Arquivo de mídia correspondente não encontrado.")});
        QCOMPARE(Files(dir), before);

        const QString busy = MakeProject(dir, QStringLiteral("Ocupado"), {{QStringLiteral("A"), 0, 1000}});
        QVERIFY(QFile::copy(busy, busy + QStringLiteral(".jv001")));
        QVERIFY(!StartReader(busy, QStringLiteral("A"), 0));
        QCOMPARE(FDialogs->Texts().size(), 1);
        QVERIFY(QFileInfo::exists(busy + QStringLiteral(".jv001")));
    }

    // Closing the viewer closes the reader and keeps its place in "ViewerPos.ini".
    void closingTheViewerKeepsItsPlace()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula"), {{QStringLiteral("A"), 0, 1000}});
        QVERIFY(StartReader(file, QStringLiteral("A"), 0));
        Viewer()->resize(640, 400);
        Viewer()->close();
        QTRY_VERIFY(!frmManager());
        TMyIniFile ini(FApp->File(QStringLiteral("ViewerPos.ini")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Posicao"), QStringLiteral("Width"), 0), 640);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Posicao"), QStringLiteral("Height"), 0), 400);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".jv001")));
    }

    // The viewer and its follow-up open centred on the window the reader is opened from, the
    // follow-up beside the viewer, not under it; the next reader opens them where the user left them.
    void windowsOpenCentredThenWhereLeft()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula"), {{QStringLiteral("A"), 0, 1000}});
        QWidget front;
        front.setGeometry(150, 100, 500, 400);
        front.show();
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        QApplication::setActiveWindow(&front);
        QVERIFY(StartReader(file, QStringLiteral("A"), 0));
        const QRect screen = Viewer()->screen()->availableGeometry();
        Viewer()->resize(360, 300);
        FollowUp()->resize(300, 300);
        CloseReader();
        // Sizes stored, places not: the first opening.
        for (const auto &[ini, width] : {std::pair{"ViewerPos.ini", 360}, std::pair{"AcompanhaPos.ini", 300}}) {
            TMyIniFile f(FApp->File(QString::fromLatin1(ini)));
            f.EraseSection(QStringLiteral("Posicao"));
            f.WriteInteger(QStringLiteral("Posicao"), QStringLiteral("Width"), width);
            f.WriteInteger(QStringLiteral("Posicao"), QStringLiteral("Height"), 300);
            QVERIFY(f.UpdateFile());
        }
        QApplication::setActiveWindow(&front);
        QVERIFY(StartReader(file, QStringLiteral("A"), 0));
        const QRect viewer = Viewer()->frameGeometry();
        const QRect follow = FollowUp()->frameGeometry();
        const QPoint offset = viewer.center() - front.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() < 40, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        QVERIFY2(!viewer.intersects(follow), qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                                                          .arg(viewer.x()).arg(viewer.y()).arg(viewer.width()).arg(viewer.height())
                                                          .arg(follow.x()).arg(follow.y()).arg(follow.width()).arg(follow.height())));
        QVERIFY(screen.contains(viewer));
        QVERIFY(screen.contains(follow));
        QVERIFY(FollowUp()->isVisible() && Viewer()->isVisible());

        // Where the user puts them, they come back (the viewer's close takes the follow-up along).
        Viewer()->move(10, 20);
        const QPoint left(Viewer()->frameGeometry().right() + 10, 30);
        FollowUp()->move(left);
        Viewer()->close();
        QTRY_VERIFY(!frmManager());
        QVERIFY(StartReader(file, QStringLiteral("A"), 0));
        QCOMPARE(Viewer()->pos(), QPoint(10, 20));
        QCOMPARE(FollowUp()->pos(), left);
    }

    // The three windows at the smallest size a user would give them and maximised, in both
    // languages: nothing overlaps, no text is cut.
    void windowsLayout_data()
    {
        AddLayoutRows();
    }
    void windowsLayout()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const TLanguageScope translation(language);
        QVERIFY(translation.Ok());
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula de violão"),
                                         {{QStringLiteral("Afinação das cordas graves"), 0, 1000},
                                          {QStringLiteral("Tema"), 2000, 3000}},
                                         QStringLiteral("Tudo"));
        QVERIFY(StartReader(file, QStringLiteral("Afinação das cordas graves"), 0));
        Viewer()->btnDetalhes->click();
        TfrmAuxProject *aux = frmManager()->AuxProject();
        if (!language.isEmpty())
            QCOMPARE(FollowUp()->windowTitle(), QStringLiteral("Follow-up"));
        // A column is captioned as the workspace captions it, in either language.
        const auto titles = [](const TGridModel *aModel) {
            QStringList row;
            for (int c = 0; c < aModel->ColCount(); ++c)
                row << aModel->Cell(c, 0);
            return row;
        };
        const auto workspace = [](const char *aContext, const QList<const char *> &aSources) {
            QStringList row;
            for (const char *source : aSources)
                row << QCoreApplication::translate(aContext, source);
            return row;
        };
        QCOMPARE(titles(aux->FMarksModel).mid(0, 7),
                 workspace("TMarksPanel", {"Track", "Nome", "Pos INI", "Pos Fim", "Time INI", "Time Fim", "Duração"}));
        QCOMPARE(titles(aux->FGroupsModel).mid(0, 2), workspace("TMarksPanel", {"Default", "Nome do Grupo"}));
        QCOMPARE(titles(aux->FGroupItensModel).mid(0, 1), workspace("TMarksPanel", {"Nome da marca"}));
        QCOMPARE(titles(aux->FNotesModel).mid(0, 5),
                 workspace("TPointNotePanel", {"Nome para exibição", "Pos INI", "Pos Fim", "Time INI", "Time Fim"}));
        for (QWidget *window : QList<QWidget *>{Viewer(), FollowUp(), aux}) {
            QVERIFY2(window->minimumSizeHint().width() <= 800 && window->minimumSizeHint().height() <= 600,
                     qPrintable(window->objectName()));
            // Resized once shown, so that a window manager's first placement does not undo it.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            QApplication::processEvents();
            // The viewer gives a larger window's room to the picture.
            if (window == Viewer()) {
                const QWidget *display = window->findChild<QWidget *>(QStringLiteral("pnlDisplay"));
                QVERIFY(display);
                QVERIFY2(display->height() >= size.height() / 2 && display->width() >= size.width() - 20,
                         qPrintable(QStringLiteral("%1x%2").arg(display->width()).arg(display->height())));
            }
            // With QUORVEL_SCREENSHOTS set to a folder, each window as laid out here.
            if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !shots.isEmpty())
                window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                        .arg(shots, window->objectName(), language.isEmpty() ? QStringLiteral("pt-br") : language)
                                        .arg(size.width()));
            const QStringList problems = LayoutProblems(window);
            QVERIFY2(problems.isEmpty(), qPrintable(window->objectName() + u'\n' + problems.join(u'\n')));
        }
    }
};

QTEST_MAIN(TestReader)
#include "TestReader.moc"
