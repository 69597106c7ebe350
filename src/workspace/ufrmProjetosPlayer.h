#pragma once

// The workspace's full player: TfrmProjetos as the player's host, and the factory that makes the
// workspace window create it.

class QWidget;
class TPlayerHost;

// Installs the full player (libvlc engine on a video surface) as the player the workspace
// window creates.
void InstallWorkspacePlayer();
// The workspace window aWorkspace (the parent the player factory is given) as a player's host
// (owned by the caller), for a full player over another engine. Its tracking pass is the window's.
TPlayerHost *NewWorkspacePlayerHost(QWidget *aWorkspace);
