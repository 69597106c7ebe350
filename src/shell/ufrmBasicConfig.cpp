/*
 * Lets the user edit a background picture, a documents folder and a password system, and keeps the
 * three in an ini file. The input boxes hold the working values: signals copy each change into the
 * fields behind the getters, while saving reads the boxes themselves. The constructor builds the
 * widgets, connects them and only then loads the file, so loading runs through the same signals as
 * typing. Accepting saves first, then applies the picture, then compares the folder with the one
 * loaded at creation. The destructor saves once more.
 */
#include "ufrmBasicConfig.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "uFrmPrincipal.h"

// A QPointer turns null by itself when its widget is destroyed, so test it before use.
QPointer<TfrmBasicConfig> frmBasicConfig;

namespace {
const QString kSection = QStringLiteral("BasicConfig");

// Builds a label that acts as a link but leaves its text empty; RetranslateUi supplies the anchor,
// without which linkActivated would not fire.
QLabel *MakeLink(QWidget *aParent, const QString &aName)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(aName);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}
} // namespace

TfrmBasicConfig::TfrmBasicConfig(QWidget *aOwner) : QWidget(aOwner)
{
    setObjectName(QStringLiteral("frmBasicConfig"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // setPalette raises a change event while the child widgets are still null. changeEvent copes
    // because it touches them only on LanguageChange.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    grpDisponiveis = new QGroupBox(this);
    grpDisponiveis->setObjectName(QStringLiteral("grpDisponiveis"));
    rgSSenha = new QGroupBox(grpDisponiveis);
    rgSSenha->setObjectName(QStringLiteral("rgSSenha"));
    rbBasico = new QRadioButton(rgSSenha);
    rbBD = new QRadioButton(rgSSenha);
    rbNenhum = new QRadioButton(rgSSenha);
    // The button ids are the TSSenha values, so checkedId(), button() and the ini number convert
    // without a table. Reordering the enum would change the meaning of files already saved.
    FSenhaGroup = new QButtonGroup(this);
    FSenhaGroup->addButton(rbBasico, ssBasic);
    FSenhaGroup->addButton(rbBD, ssBD);
    FSenhaGroup->addButton(rbNenhum, ssNone);
    rbBasico->setChecked(true);
    auto *senhaLayout = new QVBoxLayout(rgSSenha);
    senhaLayout->addWidget(rbBasico);
    senhaLayout->addWidget(rbBD);
    senhaLayout->addWidget(rbNenhum);
    lnkImagem = MakeLink(grpDisponiveis, QStringLiteral("lnkImagem"));
    edtImagem = new QLineEdit(grpDisponiveis);
    edtImagem->setObjectName(QStringLiteral("edtImagem"));
    lnkImagem->setBuddy(edtImagem);
    lnkPasta = MakeLink(grpDisponiveis, QStringLiteral("lnkPasta"));
    edtPasta = new QLineEdit(grpDisponiveis);
    edtPasta->setObjectName(QStringLiteral("edtPasta"));
    lnkPasta->setBuddy(edtPasta);
    btnAceitar = new QPushButton(grpDisponiveis);
    btnAceitar->setObjectName(QStringLiteral("btnAceitar"));
    btnAvancado = new QPushButton(grpDisponiveis);
    btnAvancado->setObjectName(QStringLiteral("btnAvancado"));
    auto *disp = new QVBoxLayout(grpDisponiveis);
    disp->addWidget(rgSSenha);
    disp->addWidget(lnkImagem);
    disp->addWidget(edtImagem);
    disp->addWidget(lnkPasta);
    disp->addWidget(edtPasta);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAceitar);
    buttons->addWidget(btnAvancado);
    disp->addLayout(buttons);

    grpInformacoes = new QGroupBox(this);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    mmoInformacoes = new QTextEdit(grpInformacoes);
    mmoInformacoes->setObjectName(QStringLiteral("mmoInformacoes"));
    mmoInformacoes->setReadOnly(true);
    auto *info = new QVBoxLayout(grpInformacoes);
    info->addWidget(mmoInformacoes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grpDisponiveis);
    layout->addWidget(grpInformacoes, 1);
    // Needs every widget above to exist, since it sets the text of nearly all of them.
    RetranslateUi();

    connect(lnkImagem, &QLabel::linkActivated, this, &TfrmBasicConfig::ChooseImage);
    connect(lnkPasta, &QLabel::linkActivated, this, &TfrmBasicConfig::ChooseFolder);
    connect(btnAceitar, &QPushButton::clicked, this, &TfrmBasicConfig::Aceitar);
    // FAvancado is looked up at click time, so setiAvancado may be called after construction;
    // until then the button does nothing.
    connect(btnAvancado, &QPushButton::clicked, this, [this] {
        if (FAvancado)
            FAvancado(this);
    });
    connect(edtImagem, &QLineEdit::textChanged, this, [this](const QString &aText) { FImagem = aText; });
    connect(edtPasta, &QLineEdit::textChanged, this, [this](const QString &aText) { FFolder = aText; });
    // idClicked reports user clicks only, not setChecked(), which is why setiSSenha stores FSSenha
    // itself.
    connect(FSenhaGroup, &QButtonGroup::idClicked, this, [this](int aId) { FSSenha = TSSenha(aId); });

    FIniFileName = AppFolder() + QStringLiteral("BasicConfig.ini");
    FIni = std::make_unique<TMyIniFile>(FIniFileName);
    IniRead();
    // Taken after IniRead so that it holds the folder this window started with. Aceitar does not
    // update it, so going back to the starting folder asks for no restart.
    FOlderFolder = edtPasta->text();
}

TfrmBasicConfig::~TfrmBasicConfig()
{
    // The child boxes still exist here, because QWidget deletes them after this body. Edits that
    // were never confirmed with "Aceitar" are written too.
    IniWrite(); // a failure is logged; nobody is left to tell
}

void TfrmBasicConfig::IniRead()
{
    edtImagem->setText(FIni->ReadString(kSection, QStringLiteral("BGPath"), QString()));
    edtPasta->setText(FIni->ReadString(kSection, QStringLiteral("DocPath"), QString()));
    FImagem = edtImagem->text();
    FFolder = edtPasta->text();
    // A missing key reads as 2, which is ssNone. A number outside 0 to 2, such as 5, is ignored
    // and leaves the constructor's choice, ssBasic, in both the field and the buttons.
    const int senha = FIni->ReadInteger(kSection, QStringLiteral("SSenha"), 2);
    if (senha >= ssBasic && senha <= ssNone)
        setiSSenha(TSSenha(senha));
}

bool TfrmBasicConfig::IniWrite(QString *aError)
{
    FIni->WriteString(kSection, QStringLiteral("BGPath"), edtImagem->text());
    FIni->WriteString(kSection, QStringLiteral("DocPath"), edtPasta->text());
    // checkedId() is -1 when no button is checked; qMax turns that into 0, ssBasic, so a negative
    // number is never stored. With rbBD checked, 1 is written.
    FIni->WriteInteger(kSection, QStringLiteral("SSenha"), qMax(0, FSenhaGroup->checkedId()));
    QString error;
    const bool saved = FIni->UpdateFile(&error);
    if (!saved)
        MyException().SetiLogString(QStringLiteral("BasicConfig.ini não pôde ser gravado: ") + error);
    // Assigned on success as well, so the caller's string does not keep an older message.
    if (aError)
        *aError = error;
    return saved;
}

void TfrmBasicConfig::setiImagem(const QString &aValue)
{
    FImagem = aValue;
    edtImagem->setText(aValue);
}

void TfrmBasicConfig::setiFolder(const QString &aValue)
{
    FFolder = aValue;
    edtPasta->setText(aValue);
}

void TfrmBasicConfig::setiSSenha(TSSenha aValue)
{
    FSSenha = aValue;
    // button() returns null for an id outside the group; FSSenha then changes while the checked
    // button stays.
    if (QAbstractButton *button = FSenhaGroup->button(aValue))
        button->setChecked(true);
}

void TfrmBasicConfig::SetBackground()
{
    // The main window is the first window up the owner chain that is a main window of the shell.
    TfrmPrincipal *main = nullptr;
    // The search begins at the parent and stops at the first match; with no match in the chain,
    // the global frmPrincipal is used, which may itself be null.
    for (QObject *owner = parent(); owner && !main; owner = owner->parent())
        main = qobject_cast<TfrmPrincipal *>(owner);
    if (!main)
        main = frmPrincipal;
    const QString file = edtImagem->text();
    if (!main || file.isEmpty() || !QFileInfo(file).isFile())
        return;
    main->DockPanelWorks->SetBackgroundPicture(file);
}

void TfrmBasicConfig::IncLog(const QString &aLog)
{
    // Inserting at the start puts the newest entry on top. The box's read-only mode blocks typing,
    // not changes made through a cursor on its document.
    QTextCursor cursor(mmoInformacoes->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(aLog + u'\n');
}

void TfrmBasicConfig::Aceitar()
{
    QString error;
    // A failed save ends here, so neither the picture nor the restart notice follows settings that
    // were not stored.
    if (!IniWrite(&error)) {
        TDialogService::Instance().Message(
            this, AppTitle(), tr("A configuração básica não pôde ser gravada.") + u'\n' + error, TDialogService::diError);
        return;
    }
    SetBackground();
    if (edtPasta->text() != FOlderFolder)
        TDialogService::Instance().Message(this, AppTitle(),
                                           tr("É necessário reiniciar a aplicação para as alterações terem efeito."),
                                           TDialogService::diInformation);
}

void TfrmBasicConfig::ChooseImage()
{
    // Opens the dialog where the current picture lies: "C:/fotos/a.jpg" gives "C:/fotos". An empty
    // box passes an empty folder.
    const QString folder = edtImagem->text().isEmpty() ? QString() : QFileInfo(edtImagem->text()).absolutePath();
    const QString file = TDialogService::Instance().OpenFileName(this, tr("Imagem de fundo"), folder,
                                                                 tr("JPG Images (*.jpg)"));
    // An empty result keeps the old path. Otherwise setText updates FImagem through textChanged,
    // but the main window changes only on SetBackground.
    if (!file.isEmpty())
        edtImagem->setText(file);
}

void TfrmBasicConfig::ChooseFolder()
{
    const QString folder = TDialogService::Instance().ExistingFolder(this, tr("Pasta de documentos"), edtPasta->text());
    if (!folder.isEmpty())
        edtPasta->setText(folder);
}

void TfrmBasicConfig::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

void TfrmBasicConfig::RetranslateUi()
{
    setWindowTitle(tr("Configuração Básica"));
    grpDisponiveis->setTitle(tr(" Disponíveis "));
    rgSSenha->setTitle(tr("Sistema de Senha"));
    rbBasico->setText(tr("Básico"));
    rbBD->setText(tr("Banco de dados"));
    rbNenhum->setText(tr("Nenhum"));
    // The translation is escaped because the label reads rich text: a "&" or "<" in it would
    // otherwise be taken as markup. The "#" target is unused, as the connected slots take no
    // argument.
    lnkImagem->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Imagem de fundo").toHtmlEscaped()));
    lnkPasta->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Pasta de arquivos").toHtmlEscaped()));
    btnAceitar->setText(tr("Aceitar"));
    btnAvancado->setText(tr("Avançado..."));
    grpInformacoes->setTitle(tr("Informações"));
}
