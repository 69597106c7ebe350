#include "ufrmLogin.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/uTextFile.h"
#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "uFrmPrincipal.h"
#include "shell/core/uLogins.h"
#include "uShellRegistry.h"
#include "ufrmLeftBar.h"
#include "ufrmRSenha.h"
#include "ufrmRegLogin.h"

// The current login window, or null. As a QPointer it clears itself when the side bar deletes the
// window, which makes the next opening create a new one.
QPointer<TfrmLogin> frmLogin;

void SetUpAccountPane(QWidget *aPane, int aHeight)
{
    aPane->setAutoFillBackground(true);
    QPalette pal = aPane->palette();
    pal.setColor(QPalette::Window, Qt::white);
    aPane->setPalette(pal);
    QFont tahoma = aPane->font();
    tahoma.setFamilies({QStringLiteral("Tahoma"), tahoma.family()});
    aPane->setFont(tahoma);
    // No fixed minimum: the pane is as narrow as its layout allows and scrolls in a narrower bar.
    aPane->resize(215, aHeight);
}

namespace {
// These are keys and stay untranslated: the registry and the tabs are searched for exactly these
// strings, and the captions are derived from them.
const QString kTabLogin = QStringLiteral("Login");
const QString kTabRegistro = QStringLiteral("Registro de usuário");
const QString kTabRecuperacao = QStringLiteral("Recuperação de senha");
} // namespace

// ---------------------------------------------------------------------------------------------
// Shared helpers

namespace AccountWindows {

TfrmLeftBar *FindLeftBar(QWidget *aFrom)
{
    // aFrom itself counts too. A docked pane has the scroll area, the page and the page control
    // between it and the bar, so the whole parent chain is walked.
    for (QWidget *w = aFrom; w; w = w->parentWidget())
        if (auto *bar = qobject_cast<TfrmLeftBar *>(w))
            return bar;
    return frmPrincipal ? frmPrincipal->LeftBar() : nullptr;
}

void DocarAndShow(QWidget *aFrom, const QString &aName, const QString &aParam)
{
    if (TfrmLeftBar *bar = FindLeftBar(aFrom)) {
        // Docar can leave a newly made tab in the background, so ShowTab must follow. With no bar
        // found, nothing opens.
        bar->Docar(aName, aParam);
        bar->ShowTab(aName, true);
    }
}

void SetLogado(bool aLogado)
{
    if (frmPrincipal)
        frmPrincipal->setLogado(aLogado);
    else
        IsLogged() = aLogado;
}

QPushButton *MakeLink(const QString &aObjectName, QWidget *aParent)
{
    auto *link = new QPushButton(aParent);
    link->setObjectName(aObjectName);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: #1a5fb4; text-decoration: underline; text-align: left;"
                                       " border: none; padding: 1px; }"
                                       "QPushButton:disabled { color: #9a9a9a; }"
                                       "QPushButton:focus { outline: 1px dotted #1a5fb4; }"));
    return link;
}

void MaskWithStars(QLineEdit *aEdit)
{
    aEdit->setEchoMode(QLineEdit::Password);
    // The style property takes a character code: 42 is the asterisk. This replaces any style sheet
    // the edit had before.
    aEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

} // namespace AccountWindows

using namespace AccountWindows;

// ---------------------------------------------------------------------------------------------
// TfrmLogin

TfrmLogin::TfrmLogin(QWidget *aOwner) : QWidget(aOwner)
{
    setObjectName(QStringLiteral("frmLogin"));
    SetUpAccountPane(this, 580);

    gbLogon = new QGroupBox(this);
    gbLogon->setObjectName(QStringLiteral("gbLogon"));
    auto *form = new QFormLayout(gbLogon);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The pointers are taken by reference so that the lambda can fill the members. The label texts
    // stay empty until RetranslateUi.
    auto addRow = [&](QLabel *&aLabel, QLineEdit *&aEdit, const char *aName) {
        aLabel = new QLabel(gbLogon);
        aEdit = new QLineEdit(gbLogon);
        aEdit->setObjectName(QString::fromLatin1(aName));
        aLabel->setBuddy(aEdit);
        form->addRow(aLabel, aEdit);
    };
    addRow(FlblNome, edtLoginName, "edtLoginName");
    addRow(FlblEmpresa, edtLoginEmpresa, "edtLoginEmpresa");
    addRow(FlblEMail, edtLoginEMail, "edtLoginEMail");
    addRow(FlblSenha, edtLoginSenha, "edtLoginSenha");
    MaskWithStars(edtLoginSenha);
    btnLogar = new QPushButton(gbLogon);
    btnLogar->setObjectName(QStringLiteral("btnLogar"));
    btnLogar->setDefault(true);
    form->addRow(btnLogar);
    lnkEsqueciSenha = MakeLink(QStringLiteral("lnkEsqueciSenha"), gbLogon);
    lnkEsqueciSenha->setEnabled(false);
    lnkNaoRegistrado = MakeLink(QStringLiteral("lnkNaoRegistrado"), gbLogon);
    lnkEditarPerfil = MakeLink(QStringLiteral("lnkEditarPerfil"), gbLogon);
    lnkEditarPerfil->setEnabled(false);
    chkErrar3x = new QCheckBox(gbLogon);
    chkErrar3x->setObjectName(QStringLiteral("chkErrar3x"));
    chkErrar3x->setChecked(true);
    form->addRow(lnkEsqueciSenha);
    form->addRow(lnkNaoRegistrado);
    form->addRow(lnkEditarPerfil);
    form->addRow(chkErrar3x);

    gbUsuarios = new QGroupBox(this);
    gbUsuarios->setObjectName(QStringLiteral("gbUsuarios"));
    auto *users = new QVBoxLayout(gbUsuarios);
    FlblUltimos = new QLabel(gbUsuarios);
    cxLstBoxListaUltimosUsrs = new QListWidget(gbUsuarios);
    cxLstBoxListaUltimosUsrs->setObjectName(QStringLiteral("cxLstBoxListaUltimosUsrs"));
    // Five rows high.
    cxLstBoxListaUltimosUsrs->setFixedHeight(cxLstBoxListaUltimosUsrs->fontMetrics().height() * 5 + 12);
    FlblUltimos->setBuddy(cxLstBoxListaUltimosUsrs);
    FlblTodos = new QLabel(gbUsuarios);
    cxLstBoxListaUsuario = new QListWidget(gbUsuarios);
    cxLstBoxListaUsuario->setObjectName(QStringLiteral("cxLstBoxListaUsuario"));
    FlblTodos->setBuddy(cxLstBoxListaUsuario);
    users->addWidget(FlblUltimos);
    users->addWidget(cxLstBoxListaUltimosUsrs);
    users->addWidget(FlblTodos);
    users->addWidget(cxLstBoxListaUsuario, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(gbLogon);
    layout->addWidget(gbUsuarios, 1);

    connect(btnLogar, &QPushButton::clicked, this, &TfrmLogin::LogarClick);
    // Qt serves the default button on Enter only in dialogs, and this is a plain widget, so the
    // password box is connected separately.
    connect(edtLoginSenha, &QLineEdit::returnPressed, this, &TfrmLogin::LogarClick);
    // The last string travels through Docar to setiTipo of the registration window, so one tab
    // serves both this link and the profile link.
    connect(lnkNaoRegistrado, &QPushButton::clicked, this,
            [this] { DocarAndShow(this, kTabRegistro, QStringLiteral("Registro")); });
    connect(lnkEditarPerfil, &QPushButton::clicked, this,
            [this] { DocarAndShow(this, kTabRegistro, QStringLiteral("Editar")); });
    connect(lnkEsqueciSenha, &QPushButton::clicked, this, [this] { DocarAndShow(this, kTabRecuperacao); });
    // Activation covers the keyboard. A mouse action may raise both signals, which only fills the
    // same fields twice.
    for (QListWidget *list : {cxLstBoxListaUltimosUsrs, cxLstBoxListaUsuario}) {
        connect(list, &QListWidget::itemClicked, this, &TfrmLogin::ChooseName);
        connect(list, &QListWidget::itemActivated, this, &TfrmLogin::ChooseName);
    }
    // Comes after the last widget is made, since it uses the labels, buttons and lists without a
    // null test.
    RetranslateUi();

    FCountTentativas = 0;
    IsLogged() = false;
    FLoginsFileName = TLogins::DefaultFileName();
    LoadLogins();
}

TfrmLogin::~TfrmLogin()
{
    edtLoginSenha->clear();
}

void TfrmLogin::RetranslateUi()
{
    setWindowTitle(tr("Login"));
    gbLogon->setTitle(tr(" Logon "));
    FlblNome->setText(tr("Nome de login *"));
    FlblEmpresa->setText(tr("Empresa"));
    FlblEMail->setText(tr("e-Mail"));
    FlblSenha->setText(tr("Senha *"));
    // The caption follows the login state, so a language change while a user is logged in keeps
    // the logout text.
    btnLogar->setText(FLogged ? tr("Sair") : tr("Logar"));
    lnkEsqueciSenha->setText(tr("Esqueci a senha"));
    lnkNaoRegistrado->setText(tr("Não sou registrado"));
    lnkEditarPerfil->setText(tr("Editar meu perfil"));
    chkErrar3x->setText(tr("Errar 3x recuperar a senha"));
    gbUsuarios->setTitle(tr(" Usuários "));
    FlblUltimos->setText(tr("Últimos usuários"));
    FlblTodos->setText(tr("Usuários registrados"));
    cxLstBoxListaUltimosUsrs->setAccessibleName(tr("Últimos usuários"));
    cxLstBoxListaUsuario->setAccessibleName(tr("Usuários registrados"));
}

void TfrmLogin::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

void TfrmLogin::LoadLogins()
{
    FSection = TLogins::kSection;
    TLogins logins(FLoginsFileName);
    FHeaders = logins.Users();
    cxLstBoxListaUsuario->clear();
    cxLstBoxListaUsuario->addItems(FHeaders);
    LoadLastFive();
}

void TfrmLogin::LoadLastFive()
{
    FUltimos.clear();
    cxLstBoxListaUltimosUsrs->clear();
    TLogins logins(FLoginsFileName);
    FUltimos = logins.LastFive();
    cxLstBoxListaUltimosUsrs->addItems(FUltimos);
}

void TfrmLogin::ReloadLogins()
{
    // The name is asked for again, so a default that has changed since the window was made is
    // followed.
    FLoginsFileName = TLogins::DefaultFileName();
    LoadLogins();
}

void TfrmLogin::ChooseName(QListWidgetItem *aItem)
{
    if (!aItem)
        return;
    const QString name = aItem->text();
    TLogins logins(FLoginsFileName);
    QString nome, empresa, email;
    logins.ReadPublic(name, nome, empresa, email);
    // An entry without its "Nome" still names its user.
    edtLoginName->setText(nome.isEmpty() ? name : nome);
    edtLoginEmpresa->setText(empresa);
    edtLoginEMail->setText(email);
    edtLoginSenha->clear();
    edtLoginSenha->setFocus();
}

bool TfrmLogin::LoginOK(const QString &aLogin)
{
    TLogins logins(FLoginsFileName);
    // Noted whatever the password check says, as Logar uses it to tell an unknown name from a
    // failed password.
    FUsrExist = logins.IsUser(aLogin);
    // The password comes straight from the edit, so a caller must not clear it beforehand. Company
    // and mail address play no part in the check.
    const TLoginResult result = logins.CheckPassword(aLogin, edtLoginSenha->text(), &FAddKey);
    if (result == lrDamaged)
        ShowMessage(tr("Os dados do usuário \"%1\" estão danificados no arquivo de usuários; não é possível "
                       "entrar com ele. O problema foi registrado no log.")
                        .arg(aLogin));
    return result == lrOK;
}

void TfrmLogin::LogarClick()
{
    if (FLogged)
        Sair();
    else
        Logar();
}

void TfrmLogin::Logar()
{
    ++FCountTentativas;
    const QString name = edtLoginName->text();
    const bool ok = LoginOK(name);
    // The typed password is not kept once it has been checked.
    edtLoginSenha->clear();
    if (ok) {
        IsLogged() = true;
        LoggedUser() = name;
        SetLogado(true);
        lnkEditarPerfil->setEnabled(true);
        FLogged = true;
        btnLogar->setText(tr("Sair"));
        UserFolder() = AdjustTrailingChar(DocumentsFolder(), u'/', true) + name;
        CreatePrivateFolder(UserFolder());
        if (!QFileInfo(UserFolder()).isDir()) {
            // Logged in all the same: the accounts are fine, only the user's own files cannot be kept.
            MyException().SetiLogString(QStringLiteral("Pasta do usuário não criada: ") + UserFolder());
            ShowMessage(tr("Não foi possível criar a pasta do usuário:\n%1\nProjetos e listas do usuário não "
                           "poderão ser gravados.")
                            .arg(UserFolder()));
        }
        emit iDoOnLogon(this);
        RememberUser(name);
        return;
    }
    if (!FUsrExist) {
        DocarAndShow(this, kTabRegistro, QString());
        return;
    }
    if (FCountTentativas < 3) {
        lnkEsqueciSenha->setEnabled(true);
    } else if (chkErrar3x->isChecked()) {
        DocarAndShow(this, kTabRecuperacao);
        FCountTentativas = 0;
        lnkEsqueciSenha->setEnabled(false);
    } else {
        lnkEsqueciSenha->setEnabled(true);
    }
}

void TfrmLogin::Sair()
{
    // These callbacks run first, while the user still counts as logged in, so they can finish work
    // that depends on the login.
    for (const auto &beforeLogout : TShellRegistry::Instance().BeforeLogout)
        beforeLogout();
    SetLogado(false);
    // By contrast, this signal comes after the global state is cleared but before FLogged is, so a
    // handler that asks iLogged() still gets true.
    emit iDoOnLogout(this);
    FLogged = false;
    btnLogar->setText(tr("Logar"));
}

void TfrmLogin::RememberUser(const QString &aName)
{
    // takeItem only releases an item, so a moved entry has to be deleted here. FUltimos is
    // reordered in step with the list.
    for (int i = 0; i < cxLstBoxListaUltimosUsrs->count(); ++i) {
        if (cxLstBoxListaUltimosUsrs->item(i)->text() == aName) {
            // Moved to the top of the list shown; the stored list stays as it is.
            delete cxLstBoxListaUltimosUsrs->takeItem(i);
            cxLstBoxListaUltimosUsrs->insertItem(0, aName);
            FUltimos.removeAll(aName);
            FUltimos.prepend(aName);
            return;
        }
    }
    // A full list loses its oldest names (a hand-edited file may hold more than five).
    while (cxLstBoxListaUltimosUsrs->count() >= TLogins::kLastMax)
        delete cxLstBoxListaUltimosUsrs->takeItem(cxLstBoxListaUltimosUsrs->count() - 1);
    // The loop above stops below kLastMax, so this brings the list to kLastMax at most. A list two
    // entries over the limit loses three first.
    cxLstBoxListaUltimosUsrs->insertItem(0, aName);
    SaveLastFive();
}

void TfrmLogin::SaveLastFive()
{
    FUltimos.clear();
    for (int i = 0; i < cxLstBoxListaUltimosUsrs->count(); ++i)
        FUltimos.append(cxLstBoxListaUltimosUsrs->item(i)->text());
    TLogins logins(FLoginsFileName);
    QString error;
    // If writing fails, the list and FUltimos are read from the file again, so the name just added
    // is not kept on screen unsaved.
    if (!logins.SaveLastFive(FUltimos, &error))
        LoadLastFive();
}

// ---------------------------------------------------------------------------------------------
// Registration of the account windows in the side bar.

void RegisterAccountWindows(TShellRegistry &aRegistry)
{
    TShellRegistry::TSideBarWindow login;
    login.Name = kTabLogin;
    // aBar is the first parent; docking then moves the window into a scroll area within that bar.
    // No Existing callback is set, so reopening the tab changes nothing in the window.
    login.Create = [](TfrmLeftBar1 *aBar, const QString &) -> QWidget * {
        frmLogin = new TfrmLogin(aBar);
        // Handlers that do nothing: other windows may connect their own.
        QObject::connect(frmLogin, &TfrmLogin::iDoOnLogout, frmLogin, [](QObject *) {});
        QObject::connect(frmLogin, &TfrmLogin::iDoOnLogon, frmLogin, [](QObject *) {});
        return frmLogin;
    };
    // Docar asks this first; null means that no window is alive, and Create is called.
    login.Window = []() -> QWidget * { return frmLogin; };
    aRegistry.SideBar.append(login);

    TShellRegistry::TSideBarWindow registro;
    registro.Name = kTabRegistro;
    registro.Create = [](TfrmLeftBar1 *aBar, const QString &aParam) -> QWidget * {
        frmRegLogin = new TfrmRegLogin(aBar);
        frmRegLogin->setiTipo(aParam);
        return frmRegLogin;
    };
    registro.Existing = [](QWidget *aWindow, const QString &aParam) {
        if (auto *window = qobject_cast<TfrmRegLogin *>(aWindow))
            window->setiTipo(aParam);
    };
    registro.Window = []() -> QWidget * { return frmRegLogin; };
    aRegistry.SideBar.append(registro);

    TShellRegistry::TSideBarWindow recuperacao;
    recuperacao.Name = kTabRecuperacao;
    recuperacao.Create = [](TfrmLeftBar1 *aBar, const QString &) -> QWidget * {
        frmRSenha = new TfrmRSenha(aBar);
        return frmRSenha;
    };
    // Opened again for another name: the box follows the login window and a password recovered
    // for the previous name is forgotten.
    recuperacao.Existing = [](QWidget *aWindow, const QString &) {
        auto *window = qobject_cast<TfrmRSenha *>(aWindow);
        // With no login window, or no name typed there, the recovery window is left as it is.
        if (window && frmLogin && !frmLogin->edtLoginName->text().isEmpty())
            window->SetLoginName(frmLogin->edtLoginName->text());
    };
    recuperacao.Window = []() -> QWidget * { return frmRSenha; };
    aRegistry.SideBar.append(recuperacao);
}
