/*
 * Creates and edits login profiles, and supplies the secret-question list and the result-box
 * helper that the recovery window uses too. Inicializa sets the mode in FTipo and prepares the
 * boxes; Registrar then copies the form into a TLoginProfile and passes it through a chain of
 * checks, where the first failure ends the run with a message. Nothing is written before all
 * checks pass. After a successful write the left bar is switched to the login tab and the login
 * window reloads its logins.
 */
#include "ufrmRegLogin.h"

#include <QCoreApplication>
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
#include "common/uDialogService.h"
#include "uFrmPrincipal.h"
#include "shell/core/uLogins.h"
#include "ufrmLeftBar.h"
#include "ufrmLogin.h"

QPointer<TfrmRegLogin> frmRegLogin;

// ---------------------------------------------------------------------------------------------
// TQuestionList

namespace {
// Display texts, paired by index with SecretQuestions(), so both must keep the same order. The
// macro only marks the literals for translation; the lookup happens in Retranslate.
const char *const kQuestionTexts[] = {
    QT_TRANSLATE_NOOP("TQuestionList", "Filme predileto"),
    QT_TRANSLATE_NOOP("TQuestionList", "Música favorita"),
    QT_TRANSLATE_NOOP("TQuestionList", "Marca de carro favorita"),
    QT_TRANSLATE_NOOP("TQuestionList", "Frase favorita"),
    QT_TRANSLATE_NOOP("TQuestionList", "Outro"),
};
} // namespace

TQuestionList::TQuestionList(QListWidget *aList) : FList(aList)
{
    const QStringList &questions = SecretQuestions();
    for (int i = 0; i < questions.size(); ++i) {
        auto *item = new QListWidgetItem(FList);
        // The value from SecretQuestions() is kept apart from the visible text, so what Checked
        // returns does not change with the display language.
        item->setData(Qt::UserRole, questions.at(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
    Retranslate();
    // Connected after the items are filled, so the set-up changes above do not reach the handler.
    // Example: with item 0 checked, checking item 2 unchecks 0, 1, 3 and 4. Unchecking an item
    // returns early, which is how the list can end with none checked.
    QObject::connect(FList, &QListWidget::itemChanged, FList, [this](QListWidgetItem *aItem) {
        if (FBusy || aItem->checkState() != Qt::Checked)
            return;
        // Each setCheckState below can emit itemChanged again; the flag makes those nested calls
        // return at once.
        FBusy = true;
        for (int i = 0; i < FList->count(); ++i)
            if (FList->item(i) != aItem)
                FList->item(i)->setCheckState(Qt::Unchecked);
        FBusy = false;
    });
}

QString TQuestionList::Checked() const
{
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->checkState() == Qt::Checked)
            return FList->item(i)->data(Qt::UserRole).toString();
    return QString();
}

// An index outside the list is ignored. The other items are unchecked by the itemChanged handler,
// not here.
void TQuestionList::Check(int aIndex)
{
    if (aIndex >= 0 && aIndex < FList->count())
        FList->item(aIndex)->setCheckState(Qt::Checked);
}

void TQuestionList::Retranslate()
{
    // setText emits itemChanged as well, and for the checked item that would run the exclusivity
    // handler. The old flag value is restored rather than set to false, so a call made while the
    // flag is already set does not clear it.
    const bool busy = FBusy;
    FBusy = true;
    for (int i = 0; i < FList->count() && i < int(std::size(kQuestionTexts)); ++i)
        FList->item(i)->setText(QCoreApplication::translate("TQuestionList", kQuestionTexts[i]));
    FBusy = busy;
}

// aLines is the master copy and the box is rebuilt from it each time: adding "A" and then "B"
// shows B above A. Plain text keeps markup characters in a line, such as those in a user name,
// from being rendered.
void AddResultLine(QTextEdit *aBox, QStringList &aLines, const QString &aLine)
{
    aLines.prepend(aLine);
    aBox->setPlainText(aLines.join(u'\n'));
}

// ---------------------------------------------------------------------------------------------
// TfrmRegLogin

TfrmRegLogin::TfrmRegLogin(QWidget *aOwner) : QWidget(aOwner)
{
    setObjectName(QStringLiteral("frmRegLogin"));
    SetUpAccountPane(this, 600);

    gbRegistro = new QGroupBox(this);
    gbRegistro->setObjectName(QStringLiteral("gbRegistro"));
    auto *form = new QFormLayout(gbRegistro);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The order of the addRow calls fixes the index of each label in FLabels, which RetranslateUi
    // relies on.
    auto addRow = [&](QWidget *aEdit, const char *aName) {
        auto *label = new QLabel(gbRegistro);
        aEdit->setObjectName(QString::fromLatin1(aName));
        label->setBuddy(aEdit);
        form->addRow(label, aEdit);
        FLabels.append(label);
    };
    edtRegNome = new QLineEdit(gbRegistro);
    edtRegEmpresa = new QLineEdit(gbRegistro);
    edtRegEMail = new QLineEdit(gbRegistro);
    edtRegSenha = new QLineEdit(gbRegistro);
    edtRegRepitaSenha = new QLineEdit(gbRegistro);
    chkLstPerguntas = new QListWidget(gbRegistro);
    edtRegResposta = new QLineEdit(gbRegistro);
    addRow(edtRegNome, "edtRegNome");
    addRow(edtRegEmpresa, "edtRegEmpresa");
    addRow(edtRegEMail, "edtRegEMail");
    addRow(edtRegSenha, "edtRegSenha");
    addRow(edtRegRepitaSenha, "edtRegRepitaSenha");
    addRow(chkLstPerguntas, "chkLstPerguntas");
    addRow(edtRegResposta, "edtRegResposta");
    AccountWindows::MaskWithStars(edtRegSenha);
    AccountWindows::MaskWithStars(edtRegRepitaSenha);
    chkLstPerguntas->setFixedHeight(chkLstPerguntas->fontMetrics().height() * 5 + 16);
    // Created before RetranslateUi is called, because that method uses it without a null check.
    FQuestions = new TQuestionList(chkLstPerguntas);
    btnRegistrar = new QPushButton(gbRegistro);
    btnRegistrar->setObjectName(QStringLiteral("btnRegistrar"));
    form->addRow(btnRegistrar);

    gbResultados = new QGroupBox(this);
    gbResultados->setObjectName(QStringLiteral("gbResultados"));
    auto *results = new QVBoxLayout(gbResultados);
    rchResultados = new QTextEdit(gbResultados);
    rchResultados->setObjectName(QStringLiteral("rchResultados"));
    rchResultados->setReadOnly(true);
    results->addWidget(rchResultados);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(gbRegistro);
    layout->addWidget(gbResultados, 1);
    connect(btnRegistrar, &QPushButton::clicked, this, &TfrmRegLogin::Registrar);
    RetranslateUi();

    // The login window's texts give a head start.
    if (frmLogin) {
        if (!frmLogin->edtLoginName->text().isEmpty())
            edtRegNome->setText(frmLogin->edtLoginName->text());
        if (!frmLogin->edtLoginEmpresa->text().isEmpty())
            edtRegEmpresa->setText(frmLogin->edtLoginEmpresa->text());
        if (!frmLogin->edtLoginEMail->text().isEmpty())
            edtRegEMail->setText(frmLogin->edtLoginEMail->text());
    }
    FLoginsFileName = TLogins::DefaultFileName();
    FSection = TLogins::kSection;
}

// Not a QObject and therefore not freed with the child widgets.
TfrmRegLogin::~TfrmRegLogin()
{
    delete FQuestions;
}

void TfrmRegLogin::RetranslateUi()
{
    setWindowTitle(tr("Registro de Login"));
    gbRegistro->setTitle(tr(" Formulário de Registro de Login"));
    const QStringList labels{tr("Nome de login *"), tr("Empresa *"),          tr("e-Mail *"), tr("Senha *"),
                             tr("Repita a Senha *"), tr("Pergunta Secreta *"), tr("Resposta *")};
    // Texts are matched to labels by position, from 0 for the login name to 6 for the answer; the
    // double bound stops at the shorter list.
    for (int i = 0; i < FLabels.size() && i < labels.size(); ++i)
        FLabels.at(i)->setText(labels.at(i));
    chkLstPerguntas->setAccessibleName(tr("Pergunta Secreta *"));
    FQuestions->Retranslate();
    btnRegistrar->setText(tr("Registrar"));
    gbResultados->setTitle(tr(" Resultados "));
    rchResultados->setAccessibleName(tr("Resultados"));
}

void TfrmRegLogin::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

// Sets the mode that Registrar later tests and fills the boxes that go with it. The name can be
// typed in mode "Registro" and is locked in the others. In "Editar" with nobody logged in, the
// boxes keep what they held.
void TfrmRegLogin::Inicializa(const QString &aTipo)
{
    FTipo = aTipo;
    edtRegNome->setEnabled(aTipo == QLatin1String("Registro"));
    if (aTipo == QLatin1String("Editar")) {
        // The profile edited is always the logged-in user's own.
        if (IsLogged() && !LoggedUser().isEmpty()) {
            edtRegNome->setText(LoggedUser());
            TLogins logins(TLogins::DefaultFileName());
            QString nome, empresa, email;
            // Company and e-mail are loaded from the store; passwords, question and answer are
            // not, so they have to be entered for each edit.
            logins.ReadPublic(LoggedUser(), nome, empresa, email);
            edtRegEmpresa->setText(empresa);
            edtRegEMail->setText(email);
        }
    } else if (aTipo.isEmpty() && frmLogin && !frmLogin->edtLoginName->text().isEmpty()) {
        // After a failed login the disabled name box holds the name just tried.
        edtRegNome->setText(frmLogin->edtLoginName->text());
    }
}

// The mode, the ticked question and the result lines stay as they are.
void TfrmRegLogin::Clear()
{
    edtRegNome->clear();
    edtRegEmpresa->clear();
    edtRegEMail->clear();
    edtRegSenha->clear();
    edtRegRepitaSenha->clear();
    edtRegResposta->clear();
}

// Takes an untranslated literal and looks it up in this class's context, while ResultText expects
// finished text. Without a translation, tr returns the literal itself.
void TfrmRegLogin::Result(const char *aLine)
{
    ResultText(tr(aLine));
}

void TfrmRegLogin::ResultText(const QString &aLine)
{
    AddResultLine(rchResultados, FResults, aLine);
}

// Runs the checks in a fixed order: name taken, foreign profile, unreadable store, form contents,
// name differing in case. Only then does it write.
void TfrmRegLogin::Registrar()
{
    TLoginProfile profile;
    profile.Nome = edtRegNome->text();
    profile.Empresa = edtRegEmpresa->text();
    profile.Email = edtRegEMail->text();
    profile.Senha = edtRegSenha->text();
    profile.Pergunta = FQuestions->Checked();
    profile.Resposta = edtRegResposta->text();
    // Has to be read before both boxes are emptied below. The copies serve the checks, and after a
    // failure the user types both passwords again.
    const QString repeat = edtRegRepitaSenha->text();
    // The typed passwords are not kept once the click has used them.
    edtRegSenha->clear();
    edtRegRepitaSenha->clear();

    FLoginsFileName = TLogins::DefaultFileName();
    FSection = TLogins::kSection;
    TLogins logins(FLoginsFileName);
    FUsers = logins.Users();
    const bool registered = logins.IsUser(profile.Nome);
    const bool ownProfile = FTipo == QLatin1String("Editar") && IsLogged() && profile.Nome == LoggedUser();
    // Example: "ana" is registered. In mode "Registro" the run ends here with a message box. In
    // "Editar" with "rui" logged in it ends at the next test with a result line; with "ana" logged
    // in it goes on.
    if (registered && !ownProfile && FTipo != QLatin1String("Editar")) {
        ShowMessage(tr("Este nome de usuário já está registrado."));
        return;
    }
    ResultText(tr("Iniciando registro!"));
    if (registered && !ownProfile) {
        ResultText(tr("Só o usuário logado pode editar o próprio perfil. Processo abortado!"));
        return;
    }
    // Stops before any write, so a store that could not be read is not written over.
    if (!logins.Readable()) {
        ResultText(tr("O arquivo de usuários não pôde ser lido; nada foi gravado. Processo abortado!"));
        return;
    }
    // Returns null when the profile passes; otherwise the untranslated message, which Result
    // translates.
    if (const char *failure = TLogins::CheckRegistration(profile, repeat)) {
        Result(failure);
        return;
    }
    // The store does not tell headers apart by letter case.
    const QString similar = logins.UserIgnoringCase(profile.Nome);
    // An exact match is the user's own entry being edited and passes. With "Ana" stored, "ana" is
    // refused, as both would share one header.
    if (!similar.isEmpty() && similar != profile.Nome) {
        ResultText(tr("Já existe o usuário \"%1\", que difere deste nome só em maiúsculas e minúsculas. "
                      "Processo abortado!")
                       .arg(similar));
        return;
    }
    FAddKey = FirstWord(profile.Nome);
    QString error;
    // On failure the error text goes into the message and the earlier result lines stay.
    if (!logins.WriteProfile(profile, &error)) {
        ResultText(tr("Não foi possível gravar o arquivo de usuários (%1). Processo abortado!").arg(error));
        return;
    }
    // Reached only after the write succeeded; the steps of this and earlier tries give way to the
    // single success line.
    FResults.clear();
    rchResultados->clear();
    ResultText(tr("Processo de registro concluido com exito."));
    // Name, company and e-mail remain in the form; the passwords were already cleared at the
    // start.
    edtRegResposta->clear();
    // The left bar and the login window may both be absent, so each is tested before use.
    if (TfrmLeftBar *bar = AccountWindows::FindLeftBar(this))
        bar->ShowTab(QStringLiteral("Login"), true);
    if (frmLogin)
        frmLogin->ReloadLogins();
}
