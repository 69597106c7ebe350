#pragma once

// The marks other people keep for the media chosen in the workspace, shown as layers beside the
// user's own project: one layer per mark file of another owner ("Aula1 @ bia.mmrk" while ana is
// logged in), conflict copies that a sync tool left included. A layer is only ever read
// (TMarkProject::paReadOnly): nothing writes it and no companion file (".jBKP", ".jv001") is
// made beside it.
//
// A checked layer is read off the window's thread, and read again a moment after its file
// changed on disk (a file watcher, and a slow poll for network shares and files replaced by a
// sync tool, where watchers miss changes). While another program holds the file's writer lock
// (TFileLock) the layer waits and reads the file once the writer is done. A file that cannot be
// read keeps its place in the list with the reason, and nothing of it is shown.
//
// Signals:
//   layersReset()            the list of layers is new (another media, files came or went)
//   layerChanged(i)          layer i was checked or unchecked, took another colour, or its state
//                            (reading, waiting for a writer, a problem) changed
//   layerAboutToRead(i)      layer i's project is about to be replaced or dropped: a view lets
//                            go of the pointers it got from it
//   layerRead(i)             layer i's project is new (Project(i) may be nullptr: unchecked, or
//                            a problem)

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "workspace/core/uMarkFileRules.h"

class QFileSystemWatcher;
class QThreadPool;
class QTimer;
class TMarkProject;

// One mark file of the media as the workspace lists it (MarkFilesOfMedia): its path, its owner
// and whether it is a copy that a sync tool left beside the owner's file.
using TLayerFile = TMarkFileOfMedia;

class TProjectLayers : public QObject
{
    Q_OBJECT
public:
    // How a layer stands.
    enum TLayerState {
        lsHidden,  // not checked: not read
        lsReading, // being read
        lsWaiting, // another program is writing the file: read when it is done
        lsShown,   // read; Project() holds it
        lsProblem, // the file cannot be read (Problem() says why); nothing of it is shown
    };

    // Poll of the files' size and times, for changes the watcher does not see (ms).
    static constexpr int kPollMs = 2000;
    // A change seen by the watcher is read after this pause, so that a writer's steps are over.
    static constexpr int kSettleMs = 250;
    // New layers are checked at first while there are at most this many; beyond it the user
    // checks the ones to see. A choice once made for a file holds for the rest of the session.
    static constexpr int kFirstChecked = 4;

    explicit TProjectLayers(QObject *aParent = nullptr);
    // Waits for reads still running (their results are dropped).
    ~TProjectLayers() override;

    // The media chosen (its full path) and the mark files listed for it; the file of aOwnUser (the
    // logged-in user) is left out. Layers of the same paths keep their check and colour.
    void SetFiles(const QString &aMediaFile, const QList<TLayerFile> &aFiles, const QString &aOwnUser);
    // The same with the files the lister finds beside aMediaFile.
    void SetMedia(const QString &aMediaFile, const QString &aOwnUser);
    // Lists the mark files of a media (every owner, sorted by owner; MarkFilesOfMedia unless
    // set); the folder is listed again with it when its content changes.
    using TLister = std::function<QList<TLayerFile>(const QString &aMediaFile)>;
    void SetLister(TLister aLister) { FLister = std::move(aLister); }
    // No media: no layers.
    void Clear();
    QString MediaFile() const { return FMediaFile; }

    int Count() const { return int(FLayers.size()); }
    QString Path(int aIndex) const;
    QString Owner(int aIndex) const;
    bool IsConflictCopy(int aIndex) const;
    // The owner as lists and the timeline show it: "bia", or "bia (cópia em conflito)".
    QString Label(int aIndex) const;
    bool IsChecked(int aIndex) const;
    // "#RRGGBB".
    QString Colour(int aIndex) const;
    TLayerState State(int aIndex) const;
    QString Problem(int aIndex) const;
    // The project read (read-only), nullptr unless the layer is shown. The pointer (and those of
    // its entities) stays valid until layerAboutToRead for that layer.
    TMarkProject *Project(int aIndex) const;
    // The layer whose mark file is aPath (-1 when none); the layer of a project.
    int IndexOf(const QString &aPath) const;
    int IndexOf(const TMarkProject *aProject) const;

    void SetChecked(int aIndex, bool aChecked);
    void SetColour(int aIndex, const QString &aColour);

    // Looks at every checked layer's file now, as the poll does (a changed file is read again).
    void CheckFiles();
    // The colours given to layers in turn.
    static const QStringList &Palette();

signals:
    void layersReset();
    void layerChanged(int aIndex);
    void layerAboutToRead(int aIndex);
    void layerRead(int aIndex);

private:
    struct TFileStamp
    {
        bool Exists = false;
        qint64 Size = -1;
        QDateTime Modified, Changed;
        bool operator==(const TFileStamp &) const = default;
    };
    struct TLayer;
    struct TReadResult;

    static TFileStamp StampOf(const QString &aPath);
    static std::shared_ptr<TReadResult> ReadFile(const QString &aPath);
    void StartRead(int aIndex);
    void ReadDone(const QString &aPath, quint64 aGeneration, std::shared_ptr<TReadResult> aResult);
    void DropProject(int aIndex);
    void FileChanged(const QString &aPath);
    void WatchFiles();
    TLayer *LayerOf(const QString &aPath);

    QString FMediaFile;
    QString FOwnUser;
    TFileStamp FFolderStamp;
    TLister FLister;
    std::vector<std::unique_ptr<TLayer>> FLayers;
    // Choices made for files during the session: checked or not, and the colour.
    QHash<QString, bool> FCheckedByFile;
    QHash<QString, QString> FColourByFile;
    QFileSystemWatcher *FWatcher = nullptr;
    QTimer *FPoll = nullptr;
    QTimer *FSettle = nullptr;
    QThreadPool *FPool = nullptr;
    quint64 FGeneration = 0;
};
