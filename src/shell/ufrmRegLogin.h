#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The check list of the secret questions (registration and recovery): the Portuguese question
// texts in their fixed order, at most one checked. Checking one unchecks every other; unchecking
// the checked one leaves none checked.
class TQuestionList
{
public:
    explicit TQuestionList(QListWidget *aList);
    // The checked question's Portuguese text (as stored), or empty.
    QString Checked() const;
    void Check(int aIndex);
    void Retranslate();

private:
    QListWidget *FList;
    bool FBusy = false;
};

// Results box whose new lines go to the top.
void AddResultLine(QTextEdit *aBox, QStringList &aLines, const QString &aLine);

// The registration window, tab "Registro de usuário": new users ("Registro"), the profile edit of
// the logged-in user ("Editar") and the registration after a failed login with an unknown name
// (empty mode, the name box disabled).
class TfrmRegLogin : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRegLogin(QWidget *aOwner = nullptr);
    ~TfrmRegLogin() override;

    QString iTipo() const { return FTipo; }
    void setiTipo(const QString &aTipo) { Inicializa(aTipo); }
    void Inicializa(const QString &aTipo);
    // Empties name, company, e-mail, both password boxes and the answer.
    void Clear();
    // The result lines, newest first.
    QStringList iResults() const { return FResults; }

    QGroupBox *gbRegistro = nullptr;
    QLineEdit *edtRegNome = nullptr;
    QLineEdit *edtRegEmpresa = nullptr;
    QLineEdit *edtRegEMail = nullptr;
    QLineEdit *edtRegSenha = nullptr;
    QLineEdit *edtRegRepitaSenha = nullptr;
    QListWidget *chkLstPerguntas = nullptr;
    QLineEdit *edtRegResposta = nullptr;
    QPushButton *btnRegistrar = nullptr;
    QGroupBox *gbResultados = nullptr;
    QTextEdit *rchResultados = nullptr;

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void RetranslateUi();
    void Registrar();
    void Result(const char *aLine);
    void ResultText(const QString &aLine);

    QString FLoginsFileName;
    QString FSection;
    QString FAddKey;
    QStringList FUsers;
    QString FTipo;
    QStringList FResults;
    TQuestionList *FQuestions = nullptr;
    QList<QLabel *> FLabels;
};

extern QPointer<TfrmRegLogin> frmRegLogin;
