#pragma once

#include <functional>

#include <QStringList>

#include "playback/uPlayerHost.h"

// The workspace as the player's tests give it: plain fields the test sets and reads.
class TPlayerTestHost : public TPlayerHost
{
public:
    TMarkProject *Project() const override { return FProject; }
    bool ProjectOpen() const override { return FOpen; }
    QString ProjectFolder() const override { return FFolder; }
    bool ExpandVideo() const override { return FExpand; }
    int WaitSeconds() const override { return FWait; }
    int PlayModeIndex() const override { return FModeIndex; }
    qint32 MarkStart() const override { return FStart; }
    qint32 MarkEnd() const override { return FEnd; }
    void SetMarkStart(qint32 aMs) override { FStart = aMs; }
    void SetMarkEnd(qint32 aMs) override { FEnd = aMs; }
    void ApplyMediaLength(qint32 aLength) override { FLength = aLength; }
    void FillAcompanhaMarks(const QStringList &aNames) override { FFollowed = aNames; }
    void MarkShow(int aIndex) override { FShown.append(aIndex); }
    void TrackingPass(qint32 aPosition) override
    {
        FPasses.append(aPosition);
        if (FOnPass)
            FOnPass(aPosition);
    }
    qint32 ContextBefore() const override { return FAntes; }
    qint32 ContextAfter() const override { return FDepois; }
    void OpenMarkFile(const QString &aFullPath) override { FOpened.append(aFullPath); }

    TMarkProject *FProject = nullptr;
    bool FOpen = false;
    QString FFolder;
    bool FExpand = true;
    int FWait = 1;
    int FModeIndex = 0;
    qint32 FStart = 0;
    qint32 FEnd = 0;
    qint32 FLength = -1;
    QStringList FFollowed;
    QList<int> FShown;
    QList<qint32> FPasses;
    QStringList FOpened;
    qint32 FAntes = 0;
    qint32 FDepois = 0;
    // A tracking pass of the test's own (the workspace runs MarksStep there).
    std::function<void(qint32)> FOnPass;
};
