#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class TQuestionList;

// The password recovery window, tab "Recuperação de senha": the secret question and its answer
// give back the stored password, shown masked until "Mostrar Senha" is checked.
class TfrmRSenha : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRSenha(QWidget *aOwner = nullptr);
    ~TfrmRSenha() override;

    QStringList iResults() const { return FResults; }
    // Puts aName into the name box; a password recovered for another name is forgotten.
    void SetLoginName(const QString &aName);

    QGroupBox *gbRecuperacao = nullptr;
    QLineEdit *edtRSNome = nullptr;
    QLineEdit *edtRSResposta = nullptr;
    QListWidget *chkLstRSPerguntas = nullptr;
    QLineEdit *edtRSSenha = nullptr;
    QCheckBox *chkMostrarSenha = nullptr;
    QPushButton *btnRecuperar = nullptr;
    QGroupBox *gbResultados = nullptr;
    QTextEdit *rchResultados = nullptr;

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void RetranslateUi();
    void Recuperar();
    void ForgetPassword();
    void Result(const char *aLine);

    QString FAddKey;
    QString FLoginsFileName;
    QString FSection;
    QStringList FResults;
    TQuestionList *FQuestions = nullptr;
    QList<QLabel *> FLabels;
};

extern QPointer<TfrmRSenha> frmRSenha;
