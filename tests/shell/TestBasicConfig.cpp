// The basic configuration window and its file "BasicConfig.ini".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "TestSupport.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/uFrmPrincipal.h"
#include "shell/ufrmBasicConfig.h"

// Checks how the basic configuration form reads BasicConfig.ini, stores it again on accept, picks
// paths through dialogs and passes a background picture to the main window. Values enter through
// the file, the setters or the scripted pickers, and are then compared in the getters, the edit
// fields and the saved file. The form loads the file when it is built, so a test that needs given
// contents writes them first. The scripted dialogs both supply the answers and record what was
// shown.
class TestBasicConfig : public QObject
{
    Q_OBJECT

private:
    // Writes a small one-colour JPEG and returns its path, or an empty string if saving fails. It
    // returns a value, so it cannot use QVERIFY, and the caller has to check the result.
    static QString MakePicture(const QString &aFile, QColor aColor)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(aColor);
        if (!image.save(aFile, "JPG"))
            return QString();
        return aFile;
    }
    // Has to return void, because QVERIFY leaves the function with a plain return. That return
    // ends only this helper, not the test that called it.
    static void WriteIni(const QString &aFile, const QStringList &aLines) { QVERIFY(WriteTextFile(aFile, aLines)); }

private slots:
    void readsItsFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("senha");
        // An empty list stands for "no file": readsItsFile then skips writing one, and the
        // password system comes out as ssNone.
        QTest::newRow("missing file") << QStringList() << QString() << QString() << int(ssNone);
        QTest::newRow("values") << QStringList{QStringLiteral("[BasicConfig]"), QStringLiteral("BGPath=/tmp/x.jpg"),
                                               QStringLiteral("DocPath=/tmp/docs"), QStringLiteral("SSenha=1")}
                                << QStringLiteral("/tmp/x.jpg") << QStringLiteral("/tmp/docs") << int(ssBD);
        // An unusable number is treated differently from a missing one: 7 gives ssBasic, while no
        // value at all gives ssNone.
        QTest::newRow("password system out of range keeps the design choice")
            << QStringList{QStringLiteral("[BasicConfig]"), QStringLiteral("SSenha=7")} << QString() << QString()
            << int(ssBasic);
        // The key stands outside any section and has no "=", so it counts as absent and the result
        // equals that of a missing file.
        QTest::newRow("garbage") << QStringList{QStringLiteral("\x01\x02 [[[ =="), QStringLiteral("SSenha")}
                                 << QString() << QString() << int(ssNone);
    }

    void readsItsFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, picture);
        QFETCH(QString, folder);
        QFETCH(int, senha);
        TTempAppFolder app;
        if (!lines.isEmpty())
            WriteIni(app.File(QStringLiteral("BasicConfig.ini")), lines);
        // Built after the file is written, since the getters below report what was loaded at
        // construction.
        TfrmBasicConfig config;
        QCOMPARE(config.iImagem(), picture);
        QCOMPARE(config.edtImagem->text(), picture);
        QCOMPARE(config.iFolder(), folder);
        QCOMPARE(config.iSSenha(), TSSenha(senha));
        QCOMPARE(config.rgSSenha->findChildren<QRadioButton *>().size(), 3);
    }

    void acceptStoresAndAsksForRestartWhenTheFolderChanged()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        {
            // The inner scope destroys this form before the raw file is read and before the second
            // form is built.
            TfrmBasicConfig config;
            // The main window fills an empty folder with the system documents folder.
            config.setiFolder(QStringLiteral("/home/user/Documentos"));
            config.setiSSenha(ssBasic);
            QVERIFY(config.btnAceitar->isEnabled());
            config.btnAceitar->click();
            // The folder was empty when the form was built, as there was no file, and now differs,
            // so accepting shows this one message.
            QCOMPARE(dialogs.Texts(), QStringList{QStringLiteral("É necessário reiniciar a aplicação para as alterações terem efeito.")});
            TMyIniFile ini(app.File(QStringLiteral("BasicConfig.ini")));
            QCOMPARE(ini.ReadString(QStringLiteral("BasicConfig"), QStringLiteral("DocPath"), QString()),
                     QStringLiteral("/home/user/Documentos"));
            // ssBasic is stored as the number 0. The fallback of -1 keeps a missing key from
            // passing as that value.
            QCOMPARE(ini.ReadInteger(QStringLiteral("BasicConfig"), QStringLiteral("SSenha"), -1), 0);
        }
        QStringList lines;
        QVERIFY(ReadTextFile(app.File(QStringLiteral("BasicConfig.ini")), lines));
        // The empty picture path is still written as "BGPath=", so all three keys are present
        // after a save.
        QCOMPARE(lines, QStringList({QStringLiteral("[BasicConfig]"), QStringLiteral("BGPath="),
                                     QStringLiteral("DocPath=/home/user/Documentos"), QStringLiteral("SSenha=0")}));
        // Same folder as at creation: no message.
        dialogs.Shown.clear();
        // This form loads the folder saved above, so its starting value and its current value are
        // equal when it is accepted.
        TfrmBasicConfig again;
        again.btnAceitar->click();
        QVERIFY(dialogs.Shown.isEmpty());
    }

    // A failed save is told to the user (and asks for no restart, since nothing changed).
    void failedSaveIsReported()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmBasicConfig config;
        const QString file = app.File(QStringLiteral("BasicConfig.ini"));
        QFile::remove(file);
        // With a directory standing at the ini file's path, the save cannot open it for writing.
        // Removing the file first is needed for mkpath to succeed.
        QVERIFY(QDir().mkpath(file));
        config.setiFolder(QStringLiteral("/home/user/Outra"));
        config.btnAceitar->click();
        QCOMPARE(dialogs.Shown.size(), 1);
        QVERIFY2(dialogs.Shown[0].Text.startsWith(QStringLiteral("A configuração básica não pôde ser gravada.")),
                 qPrintable(dialogs.Shown[0].Text));
        QCOMPARE(dialogs.Shown[0].Icon, TDialogService::diError);
    }

    void pickersGoThroughTheDialogService()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmBasicConfig config;
        // The prepared answer serves one picker only; the last picker in this test has none
        // prepared and therefore counts as cancelled.
        dialogs.SetNextFileName(QStringLiteral("/fotos/fundo.jpg"));
        // Emitting the label's signal stands in for a click on the link. The handler has finished
        // when emit returns, so the results can be checked on the next line.
        emit config.lnkImagem->linkActivated(QStringLiteral("#"));
        QCOMPARE(config.edtImagem->text(), QStringLiteral("/fotos/fundo.jpg"));
        QCOMPARE(config.iImagem(), QStringLiteral("/fotos/fundo.jpg"));
        // Shown keeps growing with each dialog, so last() is the picker just opened.
        QCOMPARE(dialogs.Shown.last().Caption, QStringLiteral("Imagem de fundo"));
        dialogs.SetNextFileName(QStringLiteral("/dados"));
        emit config.lnkPasta->linkActivated(QStringLiteral("#"));
        QCOMPARE(config.edtPasta->text(), QStringLiteral("/dados"));
        QCOMPARE(dialogs.Shown.last().Kind, QStringLiteral("ExistingFolder"));
        QCOMPARE(dialogs.Shown.last().Caption, QStringLiteral("Pasta de documentos"));
        // Cancelled pickers change nothing.
        emit config.lnkPasta->linkActivated(QStringLiteral("#"));
        QCOMPARE(config.edtPasta->text(), QStringLiteral("/dados"));
    }

    void backgroundIsAppliedOnlyFromAnExistingFile()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmPrincipal main;
        // Allocated with new because the main window is its parent and deletes it. SetBackground
        // acts on that window's DockPanelWorks.
        auto *config = new TfrmBasicConfig(&main);
        const QString red = MakePicture(app.File(QStringLiteral("red.jpg")), Qt::red);
        QVERIFY(!red.isEmpty());
        config->setiImagem(app.File(QStringLiteral("missing.jpg")));
        config->SetBackground();
        // A path to a missing file is not applied, so the panel still has no background.
        QVERIFY(main.DockPanelWorks->BackgroundFileName().isEmpty());
        config->setiImagem(red);
        config->SetBackground();
        QCOMPARE(main.DockPanelWorks->BackgroundFileName(), red);
        config->setiImagem(app.File(QStringLiteral("missing.jpg")));
        config->btnAceitar->click();
        // After a valid picture, a missing one does not clear the panel: the red image set before
        // stays in place.
        QCOMPARE(main.DockPanelWorks->BackgroundFileName(), red);
        // Only the picture path changed and the folder did not, so accepting asks for no restart.
        QVERIFY(dialogs.Shown.isEmpty());
    }
};

QTEST_MAIN(TestBasicConfig)
#include "TestBasicConfig.moc"
