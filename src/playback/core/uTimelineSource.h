#pragma once

// What the timeline shows, read through a small interface so that the view never holds a copy
// of the project: the marks (ranges with a name and a colour), the point notes (positions with a
// name). The owner tells the view when they change (TTimelineView::MarksReset, MarkChanged,
// NotesChanged); between those calls the answers must stay the same.

#include <memory>

#include <QString>
#include <QtGlobal>

class TMarkProject;

struct TTimelineMark
{
    qint32 Start = 0;
    qint32 End = 0;
    bool Hidden = false;     // deleted: not drawn
    bool Emphasised = false; // a member of the selected group
};

class TTimelineSource
{
public:
    virtual ~TTimelineSource() = default;
    virtual int MarkCount() const = 0;
    virtual TTimelineMark Mark(int aIndex) const = 0;
    virtual QString MarkName(int aIndex) const = 0;
    // "#RRGGBB", or empty for the view's default.
    virtual QString MarkColour(int aIndex) const = 0;
    virtual int NoteCount() const = 0;
    virtual qint32 NotePosition(int aIndex) const = 0; // a deleted note: -1 (not drawn)
    virtual QString NoteName(int aIndex) const = 0;
};

// The timeline's view of a mark project (TMarkProject's entities, read in place). The marks of
// the group named by SetSelectedGroup are emphasised.
class TMarkProjectTimelineSource : public TTimelineSource
{
public:
    explicit TMarkProjectTimelineSource(const TMarkProject *aProject = nullptr);
    ~TMarkProjectTimelineSource() override;
    void SetProject(const TMarkProject *aProject);
    const TMarkProject *Project() const { return FProject; }
    // Re-reads the groups (their colours and members); call after they change.
    void GroupsChanged();
    void SetSelectedGroup(const QString &aName);

    int MarkCount() const override;
    TTimelineMark Mark(int aIndex) const override;
    QString MarkName(int aIndex) const override;
    QString MarkColour(int aIndex) const override;
    int NoteCount() const override;
    qint32 NotePosition(int aIndex) const override;
    QString NoteName(int aIndex) const override;

private:
    struct TGroups;
    const TMarkProject *FProject = nullptr;
    QString FSelectedGroup;
    std::unique_ptr<TGroups> FGroups;
};
