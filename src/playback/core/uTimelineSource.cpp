#include "uTimelineSource.h"

#include <QSet>

#include "project/uMarks.h"

struct TMarkProjectTimelineSource::TGroups
{
    TMarkColours Colours;
    QSet<TNameKey> Selected; // the members of the selected group
};

TMarkProjectTimelineSource::TMarkProjectTimelineSource(const TMarkProject *aProject) : FGroups(std::make_unique<TGroups>())
{
    SetProject(aProject);
}

TMarkProjectTimelineSource::~TMarkProjectTimelineSource() = default;

void TMarkProjectTimelineSource::SetProject(const TMarkProject *aProject)
{
    FProject = aProject;
    GroupsChanged();
}

void TMarkProjectTimelineSource::GroupsChanged()
{
    FGroups->Colours = FProject ? TMarkColours(*FProject) : TMarkColours();
    FGroups->Selected.clear();
    if (!FProject || FSelectedGroup.isEmpty())
        return;
    // The last group of the name, as the project's lookups take it.
    for (int i = FProject->iCountGroups() - 1; i >= 0; --i) {
        const TMarkGroup *g = FProject->MarkGroupAt(i);
        if (!g->isDeleted() && SameName(g->iName(), FSelectedGroup)) {
            for (const QString &m : g->iMarks())
                FGroups->Selected.insert(TNameKey{m});
            break;
        }
    }
}

void TMarkProjectTimelineSource::SetSelectedGroup(const QString &aName)
{
    FSelectedGroup = aName;
    GroupsChanged();
}

int TMarkProjectTimelineSource::MarkCount() const
{
    return FProject ? FProject->iCountMarks() : 0;
}

TTimelineMark TMarkProjectTimelineSource::Mark(int aIndex) const
{
    const TMark *m = FProject->MarkAt(aIndex);
    TTimelineMark t;
    t.Start = std::min(m->iPointIni(), m->iPointFim());
    t.End = std::max(m->iPointIni(), m->iPointFim());
    t.Hidden = m->isDeleted();
    t.Emphasised = !FGroups->Selected.isEmpty() && FGroups->Selected.contains(TNameKey{m->iNome()});
    return t;
}

QString TMarkProjectTimelineSource::MarkName(int aIndex) const
{
    return FProject->MarkAt(aIndex)->iNome();
}

QString TMarkProjectTimelineSource::MarkColour(int aIndex) const
{
    return FGroups->Colours.For(*FProject->MarkAt(aIndex));
}

int TMarkProjectTimelineSource::NoteCount() const
{
    return FProject ? FProject->iCountNotes() : 0;
}

qint32 TMarkProjectTimelineSource::NotePosition(int aIndex) const
{
    const TPointNote *n = FProject->PointNoteAt(aIndex);
    return n->isDeleted() ? -1 : n->iPointIni();
}

QString TMarkProjectTimelineSource::NoteName(int aIndex) const
{
    return FProject->PointNoteAt(aIndex)->iName();
}
