#include "playback/ufrmWizardProjetoCreate.h"

#include <limits>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "platform/uWidgetsUtil.h"
#include "playback/core/uRtfReader.h"

// Becomes null by itself when the wizard is destroyed, for instance by its owner, so
// StartProjectTutorial can delete through it without holding a stale pointer.
QPointer<TfrmWizardProjetoCreate> frmWizardProjetoCreate;

namespace {

// Levels and names of the tour's steps.
const QString kHome = QStringLiteral("Home");
// The names must stay distinct, case included: iMostrar looks for a page by its alias before
// adding one, so a shared name would bring back the earlier step.
const QString kFindFile = QStringLiteral("FindFile");
const QString kProjectCreate = QStringLiteral("ProjectCreate");
const QString kMarkCreate = QStringLiteral("MarkCreate");
const QString kPointNoteCreate = QStringLiteral("PointNoteCreate");
const QString kFinal = QStringLiteral("Final");

// Pages of the workspace's editing page control.
const int kEditFiles = 0;
// These are tab positions inside "pgcEdit", so they must change together with the order of its
// pages.
const int kEditProjects = 1;
const int kEditMarks = 2;
const int kEditPointNotes = 3;

// Falls back to 0, Portuguese, when the host gives no callback.
int LangIndex()
{
    const TTutorialHost &host = TTutorialHost::Instance();
    return host.LangIndex ? host.LangIndex() : 0;
}

// The body size of the rich-text steps' files: the plain steps use it too, so the text does not
// change its size from one step to the next.
constexpr double kStepTextPoints = 11;

QPlainTextEdit *NewMemo(QWidget *aParent, const QString &aName)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(aName);
    memo->setReadOnly(true);
    QFont font = memo->font();
    font.setPointSizeF(kStepTextPoints);
    memo->setFont(font);
    return memo;
}

} // namespace

// The object is built on the first call and shared from then on, so callbacks filled in through
// this reference are seen by the steps and the wizard alike.
TTutorialHost &TTutorialHost::Instance()
{
    static TTutorialHost host;
    return host;
}

// ---------------------------------------------------------------------------------------------
// Steps

TfrmWizardStep::TfrmWizardStep(QWidget *aOwner) : QWidget(aOwner) {}

// A language change redoes the captions set in RetranslateUi. The long step texts come from
// SetLanguage or LoadText and keep their language until one of those is called again.
void TfrmWizardStep::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

void TfrmWizardStep::BringWorkspaceForward()
{
    const TTutorialHost &host = TTutorialHost::Instance();
    if (host.Workspace && host.Workspace() && host.ShowWorkspace)
        host.ShowWorkspace();
}

void TfrmWizardStep::ShowWorkspacePage(const QString &aName, int aIndex)
{
    // The workspace is asked for at the moment of use and not kept, since it can appear or go away
    // between two steps.
    const TTutorialHost &host = TTutorialHost::Instance();
    QWidget *workspace = host.Workspace ? host.Workspace() : nullptr;
    if (!workspace)
        return;
    // The name is matched as a tab control first and as a stacked widget second, so the steps need
    // not know which kind the workspace uses. An index past the end leaves the current page alone:
    // with 3 pages, index 3 fails 3 < 3 and nothing moves.
    if (auto *tabs = workspace->findChild<QTabWidget *>(aName)) {
        if (aIndex < tabs->count())
            tabs->setCurrentIndex(aIndex);
    } else if (auto *stack = workspace->findChild<QStackedWidget *>(aName)) {
        if (aIndex < stack->count())
            stack->setCurrentIndex(aIndex);
    }
}

void TfrmWizardStep::ClickWorkspaceButton(const QString &aName)
{
    const TTutorialHost &host = TTutorialHost::Instance();
    QWidget *workspace = host.Workspace ? host.Workspace() : nullptr;
    if (!workspace)
        return;
    // click() emits the button's own signals, so the workspace reacts as it would to a press by
    // the user.
    if (auto *button = workspace->findChild<QAbstractButton *>(aName); button && button->isEnabled())
        button->click();
}

// The box starts empty. LoadText has to be called afterwards, which the wizard's constructor does
// for its four rich-text steps.
TfrmWizardRichStep::TfrmWizardRichStep(const QString &aFileBase, QWidget *aOwner)
    : TfrmWizardStep(aOwner), FFileBase(aFileBase)
{
    rchText = new QTextBrowser(this);
    rchText->setObjectName(QStringLiteral("rchText"));
    rchText->setReadOnly(true);
    // With both settings off the browser neither follows a link itself, which would replace the
    // step's text, nor hands it to the desktop. It still emits anchorClicked, so the handler below
    // decides.
    rchText->setOpenLinks(false);
    rchText->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(rchText);
    // Only web addresses open, in the desktop's browser.
    connect(rchText, &QTextBrowser::anchorClicked, this, [](const QUrl &aUrl) {
        if (aUrl.scheme() == QLatin1String("http") || aUrl.scheme() == QLatin1String("https"))
            ShellOpen(aUrl.toString());
    });
}

// For the base "ProjectCreation", index 1 gives "ProjectCreationEN.rtf", while 0 or 2 gives
// "ProjectCreation.rtf".
QString TfrmWizardRichStep::FileName(int aLangIndex) const
{
    return FFileBase + (aLangIndex == 1 ? QStringLiteral("EN.rtf") : QStringLiteral(".rtf"));
}

void TfrmWizardRichStep::LoadText(int aLangIndex)
{
    const QString file = FindDataFile(FileName(aLangIndex));
    const TRtfResult text = ReadRtfFile(file);
    // A failed read clears the box, so a text loaded earlier in another language does not stay
    // behind.
    if (text.Ok)
        rchText->setHtml(text.Html);
    else
        rchText->clear();
}

TfrmWizardProjectPresentation::TfrmWizardProjectPresentation(QWidget *aOwner) : TfrmWizardStep(aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectPresentation"));
    mmoPresentation = NewMemo(this, QStringLiteral("mmoPresentation"));
    btnAbrirTelaProjetos = new QPushButton(this);
    btnAbrirTelaProjetos->setObjectName(QStringLiteral("btnAbrirTelaProjetos"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmoPresentation, 1);
    layout->addWidget(btnAbrirTelaProjetos, 0, Qt::AlignLeft);
    // Portuguese is the starting text, so the memo has content even before the wizard applies the
    // host's language.
    SetLanguage(0);
    RetranslateUi();
}

void TfrmWizardProjectPresentation::RetranslateUi()
{
    setWindowTitle(tr("Apresentação"));
    btnAbrirTelaProjetos->setText(tr("Abrir tela de criação de projetos"));
    mmoPresentation->setAccessibleName(tr("Apresentação"));
}

void TfrmWizardProjectPresentation::SetLanguage(int aLangIndex)
{
    // The texts of this step are chosen by the language index, like the rich-text files.
    static const QStringList pt{
        QStringLiteral("Olá!"), QString(), QStringLiteral("Este ajudante irá lhe mostrar como criar"),
        QStringLiteral("um projeto de marcação (.mmrk)."), QString(),
        QStringLiteral("Basta ir lendo as instruções e clicando em"),
        QStringLiteral("avançar quando completada a tarefa atual."), QString(), QString(), QStringLiteral("Sem mais."),
        QStringLiteral("O Desenvolvedor")};
    static const QStringList en{
        QStringLiteral("Hello!"), QString(), QStringLiteral("This helper will show you how to create"),
        QStringLiteral("a Mark project (.mmrk)."), QString(), QStringLiteral("Just go read the instructions and clicking"),
        QStringLiteral("advance when completed the current task.."), QString(), QString(), QStringLiteral("No more."),
        QStringLiteral("The developer")};
    // The list items are lines, and an empty item becomes a blank line: "Hello!", "", "This
    // helper..." is joined as "Hello!\n\nThis helper...". An index other than 1 gives Portuguese.
    mmoPresentation->setPlainText((aLangIndex == 1 ? en : pt).join(u'\n'));
}

TfrmWizardProjectCreateFindFile::TfrmWizardProjectCreateFindFile(QWidget *aOwner) : TfrmWizardStep(aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectCreateFindFile"));
    mmoFindFile = NewMemo(this, QStringLiteral("mmoFindFile"));
    btnPause = new QPushButton(QStringLiteral("||"), this);
    btnPause->setObjectName(QStringLiteral("btnPause"));
    btnPositionZero = new QPushButton(QStringLiteral("|<"), this);
    btnPositionZero->setObjectName(QStringLiteral("btnPositionZero"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnPause);
    buttons->addWidget(btnPositionZero);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmoFindFile, 1);
    layout->addLayout(buttons);
    // The step's two buttons act as remote controls: they press the workspace buttons that carry
    // the same object names, so renaming those breaks the link without an error.
    connect(btnPause, &QPushButton::clicked, this, [] { ClickWorkspaceButton(QStringLiteral("btnPause")); });
    connect(btnPositionZero, &QPushButton::clicked, this,
            [] { ClickWorkspaceButton(QStringLiteral("btnPositionZero")); });
    SetLanguage(0);
    RetranslateUi();
}

void TfrmWizardProjectCreateFindFile::RetranslateUi()
{
    setWindowTitle(tr("Procurar arquivo para projeto"));
    btnPause->setToolTip(tr("Pausar a execução"));
    // The button's visible text is just symbols, so assistive tools get the tooltip's words
    // instead. The tooltip must be set first because it is read back here.
    btnPause->setAccessibleName(btnPause->toolTip());
    btnPositionZero->setToolTip(tr("Posição zero"));
    btnPositionZero->setAccessibleName(btnPositionZero->toolTip());
    mmoFindFile->setAccessibleName(tr("Procurar arquivo para projeto"));
}

void TfrmWizardProjectCreateFindFile::SetLanguage(int aLangIndex)
{
    static const QStringList pt{
        QStringLiteral("Procurar um arquivo para criar um projeto."), QString(),
        QStringLiteral("No Browser de pasta, navegue até a pasta do arquivo de mídia (áudio"),
        QStringLiteral("ou vídeo) que deseja usar no"), QStringLiteral("projeto."), QString(),
        QStringLiteral("Quando vc encontrar o arquivo dê um duplo clique nele."), QString(),
        QStringLiteral("Quando você identificar que a mídia sento tocada é o arquivo que"),
        QStringLiteral("você procura clique no botão de pausa ( || ) do"), QStringLiteral("player."), QString(),
        QStringLiteral("E em seguida clique no botão ( |<  )(Posição inicial)."), QString(),
        QStringLiteral("Então clique no botão avançar deste ajudante."), QString(), QStringLiteral("Sem mais."),
        QStringLiteral("O Desenvolvedor")};
    static const QStringList en{
        QStringLiteral("Search for a file to create a project."), QString(),
        QStringLiteral("In the Folder Browser, navigate to the folder of the media (audio file "),
        QStringLiteral("or video) to use in"), QStringLiteral("project."), QString(),
        QStringLiteral("When you find the file double click it."), QString(),
        QStringLiteral("When you sit identify the media file is played"),
        QStringLiteral("You search, click on the pause button (||) of"), QStringLiteral("player."), QString(),
        QStringLiteral("And then click the button (| <) (Initial Position)."), QString(),
        QStringLiteral("Then click the Next button this helper."), QString(), QStringLiteral("No more."),
        QStringLiteral("The Developer")};
    mmoFindFile->setPlainText((aLangIndex == 1 ? en : pt).join(u'\n'));
}

void TfrmWizardProjectCreateFindFile::DoNecessary()
{
    BringWorkspaceForward();
    ShowWorkspacePage(QStringLiteral("pgcBrowser"), 0);
    ShowWorkspacePage(QStringLiteral("pgcEdit"), kEditFiles);
}

TfrmWizardProjectCreateProjectCreate::TfrmWizardProjectCreateProjectCreate(QWidget *aOwner)
    : TfrmWizardRichStep(QStringLiteral("ProjectCreation"), aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectCreateProjectCreate"));
    setWindowTitle(QStringLiteral("Project Create"));
}

void TfrmWizardProjectCreateProjectCreate::DoNecessary()
{
    BringWorkspaceForward();
    ShowWorkspacePage(QStringLiteral("pgcEdit"), kEditProjects);
}

TfrmWizardProjectCreateMarkCreate::TfrmWizardProjectCreateMarkCreate(QWidget *aOwner)
    : TfrmWizardRichStep(QStringLiteral("MarkCreation"), aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectCreateMarkCreate"));
    setWindowTitle(QStringLiteral("Mark Create"));
}

void TfrmWizardProjectCreateMarkCreate::DoNecessary()
{
    BringWorkspaceForward();
    ShowWorkspacePage(QStringLiteral("pgcEdit"), kEditMarks);
}

TfrmWizardProjectCreatePointNoteCreate::TfrmWizardProjectCreatePointNoteCreate(QWidget *aOwner)
    : TfrmWizardRichStep(QStringLiteral("PointNoteCreation"), aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectCreatePointNoteCreate"));
    setWindowTitle(QStringLiteral("Point Note Create"));
}

void TfrmWizardProjectCreatePointNoteCreate::DoNecessary()
{
    BringWorkspaceForward();
    ShowWorkspacePage(QStringLiteral("pgcEdit"), kEditPointNotes);
}

// Has no DoNecessary of its own, as the closing text asks nothing of the workspace.
TfrmWizardProjectCreateFinal::TfrmWizardProjectCreateFinal(QWidget *aOwner)
    : TfrmWizardRichStep(QStringLiteral("FinalCreation"), aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjectCreateFinal"));
}

// ---------------------------------------------------------------------------------------------
// TfrmWizardProjetoCreate

TfrmWizardProjetoCreate::TfrmWizardProjetoCreate(QWidget *aOwner) : TfrmWizard(aOwner)
{
    setObjectName(QStringLiteral("frmWizardProjetoCreate"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    FIniName = AppFolder() + QStringLiteral("WizardProjectCreate.ini");
    FIni = new TMyIniFile(FIniName);
    // Where the user left it; the first time centred on the window in front.
    constexpr int kUnset = std::numeric_limits<int>::min();
    const int left = FIni->ReadInteger(QStringLiteral("Position"), QStringLiteral("Left"), kUnset);
    const int top = FIni->ReadInteger(QStringLiteral("Position"), QStringLiteral("Top"), kUnset);
    FPlaceOnShow = left == kUnset || top == kUnset;
    if (!FPlaceOnShow)
        move(left, top);
    // The bottom bar's web address: key "Site" of section "Wizard", no built-in value.
    SetWebAddress(FIni->ReadString(QStringLiteral("Wizard"), QStringLiteral("Site"), QString()));

    frmPresentation = new TfrmWizardProjectPresentation;
    frmFindFile = new TfrmWizardProjectCreateFindFile;
    frmProjectCreate = new TfrmWizardProjectCreateProjectCreate;
    frmMarkCreate = new TfrmWizardProjectCreateMarkCreate;
    frmPointNoteCreate = new TfrmWizardProjectCreatePointNoteCreate;
    frmFinal = new TfrmWizardProjectCreateFinal;
    const int lang = LangIndex();
    frmPresentation->SetLanguage(lang);
    frmFindFile->SetLanguage(lang);
    for (TfrmWizardRichStep *step :
         std::initializer_list<TfrmWizardRichStep *>{frmProjectCreate, frmMarkCreate, frmPointNoteCreate, frmFinal})
        step->LoadText(lang);
    // The steps not yet on a page belong to the wizard until they are docked.
    for (QWidget *step : std::initializer_list<QWidget *>{frmFindFile, frmProjectCreate, frmMarkCreate,
                                                         frmPointNoteCreate, frmFinal}) {
        step->setParent(this);
        step->hide();
    }

    RetranslateUi();
    iMostrar(0, kHome, tr("Apresentação"), aAvancar, frmPresentation, TPageReturnSet{prInicial, prCancelable});
    setiCancelar([this](QObject *) { close(); });
    setiFinalizar([this](QObject *) { close(); });
    setiAvancar([this](QObject *) { Avancar(); });
    setiVoltar([this](QObject *) { Voltar(); });
    connect(frmPresentation->btnAbrirTelaProjetos, &QPushButton::clicked, this,
            &TfrmWizardProjetoCreate::AbrirTelaProjetos);
}

TfrmWizardProjetoCreate::~TfrmWizardProjetoCreate()
{
    // Freed while shown (the program ends): the position is kept as on a close.
    if (isVisible())
        SavePosition();
    // Must come after SavePosition, which writes through it.
    delete FIni;
}

void TfrmWizardProjetoCreate::RetranslateUi()
{
    TfrmWizard::RetranslateUi();
    setWindowTitle(tr("Ajudante de criação de projeto"));
}

// Levels 0 and 5, the presentation and the closing step, give nullptr because they have no
// workspace page to bring up. The numbers must match the levels passed in Avancar.
TfrmWizardStep *TfrmWizardProjetoCreate::StepOfLevel(int aNivel) const
{
    switch (aNivel) {
    case 1: return frmFindFile;
    case 2: return frmProjectCreate;
    case 3: return frmMarkCreate;
    case 4: return frmPointNoteCreate;
    default: return nullptr;
    }
}

// Chooses the next step from the level in use. After a step back, the page for the next level
// already exists, so iMostrar finds it by alias and shows it again instead of docking the form
// twice.
void TfrmWizardProjetoCreate::Avancar()
{
    const TPageReturnSet middle{prRetornable, prMeio};
    switch (iPaginas()->iNivel()) {
    case 0:
        iMostrar(1, kFindFile, tr("Procurando arquivo para criar um projeto"), aAvancar, frmFindFile, middle);
        break;
    case 1:
        iMostrar(2, kProjectCreate, tr("Criando um projeto"), aAvancar, frmProjectCreate, middle);
        break;
    case 2:
        iMostrar(3, kMarkCreate, tr("Criando uma marca de trecho"), aAvancar, frmMarkCreate, middle);
        break;
    case 3:
        iMostrar(4, kPointNoteCreate, tr("Criando uma nota de posição"), aAvancar, frmPointNoteCreate, middle);
        break;
    case 4:
        iMostrar(5, kFinal, tr("Obrigado por utilizar este aplicativo"), aAvancar, frmFinal,
                 TPageReturnSet{prRetornable, prFinal});
        // Leaves at once, since the closing step has nothing to prepare.
        return;
    default:
        return; // the last step has nowhere to go
    }
    // The level is read again because iMostrar has moved it. Coming from level 1, it is now 2, so
    // frmProjectCreate turns "pgcEdit" to page 1.
    if (TfrmWizardStep *step = StepOfLevel(iPaginas()->iNivel()))
        step->DoNecessary();
}

// Goes back one level through pages that Avancar already added; iMostrarNivel creates none. From
// level 3 it shows level 2 and turns the workspace back to the projects page. From level 1 it
// shows the presentation and leaves the workspace as it is.
void TfrmWizardProjetoCreate::Voltar()
{
    // Kept in a variable because the level in use changes during iMostrarNivel, and both uses
    // below need the old one.
    const int level = iPaginas()->iNivel();
    if (level < 1 || level > 6)
        return;
    iMostrarNivel(level - 1);
    if (TfrmWizardStep *step = StepOfLevel(level - 1))
        step->DoNecessary();
}

void TfrmWizardProjetoCreate::AbrirTelaProjetos()
{
    const TTutorialHost &host = TTutorialHost::Instance();
    // With the workspace there, the next step brings it forward with its pages.
    if (!(host.Workspace && host.Workspace()) && host.OpenWorkspace)
        host.OpenWorkspace();
    Avancar();
}

// The section and key names must match those read in the constructor, where move() takes the same
// coordinates that x() and y() give here.
void TfrmWizardProjetoCreate::SavePosition()
{
    FIni->WriteInteger(QStringLiteral("Position"), QStringLiteral("Top"), y());
    FIni->WriteInteger(QStringLiteral("Position"), QStringLiteral("Left"), x());
    FIni->UpdateFile();
}

void TfrmWizardProjetoCreate::showEvent(QShowEvent *aEvent)
{
    TfrmWizard::showEvent(aEvent);
    // Placed once it has its size.
    if (FPlaceOnShow) {
        FPlaceOnShow = false;
        CentreOnOwner(this, QApplication::activeWindow());
    }
}

void TfrmWizardProjetoCreate::closeEvent(QCloseEvent *aEvent)
{
    // Saved before the base class handles the event and hides the window.
    SavePosition();
    TfrmWizard::closeEvent(aEvent);
}

TfrmWizardProjetoCreate *StartProjectTutorial(QWidget *aOwner)
{
    // The old tour goes first, and the order matters: if it is still visible its destructor writes
    // its position, which the new wizard then reads, so the window reopens in the same place.
    // Deleting a null pointer is harmless, which covers the first start.
    delete frmWizardProjetoCreate.data();
    frmWizardProjetoCreate = new TfrmWizardProjetoCreate(aOwner);
    frmWizardProjetoCreate->show();
    return frmWizardProjetoCreate;
}
