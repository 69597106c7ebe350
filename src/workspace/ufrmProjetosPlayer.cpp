#include "ufrmProjetosPlayer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QCheckBox>
#include <QTabWidget>

#include "platform/uMediaEngine.h"
#include "platform/uVideoSurface.h"
#include "platform/uVlcMediaEngine.h"
#include "playback/core/uPlayerLogic.h"
#include "playback/uPlayerHost.h"
#include "playback/uWorkspacePlayerFull.h"
#include "project/uMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmProjetosTracking.h"
#include "widgets/uPages.h"


namespace {
// The workspace window as seen by its player, given at the player's creation; once the window
// is gone the host answers as with no project.
class TWorkspacePlayerHost : public TPlayerHost
{
public:
    explicit TWorkspacePlayerHost(TfrmProjetos *aWindow) : FWindow(aWindow) {}

    TMarkProject *Project() const override { return W() ? W()->iMarkProject() : nullptr; }
    bool ProjectOpen() const override { return W() && W()->iStatusProject().Has(mmrkAberto); }
    QString ProjectFolder() const override
    {
        if (!W())
            return {};
        return W()->Open().Folder();
    }
    bool ExpandVideo() const override
    {
        return W() && W()->Options().PlayerExpandVideo();
    }
    int WaitSeconds() const override { return W() ? W()->Options().WaitSetToResolve() : 1; }
    int PlayModeIndex() const override { return W() ? W()->Options().PlayerTocar() : 0; }
    qint32 MarkStart() const override { return W() ? W()->MarksPanel()->MarkStart() : 0; }
    qint32 MarkEnd() const override { return W() ? W()->MarksPanel()->MarkEnd() : 0; }
    void SetMarkStart(qint32 aMs) override
    {
        if (W())
            W()->MarksPanel()->SetMarkStart(aMs);
    }
    void SetMarkEnd(qint32 aMs) override
    {
        if (W())
            W()->MarksPanel()->SetMarkEnd(aMs);
    }
    void ApplyMediaLength(qint32 aLength) override
    {
        TfrmProjetos *w = W();
        // A length of 0 comes while a media loads: the bars keep their range and positions.
        if (!w || aLength <= 0)
            return;
        const bool oldMove = w->Open().MarkMove();
        w->Open().SetMarkMove(true);
        const TLengthResets resets = BarsResetByLength(w->Open().LastMarkIni(), w->Open().LastMarkFim(), w->Open().LastPointNoteIni());
        w->MarksPanel()->ApplyMediaLength(aLength, resets.MarkStart, resets.MarkEnd);
        w->PointNotePanel()->ApplyMediaLength(aLength, resets.PointNote);
        w->Open().SetMarkMove(oldMove);
    }
    void FillAcompanhaMarks(const QStringList &aNames) override
    {
        if (W())
            W()->AcompanhaPanel()->FillAcompanhaMarks(aNames);
    }
    void MarkShow(int aIndex) override
    {
        if (W())
            W()->AcompanhaPanel()->MarkShow(aIndex);
    }
    void TrackingPass(qint32 aPosition) override
    {
        Q_UNUSED(aPosition)
        if (W() && W()->AcompanhaPanel())
            W()->AcompanhaPanel()->StartTrackingPass();
    }
    qint32 ContextBefore() const override { return W() ? W()->Options().ContextoAntes() : 0; }
    qint32 ContextAfter() const override { return W() ? W()->Options().ContextoDepois() : 0; }
    bool PausesAfterLast() const override
    {
        // While the marks page is shown the user is editing: play goes on past the last excerpt.
        return !W() || !PageShown(W()->MarksPanel());
    }
    void NewPointNote() override
    {
        if (W())
            W()->PointNotePanel()->btnNoteAddClick();
    }
    void OpenMarkFile(const QString &aFullPath) override
    {
        if (W())
            W()->OpenProject(aFullPath);
    }

private:
    TfrmProjetos *W() const { return FWindow.data(); }
    QPointer<TfrmProjetos> FWindow;
};
} // namespace

TPlayerHost *NewWorkspacePlayerHost(QWidget *aWorkspace)
{
    return new TWorkspacePlayerHost(qobject_cast<TfrmProjetos *>(aWorkspace));
}

void InstallWorkspacePlayer()
{
    TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
        auto *surface = new TVideoSurface;
        auto *engine = new TVlcMediaEngine(surface);
        return new TWorkspacePlayerFull(engine, surface, NewWorkspacePlayerHost(aParent), aParent);
    });
}
