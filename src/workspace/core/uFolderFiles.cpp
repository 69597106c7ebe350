#include "uFolderFiles.h"

#include <cerrno>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>

#include "common/uNativeNames.h"

namespace {
struct TTypeInfo
{
    QString Type;
    QString TypeText;
    QString IconName;
    QString GenericIconName;
};

bool HasWildcard(QStringView aText)
{
    for (const QChar c : aText)
        if (c == u'*' || c == u'?' || c == u'[')
            return true;
    return false;
}
}

bool IsCompanionFile(const QString &aFileName)
{
    static const QRegularExpression companion(
        QStringLiteral("\\.mmrk\\.(jbkp|jv(0\\d[1-9]|0[1-9]\\d|100)|\\d{8}-\\d{6}(-\\d+)?\\.bak)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return companion.match(aFileName).hasMatch();
}

TFolderReadResult ReadFolderFiles(const QString &aFolder, QList<TFileEntry> &aEntries,
                                  const std::function<bool()> &aCancelled, QList<QByteArray> *aBadFolders)
{
    aEntries.clear();
    if (aBadFolders)
        aBadFolders->clear();
    const QFileInfo folder(aFolder);
    if (aFolder.isEmpty() || !folder.isDir())
        return frMissing;
    // The MIME database answers by name only; one answer per extension is enough (names without
    // an extension are asked one by one: "Makefile", "README" have types of their own). The
    // folder is read by bytes: a name that is not valid text is listed too (Qt's listing leaves
    // it out), shown with U+FFFD and its bytes kept.
    const QMimeDatabase mimes;
    QHash<QString, TTypeInfo> types;
    bool cancelled = false;
    // Opening it tells what the rights of this process allow (access() would ask for the real
    // user's, which differ from the effective ones in a program that changes its user).
    const bool opened = ReadNativeFolder(aFolder, [&](const TNativeEntry &aEntry, const struct stat &aStat, bool aStatOk) {
        if (aCancelled && aCancelled()) {
            cancelled = true;
            return false;
        }
        if (aBadFolders && aStatOk && S_ISDIR(aStat.st_mode) && !aEntry.IsValidName())
            aBadFolders->append(aEntry.Native);
        // Files and links to files; hidden files, folders, broken links, FIFOs and devices stay out.
        if (!aStatOk || !S_ISREG(aStat.st_mode) || aEntry.Name.startsWith(u'.') || IsCompanionFile(aEntry.Name))
            return true;
        TFileEntry entry;
        entry.Name = aEntry.Name;
        entry.NativeName = aEntry.Native;
        entry.Size = aStat.st_size;
        entry.Modified = QDateTime::fromMSecsSinceEpoch(qint64(aStat.st_mtim.tv_sec) * 1000
                                                        + aStat.st_mtim.tv_nsec / 1000000);
        const qsizetype dot = entry.Name.lastIndexOf(u'.');
        const QString key = dot > 0 ? entry.Name.mid(dot).toLower() : QString();
        auto found = key.isEmpty() ? types.end() : types.find(key);
        if (found == types.end()) {
            const QMimeType mime = mimes.mimeTypeForFile(entry.Name, QMimeDatabase::MatchExtension);
            TTypeInfo type{mime.name(), mime.comment(), mime.iconName(), mime.genericIconName()};
            if (key.isEmpty()) {
                entry.Type = type.Type;
                entry.TypeText = type.TypeText;
                entry.IconName = type.IconName;
                entry.GenericIconName = type.GenericIconName;
                aEntries.append(std::move(entry));
                return true;
            }
            found = types.insert(key, type);
        }
        entry.Type = found->Type;
        entry.TypeText = found->TypeText;
        entry.IconName = found->IconName;
        entry.GenericIconName = found->GenericIconName;
        aEntries.append(std::move(entry));
        return true;
    });
    if (!opened)
        return errno == ENOENT ? frMissing : frUnreadable;
    if (cancelled) {
        aEntries.clear();
        return frCancelled;
    }
    // An empty listing of a folder that cannot be opened after all (a race with its removal, or
    // a file system that refuses): tell it apart from an empty folder.
    if (aEntries.isEmpty() && !QDir(aFolder).exists())
        return frMissing;
    if (aCancelled && aCancelled()) {
        aEntries.clear();
        return frCancelled;
    }
    SortFileEntries(aEntries);
    return frOk;
}

TFileNameOrder::TFileNameOrder()
{
    // The C locale has no rules for ordering names: people still expect "Aula 2" before "Aula 10".
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    FCollator = QCollator(locale);
    FCollator.setNumericMode(true);
    FCollator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool TFileNameOrder::operator()(const TFileEntry &a, const TFileEntry &b) const
{
    const int order = FCollator.compare(a.Name, b.Name);
    return order != 0 ? order < 0 : a.Name < b.Name;
}

void SortFileEntries(QList<TFileEntry> &aEntries)
{
    const TFileNameOrder order;
    std::sort(aEntries.begin(), aEntries.end(), std::cref(order));
}

TNameMask::TNameMask(const QStringList &aPatterns) : FPatterns(aPatterns)
{
    for (const QString &pattern : aPatterns) {
        if (pattern.isEmpty())
            continue;
        if (pattern == QLatin1String("*")) {
            FAll = true;
            continue;
        }
        const QStringView view(pattern);
        if (pattern.startsWith(u'*') && !HasWildcard(view.mid(1)))
            FEnds.append(pattern.mid(1));
        else if (pattern.endsWith(u'*') && !HasWildcard(view.chopped(1)))
            FStarts.append(pattern.chopped(1));
        else if (!HasWildcard(view))
            FNames.append(pattern);
        else
            FOthers.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                              QRegularExpression::CaseInsensitiveOption));
    }
    if (FPatterns.isEmpty())
        FAll = true;
}

bool TNameMask::Matches(const QString &aName) const
{
    if (FAll)
        return true;
    for (const QString &end : FEnds)
        if (aName.endsWith(end, Qt::CaseInsensitive))
            return true;
    for (const QString &start : FStarts)
        if (aName.startsWith(start, Qt::CaseInsensitive))
            return true;
    for (const QString &name : FNames)
        if (aName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    for (const QRegularExpression &other : FOthers)
        if (other.match(aName).hasMatch())
            return true;
    return false;
}
