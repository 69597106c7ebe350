#pragma once

// What the workspace player needs from the window around it: the open project, the editors'
// sliders, the options of the configuration page and the follow-up display. The workspace fills
// it in; tests give their own.

#include <QString>
#include <QStringList>

class TMarkProject;

class TPlayerHost
{
public:
    virtual ~TPlayerHost() = default;

    // The open project (nullptr when none) and whether it is open for editing.
    virtual TMarkProject *Project() const = 0;
    virtual bool ProjectOpen() const = 0;
    // Folder of the project's file with a trailing separator (the project folder label).
    virtual QString ProjectFolder() const = 0;

    // Options: "Expandir Docked Videos", the seconds to resolve a video, "Como tocar uma pasta".
    virtual bool ExpandVideo() const = 0;
    virtual int WaitSeconds() const = 0;
    virtual int PlayModeIndex() const = 0;

    // The mark editor's start and end sliders (ms).
    virtual qint32 MarkStart() const = 0;
    virtual qint32 MarkEnd() const = 0;
    virtual void SetMarkStart(qint32 aMs) = 0;
    virtual void SetMarkEnd(qint32 aMs) = 0;
    // A new media length for the editors' sliders and labels (their maxima, and the sliders
    // themselves while no position was chosen yet).
    virtual void ApplyMediaLength(qint32 aLengthMs) = 0;

    // Follow-up display: the excerpt list, and showing line aIndex of it.
    virtual void FillAcompanhaMarks(const QStringList &aNames) = 0;
    virtual void MarkShow(int aIndex) = 0;
    // One tracking pass at each position event while excerpts or a group play.
    virtual void TrackingPass(qint32 aPositionMs) = 0;

    // Context played around every excerpt: ms before its start and after its end ("antes",
    // "depois" of the configuration page).
    virtual qint32 ContextBefore() const { return 0; }
    virtual qint32 ContextAfter() const { return 0; }
    // Whether play pauses after the last excerpt of the list (the workspace goes on while its
    // marks page is shown, where the end slider decides).
    virtual bool PausesAfterLast() const { return true; }

    // "Nota" under the player: a new point note at the position.
    virtual void NewPointNote() {}

    // A mark file chosen in the file list: open it as the project.
    virtual void OpenMarkFile(const QString &aFullPath) = 0;
};
