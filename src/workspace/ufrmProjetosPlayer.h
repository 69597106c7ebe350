#pragma once

// The workspace's full player: TfrmProjetos as the player's host, and the factory that makes the
// workspace window create it.

#include <functional>

#include <QtGlobal>

class TPlayerHost;

// Installs the full player (libvlc engine on a video surface) as the player the workspace
// window creates.
void InstallWorkspacePlayer();
// The workspace window as a player's host (owned by the caller), for a full player over another
// engine.
TPlayerHost *NewWorkspacePlayerHost();

// The tracking pass run at each position event while excerpts or a group play; empty until the
// tracking installs it.
std::function<void(qint32)> &WorkspaceTrackingPass();
