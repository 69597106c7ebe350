#include "uPlayerControl.h"

#include <cmath>
#include <limits>

#include <QFileInfo>
#include <QUrl>
#include <QTimer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uMediaEngine.h"
#include "playback/core/UMySort.h"
#include "playback/uPlayerHost.h"
#include "project/uMarks.h"

namespace {
int gWaitUnitMs = 1000;
}

void TPlayerControl::SetWaitUnitMs(int aMs)
{
    gWaitUnitMs = qMax(1, aMs);
}

TPlayerControl::TPlayerControl(TMediaEngine *aEngine, TPlayerHost *aHost, QObject *aParent)
    : QObject(aParent)
    , FEngine(aEngine)
    , FHost(aHost)
    , FMySort(new TMySort(this))
    , FWaitTimer(new QTimer(this))
{
    FWaitTimer->setSingleShot(true);
    connect(FWaitTimer, &QTimer::timeout, this, &TPlayerControl::FinishVideoStart);
    FExcerptTimer = new QTimer(this);
    FExcerptTimer->setSingleShot(true);
    FExcerptTimer->setTimerType(Qt::PreciseTimer);
    connect(FExcerptTimer, &QTimer::timeout, this, [this] {
        // Only when nothing moved since the event it was armed at.
        if (FEngine->IsPlaying() && FExcerptWatch.Previous() == FTimerFrom && !FExcerptWatch.AwaitingSeek()
            && PlaysExcerpts())
            ExcerptPosition(FTimerEnd, true);
    });
    connect(FEngine, &TMediaEngine::TimeChanged, this, &TPlayerControl::OnTime);
    connect(FEngine, &TMediaEngine::LengthChanged, this, &TPlayerControl::OnLength);
    connect(FEngine, &TMediaEngine::EndReached, this, &TPlayerControl::OnEndReached);
    connect(FEngine, &TMediaEngine::EncounteredError, this, &TPlayerControl::OnError);
    connect(FEngine, &TMediaEngine::Clicked, this, &TPlayerControl::ToggleFromSurface);
}

TPlayerControl::~TPlayerControl() = default;

void TPlayerControl::SetPlayList(const QStringList &aLines)
{
    FPlayerList = aLines;
}

void TPlayerControl::SetPlayerMode()
{
    SetPlayerModeIndex(FHost->PlayModeIndex());
}

void TPlayerControl::SetPlayerModeIndex(int aIndex)
{
    FPlayerMode = PlayerModeFromIndex(aIndex);
}

void TPlayerControl::SetPlayerWhat(TPlayerWhat aSource, TPlayerWhat aContent)
{
    ::SetPlayerWhat(FPlayerWhatSet, aSource, aContent);
}

// The mode is kept in FOldPlayerMode for callers of OldPlayerMode(); TakeBackMode asks the host
// again instead, so an option changed meanwhile takes effect.
void TPlayerControl::PutModeAside()
{
    FOldPlayerMode = FPlayerMode;
    FPlayerMode = pmPlayOne;
}

void TPlayerControl::TakeBackMode()
{
    SetPlayerMode();
}

void TPlayerControl::Seek(qint32 aMs)
{
    FEndWatch.Seeked(aMs);
    FExcerptWatch.Seeked(aMs);
    FTimerPosition = -1;
    FExcerptTimer->stop();
    emit FrameBackCleared();
    FEngine->SetTime(aMs);
    // While paused the engine reports no position: the time label and the slider follow the
    // picture here.
    if (!FEngine->IsPlaying() && FEngine->IsPaused())
        emit PositionShown(qMax(0, aMs));
}

void TPlayerControl::NoteSeek()
{
    FEndWatch.Restarted();
    FExcerptWatch.Restarted();
    FTimerPosition = -1;
    FExcerptTimer->stop();
}

void TPlayerControl::SetRate(double aRate)
{
    if (!(aRate > 0))
        return;
    FRate = aRate;
    FEndWatch.SetRate(aRate);
    FExcerptWatch.SetRate(aRate);
    FEngine->SetRate(aRate);
    emit RateChanged(aRate);
}

void TPlayerControl::FillRules(TTrackingActions &aActions) const
{
    aActions.Antes = FHost->ContextBefore();
    aActions.Depois = FHost->ContextAfter();
    aActions.Length = FEngine->GetLength();
    aActions.Rate = FRate;
}

QString TPlayerControl::RepeatText() const
{
    if (!PlaysExcerpts() || FLoop.Line() < 0)
        return {};
    const TMark *mark = const_cast<TPlayerControl *>(this)->LineMark(FLoop.Line());
    return ::RepeatText(FLoop, mark ? mark->iRepetir() : 1);
}

bool TPlayerControl::ToggleLoopForever()
{
    if (!PlaysExcerpts() || FPlayerList.isEmpty())
        return false;
    FLoop.SetForever(!FLoop.Forever());
    emit LoopChanged();
    return true;
}

void TPlayerControl::StartList(int aListCount)
{
    FLoop.Start(int(FPlayerList.size()), aListCount);
    FExcerptWatch.Restarted();
    FTimerPosition = -1;
    FExcerptTimer->stop();
    emit LoopChanged();
}

TMarkProject *TPlayerControl::PlayedProject() const
{
    return FExcerptProject ? FExcerptProject() : FHost->Project();
}

TMark *TPlayerControl::LineMark(int aLine)
{
    TMarkProject *project = PlayedProject();
    if (!project)
        return nullptr;
    FLines.Sync(*project, FPlayerList);
    return FLines.MarkOfLine(*project, aLine);
}

TPlayStretch TPlayerControl::LineStretch(const TMark &aMark) const
{
    return ContextStretch(aMark.iPointIni(), aMark.iPointFim(), FHost->ContextBefore(), FHost->ContextAfter(),
                          FEngine->GetLength());
}

// Where a turn starts an excerpt again: the start of its context, or its start + 1 ms as the
// first play of an excerpt does.
qint32 TPlayerControl::TurnTarget(const TMark &aMark) const
{
    const TPlayStretch stretch = LineStretch(aMark);
    if (stretch.Ini < aMark.iPointIni())
        return stretch.Ini;
    return qMin(aMark.iPointIni() + 1, qMax(aMark.iPointIni(), aMark.iPointFim()));
}

// The line whose stretch holds aMs, looking from the line being played onwards first; -1 when
// none does.
int TPlayerControl::LineAt(qint32 aMs)
{
    const int count = int(FPlayerList.size());
    const int from = qMax(0, FLoop.Line());
    for (int k = 0; k < count; ++k) {
        const int line = (from + k) % count;
        if (const TMark *mark = LineMark(line)) {
            const TPlayStretch stretch = LineStretch(*mark);
            if (stretch.Ini <= aMs && aMs <= stretch.Fim)
                return line;
        }
    }
    return -1;
}

// Excerpt play at position aMs (an event, or the timer standing for the end of the stretch): when
// normal play reaches the end of the line being played, it turns back to the line's start while
// the line has turns left, then to the list's first line while the list has, and after the last
// line's last turn pauses (where the workspace pauses after the last excerpt, or the end slider
// stands at that excerpt's end). True when this position was handled here; otherwise the tracking
// pass goes on from it (to the next line).
bool TPlayerControl::ExcerptPosition(qint32 aMs, bool aFromTimer)
{
    FExcerptTimer->stop();
    if (!aFromTimer && FTimerPosition >= 0) {
        // The timer stood for the end already; coarse events still short of it are not play.
        if (aMs < FTimerPosition)
            return false;
        FTimerPosition = -1;
    }
    if (aFromTimer)
        FTimerPosition = aMs;
    if (!PlayedProject() || FPlayerList.isEmpty())
        return false;
    int line = FLoop.Line();
    TMark *mark = line >= 0 ? LineMark(line) : nullptr;
    if (!mark) {
        FExcerptWatch.Position(aMs, std::numeric_limits<qint32>::max());
    } else {
        const TPlayStretch stretch = LineStretch(*mark);
        if (FExcerptWatch.Position(aMs, stretch.Fim)) {
            switch (FLoop.Passed(line, mark->iRepetir())) {
            case TExcerptLoop::ltLineAgain:
                mark->setisShowing(false);
                Seek(TurnTarget(*mark));
                emit LoopChanged();
                return true;
            case TExcerptLoop::ltListAgain:
                for (int i = 0; i < FPlayerList.size(); ++i)
                    if (TMark *each = LineMark(i))
                        each->setisShowing(false);
                if (TMark *first = LineMark(0))
                    Seek(TurnTarget(*first));
                emit LoopChanged();
                return true;
            case TExcerptLoop::ltNone:
                break;
            }
            const bool last = line == FPlayerList.size() - 1;
            const bool endSliderHere = FHost->MarkEnd() == mark->iPointFim();
            if (last && (FHost->PausesAfterLast() || endSliderHere)) {
                if (FEngine->IsPlaying())
                    PauseAction();
                if (FHost->PausesAfterLast())
                    ExpandDocked(false);
                return true;
            }
            return false;
        }
        // Between two coarse events the end may come: a timer meets it.
        const qint32 left = stretch.Fim - aMs;
        if (!aFromTimer && FEngine->TimeTickMs() > 0 && FEngine->IsPlaying() && left > 0
            && left <= FExcerptWatch.MaxPlayStep() && !FExcerptWatch.AwaitingSeek()) {
            FTimerFrom = aMs;
            FTimerEnd = stretch.Fim;
            FExcerptTimer->start(int(std::ceil(double(left) / FRate)));
        }
    }
    // The line being played follows the position.
    const bool inside = mark && [&] {
        const TPlayStretch stretch = LineStretch(*mark);
        return stretch.Ini <= aMs && aMs <= stretch.Fim;
    }();
    if (!inside) {
        const int found = LineAt(aMs);
        if (found >= 0 && found != line) {
            FLoop.Enter(found);
            emit LoopChanged();
        }
    }
    return false;
}


bool TPlayerControl::PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines, TChosenFileDone aDone)
{
    if (FStartingVideo)
        return false;
    auto done = [&aDone](TChosenFileResult aResult) {
        if (aDone)
            aDone(aResult);
    };
    const QFileInfo info(aFullPath);
    const QString name = info.fileName();
    SetPlayerMode();
    SetPlayList(aFileLines);
    FPlayerIndex = int(FPlayerList.indexOf(name));
    FMySort->SetList(aFileLines);

    if (IsVideoFile(aFullPath)) {
        SetPlayerWhat(pwMedia, pwVideo);
        emit VideoVisibleChanged(true);
        FChosenFile = aFullPath;
        FEndWatch.Restarted();
        FAppliedLength = -1;
        if (!FEngine->Play(aFullPath)) {
            // Decided at once: the engine refused the file.
            FStartingVideo = false;
            emit BalloonRequested();
            FEngine->Stop();
            emit VideoStartFailed();
            done(cfMediaFailed);
            return true;
        }
        // The video resolves while the window goes on; the rest is decided after the wait, and
        // the caller's step runs then.
        FStartingVideo = true;
        FStartPlayed = false;
        FVideoDone = std::move(aDone);
        FWaitTimer->start(qBound(1, FHost->WaitSeconds(), 5) * gWaitUnitMs);
        return true;
    }
    if (IsAudioFile(aFullPath)) {
        SetPlayerWhat(pwMedia, pwAudio);
        emit VideoVisibleChanged(false);
        FEndWatch.Restarted();
        FAppliedLength = -1;
        if (!FEngine->Play(aFullPath)) {
            ShowMessage(tr("Não foi possível reproduzir(abrir) o arquivo."));
            MyException().SetiLogString(QStringLiteral("Não foi possivel reproduzir(abrir) o arquivo."));
            done(cfMediaFailed);
            return true;
        }
        FEngine->Pause();
        emit AnimationChanged(true);
        emit FileShown(aFullPath, QStringLiteral("Player "));
        done(cfMediaLoaded);
        return true;
    }
    if (IsMarkFile(aFullPath)) {
        SetPlayerWhat(pwMarkFile, pwTrecho);
        FHost->OpenMarkFile(aFullPath);
        done(cfMarkOpened);
        return true;
    }
    ShellOpen(aFullPath); // a document, never run as a program
    done(cfOtherFile);
    return true;
}

void TPlayerControl::FinishVideoStart()
{
    FStartingVideo = false;
    const TChosenFileDone done = std::exchange(FVideoDone, {});
    emit BalloonRequested();
    // A video the user paused or stopped while it resolved did play: only one that never
    // showed itself playing failed.
    if (!FStartPlayed && !FEngine->IsPlaying() && !FEngine->IsPaused()) {
        FEngine->Stop();
        emit VideoStartFailed();
        if (done)
            done(cfMediaFailed);
        return;
    }
    if (FEngine->IsPlaying())
        FEngine->Pause();
    ExpandDocked(true);
    emit AnimationChanged(true);
    emit FileShown(FChosenFile, QStringLiteral("Player "));
    if (done)
        done(cfMediaLoaded);
}

void TPlayerControl::SupersedeVideoStart()
{
    if (!FStartingVideo)
        return;
    FWaitTimer->stop();
    FStartingVideo = false;
    if (const TChosenFileDone done = std::exchange(FVideoDone, {}))
        done(cfSuperseded);
}

bool TPlayerControl::FolderPlayAllowed() const
{
    return !FHost->Project();
}

// False means the line is neither video nor audio and sends the callers' loops on to another line.
// A refused file still returns true, so one call does not run down the list with a message per
// file.
bool TPlayerControl::ShowNextFile(const QString &aName, const QString &aCaptionPrefix)
{
    const bool video = IsVideoFile(aName);
    if (!video && !IsAudioFile(aName))
        return false;
    const QString full = FHost->ProjectFolder() + aName;
    emit FileShown(full, aCaptionPrefix);
    emit AnimationChanged(true);
    emit VideoVisibleChanged(video);
    FEndWatch.Restarted();
    FAppliedLength = -1;
    if (!FEngine->Play(full)) {
        ShowMessage(tr("Não foi possível reproduzir(abrir) o arquivo."));
        MyException().SetiLogString(QStringLiteral("Não foi possivel reproduzir(abrir) o arquivo."));
    }
    return true;
}

void TPlayerControl::PlayNextSeq()
{
    // Iterative: a folder of many non-media lines must not deepen the stack.
    while (true) {
        ++FPlayerIndex;
        if (FPlayerIndex < 0 || FPlayerIndex >= FPlayerList.size()) {
            // Parks the index one past the last line so repeated calls do not push it further:
            // with 3 lines, 2 becomes 3 and ends here; the next call makes it 4 and sets it back
            // to 3.
            FPlayerIndex = int(FPlayerList.size());
            if (FPlayerWhatSet.Has(pwVideo))
                ExpandDocked(false);
            return;
        }
        if (ShowNextFile(FPlayerList.at(FPlayerIndex), QStringLiteral("Player ")))
            return;
    }
}

void TPlayerControl::PlayNextRandom()
{
    // A drawn line that is no media leads to another draw, until the sorter has inserted as many
    // entries as its list holds or the sort is stopped. The sorter has its own list, which
    // SetPlayList does not change, hence the bounds check below.
    while (FMySort->iInserted().size() < FMySort->List().size() && !FMySort->iStopSort()) {
        FMySort->Sorteie();
        FPlayerIndex = FMySort->iIndex();
        if (FPlayerIndex < 0 || FPlayerIndex >= FPlayerList.size())
            return;
        if (ShowNextFile(FPlayerList.at(FPlayerIndex), QStringLiteral("Player - ")))
            return;
    }
}

void TPlayerControl::OnEndReached()
{
    const bool stopSort = FMySort->iStopSort();
    // The media of a loaded project ends as one file: marks taken afterwards must not get the
    // positions of another media.
    const TPlayerMode mode = FolderPlayAllowed() ? FPlayerMode : pmPlayOne;
    if (stopSort || mode == pmPlayOne) {
        if (FPlayerWhatSet.Has(pwVideo))
            ExpandDocked(false);
        if (FPlayerWhatSet.Has(pwAudio))
            emit AnimationChanged(false);
        if (stopSort) {
            emit MediaEnded();
            return;
        }
    }
    switch (mode) {
    case pmPlayOne:
        emit AnimationChanged(false);
        break;
    case pmPlaySeq:
        PlayNextSeq();
        break;
    case pmPlayRandom:
        PlayNextRandom();
        break;
    case pmTrecho:
        break;
    }
    if (FPlayerWhatSet.Has(pwMarkFile))
        Seek(0);
    emit MediaEnded();
}

void TPlayerControl::PreviewMark(const QString &aMarkName, TExcerptProject aFrom)
{
    FExcerptProject = std::move(aFrom);
    // The rewind is a move back like the slider's: the excerpts after it are shown again (the
    // engine's own report of the new position comes only later), so a mark previewed a second
    // time is named again.
    SliderChanged(0);
    Seek(0);
    const QStringList list{aMarkName};
    SetPlayerWhat(pwMarkFile, pwTrecho);
    SetPlayList(list);
    StartList(1);
    FHost->FillAcompanhaMarks(list);
    FTrechoIndex = 0;
    if (FHost->ContextBefore() <= 0)
        FHost->MarkShow(0); // with context it is named when play reaches it
    PlayNextTrecho(0);
    ExpandDocked(true);
}

void TPlayerControl::PlayGroup(const QString &aGroupName, TExcerptProject aFrom)
{
    FExcerptProject = std::move(aFrom);
    TMarkProject *project = PlayedProject();
    if (!project)
        return;
    for (int i = 0; i < project->iCountMarks(); ++i)
        if (TMark *mark = project->MarkAt(i))
            mark->setisShowing(false);
    const qint32 length = FEngine->GetLength();
    if (FHost->MarkEnd() != length)
        FHost->SetMarkEnd(length);
    if (FHost->MarkStart() != 0)
        FHost->SetMarkStart(0);
    if (FEngine->GetTime() != 0)
        Seek(0);
    QStringList list;
    int listCount = 1;
    if (project->GetMarkGroup(aGroupName) && project->iMarkGroup()) {
        list = project->iMarkGroup()->iMarks();
        listCount = project->iMarkGroup()->iRepetir();
    }
    SetPlayList(list);
    StartList(listCount);
    FHost->FillAcompanhaMarks(list);
    SetPlayerWhat(pwMarkFile, pwGrupo);
    FTrechoIndex = 0;
    PlayNextTrecho(0);
    ExpandDocked(true);
}

void TPlayerControl::PlayNextTrecho(int aIndex)
{
    TMarkProject *project = PlayedProject();
    const qint32 position = FEngine->GetTime();
    if (project && aIndex >= 0 && aIndex < FPlayerList.size()) {
        project->GetMark(FPlayerList.at(aIndex));
        if (TMark *mark = project->iMark()) {
            const qint32 target = StretchSeekTarget(position, mark->iPointIni(), LineStretch(*mark));
            if (target >= 0)
                Seek(target);
        }
        FLoop.Enter(aIndex);
        emit LoopChanged();
    }
    if (!FEngine->IsPlaying())
        FEngine->Resume();
    // With context before it the excerpt is named when play reaches it (the tracking pass).
    if (FHost->ContextBefore() <= 0)
        FHost->MarkShow(aIndex);
}

void TPlayerControl::SeekToTrecho(int aIndex)
{
    TMarkProject *project = PlayedProject();
    if (!project || aIndex < 0 || aIndex >= FPlayerList.size())
        return;
    project->GetMark(FPlayerList.at(aIndex));
    if (TMark *mark = project->iMark()) {
        const qint32 target = StretchSeekTarget(FEngine->GetTime(), mark->iPointIni(), LineStretch(*mark));
        if (target >= 0)
            Seek(target);
    }
}

bool TPlayerControl::PlayAndPause(const QString &aMediaFile)
{
    // The media the player holds already (the file list loaded it, or the project is opened
    // again by "Salvar") stays as it is: loaded again it would start over and, paused before its
    // first picture, show none at all.
    if ((FEngine->IsPaused() || FEngine->IsPlaying()) && !FStartingVideo
        && QUrl(FEngine->GetMrl()).toLocalFile() == QFileInfo(aMediaFile).absoluteFilePath())
        return true;
    SupersedeVideoStart();
    FEndWatch.Restarted();
    FAppliedLength = -1;
    if (!FEngine->Play(aMediaFile))
        return false;
    FEngine->Pause();
    emit FileShown(aMediaFile, QStringLiteral("Player "));
    return true;
}

void TPlayerControl::OnTime(qint32 aMs)
{
    if (FEngine->IsPlaying())
        emit FrameBackCleared();
    if (FStartingVideo)
        FStartPlayed = true;
    emit PositionShown(aMs);
    SliderChanged(aMs);
    const bool excerpts = PlaysExcerpts();
    if (excerpts && ExcerptPosition(aMs, false)) {
        // A turn back (its seek is awaited by the end-slider watch too) or the pause at the end.
        FLastPoint = aMs;
        emit PositionChanged(aMs);
        return;
    }
    const bool crossed = FEndWatch.Position(aMs, FHost->MarkEnd());
    // While excerpts play, an end slider standing at the end of the excerpt being played is that
    // excerpt's end: its repeats and context decide (ExcerptPosition).
    const TMark *playing = excerpts && FLoop.Line() >= 0 ? LineMark(FLoop.Line()) : nullptr;
    const bool excerptEnd = playing && FHost->MarkEnd() == playing->iPointFim();
    if (crossed && !excerptEnd && (FPlayerWhatSet.Has(pwMarkFile) || FHost->ProjectOpen()) && FEngine->IsPlaying())
        FEngine->Pause();
    if (excerpts)
        FHost->TrackingPass(aMs);
    FLastPoint = aMs;
    emit PositionChanged(aMs);
}

void TPlayerControl::SliderChanged(qint32 aValue)
{
    if (FHost->ProjectOpen() && aValue < FLastPoint)
        ResetShownAfterBackwardMove(PlayedProject(), aValue, FLastPoint);
}

void TPlayerControl::OnLength(qint32 aMs)
{
    // libvlc reports the same length again while playing (after a resume or a seek); the editors'
    // sliders are set from it only when it changes, so an end slider set meanwhile stays.
    if (FStartingVideo && aMs > 0)
        FStartPlayed = true;
    if (aMs == FAppliedLength)
        return;
    FAppliedLength = aMs;
    FHost->ApplyMediaLength(aMs);
    emit LengthShown(aMs);
    emit LengthChanged(aMs);
}

void TPlayerControl::OnError()
{
    const QString mrl = FEngine->GetMrl();
    // A video still resolving is decided when its wait ends (it is not playing then).
    FStartPlayed = false;
    FEngine->Stop();
    emit AnimationChanged(false);
    ShowMessage(tr("Erro ao executar mídia.") + mrl);
}

void TPlayerControl::Resume()
{
    emit FrameBackCleared();
    // Play goes on from here: an end bar at this very position (kept after a mark was inserted)
    // is behind the play, not ahead of it.
    FEndWatch.Resumed(FEngine->GetTime());
    FEngine->Resume();
    emit AnimationChanged(true);
}

void TPlayerControl::PauseAction()
{
    FEngine->Pause();
    emit AnimationChanged(false);
}

void TPlayerControl::StopAction()
{
    emit FrameBackCleared();
    if (FStartingVideo && (FEngine->IsPlaying() || FEngine->IsPaused()))
        FStartPlayed = true;
    FEngine->Stop();
    emit AnimationChanged(false);
}

void TPlayerControl::PositionZero()
{
    Seek(0);
}

void TPlayerControl::PrevFrame()
{
    Seek(PrevFrameTarget(FEngine->GetTime()));
}

void TPlayerControl::NextFrame()
{
    emit FrameBackCleared();
    FEngine->NextFrame();
}

void TPlayerControl::FrameBack()
{
    if (!FEngine->IsPlaying() && !FEngine->IsPaused())
        return;
    FEndWatch.Restarted();
    FExcerptWatch.Restarted();
    FEngine->PrevFrame();
    if (FEngine->PrevFrameExact())
        emit FrameBackCleared();
    else
        emit FrameBackShown(FEngine->GetTime());
}

void TPlayerControl::PlayNext()
{
    if (!FolderPlayAllowed())
        return;
    if (FPlayerMode == pmPlaySeq)
        PlayNextSeq();
    else if (FPlayerMode == pmPlayRandom)
        PlayNextRandom();
}

void TPlayerControl::PlayFromMarkIni()
{
    Seek(FHost->MarkStart());
    FEngine->Resume();
}

void TPlayerControl::SeekTo(qint32 aMs)
{
    // Must run before the seek, while FLastPoint still holds the position being left.
    SliderChanged(aMs);
    Seek(aMs);
}

void TPlayerControl::ToggleFromSurface()
{
    if (FEngine->IsPlaying())
        FEngine->Pause();
    else
        FEngine->Resume();
}

void TPlayerControl::ToggleFromAnimation()
{
    if (FEngine->IsPlaying())
        PauseAction();
    else
        Resume();
}

bool TPlayerControl::Snapshot(const QString &aFileName)
{
    return FEngine->TakeSnapshot(aFileName);
}

void TPlayerControl::ExpandDocked(bool aExpand)
{
    if (FPlayerWindow != pwinDocked || !FHost->ExpandVideo())
        return;
    emit ExpandRequested(aExpand);
}

// During excerpt or group play the path is rebuilt from the project file's folder and the trimmed
// media name and extension: folder /p, name "aula " and extension "mp4" give /p/aula.mp4.
QString TPlayerControl::ReplayFile(const QString &aShownFile) const
{
    TMarkProject *project = FHost->Project();
    if (FPlayerWhatSet.Has(pwMarkFile) && project) {
        QString folder = QFileInfo(project->MarkFileName()).absolutePath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder + project->iMediaFileName().trimmed() + QLatin1Char('.') + project->iMediaFileExt().trimmed();
    }
    return aShownFile;
}
