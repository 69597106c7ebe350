#include "ufrmProjetosProject.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "ui_ufrmProjetosProject.h"
#include "widgets/uPages.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uLongText.h"
#include "workspace/core/uOpenProject.h"

TProjectPanel::TProjectPanel(const TOpenProject &aOpen, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TProjectPanel>()), FOpen(aOpen)
{
    ui->setupUi(this);
    FProjectNamesModel = new TGridModel(QStringList(), 1, this);
    ui->jvstrngrdProjectNames->setModel(FProjectNamesModel);
    ui->jvstrngrdProjectNames->verticalHeader()->hide();
    ui->jvstrngrdProjectNames->horizontalHeader()->setStretchLastSection(true);
    connect(ui->btnadvglassProjectCreate, &QPushButton::clicked, this, &TProjectPanel::CreateClicked);
    connect(ui->btnadvglassProjectSave, &QPushButton::clicked, this, &TProjectPanel::SaveClicked);
    connect(ui->btnadvglassProjectCloseSave, &QPushButton::clicked, this, &TProjectPanel::CloseSaveClicked);
    connect(ui->btnadvglassProjectCloseNoSave, &QPushButton::clicked, this, &TProjectPanel::CloseNoSaveClicked);
    connect(ui->btnadvglassProjectDel, &QPushButton::clicked, this, &TProjectPanel::DeleteClicked);
    connect(ui->jvstrngrdProjectNames, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { emit FoundProjectChosen(TGridModel::GridRow(aIndex)); });
    connect(ui->btnStaleBackupRestore, &QPushButton::clicked, this, &TProjectPanel::RestoreBackupClicked);
    connect(ui->btnStaleBackupDiscard, &QPushButton::clicked, this, &TProjectPanel::DiscardBackupClicked);
    // The stale-backup notice keeps room for all its lines at the width it gets.
    ui->lblStaleBackup->installEventFilter(this);
    ui->lblConflictCopies->installEventFilter(this);
    Retranslate();

    // Exchange and link health of the open project, each in a dialog of its own.
    connect(ui->btnProjectExport, &QPushButton::clicked, this, &TProjectPanel::ExportClicked);
    connect(ui->btnProjectImport, &QPushButton::clicked, this, &TProjectPanel::ImportClicked);
    connect(ui->btnProjectCheckLinks, &QPushButton::clicked, this, &TProjectPanel::CheckLinksClicked);
    connect(ui->btnProjectSuggest, &QPushButton::clicked, this, &TProjectPanel::SuggestClicked);
    auto enable = [this] {
        const bool open = FOpen.Project() != nullptr;
        ui->btnProjectExport->setEnabled(open);
        ui->btnProjectCheckLinks->setEnabled(open);
        ui->btnProjectImport->setEnabled(FOpen.IsOpenForEditing());
        ui->btnProjectSuggest->setEnabled(FOpen.IsOpenForEditing());
    };
    connect(&aOpen, &TOpenProject::projectReset, this, enable);
    connect(&aOpen, &TOpenProject::statusChanged, this, enable);
}

bool TProjectPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if ((aWatched == ui->lblStaleBackup || aWatched == ui->lblConflictCopies)
        && (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show)) {
        auto *label = static_cast<QLabel *>(aWatched);
        if (label == ui->lblConflictCopies) {
            FitLabel(label);
        } else {
            const int needed = label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
            if (needed != label->minimumHeight())
                label->setMinimumHeight(needed);
        }
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TProjectPanel::FitLabel(QLabel *aLabel)
{
    if (aLabel != ui->lblConflictCopies) {
        aLabel->setMinimumHeight(aLabel->text().isEmpty() ? 0 : aLabel->heightForWidth(qMax(aLabel->width(), 200)));
        return;
    }
    // The conflict notice takes the height of its lines at the width it gets, no less and no more
    // (a label's own height for a width never goes below its minimum height, so it is measured
    // from the text).
    int needed = 0;
    if (!aLabel->text().isEmpty()) {
        const QMargins m = aLabel->contentsMargins();
        const int extra = 2 * aLabel->margin();
        const int width = qMax(aLabel->width(), 200) - m.left() - m.right() - extra;
        needed = aLabel->fontMetrics().boundingRect(QRect(0, 0, qMax(width, 1), 1 << 20), Qt::TextWordWrap, aLabel->text()).height()
                 + m.top() + m.bottom() + extra;
    }
    if (needed != aLabel->minimumHeight() || needed != aLabel->maximumHeight())
        aLabel->setFixedHeight(needed);
}

void TProjectPanel::StaleBackupTextChanged()
{
    FitLabel(ui->lblStaleBackup);
}

void TProjectPanel::ShowConflictCopies(const QStringList &aFiles)
{
    FConflictCopies = aFiles;
    ShowConflictCopiesText();
    ui->pnlConflictCopies->setVisible(!aFiles.isEmpty());
    // Rare and worth seeing: the page comes to the front.
    if (!aFiles.isEmpty())
        ShowPage(this);
}

void TProjectPanel::ShowConflictCopiesText()
{
    QString text;
    if (!FConflictCopies.isEmpty()) {
        text = tr("Cópias em conflito deixadas por um programa de sincronização:");
        for (const QString &file : std::as_const(FConflictCopies))
            text += QStringLiteral("\n• ") + QFileInfo(file).fileName();
        text += u'\n'
                + tr("Uma cópia em conflito nunca é aberta como projeto: mostre-a como camada em \"Camadas\", "
                     "copie para o seu projeto o que se perdeu e apague a cópia.");
    }
    ui->lblConflictCopies->setText(text);
    FitLabel(ui->lblConflictCopies);
}

void TProjectPanel::Buttons(const QString &aMode)
{
    bool create, closes, del;
    if (aMode == QLatin1String("None")) {
        create = closes = del = false;
    } else if (aMode == QLatin1String("Create")) {
        create = true;
        closes = del = false;
    } else if (aMode == QLatin1String("New")) {
        closes = true;
        create = del = false;
    } else if (aMode == QLatin1String("Edit")) {
        closes = del = true;
        create = false;
    } else {
        return;
    }
    ui->btnadvglassProjectCreate->setEnabled(create);
    ui->btnadvglassProjectSave->setEnabled(closes);
    ui->btnadvglassProjectCloseSave->setEnabled(closes);
    ui->btnadvglassProjectCloseNoSave->setEnabled(closes);
    ui->btnadvglassProjectDel->setEnabled(del);
}

void TProjectPanel::ShowFolder(const QString &aFolder)
{
    ui->lblPastaDoProjeto->setText(aFolder);
}

void TProjectPanel::ShowMediaExt(const QString &aExt)
{
    ui->lblProjectMidiaExt->setText(aExt);
}

void TProjectPanel::HideStaleBackup()
{
    ui->pnlStaleBackup->hide();
}

bool TProjectPanel::SaveEnabled() const
{
    return ui->btnadvglassProjectSave->isEnabled();
}

QString TProjectPanel::ProjectName() const
{
    return ui->edtProjectName->text();
}

void TProjectPanel::SetProjectName(const QString &aName)
{
    ui->edtProjectName->setText(aName);
}

QString TProjectPanel::FoundProjectName(int aRow) const
{
    return FProjectNamesModel->Cell(0, aRow);
}

QStringList TProjectPanel::FoundProjectNames() const
{
    QStringList names;
    for (int row = 1; row < FProjectNamesModel->RowCount(); ++row)
        if (const QString name = FProjectNamesModel->Cell(0, row); !name.isEmpty())
            names << name;
    return names;
}

void TProjectPanel::ShowFoundProjects(const QStringList &aNames)
{
    QList<QStringList> rows;
    for (const QString &name : aNames)
        rows.append({name});
    FProjectNamesModel->AppendRows(rows);
}

void TProjectPanel::ClearFoundProjects()
{
    FProjectNamesModel->Clear();
}

void TProjectPanel::ShowStaleBackup(const QString &aText, bool aVisible)
{
    ui->lblStaleBackup->setText(aText);
    StaleBackupTextChanged();
    ui->pnlStaleBackup->setVisible(aVisible);
}

namespace {
// A description longer than this is shown in steps of about this size.
constexpr qsizetype kTextStep = 64 * 1024;
}

void TProjectPanel::ShowProjectText(const QString &aText)
{
    const QString shown = WrapLongLines(aText);
    FProjectTextShown = shown == aText ? QString() : shown;
    FProjectTextPending.clear();
    QPlainTextEdit *editor = ui->mmoProjectText;
    if (shown.size() <= kTextStep) {
        editor->setPlainText(shown);
        return;
    }
    // Steps end at a line end, so that each goes in as whole lines.
    const qsizetype cut = shown.lastIndexOf(u'\n', kTextStep);
    const qsizetype first = cut > 0 ? cut : kTextStep;
    editor->setPlainText(shown.left(first));
    FProjectTextPending = shown.mid(first + (cut > 0 ? 1 : 0));
    editor->document()->setUndoRedoEnabled(false);
    QTimer::singleShot(0, this, &TProjectPanel::ShowProjectTextStep);
}

void TProjectPanel::ClearProjectText()
{
    FProjectTextPending.clear();
    FProjectTextShown.clear();
    ui->mmoProjectText->clear();
}

void TProjectPanel::ShowProjectTextStep()
{
    if (FProjectTextPending.isEmpty())
        return;
    QPlainTextEdit *editor = ui->mmoProjectText;
    const qsizetype cut = FProjectTextPending.size() <= kTextStep ? -1 : FProjectTextPending.lastIndexOf(u'\n', kTextStep);
    const qsizetype size = cut > 0 ? cut : qMin(kTextStep, FProjectTextPending.size());
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(u'\n' + FProjectTextPending.left(size));
    FProjectTextPending.remove(0, size + (cut > 0 ? 1 : 0));
    if (FProjectTextPending.isEmpty()) {
        editor->document()->setUndoRedoEnabled(true);
        editor->document()->setModified(false);
        return;
    }
    QTimer::singleShot(0, this, &TProjectPanel::ShowProjectTextStep);
}

void TProjectPanel::FinishProjectText()
{
    while (!FProjectTextPending.isEmpty())
        ShowProjectTextStep();
}

bool TProjectPanel::TypedProjectText(QString &aText)
{
    FinishProjectText();
    aText = ui->mmoProjectText->toPlainText();
    return FProjectTextShown.isEmpty() || aText != FProjectTextShown;
}

// Defined here, where the generated form class is complete, because the unique_ptr must be able to
// delete it.
TProjectPanel::~TProjectPanel() = default;

void TProjectPanel::Retranslate()
{
    ui->retranslateUi(this);
    FProjectNamesModel->SetTitles({tr("Nome do Projeto")});
    ShowConflictCopiesText();
}
