#pragma once

#include <atomic>
#include <memory>

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>

#include "workspace/core/uFolderFiles.h"

class QFileSystemWatcher;
class QThreadPool;
class QTimer;

// The files of one folder for the file list of the page "Arquivos". The folder is read on a worker
// thread and its rows reach the list in batches, so a folder of tens of thousands of files never
// holds up the window; masks filter the rows already read, without reading the disk again. A
// change on the disk (a file added, renamed or removed) reads the folder again and changes the
// rows in place, so the selection stays. ReadFinished tells when the rows are complete.
class TFileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum TRole { roSize = Qt::UserRole + 1, roModified, roType };

    explicit TFileListModel(QObject *aParent = nullptr);
    ~TFileListModel() override;

    // Lists aFolder: the rows are emptied at once and come back as the worker reads them. A read
    // of an earlier folder still running is dropped (its rows never reach this list).
    void SetFolder(const QString &aFolder);
    // Reads the folder again; the rows change in place once the new reading is complete.
    void Refresh();
    QString Folder() const { return FFolder; }
    // True from SetFolder/Refresh until ReadFinished.
    bool IsReading() const { return FReading; }
    // Waits (at most aMsecs) until no worker reads; what they found may still wait in the event
    // queue. False when one still reads.
    bool WaitForReaders(int aMsecs);

    // The rows shown are the files whose names match one of the patterns (see TNameMask).
    void SetNameFilters(const QStringList &aPatterns);
    QStringList NameFilters() const { return FMask.Patterns(); }

    // Names of the rows in their order, the name of a row, and the row of a name (-1 if none).
    QStringList Names() const;
    QString Name(int aRow) const;
    // The bytes of a row's name when they are not valid text (see TFileEntry); empty otherwise.
    QByteArray NativeName(int aRow) const;
    int RowOf(const QString &aName) const;
    // The folders of the folder whose names are not valid text (their bytes), as of the last
    // complete reading.
    QList<QByteArray> BadFolders() const { return FBadFolders; }
    // Every file read, the ones the mask hides included.
    int FileCount() const { return int(FAll.size()); }

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;

    // Rows handed to the list per turn of the event loop while a folder is read.
    static constexpr int kInsertBatch = 1000;
    // Rows the worker hands over per message.
    static constexpr int kReadBatch = 500;

signals:
    // The reading of aFolder is complete and every row is in the model (aOk), or the folder does
    // not exist (any more) or cannot be read (not aOk: the list is then empty).
    void ReadFinished(const QString &aFolder, bool aOk);

private:
    void StartRead(bool aInPlace);
    void TakeBatch(quint64 aGeneration, QList<TFileEntry> aEntries);
    void ReadDone(quint64 aGeneration, TFolderReadResult aResult, QList<QByteArray> aBadFolders);
    void InsertPending();
    void ApplyInPlace(QList<TFileEntry> aEntries);
    void Finish(TFolderReadResult aResult);
    void FolderChangedOnDisk();
    QIcon IconFor(const TFileEntry &aEntry) const;

    QString FFolder;
    QList<TFileEntry> FAll;  // every file read, in name order
    QList<QByteArray> FBadFolders;
    QList<TFileEntry> FRows; // the rows shown (those FMask lets through)
    TNameMask FMask;
    TFileNameOrder FOrder;
    // Rows read but not yet in the list (a first reading), or the whole new listing (a reading
    // in place, applied when it is complete).
    QList<TFileEntry> FPending;
    qsizetype FPendingDone = 0;
    bool FReading = false;
    bool FInPlace = false;
    bool FWorkerDone = false;
    TFolderReadResult FWorkerResult = frOk;
    bool FReadAgain = false; // the disk changed during a reading: read once more afterwards
    bool FFailed = false;    // the last reading found no folder: changes on the disk are not read
    quint64 FGeneration = 0;
    std::shared_ptr<std::atomic<quint64>> FCurrent;
    QThreadPool *FPool = nullptr;
    QTimer *FInsertTimer = nullptr;
    QTimer *FChangeTimer = nullptr;
    QFileSystemWatcher *FWatcher = nullptr;
    mutable QHash<QString, QIcon> FIcons; // per MIME type
};
