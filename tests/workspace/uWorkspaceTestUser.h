// The user the workspace tests run as.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "TestSupport.h"
#include "uNamed.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "playback/uWorkspacePlayerFull.h"
#include "uFakeMediaEngine.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosPlayer.h"

// "ana" logged in with her folder in aApp, the window button's renaming stubbed out, and the full
// player made on a fake engine holding ten minutes of media (*aEngine, when given, is the engine of
// the last player made). TWorkspacePlayer::SetFactory({}) puts the real player back.
inline void SetUpWorkspaceUser(const TTempAppFolder &aApp, TFakeMediaEngine **aEngine = nullptr)
{
    LoggedUser() = QStringLiteral("ana");
    UserFolder() = aApp.Path() + QStringLiteral("ana");
    TWorkspaceHost::Instance().ChangeButtonCaption = [](const QString &, const QString &, const QString &,
                                                         const QString &) {};
    TWorkspacePlayer::SetFactory([aEngine](QWidget *aParent) -> TWorkspacePlayer * {
        auto *engine = new TFakeMediaEngine;
        engine->DefaultLength = 600000;
        if (aEngine)
            *aEngine = engine;
        return new TWorkspacePlayerFull(engine, nullptr, NewWorkspacePlayerHost(aParent), aParent);
    });
}

// Makes the logged-in user's project for aMedia in aWindow as "Criar para o arquivo atual" does
// after the file was chosen in the list. False when no project is open afterwards.
inline bool CreateProjectFor(TfrmProjetos &aWindow, const QString &aMedia)
{
    const QFileInfo info(aMedia);
    aWindow.SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(aMedia, LoggedUser())).fileName(),
                                 info.suffix());
    aWindow.SetChosenFile(aMedia);
    aWindow.ProjectButtons(QStringLiteral("Create"));
    aWindow.ProjectCreate();
    return aWindow.iMarkProject() != nullptr;
}

// The user double-clicks cell (aRow, aColumn) of a grid (view rows from 0): a click first, as a
// real double-click begins with one (QTest's double-click alone emits no doubleClicked in Qt 6.4).
inline void DoubleClickCell(QAbstractItemView *aView, int aRow, int aColumn = 0)
{
    const QModelIndex index = aView->model()->index(aRow, aColumn);
    aView->scrollTo(index);
    const QPoint at = aView->visualRect(index).center();
    QTest::mouseClick(aView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(aView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The user clicks cell (aRow, aColumn) of a grid (view rows from 0).
inline void ClickCell(QAbstractItemView *aView, int aRow, int aColumn = 0)
{
    const QModelIndex index = aView->model()->index(aRow, aColumn);
    aView->scrollTo(index);
    QTest::mouseClick(aView->viewport(), Qt::LeftButton, Qt::NoModifier, aView->visualRect(index).center());
}

// The user clicks the link a label shows (its text begins with it).
inline void ClickLink(QLabel *aLabel)
{
    const QPoint at(aLabel->contentsRect().left() + aLabel->fontMetrics().horizontalAdvance(QStringLiteral("Po")),
                    aLabel->contentsRect().center().y());
    QTest::mouseClick(aLabel, Qt::LeftButton, Qt::NoModifier, at);
}

// The user picks an item of a widget's context menu (its action of that object name).
inline bool PickMenuItem(QWidget *aWidget, const char *aAction)
{
    for (QAction *action : aWidget->actions())
        if (action->objectName() == QLatin1String(aAction)) {
            action->trigger();
            return true;
        }
    return false;
}

// The user clicks the tabs that show aWidget (each tab page it lies on, outermost first).
inline void ShowTabsOf(QWidget *aWidget)
{
    QList<QPair<QTabWidget *, QWidget *>> pages;
    for (QWidget *w = aWidget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                pages.prepend({tabs, w});
    for (const auto &[tabs, page] : pages)
        tabs->setCurrentWidget(page);
}
