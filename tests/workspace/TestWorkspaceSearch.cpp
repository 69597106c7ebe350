// The "Busca" page of the workspace offscreen, over a temporary folder of generated projects and
// the scripted media engine: results while typing (after the pause), letter case and accents,
// an emptied box, a newer query replacing an older one, and opening a hit's project at its mark,
// group or note by double-click or Enter.
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "SearchTestUtil.h"
#include "uWorkspaceTestUser.h"
#include "TestSupport.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "playback/uWorkspacePlayerFull.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosPlayer.h"
#include "workspace/ufrmProjetosSearch.h"

namespace {
constexpr int kTimeout = 20000; // the machine is shared: generous
}

class TestWorkspaceSearch : public QObject
{
    Q_OBJECT

    TSearchPanel *Panel() const { return FWindow->SearchPanel(); }
    template <class T> T *Panel(const char *aName) const { return Named<T>(Panel(), aName); }

    // Names of the hits listed, in order.
    QStringList HitNames() const
    {
        QStringList names;
        const QAbstractItemModel *model = Panel<QTreeView>("trvSearchResults")->model();
        for (int p = 0; p < model->rowCount(); ++p) {
            const QModelIndex project = model->index(p, 0);
            for (int h = 0; h < model->rowCount(project); ++h)
                names << model->index(h, 0, project).data().toString();
        }
        return names;
    }

    QModelIndex HitIndex(const QString &aName) const
    {
        const QAbstractItemModel *model = Panel<QTreeView>("trvSearchResults")->model();
        for (int p = 0; p < model->rowCount(); ++p) {
            const QModelIndex project = model->index(p, 0);
            for (int h = 0; h < model->rowCount(project); ++h)
                if (model->index(h, 0, project).data().toString() == aName)
                    return model->index(h, 0, project);
        }
        return {};
    }

    void Type(const QString &aText)
    {
        QLineEdit *box = Panel<QLineEdit>("edtSearchQuery");
        box->setFocus();
        box->selectAll();
        if (aText.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        // Typed key by key; letters beyond ASCII come as the keyboard sends them, as text.
        for (const QChar c : aText) {
            if (c.unicode() < 128)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // A double-click on a row as the window system delivers it: press, release, double-click,
    // release.
    static void DoubleClick(QTreeView *aTree, const QModelIndex &aIndex)
    {
        QWidget *viewport = aTree->viewport();
        // visualRect is in viewport coordinates, so the events go to the viewport and not to the
        // tree. The row must be shown, not folded away under a collapsed parent, or the rectangle
        // is empty.
        const QPointF at = aTree->visualRect(aIndex).center();
        const QPointF global = viewport->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // The buttons value is the state after the event: on release the left button is
            // already up, though it is still the button that caused the event.
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    // The name in the name column of the selected row of a grid, empty when none is selected.
    static QString SelectedName(QTableView *aGrid, int aNameColumn)
    {
        // selectedRows counts a row only when all its columns are selected, and gives its index in
        // the column asked for.
        const QModelIndexList rows = aGrid->selectionModel()->selectedRows(aNameColumn);
        // Two or more selected rows also give an empty string, so comparing with a name demands
        // exactly one selected row.
        return rows.size() == 1 ? rows.first().data().toString() : QString();
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees a
    // project opened or a query typed by another.
    void init()
    {
        FApp = std::make_unique<TTempAppFolder>();
        FDialogs = std::make_unique<TScriptedDialogs>();
        FTree = std::make_unique<QTemporaryDir>();
        SetUpWorkspaceUser(*FApp);
        const QString root = FTree->path();
        // The words overlap on purpose with the queries: "aula" is in the first mark's name and,
        // as "aulá", in a text of "Escalas", while "postura" is in a text here and in a mark's
        // name of the other project. The returned path is what the tests compare with the opened
        // project's file.
        FViolao = WriteTestProject(
            root + QStringLiteral("/aulas"), QStringLiteral("Violão 1"), QStringLiteral("ana"),
            {{QStringLiteral("AULA de abertura"), 0, 15000, {QStringLiteral("Postura da mão direita")}},
             {QStringLiteral("Escalas"), 20000, 65000, {QStringLiteral("dedilhado lento"), QStringLiteral("aulá extra")}},
             {QStringLiteral("Fechamento"), 3723000, 3730000, {}}},
            {{QStringLiteral("Revisão"), {QStringLiteral("Escalas")}}},
            {{QStringLiteral("Lembrete"), 30000, {QStringLiteral("trocar as cordas")},
              {{QStringLiteral("Site das cordas"), QStringLiteral("URL"), QStringLiteral("https://example.org/cordas"), {}}}}});
        // Lies in a subfolder of the first project's folder: a search from the root has to descend
        // to it, and chooseFolder() can narrow the search down to it alone.
        FPiano = WriteTestProject(root + QStringLiteral("/aulas/piano"), QStringLiteral("Piano"), QStringLiteral("ana"),
                                  {{QStringLiteral("Postura"), 1000, 9000, {QStringLiteral("ombros soltos")}}});
        // Not a mark file: never listed, never a problem.
        QVERIFY(WriteAll(root + QStringLiteral("/aulas/leia-me.txt"), "aula"));

        FWindow = new TfrmProjetos;
        FWindow->resize(1280, 800);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        // Later tests compare the dialog texts exactly, so messages from opening the window must
        // not linger.
        FDialogs->Shown.clear(); // the global key cannot be registered offscreen
        auto *left = FWindow->findChild<QTabWidget *>(QStringLiteral("pgcBrowser"));
        // The page has to be the current one for its box to take the focus and for its rows to
        // have a place on the screen to click.
        left->setCurrentWidget(left->findChild<QWidget *>(QStringLiteral("tsBusca")));
        // The search follows the folder browser.
        QVERIFY(FWindow->FolderBrowserPanel()->SetFolder(root));
        QCOMPARE(Panel()->SearchFolder(), root);
    }
    // The window goes first, while the dialogs, folders and files it may still use exist. The
    // pointer is then cleared so that a set-up that stops before making a new window does not lead
    // to a second delete.
    void cleanup()
    {
        delete FWindow;
        FWindow = nullptr;
        // The factory belongs to the class and not to a window, so it would carry over into the
        // next test.
        TWorkspacePlayer::SetFactory({});
        FTree.reset();
        FDialogs.reset();
        FApp.reset();
    }

    // The page is the left pane's fourth (before "Camadas"), reached also by its context menu.
    void pageInTheLeftPane()
    {
        auto *left = FWindow->findChild<QTabWidget *>(QStringLiteral("pgcBrowser"));
        QCOMPARE(left->count(), 5);
        QCOMPARE(left->tabText(3), QStringLiteral("Busca"));
        left->setCurrentIndex(0);
        auto *action = left->findChild<QAction *>(QStringLiteral("Busca1"));
        QVERIFY(action);
        action->trigger();
        QCOMPARE(left->currentIndex(), 3);
        QCOMPARE(Panel()->SearchFolder(), QDir::cleanPath(FTree->path()));
    }

    void typingShowsResults_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("case and accents ignored") << QStringLiteral("aula")
                                                  << QStringList{QStringLiteral("AULA de abertura"), QStringLiteral("Escalas")};
        QTest::newRow("accented query finds plain text")
            << QStringLiteral("dédilhádo") << QStringList{QStringLiteral("Escalas")};
        QTest::newRow("every word in the same entity")
            << QStringLiteral("postura mao") << QStringList{QStringLiteral("AULA de abertura")};
        QTest::newRow("phrase") << QStringLiteral("\"de abertura\"") << QStringList{QStringLiteral("AULA de abertura")};
        QTest::newRow("group") << QStringLiteral("revisao") << QStringList{QStringLiteral("Revisão")};
        QTest::newRow("note and its link")
            << QStringLiteral("cordas")
            << QStringList{QStringLiteral("Lembrete"), QStringLiteral("Lembrete › Site das cordas")};
        QTest::newRow("two projects") << QStringLiteral("postura")
                                      << QStringList{QStringLiteral("AULA de abertura"), QStringLiteral("Postura")};
        QTest::newRow("nothing") << QStringLiteral("trombone") << QStringList{};
    }
    void typingShowsResults()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(query);
        // While the user types nothing is searched yet.
        QVERIFY(!Panel()->Searching());
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QCOMPARE(HitNames(), names);
        if (names.isEmpty())
            QCOMPARE(Panel<QLabel>("lblSearchStatus")->text(), QStringLiteral("Nada encontrado."));
    }

    // Hits show kind, start and end as "hh:mm:ss" and the line with the match marked.
    void hitColumns()
    {
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("fechamento"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        const QModelIndex hit = HitIndex(QStringLiteral("Fechamento"));
        QVERIFY(hit.isValid());
        QCOMPARE(hit.siblingAtColumn(1).data().toString(), QStringLiteral("Marca"));
        // The mark starts at 3723000 ms: 3600000 is one hour, 120000 two minutes and 3000 three
        // seconds. Its end, 3730000, is seven seconds later.
        QCOMPARE(hit.siblingAtColumn(2).data().toString(), QStringLiteral("01:02:03"));
        QCOMPARE(hit.siblingAtColumn(3).data().toString(), QStringLiteral("01:02:10"));
        QCOMPARE(hit.siblingAtColumn(4).data().toString(), QStringLiteral("Fechamento"));
        // The matched spans travel in this role as points, and the number has to agree with the
        // one the panel's model uses. Here one span starts at 0, and 10 is the number of letters
        // in "Fechamento", so the whole name is marked.
        const QVariantList spans = hit.siblingAtColumn(4).data(Qt::UserRole + 2).toList();
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans.first().toPoint(), QPoint(0, 10));
        // The project row names the mark file.
        QCOMPARE(hit.parent().data().toString(), QStringLiteral("Violão 1 @ ana"));
    }

    // A sync tool's conflict copy is searched as its owner's, and its project row says what it is.
    void conflictCopyToldApart()
    {
        const QString copy = QFileInfo(FPiano).path() + QStringLiteral("/Piano @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk");
        QVERIFY(QFile::copy(FPiano, copy));
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("ombros"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QCOMPARE(HitNames(), (QStringList{QStringLiteral("Postura"), QStringLiteral("Postura")}));
        const QAbstractItemModel *model = Panel<QTreeView>("trvSearchResults")->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Piano @ ana"));
        QCOMPARE(model->index(1, 0).data().toString(),
                 QStringLiteral("Piano @ ana.sync-conflict-20260102-101112-ABCDEF7 (cópia em conflito de ana)"));
    }

    void emptyQueryClears()
    {
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("aula"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QVERIFY(!HitNames().isEmpty());
        Type(QString());
        QCOMPARE(Panel<QLineEdit>("edtSearchQuery")->text(), QString());
        QCOMPARE(HitNames(), QStringList());
        QCOMPARE(Panel<QLabel>("lblSearchStatus")->text(), QString());
    }

    // Only the newest query's results are shown; the older search gives no results of its own.
    void newerQuerySupersedes()
    {
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Panel<QLineEdit>("edtSearchQuery")->setText(QStringLiteral("aula"));
        Panel()->SearchNow();
        Panel<QLineEdit>("edtSearchQuery")->setText(QStringLiteral("ombros"));
        Panel()->SearchNow();
        QTRY_VERIFY_WITH_TIMEOUT(!Panel()->Searching(), kTimeout);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(HitNames(), QStringList{QStringLiteral("Postura")});
    }

    // A changed project is read again: the index follows the files' modification times.
    void changedFileFound()
    {
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        // This first search finds nothing, but it makes the panel read both projects in their old
        // state, which the second search must not rely on.
        Type(QStringLiteral("arpejo"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QCOMPARE(HitNames(), QStringList());
        // Same folder, name and user as in init(), so this overwrites the file at FPiano and adds
        // no third project.
        WriteTestProject(FTree->path() + QStringLiteral("/aulas/piano"), QStringLiteral("Piano"), QStringLiteral("ana"),
                         {{QStringLiteral("Arpejos"), 1000, 9000, {}}});
        QFile piano(FPiano);
        QVERIFY(piano.open(QIODevice::ReadWrite));
        // The rewrite may come so soon after the first that both get the same time stamp; a minute
        // ahead makes the change certain to show. setFileTime needs the file to be open.
        QVERIFY(piano.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        piano.close();
        // The query text is unchanged, so no typing would start this search.
        Panel()->SearchNow();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kTimeout);
        QCOMPARE(HitNames(), QStringList{QStringLiteral("Arpejos")});
    }

    void openHit_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("page");     // pgcEdit's page afterwards
        QTest::addColumn<QString>("grid");     // the grid with the entity's row selected
        QTest::addColumn<int>("nameColumn");
        QTest::addColumn<QString>("editor");   // the editor's name box
        QTest::addColumn<QString>("selected"); // the name shown selected and in the editor
        QTest::newRow("mark, double-click") << QStringLiteral("escalas") << QStringLiteral("Escalas") << false
            << QStringLiteral("tsMarcas") << QStringLiteral("jvstrngrdMarkMarks") << 2 << QStringLiteral("edtMarkName")
            << QStringLiteral("Escalas");
        QTest::newRow("mark, Enter") << QStringLiteral("fechamento") << QStringLiteral("Fechamento") << true
            << QStringLiteral("tsMarcas") << QStringLiteral("jvstrngrdMarkMarks") << 2 << QStringLiteral("edtMarkName")
            << QStringLiteral("Fechamento");
        QTest::newRow("group") << QStringLiteral("revisao") << QStringLiteral("Revisão") << false
            << QStringLiteral("tsMarcas") << QStringLiteral("jvstrngrdMarkGroupGroups") << 2
            << QStringLiteral("edtMarkGroupName") << QStringLiteral("Revisão");
        QTest::newRow("note") << QStringLiteral("trocar") << QStringLiteral("Lembrete") << false
            << QStringLiteral("tsNotaPosicao") << QStringLiteral("jvstrngrdPointNoteALL") << 1
            << QStringLiteral("edtPointNoteName") << QStringLiteral("Lembrete");
        QTest::newRow("link opens its note") << QStringLiteral("example.org") << QStringLiteral("Lembrete › Site das cordas")
            << true << QStringLiteral("tsNotaPosicao") << QStringLiteral("jvstrngrdPointNoteALL") << 1
            << QStringLiteral("edtPointNoteName") << QStringLiteral("Lembrete");
    }
    void openHit()
    {
        QFETCH(QString, query);
        QFETCH(QString, hit);
        QFETCH(bool, byEnter);
        QFETCH(QString, page);
        QFETCH(QString, grid);
        QFETCH(int, nameColumn);
        QFETCH(QString, editor);
        QFETCH(QString, selected);
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(query);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        const QModelIndex index = HitIndex(hit);
        QVERIFY2(index.isValid(), qPrintable(HitNames().join(u',')));
        QTreeView *tree = Panel<QTreeView>("trvSearchResults");
        if (byEnter) {
            tree->setFocus();
            tree->setCurrentIndex(index);
            QTest::keyClick(tree, Qt::Key_Return);
        } else {
            DoubleClick(tree, index);
        }
        QVERIFY2(FWindow->iMarkProject(), qPrintable(FDialogs->Texts().join(u'\n')));
        QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FViolao);
        auto *edit = FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"));
        QCOMPARE(edit->currentWidget()->objectName(), page);
        auto *view = FWindow->findChild<QTableView *>(grid);
        QVERIFY(view);
        QCOMPARE(SelectedName(view, nameColumn), selected);
        QCOMPARE(FWindow->findChild<QLineEdit *>(editor)->text(), selected);
        QCOMPARE(FDialogs->Texts(), QStringList());
        // The browser went to the project's folder; the search stays where it was, its hits too.
        QCOMPARE(FWindow->FolderBrowserPanel()->Folder(), QFileInfo(FViolao).absolutePath());
        QCOMPARE(Panel()->SearchFolder(), FTree->path());
        QVERIFY(HitIndex(hit).isValid());
    }

    // A hit in another project while one is open: the open one is saved and closed, as when a
    // project is opened from "Meus Projetos"; a hit in the open project just moves to it.
    void openHitWhileAnotherIsOpen()
    {
        QVERIFY(FWindow->OpenProject(FPiano));
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("postura"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        const QModelIndex piano = HitIndex(QStringLiteral("Postura"));
        // HitAt() is dereferenced unchecked, so the index must be that of a hit. This one lies in
        // the project already open, which has to remain the open one.
        QVERIFY(Panel()->OpenHit(*Panel()->HitAt(piano)));
        QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FPiano);
        // The index is looked up anew, after the first hit was opened, and lies in the other
        // project, so this call has to switch projects.
        QVERIFY(Panel()->OpenHit(*Panel()->HitAt(HitIndex(QStringLiteral("AULA de abertura")))));
        QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FViolao);
        // No backup file left behind shows that the piano project was properly closed and not just
        // dropped.
        QVERIFY(!QFile::exists(BackupFileName(FPiano)));
        QCOMPARE(FWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->text(), QStringLiteral("AULA de abertura"));
    }

    // A project another program holds is not opened; the workspace says why.
    void hitInAProjectInUse()
    {
        QFile marker(InUseMarkerName(FViolao, 1));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("escalas"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QTreeView *tree = Panel<QTreeView>("trvSearchResults");
        DoubleClick(tree, HitIndex(QStringLiteral("Escalas")));
        QVERIFY(!FWindow->iMarkProject());
        QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Este arquivo está sendo usado por outro programa.")});
    }

    // The folder: the one chosen in the dialog replaces the browser's and searches again there.
    void chooseFolder()
    {
        QSignalSpy finished(Panel(), &TSearchPanel::SearchFinished);
        Type(QStringLiteral("postura"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QCOMPARE(HitNames().size(), 2);
        FDialogs->SetNextFileName(FTree->path() + QStringLiteral("/aulas/piano"));
        Panel<QToolButton>("btnSearchFolder")->click();
        QCOMPARE(Panel<QLineEdit>("edtSearchFolder")->text(), QDir::toNativeSeparators(FTree->path() + QStringLiteral("/aulas/piano")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kTimeout);
        QCOMPARE(HitNames(), QStringList{QStringLiteral("Postura")});
    }

private:
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FTree;
    // Paths of the two mark files as returned by WriteTestProject, set anew for each test.
    QString FViolao, FPiano;
    // Owned by the test: made in init() and deleted in cleanup(), with no smart pointer to do it.
    TfrmProjetos *FWindow = nullptr;
};

QTEST_MAIN(TestWorkspaceSearch)
#include "TestWorkspaceSearch.moc"
