// The links of the note being edited: files, folders and mark files dropped on the links grid,
// addresses that arrive in the URL box, "Inserir Link", editing a link in the link window, and
// the links grid with its menu.
#include "ufrmProjetosNotes.h"

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "project/uMarks.h"
#include "ui_ufrmProjetosNotes.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uNoteLinkRules.h"
#include "workspace/ufrmNoteLink.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uNoteLinkActions.h"
#include "playback/uWorkspacePlayer.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/uProjectUndo.h"

namespace {
constexpr int kLinkStatusColumn = 0;
constexpr int kLinkAutoColumn = 1;
constexpr int kLinkNameColumn = 3;
constexpr int kNoteNameColumn = 1; // of the notes list

int CurrentGridRow(const QTableView *aView)
{
    return TGridModel::GridRow(aView->currentIndex());
}
}

void TPointNotePanel::SetupLinks()
{
    QTableView *grid = ui->jvstrngrdPointNoteLinks;
    auto *apagar1 = new QAction(grid);
    apagar1->setObjectName(QStringLiteral("ApagarRecuperar1"));
    auto *autoOpen = new QAction(grid);
    autoOpen->setObjectName(QStringLiteral("DefinirAutoOpen1"));
    grid->addAction(apagar1);
    grid->addAction(autoOpen);
    connect(apagar1, &QAction::triggered, this, [this] { ApagarRecuperar1Click(CurrentGridRow(ui->jvstrngrdPointNoteLinks)); });
    connect(autoOpen, &QAction::triggered, this, [this] { DefinirAutoOpen1Click(CurrentGridRow(ui->jvstrngrdPointNoteLinks)); });
    connect(grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdPointNoteLinksDblClick(TGridModel::GridRow(aIndex)); });
    // The grid takes files and folders from the file manager, the URL box addresses from the web
    // browser (both copy and link drops).
    grid->setAcceptDrops(true);
    grid->viewport()->setAcceptDrops(true);
    grid->setDragDropMode(QAbstractItemView::DropOnly);
    grid->viewport()->installEventFilter(this);
    ui->jvRichEdt1->setAcceptDrops(true);
    ui->jvRichEdt1->installEventFilter(this);
    // Text arrives in the URL box when it is dropped or pasted at once, or typed and confirmed
    // with Enter (a keystroke alone is not an address yet).
    connect(ui->jvRichEdt1, &QLineEdit::textEdited, this, [this](const QString &aText) {
        const int before = FUrlBoxLength;
        FUrlBoxLength = int(aText.size());
        if (aText.size() > before + 1)
            jvRichEdt1Change(aText);
    });
    connect(ui->jvRichEdt1, &QLineEdit::returnPressed, this, [this] { jvRichEdt1Change(ui->jvRichEdt1->text()); });
    // Every folder and mark link of a loaded project follows through this window, also when it is
    // reached from the follow-up page without being loaded into the editor.
}

void TPointNotePanel::FollowLinksOfProject()
{
    TMarkProject *project = Project();
    if (!project)
        return;
    for (int n = 0; n < project->iCountNotes(); ++n)
        if (TPointNote *note = project->PointNoteAt(n))
            for (int l = 0; l < note->iLinkCount(); ++l)
                if (TPointNoteLink *link = note->LinkAt(l))
                    SetJumpHandlers(*link);
}

// Serves both the URL box and the viewport of the links grid; aWatched decides at the drop which
// way the data goes. Drag and drop events end here, all others go on to the base class.
bool TPointNotePanel::LinksEventFilter(QObject *aWatched, QEvent *aEvent)
{
    switch (aEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(aEvent);
        if (drag->mimeData()->hasUrls() || drag->mimeData()->hasText()) {
            // The action is set explicitly and confirmed with accept(), since
            // acceptProposedAction() would restore the proposed one. A proposed move becomes a
            // copy, so the source has no reason to remove its file.
            drag->setDropAction(drag->proposedAction() == Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Returning true keeps the widget's own drag handling from running and changing the answer
        // just given.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(aEvent);
        const TDroppedItems items = DroppedItems(*drop->mimeData());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The URL box prefers an address, then a path, then plain text. The grid looks at paths
        // first and takes an address only when no path came with the drop.
        if (aWatched == ui->jvRichEdt1) {
            QString text = !items.Urls.isEmpty() ? items.Urls.first()
                           : !items.Paths.isEmpty() ? items.Paths.first()
                                                    : drop->mimeData()->text();
            ui->jvRichEdt1->setText(FirstTextLine(text));
            // setText does not emit textEdited, so the length is updated by hand and the arrival
            // is reported by the direct call that follows.
            FUrlBoxLength = int(ui->jvRichEdt1->text().size());
            jvRichEdt1Change(ui->jvRichEdt1->text());
        } else if (!items.Paths.isEmpty()) {
            DragDropFileTarget1Drop(items.Paths);
        } else if (!items.Urls.isEmpty()) {
            // An address dropped on the grid goes the URL box's way.
            ui->jvRichEdt1->setText(items.Urls.first());
            FUrlBoxLength = int(ui->jvRichEdt1->text().size());
            jvRichEdt1Change(ui->jvRichEdt1->text());
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

TPointNote *TPointNotePanel::CurrentNote() const
{
    return FEditedNote;
}

bool TPointNotePanel::EnsureNoteStored()
{
    if (FOpen.Status(wssPointNote).Has(mmrkSaved) && CurrentNote())
        return true;
    return StorePointNote() && FOpen.Status(wssPointNote).Has(mmrkSaved) && CurrentNote();
}

void TPointNotePanel::SetJumpHandlers(TPointNoteLink &aLink)
{
    // The links outlive neither the project nor this page, but a handler may be held a while.
    QPointer<TPointNotePanel> self(this);
    aLink.setiOnDelegaMarca({});
    aLink.setiOnDelegaFolder({});
    if (aLink.iType() == pnltMarca) {
        aLink.setiOnDelegaMarca([self](const QString &aFile, const QString &aMarca) {
            if (self)
                self->FActions.DoJumpMark(aFile, aMarca);
        });
    } else if (aLink.iType() == pnltFolder) {
        aLink.setiOnDelegaFolder([self](const QString &aFolder) {
            if (self)
                self->FActions.DoJumpFolder(aFolder);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The link window

std::unique_ptr<TfrmNoteLink> TPointNotePanel::NewLinkWindow(QWidget *aOwner)
{
    std::unique_ptr<TfrmNoteLink> window;
    // An exception while the window is built ends as a null result. Callers give up on null, so
    // nothing is inserted.
    try {
        window = std::make_unique<TfrmNoteLink>(aOwner ? aOwner : this->window());
    } catch (...) {
        window.reset();
    }
    if (!window)
        MyException().SetiLogString(QStringLiteral("frmProjetos - DropFile Não foi possível criar janela de link"));
    return window;
}

bool TPointNotePanel::ExecLinkWindow(std::unique_ptr<TfrmNoteLink> &aWindow)
{
    // While the window is open the program may be closed (a termination signal, a logout): the
    // project under it is saved and freed, and the workspace may go. Nothing held before the
    // question is used after it then.
    const TQuestionGuard question(this, FOpen);
    QPointer<TfrmNoteLink> guard(aWindow.get());
    aWindow->exec();
    if (!guard) {
        (void)aWindow.release(); // it went with its owner
        return false;
    }
    return question.Holds() && ProjectOpen();
}

void TPointNotePanel::ListMarksOfTargets(TfrmNoteLink &aWindow)
{
    // The marks of a mark file come from its view (a copy, on record), which goes when the
    // window closed (FreeViewProject).
    QPointer<TPointNotePanel> self(this);
    aWindow.SetMarksProvider([self](const QString &aMarkFile) {
        if (!self)
            return QStringList();
        self->FActions.OpenViewProject(aMarkFile);
        const TMarkProject *view = self->FOpen.ViewProject();
        return view ? view->iMarcas() : QStringList();
    });
}

void TPointNotePanel::PrepareNewLink(TfrmNoteLink &aWindow, const QString &aTarget, int aKind)
{
    aWindow.SetEdit(false);
    aWindow.setiLink(nullptr);
    aWindow.ClearMarks();
    ListMarksOfTargets(aWindow);
    aWindow.SetLinkNameExib(QString());
    aWindow.SetAutoOpen(false);
    aWindow.SetLink(aTarget);
    if (aKind >= 0)
        aWindow.SetLinkType(TPointNoteLinkType(aKind));
    aWindow.FocusLinkNameExib();
}

QString TPointNotePanel::LinkNameFor(const TfrmNoteLink &aWindow, const TPointNoteLink *aExcept) const
{
    QString name = aWindow.LinkNameExib().trimmed();
    // A link without a name would not reach the mark file; two of one name would share a block.
    if (name.isEmpty())
        name = DefaultLinkName(aWindow.LinkText());
    // aExcept is the link being edited, passed on so that its own present name need not count as
    // taken; it is null for a new link.
    const TPointNote *note = CurrentNote();
    return note ? UniqueLinkName(*note, name, aExcept) : name;
}

TPointNoteLink *TPointNotePanel::InsertLinkFromWindow(const TfrmNoteLink &aWindow, const QString &aMarkName)
{
    TPointNote *note = CurrentNote();
    if (!note)
        return nullptr;
    const QString name = LinkNameFor(aWindow, nullptr);
    TPointNoteLink *link = ChangeLink(*note, nullptr, tr("inserir o link \"%1\"").arg(name), [&] {
        TPointNoteLink *made = FOpen.InsertLink(note, name);
        made->setiLink(aWindow.LinkText());
        made->setiAutoOpen(aWindow.AutoOpen());
        made->setiType(aWindow.iLinkType());
        made->setiMarkName(aMarkName);
        made->setisDeleted(false);
        FOpen.LinkChanged(note);
        return made;
    });
    SetJumpHandlers(*link);
    FOpen.SetOldPointNoteLinkName(QString());
    LinkGridPut(*link);
    return link;
}

TPointNoteLink *TPointNotePanel::ChangeLink(TPointNote &aNote, TPointNoteLink *aLink, const QString &aText,
                                            const std::function<TPointNoteLink *()> &aChange)
{
    const TLinkCommand::TState before = aLink ? TLinkCommand::StateOf(*aLink) : TLinkCommand::TState{};
    TPointNoteLink *link = aChange();
    if (link)
        FUndo.Push(new TLinkCommand(FOpen, aNote, before,
                                                           TLinkCommand::StateOf(*link), aText,
                                                           [this](TPointNote *aShown) { LinksShowIfEdited(aShown); }));
    return link;
}

void TPointNotePanel::LinksShowIfEdited(TPointNote *aNote)
{
    if (!aNote || aNote != FEditedNote)
        return;
    ClearLinks();
    FOpen.SetOldPointNoteLinkName(QString());
    for (int i = 0; i < aNote->iLinkCount(); ++i)
        if (TPointNoteLink *link = aNote->LinkAt(i)) {
            SetJumpHandlers(*link);
            LinkGridPut(*link);
        }
}

// ---------------------------------------------------------------------------------------------
// Adding links

void TPointNotePanel::DragDropFileTarget1Drop(const QStringList &aPaths)
{
    if (!ProjectOpen() || !NoteOpen() || !Editing() || aPaths.isEmpty())
        return;
    if (!EnsureNoteStored())
        return;
    std::unique_ptr<TfrmNoteLink> window = NewLinkWindow(nullptr);
    if (!window)
        return;
    for (const QString &path : aPaths) {
        const TPointNoteLinkType kind = LinkKindOfPath(path);
        if (kind == pnltFolder) {
            if (!IsAFolderSlideValid(path)) {
                ShowMessage(tr("Pasta não contem imagens válidas (.jpg, .png, .bmp)!"));
                continue;
            }
            PrepareNewLink(*window, path, pnltFolder);
            if (!ExecLinkWindow(window))
                return;
            if (!window->iResult())
                continue;
            InsertLinkFromWindow(*window, QString());
            continue;
        }
        // A mark file lists its marks in the window (PrepareNewLink).
        PrepareNewLink(*window, path, kind);
        QPointer<TPointNotePanel> self(this);
        const bool still = ExecLinkWindow(window);
        if (!self)
            return;
        const QString markName = window ? window->SelectedMarkName() : QString();
        FActions.FreeViewProject(false);
        if (!still)
            return;
        if (!window->iResult())
            continue;
        InsertLinkFromWindow(*window, window->iLinkType() == pnltMarca ? markName : QString());
    }
}

void TPointNotePanel::jvRichEdt1Change(const QString &aText)
{
    const QString line = FirstTextLine(aText);
    if (line.isEmpty() || !ProjectOpen() || !NoteOpen() || !Editing())
        return;
    // A note that cannot be stored keeps the address in the box.
    if (!EnsureNoteStored())
        return;
    std::unique_ptr<TfrmNoteLink> window = NewLinkWindow(this->window());
    if (!window)
        return;
    PrepareNewLink(*window, line, pnltURL);
    if (!ExecNewLinkWindow(window))
        return;
    ui->jvRichEdt1->clear();
    FUrlBoxLength = 0;
}

bool TPointNotePanel::ExecNewLinkWindow(std::unique_ptr<TfrmNoteLink> &aWindow)
{
    QPointer<TPointNotePanel> self(this);
    const bool still = ExecLinkWindow(aWindow);
    if (!self)
        return false;
    // A mark file typed as the target: its mark goes with the link.
    const QString markName = still && aWindow->iLinkType() == pnltMarca ? aWindow->SelectedMarkName() : QString();
    FActions.FreeViewProject(false);
    if (!still || !aWindow->iResult())
        return false;
    InsertLinkFromWindow(*aWindow, markName);
    return true;
}

void TPointNotePanel::btnPointNoteLinkInsClick()
{
    if (!ProjectOpen())
        return;
    if (!Editing()) {
        // Right after "Inserir" the note just inserted takes the link: it is loaded again, as
        // from its row of the notes list.
        const int row = FInsertedNote.isEmpty() ? -1 : FNotesModel->FindName(kNoteNameColumn, FInsertedNote);
        if (row < 1)
            return;
        jvstrngrdPointNoteALLDblClick(row);
        if (!Editing())
            return;
    }
    if (!EnsureNoteStored())
        return;
    std::unique_ptr<TfrmNoteLink> window = NewLinkWindow(this->window());
    if (!window)
        return;
    PrepareNewLink(*window, QString(), -1);
    ExecNewLinkWindow(window);
}

// ---------------------------------------------------------------------------------------------
// Editing links

void TPointNotePanel::jvstrngrdPointNoteLinksDblClick(int aRow)
{
    TPointNote *note = CurrentNote();
    const QString name = aRow >= 1 ? FLinksModel->Cell(kLinkNameColumn, aRow) : QString();
    if (!note || name.isEmpty() || !note->GetLink(name))
        return;
    FOpen.SetOldPointNoteLinkName(name);
    TPointNoteLink *link = note->iLink();
    std::unique_ptr<TfrmNoteLink> window = NewLinkWindow(nullptr);
    if (!window)
        return;
    window->SetEdit(true);
    window->setiLink(link);
    // A link to a mark file lists that file's marks (and a target changed to another mark file
    // lists its marks).
    ListMarksOfTargets(*window);
    window->SetLinkType(link->iType());
    window->SetLinkNameExib(link->iNomeExibicao());
    window->SetLink(link->iLink());
    window->SetAutoOpen(link->iAutoOpen());
    // The link's mark stays chosen unless the user picks another.
    window->ChooseMark(link->iMarkName());
    QPointer<TPointNotePanel> self(this);
    const bool still = ExecLinkWindow(window);
    if (!self)
        return;
    if (!still) {
        // The note is gone with its project: only the view's copies are settled.
        FActions.FreeViewProject(false);
        return;
    }
    const QString markName = window->SelectedMarkName();
    note->GetLink(FOpen.OldPointNoteLinkName());
    link = note->iLink();
    FActions.FreeViewProject(false);
    if (!window->iResult() || !window->iModified() || !link) {
        FOpen.SetOldPointNoteLinkName(QString());
        return;
    }
    const QString oldName = link->iNomeExibicao();
    const QString newName = LinkNameFor(*window, link);
    ChangeLink(*note, link, tr("alterar o link \"%1\"").arg(oldName), [&] {
        if (newName != oldName) {
            // The link's block in the mark file goes with its old name; the next write makes the new.
            TMarkProject *project = Project();
            if (project && project->iMarkFile())
                project->iMarkFile()->RemoveHeader(QStringLiteral("PointNote@") + note->iName(),
                                                   QStringLiteral("Link@") + oldName);
        }
        link->setiNomeExibicao(newName);
        link->setiLink(window->LinkText());
        link->setiType(window->iLinkType());
        link->setiAutoOpen(window->AutoOpen());
        link->setiMarkName(link->iType() == pnltMarca ? markName : QString());
        FOpen.LinkChanged(note);
        return link;
    });
    SetJumpHandlers(*link);
    LinkGridPut(*link);
}

void TPointNotePanel::DefinirAutoOpen1Click(int aRow)
{
    TPointNote *note = CurrentNote();
    const QString name = aRow >= 1 ? FLinksModel->Cell(kLinkNameColumn, aRow) : QString();
    if (!note || name.isEmpty() || !note->GetLink(name))
        return;
    TPointNoteLink *link = note->iLink();
    ChangeLink(*note, link, tr("alterar o link \"%1\"").arg(link->iNomeExibicao()), [&] {
        FOpen.SetLinkAutoOpen(note, link, !link->iAutoOpen());
        return link;
    });
    LinkGridAutoOpen(*link, link->iAutoOpen());
}

void TPointNotePanel::ApagarRecuperar1Click(int aRow)
{
    TPointNote *note = CurrentNote();
    const QString name = aRow >= 1 ? FLinksModel->Cell(kLinkNameColumn, aRow) : QString();
    if (!note || name.isEmpty() || !note->GetLink(name))
        return;
    TPointNoteLink *link = note->iLink();
    const bool deleted = !link->isDeleted();
    ChangeLink(*note, link,
               (deleted ? tr("apagar o link \"%1\"") : tr("recuperar o link \"%1\"")).arg(link->iNomeExibicao()),
               [&] {
                   FOpen.SetLinkDeleted(note, link, deleted);
                   return link;
               });
    LinkGridStatus(*link, deleted);
}

// ---------------------------------------------------------------------------------------------
// The links grid

void TPointNotePanel::LinkGridPut(const TPointNoteLink &aLink)
{
    if (aLink.isDeleted())
        return;
    const QString old = FOpen.OldPointNoteLinkName();
    int row = old.isEmpty() ? -1 : FLinksModel->FindRow(kLinkNameColumn, old);
    if (row < 1)
        row = FLinksModel->AppendRow(QStringList(FLinksModel->ColCount(), QString()));
    FLinksModel->SetCell(kLinkAutoColumn, row, aLink.iAutoOpen() ? QStringLiteral("Auto") : QString());
    FLinksModel->SetCell(2, row, aLink.GetTypeStr());
    FLinksModel->SetCell(kLinkNameColumn, row, aLink.iNomeExibicao());
    FLinksModel->SetCell(4, row, aLink.iLink());
    FLinksModel->SetCell(5, row, aLink.iMarkName());
    FOpen.SetOldPointNoteLinkName(QString());
}

void TPointNotePanel::LinkGridStatus(const TPointNoteLink &aLink, bool aDeleted)
{
    // Names are compared without regard to case, and the loop does not stop at the first match. An
    // empty text in column 0 means the link is not deleted.
    for (int row = 1; row < FLinksModel->RowCount() - 1; ++row)
        if (FLinksModel->Cell(kLinkNameColumn, row).compare(aLink.iNomeExibicao(), Qt::CaseInsensitive) == 0)
            FLinksModel->SetCell(kLinkStatusColumn, row, aDeleted ? tr("Deletada") : QString());
}

void TPointNotePanel::LinkGridAutoOpen(const TPointNoteLink &aLink, bool aAuto)
{
    // Only the "Auto" column changes, so the row's other cells, a deleted mark included, are kept.
    for (int row = 1; row < FLinksModel->RowCount() - 1; ++row)
        if (FLinksModel->Cell(kLinkNameColumn, row).compare(aLink.iNomeExibicao(), Qt::CaseInsensitive) == 0)
            FLinksModel->SetCell(kLinkAutoColumn, row, aAuto ? QStringLiteral("Auto") : QString());
}
