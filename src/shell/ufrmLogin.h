#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TfrmLeftBar;
class TfrmPrincipal;

// Shared by the account windows.
namespace AccountWindows {
// The side bar that holds aFrom (walking up its parents), else the main window's side bar.
TfrmLeftBar *FindLeftBar(QWidget *aFrom);
// Opens a side-bar tool window by name and brings its tab to the front.
void DocarAndShow(QWidget *aFrom, const QString &aName, const QString &aParam = QString());
// The main window's setLogado; without a main window only IsLogged is set.
void SetLogado(bool aLogado);
// A link-like flat button (keyboard reachable, shown as a link).
QPushButton *MakeLink(const QString &aObjectName, QWidget *aParent);
// Masks a line edit with "*".
void MaskWithStars(QLineEdit *aEdit);
} // namespace AccountWindows

// The login window, tab "Login" of the side bar: name and password, the lists of users and of the
// last users, links to registration, profile edit and password recovery.
class TfrmLogin : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget *aOwner = nullptr);
    ~TfrmLogin() override;

    // aLogin is a registered name (exactly) and the typed password matches; sets FUsrExist and
    // FAddKey. A damaged entry never matches (it is logged).
    bool LoginOK(const QString &aLogin);
    // Reads the accounts file again into both lists.
    void ReloadLogins();

    int iCountTentativas() const { return FCountTentativas; }
    bool iUsrExist() const { return FUsrExist; }
    bool iLogged() const { return FLogged; }
    QString iLoginsFileName() const { return FLoginsFileName; }
    QStringList iHeaders() const { return FHeaders; }
    QStringList iUltimos() const { return FUltimos; }

    QGroupBox *gbLogon = nullptr;
    QLineEdit *edtLoginName = nullptr;
    QLineEdit *edtLoginEmpresa = nullptr;
    QLineEdit *edtLoginEMail = nullptr;
    QLineEdit *edtLoginSenha = nullptr;
    QPushButton *btnLogar = nullptr;
    QPushButton *lnkEsqueciSenha = nullptr;
    QPushButton *lnkNaoRegistrado = nullptr;
    QPushButton *lnkEditarPerfil = nullptr;
    QCheckBox *chkErrar3x = nullptr;
    QGroupBox *gbUsuarios = nullptr;
    QListWidget *cxLstBoxListaUltimosUsrs = nullptr;
    QListWidget *cxLstBoxListaUsuario = nullptr;

signals:
    // iDoOnLogon / iDoOnLogout: raised at login and logout with the window as sender.
    void iDoOnLogon(QObject *aSender);
    void iDoOnLogout(QObject *aSender);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void RetranslateUi();
    void LoadLogins();
    void LoadLastFive();
    void ChooseName(QListWidgetItem *aItem);
    void LogarClick();
    void Logar();
    void Sair();
    void RememberUser(const QString &aName);
    void SaveLastFive();

    int FCountTentativas = 0;
    QString FSection;
    bool FUsrExist = false;
    QStringList FHeaders;
    QStringList FUltimos;
    QString FAddKey;
    QString FLoginsFileName;
    bool FLogged = false;
    QLabel *FlblNome = nullptr;
    QLabel *FlblEmpresa = nullptr;
    QLabel *FlblEMail = nullptr;
    QLabel *FlblSenha = nullptr;
    QLabel *FlblUltimos = nullptr;
    QLabel *FlblTodos = nullptr;
};

extern QPointer<TfrmLogin> frmLogin;

// The look shared by the account panes of the side bar: white background, Tahoma, side-bar width.
void SetUpAccountPane(QWidget *aPane, int aHeight);
