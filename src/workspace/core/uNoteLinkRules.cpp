#include "uNoteLinkRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "common/Util.h"

const QString kSlidePictureMask = QStringLiteral("*.jpg;*.png;*.gif;*.bmp;*.cpx;*.jpeg;*.wmf");

QStringList SlidePictureFilters()
{
    return kSlidePictureMask.split(u';', Qt::SkipEmptyParts);
}

QStringList SlidePictures(const QString &aFolder)
{
    // QDir takes an empty path as the current directory, whose pictures would be listed instead of
    // none.
    if (aFolder.isEmpty())
        return {};
    const QDir dir(aFolder);
    // No QDir::CaseSensitive: "FOTO.JPG" matches "*.jpg" as it would on the system the mark files
    // come from.
    QStringList names = dir.entryList(SlidePictureFilters(), QDir::Files | QDir::Readable | QDir::Hidden);
    // The order of a file list: by name, letter case ignored.
    std::sort(names.begin(), names.end(), [](const QString &aLeft, const QString &aRight) {
        const int order = aLeft.compare(aRight, Qt::CaseInsensitive);
        // Names that differ only in letter case are ordered by a second, exact comparison, so
        // their order does not depend on how the folder was read.
        return order != 0 ? order < 0 : aLeft < aRight;
    });
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(dir.filePath(name));
    return paths;
}

bool OpensWithoutAsking(const TPointNoteLink &aLink)
{
    const auto isPicture = [](const QString &aPath) {
        return QDir::match(SlidePictureFilters(), QFileInfo(aPath).fileName());
    };
    switch (aLink.iType()) {
    case pnltMarca:
    case pnltFolder:
    case pnltNone:
        return true;
    case pnltFile:
        return isPicture(aLink.iLink());
    case pnltURL: {
        const QUrl url(aLink.iLink().trimmed(), QUrl::TolerantMode);
        if (url.isLocalFile() || url.scheme().isEmpty())
            return isPicture(url.isLocalFile() ? url.toLocalFile() : aLink.iLink());
        return true;
    }
    }
    return false;
}

bool IsAFolderSlideValid(const QString &aFolder)
{
    if (aFolder.isEmpty() || !QFileInfo(aFolder).isDir())
        return false;
    // Stops at the first match instead of listing the folder; subfolders are not entered.
    QDirIterator it(aFolder, SlidePictureFilters(), QDir::Files | QDir::Hidden);
    return it.hasNext();
}

TPointNoteLinkType LinkKindOfPath(const QString &aPath)
{
    // Asked before the mark-file test, so a folder is not judged by its name. No pictures are
    // required here, unlike for a typed folder.
    if (PathKind(aPath) == QLatin1String("FOLDER"))
        return pnltFolder;
    if (IsMarkFile(aPath))
        return pnltMarca;
    return pnltFile;
}

namespace {
// Checks the form only, not a list of known schemes, so "localhost:8080" passes too.
bool HasScheme(const QString &aText)
{
    // Two letters at least before ":", so a drive letter ("C:\...") is not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(aText).hasMatch();
}
}

TPointNoteLinkType LinkKindOfTypedTarget(const QString &aText)
{
    const QString text = aText.trimmed();
    if (text.isEmpty())
        return pnltNone;
    // The scheme is tested before the disk, so an address is not looked up as a file name.
    if (HasScheme(text))
        return pnltURL;
    const QFileInfo info(text);
    if (info.isDir())
        return IsAFolderSlideValid(text) ? pnltFolder : pnltFile;
    if (info.exists())
        return IsMarkFile(text) ? pnltMarca : pnltFile;
    // Nothing exists at the text from here on. A leading "~" is not expanded by QFileInfo, so such
    // paths arrive here even when the home folder has the file.
    if (text.startsWith(u'/') || text.startsWith(u'~'))
        return pnltFile;
    return pnltURL;
}

int LinkKindComboIndex(TPointNoteLinkType aType)
{
    switch (aType) {
    case pnltFile: return 0;
    case pnltURL: return 1;
    case pnltMarca: return 2;
    case pnltFolder: return 3;
    case pnltNone: break;
    }
    return -1;
}

TDroppedItems DroppedItems(const QMimeData &aMime)
{
    TDroppedItems items;
    QList<QUrl> urls;
    const QString uriList = QStringLiteral("text/uri-list");
    if (aMime.hasFormat(uriList)) {
        // One URI a line, CR LF separated; lines that begin with "#" are comments.
        for (const QByteArray &line : aMime.data(uriList).split('\n')) {
            // Splitting at LF leaves the CR of each line, which trimmed() removes.
            const QByteArray t = line.trimmed();
            if (!t.isEmpty() && !t.startsWith('#'))
                urls.append(QUrl::fromEncoded(t));
        }
    }
    // Read only when the URI list gave nothing; otherwise an address sent in both formats would be
    // reported twice.
    if (urls.isEmpty() && aMime.hasText()) {
        // Plain text: one address or path per line.
        for (const QString &line : aMime.text().split(u'\n')) {
            const QString t = line.trimmed();
            if (t.isEmpty() || t.startsWith(u'#'))
                continue;
            // A path skips QUrl, which would see no scheme and so no local file, and would read a
            // "#" or "?" in the name as a delimiter.
            if (t.startsWith(u'/')) {
                items.Paths.append(QDir::cleanPath(t));
                continue;
            }
            urls.append(QUrl(t, QUrl::TolerantMode));
        }
    }
    for (const QUrl &url : std::as_const(urls)) {
        if (!url.isValid() || url.isEmpty())
            continue;
        if (url.isLocalFile())
            items.Paths.append(QDir::cleanPath(url.toLocalFile()));
        else
            items.Urls.append(url.toString());
    }
    return items;
}

QString FirstTextLine(const QString &aText)
{
    for (const QString &line : aText.split(u'\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            return t;
    }
    return QString();
}

QString ViewProjectMediaFile(const QString &aMarkFile, const QString &aMediaExt)
{
    const QFileInfo info(aMarkFile);
    QString base = info.fileName();
    // The base ends at whichever comes first, "." or "@": "Filme.v2 @ ana.mmrk" with "avi" gives
    // "Filme.avi" in the same folder.
    const qsizetype dot = base.indexOf(u'.');
    if (dot >= 0)
        base = base.left(dot);
    const qsizetype at = base.indexOf(u'@');
    if (at >= 0)
        base = base.left(at);
    return AdjustTrailingChar(info.absolutePath(), u'/', true) + base.trimmed() + u'.' + aMediaExt;
}

QString UniqueLinkName(const TPointNote &aNote, const QString &aName, const TPointNoteLink *aExcept)
{
    auto taken = [&](const QString &aCandidate) {
        for (int i = 0; i < aNote.iLinkCount(); ++i) {
            const TPointNoteLink *link = aNote.LinkAt(i);
            if (link && link != aExcept && link->iNomeExibicao().compare(aCandidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    return NumberedFreeName(aName, taken);
}

QString DefaultLinkName(const QString &aTarget)
{
    const QString target = aTarget.trimmed();
    if (target.startsWith(u'/')) {
        // cleanPath removes a final slash, after which fileName() would be empty: "/v/slides/"
        // gives "slides". For "/" the name stays empty and the target itself is returned.
        const QString name = QFileInfo(QDir::cleanPath(target)).fileName();
        if (!name.isEmpty())
            return name;
    }
    return target;
}
