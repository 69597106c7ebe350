#include "ufrmProjetosTimeline.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "platform/analysis/uThumbnails.h"
#include "platform/analysis/uWaveform.h"
#include "platform/uMediaEngine.h"
#include "playback/core/uTimelineSource.h"
#include "playback/uTimelineView.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/core/uOpenProject.h"
#include "ufrmProjetosMarks.h"
#include "ufrmProjetosNotes.h"
#include "uProjectUndo.h"
#include "widgets/uPages.h"

TTimelinePanel::TTimelinePanel(TOpenProject &aOpen, TProjectUndo &aUndo, TWorkspacePlayer *aPlayer, TMarksPanel &aMarks,
                               TPointNotePanel &aNotes, QWidget *aWindow)
    : QWidget(aWindow), FOpen(aOpen), FPlayer(aPlayer), FMarks(aMarks), FNotes(aNotes),
      FSource(std::make_unique<TMarkProjectTimelineSource>()), FUndoStack(aUndo)
{
    setObjectName(QStringLiteral("pnlTimeline"));
    TOpenProject &open = FOpen;
    FView = new TTimelineView(this);
    FView->setObjectName(QStringLiteral("tlTimeline"));
    FView->SetSource(FSource.get());
    FWaveform = new TWaveformProducer(QString(), this);
    FThumbnails = new TThumbnailProducer(QString(), this);

    FUndo = new QAction(this);
    FUndo->setObjectName(QStringLiteral("actUndo"));
    FUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FRedo = new QAction(this);
    FRedo->setObjectName(QStringLiteral("actRedo"));
    FRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *a : {FUndo, FRedo}) {
        // Anywhere in the workspace window; a text box keeps these keys for its own text.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        aWindow->addAction(a);
    }
    QUndoStack *stack = FUndoStack.Stack();
    connect(FUndo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(FRedo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::indexChanged, this, [this] { Retranslate(); });
    connect(stack, &QUndoStack::cleanChanged, this, [this] { Retranslate(); });

    auto button = [this](const char *aName, QAction *aAction) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(aName));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (aAction)
            b->setDefaultAction(aAction);
        return b;
    };
    FUndoButton = button("btnTimelineUndo", FUndo);
    FRedoButton = button("btnTimelineRedo", FRedo);
    FFitButton = button("btnTimelineFit", nullptr);
    connect(FFitButton, &QToolButton::clicked, FView, &TTimelineView::Fit);
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(FUndoButton);
    buttons->addWidget(FRedoButton);
    buttons->addWidget(FFitButton);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FView, 1);
    layout->addLayout(buttons);

    // The open project.
    connect(&open, &TOpenProject::projectReset, this, &TTimelinePanel::ProjectReset);
    connect(&open, &TOpenProject::marksReset, FView, &TTimelineView::MarksReset);
    connect(&open, &TOpenProject::markInserted, FView, &TTimelineView::MarksReset);
    connect(&open, &TOpenProject::markChanged, this, &TTimelinePanel::MarkChanged);
    connect(&open, &TOpenProject::groupsChanged, this, [this] {
        FSource->GroupsChanged();
        FView->MarksReset();
    });
    connect(&open, &TOpenProject::notesReset, FView, &TTimelineView::NotesChanged);
    connect(&open, &TOpenProject::noteInserted, FView, &TTimelineView::NotesChanged);
    connect(&open, &TOpenProject::noteChanged, FView, &TTimelineView::NotesChanged);
    connect(&open, &TOpenProject::statusChanged, this, [this](TWsStatusSet aSet) {
        if (aSet == wssProject)
            FView->SetReadOnly(!FOpen.IsOpenForEditing());
    });
    FView->SetReadOnly(true);

    // The player.
    if (TWorkspacePlayer *player = FPlayer) {
        connect(player, &TWorkspacePlayer::PositionChanged, this, [this, player](qint32 aMs) {
            FView->SetPlaying(player->Engine() && player->Engine()->IsPlaying());
            FView->SetPosition(aMs);
            ShowPlayingExcerpt();
        });
        connect(player, &TWorkspacePlayer::LengthChanged, this, &TTimelinePanel::MediaLength);
    }
    connect(FWaveform, &TWaveformProducer::partial, this,
            [this](const QString &, const TWaveform &aWaveform) { FView->SetWaveform(aWaveform, 500); });
    connect(FWaveform, &TWaveformProducer::ready, this,
            [this](const QString &, const TWaveform &aWaveform) { FView->SetWaveform(aWaveform); });
    connect(FWaveform, &TWaveformProducer::failed, FView, &TTimelineView::ClearWaveform);

    // The group selected in the groups grid: its marks stand out.
    connect(&FMarks, &TMarksPanel::GroupClicked, this, [this](const QString &aName) {
        FSource->SetSelectedGroup(aName);
        FView->MarksReset();
    });

    // What the timeline asks for.
    connect(FView, &TTimelineView::seekRequested, this, [this](qint64 aMs) {
        if (TWorkspacePlayer *player = FPlayer) {
            player->SeekFromEditor(qint32(aMs));
            FView->SetPosition(aMs);
        }
    });
    connect(FView, &TTimelineView::markSelected, this, &TTimelinePanel::SelectMark);
    connect(FView, &TTimelineView::markPreviewRequested, this, [this](int aIndex) {
        SelectMark(aIndex);
        TMarkProject *project = FOpen.Project();
        if (FPlayer && project && aIndex < project->iCountMarks())
            FPlayer->PreviewMark(project->MarkAt(aIndex)->iNome());
    });
    connect(FView, &TTimelineView::markRangeChanged, this, &TTimelinePanel::MoveMark);
    connect(FView, &TTimelineView::rangeProposed, this, &TTimelinePanel::ProposeRange);
    connect(FView, &TTimelineView::markMenuRequested, this, &TTimelinePanel::ShowMarkMenu);
    connect(FView, &TTimelineView::noteSelected, this, [this](int aIndex) {
        TMarkProject *project = FOpen.Project();
        if (!project || aIndex >= project->iCountNotes())
            return;
        // The note's page, the note loaded as a double-click on its row loads it.
        ShowPage(&FNotes);
        FNotes.ShowPointNote(project->PointNoteAt(aIndex)->iName());
    });
    Retranslate();
}

TTimelinePanel::~TTimelinePanel() = default;

QUndoStack *TTimelinePanel::UndoStack() const
{
    return FUndoStack.Stack();
}

void TTimelinePanel::Push(QUndoCommand *aCommand)
{
    FUndoStack.Push(aCommand);
}

void TTimelinePanel::Retranslate()
{
    QUndoStack *stack = FUndoStack.Stack();
    FUndo->setText(stack->canUndo() ? tr("Desfazer %1").arg(stack->undoText()) : tr("Desfazer"));
    FRedo->setText(stack->canRedo() ? tr("Refazer %1").arg(stack->redoText()) : tr("Refazer"));
    FUndo->setEnabled(stack->canUndo());
    FRedo->setEnabled(stack->canRedo());
    FUndo->setToolTip(FUndo->text() + QStringLiteral(" (Ctrl+Z)"));
    FRedo->setToolTip(FRedo->text() + QStringLiteral(" (Ctrl+Shift+Z, Ctrl+Y)"));
    // The buttons show the short captions; the actions' texts (with what they undo) are their hints.
    FUndoButton->setText(tr("Desfazer"));
    FRedoButton->setText(tr("Refazer"));
    FFitButton->setText(tr("Ajustar"));
    FFitButton->setToolTip(tr("Mostrar toda a mídia na linha do tempo (0)"));
}

void TTimelinePanel::ProjectReset()
{
    FExcerptName.clear();
    FView->SetPlayingExcerpt(-1);
    FSource->SetSelectedGroup(QString());
    FSource->SetProject(FOpen.Project());
    FView->SetReadOnly(!FOpen.IsOpenForEditing());
    FView->MarksReset();
    FView->NotesChanged();
    if (FOpen.Project())
        RequestWaveform();
}

void TTimelinePanel::ShowPlayingExcerpt()
{
    // While marks play as excerpts (one mark, a group), the one playing is drawn highlighted.
    const QString name = FPlayer ? FPlayer->PlayingExcerpt() : QString();
    if (name == FExcerptName)
        return;
    FExcerptName = name;
    int index = -1;
    if (const TMark *mark = FOpen.FindMark(name))
        for (int i = 0; i < FOpen.Project()->iCountMarks() && index < 0; ++i)
            if (FOpen.Project()->MarkAt(i) == mark)
                index = i;
    FView->SetPlayingExcerpt(index);
}

void TTimelinePanel::MarkChanged(TMark *aMark)
{
    const TMarkProject *project = FOpen.Project();
    if (!project)
        return;
    for (int i = project->iCountMarks() - 1; i >= 0; --i)
        if (project->MarkAt(i) == aMark) {
            FView->MarkChanged(i);
            return;
        }
    FView->MarksReset();
}

void TTimelinePanel::MediaLength(qint32 aMs)
{
    FView->SetDuration(aMs);
    FView->Fit();
    RequestWaveform();
}

void TTimelinePanel::RequestWaveform()
{
    // The waveform of the media loaded (the project's, or the file chosen in the list).
    // The engine may tell a length more than once for one file: the same file, unchanged, is
    // not read again.
    const QString file = FOpen.ChosenFile();
    const QDateTime stamp = QFileInfo(file).lastModified();
    if (file != FWaveformFile || stamp != FWaveformStamp) {
        FWaveformFile = file;
        FWaveformStamp = stamp;
        FView->ClearWaveform();
        FView->SetThumbnails(file.isEmpty() ? nullptr : FThumbnails, file);
        if (!file.isEmpty())
            FWaveform->Request(file);
    }
}

void TTimelinePanel::SelectMark(int aIndex)
{
    TMarkProject *project = FOpen.Project();
    if (!project || aIndex < 0 || aIndex >= project->iCountMarks())
        return;
    FView->SetSelectedMark(aIndex);
    FMarks.ShowMark(project->MarkAt(aIndex)->iNome());
}

void TTimelinePanel::MoveMark(int aIndex, qint32 aStart, qint32 aEnd)
{
    TOpenProject &open = FOpen;
    TMarkProject *project = open.Project();
    if (!project || aIndex < 0 || aIndex >= project->iCountMarks())
        return;
    TMark *mark = project->MarkAt(aIndex);
    const TMarkFields before = MarkFieldsOf(*mark);
    TMarkFields after = before;
    after.PointIni = aStart;
    after.PointFim = aEnd;
    after.TimeIni = TMediaEngine::TimeText(aStart);
    after.TimeFim = TMediaEngine::TimeText(aEnd);
    after.Duration = TMediaEngine::TimeText((aEnd / 1000 - aStart / 1000) * 1000);
    Push(new TMarkFieldsCommand(open, mark, before, after, tr("mover \"%1\"").arg(mark->iNome())));
    // The editor shows the mark as it is now.
    SelectMark(aIndex);
}

void TTimelinePanel::AddColourPalette(QMenu *aMenu, const QString &aPrefix, TMark *aMark, TMarkGroup *aGroup,
                                      TOpenProject &aOpen, TProjectUndo &aUndo)
{
    static const struct
    {
        const char *Colour;
        const char *Name;
    } palette[] = {{"#d9534f", QT_TR_NOOP("Vermelho")}, {"#f0ad4e", QT_TR_NOOP("Laranja")},
                   {"#f7e04b", QT_TR_NOOP("Amarelo")},  {"#5cb85c", QT_TR_NOOP("Verde")},
                   {"#5bc0de", QT_TR_NOOP("Ciano")},    {"#4a86c8", QT_TR_NOOP("Azul")},
                   {"#9b59b6", QT_TR_NOOP("Roxo")},     {"#8d6e63", QT_TR_NOOP("Marrom")}};
    if (!aGroup && !aMark)
        return;
    TMark *mark = aGroup ? nullptr : aMark;
    const QString now = aGroup ? aGroup->iCor() : aMark->iCor();
    const QString what =
        aGroup ? tr("cor do grupo \"%1\"").arg(aGroup->iName()) : tr("cor de \"%1\"").arg(aMark->iNome());
    for (const auto &p : palette) {
        const QString colour = QLatin1String(p.Colour);
        QPixmap swatch(14, 14);
        swatch.fill(QColor::fromString(colour));
        QAction *a = aMenu->addAction(QIcon(swatch), tr(p.Name));
        a->setObjectName(aPrefix + colour);
        a->setCheckable(true);
        a->setChecked(now.compare(colour, Qt::CaseInsensitive) == 0);
        connect(a, &QAction::triggered, aMenu, [&aOpen, &aUndo, mark, aGroup, now, colour, what] {
            aUndo.Push(new TColourCommand(aOpen, mark, aGroup, now, colour, what));
        });
    }
    aMenu->addSeparator();
    QAction *none = aMenu->addAction(aGroup ? tr("Sem cor") : tr("Sem cor própria (a do grupo)"));
    none->setObjectName(aPrefix + QStringLiteral("none"));
    none->setEnabled(!now.isEmpty());
    connect(none, &QAction::triggered, aMenu, [&aOpen, &aUndo, mark, aGroup, now, what] {
        aUndo.Push(new TColourCommand(aOpen, mark, aGroup, now, QString(), what));
    });
}

void TTimelinePanel::ShowMarkMenu(int aIndex, const QPoint &aGlobal)
{
    TOpenProject &open = FOpen;
    TMarkProject *project = open.Project();
    if (!project || !open.IsOpenForEditing() || aIndex < 0 || aIndex >= project->iCountMarks())
        return;
    TMark *mark = project->MarkAt(aIndex);
    delete FMarkMenu;
    FMarkMenu = new QMenu(this);
    FMarkMenu->setObjectName(QStringLiteral("mnuTimelineMark"));
    FMarkMenu->setAttribute(Qt::WA_DeleteOnClose, false);
    QMenu *own = FMarkMenu->addMenu(tr("Cor da marca"));
    own->setObjectName(QStringLiteral("mnuMarkColour"));
    AddColourPalette(own, QStringLiteral("actMarkColour"), mark, nullptr, FOpen, FUndoStack);
    for (int g = 0; g < project->iCountGroups(); ++g) {
        TMarkGroup *group = project->MarkGroupAt(g);
        if (group->isDeleted()
            || !std::any_of(group->iMarks().cbegin(), group->iMarks().cend(),
                            [mark](const QString &m) { return m.compare(mark->iNome(), Qt::CaseInsensitive) == 0; }))
            continue;
        QMenu *sub = FMarkMenu->addMenu(tr("Cor do grupo \"%1\"").arg(group->iName()));
        sub->setObjectName(QStringLiteral("mnuGroupColour%1").arg(g));
        AddColourPalette(sub, QStringLiteral("actGroupColour%1_").arg(g), nullptr, group, FOpen, FUndoStack);
    }
    FMarkMenu->popup(aGlobal);
}

void TTimelinePanel::ProposeRange(qint32 aStart, qint32 aEnd)
{
    if (!FOpen.IsOpenForEditing())
        return;
    FMarks.ProposeMark(aStart, aEnd);
}
