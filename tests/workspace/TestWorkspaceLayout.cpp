// The whole workspace window, with a project open on the full player, at the smallest size a user
// would give it and maximised, in both languages: every page of every page control is shown in
// turn and nothing may overlap or show a cut text.
#include <QApplication>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "playback/uWorkspacePlayerFull.h"
#include "uFakeMediaEngine.h"
#include "uLayoutCheck.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"
#include "workspace/ufrmProjetosPlayer.h"

class TestWorkspaceLayout : public QObject
{
    Q_OBJECT

    // True when no other page control stands between aInner and aOuter.
    static bool OutermostBelow(QWidget *aInner, QTabWidget *aOuter)
    {
        for (QWidget *w = aInner->parentWidget(); w; w = w->parentWidget()) {
            if (w == aOuter)
                return true;
            if (qobject_cast<QTabWidget *>(w))
                return false;
        }
        return false;
    }

    // Shows each page of aTabs (and, inside it, each page of the page controls it holds) and
    // collects the problems of the whole window with that page on screen.
    void CheckPages(QTabWidget *aTabs, const QString &aPath, QStringList &aProblems)
    {
        for (int i = 0; i < aTabs->count(); ++i) {
            aTabs->setCurrentIndex(i);
            QApplication::processEvents();
            const QString path = aPath + u'/' + aTabs->tabText(i);
            ++FPagesSeen;
            // With QUORVEL_SCREENSHOTS set to a folder, the window with each page on screen,
            // numbered in the order shown and named by the page ("workspace-007-tsMarcas.png").
            if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !shots.isEmpty())
                FWindow->grab().save(QStringLiteral("%1/workspace-%2-%3.png")
                                         .arg(shots)
                                         .arg(FPagesSeen, 3, 10, QChar(u'0'))
                                         .arg(aTabs->widget(i)->objectName()));
            for (const QString &problem : LayoutProblems(FWindow))
                if (!aProblems.contains(problem))
                    aProblems << path + QStringLiteral(": ") + problem;
            for (QTabWidget *inner : aTabs->widget(i)->findChildren<QTabWidget *>())
                if (OutermostBelow(inner, aTabs) && inner->isVisible())
                    CheckPages(inner, path, aProblems);
        }
    }

private slots:
    void init()
    {
        FApp = std::make_unique<TTempAppFolder>();
        FDialogs = std::make_unique<TScriptedDialogs>();
        FMediaDir = std::make_unique<QTemporaryDir>();
        SetUpWorkspaceUser(*FApp);
    }
    void cleanup()
    {
        delete FWindow;
        FWindow = nullptr;
        TWorkspacePlayer::SetFactory({});
        FMediaDir.reset();
        FDialogs.reset();
        FApp.reset();
    }

    // The panes stay as the user left them, for that user only; a larger window gives its room
    // to the video and the editors, not to the left pane alone.
    void panesRememberedPerUser()
    {
        FWindow = new TfrmProjetos;
        FWindow->resize(1280, 800);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        auto *workspace = FWindow->findChild<QSplitter *>(QStringLiteral("splWorkspace"));
        auto *player = FWindow->findChild<QSplitter *>(QStringLiteral("jvspltrPlayer"));
        QVERIFY(workspace && player);
        const QList<int> defaults = workspace->sizes();
        QList<int> moved = defaults;
        moved[0] += 120; // the user drags the handle between the left pane and the editors
        moved[1] -= 120;
        workspace->setSizes(moved);
        QList<int> playerMoved = player->sizes();
        playerMoved[0] += 90;
        playerMoved.last() -= 90;
        player->setSizes(playerMoved);
        const QList<int> workspaceLeft = workspace->sizes();
        const QList<int> playerLeft = player->sizes();
        delete FWindow;
        FWindow = new TfrmProjetos;
        FWindow->resize(1280, 800);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        QCOMPARE(FWindow->findChild<QSplitter *>(QStringLiteral("splWorkspace"))->sizes(), workspaceLeft);
        QCOMPARE(FWindow->findChild<QSplitter *>(QStringLiteral("jvspltrPlayer"))->sizes(), playerLeft);

        // Another user gets the window's own proportions; the video grows with the window.
        delete FWindow;
        UserFolder() = FApp->Path() + QStringLiteral("rui");
        QDir().mkpath(UserFolder());
        FWindow = new TfrmProjetos;
        FWindow->resize(800, 600);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        auto *small = FWindow->findChild<QSplitter *>(QStringLiteral("jvspltrPlayer"));
        QVERIFY(small->sizes() != playerLeft);
        const int smallVideo = small->sizes().first();
        FWindow->resize(1920, 1080);
        QApplication::processEvents();
        QTRY_VERIFY2(small->sizes().first() > smallVideo + 150,
                     qPrintable(QStringLiteral("%1 -> %2").arg(smallVideo).arg(small->sizes().first())));
    }

    void everyPageFits_data()
    {
        AddLayoutRows();
    }
    void everyPageFits()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const TLanguageScope translation(language);
        QVERIFY(translation.Ok());

        FWindow = new TfrmProjetos;
        FWindow->resize(size);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        const QString media = FMediaDir->filePath(QStringLiteral("Aula de violão.mp4"));
        QFile file(media);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const char *other : {"Aula de violão 2.mp4", "Entrevista.mkv"}) {
            QFile more(FMediaDir->filePath(QString::fromUtf8(other)));
            QVERIFY(more.open(QIODevice::WriteOnly));
        }
        const QFileInfo info(media);
        // The folder browser on the media's folder, as a user who found it there.
        FWindow->FolderBrowserPanel()->SetFolder(info.absolutePath(), true);
        QVERIFY(QTest::qWaitFor([this] { return FWindow->FilesPanel()->FolderLoaded(); }, 5000));
        FWindow->SetProjectFileFields(info.absolutePath(),
                                      QFileInfo(MarkFileNameFor(media, LoggedUser())).fileName(), info.suffix());
        FWindow->SetChosenFile(media);
        FWindow->ProjectButtons(QStringLiteral("Create"));
        FWindow->ProjectCreate();
        QVERIFY(FWindow->iMarkProject());

        // The window really is that small: its minimum size leaves the user this choice.
        QApplication::processEvents();
        QCOMPARE(FWindow->size(), size);
        // The picture keeps a height to see what plays, also at the smallest size.
        const QWidget *display = FWindow->findChild<QWidget *>(QStringLiteral("pnlDisplay"));
        QVERIFY(display);
        QVERIFY2(display->height() >= 90, qPrintable(QString::number(display->height())));
        QStringList problems;
        for (const char *name : {"pgcBrowser", "pgcEdit"}) {
            auto *tabs = FWindow->findChild<QTabWidget *>(QLatin1String(name));
            QVERIFY2(tabs, name);
            // The two main page controls show every tab at once: none hidden behind scroll arrows.
            const QTabBar *bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i)
                if (!bar->rect().contains(bar->tabRect(i)))
                    problems << QStringLiteral("%1: tab \"%2\" not in view (%3 of %4)")
                                    .arg(QLatin1String(name), bar->tabText(i))
                                    .arg(bar->tabRect(i).bottomRight().x())
                                    .arg(bar->width());
            CheckPages(tabs, QLatin1String(name), problems);
            // Back to the first page, as the window opens, for the pages of the other control.
            tabs->setCurrentIndex(0);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The note grids' column captions are whole.
        for (const char *name : {"jvstrngrdPointNoteLinks", "jvstrngrdPointNoteALL"}) {
            auto *grid = FWindow->findChild<QTableView *>(QLatin1String(name));
            QVERIFY2(grid, name);
            const QHeaderView *header = grid->horizontalHeader();
            for (int c = 0; c < header->count(); ++c) {
                const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(caption),
                         qPrintable(QStringLiteral("%1: \"%2\" in %3 px").arg(QLatin1String(name), caption).arg(header->sectionSize(c))));
            }
        }
        // The links of a note: at least three rows in sight under the captions.
        auto *links = FWindow->findChild<QTableView *>(QStringLiteral("jvstrngrdPointNoteLinks"));
        QVERIFY(links);
        for (QWidget *w = links; w; w = w->parentWidget())
            if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
                stack->setCurrentWidget(w);
        QApplication::processEvents();
        QVERIFY(links->isVisible());
        QVERIFY2(links->viewport()->height() >= 3 * links->verticalHeader()->defaultSectionSize(),
                 qPrintable(QStringLiteral("%1 px for rows of %2").arg(links->viewport()->height())
                                .arg(links->verticalHeader()->defaultSectionSize())));
        qInfo("%d pages seen", FPagesSeen);
    }

private:
    int FPagesSeen = 0;
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FMediaDir;
    TfrmProjetos *FWindow = nullptr;
};

QTEST_MAIN(TestWorkspaceLayout)
#include "TestWorkspaceLayout.moc"
