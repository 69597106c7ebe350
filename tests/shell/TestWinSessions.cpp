// Window sessions of the bottom bar: sessions as tabs, windows as tool buttons.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "shell/uFrmPrincipalSessions.h"
#include "widgets/ufrmBasic.h"

// Drives a TWinSessionManager through live widgets and checks which tabs, tool buttons, menu
// entries and windows are shown after each action. A test builds its own THarness, adds a session
// by name, then adds windows to it, because a button can only go to a session that already exists.
// User actions arrive as mouse clicks, menu triggers or signals emitted on the tab bar. The
// helpers find sessions through the manager's lookup, which also moves its current session, so
// checks on that current session depend on which helper ran last.
class TestWinSessions : public QObject
{
    Q_OBJECT

private:
    // The host owns the widgets made with it as parent, so they go when the harness leaves scope
    // and tests need not delete them. Windows belong to works, one level lower.
    struct THarness {
        QWidget host;
        QTabBar *tabs;
        QToolBar *bar;
        QMenu *hidden;
        QMenu *opened;
        QWidget *works;
        TWinSessionManager *manager;
        // The tab bar, tool bar and menus must exist before the manager that receives them. The
        // host gets a fixed size and is shown so the layout gives the buttons real room; QToolBar
        // moves actions that do not fit into an extension popup, where a test click could not
        // reach them.
        THarness()
        {
            auto *layout = new QVBoxLayout(&host);
            works = new QWidget(&host);
            tabs = new QTabBar(&host);
            bar = new QToolBar(&host);
            hidden = new QMenu(&host);
            opened = new QMenu(&host);
            layout->addWidget(works);
            layout->addWidget(tabs);
            layout->addWidget(bar);
            manager = new TWinSessionManager(tabs, bar, hidden, opened, &host);
            host.resize(800, 600);
            host.show();
        }
        // A child made after its parent is on screen stays hidden until show() is called, so
        // without that call the tests would start from a hidden window. The object name is what a
        // failed neighbour test prints.
        TfrmBasic *Window(const QString &aName)
        {
            auto *window = new TfrmBasic(works);
            window->setObjectName(aName);
            window->show();
            return window;
        }
        // The lookup makes the session it finds the current one, and Session() then returns it. A
        // name that is not found leaves the previous session current, so a misspelt name here
        // gives back another session instead of failing. The selected tab does not move.
        TWinSession *Session(const QString &aName)
        {
            manager->FindSessionByName(aName);
            return manager->Session();
        }
        void AddButton(const QString &aSession, const QString &aCaption, QWidget *aWindow, bool aCanClose = true,
                       bool aMinimized = false)
        {
            // The hint differs from the caption, and the button also gets an entry in the opened
            // menu, which is what iMenuItem() returns.
            Session(aSession)->ButtonAdd(aCaption, aCaption + QStringLiteral(" hint"), aWindow, opened, aCanClose,
                                          aMinimized);
        }
        // Moves the manager's current session to aSession, as any use of Session() does.
        int TabOf(const QString &aSession) { return Session(aSession)->iTabIndex(); }
    };

    // isHidden() reports the widget's own hidden flag. isVisible() would also depend on every
    // ancestor being on screen, which is not what these tests ask about.
    static bool Shown(QWidget *aWindow) { return !aWindow->isHidden(); }
    static bool ButtonVisible(TWinButton *aButton) { return aButton->iButtonVisible(); }

private slots:
    void addingAnExistingSessionShowsIt()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("Principal"), QStringLiteral("Sessão Principal"), -1);
        h.manager->SessionAdd(QStringLiteral("Outra"), QString(), -1);
        // Session names match without regard to letter case, so this adds nothing: both counts
        // stay at 2. It makes the first session current again, and that session keeps its first
        // spelling, "Principal".
        h.manager->SessionAdd(QStringLiteral("PRINCIPAL"), QString(), -1);
        QCOMPARE(h.manager->SessionCount(), 2);
        QCOMPARE(h.tabs->count(), 2);
        QCOMPARE(h.manager->Session()->SessionName(), QStringLiteral("Principal"));
        QCOMPARE(h.tabs->currentIndex(), h.TabOf(QStringLiteral("Principal")));
        QVERIFY(h.tabs->isTabVisible(0));
        QVERIFY(h.manager->FindSessionByName(QStringLiteral("nenhuma")) == -1);
        // A failed lookup leaves the current session as it was.
        QCOMPARE(h.manager->Session()->SessionName(), QStringLiteral("Principal"));
    }

    void tagsAreSessionAndButtonIndex()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("S1"), QString(), -1);
        h.AddButton(QStringLiteral("S1"), QStringLiteral("A"), h.Window(QStringLiteral("a")));
        h.manager->SessionAdd(QStringLiteral("S2"), QString(), -1);
        h.AddButton(QStringLiteral("S2"), QStringLiteral("B"), h.Window(QStringLiteral("b")));
        h.AddButton(QStringLiteral("S2"), QStringLiteral("C"), h.Window(QStringLiteral("c")));
        // A tag is the session's number counted from 1, a dot, and the button's index counted from
        // 0. The only button of the first session is "1.0", and "C", the second button of the
        // second session, is "2.1".
        QCOMPARE(h.Session(QStringLiteral("S1"))->Buttons().at(0)->iTagIndex(), QStringLiteral("1.0"));
        QCOMPARE(h.Session(QStringLiteral("S2"))->Buttons().at(1)->iTagIndex(), QStringLiteral("2.1"));
        // The session name is matched in any letter case, and the index counts from 0, so 1 in
        // "s2" gives the caption "C".
        QCOMPARE(h.manager->FindButtonByID(QStringLiteral("s2"), 1), QStringLiteral("C"));
        // iStates() is a set of bits, so each state is tested with a mask. A session with buttons
        // has ssContent and has lost ssEmpty.
        QVERIFY(h.Session(QStringLiteral("S2"))->iStates() & ssContent);
        QVERIFY(!(h.Session(QStringLiteral("S2"))->iStates() & ssEmpty));
    }

    void addingAnExistingCaptionShowsTheWindow()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("S"), QString(), -1);
        TfrmBasic *w = h.Window(QStringLiteral("w"));
        h.AddButton(QStringLiteral("S"), QStringLiteral("Projetos"), w);
        TWinButton *button = h.Session(QStringLiteral("S"))->Buttons().at(0);
        // Hiding the window first gives the second ButtonAdd something visible to do.
        button->Minimize();
        QVERIFY(!Shown(w));
        TfrmBasic *other = h.Window(QStringLiteral("other"));
        // The caption is already there, so no second button appears. The existing window w is
        // shown even though another window and aMinimized = true are passed.
        h.AddButton(QStringLiteral("S"), QStringLiteral("Projetos"), other, true, true);
        QCOMPARE(h.Session(QStringLiteral("S"))->ButtonCount(), 1);
        QCOMPARE(h.bar->actions().size(), 1);
        QVERIFY(Shown(w));
        QCOMPARE(button->iWinState(), winMaximized);
        // A differing letter case is another caption.
        h.AddButton(QStringLiteral("S"), QStringLiteral("projetos"), other);
        QCOMPARE(h.Session(QStringLiteral("S"))->ButtonCount(), 2);
    }

    void clickHidesShownWindowThenShowsItAlone()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("S"), QString(), -1);
        TfrmBasic *w1 = h.Window(QStringLiteral("w1"));
        TfrmBasic *w2 = h.Window(QStringLiteral("w2"));
        h.AddButton(QStringLiteral("S"), QStringLiteral("W1"), w1);
        h.AddButton(QStringLiteral("S"), QStringLiteral("W2"), w2);
        QVERIFY(Shown(w1) && Shown(w2));
        QToolButton *b1 = h.Session(QStringLiteral("S"))->Buttons().at(0)->iButton();
        // Both windows are on show, since adding a button does not hide the others. Clicking the
        // button of a shown window hides it, and w2 goes too. The second click finds w1 hidden and
        // shows it alone.
        QTest::mouseClick(b1, Qt::LeftButton);
        QVERIFY(!Shown(w1));
        QVERIFY(!Shown(w2));
        QTest::mouseClick(b1, Qt::LeftButton);
        QVERIFY(Shown(w1));
        QVERIFY(!Shown(w2));
        // iLastOpened() is the index of the button whose window was opened last: 0 for W1 here, 1
        // after the menu entry opens W2.
        QCOMPARE(h.Session(QStringLiteral("S"))->iLastOpened(), 0);
        // The "Janelas Abertas" entry does the same.
        QAction *entry2 = h.Session(QStringLiteral("S"))->Buttons().at(1)->iMenuItem();
        entry2->trigger();
        QVERIFY(Shown(w2));
        QVERIFY(!Shown(w1));
        QCOMPARE(h.Session(QStringLiteral("S"))->iLastOpened(), 1);
    }

    void closingTheOnlyVisibleTabDoesNothing()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("A"), QString(), -1);
        h.manager->SessionAdd(QStringLiteral("B"), QString(), -1);
        // Emitting the signal stands for a click on the tab's close mark. The tab is hidden, not
        // removed, so the indexes of the other tabs stay valid. With B hidden, A is the only
        // visible tab and its own request is ignored.
        emit h.tabs->tabCloseRequested(h.TabOf(QStringLiteral("B")));
        QVERIFY(!h.tabs->isTabVisible(h.TabOf(QStringLiteral("B"))));
        emit h.tabs->tabCloseRequested(h.TabOf(QStringLiteral("A")));
        QVERIFY(h.tabs->isTabVisible(h.TabOf(QStringLiteral("A"))));
        QVERIFY(!(h.Session(QStringLiteral("A"))->iStates() & ssHided));
        // One session alone can never be hidden either.
        THarness single;
        single.manager->SessionAdd(QStringLiteral("Só"), QString(), -1);
        emit single.tabs->tabCloseRequested(0);
        QVERIFY(single.tabs->isTabVisible(0));
    }

    void closingATabSelectsANeighbour_data()
    {
        QTest::addColumn<int>("closed");
        QTest::addColumn<QString>("selected");
        // "closed" is a tab index from 0 and "selected" the text of the tab that must become
        // current. The tab before the closed one is chosen; index 0 has none before it and takes
        // the next.
        QTest::newRow("first: the next one") << 0 << QStringLiteral("S2");
        QTest::newRow("middle: the previous one") << 1 << QStringLiteral("S1");
        QTest::newRow("last: the previous one") << 3 << QStringLiteral("S3");
    }

    void closingATabSelectsANeighbour()
    {
        QFETCH(int, closed);
        QFETCH(QString, selected);
        THarness h;
        QList<TfrmBasic *> windows;
        // S4 is on show when the loop ends, so the rows for 0 and 1 close a tab that is not the
        // current one, and the selection still moves to its neighbour.
        for (int i = 1; i <= 4; ++i) {
            const QString name = QStringLiteral("S%1").arg(i);
            h.manager->SessionAdd(name, QString(), -1);
            windows << h.Window(name);
            h.AddButton(name, QStringLiteral("Janela %1").arg(i), windows.last());
        }
        // Names count from 1 and indexes from 0: closed = 3 closes "S4".
        const QString closedName = QStringLiteral("S%1").arg(closed + 1);
        emit h.tabs->tabCloseRequested(h.TabOf(closedName));
        TWinSession *hidden = h.Session(closedName);
        QVERIFY(hidden->iStates() & ssHided);
        QVERIFY(!h.tabs->isTabVisible(hidden->iTabIndex()));
        QVERIFY(hidden->iHiddenMenuItem()->isVisible());
        QVERIFY(!Shown(windows.at(closed)));
        QCOMPARE(h.tabs->tabText(h.tabs->currentIndex()), selected);
        // Turns the tab text back into an index in windows: "S3" without its letter is 3, less 1
        // is 2. Only that window may be shown.
        const int sel = selected.mid(1).toInt() - 1;
        QVERIFY(Shown(windows.at(sel)));
        for (int i = 0; i < windows.size(); ++i)
            if (i != sel)
                QVERIFY2(!Shown(windows.at(i)), qPrintable(windows.at(i)->objectName()));
    }

    void neighbourThatIsHiddenIsSkipped()
    {
        THarness h;
        for (const char *name : {"A", "B", "C"})
            h.manager->SessionAdd(QString::fromLatin1(name), QString(), -1);
        emit h.tabs->tabCloseRequested(h.TabOf(QStringLiteral("B")));
        QCOMPARE(h.tabs->tabText(h.tabs->currentIndex()), QStringLiteral("A"));
        // Closing B has already selected A. Without moving to C first, the last comparison would
        // hold even if closing C selected nothing.
        h.manager->SelectTab(h.TabOf(QStringLiteral("C")));
        emit h.tabs->tabCloseRequested(h.TabOf(QStringLiteral("C")));
        // The plain rule would pick the hidden "B".
        QCOMPARE(h.tabs->tabText(h.tabs->currentIndex()), QStringLiteral("A"));
        QVERIFY(h.tabs->isTabVisible(h.TabOf(QStringLiteral("A"))));
    }

    void hiddenSessionComesBackFromTheMenu()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("A"), QString(), -1);
        TfrmBasic *a = h.Window(QStringLiteral("a"));
        h.AddButton(QStringLiteral("A"), QStringLiteral("Wa"), a);
        h.manager->SessionAdd(QStringLiteral("B"), QString(), -1);
        TfrmBasic *b1 = h.Window(QStringLiteral("b1"));
        TfrmBasic *b2 = h.Window(QStringLiteral("b2"));
        h.AddButton(QStringLiteral("B"), QStringLiteral("Wb1"), b1);
        h.AddButton(QStringLiteral("B"), QStringLiteral("Wb2"), b2);
        h.Session(QStringLiteral("B"))->Buttons().at(0)->iButton()->click(); // hides b1 (shown)
        h.Session(QStringLiteral("B"))->Buttons().at(0)->iButton()->click(); // opens b1: last opened 0
        emit h.tabs->tabCloseRequested(h.TabOf(QStringLiteral("B")));
        QVERIFY(!Shown(b1) && !Shown(b2));
        QVERIFY(Shown(a));
        QAction *entry = h.Session(QStringLiteral("B"))->iHiddenMenuItem();
        QVERIFY(h.hidden->actions().contains(entry));
        QVERIFY(entry->isVisible());
        // Restoring shows the tab, selects it and hides the menu entry again. The window that
        // returns is b1, because the two clicks above made it the last one opened.
        entry->trigger();
        QVERIFY(h.tabs->isTabVisible(h.TabOf(QStringLiteral("B"))));
        QVERIFY(!entry->isVisible());
        QVERIFY(Shown(b1));
        QVERIFY(h.Session(QStringLiteral("B"))->iStates() & ssShowing);
        QVERIFY(!(h.Session(QStringLiteral("B"))->iStates() & ssHided));
        QCOMPARE(h.tabs->tabText(h.tabs->currentIndex()), QStringLiteral("B"));
    }

    void closeButtonFollowsTheRules()
    {
        THarness h;
        // Records each dialog in Shown and answers questions with the value given to
        // SetNextAnswer, so the test can count questions and choose the reply.
        TScriptedDialogs dialogs;
        h.manager->SessionAdd(QStringLiteral("S"), QString(), -1);
        TfrmBasic *fixed = h.Window(QStringLiteral("fixed"));
        TfrmBasic *edited = h.Window(QStringLiteral("edited"));
        h.AddButton(QStringLiteral("S"), QStringLiteral("Fixa"), fixed, false);
        h.AddButton(QStringLiteral("S"), QStringLiteral("Editada"), edited, true);
        TWinButton *fixedButton = h.Session(QStringLiteral("S"))->Buttons().at(0);
        TWinButton *editedButton = h.Session(QStringLiteral("S"))->Buttons().at(1);

        // This button was added with aCanClose = false, so the close button only minimizes the
        // window. Its tool button stays and no question is asked.
        fixed->FrameTop1->btnCloseForm->click();
        QCOMPARE(fixedButton->iWinState(), winMinimized);
        QVERIFY(!Shown(fixed));
        QVERIFY(ButtonVisible(fixedButton));
        QVERIFY(dialogs.Shown.isEmpty());

        // A modified window asks before it closes. The answer false leaves it shown and its state
        // unchanged; true closes it.
        edited->setiBasicFrmStatus(aModified);
        dialogs.SetNextAnswer(false);
        edited->FrameTop1->btnCloseForm->click();
        QCOMPARE(dialogs.Shown.size(), 1);
        QCOMPARE(dialogs.Shown.at(0).Kind, QStringLiteral("Ask"));
        QCOMPARE(dialogs.Shown.at(0).Text, QStringLiteral("Esta janela ainda não foi salva. Fechar assim mesmo?"));
        QVERIFY(Shown(edited));
        QCOMPARE(editedButton->iWinState(), winMaximized);

        dialogs.SetNextAnswer(true);
        edited->FrameTop1->btnCloseForm->click();
        QCOMPARE(editedButton->iWinState(), winClosed);
        // Closing marks the button as removed and hides it and its menu entry, but the entry stays
        // in the session's list. That is why adding the caption again revives the same button and
        // the count is still 2.
        QVERIFY(editedButton->Removed());
        QVERIFY(!Shown(edited));
        QVERIFY(!ButtonVisible(editedButton));
        QVERIFY(!editedButton->iMenuItem()->isVisible());

        // A closed window's button comes back when its caption is added again.
        h.AddButton(QStringLiteral("S"), QStringLiteral("Editada"), edited);
        QCOMPARE(h.Session(QStringLiteral("S"))->ButtonCount(), 2);
        QVERIFY(ButtonVisible(editedButton));
        QVERIFY(Shown(edited));

        // A saved closable window closes without a question.
        edited->setiBasicFrmStatus(aOK);
        edited->FrameTop1->btnCloseForm->click();
        // The total is still the two questions asked above, so this close added none.
        QCOMPARE(dialogs.Shown.size(), 2);
        QCOMPARE(editedButton->iWinState(), winClosed);
    }

    void renamingKeepsTheMenuEntry()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("Principal"), QString(), -1);
        h.AddButton(QStringLiteral("Principal"), QStringLiteral("Apresentação"), h.Window(QStringLiteral("a")));
        h.AddButton(QStringLiteral("Principal"), QStringLiteral("Projetos"), h.Window(QStringLiteral("p")));
        // The old caption is matched in any letter case here, while ButtonAdd takes captions that
        // differ in case as two buttons.
        h.Session(QStringLiteral("principal"))->ButtonChangeCaption(QStringLiteral("PROJETOS"), QStringLiteral("video.mp4"),
                                                                    QStringLiteral("video.mp4"));
        TWinButton *button = h.Session(QStringLiteral("Principal"))->Buttons().at(1);
        QCOMPARE(button->iButton()->text(), QStringLiteral("video.mp4"));
        QCOMPARE(button->iButton()->toolTip(), QStringLiteral("video.mp4"));
        QCOMPARE(button->iName(), QStringLiteral("video.mp4"));
        // Renaming changes the button's text, hint and name, but the menu entry keeps the caption
        // it was created with.
        QCOMPARE(button->iMenuItem()->text(), QStringLiteral("Projetos"));
        // An empty hint keeps the old one.
        h.Session(QStringLiteral("Principal"))->ButtonChangeCaption(QStringLiteral("video.mp4"), QStringLiteral("b.mp3"), QString());
        QCOMPARE(button->iButton()->toolTip(), QStringLiteral("video.mp4"));
        QCOMPARE(h.manager->FindButtonByID(QStringLiteral("Principal"), 1), QStringLiteral("b.mp3"));
    }

    void selectingATabShowsItsButtonsOnly()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("A"), QString(), -1);
        TfrmBasic *a = h.Window(QStringLiteral("a"));
        h.AddButton(QStringLiteral("A"), QStringLiteral("Wa"), a);
        h.manager->SessionAdd(QStringLiteral("B"), QString(), -1);
        TfrmBasic *b = h.Window(QStringLiteral("b"));
        h.AddButton(QStringLiteral("B"), QStringLiteral("Wb"), b);
        TWinButton *aButton = h.Session(QStringLiteral("A"))->Buttons().at(0);
        TWinButton *bButton = h.Session(QStringLiteral("B"))->Buttons().at(0);
        // B was added last, so its tab is selected. The lookups of A and B just above did not
        // change that.
        QVERIFY(!ButtonVisible(aButton));
        QVERIFY(ButtonVisible(bButton));
        // The tab bar's own change signal is what makes the manager swap buttons and windows.
        h.tabs->setCurrentIndex(h.TabOf(QStringLiteral("A")));
        QVERIFY(ButtonVisible(aButton));
        QVERIFY(!ButtonVisible(bButton));
        QVERIFY(Shown(a));
        QVERIFY(!Shown(b));
        QCOMPARE(h.manager->iAnterior(), 0);
    }

    void removeAndCloseAll()
    {
        THarness h;
        h.manager->SessionAdd(QStringLiteral("S"), QString(), -1);
        h.manager->SessionAdd(QStringLiteral("T"), QString(), -1);
        TfrmBasic *w = h.Window(QStringLiteral("w"));
        h.AddButton(QStringLiteral("T"), QStringLiteral("W"), w);
        // The button still refers to a window that no longer exists, so removing it must not touch
        // that window.
        delete w; // the window went away on its own
        h.manager->ButtonRemove(QStringLiteral("T"));
        TWinSession *t = h.Session(QStringLiteral("T"));
        // As with a closed window, the button is only marked as removed and stays in the list, yet
        // the session already counts as empty. CloseAll is what drops the entry and takes its
        // action off the tool bar.
        QVERIFY(t->Buttons().at(0)->Removed());
        QVERIFY(t->iStates() & ssEmpty);
        t->CloseAll(acClose);
        QCOMPARE(t->ButtonCount(), 0);
        QVERIFY(h.bar->actions().isEmpty());
        QVERIFY(t->iStates() & ssHided);
        QVERIFY(!h.tabs->isTabVisible(t->iTabIndex()));
    }
};

// The test needs widgets, so it runs under a full QApplication.
QTEST_MAIN(TestWinSessions)
#include "TestWinSessions.moc"
