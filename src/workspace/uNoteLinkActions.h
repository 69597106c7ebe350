#pragma once

// What the note editor asks of the workspace around it: the read-only view of a linked project
// (whose marks the link window offers) and the following of mark and folder links.

#include <QString>

class TNoteLinkActions
{
public:
    virtual ~TNoteLinkActions() = default;
    // Opens the mark file aMarkFile as the view (the open project's ViewProject), or frees it.
    virtual void OpenViewProject(const QString &aMarkFile) = 0;
    virtual void FreeViewProject(bool aSave) = 0;
    // A mark link followed (the reader opens aLink at aMarca); a folder link followed (its pictures).
    virtual void DoJumpMark(const QString &aLink, const QString &aMarca) = 0;
    virtual void DoJumpFolder(const QString &aFolder) = 0;
};
