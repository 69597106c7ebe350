#pragma once

// A side bar with the login window over a temporary documents folder, and short ways to drive the
// account windows the way a user does (typing into the boxes, clicking the buttons).
#include <memory>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "TestSupport.h"
#include "uModalDialog.h"
#include "common/Util.h"
#include "shell/uFrmPrincipal.h"
#include "shell/ufrmLeftBar.h"
#include "shell/ufrmLogin.h"
#include "shell/ufrmRSenha.h"
#include "shell/ufrmRegLogin.h"

struct TAccountsFixture
{
    TTempAppFolder App;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TfrmLeftBar1> Bar;

    TAccountsFixture()
    {
        DocumentsFolder() = App.Path() + QStringLiteral("docs/Brivo/Quorvel Projects/");
        QDir().mkpath(DocumentsFolder());
        IsLogged() = false;
        LoggedUser().clear();
        UserFolder().clear();
        Bar = std::make_unique<TfrmLeftBar1>();
        Bar->Docar(QStringLiteral("Login"), QString());
    }
    ~TAccountsFixture()
    {
        Bar.reset();
        IsLogged() = false;
        LoggedUser().clear();
    }

    QString LoginsFile() const { return DocumentsFolder() + QStringLiteral("Logins.inx"); }
    QByteArray FileBytes() const
    {
        QFile file(LoginsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString CurrentTab() const { return Bar->pgcUtilities->tabText(Bar->pgcUtilities->currentIndex()); }

    static void Type(QLineEdit *aEdit, const QString &aText)
    {
        aEdit->clear();
        bool ascii = true;
        for (QChar c : aText)
            ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        // QTest types only plain ASCII keys; other texts go in as a paste would.
        if (ascii)
            QTest::keyClicks(aEdit, aText);
        else
            aEdit->insert(aText);
    }
    static void Click(QPushButton *aButton)
    {
        QVERIFY(aButton->isEnabled());
        aButton->click();
    }

    // Opens the registration tab through the login window's link "Não sou registrado".
    TfrmRegLogin *OpenRegistration()
    {
        frmLogin->lnkNaoRegistrado->click();
        return frmRegLogin;
    }

    // Fills the registration form (aQuestion -1: no question checked) and presses "Registrar".
    void Register(const QString &aNome, const QString &aEmpresa, const QString &aEmail, const QString &aSenha,
                  const QString &aRepeat, int aQuestion, const QString &aResposta)
    {
        TfrmRegLogin *reg = frmRegLogin ? frmRegLogin.data() : OpenRegistration();
        QVERIFY(reg);
        if (reg->edtRegNome->isEnabled())
            Type(reg->edtRegNome, aNome);
        Type(reg->edtRegEmpresa, aEmpresa);
        Type(reg->edtRegEMail, aEmail);
        Type(reg->edtRegSenha, aSenha);
        Type(reg->edtRegRepitaSenha, aRepeat);
        for (int i = 0; i < reg->chkLstPerguntas->count(); ++i)
            reg->chkLstPerguntas->item(i)->setCheckState(i == aQuestion ? Qt::Checked : Qt::Unchecked);
        Type(reg->edtRegResposta, aResposta);
        Click(reg->btnRegistrar);
    }

    // Registers a complete user in the mode "Registro".
    void RegisterUser(const QString &aNome, const QString &aSenha, int aQuestion = 0,
                      const QString &aResposta = QStringLiteral("Casablanca"))
    {
        if (frmRegLogin)
            Bar->Docar(QStringLiteral("Registro de usuário"), QStringLiteral("Registro"));
        else
            OpenRegistration();
        Register(aNome, QStringLiteral("Empresa de ") + aNome, aNome.toLower().remove(u' ') + QStringLiteral("@x.com"),
                 aSenha, aSenha, aQuestion, aResposta);
    }

    // Types name and password into the login window and presses "Logar".
    void TryLogin(const QString &aNome, const QString &aSenha)
    {
        Type(frmLogin->edtLoginName, aNome);
        Type(frmLogin->edtLoginSenha, aSenha);
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Logar"));
        Click(frmLogin->btnLogar);
    }

    static QStringList Items(QListWidget *aList)
    {
        QStringList items;
        for (int i = 0; i < aList->count(); ++i)
            items << aList->item(i)->text();
        return items;
    }
};

// Runs quorvel-cli and returns its standard output (lines); aCode receives the exit code.
inline QStringList RunCli(const QStringList &aArgs, int *aCode = nullptr)
{
    const TCliRun run = RunCliTool(aArgs);
    if (aCode)
        *aCode = run.Code;
    return run.OutLines();
}
