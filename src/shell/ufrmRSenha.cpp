/*
 * Gives back a stored password when the login name, the ticked secret question and the typed
 * answer match the entry in TLogins. Recuperar does the comparison and, on a match, fills a
 * read-only masked box; ForgetPassword empties that box again at each new try or change of name.
 * Progress goes through Result into a list kept newest first. The captions come from
 * RetranslateUi, which runs at construction and again at each language change.
 */
#include "ufrmRSenha.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/Util.h"
#include "shell/core/uLogins.h"
#include "ufrmLogin.h"
#include "ufrmRegLogin.h"

QPointer<TfrmRSenha> frmRSenha;

TfrmRSenha::TfrmRSenha(QWidget *aOwner) : QWidget(aOwner)
{
    setObjectName(QStringLiteral("frmRSenha"));
    SetUpAccountPane(this, 560);

    gbRecuperacao = new QGroupBox(this);
    gbRecuperacao->setObjectName(QStringLiteral("gbRecuperacao"));
    auto *form = new QFormLayout(gbRecuperacao);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // Labels start empty and are collected in call order; RetranslateUi assigns their texts by
    // index, so a new row here needs its text at the same position there.
    auto addRow = [&](QWidget *aEdit, const char *aName) {
        auto *label = new QLabel(gbRecuperacao);
        aEdit->setObjectName(QString::fromLatin1(aName));
        label->setBuddy(aEdit);
        form->addRow(label, aEdit);
        FLabels.append(label);
    };
    edtRSNome = new QLineEdit(gbRecuperacao);
    edtRSResposta = new QLineEdit(gbRecuperacao);
    chkLstRSPerguntas = new QListWidget(gbRecuperacao);
    edtRSSenha = new QLineEdit(gbRecuperacao);
    addRow(edtRSNome, "edtRSNome");
    addRow(edtRSResposta, "edtRSResposta");
    addRow(chkLstRSPerguntas, "chkLstRSPerguntas");
    addRow(edtRSSenha, "edtRSSenha");
    // Room for five text lines plus 16 pixels of margin: a font height of 15 gives 91.
    chkLstRSPerguntas->setFixedHeight(chkLstRSPerguntas->fontMetrics().height() * 5 + 16);
    // Must exist before RetranslateUi runs below, which calls into it.
    FQuestions = new TQuestionList(chkLstRSPerguntas);
    edtRSSenha->setReadOnly(true);
    edtRSSenha->setFocusPolicy(Qt::NoFocus);
    AccountWindows::MaskWithStars(edtRSSenha);
    chkMostrarSenha = new QCheckBox(gbRecuperacao);
    chkMostrarSenha->setObjectName(QStringLiteral("chkMostrarSenha"));
    form->addRow(chkMostrarSenha);
    btnRecuperar = new QPushButton(gbRecuperacao);
    btnRecuperar->setObjectName(QStringLiteral("btnRecuperar"));
    form->addRow(btnRecuperar);

    gbResultados = new QGroupBox(this);
    gbResultados->setObjectName(QStringLiteral("gbRSResultados"));
    auto *results = new QVBoxLayout(gbResultados);
    rchResultados = new QTextEdit(gbResultados);
    rchResultados->setObjectName(QStringLiteral("rchRSResultados"));
    rchResultados->setReadOnly(true);
    results->addWidget(rchResultados);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(gbRecuperacao);
    layout->addWidget(gbResultados, 1);

    connect(chkMostrarSenha, &QCheckBox::toggled, this, [this](bool aShow) {
        if (aShow)
            edtRSSenha->setEchoMode(QLineEdit::Normal);
        else
            AccountWindows::MaskWithStars(edtRSSenha);
    });
    connect(btnRecuperar, &QPushButton::clicked, this, &TfrmRSenha::Recuperar);
    // A recovered password belongs to the name it was recovered for.
    connect(edtRSNome, &QLineEdit::textEdited, this, &TfrmRSenha::ForgetPassword);
    RetranslateUi();

    if (frmLogin && !frmLogin->edtLoginName->text().isEmpty())
        edtRSNome->setText(frmLogin->edtLoginName->text());
    FLoginsFileName = TLogins::DefaultFileName();
    FSection = TLogins::kSection;
}

// TQuestionList is no QObject, so Qt's parent ownership does not free it. The password box is
// still alive here, since child widgets go later, in the base destructor.
TfrmRSenha::~TfrmRSenha()
{
    edtRSSenha->clear();
    delete FQuestions;
}

void TfrmRSenha::RetranslateUi()
{
    setWindowTitle(tr("Recuperação de Senha"));
    gbRecuperacao->setTitle(tr(" Recuperação "));
    const QStringList labels{tr("Nome de login *"), tr("Resposta"), tr("Pergunta"), tr("Senha *")};
    for (int i = 0; i < FLabels.size() && i < labels.size(); ++i)
        FLabels.at(i)->setText(labels.at(i));
    chkLstRSPerguntas->setAccessibleName(tr("Pergunta"));
    FQuestions->Retranslate();
    chkMostrarSenha->setText(tr("Mostrar Senha"));
    btnRecuperar->setText(tr("Recuperar"));
    gbResultados->setTitle(tr(" Resultados "));
    rchResultados->setAccessibleName(tr("Resultados"));
}

void TfrmRSenha::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

// Unchecking the box also fires its toggled handler, which masks the field again, so the next
// recovered password starts hidden.
void TfrmRSenha::ForgetPassword()
{
    edtRSSenha->clear();
    chkMostrarSenha->setChecked(false);
}

void TfrmRSenha::SetLoginName(const QString &aName)
{
    if (edtRSNome->text() == aName)
        return;
    // setText does not emit textEdited, so the connected ForgetPassword would not run by itself
    // and is called explicitly.
    edtRSNome->setText(aName);
    ForgetPassword();
}

void TfrmRSenha::Result(const char *aLine)
{
    AddResultLine(rchResultados, FResults, tr(aLine));
}

void TfrmRSenha::Recuperar()
{
    // Cleared before the store is read, so a failed try leaves no earlier password on display.
    ForgetPassword();
    FLoginsFileName = TLogins::DefaultFileName();
    TLogins logins(FLoginsFileName);
    const QString name = edtRSNome->text();
    FAddKey = FirstWord(name);
    Result(QT_TR_NOOP("Iniciando leitura."));
    // The answer is compared exactly, without trimming or case folding: a stored "Azul" is not
    // matched by "azul".
    QString pergunta, resposta;
    const bool readable = logins.ReadSecret(name, pergunta, resposta);
    Result(QT_TR_NOOP("Conferência..."));
    // An unknown name or an entry without question and answer never matches, not even empty boxes.
    const bool match = readable && logins.IsUser(name) && !pergunta.isEmpty() && !resposta.isEmpty()
                       && resposta == edtRSResposta->text() && FQuestions->Checked() == pergunta;
    QString senha;
    // The password is read only after the match, and an empty one counts as a failure.
    if (match && logins.ReadPassword(name, senha) && !senha.isEmpty()) {
        edtRSSenha->setText(senha);
        // Success replaces the earlier lines; a failed try adds its three lines on top of them.
        FResults.clear();
        rchResultados->clear();
        Result(QT_TR_NOOP("Senha recuperada com sucesso."));
        return;
    }
    // The same text covers an unreadable entry, an unknown name, a wrong question and a wrong
    // answer.
    Result(QT_TR_NOOP("Informações inválidas."));
}
