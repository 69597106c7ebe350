#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/Util.h"
#include "uModalDialog.h"
#include "platform/uDesktopShell.h"
#include "platform/uMessageDialogs.h"
#include "platform/uWidgetsUtil.h"

// Receives the addresses QDesktopServices::openUrl would hand to the desktop.
class TUrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Grows in call order. Tests compare the whole list, so order, repeats and unexpected extra
    // addresses all count.
    QList<QUrl> Urls;
public slots:
    // Has to be a slot taking one QUrl, because setUrlHandler finds its receiver's method by name
    // at run time.
    void Open(const QUrl &aUrl) { Urls.append(aUrl); }
};

class TestDesktopServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void SelectsLastPageByCaption_data();
    void SelectsLastPageByCaption();
    void SelectPageIgnoresFailures();

    void MessageBox();
    void AskAnswers_data();
    void AskAnswers();
    void Filters_data();
    void Filters();

    void Urls_data();
    void Urls();
    void OpenTargetGoesToTheDesktop();
    void DocumentsGivenAsProgramsOpen();
    void ProgramsGetOneArgumentEach();
    void ProgramFiles_data();
    void ProgramFiles();
    void InstallsBoth();

private:
    // A member rather than a local, so it lives on until cleanupTestCase has removed the handlers
    // that point to it.
    TUrlRecorder FRecorder;
};

void TestDesktopServices::initTestCase()
{
    // Handlers are kept per scheme, so each one needs its own registration. An address with a
    // scheme outside this list would still reach the real desktop.
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FRecorder, "Open");
}

void TestDesktopServices::cleanupTestCase()
{
    // This list has to match the one in initTestCase, or a scheme would stay bound to the
    // recorder.
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// ---------------------------------------------------------------------------------------------

void TestDesktopServices::SelectsLastPageByCaption_data()
{
    QTest::addColumn<QString>("caption");
    // The page expected after the call. The test starts on page 1, so 1 means that nothing was
    // changed.
    QTest::addColumn<int>("index");
    // Pages 0 and 3 both match when case is ignored; the expected 3 shows that the later one wins.
    QTest::newRow("last of two, case ignored") << "MARCAS" << 3;
    QTest::newRow("shortcut letter ignored") << "notas" << 2;
    QTest::newRow("with its shortcut letter") << "&Notas" << 2;
    // The tab text is "A && B", where Qt shows the doubled ampersand as one, so the plain caption
    // finds page 4.
    QTest::newRow("ampersand in the caption") << "A & B" << 4;
    QTest::newRow("no match changes nothing") << "Nada" << 1;
    QTest::newRow("empty caption") << "" << 1;
}

void TestDesktopServices::SelectsLastPageByCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, index);
    QTabWidget pages;
    for (const char *text : {"Marcas", "Grupos", "&Notas", "marcas", "A && B"})
        pages.addTab(new QWidget, QString::fromUtf8(text));
    // None of the matching rows expects page 1, so an unchanged index cannot be mistaken for a
    // chosen one.
    pages.setCurrentIndex(1);
    SelectPageByCaption(&pages, caption);
    QCOMPARE(pages.currentIndex(), index);
}

void TestDesktopServices::SelectPageIgnoresFailures()
{
    // The check here is that a null widget is accepted without a crash.
    SelectPageByCaption(nullptr, QStringLiteral("Marcas"));
    QTabWidget empty;
    SelectPageByCaption(&empty, QStringLiteral("Marcas"));
    // A QTabWidget without pages reports -1, and the call must leave it so.
    QCOMPARE(empty.currentIndex(), -1);
}

// ---------------------------------------------------------------------------------------------

void TestDesktopServices::MessageBox()
{
    TMessageDialogs dialogs;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    TModalDialog info(std::function<void(QMessageBox *)>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons.append(b->text());
        QTest::keyClick(box, Qt::Key_Escape);
    }));
    dialogs.Message(nullptr, QStringLiteral("Projetos"), QStringLiteral("Projeto salvo."), TDialogService::diInformation);
    QUORVEL_VERIFY_MODAL(info);
    QCOMPARE(title, QStringLiteral("Projetos - ") + AppTitle());
    QCOMPARE(text, QStringLiteral("Projeto salvo."));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons.size(), 1);

    // Without a caption or an icon the box carries the program's title and an icon; without an
    // owner it is centred on the window in front.
    QWidget front;
    front.setGeometry(300, 200, 700, 500);
    front.show();
    front.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &front);
    QPoint offset;
    TModalDialog plain(std::function<void(QMessageBox *)>([&](QMessageBox *box) {
        title = box->windowTitle();
        icon = box->icon();
        offset = box->frameGeometry().center() - front.frameGeometry().center();
        box->accept();
    }));
    dialogs.Message(nullptr, QString(), QStringLiteral("x"));
    QUORVEL_VERIFY_MODAL(plain);
    QCOMPARE(title, AppTitle());
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY2(offset.manhattanLength() < 60, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestDesktopServices::AskAnswers_data()
{
    QTest::addColumn<int>("key"); // 0: click Yes, 1: click No, else a key
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << 0 << true;
    QTest::newRow("No") << 1 << false;
    QTest::newRow("Escape is No") << int(Qt::Key_Escape) << false;
    // Return presses the default button, so this row also shows that Yes is the default.
    QTest::newRow("Enter is Yes") << int(Qt::Key_Return) << true;
}

void TestDesktopServices::AskAnswers()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    TMessageDialogs dialogs;
    // These start with values that a real question does not give, so a lambda that did not run
    // fails the checks below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    // Rows with 0 or 1 click a standard button, and other values are sent as a key. Qt's codes for
    // Escape and Return are far above 1, so the two meanings cannot collide.
    TModalDialog ask(std::function<void(QMessageBox *)>([&](QMessageBox *box) {
        icon = box->icon();
        buttonCount = int(box->buttons().size());
        if (key == 0)
            box->button(QMessageBox::Yes)->click();
        else if (key == 1)
            box->button(QMessageBox::No)->click();
        else
            QTest::keyClick(box, Qt::Key(key));
    }));
    QCOMPARE(dialogs.Ask(nullptr, QStringLiteral("Projetos"), QStringLiteral("Deseja salvar?")), answer);
    QUORVEL_VERIFY_MODAL(ask);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttonCount, 2);
}

void TestDesktopServices::Filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // Descriptions and patterns alternate between the pipes: "Vídeos|*.mp4;*.avi" becomes "Vídeos
    // (*.mp4 *.avi)" and the pairs are joined by ";;". The pattern *.* turns into *, as the former
    // would ask for a dot in the name.
    QTest::newRow("pipe form") << "Vídeos|*.mp4;*.avi|Todos|*.*" << "Vídeos (*.mp4 *.avi);;Todos (*)";
    QTest::newRow("qt form unchanged") << "Imagens (*.png);;Todos (*)" << "Imagens (*.png);;Todos (*)";
    QTest::newRow("empty") << "" << "";
}

void TestDesktopServices::Filters()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(TMessageDialogs::QtFilter(filter), qt);
}

// ---------------------------------------------------------------------------------------------

void TestDesktopServices::Urls_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("web address") << "https://exemplo.com.br/a?b=1" << QUrl(QStringLiteral("https://exemplo.com.br/a?b=1"));
    QTest::newRow("bare www") << "www.exemplo.com.br" << QUrl(QStringLiteral("http://www.exemplo.com.br"));
    // An address without a scheme gains mailto; the next row already has it and must not get a
    // second one.
    QTest::newRow("mail address") << "ana@exemplo.com.br" << QUrl(QStringLiteral("mailto:ana@exemplo.com.br"));
    QTest::newRow("mailto") << "mailto:ana@exemplo.com" << QUrl(QStringLiteral("mailto:ana@exemplo.com"));
    QTest::newRow("empty") << "" << QUrl();
}

void TestDesktopServices::Urls()
{
    QFETCH(QString, target);
    QFETCH(QUrl, url);
    QCOMPARE(TDesktopShell::UrlFor(target), url);
}

void TestDesktopServices::OpenTargetGoesToTheDesktop()
{
    QTemporaryDir dir;
    // The name holds a space, a # and accents. Parsed as address text, the # would start a
    // fragment and cut the file name, so the path has to be turned into a proper file address.
    const QString doc = dir.filePath(QStringLiteral("Aula #1 ação.pdf"));
    QFile f(doc);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    FRecorder.Urls.clear();
    TDesktopShell shell;
    QVERIFY(shell.OpenTarget(doc));
    QVERIFY(shell.OpenTarget(dir.path()));
    QVERIFY(shell.OpenTarget(QStringLiteral("ana@exemplo.com")));
    // An empty target is refused and records nothing: four calls, three addresses below.
    QVERIFY(!shell.OpenTarget(QString()));
    QCOMPARE(FRecorder.Urls, (QList<QUrl>{QUrl::fromLocalFile(doc), QUrl::fromLocalFile(dir.path()),
                                          QUrl(QStringLiteral("mailto:ana@exemplo.com"))}));
}

void TestDesktopServices::DocumentsGivenAsProgramsOpen()
{
    QTemporaryDir dir;
    // A document with the executable bit (as on some mounted volumes) is still a document.
    const QString doc = dir.filePath(QStringLiteral("notas.txt"));
    QFile f(doc);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("echo not a program\n");
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    FRecorder.Urls.clear();
    TDesktopShell shell;
    // The argument "x" has no place in opening a document, and the recorded address is the plain
    // file.
    QVERIFY(shell.StartProgram(doc, {QStringLiteral("x")}, dir.path()));
    QVERIFY(shell.StartProgram(QStringLiteral("notas.txt"), {}, dir.path())); // relative to the folder
    QVERIFY(shell.StartProgram(QStringLiteral("www.exemplo.com"), {}, QString()));
    QCOMPARE(FRecorder.Urls, (QList<QUrl>{QUrl::fromLocalFile(doc), QUrl::fromLocalFile(doc),
                                          QUrl(QStringLiteral("http://www.exemplo.com"))}));
}

void TestDesktopServices::ProgramsGetOneArgumentEach()
{
    QTemporaryDir dir;
    FRecorder.Urls.clear();
    TDesktopShell shell;
    // Text that a shell would split or run stays one argument: touch makes one file of that name.
    const QString name = QStringLiteral("a b; touch hacked $(id)");
    QVERIFY(shell.StartProgram(QStringLiteral("touch"), {name}, dir.path()));
    // The program runs on its own after StartProgram returns, so its file is waited for.
    QTRY_VERIFY(QFile::exists(dir.filePath(name)));
    // Looked for after the wait, when touch has done its work. A shell would have split the text
    // at the semicolon and made this file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("hacked"))));
    QVERIFY(FRecorder.Urls.isEmpty());

    // ShellRun through the installed desktop shell, with a working folder.
    TShellService *previous = TShellService::Instance();
    // The installed pointer refers to a local object, so it is put back right after ShellRun. The
    // check that follows can leave the function early, and the pointer must not outlive the
    // object.
    TShellService::SetInstance(&shell);
    ShellRun(QStringLiteral("/usr/bin/touch"), QStringLiteral("feito.txt"), QStringLiteral("Open"), dir.path());
    TShellService::SetInstance(previous);
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("feito.txt"))));
}

void TestDesktopServices::ProgramFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("program");
    QTest::newRow("ELF") << "aula" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << true << true;
    QTest::newRow("ELF named as a video") << "aula.mp4" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << true;
    QTest::newRow("script") << "curso.sh" << QByteArray("#!/bin/sh\necho\n") << true << true;
    QTest::newRow("script named as a document") << "aula.pdf" << QByteArray("#!/bin/sh\necho\n") << true << true;
    QTest::newRow("shell script by name") << "curso.sh" << QByteArray("echo\n") << false << true;
    QTest::newRow("launcher") << "curso.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false << true;
    QTest::newRow("Windows program") << "setup.exe" << QByteArray("MZ\x90\x00", 4) << false << true;
    QTest::newRow("Java archive") << "curso.jar" << QByteArray("PK\x03\x04", 4) << false << true;
    QTest::newRow("executable of no known type") << "curso" << QByteArray("\x01\x02\x03\x04binary", 10) << true << true;
    QTest::newRow("document") << "aula.pdf" << QByteArray("%PDF-1.4\n") << false << false;
    QTest::newRow("text with the executable bit") << "notas.txt" << QByteArray("echo not a program\n") << true << false;
    QTest::newRow("picture with the executable bit") << "foto.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << true << false;
}

void TestDesktopServices::ProgramFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, program);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    QCOMPARE(TDesktopShell::IsProgramFile(file), program);
    QVERIFY(!TDesktopShell::IsProgramFile(dir.path()));
}

void TestDesktopServices::InstallsBoth()
{
    TShellService *shell = TShellService::Instance();
    TDialogService *dialogs = &TDialogService::Instance();
    InstallDesktopServices();
    // Checks the concrete types, as the base pointers alone would not tell which service is
    // installed.
    QVERIFY(dynamic_cast<TDesktopShell *>(TShellService::Instance()));
    QVERIFY(dynamic_cast<TMessageDialogs *>(&TDialogService::Instance()));
    TShellService::SetInstance(shell);
    TDialogService::SetInstance(dialogs);
}

// Supplies a QApplication, which the widgets and boxes need. The moc output is included below
// because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestDesktopServices)
#include "TestDesktopServices.moc"
