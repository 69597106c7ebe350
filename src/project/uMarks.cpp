// The entities of a mark project: marks, groups, point notes and their links, and the name index
// that serves their lookups.
#include "uMarks.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>

#include <QRegularExpression>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uShellService.h"

namespace {

// Words of TPointNoteLinkType, in the enumeration's order.
const char *const kLinkTypeWords[] = {"URL", "FILE", "MARK", "FOLDER", "NONE"};

} // namespace

// Accepts an address when it has no scheme at all or one from a short list; an empty or all-blank
// address is refused. Jump() asks this before it passes a URL link to the shell.
bool IsOpenableLinkAddress(const QString &aAddress)
{
    const QString address = aAddress.trimmed();
    if (address.isEmpty())
        return false;
    // Two letters at least before ":", so a drive letter is not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch match = scheme.match(address);
    if (!match.hasMatch())
        return true;
    static const QStringList allowed = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("file")};
    return allowed.contains(match.captured(1).toLower());
}

QString PointNoteLinkTypeWord(TPointNoteLinkType aType)
{
    const int i = int(aType);
    // A value outside the enumeration reads as "NONE" instead of indexing past the table, which
    // has to keep one word per enumerator in the same order.
    return QLatin1String(kLinkTypeWords[(i >= 0 && i <= int(pnltNone)) ? i : int(pnltNone)]);
}

// Letter case is ignored, so "file" sets pnltFile. On an unknown word aType keeps its value and
// the result is false; TPointNoteLink::SetType relies on this to keep the old type.
bool PointNoteLinkTypeFromWord(const QString &aWord, TPointNoteLinkType &aType)
{
    // "NONE" is not a word that sets a type: a link only leaves pnltNone through a real kind.
    for (int i = int(pnltURL); i < int(pnltNone); ++i)
        if (aWord.compare(QLatin1String(kLinkTypeWords[i]), Qt::CaseInsensitive) == 0) {
            aType = TPointNoteLinkType(i);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TEntityNameIndex

void TEntityNameIndex::Add(const QString &aName, int aSlot)
{
    // Creates an empty list for a name not seen before; the branch below fills it at once, so no
    // empty list stays in FSlots.
    auto &list = FSlots[TNameKey{aName}];
    // Lists grow at their end, so a new slot is nearly always the largest.
    if (list.isEmpty() || list.last() < aSlot) {
        list.append(aSlot);
        return;
    }
    // Keeps the list ascending and free of duplicates: with {2, 5}, adding 3 finds the place of 5
    // and gives {2, 3, 5}, and adding 5 again changes nothing.
    const auto at = std::lower_bound(list.begin(), list.end(), aSlot);
    if (at != list.end() && *at == aSlot)
        return;
    list.insert(at, aSlot);
}

// A name or slot that is not in the index is ignored. The binary search depends on the ascending
// order that Add keeps.
void TEntityNameIndex::Remove(const QString &aName, int aSlot)
{
    const auto it = FSlots.find(TNameKey{aName});
    if (it == FSlots.end())
        return;
    auto &list = *it;
    const auto at = std::lower_bound(list.begin(), list.end(), aSlot);
    if (at == list.end() || *at != aSlot)
        return;
    list.erase(at);
    // First and Last read the ends of a list without testing for an empty one, so the entry has to
    // go with its last slot.
    if (list.isEmpty())
        FSlots.erase(it);
}

void TEntityNameIndex::Rename(const QString &aOldName, const QString &aNewName, int aSlot)
{
    // Names equal under SameName are expected to share one TNameKey, so the slot is already filed
    // where it belongs.
    if (SameName(aOldName, aNewName))
        return;
    Remove(aOldName, aSlot);
    Add(aNewName, aSlot);
}

// Gives the lowest slot when several entities share the name, and -1 when none has it.
int TEntityNameIndex::First(const QString &aName) const
{
    const auto it = FSlots.constFind(TNameKey{aName});
    return it == FSlots.cend() ? -1 : it->first();
}

int TEntityNameIndex::Last(const QString &aName) const
{
    const auto it = FSlots.constFind(TNameKey{aName});
    return it == FSlots.cend() ? -1 : it->last();
}

// ---------------------------------------------------------------------------------------------
// TMark

TMark::TMark(const QString &aName) : FName(aName) {}

TMark::~TMark() = default;

void TMark::setiNome(const QString &aValue)
{
    // The index needs the old name to find the entry, so this runs before FName is overwritten.
    FSlot.Renamed(FName, aValue);
    FName = aValue;
}

// Empties positions, times and text; the name and its slot in the index stay, so the mark can
// still be found.
void TMark::Clear()
{
    FPointIni = 0;
    FPointFim = 0;
    FTimeIni.clear();
    FTimeFim.clear();
    FDuration.clear();
    FText.clear();
}

// ---------------------------------------------------------------------------------------------
// TMarkGroup

TMarkGroup::TMarkGroup(const QString &aName) : FName(aName) {}

TMarkGroup::~TMarkGroup() = default;

void TMarkGroup::setiName(const QString &aValue)
{
    FSlot.Renamed(FName, aValue);
    FName = aValue;
}

void TMarkGroup::RemoveMark(const QString &aMarkName)
{
    for (qsizetype i = 0; i < FMarks.size(); ++i)
        if (SameName(FMarks.at(i), aMarkName)) {
            // Removing shifts the later items, so the loop ends here; a second entry with the same
            // name would remain.
            FMarks.removeAt(i);
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// Colours

bool IsMarkColourText(const QString &aText)
{
    if (aText.size() != 7 || aText.at(0) != u'#')
        return false;
    for (qsizetype i = 1; i < 7; ++i) {
        const char16_t c = aText.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

QString MarkColour(const TMarkProject &aProject, const TMark &aMark)
{
    if (IsMarkColourText(aMark.iCor()))
        return aMark.iCor();
    for (int i = 0; i < aProject.iCountGroups(); ++i) {
        const TMarkGroup *group = aProject.MarkGroupAt(i);
        if (group->isDeleted() || !IsMarkColourText(group->iCor()))
            continue;
        for (const QString &member : group->iMarks())
            if (SameName(member, aMark.iNome()))
                return group->iCor();
    }
    return QString();
}

void TMarkColours::Rebuild(const TMarkProject &aProject)
{
    FByName.clear();
    // Walked from the last group to the first, so that the first group's colour is the one kept.
    for (int i = aProject.iCountGroups() - 1; i >= 0; --i) {
        const TMarkGroup *group = aProject.MarkGroupAt(i);
        if (group->isDeleted() || !IsMarkColourText(group->iCor()))
            continue;
        for (const QString &member : group->iMarks())
            FByName.insert(TNameKey{member}, group->iCor());
    }
}

QString TMarkColours::For(const TMark &aMark) const
{
    if (IsMarkColourText(aMark.iCor()))
        return aMark.iCor();
    return FByName.value(TNameKey{aMark.iNome()});
}

// ---------------------------------------------------------------------------------------------
// TPointNoteLink

TPointNoteLink::TPointNoteLink() = default;

TPointNoteLink::~TPointNoteLink() = default;

void TPointNoteLink::setiNomeExibicao(const QString &aValue)
{
    FSlot.Renamed(FNomeExibicao, aValue);
    FNomeExibicao = aValue;
}

void TPointNoteLink::SetType(const QString &aType)
{
    PointNoteLinkTypeFromWord(aType, FType);
}

void TPointNoteLink::Jump()
{
    switch (FType) {
    case pnltURL:
        if (!IsOpenableLinkAddress(FLink)) {
            MyException().SetiLogString(QStringLiteral("Link recusado - %1").arg(FLink));
            ShowMessage(QCoreApplication::translate("TPointNoteLink",
                                                    "O endereço \"%1\" não foi aberto: só são abertos endereços http, "
                                                    "https, mailto e file.")
                            .arg(FLink));
            break;
        }
        ShellOpen(FLink, QStringLiteral("URL"));
        break;
    case pnltFile: {
        if (FLink.isEmpty())
            break;
        // The file opens as a document with the program the desktop associates with its type;
        // a file that is itself a program is never run.
        if (TShellService *shell = TShellService::Instance())
            shell->OpenTarget(QFileInfo(FLink).absoluteFilePath());
        break;
    }
    case pnltMarca:
        if (FOnJumpMarca)
            FOnJumpMarca(FLink, FMarkName);
        break;
    case pnltFolder:
        if (FOnJumpFolder)
            FOnJumpFolder(FLink);
        break;
    case pnltNone:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// TPointNote

TPointNote::TPointNote(const QString &aName)
    : FSection(QStringLiteral("PointNote@") + aName), FName(aName)
{
}

TPointNote::~TPointNote() = default;

void TPointNote::setiName(const QString &aValue)
{
    FSlot.Renamed(FName, aValue);
    FName = aValue;
}

// Looks a link up without making it the current one, unlike GetLink. The note keeps ownership, and
// the pointer is null for an index out of range.
TPointNoteLink *TPointNote::LinkAt(int aIndex) const
{
    return (aIndex >= 0 && aIndex < int(FLinks.size())) ? FLinks[size_t(aIndex)].get() : nullptr;
}

void TPointNote::Clear()
{
    FPointIni = 0;
    FPointFim = 0;
    FTimeIni.clear();
    FTimeFim.clear();
    FText.clear();
    // FLink points into FLinks without owning anything, so it is reset along with the links it
    // could refer to.
    FLink = nullptr;
    FLinkIndex = 0;
    // Slots are positions in FLinks; names left behind would lead to links that no longer exist
    // once numbering restarts at 0.
    FLinkNames.Clear();
    FLinks.clear();
}

// The new link becomes the current one and stays owned by the note. A name already in use is
// accepted, and lookup by name then finds the earlier link.
TPointNoteLink *TPointNote::LinkCreate(const QString &aName)
{
    auto link = std::make_unique<TPointNoteLink>();
    link->FNomeExibicao = aName;
    // Taken before the link is appended, so the size is the position it will get: with two links
    // present, the new one has slot 2.
    const int slot = int(FLinks.size());
    // The link refers to this note's own FLinkNames, so the index has to stay at the same address
    // while the link exists.
    link->FSlot = TIndexedSlot{&FLinkNames, slot};
    FLinkNames.Add(aName, slot);
    // Read before the move below empties the local pointer; the link object itself stays where it
    // is, even when the vector grows.
    FLink = link.get();
    FLinkIndex = slot;
    FLinks.push_back(std::move(link));
    return FLink;
}

void TPointNote::AddLink(const QString &aName)
{
    Q_UNUSED(aName);
}

// Makes the link at aIndex current, setting FLinkIndex and FLink together. With an index out of
// range it returns false and the current link stays as it was.
bool TPointNote::GetLink(int aIndex)
{
    if (aIndex < 0 || aIndex >= int(FLinks.size()))
        return false;
    FLinkIndex = aIndex;
    FLink = FLinks[size_t(aIndex)].get();
    return true;
}

bool TPointNote::GetLink(const QString &aName)
{
    // An unknown name gives -1, which the range check of the other overload turns into false.
    return GetLink(FLinkNames.First(aName));
}

void TPointNote::DelLink(const QString &aName, bool aDel)
{
    GetLink(aName);
    if (FLink)
        FLink->Delete(aDel);
}

void TPointNote::JumpLink(const QString &aName)
{
    GetLink(aName);
    if (FLink)
        FLink->Jump();
}
