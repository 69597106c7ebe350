// The user the workspace tests run as.
#pragma once

#include <QFileInfo>

#include "TestSupport.h"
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
        return new TWorkspacePlayerFull(engine, nullptr, NewWorkspacePlayerHost(), aParent);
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
