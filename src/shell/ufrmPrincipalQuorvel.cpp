// The product's main window: documents folder, side bar, welcome screen, position and language.
#include "ufrmPrincipalQuorvel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

#include "common/uTextFile.h"
#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "ufrmBasicConfig.h"
#include "ufrmLeftBar.h"
#include "uShellRegistry.h"
#include "uShellTrace.h"

namespace {

// A product start-up step that fails is logged and the start goes on.
template <typename F>
void Step(const char *aName, F &&aStep)
{
    try {
        aStep();
    } catch (...) {
        ShellTrace(QStringLiteral("start-up step failed: ") + QString::fromLatin1(aName));
        MyException().AppException(QStringLiteral("TfrmPrincipalQuorvel"), std::current_exception());
    }
}

QTranslator &QtBaseTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

TfrmPrincipalQuorvel::TfrmPrincipalQuorvel(QWidget *aParent) : TfrmPrincipal(aParent)
{
    setObjectName(QStringLiteral("frmPrincipalQuorvel"));
    // Design position: centred on the primary screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmPrincipalQuorvel::Start()
{
    if (FProductStarted)
        return;
    FProductStarted = true;
    // The saved language first, so that the splash, the crash dialog and the start alert already
    // speak it.
    Step("EarlyLanguage", [&] {
        const int lang = TMyIniFile(AppFolder() + QStringLiteral("PrinicpalPos.ini"))
                             .ReadInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), 0);
        FLangIndex = (lang == 1) ? 1 : 0;
        SetLanguages();
    });
    TfrmPrincipal::Start();
    StartProduct();
}

TfrmPrincipalQuorvel::~TfrmPrincipalQuorvel()
{
    if (!iClosed())
        CloseSequence();
    if (FTranslatorInstalled)
        QCoreApplication::removeTranslator(&FTranslator);
}

void TfrmPrincipalQuorvel::StartProduct()
{
    Step("BasicConfig", [&] {
        if (!frmBasicConfig)
            frmBasicConfig = new TfrmBasicConfig(this);
        frmBasicConfig->hide();
    });
    // The documents folder: the configured one (the system documents folder at the first start)
    // + "Brivo/" + the program title, created when missing.
    Step("DocumentsFolder", [&] {
        if (frmBasicConfig->iFolder().isEmpty()) {
            QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (documents.isEmpty())
                documents = QDir::homePath();
            frmBasicConfig->setiFolder(documents);
        }
        DocumentsFolder() = AdjustTrailingChar(frmBasicConfig->iFolder(), u'/', true) + QStringLiteral("Brivo/")
                            + AppTitle() + u'/';
        // The program's own folder holds every user's accounts and projects list: this user only.
        CreatePrivateFolder(DocumentsFolder());
    });
    // Side bar with the configuration and login panes.
    Step("LeftBar", [&] {
        FLeftBar = new TfrmLeftBar1(this);
        FLeftBar->MostraForm(DockPanelUtils);
        FLeftBar->Docar(QStringLiteral("Configurações"), QString());
        FLeftBar->Docar(QStringLiteral("Login"), QString());
    });
    // Welcome screen (from the registry) as the "Apresentação" button of the main session.
    Step("Welcome", [&] {
        if (const auto &create = TShellRegistry::Instance().WelcomeWindow)
            FWelcome = create(this);
    });
    Step("SessionPrincipal", [&] { AddSession(QStringLiteral("Principal"), QStringLiteral("Sessão Principal"), -1); });
    Step("ButtonApresentacao", [&] {
        if (FWelcome)
            AddSessionButton(QStringLiteral("Principal"), QStringLiteral("Apresentação"),
                             QStringLiteral("Tela de Boas Vindas"), FWelcome, popupOpenedWindows, false, false);
    });
    // Saved position and language, then the background picture.
    Step("LoadPosition", [&] { LoadPosition(); });
    Step("SetLanguages", [&] { SetLanguages(); });
    Step("Background", [&] {
        if (!frmBasicConfig->iImagem().isEmpty()) {
            frmBasicConfig->SetBackground();
        } else {
            const QString bg = FindDataFile(QStringLiteral("bg.jpg"));
            if (!bg.isEmpty()) {
                frmBasicConfig->setiImagem(bg);
                frmBasicConfig->SetBackground();
            }
        }
        ShellTrace(QStringLiteral("background: ") + frmBasicConfig->iImagem());
    });
    ShellTrace(QStringLiteral("started"));
}

void TfrmPrincipalQuorvel::LoadPosition()
{
    FIniPos = std::make_unique<TMyIniFile>(AppFolder() + QStringLiteral("PrinicpalPos.ini"));
    const int top = FIniPos->ReadInteger(QStringLiteral("Position"), QStringLiteral("Top"), y());
    const int left = FIniPos->ReadInteger(QStringLiteral("Position"), QStringLiteral("Left"), x());
    QPoint position(left, top);
    // A position on no screen (a monitor was removed) comes back onto the primary screen.
    const QRect frame(position, frameGeometry().size());
    bool visible = false;
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersected(frame).width() >= 100
            && screen->availableGeometry().intersected(frame).height() >= 40)
            visible = true;
    if (!visible) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            position = QPoint(area.left() + qMax(0, (area.width() - frame.width()) / 2),
                              area.top() + qMax(0, (area.height() - frame.height()) / 2));
        }
    }
    move(position);
    const int lang = FIniPos->ReadInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), 0);
    FLangIndex = (lang == 0 || lang == 1) ? lang : 0;
}

bool TfrmPrincipalQuorvel::SavePosition(QString *aError)
{
    if (!FIniPos)
        FIniPos = std::make_unique<TMyIniFile>(AppFolder() + QStringLiteral("PrinicpalPos.ini"));
    FIniPos->WriteInteger(QStringLiteral("Position"), QStringLiteral("Top"), y());
    FIniPos->WriteInteger(QStringLiteral("Position"), QStringLiteral("Left"), x());
    FIniPos->WriteInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), FLangIndex);
    QString error;
    const bool saved = FIniPos->UpdateFile(&error);
    if (!saved)
        MyException().SetiLogString(QStringLiteral("PrinicpalPos.ini não pôde ser gravado: ") + error);
    if (aError)
        *aError = error;
    return saved;
}

bool TfrmPrincipalQuorvel::SaveLanguage()
{
    if (!FIniPos)
        FIniPos = std::make_unique<TMyIniFile>(AppFolder() + QStringLiteral("PrinicpalPos.ini"));
    FIniPos->WriteInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), FLangIndex);
    QString error;
    const bool saved = FIniPos->UpdateFile(&error);
    if (!saved)
        MyException().SetiLogString(QStringLiteral("PrinicpalPos.ini não pôde ser gravado: ") + error);
    return saved;
}

void TfrmPrincipalQuorvel::setiLangIndex(int aIndex)
{
    FLangIndex = (aIndex == 1) ? 1 : 0;
}

void TfrmPrincipalQuorvel::SetLanguages()
{
    static const QStringList kFiles{QStringLiteral("pt-br"), QStringLiteral("en-us")};
    const QString file = FindDataFile(QStringLiteral("Langs/Quorvel/") + kFiles.value(FLangIndex) + QStringLiteral(".qm"));
    if (FTranslatorInstalled) {
        QCoreApplication::removeTranslator(&FTranslator);
        FTranslatorInstalled = false;
    }
    QCoreApplication::removeTranslator(&QtBaseTranslator());
    if (!file.isEmpty() && FTranslator.load(file))
        FTranslatorInstalled = QCoreApplication::installTranslator(&FTranslator);
    else
        ShellTrace(QStringLiteral("language file not found: ") + kFiles.value(FLangIndex));
    // Qt's own texts (standard buttons, pickers) in the same language.
    const QString qtName = FLangIndex == 1 ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_pt_BR");
    if (QtBaseTranslator().load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtBaseTranslator());
    // Numbers and dates in the interface's language: the default for windows made from now on, and
    // every window that exists (children follow their window).
    const QLocale locale = FLangIndex == 1 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(locale);
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setLocale(locale);
    // Every window takes its new texts now, not at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ShellTrace(QStringLiteral("language ") + QString::number(FLangIndex)
               + (FTranslatorInstalled ? QStringLiteral(": ") + file : QString()));
}

void TfrmPrincipalQuorvel::CloseSequence()
{
    if (iClosed())
        return;
    TfrmPrincipal::CloseSequence();
    try {
        QString error;
        if (!SavePosition(&error))
            TDialogService::Instance().Message(
                this, AppTitle(), tr("A posição da janela e o idioma não puderam ser gravados.") + u'\n' + error,
                TDialogService::diError);
    } catch (...) {
    }
}
