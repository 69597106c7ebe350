/*
 * Lets the user edit a list of file masks in a dialog and writes the whole list to a file after an
 * insertion or a deletion. The list widget holds the only copy of the masks: SetMasks fills it,
 * Masks reads it back in row order, and Save hands the result to WriteMasksFile. SetMasks has to
 * run before the first edit, because it also supplies the file name Save writes to. The close
 * button just accepts the dialog and saves nothing itself.
 */
#include "ufrmEditMasksIni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/uDialogService.h"
#include "common/uException.h"
#include "workspace/core/uBrowserRules.h"

TfrmEditMasksIni::TfrmEditMasksIni(QWidget *aOwner) : QDialog(aOwner)
{
    setObjectName(QStringLiteral("frmEditMasksIni"));
    setWindowTitle(tr("Edição de lista de máscaras"));
    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(tr("Máscara"), this);
    edtMascara = new QLineEdit(this);
    edtMascara->setObjectName(QStringLiteral("edtMascara"));
    label->setBuddy(edtMascara);
    btnInserir = new QPushButton(tr("Inserir"), this);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    btnInserir->setDefault(true);
    chklstMasks = new QListWidget(this);
    chklstMasks->setObjectName(QStringLiteral("chklstMasks"));
    chklstMasks->setAccessibleName(tr("Máscaras"));
    btnApagarSelecionados = new QPushButton(tr("Apagar Selecionados"), this);
    btnApagarSelecionados->setObjectName(QStringLiteral("btnApagarSelecionados"));
    btnFechar = new QPushButton(tr("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    // Push buttons in a dialog would take over Enter while focused; with this off for both, Enter
    // stays with the insert button.
    btnFechar->setAutoDefault(false);
    btnApagarSelecionados->setAutoDefault(false);

    layout->addWidget(label, 0, 0);
    layout->addWidget(edtMascara, 0, 1);
    layout->addWidget(btnInserir, 0, 2);
    layout->addWidget(chklstMasks, 1, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnApagarSelecionados);
    buttons->addStretch();
    buttons->addWidget(btnFechar);
    layout->addLayout(buttons, 2, 0, 1, 3);

    connect(btnInserir, &QPushButton::clicked, this, &TfrmEditMasksIni::Inserir);
    connect(btnApagarSelecionados, &QPushButton::clicked, this, &TfrmEditMasksIni::ApagarSelecionados);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 360);
}

void TfrmEditMasksIni::SetMasks(const QStringList &aMasks, const QString &aFileName)
{
    FFileName = aFileName;
    chklstMasks->clear();
    for (const QString &mask : aMasks) {
        auto *item = new QListWidgetItem(mask, chklstMasks);
        // The check marks a row for deletion only; Masks returns checked and unchecked rows alike.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList TfrmEditMasksIni::Masks() const
{
    QStringList masks;
    for (int i = 0; i < chklstMasks->count(); ++i)
        masks.append(chklstMasks->item(i)->text());
    return masks;
}

void TfrmEditMasksIni::Inserir()
{
    const QString mask = edtMascara->text().trimmed();
    // A blank entry adds and writes nothing. Text is trimmed first, so "  *.mp4 " is stored as
    // "*.mp4".
    if (!mask.isEmpty()) {
        auto *item = new QListWidgetItem(mask, chklstMasks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        Save();
    }
    edtMascara->clear();
    edtMascara->setFocus();
}

void TfrmEditMasksIni::ApagarSelecionados()
{
    // Runs from the last row up, because taking a row shifts those after it. takeItem gives up
    // ownership, hence the delete.
    for (int i = chklstMasks->count() - 1; i >= 0; --i)
        if (chklstMasks->item(i)->checkState() == Qt::Checked)
            delete chklstMasks->takeItem(i);
    Save();
}

bool TfrmEditMasksIni::Save()
{
    QString error;
    // On failure the list on screen keeps the change, so the next successful save writes it too.
    if (WriteMasksFile(FFileName, Masks(), &error))
        return true;
    MyException().SetiLogString(QStringLiteral("Erro ao gravar Masks.ini - %1").arg(error));
    ShowMessage(tr("Não foi possível gravar a lista de máscaras em %1: %2").arg(FFileName, error));
    return false;
}
