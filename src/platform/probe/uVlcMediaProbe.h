#pragma once

// Media length through libvlc's media parsing: the file's header is read, nothing is played and
// no audio or video output is opened. Where libvlc's figure is an estimate that falls short, the
// container's duration read by FFmpeg's libavformat is taken instead. Needs QtCore, libvlc and
// libavformat only, so the command-line companion can use it as well as the program.

#include <QString>

#include "project/uMarkCheck.h"

struct libvlc_instance_t;

class TVlcMediaProbe : public TMediaLengthProbe
{
public:
    // aTimeoutMs bounds the parse of one file.
    explicit TVlcMediaProbe(int aTimeoutMs = 5000);
    ~TVlcMediaProbe() override;
    TVlcMediaProbe(const TVlcMediaProbe &) = delete;
    TVlcMediaProbe &operator=(const TVlcMediaProbe &) = delete;

    // False when libvlc could not start (every length is then unknown).
    bool IsValid() const { return FInstance != nullptr; }
    // Length in ms, -1 when libvlc cannot tell (not media, unknown format, time-out); otherwise
    // the larger of libvlc's and the container's figure.
    qint64 LengthMs(const QString &aMediaFile) override;

private:
    libvlc_instance_t *FInstance = nullptr;
    int FTimeoutMs;
};
