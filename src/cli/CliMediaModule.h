#pragma once

// The media module of quorvel-cli: the commands that read media through FFmpeg and libvlc live in
// a library of their own ("libquorvel-cli-media.so" in "../lib/quorvel/" from the program's
// folder), loaded the first time a command needs it, so that the store, project and search
// commands start without loading either.

#include <memory>

#include <QString>
#include <QStringList>

class TMediaLengthProbe;

// Entry points the module exports (C names, looked up by these texts).
// int QuorvelCliMediaRun(const QStringList *aArgs): "media ..." with the arguments after "media".
using TCliMediaRun = int (*)(const QStringList *aArgs);
constexpr const char *kCliMediaRunSymbol = "QuorvelCliMediaRun";
// TMediaLengthProbe *QuorvelCliMediaProbe(): a media length probe on libvlc, or null when libvlc
// could not start. The caller owns it; the module stays loaded while it lives.
using TCliMediaProbe = TMediaLengthProbe *(*)();
constexpr const char *kCliMediaProbeSymbol = "QuorvelCliMediaProbe";

// The module's file name and where quorvel-cli looks for it, relative to its own folder.
constexpr const char *kCliMediaModuleFile = "../lib/quorvel/libquorvel-cli-media.so";

// In quorvel-cli (CliMediaLoader.cpp): the probe of the media module, or null (aWhy set) when the
// module or libvlc cannot be loaded.
std::unique_ptr<TMediaLengthProbe> LoadMediaLengthProbe(QString *aWhy = nullptr);
