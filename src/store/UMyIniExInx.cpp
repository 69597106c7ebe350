// Node classes of the store index: status sets, keys, mults, sections and headers.
#include "UMyIniExInx.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <QLocale>

#include "common/uException.h"
#include "common/uTextFile.h"

// ---------------------------------------------------------------------------------------------
// Status sets

namespace {

// Indexed by the numeric value of TStatus, so the order here must match the enum's order. A name
// moved or inserted in one place alone would make Names and StatusName report the wrong status.
const char *const kStatusNames[kStatusCount] = {
    "stCleaned", "stCreating", "stOK", "stInvalid", "stRemoved", "stCreationFail", "stCreationOK",
    "stUpdateFail", "stUpdateOK", "stCommentFail", "stCommentOK", "stNoSections", "stNoHeaders",
    "stNoComment", "stNoMults", "stNoKeys", "stHasSections", "stHasComment", "stHasMults",
    "stHasHeaders", "stHasKeys", "stMultUpdateFail", "stMultUpdateOK", "stMultCreationFail",
    "stMultCreationOK", "stMultRemoved", "stKeyUpdateFail", "stKeyUpdateOK", "stKeyCreationFail",
    "stKeyCreationOK", "stKeyRemoved", "stHeaderUpdateFail", "stHeaderUpdateOK",
    "stHeaderCreationFail", "stHeaderCreationOK", "stHeaderRemoved", "stSectionUpdateFail",
    "stSectionUpdateOK", "stSectionCreationFail", "stSectionCreationOK", "stSectionRemoved",
    "stFileLoaded", "stFileSaved", "stFileSaveFail", "stFileChanged", "stFileLoadFail",
    "stFileReadOnly", "stCanSave"};

} // namespace

// Values go in one by one through Include, so with two exclusive values the later one wins: {stOK,
// stInvalid} ends up holding stInvalid alone.
TStatusSet::TStatusSet(std::initializer_list<TStatus> aValues)
{
    for (TStatus v : aValues)
        Include(v);
}

// Adds a value after taking out those it contradicts, so the order of calls matters. Including
// stHasKeys in a set that holds stNoKeys leaves stHasKeys without stNoKeys. A value with no case
// below is simply added.
void TStatusSet::Include(TStatus aValue)
{
    // Values whose inclusion removes others; each "No"/"Has" pair and each Fail/OK pair is
    // exclusive.
    auto pairOff = [this](TStatus aOther) { Exclude(aOther); };
    switch (aValue) {
    case stCleaned:
        // The bit is set directly, then the five "No" values go through Include so that each drops
        // its "Has" partner. Other bits, such as stFileChanged, are left as they were.
        FBits |= Bit(stCleaned);
        Include(stNoComment);
        Include(stNoSections);
        Include(stNoMults);
        Include(stNoHeaders);
        Include(stNoKeys);
        return;
    case stOK: pairOff(stInvalid); break;
    case stInvalid: pairOff(stOK); break;
    case stCreationOK: pairOff(stCreationFail); pairOff(stCreating); break;
    case stUpdateFail: pairOff(stUpdateOK); break;
    case stUpdateOK: pairOff(stUpdateFail); break;
    case stCommentFail: pairOff(stUpdateOK); break;
    case stCommentOK: pairOff(stUpdateFail); break;
    case stNoSections: pairOff(stHasSections); break;
    case stNoHeaders: pairOff(stHasHeaders); break;
    case stNoComment: pairOff(stHasComment); break;
    case stNoMults: pairOff(stHasMults); break;
    case stNoKeys: pairOff(stHasKeys); break;
    case stHasSections: pairOff(stNoSections); break;
    case stHasHeaders: pairOff(stNoHeaders); break;
    case stHasComment: pairOff(stNoComment); break;
    case stHasMults: pairOff(stNoMults); break;
    case stHasKeys: pairOff(stNoKeys); break;
    case stMultUpdateFail: pairOff(stMultUpdateOK); break;
    case stMultUpdateOK: pairOff(stMultUpdateFail); break;
    case stMultCreationFail: pairOff(stMultCreationOK); break;
    case stMultCreationOK: pairOff(stMultCreationFail); break;
    // A removal wipes the four update and creation outcomes of the mult, since they describe
    // something that is gone. Keys, headers and sections follow the same pattern below.
    case stMultRemoved:
        pairOff(stMultUpdateFail); pairOff(stMultUpdateOK);
        pairOff(stMultCreationFail); pairOff(stMultCreationOK);
        break;
    case stKeyUpdateFail: pairOff(stKeyUpdateOK); break;
    case stKeyUpdateOK: pairOff(stKeyUpdateFail); break;
    case stKeyCreationFail: pairOff(stKeyCreationOK); break;
    case stKeyCreationOK: pairOff(stKeyCreationFail); break;
    case stKeyRemoved:
        pairOff(stKeyUpdateFail); pairOff(stKeyUpdateOK);
        pairOff(stKeyCreationFail); pairOff(stKeyCreationOK);
        break;
    case stHeaderUpdateFail: pairOff(stHeaderUpdateOK); break;
    case stHeaderUpdateOK: pairOff(stHeaderUpdateFail); break;
    case stHeaderCreationFail: pairOff(stHeaderCreationOK); break;
    case stHeaderCreationOK: pairOff(stHeaderCreationFail); break;
    case stHeaderRemoved:
        pairOff(stHeaderUpdateFail); pairOff(stHeaderUpdateOK);
        pairOff(stHeaderCreationFail); pairOff(stHeaderCreationOK);
        break;
    case stSectionUpdateFail: pairOff(stSectionUpdateOK); break;
    case stSectionUpdateOK: pairOff(stSectionUpdateFail); break;
    case stSectionCreationFail: pairOff(stSectionCreationOK); break;
    case stSectionCreationOK: pairOff(stSectionCreationFail); break;
    case stSectionRemoved:
        pairOff(stSectionUpdateFail); pairOff(stSectionUpdateOK);
        pairOff(stSectionCreationFail); pairOff(stSectionCreationOK);
        break;
    // A fresh load makes earlier news about the file obsolete: pending changes, a failed load and
    // a failed save are all dropped.
    case stFileLoaded: pairOff(stFileChanged); pairOff(stFileLoadFail); pairOff(stFileSaveFail); break;
    case stFileSaved: pairOff(stFileSaveFail); break;
    case stFileSaveFail: pairOff(stFileSaved); break;
    case stFileChanged: pairOff(stFileSaved); pairOff(stFileSaveFail); break;
    case stFileLoadFail: pairOff(stFileLoaded); break;
    case stFileReadOnly: pairOff(stCanSave); break;
    default: break;
    }
    FBits |= Bit(aValue);
}

// Names come out in enum order, whatever the order in which the values were included.
QStringList TStatusSet::Names() const
{
    QStringList names;
    for (int i = 0; i < kStatusCount; ++i)
        if (Contains(TStatus(i)))
            names << QString::fromLatin1(kStatusNames[i]);
    return names;
}

// A number outside the enum's range gives a null string instead of reading past the table.
QString StatusName(TStatus aValue)
{
    const int i = int(aValue);
    return i >= 0 && i < kStatusCount ? QString::fromLatin1(kStatusNames[i]) : QString();
}

// ---------------------------------------------------------------------------------------------
// Names

bool TNameKey::operator==(const TNameKey &aOther) const
{
    return SameName(FName, aOther.FName);
}

// Must stay in step with operator==: two keys that differ in case alone have to give the same
// hash, which NameHash ensures by folding.
size_t qHash(const TNameKey &aKey, size_t aSeed) noexcept
{
    return NameHash(aKey.FName, aSeed);
}

size_t NameHash(const QString &aName, size_t aSeed) noexcept
{
    // Hash of the case-folded text, computed without building the folded copy; it agrees with
    // QString::compare(Qt::CaseInsensitive), which folds character by character as well.
    size_t h = aSeed ^ 0x9e3779b97f4a7c15ULL;
    const QString &s = aName;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s.at(i).unicode();
        // A surrogate pair is joined into one code point before folding, because letters outside
        // the 16-bit range also have case forms. A lone surrogate is hashed as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < n && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), s.at(i + 1).unicode());
            ++i;
        }
        // ASCII letters are folded by arithmetic ('A' 65 becomes 97) to avoid the table lookup;
        // the result is the same as toCaseFolded gives.
        c = c < 128 ? ((c >= 'A' && c <= 'Z') ? c + 32 : c) : QChar::toCaseFolded(c);
        h = (h ^ c) * 0x100000001b3ULL;
    }
    return h;
}

// Compares names without regard to case: "Porta" and "PORTA" are the same. The length test comes
// first and turns away most mismatches cheaply; it also means that names of different length are
// never equal, whatever their folding.
bool SameName(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    // Most lookups name the entry exactly as stored.
    if (a == b)
        return true;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------------
// TNameIndex

namespace {
// Brings the high bits of the hash down into the low ones, because both the slot number and the
// 32-bit tag are taken from the low end. Find, Insert and Remove must all apply it, or they would
// look in different slots.
size_t Mix(size_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}
} // namespace

// Looks a name up by open addressing with linear probing and returns its position in the owner's
// list, or -1. A slot's Pos is -1 when it was never used, which ends the search, and -2 when its
// entry was removed, which the search steps over.
int TNameIndex::Find(const QString &aName) const
{
    if (FSlots.empty())
        return -1;
    const size_t h = Mix(NameHash(aName));
    const quint32 tag = quint32(h);
    // The mask replaces a modulo and works because the table size is a power of two. The loop is
    // sure to end, since Insert keeps at least half of the slots never used.
    const size_t mask = FSlots.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const TSlot &s = FSlots[i];
        if (s.Pos == -1)
            return -1;
        // The stored tag is compared first, so the name is fetched from the list and compared in
        // full just when the hashes agree.
        if (s.Pos >= 0 && s.Hash == tag && SameName(FNameAt(FList, s.Pos), aName))
            return s.Pos;
    }
}

// Puts a position into the first free slot of its probe chain, without looking for duplicates. The
// table must have room, which Insert and Grow see to.
void TNameIndex::Place(qint32 aPos, quint32 aHash)
{
    // The slot's start comes from the low bits of the full hash, which the tag keeps.
    const size_t mask = FSlots.size() - 1;
    for (size_t i = aHash & mask;; i = (i + 1) & mask) {
        TSlot &s = FSlots[i];
        if (s.Pos < 0) {
            // FUsed counts slots that have left the -1 state, removed ones included. Reusing a -2
            // slot therefore does not raise it.
            if (s.Pos == -1)
                ++FUsed;
            s = {aPos, aHash};
            return;
        }
    }
}

// Enters the list element at aIndex. The element must already be in the list, because its name is
// read from there, and callers check first that the name is not yet known.
void TNameIndex::Insert(int aIndex)
{
    // Keeps the table at most half used. With 8 slots the fifth entry gives 5 * 2 = 10 > 8 and
    // triggers Grow; an empty table gives 2 > 0, so the first entry allocates it.
    if ((FUsed + 1) * 2 > int(FSlots.size()))
        Grow();
    Place(aIndex, quint32(Mix(NameHash(FNameAt(FList, aIndex)))));
}

// Takes a name out of the index, leaving the list alone. It has to run while the list still holds
// the entry, since the name is compared through FNameAt. An unknown name changes nothing.
void TNameIndex::Remove(const QString &aName)
{
    if (FSlots.empty())
        return;
    const size_t h = Mix(NameHash(aName));
    const quint32 tag = quint32(h);
    const size_t mask = FSlots.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        TSlot &s = FSlots[i];
        if (s.Pos == -1)
            return;
        if (s.Pos >= 0 && s.Hash == tag && SameName(FNameAt(FList, s.Pos), aName)) {
            // The slot is marked as removed and not as never used: a -1 here would cut the probe
            // chain and hide entries placed further along.
            s.Pos = -2;
            return;
        }
    }
}

// Rebuilds the table from its live slots, which also gets rid of the removed marks. The stored
// hashes are reused, so no name is read or hashed again.
void TNameIndex::Grow()
{
    std::vector<TSlot> live;
    live.reserve(size_t(FUsed));
    for (const TSlot &s : FSlots)
        if (s.Pos >= 0)
            live.push_back(s);
    size_t size = 8;
    // At least four slots for each entry, counting one to come. With 4 live entries the loop stops
    // at the first power of two not below 20, which is 32. After many removals the new table can
    // be as small as the old one, or smaller.
    while (size < (live.size() + 1) * 4)
        size *= 2;
    FSlots.assign(size, TSlot{-1, 0});
    FUsed = 0;
    for (const TSlot &s : live)
        Place(s.Pos, s.Hash);
}

// Indexes positions 0 to aCount - 1 afresh, skipping those that aLive marks false. Without aLive
// each position must hold a real element, so the Compact methods squeeze out their holes before
// calling it.
void TNameIndex::Rebuild(int aCount, const std::vector<bool> *aLive)
{
    FSlots.clear();
    FUsed = 0;
    for (int i = 0; i < aCount; ++i)
        if (!aLive || (*aLive)[size_t(i)])
            Insert(i);
}

void TNameIndex::Clear()
{
    FSlots.clear();
    FUsed = 0;
}

// ---------------------------------------------------------------------------------------------
// Reals and conversions

namespace {

QString DecimalPoint()
{
    // Read once and kept for the life of the program, so a later change of the system's regional
    // settings has no effect here.
    static const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

bool ParseInt(const QString &aText, qint32 &aValue)
{
    bool ok = false;
    const int v = aText.toInt(&ok, 10);
    if (ok)
        aValue = v;
    return ok;
}

// Boolean from a text: "1"/"0", "true"/"false" or any integer (non-zero is true).
bool ParseBool(const QString &aText, bool &aValue)
{
    // "TRUE" and "7" give true, "0" gives false; "yes" or an empty text is refused and leaves
    // aValue untouched.
    const QString t = aText.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        aValue = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        aValue = false;
        return true;
    }
    qint32 i = 0;
    if (ParseInt(t, i)) {
        aValue = i != 0;
        return true;
    }
    return false;
}

// Rounds to the nearest integer, halves to the even neighbour; false outside 32 bits.
bool RealToInt(double aValue, qint32 &aInt)
{
    // NaN and the infinities are turned away first, as they have no integer form.
    if (!std::isfinite(aValue))
        return false;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(aValue);
    // The range is tested after rounding, because converting an out-of-range double is undefined.
    // 2147483647.4 rounds down and passes, while 2147483647.5 rounds to 2147483648 and is refused.
    if (r < -2147483648.0 || r > 2147483647.0)
        return false;
    aInt = qint32(r);
    return true;
}

[[noreturn]] void ConvertFail(const QString &aText, const char *aType)
{
    throw TConvertError(QStringLiteral("'%1' não é um valor %2 válido").arg(aText, QLatin1String(aType)));
}

} // namespace

// Writes a real with up to 15 significant digits and the system's decimal separator, going over to
// exponent form for very large or small values. Digits past the fifteenth are lost: 0.1 + 0.2 is
// written as 0.3. StoreTextToReal reads each of these forms back.
QString StoreRealToText(double aValue)
{
    if (std::isnan(aValue))
        return QStringLiteral("NAN");
    if (std::isinf(aValue))
        return aValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Also catches negative zero, which is written without its sign.
    if (aValue == 0)
        return QStringLiteral("0");
    char buf[64];
    // The sign is dealt with separately, so the magnitude alone is printed. 1234.5 gives
    // "1.23450000000000e+03", from which the loop below takes the digits and the exponent 3.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(aValue));
    // buf: d.dddddddddddddde[+-]XX
    QString digits;
    int exp = 0;
    {
        const char *p = buf;
        while (*p && *p != 'e') {
            // Picking digits alone skips the separator, whichever character the C locale puts
            // there.
            if (*p >= '0' && *p <= '9')
                digits += QLatin1Char(*p);
            ++p;
        }
        if (*p == 'e')
            exp = std::atoi(p + 1);
    }
    // Trailing zeros carry no information, but one digit has to stay because digits.at(0) is read
    // below.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    const QString point = DecimalPoint();
    QString out = aValue < 0 ? QStringLiteral("-") : QString();
    // 1e15 is written as "1E15" and 0.000001 as "1E-6", while 0.00001 (exponent -5) still takes
    // the plain form.
    if (exp >= 15 || exp < -5) {
        out += digits.at(0);
        if (digits.size() > 1)
            out += point + digits.mid(1);
        out += u'E';
        out += QString::number(exp);
    } else if (exp >= 0) {
        // Fewer digits than integer places means a whole number that needs its zeros back: 1500
        // has digits "15" and exponent 3, so two zeros are added. 1234.5 has more digits and gets
        // the separator after the fourth.
        if (digits.size() <= exp + 1) {
            out += digits + QString(exp + 1 - digits.size(), u'0');
        } else {
            out += digits.left(exp + 1) + point + digits.mid(exp + 1);
        }
    } else {
        // 0.0025 has digits "25" and exponent -3, so 3 - 1 = 2 zeros go between the separator and
        // the digits.
        out += QStringLiteral("0") + point + QString(-exp - 1, u'0') + digits;
    }
    return out;
}

// Reads a real, first checking its whole shape by hand and then leaving the conversion to
// from_chars. On failure it returns false and aValue keeps its old content.
bool StoreTextToReal(const QString &aText, double &aValue)
{
    QString t = aText.trimmed();
    if (t.isEmpty())
        return false;
    const QString upper = t.toUpper();
    if (upper == QLatin1String("NAN")) {
        aValue = std::nan("");
        return true;
    }
    if (upper == QLatin1String("INF") || upper == QLatin1String("+INF")) {
        aValue = HUGE_VAL;
        return true;
    }
    if (upper == QLatin1String("-INF")) {
        aValue = -HUGE_VAL;
        return true;
    }
    // Files move between machines: the locale's separator and "." are both taken.
    const QString point = DecimalPoint();
    // With "," as separator "1,5" becomes "1.5". Thousands separators are not supported: "1.234,5"
    // turns into "1.234.5" and fails the end-of-text check.
    if (point != QLatin1String("."))
        t.replace(point, QLatin1String("."));
    QByteArray b;
    b.reserve(t.size());
    int i = 0;
    const int n = int(t.size());
    auto digit = [&](int k) { return k < n && t.at(k) >= u'0' && t.at(k) <= u'9'; };
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    // Counts digits on both sides of the point together, so ".5" and "5." pass while "." or a bare
    // sign does not.
    int mant = 0;
    while (digit(i)) { ++i; ++mant; }
    if (i < n && t.at(i) == u'.') {
        ++i;
        while (digit(i)) { ++i; ++mant; }
    }
    if (mant == 0)
        return false;
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        ++i;
        if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
            ++i;
        int ed = 0;
        while (digit(i)) { ++i; ++ed; }
        // An exponent mark needs at least one digit after it, so "1E" and "1E+" are refused.
        if (ed == 0)
            return false;
    }
    if (i != n)
        return false;
    // After the scan the text holds nothing but ASCII characters, so the conversion to Latin-1
    // loses nothing.
    b = t.toLatin1();
    const char *first = b.constData();
    // from_chars does not accept a leading plus sign, although the scan above does.
    if (*first == '+')
        ++first;
    double v = 0;
    const auto res = std::from_chars(first, b.constData() + b.size(), v);
    // Catches values that a double cannot hold, such as "1E999", which have a valid shape but fail
    // in the conversion.
    if (res.ec != std::errc() || res.ptr != b.constData() + b.size())
        return false;
    aValue = v;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKeyIndex

TKeyIndex::TKeyIndex(TKeyType aKeyType, const QString &aKey)
    : FKey(&aKey), FKeyType(aKeyType)
{
    FValue.r = 0;
    switch (aKeyType) {
    case kBool: FValue.b = false; break;
    case kInt: FValue.i = 0; break;
    default: break;
    }
    FStatus = stOK;
}

QString TKeyIndex::ValueText() const
{
    switch (FKeyType) {
    case kStr: return FText;
    case kBool: return FValue.b ? QStringLiteral("1") : QStringLiteral("0");
    case kInt: return QString::number(FValue.i);
    case kReal: return StoreRealToText(FValue.r);
    // A key without a type reads as the text "None". AsBool, AsInt and AsReal try to parse that
    // text and so throw TConvertError for such a key.
    default: return QStringLiteral("None");
    }
}

// The value as stored, with a one-letter type mark so that the type survives: the integer 5 gives
// "I|5", the text 5 gives "S|5". AppendKey writes the same form directly, so the two must change
// together.
QString TKeyIndex::ValueLine() const
{
    switch (FKeyType) {
    case kStr: return QLatin1String("S|") + FText;
    case kBool: return FValue.b ? QStringLiteral("B|1") : QStringLiteral("B|0");
    case kInt: return QLatin1String("I|") + QString::number(FValue.i);
    case kReal: return QLatin1String("R|") + StoreRealToText(FValue.r);
    default: return QString();
    }
}

QString TKeyIndex::Imagem() const
{
    return *FKey + u'=' + ValueLine();
}

QStringList TKeyIndex::Tag() const
{
    return {QLatin1String("<Key=") + *FKey + u'>', ValueLine(), QStringLiteral("</Key>")};
}

QString TKeyIndex::AsString() const
{
    return ValueText();
}

// Numbers are true when not zero. Text goes through ParseBool, and text that cannot be read as a
// boolean throws TConvertError instead of counting as false.
bool TKeyIndex::AsBool() const
{
    switch (FKeyType) {
    case kBool: return FValue.b;
    case kInt: return FValue.i != 0;
    case kReal: return FValue.r != 0;
    default: {
        bool b = false;
        const QString t = ValueText();
        if (!ParseBool(t, b))
            ConvertFail(t, "lógico");
        return b;
    }
    }
}

// A real is rounded, so 2.5 gives 2, and throws when it does not fit 32 bits. Text must itself be
// an integer: the text "2.5" throws although the real 2.5 does not.
qint32 TKeyIndex::AsInt() const
{
    qint32 i = 0;
    switch (FKeyType) {
    case kInt: return FValue.i;
    case kBool: return FValue.b ? 1 : 0;
    case kReal:
        if (!RealToInt(FValue.r, i))
            ConvertFail(StoreRealToText(FValue.r), "inteiro");
        return i;
    default: {
        const QString t = ValueText();
        if (!ParseInt(t, i))
            ConvertFail(t, "inteiro");
        return i;
    }
    }
}

double TKeyIndex::AsReal() const
{
    switch (FKeyType) {
    case kReal: return FValue.r;
    case kInt: return FValue.i;
    case kBool: return FValue.b ? 1 : 0;
    default: {
        double r = 0;
        const QString t = ValueText();
        if (!StoreTextToReal(t, r))
            ConvertFail(t, "real");
        return r;
    }
    }
}

// Stores a text in the key's existing type, which does not change once set; a key of type kNone
// becomes kStr. When the text does not fit, the old value stays, the status turns to stInvalid and
// false is returned: an integer key holding 12 still holds 12 after "abc".
bool TKeyIndex::Update(const QString &aValue)
{
    switch (FKeyType) {
    case kNone:
    case kStr:
        if (aValue.contains(u'\n') || aValue.contains(u'\r')) {
            FStatus = stInvalid; // a key value is one line
            return false;
        }
        FKeyType = kStr;
        FText = aValue;
        break;
    case kBool: {
        bool b = false;
        if (!ParseBool(aValue, b)) {
            FStatus = stInvalid;
            return false;
        }
        FValue.b = b;
        break;
    }
    case kInt: {
        qint32 i = 0;
        if (!ParseInt(aValue, i)) {
            FStatus = stInvalid;
            return false;
        }
        FValue.i = i;
        break;
    }
    case kReal: {
        double r = 0;
        if (!StoreTextToReal(aValue, r)) {
            FStatus = stInvalid;
            return false;
        }
        FValue.r = r;
        break;
    }
    default:
        FStatus = stInvalid;
        return false;
    }
    FStatus = stOK;
    return true;
}

bool TKeyIndex::Update(bool aValue)
{
    switch (FKeyType) {
    // A key without a type takes the type of the first value given to it and then stores the value
    // like any other key of that type. The integer and real overloads do the same.
    case kNone: FKeyType = kBool; [[fallthrough]];
    case kBool: FValue.b = aValue; break;
    case kStr: FText = aValue ? QStringLiteral("1") : QStringLiteral("0"); break;
    case kInt: FValue.i = aValue ? 1 : 0; break;
    case kReal: FValue.r = aValue ? 1 : 0; break;
    default: FStatus = stInvalid; return false;
    }
    FStatus = stOK;
    return true;
}

bool TKeyIndex::Update(qint32 aValue)
{
    switch (FKeyType) {
    case kNone: FKeyType = kInt; [[fallthrough]];
    case kInt: FValue.i = aValue; break;
    case kStr: FText = QString::number(aValue); break;
    case kBool: FValue.b = aValue != 0; break;
    case kReal: FValue.r = aValue; break;
    default: FStatus = stInvalid; return false;
    }
    FStatus = stOK;
    return true;
}

bool TKeyIndex::Update(double aValue)
{
    switch (FKeyType) {
    case kNone: FKeyType = kReal; [[fallthrough]];
    case kReal: FValue.r = aValue; break;
    case kStr: FText = StoreRealToText(aValue); break;
    case kBool: FValue.b = aValue != 0; break;
    // The one conversion that can fail here: 2.6 is stored as 3, while 1e10 or NaN is refused and
    // the old integer stays.
    case kInt: {
        qint32 i = 0;
        if (!RealToInt(aValue, i)) {
            FStatus = stInvalid;
            return false;
        }
        FValue.i = i;
        break;
    }
    default: FStatus = stInvalid; return false;
    }
    FStatus = stOK;
    return true;
}

// Takes a value as it stands in the file, without its type mark; the key's type must be set
// beforehand, and a kNone key ignores the text. A failed number returns false and, unlike Update,
// leaves the status as it was.
bool TKeyIndex::SetFromFileText(const QString &aText)
{
    switch (FKeyType) {
    case kStr: FText = aText; break;
    // Stricter than ParseBool: exactly "1" is true and any other text is false, without an error.
    case kBool: FValue.b = aText == QLatin1String("1"); break;
    case kInt: {
        qint32 i = 0;
        if (!ParseInt(aText, i))
            return false;
        FValue.i = i;
        break;
    }
    case kReal: {
        double r = 0;
        if (!StoreTextToReal(aText, r))
            return false;
        FValue.r = r;
        break;
    }
    default: break;
    }
    FStatus = stOK;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TMultIndex

TMultIndex::TMultIndex(TObjType aType, const QString &aMult, const QStringList &aContent)
    : FMult(aMult), FType(aType)
{
    SetLines(aContent);
    FStatus.Include(stCreationOK);
}

void TMultIndex::SetLines(const QStringList &aContent)
{
    // One text per value keeps a loaded document small; lines are split again on request. A
    // value of one line keeps that line's own text, which its readers then share.
    if (aContent.size() == 1 && !aContent.front().contains(u'\r') && !aContent.front().contains(u'\n')) {
        FText = aContent.front();
        FCount = 1;
        return;
    }
    qsizetype total = 0;
    for (const QString &l : aContent)
        total += l.size() + 1;
    QString text;
    text.reserve(total);
    int count = 0;
    for (const QString &l : aContent) {
        if (count > 0)
            text += u'\n';
        if (l.contains(u'\r') || l.contains(u'\n')) {
            QStringList parts = SplitTextLines(l);
            if (parts.isEmpty())
                parts.append(QString());
            text += parts.join(u'\n');
            count += int(parts.size());
        } else {
            text += l;
            ++count;
        }
    }
    FText = count == 0 ? QString() : text;
    FCount = count;
}

QStringList TMultIndex::Conteudo() const
{
    if (FCount == 0)
        return {};
    if (FCount == 1)
        return {FText};
    return FText.split(u'\n');
}

QStringList TMultIndex::Tag() const
{
    if (FType == oComment)
        return {QLatin1String("<Comment=") + FMult + u'>', QStringLiteral("</Comment>")};
    return {QLatin1String("<Mult=") + FMult + u'>', QStringLiteral("</Mult>")};
}

// Replaces the whole content. Progress is reported once the new lines are in place, one call per
// item with the last index as the maximum, so empty content makes no calls.
void TMultIndex::Update(const QStringList &aContent, const TProgressEvent &aProgress)
{
    SetLines(aContent);
    if (aProgress) {
        const int last = int(aContent.size()) - 1;
        for (int i = 0; i <= last; ++i)
            aProgress(i, last, QLatin1String("Updating -> ") + aContent.at(i));
    }
    FStatus.Include(stUpdateOK);
}

// Inserts lines by rebuilding the whole content: the lines before the insertion point, the new
// ones, then the rest. The cost grows with the existing text, so adding many lines in one call is
// cheaper than adding them singly.
void TMultIndex::AddContent(const QStringList &aContent, TMultSite aSite, int aSpecificPoint,
                            const TProgressEvent &aProgress)
{
    QStringList current = Conteudo();
    const qsizetype count = current.size();
    qsizetype at = count;
    switch (aSite) {
    case msBegin: at = 0; break;
    // Halves round to the even neighbour under the default rounding mode: 5 lines split after the
    // second (2.5 gives 2), 7 lines after the fourth (3.5 gives 4).
    case msMidle: at = qsizetype(std::nearbyint(double(count) / 2.0)); break;
    case msEnd: at = count; break;
    case msSpecific:
        // The point is counted from 1 and becomes the line number of the first new line. With 4
        // lines, point 3 inserts after the second and point 9 appends at the end; zero or less
        // means the beginning.
        at = aSpecificPoint <= 0 ? 0 : std::min<qsizetype>(qsizetype(aSpecificPoint) - 1, count);
        break;
    }
    QStringList merged;
    merged.reserve(count + aContent.size());
    merged.append(current.mid(0, at));
    merged.append(aContent);
    merged.append(current.mid(at));
    SetLines(merged);
    if (aProgress) {
        const int last = int(aContent.size()) - 1;
        for (int i = 0; i <= last; ++i)
            aProgress(i, last, QLatin1String("Inserting -> ") + aContent.at(i));
    }
    FStatus.Include(stUpdateOK);
}

void TMultIndex::MountScript(QStringList &aScript) const
{
    const QStringList tag = Tag();
    aScript.append(tag.at(0));
    aScript.append(Conteudo());
    aScript.append(tag.at(1));
}

// Appends the same lines as MountScript, each ended by CR LF, but copies them straight out of
// FText without building a list.
void TMultIndex::MountText(QString &aText) const
{
    aText += FType == oComment ? QLatin1String("<Comment=") : QLatin1String("<Mult=");
    aText += FMult;
    aText += QLatin1String(">\r\n");
    if (FCount > 0) {
        // Walks from break to break; a search that finds none marks the last line. Content ending
        // in an empty line, "a\n", therefore writes two lines, in agreement with FCount.
        qsizetype from = 0;
        for (;;) {
            const qsizetype nl = FText.indexOf(u'\n', from);
            aText += QStringView(FText).mid(from, (nl < 0 ? FText.size() : nl) - from);
            aText += QLatin1String("\r\n");
            if (nl < 0)
                break;
            from = nl + 1;
        }
    }
    aText += FType == oComment ? QLatin1String("</Comment>\r\n") : QLatin1String("</Mult>\r\n");
}

// ---------------------------------------------------------------------------------------------
// TCommon

namespace {
// Owners with more entries than this look names up through a hash map.
constexpr int kHashThreshold = 12;
} // namespace

TCommon::TCommon(THeaderBase *aOwner, const QString &)
    : FOwner(aOwner)
{
    FStatus.Include(stNoComment);
    FStatus.Include(stNoMults);
    FStatus.Include(stNoKeys);
}

TCommon::~TCommon() = default;

int TCommon::KeyExists(const QString &aKey) const
{
    if (FKeyHash)
        return FKeyHash->Find(aKey);
    for (int i = 0; i < int(FKeys.size()); ++i)
        if (SameName(*FKeys[i].FKey, aKey))
            return i;
    return -1;
}

int TCommon::MultExists(const QString &aMult) const
{
    if (FMultHash)
        return FMultHash->Find(aMult);
    for (int i = 0; i < int(FMults.size()); ++i)
        if (SameName(FMults[i].FMult, aMult))
            return i;
    return -1;
}

// The pointer leads into the FKeys vector, so it is valid until the next key is added, which may
// move all the elements. The cast lets callers change a key found through a const method.
TKeyIndex *TCommon::FindKey(const QString &aKey) const
{
    const int i = KeyExists(aKey);
    return i < 0 ? nullptr : const_cast<TKeyIndex *>(&FKeys[i]);
}

TMultIndex *TCommon::FindMult(const QString &aMult) const
{
    const int i = MultExists(aMult);
    return i < 0 ? nullptr : const_cast<TMultIndex *>(&FMults[i]);
}

void TCommon::Rehash()
{
    if (!FKeyHash && FKeys.size() > size_t(kHashThreshold)) {
        FKeyHash = std::make_unique<TNameIndex>(&FKeys, [](const void *aList, int i) -> const QString & {
            return *(*static_cast<const std::vector<TKeyIndex> *>(aList))[size_t(i)].FKey;
        });
        FKeyHash->Rebuild(int(FKeys.size()));
    }
    if (!FMultHash && FMults.size() > size_t(kHashThreshold)) {
        FMultHash = std::make_unique<TNameIndex>(&FMults, [](const void *aList, int i) -> const QString & {
            return (*static_cast<const std::vector<TMultIndex> *>(aList))[size_t(i)].FMult;
        });
        FMultHash->Rebuild(int(FMults.size()));
    }
}

TMySections &TCommon::Document() const
{
    const TSectionIndex *section = FOwner->Tipo() == oHeader ? static_cast<const THeaderIndex *>(FOwner)->Section()
                                                             : static_cast<const TSectionIndex *>(FOwner);
    return *section->FSections;
}

TKeyIndex *TCommon::IncKey(TKeyType aKeyType, const QString &aKey, TInsPos aPos)
{
    if (TKeyIndex *k = FindKey(aKey))
        return k;
    FKeys.emplace_back(aKeyType, Document().KeyName(aKey));
    TKeyIndex &k = FKeys.back();
    k.FSeq = aPos == ipBegin ? --FKeyFront : ++FKeyBack;
    if (FKeyHash)
        FKeyHash->Insert(int(FKeys.size()) - 1);
    else
        Rehash();
    FStatus.Include(stKeyCreationOK);
    FStatus.Include(stHasKeys);
    return &FKeys.back();
}

// Creates the mult or, when the name is known, replaces its content and leaves it in its place,
// ignoring aPos. The returned pointer is valid until the next mult is added.
TMultIndex *TCommon::IncMult(const QString &aMult, const QStringList &aContent, TInsPos aPos,
                             const TProgressEvent &aProgress)
{
    if (TMultIndex *m = FindMult(aMult)) {
        m->Update(aContent, aProgress);
        FStatus.Include(stMultUpdateOK);
        FStatus.Include(stMultCreationOK);
        FStatus.Include(stHasMults);
        return m;
    }
    FMults.emplace_back(oMult, aMult, aContent);
    TMultIndex &m = FMults.back();
    m.FSeq = aPos == ipBegin ? --FMultFront : ++FMultBack;
    if (aProgress) {
        const int last = int(aContent.size()) - 1;
        for (int i = 0; i <= last; ++i)
            aProgress(i, last, aContent.at(i));
    }
    if (FMultHash)
        FMultHash->Insert(int(FMults.size()) - 1);
    else
        Rehash();
    FStatus.Include(stMultCreationOK);
    FStatus.Include(stHasMults);
    return &FMults.back();
}

// A comment is set once: when there already is one, nullptr is returned and the existing text
// stays. To change it, its own Update has to be used.
TMultIndex *TCommon::SetComment(const QString &aComment, const QStringList &aContent)
{
    if (FComment)
        return nullptr;
    FComment = std::make_unique<TMultIndex>(oComment, aComment, aContent);
    FStatus.Include(stCommentOK);
    FStatus.Include(stHasComment);
    return FComment.get();
}

// Sorts pointers and not the keys, so indexes and the name map stay valid. The pointers themselves
// last until FKeys changes.
std::vector<const TKeyIndex *> TCommon::KeysInImageOrder() const
{
    std::vector<const TKeyIndex *> out;
    out.reserve(FKeys.size());
    for (const TKeyIndex &k : FKeys)
        out.push_back(&k);
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a->FSeq < b->FSeq; });
    return out;
}

std::vector<const TMultIndex *> TCommon::MultsInImageOrder() const
{
    std::vector<const TMultIndex *> out;
    out.reserve(FMults.size());
    for (const TMultIndex &m : FMults)
        out.push_back(&m);
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a->FSeq < b->FSeq; });
    return out;
}

int TCommon::CommentLines() const
{
    // The 2 stands for the opening and closing tag lines; a missing comment takes no line at all.
    return FComment ? 2 + FComment->FCount : 0;
}

int TCommon::MultLines() const
{
    int n = 0;
    for (const TMultIndex &m : FMults)
        n += 2 + m.FCount;
    return n;
}

int TCommon::KeyPosition(int aIndex) const
{
    if (aIndex < 0 || aIndex >= int(FKeys.size()))
        return -1;
    const qint32 seq = FKeys[aIndex].FSeq;
    int rank = 0;
    for (const TKeyIndex &k : FKeys)
        if (k.FSeq < seq)
            ++rank;
    return FOwner->Position() + 1 + CommentLines() + rank;
}

int TCommon::MultPosIni(int aIndex) const
{
    if (aIndex < 0 || aIndex >= int(FMults.size()))
        return -1;
    const qint32 seq = FMults[aIndex].FSeq;
    int before = 0;
    for (const TMultIndex &m : FMults)
        if (m.FSeq < seq)
            before += 2 + m.FCount;
    return FOwner->Position() + 1 + CommentLines() + int(FKeys.size()) + 1 + before;
}

int TCommon::MultPosFim(int aIndex) const
{
    const int ini = MultPosIni(aIndex);
    return ini < 0 ? -1 : ini + 1 + FMults[size_t(aIndex)].FCount;
}

int TCommon::CommentPosition() const
{
    return FComment ? FOwner->Position() + 1 : -1;
}

namespace {

// Writes one key in file form straight into the text, avoiding the temporary strings of
// TKeyIndex::Tag. The output must stay equal to what MountScript lists, apart from the line ends.
void AppendKey(QString &aText, const TKeyIndex &aKey)
{
    aText += QLatin1String("<Key=");
    aText += aKey.Key();
    aText += QLatin1String(">\r\n");
    switch (aKey.KeyType()) {
    case kStr:
        aText += QLatin1String("S|");
        aText += aKey.AsString();
        break;
    case kBool:
        aText += aKey.AsBool() ? QLatin1String("B|1") : QLatin1String("B|0");
        break;
    case kInt: {
        // Large enough for the longest case, "I|-2147483648", which is 13 characters plus the
        // terminator.
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "I|%d", int(aKey.AsInt()));
        aText += QLatin1String(buf, n);
        break;
    }
    case kReal:
        aText += QLatin1String("R|");
        aText += StoreRealToText(aKey.AsReal());
        break;
    default:
        break;
    }
    aText += QLatin1String("\r\n</Key>\r\n");
}

} // namespace

// Comment, keys, mults, in this order. Keys and mults are written in creation order, so an entry
// added with ipBegin comes first in the image but not in this text.
void TCommon::MountText(QString &aText) const
{
    if (FComment)
        FComment->MountText(aText);
    for (const TKeyIndex &k : FKeys)
        AppendKey(aText, k);
    for (const TMultIndex &m : FMults)
        m.MountText(aText);
}

void TCommon::MountScript(QStringList &aScript) const
{
    if (FComment)
        FComment->MountScript(aScript);
    for (const TKeyIndex &k : FKeys) {
        aScript.append(QLatin1String("<Key=") + *k.FKey + u'>');
        aScript.append(k.ValueLine());
        aScript.append(QStringLiteral("</Key>"));
    }
    for (const TMultIndex &m : FMults)
        m.MountScript(aScript);
}

// ---------------------------------------------------------------------------------------------
// Headers and sections

THeaderBase::THeaderBase(const QString &aID, TObjType aType)
    : FID(aID), FType(aType)
{
    FStatus.Include(stNoComment);
    FStatus.Include(stNoMults);
    FStatus.Include(stNoKeys);
    FStatus.Include(stCreationOK);
}

THeaderBase::~THeaderBase() = default;

QStringList THeaderBase::Tag() const
{
    if (FType == oSection)
        return {QLatin1String("<Section=") + FID + u'>', QStringLiteral("</Section>")};
    return {QLatin1String("<Header=") + FID + u'>', QStringLiteral("</Header>")};
}

void THeaderBase::Update(const QString &aID)
{
    FID = aID;
}

// FCommon receives this before the header is fully built. That works because the TCommon
// constructor just stores the pointer and calls nothing on it.
THeaderIndex::THeaderIndex(TSectionIndex *aSection, const QString &aID)
    : THeaderBase(aID, oHeader), FSection(aSection), FCommon(this, aID)
{
}

// Computed anew on each call from the section's position, so it is right after any change
// elsewhere, but its cost grows with the sections and headers that come before.
int THeaderIndex::Position() const
{
    return FSection->Position() + FSection->HeaderOffset(this);
}

int THeaderIndex::ImageLines() const
{
    // In order: opening tag, comment, keys, the line returned by KeyPos, mults, closing tag.
    // KeyPosition and MultPosIni assume the same layout, so a change here has to be made there
    // too.
    return 1 + FCommon.CommentLines() + FCommon.KeyMax() + 1 + FCommon.MultLines() + 1;
}

// The line just below the last key. The casts rely on FType, so an object created as oSection must
// really be a TSectionIndex and any other a THeaderIndex.
int THeaderBase::KeyPos() const
{
    const TCommon *c = nullptr;
    if (FType == oSection)
        c = &static_cast<const TSectionIndex *>(this)->Elements();
    else
        c = &static_cast<const THeaderIndex *>(this)->Elements();
    return Position() + 1 + c->CommentLines() + c->KeyMax();
}

int THeaderBase::EndPos() const
{
    return Position() + ImageLines() - 1;
}

// Changes the status alone, leaving stRemoved as the single value. The section's RemoveHeader does
// the actual removal right after this call.
void THeaderIndex::RemoveHeader()
{
    FStatus.Clear();
    FStatus.Include(stRemoved);
}

void THeaderIndex::MountText(QString &aText) const
{
    aText += QLatin1String("<Header=");
    aText += FID;
    aText += QLatin1String(">\r\n");
    FCommon.MountText(aText);
    aText += QLatin1String("</Header>\r\n");
}

void THeaderIndex::MountScript(QStringList &aScript) const
{
    aScript.append(QLatin1String("<Header=") + FID + u'>');
    FCommon.MountScript(aScript);
    aScript.append(QStringLiteral("</Header>"));
}

namespace {
// Follows the pointer without a null test, so a removed header must leave the name index before
// its slot is emptied.
const QString &HeaderNameAt(const void *aList, int aIndex)
{
    return (*static_cast<const std::vector<std::unique_ptr<THeaderIndex>> *>(aList))[size_t(aIndex)]->ID();
}
} // namespace

// The name index keeps the address of FHeaders, so a section must not move in memory; TMySections
// holds each one through its own pointer.
TSectionIndex::TSectionIndex(TMySections *aSections, const QString &aID)
    : THeaderBase(aID, oSection), FSections(aSections), FCommon(this, aID),
      FHeaderHash(&FHeaders, &HeaderNameAt)
{
}

TSectionIndex::~TSectionIndex() = default;

// Headers in creation order with the holes of removed ones skipped; HeadersInImageOrder gives the
// order by FSeq.
std::vector<THeaderIndex *> TSectionIndex::Headers() const
{
    std::vector<THeaderIndex *> out;
    out.reserve(size_t(FLiveHeaders));
    for (const auto &h : FHeaders)
        if (h)
            out.push_back(h.get());
    return out;
}

THeaderIndex *TSectionIndex::HeaderExists(const QString &aHeader) const
{
    const int i = FHeaderHash.Find(aHeader);
    return i < 0 ? nullptr : FHeaders[size_t(i)].get();
}

// Returns the header of that name, creating it if needed; aCreated, when given, tells the two
// cases apart. Each header is allocated by itself, so pointers to it survive the growth of the
// list, unlike pointers to keys and mults.
THeaderIndex *TSectionIndex::IncHeader(const QString &aHeader, TInsPos aPos, bool *aCreated)
{
    if (aCreated)
        *aCreated = false;
    if (THeaderIndex *h = HeaderExists(aHeader))
        return h;
    FHeaders.push_back(std::make_unique<THeaderIndex>(this, aHeader));
    THeaderIndex *h = FHeaders.back().get();
    h->FSeq = aPos == ipBegin ? --FFront : ++FBack;
    h->FSlot = qint32(FHeaders.size()) - 1;
    // The index reads the name from the list, so this must follow the push_back.
    FHeaderHash.Insert(h->FSlot);
    ++FLiveHeaders;
    FStatus.Include(stHeaderCreationOK);
    FStatus.Include(stHasHeaders);
    if (aCreated)
        *aCreated = true;
    return h;
}

bool TSectionIndex::RemoveHeader(const QString &aHeader)
{
    THeaderIndex *h = HeaderExists(aHeader);
    if (!h)
        return false;
    h->RemoveHeader();
    // The index entry goes first, while the header still exists to compare names with. aHeader may
    // refer to the header's own ID, so it is not read again after the reset below.
    FHeaderHash.Remove(aHeader);
    FHeaders[size_t(h->FSlot)].reset();
    --FLiveHeaders;
    Compact();
    return true;
}

void TSectionIndex::Compact()
{
    // Removed headers leave holes; the list is squeezed once the holes outnumber the headers,
    // which keeps removal of many headers linear overall.
    const size_t holes = FHeaders.size() - size_t(FLiveHeaders);
    // With 17 holes the list is squeezed if 16 headers are left but not if 20 are. Up to 16 holes
    // are always tolerated, so small lists are not rebuilt again and again.
    if (holes > 16 && holes > size_t(FLiveHeaders)) {
        FHeaders.erase(std::remove(FHeaders.begin(), FHeaders.end(), nullptr), FHeaders.end());
        // Squeezing keeps the order but shifts the positions, so both the slot numbers and the
        // name index, which hold positions, have to be renewed.
        for (size_t i = 0; i < FHeaders.size(); ++i)
            FHeaders[i]->FSlot = qint32(i);
        FHeaderHash.Rebuild(int(FHeaders.size()));
    }
}

std::vector<const THeaderIndex *> TSectionIndex::HeadersInImageOrder() const
{
    std::vector<const THeaderIndex *> out;
    for (const auto &h : FHeaders)
        if (h)
            out.push_back(h.get());
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a->FSeq < b->FSeq; });
    return out;
}

int TSectionIndex::Position() const
{
    return FSections->SectionPosition(this);
}

int TSectionIndex::ImageLines() const
{
    // A section has one line more than a header's layout: the line returned by HeaderPos, between
    // the mults and the first header. The headers follow it, and the closing tag is the last line.
    int n = 1 + FCommon.CommentLines() + FCommon.KeyMax() + 1 + FCommon.MultLines() + 1 + 1;
    for (const auto &h : FHeaders)
        if (h)
            n += h->ImageLines();
    return n;
}

int TSectionIndex::HeaderPos() const
{
    return Position() + 1 + FCommon.CommentLines() + FCommon.KeyMax() + 1 + FCommon.MultLines();
}

// Lines from the section's tag to the header's. With no comment, 2 keys and no mults the first
// header lies at 1 + 0 + 2 + 1 + 0 + 1 = 5. Headers with a smaller FSeq add their full height, and
// the strict comparison leaves the header itself out.
int TSectionIndex::HeaderOffset(const THeaderIndex *aHeader) const
{
    int off = 1 + FCommon.CommentLines() + FCommon.KeyMax() + 1 + FCommon.MultLines() + 1;
    for (const auto &h : FHeaders)
        if (h && h->FSeq < aHeader->FSeq)
            off += h->ImageLines();
    return off;
}

// Writes the common part piece by piece instead of through TCommon::MountText, so that progress
// can be reported between the pieces; the order must stay the same as there. Progress stops at 75,
// and the step to 100 is not sent from here.
void TSectionIndex::MountText(QString &aText, const TProgressEvent &aProgress) const
{
    aText += QLatin1String("<Section=");
    aText += FID;
    aText += QLatin1String(">\r\n");
    if (FCommon.Comment())
        FCommon.Comment()->MountText(aText);
    for (const TKeyIndex &k : FCommon.Keys())
        AppendKey(aText, k);
    if (aProgress)
        aProgress(25, 100, FID);
    for (const TMultIndex &m : FCommon.Mults())
        m.MountText(aText);
    if (aProgress)
        aProgress(50, 100, FID);
    for (const auto &h : FHeaders)
        if (h)
            h->MountText(aText);
    if (aProgress)
        aProgress(75, 100, FID);
    aText += QLatin1String("</Section>\r\n");
}

// The same content and progress steps as MountText, but as separate lines without line ends.
void TSectionIndex::MountScript(QStringList &aScript, const TProgressEvent &aProgress) const
{
    aScript.append(QLatin1String("<Section=") + FID + u'>');
    if (FCommon.Comment())
        FCommon.Comment()->MountScript(aScript);
    for (const TKeyIndex &k : FCommon.Keys()) {
        aScript.append(QLatin1String("<Key=") + k.Key() + u'>');
        aScript.append(k.ValueLine());
        aScript.append(QStringLiteral("</Key>"));
    }
    if (aProgress)
        aProgress(25, 100, FID);
    for (const TMultIndex &m : FCommon.Mults())
        m.MountScript(aScript);
    if (aProgress)
        aProgress(50, 100, FID);
    for (const auto &h : FHeaders)
        if (h)
            h->MountScript(aScript);
    if (aProgress)
        aProgress(75, 100, FID);
    aScript.append(QStringLiteral("</Section>"));
}

// ---------------------------------------------------------------------------------------------
// TMySections

namespace {
const QString &SectionNameAt(const void *aList, int aIndex)
{
    return (*static_cast<const std::vector<std::unique_ptr<TSectionIndex>> *>(aList))[size_t(aIndex)]->ID();
}
} // namespace

// As with the headers, the index keeps the address of FSections, so this object has to stay in
// place.
TMySections::TMySections()
    : FHash(&FSections, &SectionNameAt)
{
    FStatus.Include(stNoComment);
    FStatus.Include(stNoMults);
    FStatus.Include(stNoKeys);
}

TMySections::~TMySections() = default;

const QString &TMySections::KeyName(const QString &aName)
{
    if (const QString *known = FKeyNameOf.value(aName))
        return *known;
    const QString &name = FKeyNames.emplace_back(aName);
    FKeyNameOf.insert(name, &name);
    return name;
}

std::vector<TSectionIndex *> TMySections::Sections() const
{
    std::vector<TSectionIndex *> out;
    out.reserve(size_t(FLive));
    for (const auto &s : FSections)
        if (s)
            out.push_back(s.get());
    return out;
}

// Destroys all sections with their headers, so any pointer obtained earlier becomes invalid. The
// index is emptied too, since its positions would otherwise point past the end of the list.
void TMySections::Clear()
{
    FHash.Clear();
    FSections.clear();
    FLive = 0;
    FStatus.Include(stNoComment);
    FStatus.Include(stNoMults);
    FStatus.Include(stNoKeys);
}

TSectionIndex *TMySections::SectionExists(const QString &aSection) const
{
    const int i = FHash.Find(aSection);
    return i < 0 ? nullptr : FSections[size_t(i)].get();
}

// Returns the section of that name or appends a new one. There is no choice of place: sections
// stand in creation order in the image as well.
TSectionIndex *TMySections::IncSection(const QString &aSection, bool *aCreated)
{
    if (aCreated)
        *aCreated = false;
    if (TSectionIndex *s = SectionExists(aSection))
        return s;
    FSections.push_back(std::make_unique<TSectionIndex>(this, aSection));
    TSectionIndex *s = FSections.back().get();
    s->FSlot = qint32(FSections.size()) - 1;
    FHash.Insert(s->FSlot);
    ++FLive;
    FStatus.Include(stSectionCreationOK);
    FStatus.Include(stHasSections);
    if (aCreated)
        *aCreated = true;
    return s;
}

bool TMySections::RemoveSection(const QString &aSection)
{
    TSectionIndex *s = SectionExists(aSection);
    if (!s)
        return false;
    // The same order as for headers: out of the index while the name can still be read, then
    // destroyed along with its headers.
    FHash.Remove(aSection);
    FSections[size_t(s->FSlot)].reset();
    --FLive;
    FStatus.Include(stSectionRemoved);
    Compact();
    return true;
}

// The same rule as for headers: more than 16 holes and more holes than sections. Section pointers
// stay valid, as just the owning pointers move.
void TMySections::Compact()
{
    const size_t holes = FSections.size() - size_t(FLive);
    if (holes > 16 && holes > size_t(FLive)) {
        FSections.erase(std::remove(FSections.begin(), FSections.end(), nullptr), FSections.end());
        for (size_t i = 0; i < FSections.size(); ++i)
            FSections[i]->FSlot = qint32(i);
        FHash.Rebuild(int(FSections.size()));
    }
}

int TMySections::SectionPosition(const TSectionIndex *aSection) const
{
    int pos = 0;
    for (const auto &s : FSections) {
        if (!s)
            continue;
        if (s.get() == aSection)
            return pos;
        pos += s->ImageLines();
    }
    return -1;
}

// Total height of the image, which is also the line on which a newly appended section would start.
int TMySections::ImageLines() const
{
    int n = 0;
    for (const auto &s : FSections)
        if (s)
            n += s->ImageLines();
    return n;
}
