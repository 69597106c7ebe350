#include "ufrmNoteLink.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "ui_ufrmNoteLink.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uNoteLinkRules.h"

TfrmNoteLink::TfrmNoteLink(QWidget *aOwner) : QDialog(aOwner), ui(std::make_unique<Ui::TfrmNoteLink>())
{
    ui->setupUi(this);
    FMarksModel = new TGridModel({tr("Nome da marca")}, 1, this);
    ui->jvstrngrdMarkName->setModel(FMarksModel);
    ui->jvstrngrdMarkName->verticalHeader()->hide();
    ui->jvstrngrdMarkName->horizontalHeader()->setStretchLastSection(true);
    ui->edtLink->installEventFilter(this);
    ui->jvRichEdt1->installEventFilter(this);
    ui->jvRichEdt1->setAcceptDrops(true);
    ui->edtLink->setAcceptDrops(true);

    connect(ui->edtLinkNameExib, &QLineEdit::textChanged, this, [this] { Modified(); });
    connect(ui->edtLink, &QLineEdit::textChanged, this, [this] {
        Modified();
        TargetChanged();
    });
    connect(ui->edtLink, &QLineEdit::textEdited, this, [this] { FTargetTyped = true; });
    connect(ui->cbbLinkType, &QComboBox::currentIndexChanged, this, [this] { Modified(); });
    connect(ui->chkLinkAutoOpen, &QCheckBox::toggled, this, [this] { Modified(); });
    connect(ui->btnDesfazer, &QPushButton::clicked, this, &TfrmNoteLink::btnDesfazerClick);
    connect(ui->btn2, &QPushButton::clicked, this, &TfrmNoteLink::btnFecharClick);
    connect(ui->btn3, &QPushButton::clicked, this, &TfrmNoteLink::btnCancelarClick);
    connect(ui->jvstrngrdMarkName, &QAbstractItemView::clicked, this, [this](const QModelIndex &aIndex) {
        MarkChosen(FMarksModel->Cell(0, TGridModel::GridRow(aIndex)));
    });
    // Text arrives in the URL box when it is dropped or pasted at once, or typed and confirmed
    // with Enter (each keystroke alone is not an address yet).
    connect(ui->jvRichEdt1, &QLineEdit::textEdited, this, [this](const QString &aText) {
        if (aText.size() > 1 && ui->jvRichEdt1->property("quorvelLastLength").toInt() + 1 < aText.size())
            UrlArrived(aText);
        ui->jvRichEdt1->setProperty("quorvelLastLength", int(ui->jvRichEdt1->text().size()));
    });
    connect(ui->jvRichEdt1, &QLineEdit::returnPressed, this, [this] { UrlArrived(ui->jvRichEdt1->text()); });
    ui->edtLinkNameExib->setFocus();
    ApplyLinkCaption();
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TfrmNoteLink::~TfrmNoteLink() = default;

void TfrmNoteLink::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        const int kind = ui->cbbLinkType->currentIndex();
        ui->retranslateUi(this);
        ui->cbbLinkType->setCurrentIndex(kind);
        FMarksModel->SetTitles({tr("Nome da marca")});
        // The caption depends on FEdit, which the generated retranslateUi knows nothing about, so
        // it is set again afterwards.
        ApplyLinkCaption();
    }
    QDialog::changeEvent(aEvent);
}

void TfrmNoteLink::SetEdit(bool aEdit)
{
    FEdit = aEdit;
    ui->btnDesfazer->setVisible(aEdit);
    ApplyLinkCaption();
}

void TfrmNoteLink::ApplyLinkCaption()
{
    ui->lblLink->setText(FEdit ? tr("Nome do arquivo / URL / folder (arraste arquivo do explorer para este controle)")
                               : tr("Nome do arquivo / URL / folder"));
}

void TfrmNoteLink::SetLink(const QString &aLink)
{
    ui->edtLink->setText(aLink);
    FTargetTyped = false;
}

void TfrmNoteLink::SetLinkType(TPointNoteLinkType aType)
{
    const int index = LinkKindComboIndex(aType);
    // A kind without an entry in the combo changes neither the combo nor FLinkType; the previous
    // kind stays in force.
    if (index < 0)
        return;
    ui->cbbLinkType->setCurrentIndex(index);
    FLinkType = aType;
}

void TfrmNoteLink::ClearMarks()
{
    FMarksModel->Clear();
    FListedFile.clear();
    FNameFromMark.clear();
}

void TfrmNoteLink::TargetChanged()
{
    if (!FMarksOf)
        return;
    const QString target = LinkText();
    const bool markFile = IsMarkFile(target) && QFileInfo(target).isFile();
    if (markFile && target == FListedFile)
        return;
    const QString chosen = SelectedMarkName();
    FMarksModel->Clear();
    FListedFile.clear();
    if (!markFile)
        return;
    FListedFile = target;
    SetMarks(FMarksOf(target));
    // The mark chosen before stays chosen when the other file has it too.
    if (!chosen.isEmpty())
        ChooseMark(chosen);
}

void TfrmNoteLink::MarkChosen(const QString &aMark)
{
    if (aMark.isEmpty())
        return;
    const QString name = ui->edtLinkNameExib->text().trimmed();
    if (name.isEmpty() || name == FNameFromMark) {
        ui->edtLinkNameExib->setText(aMark);
        FNameFromMark = aMark;
    }
}

void TfrmNoteLink::SetMarks(const QStringList &aNames)
{
    FMarksModel->Clear();
    QList<QStringList> rows;
    rows.reserve(aNames.size());
    for (const QString &name : aNames)
        rows.append(QStringList{name});
    FMarksModel->AppendRows(rows);
}

void TfrmNoteLink::ChooseMark(const QString &aName)
{
    const int row = aName.isEmpty() ? -1 : FMarksModel->FindRow(0, aName, Qt::CaseSensitive);
    if (row < 1)
        return;
    ui->jvstrngrdMarkName->setCurrentIndex(FMarksModel->index(row - 1, 0));
    // A link named after its mark goes on following the mark chosen.
    if (ui->edtLinkNameExib->text().trimmed() == aName)
        FNameFromMark = aName;
}

void TfrmNoteLink::FocusLinkNameExib()
{
    ui->edtLinkNameExib->setFocus();
}

QString TfrmNoteLink::LinkNameExib() const { return ui->edtLinkNameExib->text(); }
void TfrmNoteLink::SetLinkNameExib(const QString &aName) { ui->edtLinkNameExib->setText(aName); }
QString TfrmNoteLink::LinkText() const { return ui->edtLink->text().trimmed(); }
bool TfrmNoteLink::AutoOpen() const { return ui->chkLinkAutoOpen->isChecked(); }
void TfrmNoteLink::SetAutoOpen(bool aAuto) { ui->chkLinkAutoOpen->setChecked(aAuto); }

QString TfrmNoteLink::SelectedMarkName() const
{
    const QModelIndex index = ui->jvstrngrdMarkName->currentIndex();
    return index.isValid() ? FMarksModel->Cell(0, TGridModel::GridRow(index)) : QString();
}

void TfrmNoteLink::btnDesfazerClick()
{
    // A new link has no stored values to go back to, so its content stays and only the flag is
    // cleared.
    if (FLink) {
        ui->edtLinkNameExib->setText(FLink->iNomeExibicao());
        SetLink(FLink->iLink());
        SetLinkType(FLink->iType());
        ui->chkLinkAutoOpen->setChecked(FLink->iAutoOpen());
    }
    // Cleared last, because the setters above raise it again through the change signals.
    FModified = false;
}

void TfrmNoteLink::btnFecharClick()
{
    FResult = false;
    // A kind that came with the target is kept. It is worked out from the text only when the user
    // edited the target or no kind has been set yet. Text that yields no kind keeps the window
    // open with FResult false.
    if (FTargetTyped || FLinkType == pnltNone) {
        const TPointNoteLinkType kind = LinkKindOfTypedTarget(LinkText());
        if (kind == pnltNone) {
            ShowMessage(tr("Informe o arquivo, a pasta ou o endereço do link."));
            ui->edtLink->setFocus();
            return;
        }
        SetLinkType(kind);
    }
    FResult = true;
    accept();
}

void TfrmNoteLink::btnCancelarClick()
{
    reject();
}

void TfrmNoteLink::reject()
{
    // Clears a true left by an earlier accepted closing, in case the same window is shown again.
    FResult = false;
    QDialog::reject();
}

void TfrmNoteLink::UrlArrived(const QString &aText)
{
    const QString line = FirstTextLine(aText);
    if (line.isEmpty())
        return;
    SetLink(line);
    ui->jvRichEdt1->clear();
    // clear() emits no textEdited, so the remembered length is reset by hand. A leftover 20 would
    // make a following paste of 15 characters look like typing, since 20 + 1 < 15 is false.
    ui->jvRichEdt1->setProperty("quorvelLastLength", 0);
    SetLinkType(pnltURL);
    FModified = true;
    ui->edtLinkNameExib->setFocus();
}

void TfrmNoteLink::TargetDropped(const QStringList &aPaths, const QStringList &aUrls)
{
    // Local paths take precedence; addresses are looked at only when there is no path.
    if (aPaths.isEmpty()) {
        if (!aUrls.isEmpty())
            UrlArrived(aUrls.first());
        return;
    }
    const QString path = aPaths.first();
    SetLink(path);
    const TPointNoteLinkType kind = LinkKindOfPath(path);
    // A folder gets its kind only when IsAFolderSlideValid accepts it; otherwise the user is told
    // and the earlier kind stays.
    if (kind == pnltFolder && !IsAFolderSlideValid(path)) {
        // This runs inside a Qt event handler, and Qt does not support exceptions passing through
        // its event delivery, so one is logged here and goes no further.
        try {
            ShowMessage(tr("Esta pasta não contém imagens válidas (.jpg, .png, .bmp)!"));
        } catch (...) {
            MyException().SetiLogString(QStringLiteral("frmNoteLink - DropFiles - Erro de mensagem."));
        }
        return;
    }
    SetLinkType(kind);
}

bool TfrmNoteLink::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    const bool target = aWatched == ui->edtLink;
    const bool urlBox = aWatched == ui->jvRichEdt1;
    if (!target && !urlBox)
        return QDialog::eventFilter(aWatched, aEvent);
    switch (aEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
        auto *drag = static_cast<QDropEvent *>(aEvent);
        if (drag->mimeData()->hasUrls() || drag->mimeData()->hasText()) {
            // A proposed link action is kept and anything else becomes a copy, so a source
            // proposing a move is not asked to give up its data.
            drag->setDropAction(drag->proposedAction() == Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Returning true stops the event here; the line edit would otherwise insert the text at
        // its cursor.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(aEvent);
        const TDroppedItems items = DroppedItems(*drop->mimeData());
        if (target) {
            TargetDropped(items.Paths, items.Urls);
        } else {
            // The URL box takes the first address, else the first path, else the plain text.
            const QString text = !items.Urls.isEmpty() ? items.Urls.first()
                                 : !items.Paths.isEmpty() ? items.Paths.first()
                                                          : drop->mimeData()->text();
            UrlArrived(text);
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(aWatched, aEvent);
}
