#include "ufrmProjetosLayers.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "platform/uMediaEngine.h"
#include "playback/core/uTimelineSource.h"
#include "playback/uTimelineView.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectLayers.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmMarkExchange.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {
constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

QIcon Swatch(const QString &aColour)
{
    QPixmap swatch(14, 14);
    swatch.fill(QColor::fromString(aColour));
    return QIcon(swatch);
}
} // namespace

TLayersPanel::TLayersPanel(TfrmProjetos *aWorkspace)
    : QWidget(aWorkspace), FWorkspace(aWorkspace), FLayers(new TProjectLayers(this))
{
    setObjectName(QStringLiteral("pnlLayers"));
    lblLayersInfo = new QLabel(this);
    lblLayersInfo->setObjectName(QStringLiteral("lblLayersInfo"));
    lblLayersInfo->setWordWrap(true);
    lstLayers = new QListWidget(this);
    lstLayers->setObjectName(QStringLiteral("lstLayers"));
    // A row longer than the narrow pane goes on in a second line instead of being cut.
    lstLayers->setWordWrap(true);
    lstLayers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnLayerColour = new QPushButton(this);
    btnLayerColour->setObjectName(QStringLiteral("btnLayerColour"));
    FColourMenu = new QMenu(btnLayerColour);
    FColourMenu->setObjectName(QStringLiteral("mnuLayerColour"));
    btnLayerColour->setMenu(FColourMenu);
    tvLayerItems = new QTreeWidget(this);
    tvLayerItems->setObjectName(QStringLiteral("tvLayerItems"));
    // The left pane is narrow: the name takes the room, the time column shows where an item
    // starts (its whole time is in its tooltip and in the text below), the headings span both.
    tvLayerItems->setColumnCount(2);
    tvLayerItems->setRootIsDecorated(true);
    tvLayerItems->setIndentation(12);
    tvLayerItems->header()->setStretchLastSection(false);
    tvLayerItems->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvLayerItems->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mmoLayerItem = new QPlainTextEdit(this);
    mmoLayerItem->setObjectName(QStringLiteral("mmoLayerItem"));
    mmoLayerItem->setReadOnly(true);
    mmoLayerItem->setMaximumHeight(90);
    btnLayerPlay = new QPushButton(this);
    btnLayerPlay->setObjectName(QStringLiteral("btnLayerPlay"));
    btnLayerCopy = new QPushButton(this);
    btnLayerCopy->setObjectName(QStringLiteral("btnLayerCopy"));

    // One above the other: the left pane is narrow.
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnLayerPlay);
    buttons->addWidget(btnLayerCopy);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblLayersInfo);
    layout->addWidget(lstLayers, 2);
    layout->addWidget(btnLayerColour, 0, Qt::AlignLeft);
    layout->addWidget(tvLayerItems, 3);
    layout->addWidget(mmoLayerItem, 1);
    layout->addLayout(buttons);

    // The layers themselves.
    connect(FLayers, &TProjectLayers::layersReset, this, [this] {
        FillList();
        UpdateTimeline();
    });
    connect(FLayers, &TProjectLayers::layerChanged, this, [this](int aLayer) {
        UpdateRow(aLayer);
        UpdateTimeline();
    });
    connect(FLayers, &TProjectLayers::layerAboutToRead, this, &TLayersPanel::LayerAboutToRead);
    connect(FLayers, &TProjectLayers::layerRead, this, &TLayersPanel::LayerRead);
    TOpenProject &open = FWorkspace->Open();
    connect(&open, &TOpenProject::chosenFileChanged, this, [this] {
        const QString media = FWorkspace->Open().ChosenFile();
        if (media.isEmpty())
            FLayers->Clear();
        else
            FLayers->SetMedia(media, LoggedUser());
    });
    // Copying needs the user's own project open for editing.
    connect(&open, &TOpenProject::statusChanged, this, [this] { ShowChosen(); });

    // The list: the current row's items below it, the check boxes show or hide.
    connect(lstLayers, &QListWidget::currentRowChanged, this, [this] {
        FillItems();
        ShowChosen();
    });
    connect(lstLayers, &QListWidget::itemChanged, this, [this](QListWidgetItem *aItem) {
        if (FFilling)
            return;
        FLayers->SetChecked(lstLayers->row(aItem), aItem->checkState() == Qt::Checked);
    });
    connect(FColourMenu, &QMenu::aboutToShow, this, &TLayersPanel::ChooseColour);
    connect(tvLayerItems, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *aItem) {
        if (FFilling)
            return;
        FKind = aItem ? TItemKind(aItem->data(0, kKindRole).toInt()) : ikNone;
        FName = aItem ? aItem->data(0, kNameRole).toString() : QString();
        ShowChosen();
    });
    // A double-click or Enter on an item plays it.
    connect(tvLayerItems, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *aItem) {
        if (aItem && aItem->data(0, kKindRole).toInt() != ikNone)
            PlayChosen();
    });
    connect(btnLayerPlay, &QPushButton::clicked, this, &TLayersPanel::PlayChosen);
    connect(btnLayerCopy, &QPushButton::clicked, this, &TLayersPanel::CopyChosen);

    // The timeline.
    TTimelineView *view = FWorkspace->TimelinePanel()->View();
    connect(view, &TTimelineView::layerMarkSelected, this, [this](int aViewLayer, int aIndex) {
        const int layer = LayerOfView(aViewLayer);
        if (const TMarkProject *p = FLayers->Project(layer); p && aIndex < p->iCountMarks())
            ChooseItem(layer, ikMark, p->MarkAt(aIndex)->iNome());
    });
    connect(view, &TTimelineView::layerNoteSelected, this, [this](int aViewLayer, int aIndex) {
        const int layer = LayerOfView(aViewLayer);
        if (const TMarkProject *p = FLayers->Project(layer); p && aIndex < p->iCountNotes())
            ChooseItem(layer, ikNote, p->PointNoteAt(aIndex)->iName());
    });
    connect(view, &TTimelineView::layerMarkPreviewRequested, this, [this](int aViewLayer, int aIndex) {
        const int layer = LayerOfView(aViewLayer);
        if (const TMarkProject *p = FLayers->Project(layer); p && aIndex < p->iCountMarks()) {
            ChooseItem(layer, ikMark, p->MarkAt(aIndex)->iNome());
            PlayChosen();
        }
    });
    connect(view, &TTimelineView::layerMenuRequested, this, &TLayersPanel::ShowLayerMenu);
    Retranslate();
    FillList();
}

TLayersPanel::~TLayersPanel() = default;

void TLayersPanel::Retranslate()
{
    btnLayerColour->setText(tr("Cor da camada"));
    btnLayerColour->setToolTip(tr("A cor da camada selecionada na linha do tempo"));
    tvLayerItems->setHeaderLabels({tr("Da camada"), tr("Tempo")});
    tvLayerItems->setAccessibleName(tr("Marcas, grupos e notas da camada"));
    lstLayers->setAccessibleName(tr("Camadas"));
    mmoLayerItem->setAccessibleName(tr("Texto do item da camada"));
    btnLayerPlay->setText(tr("Reproduzir"));
    btnLayerPlay->setToolTip(tr("Toca a marca ou o grupo escolhido (uma nota: a partir da sua posição)"));
    btnLayerCopy->setText(tr("Copiar para o meu projeto"));
    FillList();
}

// ---------------------------------------------------------------------------------------------
// The list of layers

void TLayersPanel::FillList()
{
    FFilling = true;
    const QString current = FLayers->Path(CurrentLayer());
    lstLayers->clear();
    for (int i = 0; i < FLayers->Count(); ++i) {
        auto *item = new QListWidgetItem(lstLayers);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        UpdateRow(i);
    }
    const int row = FLayers->IndexOf(current);
    lstLayers->setCurrentRow(row >= 0 ? row : (FLayers->Count() > 0 ? 0 : -1));
    if (FLayers->MediaFile().isEmpty())
        lblLayersInfo->setText(tr("Escolha um arquivo de mídia: as marcas que outras pessoas têm para ele aparecem "
                                  "aqui, para ver na linha do tempo."));
    else if (FLayers->Count() == 0)
        lblLayersInfo->setText(tr("Nenhuma outra pessoa tem marcas para esta mídia nesta pasta."));
    else
        lblLayersInfo->setText(tr("Marcas de outras pessoas para esta mídia. As marcadas aparecem na linha do tempo, "
                                  "sob as suas; nada delas é gravado."));
    FFilling = false;
    FillItems();
    ShowChosen();
}

void TLayersPanel::UpdateRow(int aLayer)
{
    QListWidgetItem *item = lstLayers->item(aLayer);
    if (!item)
        return;
    const bool filling = FFilling;
    FFilling = true;
    QString state;
    switch (FLayers->State(aLayer)) {
    case TProjectLayers::lsHidden:
        break;
    case TProjectLayers::lsReading:
        state = tr("lendo…");
        break;
    case TProjectLayers::lsWaiting:
        state = tr("aguardando o fim de uma gravação");
        break;
    case TProjectLayers::lsShown:
        if (const TMarkProject *p = FLayers->Project(aLayer)) {
            int marks = 0, notes = 0;
            for (int i = 0; i < p->iCountMarks(); ++i)
                marks += p->MarkAt(i)->isDeleted() ? 0 : 1;
            for (int i = 0; i < p->iCountNotes(); ++i)
                notes += p->PointNoteAt(i)->isDeleted() ? 0 : 1;
            state = tr("marcas: %1, notas: %2").arg(marks).arg(notes);
        }
        break;
    case TProjectLayers::lsProblem:
        state = tr("não pode ser mostrada: %1").arg(FLayers->Problem(aLayer));
        break;
    }
    item->setText(state.isEmpty() ? FLayers->Label(aLayer) : tr("%1 — %2").arg(FLayers->Label(aLayer), state));
    item->setIcon(Swatch(FLayers->Colour(aLayer)));
    item->setCheckState(FLayers->IsChecked(aLayer) ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(item->text() + u'\n' + QDir::toNativeSeparators(FLayers->Path(aLayer))
                     + (FLayers->Problem(aLayer).isEmpty() ? QString() : u'\n' + FLayers->Problem(aLayer)));
    FFilling = filling;
    if (aLayer == CurrentLayer() && !FFilling)
        FillItems();
}

int TLayersPanel::CurrentLayer() const
{
    const int row = lstLayers->currentRow();
    return row >= 0 && row < FLayers->Count() ? row : -1;
}

void TLayersPanel::ChooseColour()
{
    FColourMenu->clear();
    const int layer = CurrentLayer();
    for (const QString &colour : TProjectLayers::Palette()) {
        QAction *a = FColourMenu->addAction(Swatch(colour), colour);
        a->setObjectName(QStringLiteral("actLayerColour") + colour);
        a->setCheckable(true);
        a->setChecked(FLayers->Colour(layer) == colour);
        a->setEnabled(layer >= 0);
        connect(a, &QAction::triggered, this, [this, layer, colour] { FLayers->SetColour(layer, colour); });
    }
}

// ---------------------------------------------------------------------------------------------
// What a layer holds

void TLayersPanel::FillItems()
{
    const int layer = CurrentLayer();
    const TMarkProject *project = FLayers->Project(layer);
    const bool filling = FFilling;
    FFilling = true;
    tvLayerItems->clear();
    FItemsOf = FLayers->Path(layer);
    if (project) {
        auto add = [this](QTreeWidgetItem *aParent, TItemKind aKind, const QString &aName, const QString &aTime,
                          const QString &aWhole) {
            auto *item = new QTreeWidgetItem(aParent, {aName, aTime});
            item->setData(0, kKindRole, int(aKind));
            item->setData(0, kNameRole, aName);
            item->setToolTip(0, aName + u'\n' + aWhole);
            item->setToolTip(1, aName + u'\n' + aWhole);
            if (aKind == FKind && aName == FName)
                tvLayerItems->setCurrentItem(item);
            return item;
        };
        auto *marks = new QTreeWidgetItem(tvLayerItems, {tr("Marcas")});
        auto *groups = new QTreeWidgetItem(tvLayerItems, {tr("Grupos")});
        auto *notes = new QTreeWidgetItem(tvLayerItems, {tr("Notas de posição")});
        for (QTreeWidgetItem *top : {marks, groups, notes}) {
            top->setData(0, kKindRole, int(ikNone));
            top->setExpanded(true);
            top->setFirstColumnSpanned(true);
        }
        for (int i = 0; i < project->iCountMarks(); ++i)
            if (const TMark *m = project->MarkAt(i); !m->isDeleted())
                add(marks, ikMark, m->iNome(), TMediaEngine::TimeText(m->iPointIni()),
                    tr("%1 a %2").arg(TMediaEngine::TimeText(m->iPointIni()), TMediaEngine::TimeText(m->iPointFim())));
        for (int i = 0; i < project->iCountGroups(); ++i)
            if (const TMarkGroup *g = project->MarkGroupAt(i); !g->isDeleted())
                add(groups, ikGroup, g->iName(), QString::number(g->iMarks().size()),
                    tr("marcas: %1").arg(g->iMarks().size()));
        for (int i = 0; i < project->iCountNotes(); ++i)
            if (const TPointNote *n = project->PointNoteAt(i); !n->isDeleted())
                add(notes, ikNote, n->iName(), TMediaEngine::TimeText(n->iPointIni()), TMediaEngine::TimeText(n->iPointIni()));
    }
    FFilling = filling;
    if (!tvLayerItems->currentItem()) {
        FKind = ikNone;
        FName.clear();
    }
}

void TLayersPanel::ChooseItem(int aLayer, TItemKind aKind, const QString &aName)
{
    FKind = aKind;
    FName = aName;
    if (aLayer != CurrentLayer())
        lstLayers->setCurrentRow(aLayer); // fills the items, choosing the one named
    else
        FillItems();
    ShowChosen();
}

void TLayersPanel::ShowChosen()
{
    const int layer = CurrentLayer();
    const TMarkProject *project = FLayers->Project(layer);
    QString text;
    int viewLayer = -1, mark = -1;
    for (size_t v = 0; v < FViewLayers.size(); ++v)
        if (FViewLayers[v] == layer)
            viewLayer = int(v);
    if (project && FKind == ikMark) {
        if (const TMark *m = project->MarkNamed(FName)) {
            text = tr("Marca \"%1\" de %2, de %3 a %4").arg(m->iNome(), FLayers->Label(layer),
                                                          TMediaEngine::TimeText(m->iPointIni()),
                                                          TMediaEngine::TimeText(m->iPointFim()));
            if (!m->iText().isEmpty())
                text += u'\n' + m->iText().join(u'\n');
            for (int i = 0; i < project->iCountMarks(); ++i)
                if (project->MarkAt(i) == m)
                    mark = i;
        }
    } else if (project && FKind == ikGroup) {
        if (const TMarkGroup *g = project->MarkGroupNamed(FName))
            text = tr("Grupo \"%1\" de %2: %3").arg(g->iName(), FLayers->Label(layer), g->iMarks().join(QStringLiteral(", ")));
    } else if (project && FKind == ikNote) {
        if (const TPointNote *n = project->PointNoteNamed(FName)) {
            text = tr("Nota \"%1\" de %2, em %3").arg(n->iName(), FLayers->Label(layer), TMediaEngine::TimeText(n->iPointIni()));
            if (!n->iText().isEmpty())
                text += u'\n' + n->iText().join(u'\n');
            if (n->iLinkCount() > 0)
                text += u'\n' + tr("links: %1").arg(n->iLinkCount());
        }
    }
    mmoLayerItem->setPlainText(text);
    FWorkspace->TimelinePanel()->View()->SetSelectedLayerMark(viewLayer, mark);
    const bool chosen = !text.isEmpty();
    const bool mine = FWorkspace->Open().IsOpenForEditing();
    btnLayerPlay->setEnabled(chosen && FWorkspace->Player());
    btnLayerCopy->setEnabled(chosen && mine);
    btnLayerCopy->setToolTip(mine ? tr("Copia o item escolhido para o seu projeto aberto (pode ser desfeito)")
                                  : tr("Abra ou crie o seu projeto desta mídia para copiar para ele."));
}

// ---------------------------------------------------------------------------------------------
// Play and copy

TMarkProject *TLayersPanel::ProjectNow(TProjectLayers *aLayers, const QString &aPath)
{
    return aLayers ? aLayers->Project(aLayers->IndexOf(aPath)) : nullptr;
}

void TLayersPanel::PlayChosen()
{
    TWorkspacePlayer *player = FWorkspace->Player();
    const int layer = CurrentLayer();
    TMarkProject *project = FLayers->Project(layer);
    if (!player || !project || FKind == ikNone)
        return;
    QPointer<TProjectLayers> layers(FLayers);
    const QString path = FLayers->Path(layer);
    TExcerptProject from = [layers, path] { return ProjectNow(layers.data(), path); };
    switch (FKind) {
    case ikMark:
        if (project->MarkNamed(FName))
            player->PreviewMarkOf(FName, from);
        break;
    case ikGroup:
        if (project->MarkGroupNamed(FName))
            player->PlayGroupOf(FName, from);
        break;
    case ikNote:
        if (const TPointNote *note = project->PointNoteNamed(FName)) {
            player->SeekFromEditor(note->iPointIni());
            player->Resume();
        }
        break;
    case ikNone:
        break;
    }
}

void TLayersPanel::CopyChosen()
{
    TOpenProject &open = FWorkspace->Open();
    const int layer = CurrentLayer();
    const TMarkProject *project = FLayers->Project(layer);
    if (!project || FKind == ikNone)
        return;
    if (!open.IsOpenForEditing()) {
        ShowMessage(tr("Abra ou crie o seu projeto desta mídia para copiar para ele."));
        return;
    }
    TCopySelection what;
    QString text;
    switch (FKind) {
    case ikMark:
        what.Marks = {FName};
        text = tr("copiar a marca \"%1\" de %2");
        break;
    case ikGroup:
        what.Group = FName;
        text = tr("copiar o grupo \"%1\" de %2");
        break;
    case ikNote:
        what.Notes = {FName};
        text = tr("copiar a nota \"%1\" de %2");
        break;
    case ikNone:
        return;
    }
    // The layer may be read again before the change is redone: the copy is made from a copy of
    // what the layer holds now.
    QPointer<TProjectLayers> layers(FLayers);
    const QString path = FLayers->Path(layer);
    auto *command = new TImportMarksCommand(
        open,
        [layers, path, what](TMarkProject &aTarget, TImportResult &aResult) {
            if (const TMarkProject *source = ProjectNow(layers.data(), path))
                CopyEntities(aTarget, *source, what, aResult);
        },
        text.arg(FName, FLayers->Label(layer)));
    command->NotesShown = NotesGridRefill(FWorkspace);
    FWorkspace->TimelinePanel()->Push(command);
    const TImportResult &done = command->Result();
    if (done.Marks == 0 && done.Notes == 0)
        ShowMessage(tr("Nada foi copiado: o item não existe mais na camada."));
}

// ---------------------------------------------------------------------------------------------
// The timeline

int TLayersPanel::LayerOfView(int aViewLayer) const
{
    return aViewLayer >= 0 && aViewLayer < int(FViewLayers.size()) ? FViewLayers[size_t(aViewLayer)] : -1;
}

void TLayersPanel::UpdateTimeline()
{
    TTimelineView *view = FWorkspace->TimelinePanel()->View();
    FViewLayers.clear();
    QList<TTimelineLayer> shown;
    std::vector<std::unique_ptr<TMarkProjectTimelineSource>> sources;
    for (int i = 0; i < FLayers->Count(); ++i) {
        TMarkProject *project = FLayers->Project(i);
        if (!project || !FLayers->IsChecked(i))
            continue;
        FViewLayers.push_back(i);
        sources.push_back(std::make_unique<TMarkProjectTimelineSource>(project));
        shown.append({sources.back().get(), FLayers->Label(i), FLayers->Colour(i)});
    }
    view->SetLayers(shown);
    FSources = std::move(sources);
    // The timeline's pane grows to show its layers, taking the room from the editors below it.
    QWidget *panel = FWorkspace->TimelinePanel();
    if (auto *split = qobject_cast<QSplitter *>(panel->parentWidget())) {
        const int at = split->indexOf(panel);
        QList<int> sizes = split->sizes();
        const int want = panel->sizeHint().height();
        if (at >= 0 && at + 1 < sizes.size() && sizes[at] < want) {
            const int more = std::min(want - sizes[at], std::max(0, sizes[at + 1] - 120));
            sizes[at] += more;
            sizes[at + 1] -= more;
            split->setSizes(sizes);
        }
    }
    ShowChosen();
}

void TLayersPanel::LayerAboutToRead(int aLayer)
{
    // The timeline lets go of the project before it goes.
    for (size_t v = 0; v < FViewLayers.size(); ++v)
        if (FViewLayers[v] == aLayer) {
            FSources[v]->SetProject(nullptr);
            FWorkspace->TimelinePanel()->View()->LayerChanged(int(v));
        }
    if (FLayers->Path(aLayer) == FItemsOf) {
        FFilling = true;
        tvLayerItems->clear();
        FFilling = false;
    }
}

void TLayersPanel::LayerRead(int aLayer)
{
    if (const auto &trace = TWorkspaceHost::Instance().Trace) {
        if (const TMarkProject *p = FLayers->Project(aLayer)) {
            QStringList names;
            for (int i = 0; i < p->iCountMarks(); ++i)
                if (!p->MarkAt(i)->isDeleted())
                    names << p->MarkAt(i)->iNome();
            trace(QStringLiteral("layer shown: %1: %2").arg(FLayers->Label(aLayer), names.join(QStringLiteral(", "))));
        } else if (!FLayers->Problem(aLayer).isEmpty()) {
            trace(QStringLiteral("layer not shown: %1: %2").arg(FLayers->Label(aLayer), FLayers->Problem(aLayer)));
        }
    }
    UpdateTimeline();
    UpdateRow(aLayer);
    if (aLayer == CurrentLayer())
        FillItems();
    ShowChosen();
}

void TLayersPanel::ShowLayerMenu(int aViewLayer, int aMark, int aNote, const QPoint &aGlobal)
{
    const int layer = LayerOfView(aViewLayer);
    const TMarkProject *p = FLayers->Project(layer);
    if (!p)
        return;
    if (aMark >= 0 && aMark < p->iCountMarks())
        ChooseItem(layer, ikMark, p->MarkAt(aMark)->iNome());
    else if (aNote >= 0 && aNote < p->iCountNotes())
        ChooseItem(layer, ikNote, p->PointNoteAt(aNote)->iName());
    else
        return;
    delete FLayerMenu;
    FLayerMenu = new QMenu(this);
    FLayerMenu->setObjectName(QStringLiteral("mnuTimelineLayer"));
    QAction *play = FLayerMenu->addAction(btnLayerPlay->text(), this, &TLayersPanel::PlayChosen);
    play->setObjectName(QStringLiteral("actLayerPlay"));
    play->setEnabled(btnLayerPlay->isEnabled());
    QAction *copy = FLayerMenu->addAction(btnLayerCopy->text(), this, &TLayersPanel::CopyChosen);
    copy->setObjectName(QStringLiteral("actLayerCopy"));
    copy->setEnabled(btnLayerCopy->isEnabled());
    FLayerMenu->popup(aGlobal);
}
