// Text, path, media-type, shell and version helpers, and the program's text cipher.
#include "Util.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include "uException.h"
#include "uMyIniFile.h"
#include "uShellService.h"

namespace {

const QString kNone = QStringLiteral("None");

// ".flv" stands twice in the video list on purpose: the list is kept as the program has always
// known it. ".3ga" and ".m4p" are both video and audio.
const QStringList kVideoExtensions = QStringLiteral(
    ".avi;.mpeg;.mpeg1;.mpeg2;.mpeg4;.mpg;.wmv;.mp4;.flv;.mkv;.m4v;.m1v;.3gp;.3gpp;.m2v;.mod;.mpa;.mpe;"
    ".mpv2;.mov;.m2t;.mts;.mp4v;.3ga;.669;.divx;.dv;.f4v;.flv;.m4p;.rmvb;.vob").split(u';');

const QStringList kAudioExtensions = QStringLiteral(
    ".mp3;.wav;.asf;.aac;.adt;.adts;.m4a;.mid;.rmi;.aif;.aifc;.aiff;.au;.snd;.mp2;.3ga;.a52;.ac3;.aob;"
    ".ape;.ogg;.wma;.flac;.gvi;.gxf;.it;.m3u8;.m4p;.mka;.mlp;.mpga;.oma;.opus;.pls;.qcp;.ra;.ram;.rec;"
    ".s3m;.sdp;.tta;.vlc;.voc;.vqf;.vro;.w64;.webm;.wv;.xa;.xesc;.xm;.xspf").split(u';');

QSet<QString> UpperSet(const QStringList &aList)
{
    QSet<QString> set;
    for (const QString &s : aList)
        set.insert(s.toUpper());
    return set;
}

bool ExtensionIn(const QString &aFileName, const QSet<QString> &aSet)
{
    const QString ext = FileExtension(aFileName);
    return !ext.isEmpty() && aSet.contains(ext.toUpper());
}

// The cipher's built-in key. An installation may replace it (CryptKey); texts enciphered under
// one key cannot be read under another.
const QString kBuiltInCryptKey = QStringLiteral("Qv7#Lm2!Rt9$Bx4%");

QString Hex2(int aValue)
{
    return QString::number(aValue, 16).toUpper().rightJustified(2, u'0');
}

// A key character enters the cipher by its low 8 bits, so every step yields two hexadecimal
// digits and deciphering can follow any key (characters up to 255 are unaffected).
int KeyCode(QChar aChar)
{
    return aChar.unicode() & 0xFF;
}

int HexDigit(QChar aChar)
{
    const ushort u = aChar.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Text helpers

int CountFields(const QString &aText, QChar aSep)
{
    return aText.isEmpty() ? 0 : 1 + int(aText.count(aSep));
}

// Field aIndex (from 1) of aText split at aSep. Without aSep in aText the whole text is the
// answer whatever the index; an index past the last field, or an empty field that ends at a
// separator, gives "None"; the last field is returned even when empty.
QString GetField(const QString &aText, int aIndex, QChar aSep)
{
    if (!aText.contains(aSep))
        return aText;
    if (aIndex < 1 || aIndex > CountFields(aText, aSep))
        return kNone;
    qsizetype start = 0;
    for (int k = 1; k < aIndex; ++k)
        start = aText.indexOf(aSep, start) + 1;
    const qsizetype end = aText.indexOf(aSep, start);
    if (end < 0)
        return aText.mid(start);
    if (end == start)
        return kNone;
    return aText.mid(start, end - start);
}

QString AdjustTrailingChar(const QString &aText, QChar aChar, bool aAppend)
{
    if (aText.isEmpty())
        return aText;
    if (aAppend)
        return aText.endsWith(aChar) ? aText : aText + aChar;
    return aText.endsWith(aChar) ? aText.left(aText.size() - 1) : aText;
}

QString FirstWord(const QString &aText)
{
    const qsizetype blank = aText.indexOf(u' ');
    return blank < 0 ? aText : aText.left(blank + 1);
}

int DigitCount(int n)
{
    int digits = 1;
    qint64 limit = 10;
    while (digits < 10 && n >= limit) {
        ++digits;
        limit *= 10;
    }
    return digits;
}

QString ZeroPad(int n, int aRef)
{
    const qint64 value = n;
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(DigitCount(aRef), u'0');
    return value < 0 ? u'-' + digits : digits;
}

QString NumberedFreeName(const QString &aBase, const std::function<bool(const QString &)> &aTaken, int *aNext)
{
    if (!aTaken(aBase))
        return aBase;
    int n = aNext ? qMax(2, *aNext) : 2;
    for (;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(aBase).arg(n);
        if (!aTaken(candidate)) {
            if (aNext)
                *aNext = n;
            return candidate;
        }
    }
}

QString RatingWord(int n)
{
    if (n == 0)
        return QStringLiteral("Péssimo");
    if (n >= 1 && n <= 20)
        return QStringLiteral("Ruim");
    if (n >= 21 && n <= 40)
        return QStringLiteral("Bom");
    if (n >= 41 && n <= 60)
        return QStringLiteral("Muito bom");
    if (n >= 61 && n <= 80)
        return QStringLiteral("Ótimo");
    if (n >= 81 && n <= 100)
        return QStringLiteral("Excelente");
    return QString();
}

// ---------------------------------------------------------------------------------------------
// Paths and media types

// Creates every missing level of aPath, top down, and stops at the first level it cannot create.
// aSep says how aPath is split; the folders themselves are joined with "/". A path that does not
// begin with a separator is taken relative to the current folder.
void CreateFolderPath(const QString &aPath, QChar aSep)
{
    if (aPath.isEmpty())
        return;
    const QStringList parts = aPath.split(aSep, Qt::SkipEmptyParts);
    QString path = aPath.startsWith(aSep) ? QStringLiteral("/") : QString();
    QDir dir;
    for (const QString &part : parts) {
        if (!path.isEmpty() && !path.endsWith(u'/'))
            path += u'/';
        path += part;
        if (QFileInfo(path).isDir())
            continue;
        if (!dir.mkdir(path))
            return;
    }
}

QString PathKind(const QString &aPath)
{
    if (aPath.isEmpty())
        return kNone;
    const QFileInfo info(aPath);
    if (info.isDir())
        return QStringLiteral("FOLDER");
    if (info.exists())
        return QStringLiteral("ARQUIVO");
    return kNone;
}

QString FileExtension(const QString &aFileName)
{
    const qsizetype dot = aFileName.lastIndexOf(u'.');
    if (dot < 0 || dot < aFileName.lastIndexOf(u'/'))
        return QString();
    return aFileName.mid(dot);
}

bool IsVideoFile(const QString &aFileName)
{
    static const QSet<QString> set = UpperSet(kVideoExtensions);
    return ExtensionIn(aFileName, set);
}

bool IsAudioFile(const QString &aFileName)
{
    static const QSet<QString> set = UpperSet(kAudioExtensions);
    return ExtensionIn(aFileName, set);
}

bool IsMarkFile(const QString &aFileName)
{
    return FileExtension(aFileName).toUpper() == QLatin1String(".MMRK");
}

// ---------------------------------------------------------------------------------------------
// Shell
//
// How the shell-execute cases map onto TShellService (nothing ever goes through a shell command
// string; parameters are passed as ONE argument, as the single quotes used to group them):
//
// | call                                   | case                                  | service call                              |
// |----------------------------------------|---------------------------------------|-------------------------------------------|
// | ShellOpen(target, "", folder)          | no parameters                         | OpenTarget(target)                        |
// | ShellOpen(target, params, folder<>"")  | working folder given                  | StartProgram(target, {params}, folder)    |
// | ShellOpen(target, "WWW"/"EMAIL"/"URL") | kind word: the target is an address   | OpenTarget(target)                        |
// | ShellOpen(target, params, "")          | otherwise                             | StartProgram(target, {params}, "")        |
// | ShellRun(file, "", verb, folder)       | no parameters                         | StartProgram(file, {}, "")                |
// | ShellRun(file, params, verb, folder)   | working folder given                  | StartProgram(file, {params}, folder)      |
// | ShellRun(file, params, verb, "")       | otherwise                             | StartProgram(file, {params}, "")          |
//
// The only verb the program uses is "Open"; StartProgram opens a document given in place of a
// program with its associated program, which is what "Open" does. Failures are not reported.

void ShellOpen(const QString &aTarget, const QString &aParams, const QString &aFolder)
{
    TShellService *shell = TShellService::Instance();
    if (!shell || aTarget.isEmpty())
        return;
    if (aParams.isEmpty()) {
        shell->OpenTarget(aTarget);
        return;
    }
    if (!aFolder.isEmpty()) {
        shell->StartProgram(aTarget, {aParams}, aFolder);
        return;
    }
    const QString kind = aParams.toUpper();
    if (kind == QLatin1String("WWW") || kind == QLatin1String("EMAIL") || kind == QLatin1String("URL")) {
        shell->OpenTarget(aTarget);
        return;
    }
    shell->StartProgram(aTarget, {aParams}, QString());
}

void ShellRun(const QString &aFile, const QString &aParams, const QString &aVerb, const QString &aFolder)
{
    Q_UNUSED(aVerb);
    TShellService *shell = TShellService::Instance();
    if (!shell || aFile.isEmpty())
        return;
    if (aParams.isEmpty())
        shell->StartProgram(aFile, {}, QString());
    else
        shell->StartProgram(aFile, {aParams}, aFolder);
}

// ---------------------------------------------------------------------------------------------
// Version table

namespace {

#ifndef QUORVEL_TRADEMARKS
#define QUORVEL_TRADEMARKS "Quorvel é uma marca de Brivo System BR"
#endif
#ifndef QUORVEL_COMMENTS
#define QUORVEL_COMMENTS "Marcas, grupos e notas em arquivos de áudio e vídeo"
#endif

struct TVersionEntry {
    const char *Key;
    const char *Value; // UTF-8
};

// Keys in table order (name entries 1 to 10); "Coments" is spelled as the program has always
// spelled it.
const TVersionEntry kVersionEntries[] = {
    {"CompanyName", QUORVEL_COMPANY},
    {"FileDescription", QUORVEL_DESCRIPTION},
    {"FileVersion", QUORVEL_VERSION},
    {"InternalName", "quorvel"},
    {"LegalCopyright", QUORVEL_COPYRIGHT},
    {"LegalTradeMarks", QUORVEL_TRADEMARKS},
    {"OriginalFileName", "quorvel"},
    {"ProductName", QUORVEL_PRODUCT},
    {"ProductVersion", QUORVEL_VERSION},
    {"Coments", QUORVEL_COMMENTS},
};

} // namespace

// The version strings are compiled into the program, so they describe the running program
// whatever aFileName names. Layout of aTable (40 entries): entry 0 "VersionInfoSize = " with
// entry 20 the size in bytes of the compiled-in strings; entries 1 to 10 the keys followed by
// " = " with their values in entries 21 to 30; entries 11 to 19 and 31 to 39 empty. A build
// without version strings gives entry 0 "Versão não encontrada" and nothing else.
void ReadVersionInfo(const QString &aFileName, QStringList &aTable)
{
    Q_UNUSED(aFileName);
    aTable = QStringList(40, QString());
    qsizetype size = 0;
    for (const TVersionEntry &e : kVersionEntries)
        size += qstrlen(e.Key) + qstrlen(e.Value) + 2; // "key=value\0"
    if (qstrlen(QUORVEL_VERSION) == 0) {
        aTable[0] = QStringLiteral("Versão não encontrada");
        return;
    }
    aTable[0] = QStringLiteral("VersionInfoSize = ");
    aTable[20] = QString::number(size);
    int i = 1;
    for (const TVersionEntry &e : kVersionEntries) {
        const QString value = QString::fromUtf8(e.Value);
        if (!value.isEmpty()) {
            aTable[i] = QString::fromLatin1(e.Key) + QStringLiteral(" = ");
            aTable[20 + i] = value;
        }
        ++i;
    }
}

QString GetVersionValue(const QString &aKey, const QStringList &aTable)
{
    const QString name = (aKey + QStringLiteral(" = ")).toUpper();
    for (int i = 0; i < 20 && i < aTable.size(); ++i) {
        if (aTable.at(i).toUpper() == name)
            return 20 + i < aTable.size() ? aTable.at(20 + i) : QString();
    }
    return kNone;
}

// ---------------------------------------------------------------------------------------------
// Cipher

// The cipher's fixed key: the environment variable QUORVEL_CRYPT_KEY when set and not empty,
// else the key "Key" of section "[Cipher]" of "Cipher.ini" in AppFolder when not empty, else the
// built-in key. The settings file is read again only when it changes.
QString CryptKey()
{
    const QString fromEnv = qEnvironmentVariable("QUORVEL_CRYPT_KEY");
    if (!fromEnv.isEmpty())
        return fromEnv;

    struct TCache {
        QString Path;
        QDateTime Modified;
        qint64 Size = -1;
        QString Key;
    };
    static TCache cache;
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    const QString path = AppFolder() + QStringLiteral("Cipher.ini");
    const QFileInfo info(path);
    if (!info.exists())
        return kBuiltInCryptKey;
    if (cache.Path != path || cache.Modified != info.lastModified() || cache.Size != info.size()) {
        TMyIniFile ini(path);
        cache.Path = path;
        cache.Modified = info.lastModified();
        cache.Size = info.size();
        cache.Key = ini.ReadString(QStringLiteral("Cipher"), QStringLiteral("Key"), QString());
    }
    return cache.Key.isEmpty() ? kBuiltInCryptKey : cache.Key;
}

// Mode "C": a random start s (two hex digits), then per character c with the next key character
// kc: s := ((s + code(c)) mod 255) xor code(kc), appended as two hex digits. Mode "D" reverses it.
// Characters with code 0 or 255 and above do not come back unchanged.
QString CryptText(const QString &aMode, const QString &aText, const QString &aAddKey)
{
    if (aText.isEmpty())
        return QString();
    const QString key = CryptKey() + aAddKey;
    const qsizetype keyLength = key.size();
    const QString mode = aMode.toUpper();
    QString out;

    if (mode == QLatin1String("C")) {
        int s = int(QRandomGenerator::global()->bounded(256));
        out.reserve(2 + 2 * aText.size());
        out += Hex2(s);
        for (qsizetype i = 0; i < aText.size(); ++i) {
            const int kc = KeyCode(key.at(i % keyLength));
            s = ((s + aText.at(i).unicode()) % 255) ^ kc;
            out += Hex2(s);
        }
        return out;
    }

    if (mode == QLatin1String("D")) {
        QList<int> values;
        values.reserve(aText.size() / 2);
        for (qsizetype i = 0; i < aText.size(); i += 2) {
            const int hi = HexDigit(aText.at(i));
            const int lo = i + 1 < aText.size() ? HexDigit(aText.at(i + 1)) : -1;
            if (hi < 0 || lo < 0)
                throw TConvertError(QStringLiteral("O texto cifrado não é hexadecimal"));
            values.append(hi * 16 + lo);
        }
        int s = values.at(0);
        out.reserve(values.size());
        for (qsizetype i = 1; i < values.size(); ++i) {
            const int d = values.at(i);
            const int v = d ^ KeyCode(key.at((i - 1) % keyLength));
            out += QChar(char16_t(s < v ? v - s : v - s + 255));
            s = d;
        }
        return out;
    }

    return QString();
}
