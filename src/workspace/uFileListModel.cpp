#include "uFileListModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>

#include "common/Util.h"
#include "common/uNativeNames.h"

namespace {
// Above this many separate runs of rows added or removed, a reading in place resets the list
// instead of moving it run by run.
constexpr int kMaxInPlaceRuns = 100;
// A folder changing on the disk is read again once it has been quiet this long (ms).
constexpr int kChangeQuiet = 200;

// The icon centred on square canvases of the usual list sizes, so that names line up whatever
// size the theme's or the style's picture has.
QIcon Squared(const QIcon &aIcon)
{
    QIcon squared;
    for (const int side : {16, 24, 32}) {
        QPixmap canvas(side, side);
        canvas.fill(Qt::transparent);
        const QPixmap picture = aIcon.pixmap(QSize(side, side), 1.0);
        QPainter painter(&canvas);
        painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
        painter.end();
        squared.addPixmap(canvas);
    }
    return squared;
}
}

TFileListModel::TFileListModel(QObject *aParent)
    : QAbstractListModel(aParent), FCurrent(std::make_shared<std::atomic<quint64>>(0))
{
    // Two workers: a reading left behind on a slow disk does not hold up the next folder.
    FPool = new QThreadPool(this);
    FPool->setMaxThreadCount(2);
    FInsertTimer = new QTimer(this);
    FInsertTimer->setInterval(0);
    connect(FInsertTimer, &QTimer::timeout, this, &TFileListModel::InsertPending);
    FChangeTimer = new QTimer(this);
    FChangeTimer->setSingleShot(true);
    FChangeTimer->setInterval(kChangeQuiet);
    connect(FChangeTimer, &QTimer::timeout, this, &TFileListModel::FolderChangedOnDisk);
    FWatcher = new QFileSystemWatcher(this);
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &aPath) {
        if (aPath != FFolder || FFailed)
            return;
        // The folder itself gone: said at once; other changes once the folder is quiet.
        if (!QFileInfo(FFolder).isDir())
            FolderChangedOnDisk();
        else
            FChangeTimer->start();
    });
}

TFileListModel::~TFileListModel()
{
    // No worker may hand rows to a model that is going away.
    FCurrent->store(~quint64(0));
    FPool->waitForDone();
}

bool TFileListModel::WaitForReaders(int aMsecs)
{
    return FPool->waitForDone(aMsecs);
}

void TFileListModel::SetFolder(const QString &aFolder)
{
    if (!FWatcher->directories().isEmpty())
        FWatcher->removePaths(FWatcher->directories());
    FFolder = aFolder;
    beginResetModel();
    FAll.clear();
    FRows.clear();
    endResetModel();
    if (!FFolder.isEmpty() && QFileInfo(FFolder).isDir())
        FWatcher->addPath(FFolder);
    StartRead(false);
}

void TFileListModel::Refresh()
{
    if (FFolder.isEmpty())
        return;
    // A folder made again under the same name is watched again.
    if (FWatcher->directories().isEmpty() && QFileInfo(FFolder).isDir())
        FWatcher->addPath(FFolder);
    StartRead(true);
}

void TFileListModel::FolderChangedOnDisk()
{
    if (FFailed)
        return;
    // A folder busy changing (a copy into it) is read again once the current reading is done.
    if (FReading)
        FReadAgain = true;
    else
        Refresh();
}

void TFileListModel::StartRead(bool aInPlace)
{
    FCurrent->store(++FGeneration);
    FReading = true;
    FInPlace = aInPlace;
    FWorkerDone = false;
    FWorkerResult = frOk;
    FReadAgain = false;
    FFailed = false;
    FPending.clear();
    FPendingDone = 0;
    FInsertTimer->stop();
    FChangeTimer->stop();
    const quint64 generation = FGeneration;
    const std::shared_ptr<std::atomic<quint64>> current = FCurrent;
    const QString folder = FFolder;
    FPool->start([this, generation, current, folder] {
        const auto stale = [&current, generation] { return current->load() != generation; };
        QList<TFileEntry> entries;
        QList<QByteArray> badFolders;
        const TFolderReadResult result = ReadFolderFiles(folder, entries, stale, &badFolders);
        if (result == frCancelled)
            return;
        for (qsizetype from = 0; from < entries.size(); from += kReadBatch) {
            if (stale())
                return;
            QList<TFileEntry> batch = entries.mid(from, kReadBatch);
            QMetaObject::invokeMethod(
                this, [this, generation, batch = std::move(batch)]() mutable { TakeBatch(generation, std::move(batch)); },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this, [this, generation, result, badFolders] { ReadDone(generation, result, badFolders); },
            Qt::QueuedConnection);
    });
}

void TFileListModel::TakeBatch(quint64 aGeneration, QList<TFileEntry> aEntries)
{
    if (aGeneration != FGeneration)
        return; // a reading of a folder left since
    FPending.append(std::move(aEntries));
    if (!FInPlace && !FInsertTimer->isActive())
        FInsertTimer->start();
}

void TFileListModel::InsertPending()
{
    const qsizetype end = std::min(FPending.size(), FPendingDone + kInsertBatch);
    QList<TFileEntry> shown;
    for (qsizetype i = FPendingDone; i < end; ++i)
        if (FMask.Matches(FPending.at(i).Name))
            shown.append(FPending.at(i));
    FAll.append(FPending.mid(FPendingDone, end - FPendingDone));
    FPendingDone = end;
    if (!shown.isEmpty()) {
        beginInsertRows(QModelIndex(), int(FRows.size()), int(FRows.size() + shown.size() - 1));
        FRows.append(std::move(shown));
        endInsertRows();
    }
    if (FPendingDone < FPending.size())
        return;
    FInsertTimer->stop();
    FPending.clear();
    FPendingDone = 0;
    if (FWorkerDone)
        Finish(FWorkerResult);
}

void TFileListModel::ReadDone(quint64 aGeneration, TFolderReadResult aResult, QList<QByteArray> aBadFolders)
{
    if (aGeneration != FGeneration)
        return;
    FBadFolders = std::move(aBadFolders);
    FWorkerDone = true;
    FWorkerResult = aResult;
    if (aResult != frOk) {
        // The folder is gone or cannot be read: nothing of it is listed.
        FInsertTimer->stop();
        FPending.clear();
        FPendingDone = 0;
        beginResetModel();
        FAll.clear();
        FRows.clear();
        endResetModel();
        Finish(aResult);
    } else if (FInPlace) {
        ApplyInPlace(std::exchange(FPending, {}));
        Finish(frOk);
    } else if (FPendingDone >= FPending.size()) {
        Finish(frOk); // the timer has inserted every row already
    }
}

void TFileListModel::ApplyInPlace(QList<TFileEntry> aEntries)
{
    QList<TFileEntry> rows;
    if (FMask.MatchesAll()) {
        rows = aEntries;
    } else {
        rows.reserve(aEntries.size());
        for (const TFileEntry &entry : std::as_const(aEntries))
            if (FMask.Matches(entry.Name))
                rows.append(entry);
    }
    // Both lists are in name order: walking them side by side pairs the names kept; where they
    // differ, the order tells which side has a name the other has not. Only those few places
    // compare by the order; the rest is plain equality.
    QList<qsizetype> gone;  // rows shown no longer there
    QList<qsizetype> added; // new rows (their row in the new list)
    qsizetype changedFirst = -1;
    qsizetype changedLast = -1;
    int runs = 0;
    for (qsizetype i = 0, j = 0; i < FRows.size() || j < rows.size();) {
        if (i < FRows.size() && j < rows.size() && FRows.at(i).Name == rows.at(j).Name) {
            const TFileEntry &was = FRows.at(i);
            const TFileEntry &now = rows.at(j);
            if (was.Size != now.Size || was.Modified != now.Modified || was.NativeName != now.NativeName) {
                if (changedFirst < 0)
                    changedFirst = j;
                changedLast = j;
            }
            ++i;
            ++j;
        } else if (j >= rows.size() || (i < FRows.size() && FOrder(FRows.at(i), rows.at(j)))) {
            if (gone.isEmpty() || gone.last() != i - 1)
                ++runs;
            gone.append(i++);
        } else {
            if (added.isEmpty() || added.last() != j - 1)
                ++runs;
            added.append(j++);
        }
    }
    if (runs > kMaxInPlaceRuns) {
        beginResetModel();
        FAll = std::move(aEntries);
        FRows = std::move(rows);
        endResetModel();
        return;
    }
    // Rows gone, run by run from the end, so the row numbers ahead stay right.
    for (qsizetype k = gone.size() - 1; k >= 0;) {
        const qsizetype last = gone.at(k);
        qsizetype first = last;
        while (k > 0 && gone.at(k - 1) == first - 1)
            first = gone.at(--k);
        --k;
        beginRemoveRows(QModelIndex(), int(first), int(last));
        FRows.remove(first, last - first + 1);
        endRemoveRows();
    }
    // New rows, run by run from the start: each goes to its row in the new list.
    for (qsizetype k = 0; k < added.size();) {
        const qsizetype first = added.at(k);
        qsizetype last = first;
        while (k + 1 < added.size() && added.at(k + 1) == last + 1)
            last = added.at(++k);
        ++k;
        beginInsertRows(QModelIndex(), int(first), int(last));
        FRows.insert(first, last - first + 1, TFileEntry());
        std::copy(rows.cbegin() + first, rows.cbegin() + last + 1, FRows.begin() + first);
        endInsertRows();
    }
    // The rows are now the new list name by name; sizes and dates come with it.
    FRows = std::move(rows);
    FAll = std::move(aEntries);
    if (changedFirst >= 0)
        emit dataChanged(index(int(changedFirst)), index(int(changedLast)));
}

void TFileListModel::Finish(TFolderReadResult aResult)
{
    FReading = false;
    FFailed = aResult != frOk;
    const bool again = FReadAgain && !FFailed;
    FReadAgain = false;
    if (FFailed)
        FChangeTimer->stop();
    emit ReadFinished(FFolder, aResult == frOk);
    // Unless a receiver has moved the list on meanwhile.
    if (again && !FReading)
        Refresh();
}

void TFileListModel::SetNameFilters(const QStringList &aPatterns)
{
    if (aPatterns == FMask.Patterns())
        return;
    FMask = TNameMask(aPatterns);
    QList<TFileEntry> rows;
    rows.reserve(FAll.size());
    for (const TFileEntry &entry : std::as_const(FAll))
        if (FMask.Matches(entry.Name))
            rows.append(entry);
    beginResetModel();
    FRows = std::move(rows);
    endResetModel();
}

QStringList TFileListModel::Names() const
{
    QStringList names;
    names.reserve(FRows.size());
    for (const TFileEntry &entry : FRows)
        names.append(entry.Name);
    return names;
}

QString TFileListModel::Name(int aRow) const
{
    return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow).Name : QString();
}

QByteArray TFileListModel::NativeName(int aRow) const
{
    return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow).NativeName : QByteArray();
}

int TFileListModel::RowOf(const QString &aName) const
{
    for (qsizetype row = 0; row < FRows.size(); ++row)
        if (FRows.at(row).Name == aName)
            return int(row);
    return -1;
}

int TFileListModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(FRows.size());
}

QVariant TFileListModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= FRows.size())
        return {};
    const TFileEntry &entry = FRows.at(aIndex.row());
    switch (aRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entry.Name;
    case Qt::DecorationRole:
        // A name that is not valid text carries a warning sign in place of its type.
        if (!entry.NativeName.isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return IconFor(entry);
    case Qt::ToolTipRole: {
        const QLocale locale;
        const QString bad = entry.NativeName.isEmpty()
                                ? QString()
                                : tr("O nome deste arquivo não é um texto válido (%1): o programa só pode "
                                     "renomeá-lo. Use \"Renomear\" para lhe dar um nome que possa ser aberto.")
                                          .arg(EscapedNativeName(entry.NativeName))
                                      + u'\n';
        return bad + entry.Name + u'\n' + entry.TypeText + u'\n' + locale.formattedDataSize(entry.Size) + u'\n'
               + locale.toString(entry.Modified, QLocale::ShortFormat);
    }
    case roSize:
        return entry.Size;
    case roModified:
        return entry.Modified;
    case roType:
        return entry.Type;
    default:
        return {};
    }
}

QIcon TFileListModel::IconFor(const TFileEntry &aEntry) const
{
    // Mark files have a type of their own; the rest one icon per MIME type, looked up once.
    const bool mark = IsMarkFile(aEntry.Name);
    const QString key = mark ? QStringLiteral("mmrk") : aEntry.Type;
    if (const auto found = FIcons.constFind(key); found != FIcons.constEnd())
        return *found;
    QIcon icon;
    if (!mark) {
        if (!aEntry.IconName.isEmpty() && QIcon::hasThemeIcon(aEntry.IconName))
            icon = QIcon::fromTheme(aEntry.IconName);
        else if (!aEntry.GenericIconName.isEmpty() && QIcon::hasThemeIcon(aEntry.GenericIconName))
            icon = QIcon::fromTheme(aEntry.GenericIconName);
    }
    // Without an icon theme (a bare X server) the style's own pictures tell the kinds apart.
    if (icon.isNull()) {
        QStyle::StandardPixmap pixmap = QStyle::SP_FileIcon;
        if (mark)
            pixmap = QStyle::SP_FileDialogDetailedView;
        else if (aEntry.Type.startsWith(QLatin1String("video/")))
            pixmap = QStyle::SP_MediaPlay;
        else if (aEntry.Type.startsWith(QLatin1String("audio/")))
            pixmap = QStyle::SP_MediaVolume;
        icon = QApplication::style()->standardIcon(pixmap);
    }
    icon = Squared(icon);
    FIcons.insert(key, icon);
    return icon;
}
