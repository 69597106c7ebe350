#pragma once

// The structured store: an extended INI document of sections, headers, typed keys, multi-line
// values ("mults") and comments, kept as text files (mark files, "Logins.inx", "Recent.inx").
//
// TManager is the only entry point the rest of the program uses. The node classes below form
// the in-memory index of a loaded document; they are exposed read-only for inspection and tests.
//
// Names of sections, headers, keys and mults are compared without regard to letter case
// (GetHeaders is the one exact-case lookup). The header argument "None" (exactly so) addresses
// the section itself.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Kinds of node and marker in the line image.
enum TObjType : std::uint8_t { oKey, oMult, oHeader, oSection, oComment, oKeyPoint, oHeaderPoint, oPoint, oNone, oEnd };
// Where a new key, mult or header goes among its siblings in the line image.
enum TInsPos { ipBegin, ipEnd };
// Where AddInMult puts the new lines of a mult.
enum TMultSite { msBegin, msMidle, msEnd, msSpecific };
// Key types; only the first four have a type letter ("S", "B", "I", "R"). kNone is a key whose
// type letter was not recognised on reading: it reads as the text "None".
enum TKeyType : std::uint8_t { kStr, kBool, kInt, kReal, kMemo, kRecord, kNone };

// Status values of the manager and of the nodes (48 values, in this order).
enum TStatus : std::uint8_t {
    stCleaned, stCreating, stOK, stInvalid, stRemoved, stCreationFail, stCreationOK, stUpdateFail,
    stUpdateOK, stCommentFail, stCommentOK, stNoSections, stNoHeaders, stNoComment, stNoMults,
    stNoKeys, stHasSections, stHasComment, stHasMults, stHasHeaders, stHasKeys, stMultUpdateFail,
    stMultUpdateOK, stMultCreationFail, stMultCreationOK, stMultRemoved, stKeyUpdateFail,
    stKeyUpdateOK, stKeyCreationFail, stKeyCreationOK, stKeyRemoved, stHeaderUpdateFail,
    stHeaderUpdateOK, stHeaderCreationFail, stHeaderCreationOK, stHeaderRemoved,
    stSectionUpdateFail, stSectionUpdateOK, stSectionCreationFail, stSectionCreationOK,
    stSectionRemoved, stFileLoaded, stFileSaved, stFileSaveFail, stFileChanged, stFileLoadFail,
    stFileReadOnly, stCanSave
};
constexpr int kStatusCount = 48;

// A set of TStatus, one bit per value. Include applies the inclusion rules: including a value
// also removes its opposites (stFileLoaded removes stFileLoadFail, stNoKeys removes stHasKeys,
// stCleaned includes the five "No" values, ...). Exclude removes only the value given.
class TStatusSet
{
public:
    TStatusSet() = default;
    TStatusSet(std::initializer_list<TStatus> aValues);
    void Include(TStatus aValue);
    void Exclude(TStatus aValue) { FBits &= ~Bit(aValue); }
    bool Contains(TStatus aValue) const { return (FBits & Bit(aValue)) != 0; }
    bool IsEmpty() const { return FBits == 0; }
    void Clear() { FBits = 0; }
    std::uint64_t Bits() const { return FBits; }
    bool operator==(const TStatusSet &aOther) const { return FBits == aOther.FBits; }
    // Names of the values held, in declaration order ("stNoKeys", ...), for diagnostics.
    QStringList Names() const;

private:
    static std::uint64_t Bit(TStatus aValue) { return std::uint64_t(1) << int(aValue); }
    std::uint64_t FBits = 0;
};

// Name of a status value ("stFileLoaded").
QString StatusName(TStatus aValue);

// Progress notification: (aProgress, aMax, aID). Called synchronously; a handler must not start
// another operation on the same manager. The store never processes the event loop itself.
using TProgressEvent = std::function<void(int aProgress, int aMax, const QString &aID)>;

// A name compared without regard to letter case: equality and hash work on the case-folded
// text, so a map keyed by it shares the name's own storage.
struct TNameKey
{
    QString FName;
    bool operator==(const TNameKey &aOther) const;
};
size_t qHash(const TNameKey &aKey, size_t aSeed = 0) noexcept;
// True when two names are the same, letter case ignored.
bool SameName(const QString &a, const QString &b);

// Hash of a name with letter case ignored (agrees with SameName).
size_t NameHash(const QString &aName, size_t aSeed = 0) noexcept;

// An open-addressing index from names to positions in a list, 4 bytes per slot. The names are
// not copied: aNameAt gives the name stored at a position.
class TNameIndex
{
public:
    using TNameAt = const QString &(*)(const void *aList, int aIndex);
    TNameIndex(const void *aList, TNameAt aNameAt) : FList(aList), FNameAt(aNameAt) {}
    // Position of the name, or -1.
    int Find(const QString &aName) const;
    void Insert(int aIndex);
    void Remove(const QString &aName);
    // Rebuilds the index for positions 0..aCount-1 (positions whose name is null are skipped).
    void Rebuild(int aCount, const std::vector<bool> *aLive = nullptr);
    void Clear();

private:
    // A slot keeps the name's hash beside its position: probes and growth compare and move
    // hashes without reaching the names, which would cost a cache miss each in a large index.
    struct TSlot
    {
        qint32 Pos;  // -1 empty, -2 removed, else a position
        quint32 Hash;
    };
    void Grow();
    void Place(qint32 aPos, quint32 aHash);
    const void *FList;
    TNameAt FNameAt;
    std::vector<TSlot> FSlots;
    int FUsed = 0; // filled and removed slots
};

class TCommon;
class THeaderBase;
class THeaderIndex;
class TSectionIndex;
class TMySections;
class TManager;

// A position marker of the line image ("<--K ", "<--H ", "<--/" + name, "</Mult>", ...). Markers
// are not stored as lines; a TMyPoint describes one of them on request.
class TMyPoint
{
public:
    TMyPoint() = default;
    TMyPoint(TObjType aType, const QString &aID, int aPosition) : FID(aID), FType(aType), FPosition(aPosition) {}
    TObjType Tipo() const { return FType; }
    // The marker's line text.
    QString Imagem() const { return FID; }
    // Index of the marker's line in the image, -1 when unknown.
    int Position() const { return FPosition; }
    TStatus Status() const { return FPosition >= 0 ? stOK : stInvalid; }
    // Markers contribute nothing to the written text.
    QStringList Tag() const { return {}; }

private:
    QString FID;
    TObjType FType = oPoint;
    int FPosition = -1;
};

// A typed key: a name, a type fixed at creation and a one-line value.
class TKeyIndex
{
public:
    // aKey is a name the document keeps (TMySections::KeyName) for as long as the key lives: every
    // key of a name points to that one text.
    TKeyIndex(TKeyType aKeyType, const QString &aKey);
    QString Key() const { return *FKey; }
    TKeyType KeyType() const { return FKeyType; }
    TObjType Tipo() const { return oKey; }
    TStatus Status() const { return FStatus; }
    // The value as the file holds it after the bar: text unchanged, "1"/"0", decimal, real text;
    // "None" for a kNone key (whose value line is written empty).
    QString ValueText() const;
    // The value line: type letter, "|", value text ("S|abc"); empty for kNone.
    QString ValueLine() const;
    // The image line: name, "=", value line ("Nome=S|abc").
    QString Imagem() const;
    // The three lines of the key block: "<Key=" + name + ">", the value line, "</Key>".
    QStringList Tag() const;

    // Typed views of the value; they throw TConvertError when the value cannot be converted.
    QString AsString() const;
    bool AsBool() const;
    qint32 AsInt() const;
    double AsReal() const;

    // Sets the value, converted to the key's own type (a kNone key takes the given type).
    // False, and the key unchanged with status stInvalid, when the value does not convert.
    bool Update(const QString &aValue);
    bool Update(bool aValue);
    bool Update(qint32 aValue);
    bool Update(double aValue);
    // Sets the value from the text of a value line read from a file (kStr text unchanged, "1" for
    // true, decimal, real). False when an "I" or "R" text does not convert.
    bool SetFromFileText(const QString &aText);

private:
    friend class TCommon;
    friend class TManager;
    const QString *FKey;        // the document's text of the name
    QString FText;              // kStr value
    union { bool b; qint32 i; double r; } FValue;
    qint32 FSeq = 0;            // order in the image (smaller first)
    TKeyType FKeyType;
    TStatus FStatus = stCreating;
};

// A multi-line value (oMult) or a comment (oComment): a name and an ordered list of lines.
class TMultIndex
{
public:
    TMultIndex(TObjType aType, const QString &aMult, const QStringList &aContent);
    QString ID() const { return FMult; }
    void setID(const QString &aMult) { FMult = aMult; }
    TObjType Tipo() const { return FType; }
    // The lines (a copy). Lines never hold line breaks: one given with breaks is kept as the
    // several lines a file would give back.
    QStringList Conteudo() const;
    int LineCount() const { return FCount; }
    TStatusSet Status() const { return FStatus; }
    // "<Mult=" + name + ">" and "</Mult>" (or the comment's pair).
    QStringList Tag() const;
    // Replaces the lines (stUpdateOK).
    void Update(const QStringList &aContent, const TProgressEvent &aProgress = {});
    // Adds lines at aSite; with msSpecific, aSpecificPoint counts from 1 (1 = before the first
    // line; 0 = no count given, at the beginning; past the end, after the last line).
    void AddContent(const QStringList &aContent, TMultSite aSite, int aSpecificPoint = 0,
                    const TProgressEvent &aProgress = {});
    // Appends the block to aScript: opening line, lines, closing line.
    void MountScript(QStringList &aScript) const;
    // Appends the block as text, every line ended by CR LF.
    void MountText(QString &aText) const;

private:
    friend class TCommon;
    friend class TManager;
    void SetLines(const QStringList &aContent);
    QString FMult;
    QString FText;   // the lines joined by LF (compact: one block per value)
    qint32 FCount = 0;
    qint32 FSeq = 0;
    TObjType FType;
    TStatusSet FStatus;
};

// The own entries of a section or a header: at most one comment, keys and mults. Keys and mults
// are listed in creation order (the written order); the image order follows ipBegin/ipEnd.
class TCommon
{
public:
    TCommon(THeaderBase *aOwner, const QString &aID);
    ~TCommon();
    TCommon(const TCommon &) = delete;
    TCommon &operator=(const TCommon &) = delete;

    THeaderBase *Owner() const { return FOwner; }
    const TMultIndex *Comment() const { return FComment.get(); }
    TMultIndex *Comment() { return FComment.get(); }
    const std::vector<TKeyIndex> &Keys() const { return FKeys; }
    const std::vector<TMultIndex> &Mults() const { return FMults; }
    int KeyMax() const { return int(FKeys.size()); }
    int MultMax() const { return int(FMults.size()); }
    TStatusSet Status() const { return FStatus; }

    // Index of the key / mult of that name (letter case ignored), or -1.
    int KeyExists(const QString &aKey) const;
    int MultExists(const QString &aMult) const;
    TKeyIndex *FindKey(const QString &aKey) const;
    TMultIndex *FindMult(const QString &aMult) const;

    // Creates a key of aKeyType placed by aPos (nothing is set; the caller gives the value).
    TKeyIndex *IncKey(TKeyType aKeyType, const QString &aKey, TInsPos aPos);
    // Creates a mult placed by aPos, or replaces the lines of the existing one.
    TMultIndex *IncMult(const QString &aMult, const QStringList &aContent, TInsPos aPos,
                        const TProgressEvent &aProgress = {});
    // Creates the comment unless there is one already (a second comment is ignored: nullptr).
    TMultIndex *SetComment(const QString &aComment, const QStringList &aContent);

    // Keys / mults in image order.
    std::vector<const TKeyIndex *> KeysInImageOrder() const;
    std::vector<const TMultIndex *> MultsInImageOrder() const;
    // Image index of a key's line, of a mult's opening line and of its end marker (-1 when the
    // index is out of range). Pointers into Keys()/Mults() stay valid until the next creation.
    int KeyPosition(int aIndex) const;
    int MultPosIni(int aIndex) const;
    int MultPosFim(int aIndex) const;
    // Image index of the comment's opening line, -1 without a comment.
    int CommentPosition() const;
    // Number of image lines of the comment, the keys and the mults.
    int CommentLines() const;
    int MultLines() const;

    // Appends comment, keys and mults as written text.
    void MountScript(QStringList &aScript) const;
    void MountText(QString &aText) const;
    // Makes room for aKeys keys.
    void Reserve(int aKeys) { FKeys.reserve(size_t(aKeys)); }

private:
    friend class TKeyIndex;
    friend class TMultIndex;
    friend class TManager;
    void Rehash();
    // The document the owner belongs to.
    TMySections &Document() const;
    THeaderBase *FOwner;
    std::unique_ptr<TMultIndex> FComment;
    std::vector<TKeyIndex> FKeys;
    std::vector<TMultIndex> FMults;
    // Name lookups switch from a linear scan to these indexes once an owner holds many entries.
    std::unique_ptr<TNameIndex> FKeyHash;
    std::unique_ptr<TNameIndex> FMultHash;
    qint32 FKeyFront = 0, FKeyBack = 0, FMultFront = 0, FMultBack = 0;
    TStatusSet FStatus;
};

// What sections and headers share: a name, a kind (oSection or oHeader) and a status set.
class THeaderBase
{
public:
    THeaderBase(const QString &aID, TObjType aType);
    virtual ~THeaderBase();
    const QString &ID() const { return FID; }
    TObjType Tipo() const { return FType; }
    TStatusSet Status() const { return FStatus; }
    // "<Section=" + name + ">" and "</Section>" (or the header's pair).
    QStringList Tag() const;
    // Gives the node a new name (letter case included).
    void Update(const QString &aID);
    // Image index of the opening line, of the key marker and of the end marker.
    virtual int Position() const = 0;
    int KeyPos() const;
    int EndPos() const;
    // Number of lines the node takes in the image.
    virtual int ImageLines() const = 0;

protected:
    friend class TCommon;
    friend class TSectionIndex;
    friend class TMySections;
    QString FID;
    TObjType FType;
    TStatusSet FStatus;
    qint32 FSeq = 0;  // order in the image among the siblings
    qint32 FSlot = 0; // index in the owner's list
};

// A header of a section.
class THeaderIndex : public THeaderBase
{
public:
    THeaderIndex(TSectionIndex *aSection, const QString &aID);
    TCommon &Elements() { return FCommon; }
    const TCommon &Elements() const { return FCommon; }
    TSectionIndex *Section() const { return FSection; }
    int Position() const override;
    int ImageLines() const override;
    // Marks the header removed (status exactly {stRemoved}).
    void RemoveHeader();
    // Appends the header block to aScript.
    void MountScript(QStringList &aScript) const;
    void MountText(QString &aText) const;

private:
    friend class TSectionIndex;
    TSectionIndex *FSection;
    TCommon FCommon;
};

// A section: its own entries and its headers.
class TSectionIndex : public THeaderBase
{
public:
    TSectionIndex(TMySections *aSections, const QString &aID);
    ~TSectionIndex() override;
    TCommon &Elements() { return FCommon; }
    const TCommon &Elements() const { return FCommon; }
    // Live headers in creation order.
    std::vector<THeaderIndex *> Headers() const;
    int CountHeaders() const { return FLiveHeaders; }
    // The header of that name (letter case ignored), or nullptr.
    THeaderIndex *HeaderExists(const QString &aHeader) const;
    // The header of that name, or a new one placed by aPos.
    THeaderIndex *IncHeader(const QString &aHeader, TInsPos aPos, bool *aCreated = nullptr);
    // Removes the header and everything in it; false when there is none.
    bool RemoveHeader(const QString &aHeader);
    // Headers in image order.
    std::vector<const THeaderIndex *> HeadersInImageOrder() const;
    int Position() const override;
    int ImageLines() const override;
    // Image index of the header marker.
    int HeaderPos() const;
    // Offset of a header's opening line from the section's opening line.
    int HeaderOffset(const THeaderIndex *aHeader) const;
    // Appends the section block to aScript; aProgress receives (25|50|75, 100, name).
    void MountScript(QStringList &aScript, const TProgressEvent &aProgress = {}) const;
    void MountText(QString &aText, const TProgressEvent &aProgress = {}) const;

private:
    friend class THeaderIndex;
    friend class TMySections;
    friend class TCommon;
    void Compact();
    TMySections *FSections;
    TCommon FCommon;
    std::vector<std::unique_ptr<THeaderIndex>> FHeaders; // creation order; nullptr = removed
    TNameIndex FHeaderHash;                               // names to positions in FHeaders
    int FLiveHeaders = 0;
    qint32 FFront = 0, FBack = 0;
};

// The list of sections of a document, in creation order.
class TMySections
{
public:
    TMySections();
    ~TMySections();
    TMySections(const TMySections &) = delete;
    TMySections &operator=(const TMySections &) = delete;
    std::vector<TSectionIndex *> Sections() const;
    int CountSections() const { return FLive; }
    TStatusSet Status() const { return FStatus; }
    // Frees every section (stNoComment, stNoMults, stNoKeys).
    void Clear();
    // The section of that name (letter case ignored), or nullptr.
    TSectionIndex *SectionExists(const QString &aSection) const;
    // The section of that name, or a new one appended.
    TSectionIndex *IncSection(const QString &aSection, bool *aCreated = nullptr);
    // Removes the section and everything in it; false when there is none.
    bool RemoveSection(const QString &aSection);
    // Image index of a section's opening line.
    int SectionPosition(const TSectionIndex *aSection) const;
    // Total number of image lines.
    int ImageLines() const;
    // The document's one text of a key name (spelt as given), which its keys of that name point
    // to: a large document holds each name once rather than once per key.
    const QString &KeyName(const QString &aName);

private:
    void Compact();
    std::deque<QString> FKeyNames;                 // stays where it is while the document lives
    QHash<QString, const QString *> FKeyNameOf;
    std::vector<std::unique_ptr<TSectionIndex>> FSections; // nullptr = removed
    TNameIndex FHash;                                      // names to positions in FSections
    int FLive = 0;
    TStatusSet FStatus;
};

// One open store document. Reads create what they name (with the caller's default); writes
// create or replace; the destructor saves when iSaveOnFree is true (the default).
// Store operations do not throw, except ReadBool/ReadInt/ReadReal, which throw TConvertError
// when the stored value cannot be converted to the asked type.
class TManager
{
public:
    // The header argument that addresses the section itself.
    static const QString kNoneHeader; // "None"

    // Whether a load keeps a block apart whose name differs from an earlier block's only in
    // letter case ("Mark@ABERTURA" after "Mark@Abertura"): aHeader empty asks for the section
    // aSection itself, otherwise for a header of the section aSection (its name as loaded).
    using TKeepApartEvent = std::function<bool(const QString &aSection, const QString &aHeader)>;
    // A block that a load kept apart under a free name: the section or header it named in the
    // file, and its name in the document. Header empty: the section Section became NewName;
    // otherwise the header Header of the section Section (by its name in the document) did.
    struct TRenamedBlock
    {
        QString Section;
        QString Header;
        QString NewName;
    };

    // Creates the manager for aFileName; with aLoad the file is read (a missing file gives an
    // empty document, not a failure). The file is never created by this call. Without
    // aKeepApart, blocks whose names differ only in letter case load as one (every lookup of the
    // store ignores letter case); with it, each block it answers yes for is kept apart under its
    // name followed by " (2)", " (3)", ... (the first free one), and listed in RenamedBlocks.
    // A block that repeats an earlier name exactly loads into it either way.
    explicit TManager(const QString &aFileName, bool aLoad = true, TKeepApartEvent aKeepApart = {});
    // Saves when iSaveOnFree is true (errors only show in the status; nothing is thrown).
    ~TManager();
    TManager(const TManager &) = delete;
    TManager &operator=(const TManager &) = delete;

    // Reads a document. aFileName "Self" (or the current FileName) reloads the current file;
    // another name first saves the current document to its file, then takes the new name. With
    // aLines given, those lines are read as the file's lines would be (the file is not read).
    // False (stFileLoadFail, empty document) when the file exists but cannot be read.
    bool Load(const QString &aFileName, const QStringList *aLines = nullptr);
    // Writes the document to aFileName, or to FileName when aFileName is empty, atomically
    // (stFileSaved). A document without sections is not written. False (stFileSaveFail) on
    // failure, the old file left whole and the document in memory unchanged.
    bool Save(const QString &aFileName = QString());
    // Empties the document (stCleaned).
    void Clear();

    // Typed keys. Reads take the header before the position, writes the position before the
    // header. A read of an absent key creates it holding aDefault; an existing key is not changed
    // by a read. A write converts the value to the key's own type and returns false when it does
    // not convert (the key is then unchanged) or when a name cannot be stored (line breaks).
    QString ReadStr(const QString &aSection, const QString &aKey, const QString &aDefault,
                    const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd);
    bool ReadBool(const QString &aSection, const QString &aKey, bool aDefault,
                  const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd);
    qint32 ReadInt(const QString &aSection, const QString &aKey, qint32 aDefault,
                   const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd);
    double ReadReal(const QString &aSection, const QString &aKey, double aDefault,
                    const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd);
    bool WriteStr(const QString &aSection, const QString &aKey, const QString &aValue,
                  TInsPos aRPos = ipEnd, const QString &aHeader = kNoneHeader);
    bool WriteBool(const QString &aSection, const QString &aKey, bool aValue,
                   TInsPos aRPos = ipEnd, const QString &aHeader = kNoneHeader);
    bool WriteInt(const QString &aSection, const QString &aKey, qint32 aValue,
                  TInsPos aRPos = ipEnd, const QString &aHeader = kNoneHeader);
    bool WriteReal(const QString &aSection, const QString &aKey, double aValue,
                   TInsPos aRPos = ipEnd, const QString &aHeader = kNoneHeader);

    // Multi-line values. ReadMult: an absent value is created from the caller's current lines;
    // an existing one replaces the caller's lines by its own. Result: the value exists afterwards
    // (false also when an enciphered value cannot be deciphered; aContent is then unchanged).
    // Encripted: each line goes through CryptText ("C" to write, "D" to read) with aAddKey.
    bool ReadMult(QStringList &aContent, const QString &aMult, const QString &aSection,
                  const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd,
                  bool Encripted = false, const QString &aAddKey = QString());
    // Creates the value or replaces its lines. Lines holding line breaks are stored as the
    // separate lines a file would give back.
    bool WriteMult(const QStringList &aContent, const QString &aMult, const QString &aSection,
                   const QString &aHeader = kNoneHeader, TInsPos aRPos = ipEnd,
                   bool Encripted = false, const QString &aAddKey = QString());
    // Adds lines to an existing value at aSite (see TMultIndex::AddContent); false when the value
    // is absent (nothing is stored). Never enciphers.
    bool AddInMult(const QStringList &aContent, const QString &aMult, const QString &aSection,
                   const QString &aHeader = kNoneHeader, TMultSite aSite = msEnd,
                   int aSpecificPoint = 0);
    // Comments (one per section or header). Both operations behave the same: an existing comment
    // is copied into aContent and never changed; otherwise a comment named aComment is created
    // from aContent. Result: the comment exists afterwards.
    bool ReadComment(QStringList &aContent, const QString &aComment, const QString &aSection,
                     const QString &aHeader = kNoneHeader);
    bool WriteComment(const QStringList &aContent, const QString &aComment,
                      const QString &aSection, const QString &aHeader = kNoneHeader);

    // Names of all sections, in document order.
    QStringList GetSections() const;
    QStringList Sections() const { return GetSections(); }
    // Names of the headers of the section whose name equals aSection exactly (letter case
    // included), in creation order; empty when there is no such section.
    QStringList GetHeaders(const QString &aSection) const;
    // Removes the header and everything in it when it exists. Always true. aRPos is not used.
    bool RemoveHeader(const QString &aSection, const QString &aHeader, TInsPos aRPos = ipEnd);
    // Removes the section and everything in it; true when a section was removed.
    bool RemoveSection(const QString &aSection);

    bool iSaveOnFree() const { return FSaveOnFree; }
    void setiSaveOnFree(bool aValue) { FSaveOnFree = aValue; }
    QString FileName() const { return FFileName; }
    void setFileName(const QString &aFileName) { FFileName = aFileName; }
    TProgressEvent OnProgress() const { return FOnProgress; }
    void setOnProgress(TProgressEvent aHandler) { FOnProgress = std::move(aHandler); }
    TStatusSet Status() const { return FStatus; }
    // The index of the document.
    TMySections &MySections() { return *FMySections; }
    const TMySections &MySections() const { return *FMySections; }
    // The line image (sections, markers, keys as "name=S|value", mult lines), built on request.
    QStringList Lines() const;
    // The text Save writes (advertise section when missing, sections, banner line), as lines
    // and as one text with CR LF after every line.
    QStringList Script() const;
    QString ScriptText() const;
    // Description of the last file failure (load or save), for messages.
    QString LastError() const { return FLastError; }
    // The blocks the last load kept apart under new names (see the constructor), in file order;
    // emptied by the next load and by a save to the document's own file, which holds the new
    // names from then on.
    const QList<TRenamedBlock> &RenamedBlocks() const { return FRenamedBlocks; }

    // The banner line written last in every saved document.
    static QString BannerLine();
    // The 12 lines written in front of a document without a "Brivo.Advertise" section.
    static const QStringList &AdvertiseLines();

private:
    void Progress(int aProgress, int aMax, const QString &aID) const;
    TSectionIndex *EnsureSection(const QString &aSection);
    TCommon *EnsureOwner(const QString &aSection, const QString &aHeader, TInsPos aRPos);
    TKeyIndex *ReadKey(const QString &aSection, const QString &aKey, const QString &aHeader,
                       TInsPos aRPos, TKeyType aType, const std::function<void(TKeyIndex &)> &aInit);
    TKeyIndex *WriteKey(const QString &aSection, const QString &aKey, const QString &aHeader,
                        TInsPos aRPos, TKeyType aType,
                        const std::function<bool(TKeyIndex &)> &aSet);
    void ParseLines(const QList<QStringView> &aLines); // views into text that outlives the call

    bool FSaveOnFree = true;
    QString FFileName;
    std::unique_ptr<TMySections> FMySections;
    TProgressEvent FOnProgress;
    TStatusSet FStatus;
    QString FLastError;
    TKeepApartEvent FKeepApart;
    QList<TRenamedBlock> FRenamedBlocks;
};

// Real values as the store writes them: general format, up to 15 significant digits, the
// decimal separator of the user's locale ("2,5" under Brazilian settings).
QString StoreRealToText(double aValue);
// Parses a real written by StoreRealToText (the locale's separator or "."). False when the text
// is not a number.
bool StoreTextToReal(const QString &aText, double &aValue);
