// The three account windows in the side bar, driven as a user drives them.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTextEdit>

#include "AccountsTestHelpers.h"
#include "common/uTextFile.h"
#include "shell/core/uLogins.h"

class TestAccountWindows : public QObject
{
    Q_OBJECT

private slots:
    void registersAUserAndListsIt()
    {
        TAccountsFixture f;
        // The accounts file does not exist until the first registration succeeds, so an empty
        // login list at this point is the normal first start.
        QVERIFY(!QFileInfo::exists(f.LoginsFile()));
        QVERIFY(frmLogin->cxLstBoxListaUsuario->count() == 0);
        f.RegisterUser(QStringLiteral("Ana Maria"), QStringLiteral("s3nha!"), 1, QStringLiteral("Bolero"));
        QVERIFY(QFileInfo::exists(f.LoginsFile()));
        // Success leaves a single line: the progress line "Iniciando registro!", which stays in
        // the list after a failed check, is gone here.
        QCOMPARE(frmRegLogin->iResults(), QStringList{QStringLiteral("Processo de registro concluido com exito.")});
        QCOMPARE(frmRegLogin->rchResultados->toPlainText(), QStringLiteral("Processo de registro concluido com exito."));
        // The login tab comes to the front, its list shows the new user; nobody is logged in.
        QCOMPARE(f.CurrentTab(), QStringLiteral("Login"));
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUsuario), QStringList{QStringLiteral("Ana Maria")});
        QVERIFY(!IsLogged());
        // The password boxes do not keep the password.
        QVERIFY(frmRegLogin->edtRegSenha->text().isEmpty());
        QVERIFY(frmRegLogin->edtRegRepitaSenha->text().isEmpty());
        QCOMPARE(frmRegLogin->edtRegSenha->echoMode(), QLineEdit::Password);

        // A separate TLogins on the same file shows what was stored, not what the windows still
        // hold in memory.
        TLogins logins(f.LoginsFile());
        QString nome, empresa, email;
        logins.ReadPublic(QStringLiteral("Ana Maria"), nome, empresa, email);
        QCOMPARE(nome, QStringLiteral("Ana Maria"));
        QCOMPARE(empresa, QStringLiteral("Empresa de Ana Maria"));
        QCOMPARE(email, QStringLiteral("anamaria@x.com"));
        QString pergunta, resposta, senha;
        QVERIFY(logins.ReadSecret(QStringLiteral("Ana Maria"), pergunta, resposta));
        // Question 1 is the row in the question list, counted from 0, but the store returns the
        // text of the question and not its row number.
        QCOMPARE(pergunta, QStringLiteral("Música favorita"));
        QCOMPARE(resposta, QStringLiteral("Bolero"));
        QVERIFY(logins.ReadPassword(QStringLiteral("Ana Maria"), senha));
        QCOMPARE(senha, QStringLiteral("s3nha!"));
        // Nothing secret is in clear text in the file.
        const QByteArray bytes = f.FileBytes();
        QVERIFY(!bytes.contains("s3nha!"));
        QVERIFY(!bytes.contains("Bolero"));
        // Only the plain ASCII part of "Música favorita" is searched for. Its bytes are the same
        // in UTF-8 and Latin-1, so the check does not depend on how the "ú" would be written.
        QVERIFY(!bytes.contains("favorita"));
    }

    // The items are check boxes that behave like radio buttons, except that the checked one can
    // also be cleared. That is why registration has to handle the case of no question at all.
    void questionListKeepsAtMostOneChecked()
    {
        TAccountsFixture f;
        TfrmRegLogin *reg = f.OpenRegistration();
        QListWidget *list = reg->chkLstPerguntas;
        QCOMPARE(list->count(), 5);
        const QStringList texts = TAccountsFixture::Items(list);
        QCOMPARE(texts, (QStringList{QStringLiteral("Filme predileto"), QStringLiteral("Música favorita"),
                                     QStringLiteral("Marca de carro favorita"), QStringLiteral("Frase favorita"),
                                     QStringLiteral("Outro")}));
        // Returns every checked row in ascending order, so comparing with a one-element list also
        // proves that no second row stayed checked.
        auto checked = [&] {
            QList<int> rows;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->checkState() == Qt::Checked)
                    rows << i;
            return rows;
        };
        // A newly opened window has the first question checked already; "no question" can only
        // come from the user clearing it.
        QCOMPARE(checked(), QList<int>{0});
        // Checking row 3 has to clear row 0 by itself; the test never unchecks row 0.
        list->item(3)->setCheckState(Qt::Checked);
        QCOMPARE(checked(), QList<int>{3});
        // Clearing the checked row must not make the window check another one in its place.
        list->item(3)->setCheckState(Qt::Unchecked);
        QCOMPARE(checked(), QList<int>{});
        list->item(4)->setCheckState(Qt::Checked);
        QCOMPARE(checked(), QList<int>{4});
        // The keyboard checks the current question with the space bar.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Space);
        // Making row 2 current did not check it. The space bar did, and it cleared row 4 just as a
        // change from code does.
        QCOMPARE(checked(), QList<int>{2});
    }

    void failedCheckLeavesTheFileUnchanged_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("line");
        const QString n = QStringLiteral("Bia"), e = QStringLiteral("ACME"), m = QStringLiteral("b@a"),
                      s = QStringLiteral("pw"), r = QStringLiteral("Ok");
        QTest::newRow("name empty") << QString() << e << m << s << s << 0 << r
                                    << QStringLiteral("Nome não pode ser vazio. Processo abortado!");
        QTest::newRow("company empty") << n << QString() << m << s << s << 0 << r
                                       << QStringLiteral("Empresa não pode ser vazia. Processo abortado!");
        QTest::newRow("e-mail empty") << n << e << QString() << s << s << 0 << r
                                      << QStringLiteral("Email não pode ser vazio. Processo abortado!");
        QTest::newRow("password empty") << n << e << m << QString() << QString() << 0 << r
                                        << QStringLiteral("Senha não pode ser vazia. Processo abortado!");
        QTest::newRow("repetition differs")
            << n << e << m << s << QStringLiteral("pW") << 0 << r
            << QStringLiteral("Senha de conferência não é igual a senha digitada. Processo abortado!");
        QTest::newRow("no question") << n << e << m << s << s << -1 << r
                                     << QStringLiteral("Não foi selecionada nenhuma pergunta. Processo abortado!");
        QTest::newRow("answer empty") << n << e << m << s << s << 2 << QString()
                                      << QStringLiteral("Resposta não pode ser vazia! Processo abortado!");
        // Checks run in order: the first failure is reported.
        QTest::newRow("everything empty") << QString() << QString() << QString() << QString() << QString() << -1
                                          << QString() << QStringLiteral("Nome não pode ser vazio. Processo abortado!");
        const QString badName = QStringLiteral("Nome não pode conter \"@\", \".\", \"/\" ou \"\\\", nem começar ou "
                                               "terminar com espaço. Processo abortado!");
        QTest::newRow("name with @") << QStringLiteral("bia@casa") << e << m << s << s << 0 << r << badName;
        QTest::newRow("name with .") << QStringLiteral("bia.s") << e << m << s << s << 0 << r << badName;
        QTest::newRow("name with /") << QStringLiteral("bia/s") << e << m << s << s << 0 << r << badName;
        QTest::newRow("name with \\") << QStringLiteral("bia\\s") << e << m << s << s << 0 << r << badName;
        QTest::newRow("name with a trailing blank") << QStringLiteral("Bia ") << e << m << s << s << 0 << r << badName;
        QTest::newRow("name None") << QStringLiteral("None") << e << m << s << s << 0 << r
                                   << QStringLiteral("O nome \"None\" é reservado pelo sistema. Processo abortado!");
        // 128 "ã" are 256 bytes in UTF-8: one more than a folder name may hold.
        QTest::newRow("name over 255 bytes")
            << QString(128, QChar(0xE3)) << e << m << s << s << 0 << r
            << QStringLiteral("Nome longo demais: a pasta do usuário teria mais de 255 bytes. Processo abortado!");
        QTest::newRow("password the cipher cannot carry")
            << n << e << m << QStringLiteral("p€") << QStringLiteral("p€") << 0 << r
            << QStringLiteral("A senha contém caracteres que não podem ser guardados. Processo abortado!");
    }

    void failedCheckLeavesTheFileUnchanged()
    {
        QFETCH(QString, nome);
        QFETCH(QString, empresa);
        QFETCH(QString, email);
        QFETCH(QString, senha);
        QFETCH(QString, repeat);
        QFETCH(int, question);
        QFETCH(QString, resposta);
        QFETCH(QString, line);
        TAccountsFixture f;
        // One good account gives the file some content to protect and the login list an entry that
        // must survive.
        f.RegisterUser(QStringLiteral("Zé"), QStringLiteral("zz"));
        const QByteArray before = f.FileBytes();
        // Without this guard, two empty reads would compare equal further down and the test would
        // pass without proving anything.
        QVERIFY(!before.isEmpty());
        // Register only fills in and submits the window, so it has to be opened first, here in the
        // mode for a new user.
        f.Bar->Docar(QStringLiteral("Registro de usuário"), QStringLiteral("Registro"));
        f.Register(nome, empresa, email, senha, repeat, question, resposta);
        // Results are listed newest first: entry 0 is the failure and entry 1 the start line, so
        // nothing else was reported between them.
        QCOMPARE(frmRegLogin->iResults().value(0), line);
        QCOMPARE(frmRegLogin->iResults().value(1), QStringLiteral("Iniciando registro!"));
        QCOMPARE(f.FileBytes(), before);
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUsuario), QStringList{QStringLiteral("Zé")});
        // Failed field checks are reported in the window's own result list; no message box may
        // appear.
        QVERIFY(f.Dialogs.Shown.isEmpty());
        // The password box is emptied after a failure as well as after a success.
        QVERIFY(frmRegLogin->edtRegSenha->text().isEmpty());
    }

    // Two kinds of clash are told apart. An exact repeat gives a message box, while a name
    // differing only in case gives a result line that quotes the registered spelling.
    void duplicateNameIsRefused()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Carla"), QStringLiteral("um"));
        const QByteArray before = f.FileBytes();
        f.RegisterUser(QStringLiteral("Carla"), QStringLiteral("dois"));
        QCOMPARE(f.Dialogs.Texts(), QStringList{QStringLiteral("Este nome de usuário já está registrado.")});
        QCOMPARE(f.FileBytes(), before);
        // A name that differs only in letter case cannot be kept apart by the store: refused too,
        // and the registered user's entry stays as it was.
        f.RegisterUser(QStringLiteral("CARLA"), QStringLiteral("tres"));
        // Only the start of the line is pinned: it must name the user as stored, "Carla", and not
        // as typed, "CARLA".
        QVERIFY(frmRegLogin->iResults().value(0).startsWith(QStringLiteral("Já existe o usuário \"Carla\"")));
        QCOMPARE(f.FileBytes(), before);
        // Nor does the case-variant log in as Carla.
        f.TryLogin(QStringLiteral("carla"), QStringLiteral("um"));
        QVERIFY(!IsLogged());
        // The variant is handled like an unknown name and leads to registration, although its
        // password would have been right for Carla.
        QCOMPARE(f.CurrentTab(), QStringLiteral("Registro de usuário"));
        f.TryLogin(QStringLiteral("Carla"), QStringLiteral("um"));
        QVERIFY(IsLogged());
        QCOMPARE(LoggedUser(), QStringLiteral("Carla"));
    }

    void loginAndLogout()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Davi Lucas"), QStringLiteral("abc"));
        QSignalSpy logon(frmLogin.data(), &TfrmLogin::iDoOnLogon);
        QSignalSpy logout(frmLogin.data(), &TfrmLogin::iDoOnLogout);
        QVERIFY(!frmLogin->lnkEditarPerfil->isEnabled());
        f.TryLogin(QStringLiteral("Davi Lucas"), QStringLiteral("abc"));
        QVERIFY(IsLogged());
        QCOMPARE(LoggedUser(), QStringLiteral("Davi Lucas"));
        QCOMPARE(UserFolder(), DocumentsFolder() + QStringLiteral("Davi Lucas"));
        QVERIFY(QFileInfo(UserFolder()).isDir());
        // The user's folder is the user's alone.
        QCOMPARE(QFileInfo(UserFolder()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Sair"));
        QVERIFY(frmLogin->lnkEditarPerfil->isEnabled());
        QVERIFY(frmLogin->edtLoginSenha->text().isEmpty());
        QCOMPARE(logon.count(), 1);
        QCOMPARE(logon.at(0).at(0).value<QObject *>(), frmLogin.data());
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUltimosUsrs), QStringList{QStringLiteral("Davi Lucas")});
        QCOMPARE(TLogins(f.LoginsFile()).LastFive(), QStringList{QStringLiteral("Davi Lucas")});

        f.Click(frmLogin->btnLogar);
        QVERIFY(!IsLogged());
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Logar"));
        QCOMPARE(logout.count(), 1);
        // The last user and the profile link stay.
        QCOMPARE(LoggedUser(), QStringLiteral("Davi Lucas"));
        QVERIFY(frmLogin->lnkEditarPerfil->isEnabled());
    }

    void choosingANameFillsTheBoxes()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Eva"), QStringLiteral("e1"));
        f.RegisterUser(QStringLiteral("Fábio Luz"), QStringLiteral("f1"));
        // A password typed for one user must not stay in the box when another name is chosen.
        frmLogin->edtLoginSenha->setText(QStringLiteral("typed"));
        QListWidget *users = frmLogin->cxLstBoxListaUsuario;
        QCOMPARE(TAccountsFixture::Items(users), (QStringList{QStringLiteral("Eva"), QStringLiteral("Fábio Luz")}));
        // Emitting the signal directly runs the window's handler without needing mouse
        // coordinates. It does not select the row, so the handler has to work from the item it is
        // given.
        emit users->itemClicked(users->item(1));
        QCOMPARE(frmLogin->edtLoginName->text(), QStringLiteral("Fábio Luz"));
        QCOMPARE(frmLogin->edtLoginEmpresa->text(), QStringLiteral("Empresa de Fábio Luz"));
        QCOMPARE(frmLogin->edtLoginEMail->text(), QStringLiteral("fábioluz@x.com"));
        QVERIFY(frmLogin->edtLoginSenha->text().isEmpty());
    }

    // A login with a name that is not registered turns into a registration of that name, which the
    // user cannot change on the way.
    void unknownNameOpensRegistrationWithTheNameDisabled()
    {
        TAccountsFixture f;
        f.TryLogin(QStringLiteral("Gil"), QStringLiteral("x"));
        QVERIFY(!IsLogged());
        QVERIFY(frmRegLogin);
        QCOMPARE(f.CurrentTab(), QStringLiteral("Registro de usuário"));
        // The mode is empty here, unlike "Registro" for a new user and "Editar" for a profile.
        QCOMPARE(frmRegLogin->iTipo(), QString());
        QVERIFY(!frmRegLogin->edtRegNome->isEnabled());
        QCOMPARE(frmRegLogin->edtRegNome->text(), QStringLiteral("Gil"));
        // The empty mode registers the name tried.
        f.Register(QString(), QStringLiteral("G"), QStringLiteral("g@g"), QStringLiteral("pg"), QStringLiteral("pg"), 0,
                   QStringLiteral("r"));
        QCOMPARE(frmRegLogin->iResults().value(0), QStringLiteral("Processo de registro concluido com exito."));
        // Register was given an empty name, so this login succeeds only if the account was stored
        // under the name in the disabled box.
        f.TryLogin(QStringLiteral("Gil"), QStringLiteral("pg"));
        QVERIFY(IsLogged());
    }

    // The same three failures are run with the check box chkErrar3x on and off, as it decides
    // whether the third one opens the recovery window.
    void wrongPasswordThreeTimes_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("recovery on third failure") << true;
        QTest::newRow("box unchecked") << false;
    }

    void wrongPasswordThreeTimes()
    {
        QFETCH(bool, checked);
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Hugo"), QStringLiteral("certa"));
        frmLogin->chkErrar3x->setChecked(checked);
        QVERIFY(!frmLogin->lnkEsqueciSenha->isEnabled());
        f.TryLogin(QStringLiteral("Hugo"), QStringLiteral("errada"));
        QVERIFY(!IsLogged());
        // One failure is enough to enable the link to the recovery window; the user need not wait
        // for the third.
        QVERIFY(frmLogin->lnkEsqueciSenha->isEnabled());
        QVERIFY(frmLogin->edtLoginSenha->text().isEmpty());
        QCOMPARE(f.Dialogs.Shown.size(), 0); // a wrong password shows no message
        f.TryLogin(QStringLiteral("Hugo"), QStringLiteral("errada"));
        // A null frmRSenha means that the recovery window has not been created yet; two failures
        // must not open it.
        QVERIFY(!frmRSenha);
        QCOMPARE(frmLogin->iCountTentativas(), 2);
        f.TryLogin(QStringLiteral("Hugo"), QStringLiteral("errada"));
        // With the box checked, the third failure opens recovery, sets the count back to 0 and
        // disables the link. Unchecked, the count stays at 3 and the user has to click the link.
        if (checked) {
            QVERIFY(frmRSenha);
            QCOMPARE(f.CurrentTab(), QStringLiteral("Recuperação de senha"));
            QCOMPARE(frmLogin->iCountTentativas(), 0);
            QVERIFY(!frmLogin->lnkEsqueciSenha->isEnabled());
            QCOMPARE(frmRSenha->edtRSNome->text(), QStringLiteral("Hugo"));
        } else {
            QVERIFY(!frmRSenha);
            QCOMPARE(frmLogin->iCountTentativas(), 3);
            QVERIFY(frmLogin->lnkEsqueciSenha->isEnabled());
            f.Click(frmLogin->lnkEsqueciSenha);
            QVERIFY(frmRSenha);
            QCOMPARE(f.CurrentTab(), QStringLiteral("Recuperação de senha"));
        }
        // Opened again for another name, the recovery box follows the login window.
        frmRSenha->edtRSSenha->setText(QStringLiteral("stale"));
        TAccountsFixture::Type(frmLogin->edtLoginName, QStringLiteral("Outro"));
        // The window is already open, so this checks that showing it again refreshes the name and
        // drops the old password, instead of bringing back its earlier content.
        AccountWindows::DocarAndShow(frmLogin, QStringLiteral("Recuperação de senha"));
        QCOMPARE(frmRSenha->edtRSNome->text(), QStringLiteral("Outro"));
        QVERIFY(frmRSenha->edtRSSenha->text().isEmpty());
        // A successful login does not reset the count.
        const int count = frmLogin->iCountTentativas();
        f.TryLogin(QStringLiteral("Hugo"), QStringLiteral("certa"));
        QVERIFY(IsLogged());
        // The count is of attempts, not of failures: the good login adds one as well, going from 0
        // to 1 or from 3 to 4 depending on the row.
        QCOMPARE(frmLogin->iCountTentativas(), count + 1);
    }

    void lastFiveUsers()
    {
        TAccountsFixture f;
        const QStringList names{QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"), QStringLiteral("U4"),
                                QStringLiteral("U5"), QStringLiteral("U6")};
        // Registering six users puts none of them in the last-users list; the first check below
        // finds only those who logged in.
        for (const QString &name : names)
            f.RegisterUser(name, QStringLiteral("p") + name);
        // QVERIFY returns from the lambda only. A failed login is recorded as a failure, but the
        // test goes on with its next line.
        auto loginLogout = [&](const QString &aName) {
            f.TryLogin(aName, QStringLiteral("p") + aName);
            QVERIFY(IsLogged());
            f.Click(frmLogin->btnLogar);
        };
        for (int i = 0; i < 5; ++i)
            loginLogout(names.at(i));
        // The newest login comes first. With five names the list is full, and U1 is next to go.
        QCOMPARE(TLogins(f.LoginsFile()).LastFive(), (QStringList{QStringLiteral("U5"), QStringLiteral("U4"),
                                                                  QStringLiteral("U3"), QStringLiteral("U2"),
                                                                  QStringLiteral("U1")}));
        // A sixth distinct name drops the oldest.
        loginLogout(names.at(5));
        const QStringList six{QStringLiteral("U6"), QStringLiteral("U5"), QStringLiteral("U4"), QStringLiteral("U3"),
                              QStringLiteral("U2")};
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUltimosUsrs), six);
        QCOMPARE(TLogins(f.LoginsFile()).LastFive(), six);
        // A listed name moves to the top of the list shown; the file is not rewritten.
        const QByteArray before = f.FileBytes();
        // The time is compared as well as the bytes, because a rewrite with identical content
        // would leave the bytes equal.
        const QDateTime modified = QFileInfo(f.LoginsFile()).lastModified();
        loginLogout(QStringLiteral("U3"));
        // U3 moves from fourth place to the front and the others keep their order; no name is
        // listed twice.
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUltimosUsrs),
                 (QStringList{QStringLiteral("U3"), QStringLiteral("U6"), QStringLiteral("U5"), QStringLiteral("U4"),
                              QStringLiteral("U2")}));
        QCOMPARE(f.FileBytes(), before);
        QCOMPARE(QFileInfo(f.LoginsFile()).lastModified(), modified);
        // The next new name is stored together with the order shown.
        loginLogout(QStringLiteral("U1"));
        // The file still held U6, U5, U4, U3, U2. Storing U1 writes the order on screen instead:
        // U1 goes in front of U3, U6, U5, U4, U2, and U2 falls off the end. Had the stored order
        // been used, U6 would be second.
        QCOMPARE(TLogins(f.LoginsFile()).LastFive(), (QStringList{QStringLiteral("U1"), QStringLiteral("U3"),
                                                                  QStringLiteral("U6"), QStringLiteral("U5"),
                                                                  QStringLiteral("U4")}));
        // A new login window reads the stored list.
        f.Bar.reset();
        // The old bar is destroyed before this line. Assigning alone would build the new bar while
        // the old one was still alive, with both sharing the global window pointers.
        f.Bar = std::make_unique<TfrmLeftBar1>();
        f.Bar->Docar(QStringLiteral("Login"), QString());
        // value(0) gives an empty string for an empty list, so a list that was not loaded fails
        // the comparison instead of stopping the program.
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUltimosUsrs).value(0), QStringLiteral("U1"));
    }

    // The first row is right in everything and the next three each spoil one part. Question and
    // answer must both match, and the answer is case-sensitive: "carpe diem" fails against "Carpe
    // diem".
    void recovery_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("recovered");
        QTest::newRow("right question and answer") << QStringLiteral("Íris Lee") << 3 << QStringLiteral("Carpe diem")
                                                   << true;
        QTest::newRow("right answer, other question") << QStringLiteral("Íris Lee") << 0
                                                      << QStringLiteral("Carpe diem") << false;
        QTest::newRow("wrong answer") << QStringLiteral("Íris Lee") << 3 << QStringLiteral("carpe diem") << false;
        QTest::newRow("no question checked") << QStringLiteral("Íris Lee") << -1 << QStringLiteral("Carpe diem")
                                             << false;
        // A user who does not exist has no question and no answer. Leaving both empty must not
        // count as a match between empty values.
        QTest::newRow("unknown name, empty boxes") << QStringLiteral("Ninguém") << -1 << QString() << false;
    }

    void recovery()
    {
        QFETCH(QString, name);
        QFETCH(int, question);
        QFETCH(QString, answer);
        QFETCH(bool, recovered);
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Íris Lee"), QStringLiteral("segredo 1"), 3, QStringLiteral("Carpe diem"));
        const QByteArray before = f.FileBytes();
        f.Bar->Docar(QStringLiteral("Recuperação de senha"), QString());
        f.Bar->ShowTab(QStringLiteral("Recuperação de senha"), true);
        TfrmRSenha *rs = frmRSenha;
        QVERIFY(rs);
        // The recovered password is for display only: the box can neither be typed in nor take the
        // focus.
        QVERIFY(rs->edtRSSenha->isReadOnly());
        QCOMPARE(rs->edtRSSenha->focusPolicy(), Qt::NoFocus);
        TAccountsFixture::Type(rs->edtRSNome, name);
        TAccountsFixture::Type(rs->edtRSResposta, answer);
        // Every row is set explicitly, whatever the list started with. For -1 no index matches, so
        // all the rows end up unchecked.
        for (int i = 0; i < rs->chkLstRSPerguntas->count(); ++i)
            rs->chkLstRSPerguntas->item(i)->setCheckState(i == question ? Qt::Checked : Qt::Unchecked);
        f.Click(rs->btnRecuperar);
        if (recovered) {
            QCOMPARE(rs->iResults(), QStringList{QStringLiteral("Senha recuperada com sucesso.")});
            QCOMPARE(rs->edtRSSenha->text(), QStringLiteral("segredo 1"));
            // Even after a success the password stays masked until the user asks to see it, and
            // unchecking the box masks it again.
            QCOMPARE(rs->edtRSSenha->echoMode(), QLineEdit::Password);
            rs->chkMostrarSenha->setChecked(true);
            QCOMPARE(rs->edtRSSenha->echoMode(), QLineEdit::Normal);
            rs->chkMostrarSenha->setChecked(false);
            QCOMPARE(rs->edtRSSenha->echoMode(), QLineEdit::Password);
            // Another name typed forgets the recovered password.
            QTest::keyClicks(rs->edtRSNome, QStringLiteral("x"));
            // One more character in the name box is enough; otherwise the password of one user
            // would stand beside the name of another.
            QVERIFY(rs->edtRSSenha->text().isEmpty());
        } else {
            // Newest first again. Every kind of failure gives the same three lines, so the user is
            // not told whether the name, the question or the answer was wrong.
            QCOMPARE(rs->iResults(), (QStringList{QStringLiteral("Informações inválidas."),
                                                  QStringLiteral("Conferência..."),
                                                  QStringLiteral("Iniciando leitura.")}));
            QVERIFY(rs->edtRSSenha->text().isEmpty());
        }
        // Recovery only reads; the file stays the same whether it succeeds or fails.
        QCOMPARE(f.FileBytes(), before);
    }

    void profileEditRewritesAllFields()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("João"), QStringLiteral("velha"), 0, QStringLiteral("Matrix"));
        // A second account shows that the edit touches only its own entry and keeps the order of
        // the users.
        f.RegisterUser(QStringLiteral("Kai"), QStringLiteral("k"));
        f.TryLogin(QStringLiteral("João"), QStringLiteral("velha"));
        QVERIFY(IsLogged());
        f.Click(frmLogin->lnkEditarPerfil);
        QCOMPARE(f.CurrentTab(), QStringLiteral("Registro de usuário"));
        // The link opens the same window as registration. Only the mode "Editar" makes an existing
        // name acceptable there.
        QCOMPARE(frmRegLogin->iTipo(), QStringLiteral("Editar"));
        QVERIFY(!frmRegLogin->edtRegNome->isEnabled());
        QCOMPARE(frmRegLogin->edtRegNome->text(), QStringLiteral("João"));
        QCOMPARE(frmRegLogin->edtRegEmpresa->text(), QStringLiteral("Empresa de João"));
        f.Register(QString(), QStringLiteral("Nova SA"), QStringLiteral("joao@nova"), QStringLiteral("nova"),
                   QStringLiteral("nova"), 4, QStringLiteral("Gato"));
        QCOMPARE(frmRegLogin->iResults().value(0), QStringLiteral("Processo de registro concluido com exito."));
        QVERIFY(f.Dialogs.Shown.isEmpty());
        TLogins logins(f.LoginsFile());
        // Still two users in the same order: the edit replaced the entry in place and did not add
        // a second one.
        QCOMPARE(logins.Users(), (QStringList{QStringLiteral("João"), QStringLiteral("Kai")}));
        QString nome, empresa, email, pergunta, resposta, senha;
        logins.ReadPublic(QStringLiteral("João"), nome, empresa, email);
        QCOMPARE(nome, QStringLiteral("João"));
        QCOMPARE(empresa, QStringLiteral("Nova SA"));
        QCOMPARE(email, QStringLiteral("joao@nova"));
        QVERIFY(logins.ReadSecret(QStringLiteral("João"), pergunta, resposta));
        QCOMPARE(pergunta, QStringLiteral("Outro"));
        QCOMPARE(resposta, QStringLiteral("Gato"));
        QVERIFY(logins.ReadPassword(QStringLiteral("João"), senha));
        QCOMPARE(senha, QStringLiteral("nova"));
        // Needed before the next attempt, because while a user is logged in this button logs out
        // instead of in.
        f.Click(frmLogin->btnLogar); // Sair
        f.TryLogin(QStringLiteral("João"), QStringLiteral("velha"));
        // The old password must stop working at once, with no reload of the login window in
        // between.
        QVERIFY(!IsLogged());
        f.TryLogin(QStringLiteral("João"), QStringLiteral("nova"));
        QVERIFY(IsLogged());
    }

    void profileEditOfSomeoneElseIsRefused()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Lia"), QStringLiteral("lia"));
        f.RegisterUser(QStringLiteral("Mel"), QStringLiteral("mel"));
        f.TryLogin(QStringLiteral("Lia"), QStringLiteral("lia"));
        f.Click(frmLogin->btnLogar); // logged out again; "Editar meu perfil" stays enabled
        const QByteArray before = f.FileBytes();
        f.Click(frmLogin->lnkEditarPerfil);
        // Logged out, the disabled name box holds whatever was there; nothing may be rewritten.
        frmRegLogin->edtRegNome->setText(QStringLiteral("Mel"));
        f.Register(QString(), QStringLiteral("X"), QStringLiteral("x@x"), QStringLiteral("roubada"),
                   QStringLiteral("roubada"), 0, QStringLiteral("r"));
        QCOMPARE(frmRegLogin->iResults().value(0),
                 QStringLiteral("Só o usuário logado pode editar o próprio perfil. Processo abortado!"));
        QCOMPARE(f.FileBytes(), before);
        // Nor may it register a name nobody has: editing without a login is refused, never a registration.
        frmRegLogin->edtRegNome->setText(QStringLiteral("Novo"));
        f.Register(QString(), QStringLiteral("X"), QStringLiteral("x@x"), QStringLiteral("n"), QStringLiteral("n"), 0,
                   QStringLiteral("r"));
        QCOMPARE(frmRegLogin->iResults().value(0),
                 QStringLiteral("Só o usuário logado pode editar o próprio perfil. Processo abortado!"));
        QCOMPARE(f.FileBytes(), before);
        // The empty mode never rewrites a registered user either.
        f.Bar->Docar(QStringLiteral("Registro de usuário"), QString());
        frmRegLogin->edtRegNome->setText(QStringLiteral("Mel"));
        f.Register(QString(), QStringLiteral("X"), QStringLiteral("x@x"), QStringLiteral("roubada"),
                   QStringLiteral("roubada"), 0, QStringLiteral("r"));
        QCOMPARE(f.Dialogs.Texts().value(0), QStringLiteral("Este nome de usuário já está registrado."));
        QCOMPARE(f.FileBytes(), before);
    }

    // userLines are raw lines placed inside the user's entry. The typed password repeats the
    // stored text, so a login that fell back to comparing undecoded text would succeed and fail
    // the test.
    void damagedAccountsFileNeverLetsAnyoneIn_data()
    {
        QTest::addColumn<QStringList>("userLines");
        QTest::addColumn<QString>("typed");
        // With no password key at all, a failed read could leave an empty string, which would
        // equal the empty password typed.
        QTest::newRow("password key missing, empty password typed") << QStringList() << QString();
        QTest::newRow("password not hexadecimal")
            << QStringList{QStringLiteral("<Key=Senha>"), QStringLiteral("S|zz-not-hex"), QStringLiteral("</Key>")} << QStringLiteral("zz-not-hex");
        // Two hexadecimal digits make one byte, so the three digits of "ABC" cannot be a whole
        // number of bytes.
        QTest::newRow("password odd length") << QStringList{QStringLiteral("<Key=Senha>"), QStringLiteral("S|ABC"), QStringLiteral("</Key>")}
                                             << QStringLiteral("ABC");
        QTest::newRow("password of another type") << QStringList{QStringLiteral("<Key=Senha>"), QStringLiteral("I|12"), QStringLiteral("</Key>")}
                                                   << QStringLiteral("12");
    }

    void damagedAccountsFileNeverLetsAnyoneIn()
    {
        QFETCH(QStringList, userLines);
        QFETCH(QString, typed);
        TAccountsFixture f;
        // A minimal entry written by hand: the section holds one header per user, and inside it
        // each key has its value on a line of its own.
        QStringList lines{QStringLiteral("<Section=Logins>"), QStringLiteral("<Header=Nuno>"),
                          QStringLiteral("<Key=Nome>"), QStringLiteral("S|Nuno"), QStringLiteral("</Key>")};
        lines << userLines;
        lines << QStringLiteral("</Header>") << QStringLiteral("</Section>");
        QVERIFY(WriteTextFile(f.LoginsFile(), lines));
        // The file was written behind the window's back, so the window must be told to read it
        // again before it knows the user.
        frmLogin->ReloadLogins();
        QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUsuario), QStringList{QStringLiteral("Nuno")});
        const QByteArray before = f.FileBytes();
        f.TryLogin(QStringLiteral("Nuno"), typed);
        QVERIFY(!IsLogged());
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Logar"));
        QCOMPARE(f.FileBytes(), before);
        // Damage is reported in one message box that names the user, whereas a plain wrong
        // password shows none.
        QCOMPARE(f.Dialogs.Shown.size(), 1);
        QVERIFY(f.Dialogs.Shown.at(0).Text.contains(QStringLiteral("\"Nuno\"")));
        // Logged with the name only.
        QStringList log;
        QVERIFY(ReadTextFile(LogFileName(), log));
        const QString logText = log.join(u'\n');
        QVERIFY2(logText.contains(QStringLiteral("\"Nuno\"")), qPrintable(logText));
        // The first row types nothing, and the search would then be for "Senha=" alone, which says
        // nothing about a leaked password.
        if (!typed.isEmpty())
            QVERIFY(!logText.contains(QStringLiteral("Senha=") + typed));
        // Recovery on the damaged entry fails cleanly as well.
        f.Bar->Docar(QStringLiteral("Recuperação de senha"), QString());
        TAccountsFixture::Type(frmRSenha->edtRSNome, QStringLiteral("Nuno"));
        frmRSenha->btnRecuperar->click();
        QCOMPARE(frmRSenha->iResults().value(0), QStringLiteral("Informações inválidas."));
    }

    void unreadableAccountsFileIsNotOverwritten()
    {
        TAccountsFixture f;
        // A folder where the file should be cannot be read as a document.
        QVERIFY(QDir().mkpath(f.LoginsFile()));
        // A path that exists but cannot be read must give an empty list. It must not be taken for
        // a first start, where creating the file would be right.
        frmLogin->ReloadLogins();
        QCOMPARE(frmLogin->cxLstBoxListaUsuario->count(), 0);
        f.RegisterUser(QStringLiteral("Olga"), QStringLiteral("o"));
        QCOMPARE(frmRegLogin->iResults().value(0),
                 QStringLiteral("O arquivo de usuários não pôde ser lido; nada foi gravado. Processo abortado!"));
        // The folder is still there, so registration did not remove or replace what it could not
        // read.
        QVERIFY(QFileInfo(f.LoginsFile()).isDir());
        f.TryLogin(QStringLiteral("Olga"), QStringLiteral("o"));
        QVERIFY(!IsLogged());
    }

    // The secrets are unusual strings, so a match in the log can hardly be chance. They cover the
    // real password, a wrong one that was typed, and the answer to the question.
    void secretsNeverReachTheLog()
    {
        TAccountsFixture f;
        f.RegisterUser(QStringLiteral("Paula Souza"), QStringLiteral("Pw-Zq81"), 2, QStringLiteral("Fusca-77"));
        f.TryLogin(QStringLiteral("Paula Souza"), QStringLiteral("wrong-Xk3"));
        f.TryLogin(QStringLiteral("Paula Souza"), QStringLiteral("Pw-Zq81"));
        QVERIFY(IsLogged());
        f.Click(frmLogin->btnLogar);
        QStringList log;
        ReadTextFile(LogFileName(), log); // may not exist at all
        // Both the log file and the lines held in LogBuffer are searched, so an entry that is in
        // only one of them is found too.
        const QString all = log.join(u'\n') + LogBuffer().join(u'\n');
        for (const QString &secret : {QStringLiteral("Pw-Zq81"), QStringLiteral("wrong-Xk3"), QStringLiteral("Fusca-77")})
            QVERIFY2(!all.contains(secret), qPrintable(secret));
    }
};

// Supplies main(), which creates the application object that widgets need and runs the private
// slots as tests. The .moc file is included below because a class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestAccountWindows)
#include "TestAccountWindows.moc"
