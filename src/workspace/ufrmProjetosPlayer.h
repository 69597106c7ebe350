#pragma once

// The workspace's full player: TfrmProjetos as the player's host, and the factory that makes the
// workspace window create it.

#include <functional>

#include <QtGlobal>

// Installs the full player (libvlc engine on a video surface) as the player the workspace
// window creates.
void InstallWorkspacePlayer();

// The tracking pass run at each position event while excerpts or a group play; empty until the
// tracking installs it.
std::function<void(qint32)> &WorkspaceTrackingPass();
