/*
 * Keeps a folder browser's recent folders through a list of names, a name box and a label that
 * holds one folder. Each insertion or deletion ends in calls on the browser panel, which must
 * outlive the dialog because it is used without a null test. The label doubles as state: text that
 * is an absolute path counts as the chosen folder, while other text is a hint and blocks
 * inserting. Callers set the mode, the names and the label text through separate setters before
 * the user acts.
 */
#include "ufrmRecentFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/uDialogService.h"
#include "workspace/ufrmProjetosBrowser.h"

TfrmRecentFolder::TfrmRecentFolder(TFolderBrowserPanel *aBrowser, QWidget *aOwner)
    : QDialog(aOwner), FBrowser(aBrowser)
{
    setObjectName(QStringLiteral("frmRecentFolder"));
    setWindowTitle(tr("Recent Folder"));
    auto *layout = new QGridLayout(this);
    auto *lblNome = new QLabel(tr("Nome para exibição"), this);
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    lblNome->setBuddy(edtNome);
    btnInserir = new QPushButton(tr("Inserir"), this);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    // Enter in the name box presses this button. The other buttons turn autoDefault off so that
    // focusing one of them does not make it the default.
    btnInserir->setDefault(true);
    lblPasta = new QLabel(tr("Pasta selecionada"), this);
    lblPasta->setObjectName(QStringLiteral("lblPasta"));
    lblPasta->setWordWrap(true);
    lblPasta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnMudarPasta = new QPushButton(tr("Mudar pasta"), this);
    btnMudarPasta->setObjectName(QStringLiteral("btnMudarPasta"));
    btnMudarPasta->setAutoDefault(false);
    auto *lblNomes = new QLabel(tr("Nomes existentes"), this);
    chklstNomes = new QListWidget(this);
    chklstNomes->setObjectName(QStringLiteral("chklstNomes"));
    chklstNomes->setAccessibleName(tr("Nomes existentes"));
    lblNomes->setBuddy(chklstNomes);
    btnApagarSelecionados = new QPushButton(tr("Apagar Selecionados"), this);
    btnApagarSelecionados->setObjectName(QStringLiteral("btnApagarSelecionados"));
    btnApagarSelecionados->setEnabled(false);
    btnApagarSelecionados->setAutoDefault(false);
    btnFechar = new QPushButton(tr("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);

    layout->addWidget(lblNome, 0, 0);
    layout->addWidget(edtNome, 0, 1);
    layout->addWidget(btnInserir, 0, 2);
    layout->addWidget(lblPasta, 1, 0, 1, 2);
    layout->addWidget(btnMudarPasta, 1, 2);
    layout->addWidget(lblNomes, 2, 0, 1, 3);
    layout->addWidget(chklstNomes, 3, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnApagarSelecionados);
    buttons->addStretch();
    buttons->addWidget(btnFechar);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(btnInserir, &QPushButton::clicked, this, &TfrmRecentFolder::Inserir);
    connect(btnMudarPasta, &QPushButton::clicked, this, &TfrmRecentFolder::MudarPasta);
    connect(btnApagarSelecionados, &QPushButton::clicked, this, &TfrmRecentFolder::ApagarSelecionados);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(chklstNomes, &QListWidget::itemDoubleClicked, this, &TfrmRecentFolder::NomesDblClick);
    resize(520, 400);
}

void TfrmRecentFolder::ShowForm(const QString &aMode)
{
    // The comparison is exact, so "edit" in lower case still selects the mode that closes after
    // inserting.
    FInsereFecha = aMode != QLatin1String("Edit");
    chklstNomes->setEnabled(!FInsereFecha);
    btnApagarSelecionados->setEnabled(!FInsereFecha);
}

void TfrmRecentFolder::SetNames(const QStringList &aNames)
{
    chklstNomes->clear();
    for (const QString &name : aNames)
        AddName(name);
}

void TfrmRecentFolder::SetFolderText(const QString &aText)
{
    lblPasta->setText(aText);
}

void TfrmRecentFolder::AddName(const QString &aName)
{
    auto *item = new QListWidgetItem(aName, chklstNomes);
    // The check box appears only once a check state is set as well, and ApagarSelecionados depends
    // on it.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void TfrmRecentFolder::Inserir()
{
    // Trimming makes "  Fotos " and "Fotos" the same name, and a name of spaces alone counts as
    // empty.
    const QString name = edtNome->text().trimmed();
    if (name.isEmpty()) {
        ShowMessage(tr("Digite o nome para exibição."));
        edtNome->setFocus();
        return;
    }
    // The label holds a folder only after one was chosen; otherwise it holds a hint.
    const QString folder = lblPasta->text();
    if (!QDir::isAbsolutePath(folder)) {
        ShowMessage(tr("Escolha a pasta com \"Mudar pasta\" ou com um duplo clique em um item da lista."));
        return;
    }
    // Names are compared by case, so "Fotos" and "fotos" are two entries. A match leaves the
    // dialog open in both modes and keeps the typed name.
    for (int i = 0; i < chklstNomes->count(); ++i) {
        if (chklstNomes->item(i)->text() == name) {
            ShowMessage(tr("Nome já está na lista"));
            // The entry of that name takes the folder of the label: the later grid row wins.
            FBrowser->insertInGrid(name, folder);
            FBrowser->RecentWrite();
            FBrowser->RecentRead();
            return;
        }
    }
    AddName(name);
    // A new name goes through insertInRecent as well as insertInGrid; the duplicate branch above
    // calls only the latter.
    FBrowser->insertInRecent(name);
    FBrowser->insertInGrid(name, folder);
    FBrowser->RecentWrite();
    edtNome->clear();
    // In edit mode the hint replaces the path, so the next insertion needs a folder chosen again.
    if (FInsereFecha)
        accept();
    else
        lblPasta->setText(tr("Dê um duplo clique em um item para editar"));
}

void TfrmRecentFolder::MudarPasta()
{
    const QString start = QDir::isAbsolutePath(lblPasta->text()) ? lblPasta->text() : QDir::homePath();
    const QString folder = TDialogService::Instance().ExistingFolder(this, tr("Mudar pasta"), start);
    // An empty result leaves the label as it was. Otherwise only the label changes here; the
    // browser learns of the folder when Inserir runs.
    if (!folder.isEmpty())
        lblPasta->setText(QDir::cleanPath(folder));
}

void TfrmRecentFolder::ApagarSelecionados()
{
    if (chklstNomes->count() == 0)
        return;
    // Runs from the end because taking a row moves the later ones up. Going forward with rows 1
    // and 2 checked, removing row 1 would turn row 2 into row 1 and the loop would step past it.
    for (int i = chklstNomes->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = chklstNomes->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // Copied before the item is deleted, since removeFromGrid still needs the name. takeItem
        // hands the item's ownership over, hence the delete.
        const QString name = item->text();
        FBrowser->RemoveRecentHeader(name);
        delete chklstNomes->takeItem(i);
        FBrowser->removeFromGrid(name);
    }
    FBrowser->RecentWrite();
    FBrowser->RecentFree();
    FBrowser->RecentOpen();
    FBrowser->RecentRead();
}

void TfrmRecentFolder::NomesDblClick()
{
    // A call with no current row does nothing. After loading, Inserir with the same name replaces
    // that entry's folder, while a changed name adds another entry.
    QListWidgetItem *item = chklstNomes->currentItem();
    if (!item)
        return;
    edtNome->setText(item->text());
    lblPasta->setText(FBrowser->FindFolderFor(item->text()));
}
