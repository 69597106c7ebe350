#include "uProjectLayers.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThreadPool>
#include <QTimer>

#include "common/Util.h"
#include "common/uFileLock.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"
#include "workspace/core/uMarkFileRules.h"

struct TProjectLayers::TLayer
{
    TLayerFile File;
    bool Checked = false;
    QString Colour;
    TLayerState State = lsHidden;
    QString Problem;
    std::unique_ptr<TMarkProject> Project;
    TFileStamp Stamp;        // the file as last read
    quint64 Reading = 0;     // the read under way (0: none)
    bool ReadAgain = false;  // the file changed while it was being read
};

// What a read on a worker gives back.
struct TProjectLayers::TReadResult
{
    enum TKind { rkOk, rkMissing, rkUnreadable, rkNotMarkFile };
    TKind Kind = rkOk;
    QString Detail;
    TFileStamp Stamp;
    std::unique_ptr<TMarkProject> Project;
};

TProjectLayers::TProjectLayers(QObject *aParent) : QObject(aParent), FLister(MarkFilesOfMedia)
{
    FWatcher = new QFileSystemWatcher(this);
    FPoll = new QTimer(this);
    FPoll->setInterval(kPollMs);
    FSettle = new QTimer(this);
    FSettle->setSingleShot(true);
    FSettle->setInterval(kSettleMs);
    FPool = new QThreadPool(this);
    FPool->setMaxThreadCount(2);
    connect(FPoll, &QTimer::timeout, this, &TProjectLayers::CheckFiles);
    connect(FSettle, &QTimer::timeout, this, &TProjectLayers::CheckFiles);
    connect(FWatcher, &QFileSystemWatcher::fileChanged, this, &TProjectLayers::FileChanged);
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, &TProjectLayers::FileChanged);
}

TProjectLayers::~TProjectLayers()
{
    FPool->clear();
    FPool->waitForDone();
}

const QStringList &TProjectLayers::Palette()
{
    // Apart from the blue of the user's own marks, and from one another.
    static const QStringList colours{QStringLiteral("#e07b39"), QStringLiteral("#3a9d5d"), QStringLiteral("#9b59b6"),
                                     QStringLiteral("#c0392b"), QStringLiteral("#16a0a0"), QStringLiteral("#b8860b"),
                                     QStringLiteral("#d35d9b"), QStringLiteral("#6d7f8f")};
    return colours;
}

// ---------------------------------------------------------------------------------------------
// The list

void TProjectLayers::SetFiles(const QString &aMediaFile, const QList<TLayerFile> &aFiles, const QString &aOwnUser)
{
    std::vector<std::unique_ptr<TLayer>> old = std::move(FLayers);
    FLayers.clear();
    FMediaFile = aMediaFile;
    FOwnUser = aOwnUser;
    FFolderStamp = aMediaFile.isEmpty() ? TFileStamp() : StampOf(QFileInfo(aMediaFile).absolutePath());
    for (const TLayerFile &file : aFiles) {
        // The user's own project is the one being edited; a conflict copy of it is another's view.
        if (file.iOwner == aOwnUser && !file.iConflictCopy)
            continue;
        auto same = std::find_if(old.begin(), old.end(), [&](const std::unique_ptr<TLayer> &l) {
            return l && l->File.iPath == file.iPath;
        });
        if (same != old.end()) {
            (*same)->File = file;
            FLayers.push_back(std::move(*same));
            continue;
        }
        auto layer = std::make_unique<TLayer>();
        layer->File = file;
        const QString key = file.iPath;
        layer->Checked = FCheckedByFile.contains(key) ? FCheckedByFile.value(key) : Count() < kFirstChecked;
        layer->Colour = FColourByFile.value(key, Palette().at(int(FLayers.size()) % Palette().size()));
        FLayers.push_back(std::move(layer));
    }
    emit layersReset();
    for (int i = 0; i < Count(); ++i)
        if (FLayers[size_t(i)]->Checked && FLayers[size_t(i)]->State == lsHidden)
            StartRead(i);
    WatchFiles();
    if (FLayers.empty() && FMediaFile.isEmpty())
        FPoll->stop();
    else if (!FPoll->isActive())
        FPoll->start();
}

void TProjectLayers::SetMedia(const QString &aMediaFile, const QString &aOwnUser)
{
    SetFiles(aMediaFile, aMediaFile.isEmpty() ? QList<TLayerFile>() : FLister(aMediaFile), aOwnUser);
}

void TProjectLayers::Clear()
{
    SetFiles(QString(), {}, QString());
}

QString TProjectLayers::Path(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->File.iPath : QString();
}

QString TProjectLayers::Owner(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->File.iOwner : QString();
}

bool TProjectLayers::IsConflictCopy(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() && FLayers[size_t(aIndex)]->File.iConflictCopy;
}

QString TProjectLayers::Label(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        return QString();
    const QString owner = Owner(aIndex).isEmpty() ? QFileInfo(Path(aIndex)).fileName() : Owner(aIndex);
    return IsConflictCopy(aIndex) ? owner + QCoreApplication::translate("TProjectLayers", " (cópia em conflito)") : owner;
}

bool TProjectLayers::IsChecked(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() && FLayers[size_t(aIndex)]->Checked;
}

QString TProjectLayers::Colour(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->Colour : QString();
}

TProjectLayers::TLayerState TProjectLayers::State(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->State : lsHidden;
}

QString TProjectLayers::Problem(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->Problem : QString();
}

TMarkProject *TProjectLayers::Project(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FLayers[size_t(aIndex)]->Project.get() : nullptr;
}

int TProjectLayers::IndexOf(const QString &aPath) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLayers[size_t(i)]->File.iPath == aPath)
            return i;
    return -1;
}

int TProjectLayers::IndexOf(const TMarkProject *aProject) const
{
    for (int i = 0; aProject && i < Count(); ++i)
        if (FLayers[size_t(i)]->Project.get() == aProject)
            return i;
    return -1;
}

TProjectLayers::TLayer *TProjectLayers::LayerOf(const QString &aPath)
{
    const int i = IndexOf(aPath);
    return i >= 0 ? FLayers[size_t(i)].get() : nullptr;
}

void TProjectLayers::SetChecked(int aIndex, bool aChecked)
{
    if (aIndex < 0 || aIndex >= Count() || FLayers[size_t(aIndex)]->Checked == aChecked)
        return;
    TLayer &layer = *FLayers[size_t(aIndex)];
    layer.Checked = aChecked;
    FCheckedByFile.insert(layer.File.iPath, aChecked);
    if (aChecked) {
        StartRead(aIndex);
    } else {
        DropProject(aIndex);
        layer.State = lsHidden;
        layer.Problem.clear();
        layer.Reading = 0;
    }
    WatchFiles();
    emit layerChanged(aIndex);
}

void TProjectLayers::SetColour(int aIndex, const QString &aColour)
{
    if (aIndex < 0 || aIndex >= Count() || FLayers[size_t(aIndex)]->Colour == aColour)
        return;
    FLayers[size_t(aIndex)]->Colour = aColour;
    FColourByFile.insert(FLayers[size_t(aIndex)]->File.iPath, aColour);
    emit layerChanged(aIndex);
}

void TProjectLayers::DropProject(int aIndex)
{
    TLayer &layer = *FLayers[size_t(aIndex)];
    if (!layer.Project)
        return;
    emit layerAboutToRead(aIndex);
    layer.Project.reset();
    emit layerRead(aIndex);
}

// ---------------------------------------------------------------------------------------------
// Reading

TProjectLayers::TFileStamp TProjectLayers::StampOf(const QString &aPath)
{
    const QFileInfo info(aPath);
    TFileStamp stamp;
    stamp.Exists = info.exists();
    if (stamp.Exists) {
        stamp.Size = info.size();
        stamp.Modified = info.fileTime(QFileDevice::FileModificationTime);
        // A file put in place by a rename has the same size and times as the one it replaced,
        // but its status changed then.
        stamp.Changed = info.fileTime(QFileDevice::FileMetadataChangeTime);
    }
    return stamp;
}

std::shared_ptr<TProjectLayers::TReadResult> TProjectLayers::ReadFile(const QString &aPath)
{
    // Runs on a worker: touches nothing but the file, read-only.
    auto result = std::make_shared<TReadResult>();
    result->Stamp = StampOf(aPath);
    if (!result->Stamp.Exists) {
        result->Kind = TReadResult::rkMissing;
        return result;
    }
    {
        QFile probe(aPath);
        if (!probe.open(QIODevice::ReadOnly)) {
            result->Kind = TReadResult::rkUnreadable;
            result->Detail = probe.errorString();
            return result;
        }
    }
    auto project = std::make_unique<TMarkProject>(aPath, TMarkProject::paReadOnly);
    if (project->LoadFailed()) {
        result->Kind = TReadResult::rkUnreadable;
        result->Detail = project->iMarkFile() ? project->iMarkFile()->LastError() : QString();
        return result;
    }
    // A mark file holds its project's section, the marks' section or a note's section.
    bool markFile = false;
    if (const TManager *store = project->iMarkFile())
        for (const QString &section : store->GetSections())
            if (SameName(section, project->Section()) || SameName(section, TMarkProject::kMarksSection)
                || section.startsWith(QStringLiteral("PointNote@"), Qt::CaseInsensitive))
                markFile = true;
    if (!markFile) {
        result->Kind = TReadResult::rkNotMarkFile;
        return result;
    }
    project->MFread();
    result->Project = std::move(project);
    return result;
}

void TProjectLayers::StartRead(int aIndex)
{
    TLayer &layer = *FLayers[size_t(aIndex)];
    if (!layer.Checked)
        return;
    if (layer.Reading) {
        layer.ReadAgain = true;
        return;
    }
    // A writer at work: its file is read once it is done (the poll and the watcher look again).
    if (TFileLock::IsHeldElsewhere(layer.File.iPath)) {
        if (layer.State != lsWaiting) {
            layer.State = lsWaiting;
            emit layerChanged(aIndex);
        }
        return;
    }
    layer.Reading = ++FGeneration;
    layer.ReadAgain = false;
    if (!layer.Project && layer.State != lsReading) {
        layer.State = lsReading;
        emit layerChanged(aIndex);
    }
    const QString path = layer.File.iPath;
    const quint64 generation = layer.Reading;
    FPool->start([this, path, generation] {
        std::shared_ptr<TReadResult> result = ReadFile(path);
        QMetaObject::invokeMethod(
            this, [this, path, generation, result] { ReadDone(path, generation, result); }, Qt::QueuedConnection);
    });
}

void TProjectLayers::ReadDone(const QString &aPath, quint64 aGeneration, std::shared_ptr<TReadResult> aResult)
{
    const int index = IndexOf(aPath);
    if (index < 0)
        return;
    TLayer &layer = *FLayers[size_t(index)];
    if (layer.Reading != aGeneration || !layer.Checked)
        return;
    layer.Reading = 0;
    layer.Stamp = aResult->Stamp;
    emit layerAboutToRead(index);
    layer.Project = std::move(aResult->Project);
    switch (aResult->Kind) {
    case TReadResult::rkOk:
        layer.State = lsShown;
        layer.Problem.clear();
        break;
    case TReadResult::rkMissing:
        layer.State = lsProblem;
        layer.Problem = QCoreApplication::translate("TProjectLayers", "o arquivo não existe mais");
        break;
    case TReadResult::rkUnreadable:
        layer.State = lsProblem;
        layer.Problem = aResult->Detail.isEmpty()
                            ? QCoreApplication::translate("TProjectLayers", "não foi possível ler o arquivo")
                            : QCoreApplication::translate("TProjectLayers", "não foi possível ler o arquivo: %1").arg(aResult->Detail);
        break;
    case TReadResult::rkNotMarkFile:
        layer.State = lsProblem;
        layer.Problem = QCoreApplication::translate("TProjectLayers", "não é um arquivo de marcas");
        break;
    }
    emit layerRead(index);
    emit layerChanged(index);
    if (layer.ReadAgain)
        StartRead(index);
}

// ---------------------------------------------------------------------------------------------
// Watching

void TProjectLayers::WatchFiles()
{
    // The media's folder and the checked layers' files; a file replaced by a rename is watched
    // again (the watcher drops a path whose file went).
    QStringList paths;
    if (!FMediaFile.isEmpty())
        paths.append(QFileInfo(FMediaFile).absolutePath());
    for (const auto &layer : FLayers)
        if (layer->Checked && QFileInfo::exists(layer->File.iPath))
            paths.append(layer->File.iPath);
    QStringList gone;
    for (const QString &path : FWatcher->files() + FWatcher->directories())
        if (!paths.contains(path))
            gone.append(path);
    if (!gone.isEmpty())
        FWatcher->removePaths(gone);
    const QStringList watched = FWatcher->files() + FWatcher->directories();
    QStringList added;
    for (const QString &path : std::as_const(paths))
        if (!watched.contains(path))
            added.append(path);
    if (!added.isEmpty())
        FWatcher->addPaths(added);
}

void TProjectLayers::FileChanged(const QString &aPath)
{
    Q_UNUSED(aPath)
    // A save is a write of a new file and a rename over the old one: look once it is over.
    FSettle->start();
}

void TProjectLayers::CheckFiles()
{
    if (FMediaFile.isEmpty())
        return;
    // Files of other people that came or went since the list was made (the folder changes with
    // every file made, removed or renamed in it, saves included).
    const TFileStamp folder = StampOf(QFileInfo(FMediaFile).absolutePath());
    if (!(folder == FFolderStamp)) {
        FFolderStamp = folder;
        const QList<TLayerFile> files = FLister(FMediaFile);
        bool listChanged = false;
        int shown = 0;
        for (const TLayerFile &f : files) {
            if (f.iOwner == FOwnUser && !f.iConflictCopy)
                continue;
            listChanged = listChanged || IndexOf(f.iPath) != shown;
            ++shown;
        }
        if (listChanged || shown != Count()) {
            SetFiles(FMediaFile, files, FOwnUser);
            return;
        }
    }
    for (int i = 0; i < Count(); ++i) {
        TLayer &layer = *FLayers[size_t(i)];
        if (!layer.Checked)
            continue;
        if (layer.State == lsWaiting || !(StampOf(layer.File.iPath) == layer.Stamp))
            StartRead(i);
    }
    WatchFiles();
}
