// The generic main window: docking layout, start-up and shut-down sequences, crash flags, sessions
// and the control panel.
#include "uFrmPrincipal.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "uEnterAsTab.h"
#include "widgets/ufrmBasic.h"
#include "ufrmAlertas.h"
#include "widgets/ufrmBaseDLG.h"
#include "ufrmLeftBar.h"
#include "uShellRegistry.h"
#include "uShellTrace.h"

QPointer<TfrmPrincipal> frmPrincipal;

namespace {
// Measured from the top edge for DockPanelMenu and from the left edge for DockPanelUtils, see
// CheckPanelReveal.
const int kRevealDistance = 50;       // pixels from the docking site's edge that reveal a side panel
const int kAutoHideDelay = 700;       // ms after the mouse left an auto-hide panel
const int kUtilsWidth = 220;
const QString kCrashSection = QStringLiteral("Crash");
} // namespace

// ---------------------------------------------------------------------------------------------
// TDockPanel

TDockPanel::TDockPanel(const QString &aCaption, QWidget *aParent) : QDockWidget(aCaption, aParent)
{
    // leaveEvent arms this single-shot timer. The conditions are tested when it fires, not when
    // the mouse leaves, so a pointer that comes back within 700 ms keeps the panel open.
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrAutoHide"));
    timer->setSingleShot(true);
    timer->setInterval(kAutoHideDelay);
    connect(timer, &QTimer::timeout, this, [this] {
        if (!FAutoHide || isFloating() || !isVisible())
            return;
        // A popup or modal dialog may have been opened from the panel itself, so the panel stays
        // while one is up.
        if (rect().contains(mapFromGlobal(QCursor::pos())) || QApplication::activePopupWidget()
            || QApplication::activeModalWidget())
            return;
        // The user is typing in one of the panel's boxes: look again later.
        if (isAncestorOf(QApplication::focusWidget())) {
            // With the pointer already outside, no new leave event would arm the timer, so it
            // re-arms itself and looks every 700 ms until the focus has moved out.
            findChild<QTimer *>(QStringLiteral("tmrAutoHide"))->start();
            return;
        }
        hide();
    });
}

void TDockPanel::SetAutoHide(bool aAutoHide)
{
    FAutoHide = aAutoHide;
}

void TDockPanel::Reveal()
{
    // A visible panel, or one without auto-hide, is left alone, so the reveal timer can call this
    // again and again while the pointer rests near the edge.
    if (!FAutoHide || isVisible())
        return;
    show();
    raise();
}

void TDockPanel::leaveEvent(QEvent *aEvent)
{
    // A floating panel is a window of its own and is not hidden when the mouse leaves it.
    if (FAutoHide && !isFloating())
        findChild<QTimer *>(QStringLiteral("tmrAutoHide"))->start();
    QDockWidget::leaveEvent(aEvent);
}

// ---------------------------------------------------------------------------------------------
// TWorkPanel

TWorkPanel::TWorkPanel(QWidget *aParent) : QWidget(aParent)
{
    EnsureShellResources();
    setObjectName(QStringLiteral("DockPanelWorks"));
    setAccessibleName(tr("Área de Trabalho"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    IMGBasicBacgroud = new QLabel(this);
    IMGBasicBacgroud->setObjectName(QStringLiteral("IMGBasicBacgroud"));
    IMGBasicBacgroud->setAlignment(Qt::AlignCenter);
    IMGBasicBacgroud->setAttribute(Qt::WA_TransparentForMouseEvents);
    IMGBasicBacgroud->setProperty("designPicture", QStringLiteral(":/quorvel/background.jpg"));
    SetBackgroundPicture(QStringLiteral(":/quorvel/background.jpg"));
    FBackgroundFile.clear(); // the design picture is no chosen file
}

// Loads a picture and redraws the background. If the file cannot be read it returns false and
// leaves the current picture and file name as they were.
bool TWorkPanel::SetBackgroundPicture(const QString &aFileName)
{
    QImageReader reader(aFileName);
    // Applies the orientation stored in the image file, so that a rotated photo appears upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // The picture is kept at full size, because Arrange scales it anew at each resize; scaling an
    // already scaled copy would lose detail every time.
    IMGBasicBacgroud->setProperty("picture", QPixmap::fromImage(image));
    FBackgroundFile = aFileName;
    Arrange();
    return true;
}

void TWorkPanel::Dock(QWidget *aWindow)
{
    if (!aWindow)
        return;
    if (aWindow->parentWidget() != this) {
        aWindow->setParent(this);
        aWindow->setWindowFlags(Qt::Widget);
    }
    aWindow->setWindowState(Qt::WindowNoState);
    aWindow->setGeometry(ContentRect());
    aWindow->show();
    aWindow->raise();
}

void TWorkPanel::resizeEvent(QResizeEvent *aEvent)
{
    Arrange();
    QWidget::resizeEvent(aEvent);
}

void TWorkPanel::childEvent(QChildEvent *aEvent)
{
    // ChildAdded can arrive while the child is still being constructed, so nothing is done with it
    // here but to install the filter; sizing waits for its Show event in eventFilter.
    if (aEvent->type() == QEvent::ChildAdded && aEvent->child()->isWidgetType() && aEvent->child() != IMGBasicBacgroud)
        aEvent->child()->installEventFilter(this);
    QWidget::childEvent(aEvent);
}

bool TWorkPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // A content window shown in the work area fills it and comes to the front; the strip that
    // shows the hidden side bar, coming or going, gives or takes back its room.
    if ((aEvent->type() == QEvent::Show || aEvent->type() == QEvent::Hide) && aWatched->parent() == this) {
        auto *window = static_cast<QWidget *>(aWatched);
        if (window->objectName() == QStringLiteral("btnRevealUtils")) {
            Arrange();
        } else if (aEvent->type() == QEvent::Show && !window->isWindow()) {
            window->setGeometry(ContentRect());
            window->raise();
        }
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TWorkPanel::Arrange()
{
    IMGBasicBacgroud->setGeometry(rect());
    const QPixmap picture = IMGBasicBacgroud->property("picture").value<QPixmap>();
    if (!picture.isNull() && !size().isEmpty())
        IMGBasicBacgroud->setPixmap(
            picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                .copy(QRect(QPoint(0, 0), size())));
    IMGBasicBacgroud->lower();
    for (QObject *child : children()) {
        auto *window = qobject_cast<QWidget *>(child);
        if (window && window != IMGBasicBacgroud && !window->isWindow()
            && window->objectName() != QStringLiteral("btnRevealUtils"))
            window->setGeometry(ContentRect());
    }
}

QRect TWorkPanel::ContentRect() const
{
    // Content windows stay clear of the strip that shows the hidden side bar.
    const auto *reveal = findChild<QWidget *>(QStringLiteral("btnRevealUtils"), Qt::FindDirectChildrenOnly);
    return reveal && reveal->isVisibleTo(this) ? rect().adjusted(reveal->geometry().right() + 1, 0, 0, 0) : rect();
}

// ---------------------------------------------------------------------------------------------
// TfrmPrincipal

TfrmPrincipal::TfrmPrincipal(QWidget *aParent) : QMainWindow(aParent)
{
    frmPrincipal = this;
    BuildLayout();
}

TfrmPrincipal::~TfrmPrincipal()
{
    // A window destroyed without a close event still stops its services and clears the crash flag;
    // after a normal close FClosed makes this a no-op.
    if (!FClosed)
        CloseSequence();
    FIniCrash.reset();
    // A window created later may have taken over the global pointer, which then must not be
    // cleared.
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

// Creates the panels, bars and timers. The work panel comes before the reveal strip, which is its
// child, and RetranslateUi comes last because it uses the panels and buttons made here.
void TfrmPrincipal::BuildLayout()
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(QIcon(QStringLiteral(":/quorvel/logo96.png")));
    resize(934, 690);
    setDockOptions(QMainWindow::AnimatedDocks);
    // Both bottom corners go to the bottom area, so DockWinControl spans the full width and the
    // left panel ends above it.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    DockPanelWorks = new TWorkPanel(this);
    setCentralWidget(DockPanelWorks);

    DockPanelUtils = new TDockPanel(tr("Utilidades"), this);
    DockPanelUtils->setObjectName(QStringLiteral("DockPanelUtils"));
    DockPanelUtils->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable
                                | QDockWidget::DockWidgetMovable);
    // The left side is the only one allowed, which matches CheckPanelReveal: it looks for the
    // pointer at the left edge to bring this panel back.
    DockPanelUtils->setAllowedAreas(Qt::LeftDockWidgetArea);
    DockPanelUtils->setMinimumWidth(160);
    DockPanelUtils->SetAutoHide(true);
    addDockWidget(Qt::LeftDockWidgetArea, DockPanelUtils);
    resizeDocks({DockPanelUtils}, {kUtilsWidth}, Qt::Horizontal);

    DockPanelMenu = new TDockPanel(tr("Menu"), this);
    DockPanelMenu->setObjectName(QStringLiteral("DockPanelMenu"));
    // An empty widget as title bar removes the visible one, and with NoDockWidgetFeatures the user
    // can neither move, float nor close the panel.
    DockPanelMenu->setTitleBarWidget(new QWidget(DockPanelMenu));
    DockPanelMenu->setFeatures(QDockWidget::NoDockWidgetFeatures);
    DockPanelMenu->setWidget(new QWidget(DockPanelMenu));
    DockPanelMenu->setFixedHeight(57);
    addDockWidget(Qt::TopDockWidgetArea, DockPanelMenu);
    DockPanelMenu->hide();

    DockWinControl = new TDockPanel(tr("Controle de Janelas"), this);
    DockWinControl->setObjectName(QStringLiteral("DockWinControl"));
    DockWinControl->setTitleBarWidget(new QWidget(DockWinControl));
    DockWinControl->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *control = new QWidget(DockWinControl);
    control->setObjectName(QStringLiteral("pnlWinControl"));
    auto *controlLayout = new QVBoxLayout(control);
    controlLayout->setContentsMargins(4, 2, 4, 3);
    controlLayout->setSpacing(2);
    SessionBar = new QTabBar(control);
    SessionBar->setObjectName(QStringLiteral("SessionBar"));
    SessionBar->setAccessibleName(tr("Sessões"));
    SessionBar->setDrawBase(false);
    SessionBar->setShape(QTabBar::RoundedNorth);
    controlLayout->addWidget(SessionBar);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    // The buttons sit in a scroll area, so many open windows give a horizontal scroll bar instead
    // of forcing the main window wider.
    ButtonScroller = new QScrollArea(control);
    ButtonScroller->setObjectName(QStringLiteral("ButtonScroller"));
    ButtonScroller->setFrameShape(QFrame::NoFrame);
    ButtonScroller->setWidgetResizable(true);
    ButtonScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ButtonScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ButtonBar = new QToolBar(ButtonScroller);
    ButtonBar->setObjectName(QStringLiteral("ButtonBar"));
    ButtonBar->setAccessibleName(tr("Janelas"));
    ButtonBar->setIconSize(QSize(16, 16));
    ButtonBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ButtonBar->setFloatable(false);
    ButtonBar->setMovable(false);
    ButtonBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ButtonBar->setStyleSheet(QStringLiteral(
        "QToolBar { border: none; spacing: 3px; }"
        "QToolButton { border: 1px solid #9fb3c8; border-radius: 3px; background: #f4f7fb; padding: 1px 8px; }"
        "QToolButton:hover { background: #dde8f4; }"
        "QToolButton:pressed { background: #c5d6ea; }"));
    ButtonScroller->setWidget(ButtonBar);
    ButtonScroller->setFixedHeight(30);
    row->addWidget(ButtonScroller, 1);
    popupOpenedWindows = new QMenu(this);
    popupOpenedWindows->setObjectName(QStringLiteral("popupOpenedWindows"));
    popupHidenSessions = new QMenu(this);
    popupHidenSessions->setObjectName(QStringLiteral("popupHidenSessions"));
    btnOpenedWindows = new QToolButton(control);
    btnOpenedWindows->setObjectName(QStringLiteral("btnOpenedWindows"));
    btnOpenedWindows->setMenu(popupOpenedWindows);
    btnOpenedWindows->setPopupMode(QToolButton::InstantPopup);
    btnOpenedWindows->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnHidenSessions = new QToolButton(control);
    btnHidenSessions->setObjectName(QStringLiteral("btnHidenSessions"));
    btnHidenSessions->setMenu(popupHidenSessions);
    btnHidenSessions->setPopupMode(QToolButton::InstantPopup);
    btnHidenSessions->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(btnOpenedWindows);
    row->addWidget(btnHidenSessions);
    controlLayout->addLayout(row);
    DockWinControl->setWidget(control);
    addDockWidget(Qt::BottomDockWidgetArea, DockWinControl);

    // The strip at the left edge of the work area that shows the hidden "Utilidades" panel.
    auto *reveal = new QToolButton(DockPanelWorks);
    reveal->setObjectName(QStringLiteral("btnRevealUtils"));
    reveal->setText(QStringLiteral("»"));
    reveal->setAutoRaise(true);
    reveal->setGeometry(0, 8, 18, 96);
    reveal->hide();
    connect(reveal, &QToolButton::clicked, DockPanelUtils, &TDockPanel::Reveal);
    // The strip shows exactly when the panel is hidden, set to auto-hide and not floating. Passing
    // reveal as the context object ends the connection when the strip is destroyed, so the lambda
    // cannot touch a dead button.
    connect(DockPanelUtils, &QDockWidget::visibilityChanged, reveal, [this, reveal](bool aVisible) {
        reveal->setVisible(!aVisible && DockPanelUtils->AutoHide() && !DockPanelUtils->isFloating());
        // A docked window fills the work area, so the strip must be lifted above it to be seen and
        // clicked.
        reveal->raise();
    });

    enterAsTab1 = new TEnterAsTab(this);
    enterAsTab1->setObjectName(QStringLiteral("enterAsTab1"));
    // Installed on the application, the filter sees the key presses of all windows; its parent,
    // this window, tells TEnterAsTab::Applies which of them to act on.
    qApp->installEventFilter(enterAsTab1);

    // Watches the mouse over the docking site for the auto-hide panels.
    auto *watch = new QTimer(this);
    watch->setObjectName(QStringLiteral("tmrPanelReveal"));
    // Polling finds the pointer over any child widget, where the main window itself would receive
    // no mouse move events.
    watch->setInterval(150);
    connect(watch, &QTimer::timeout, this, [this] {
        // The pointer counts when it is over this window, active or not (no modal dialog up).
        const QPoint cursor = QCursor::pos();
        const QWidget *under = QApplication::widgetAt(cursor);
        if (under && under->window() == this && !QApplication::activeModalWidget())
            CheckPanelReveal(cursor);
    });
    watch->start();

    RetranslateUi();
}

void TfrmPrincipal::RetranslateUi()
{
    DockPanelUtils->setWindowTitle(tr("Utilidades"));
    DockPanelMenu->setWindowTitle(tr("Menu"));
    DockWinControl->setWindowTitle(tr("Controle de Janelas"));
    DockPanelWorks->setAccessibleName(tr("Área de Trabalho"));
    btnOpenedWindows->setText(tr("Janelas Abertas"));
    btnOpenedWindows->setToolTip(tr("Janelas Abertas"));
    btnHidenSessions->setText(tr("Sessões escondidas"));
    btnHidenSessions->setToolTip(tr("Sessões escondidas"));
    // The strip is a local of BuildLayout without a field, so it is found again by its object
    // name; renaming it there would leave it untranslated here.
    if (auto *reveal = DockPanelWorks->findChild<QToolButton *>(QStringLiteral("btnRevealUtils"))) {
        reveal->setToolTip(tr("Utilidades"));
        reveal->setAccessibleName(tr("Utilidades"));
    }
    // BuildLayout calls this before Start has made the session manager, so it can still be null.
    if (FSessionManager)
        FSessionManager->Retranslate();
}

void TfrmPrincipal::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(aEvent);
}

// Reveals the panel that belongs to the edge near aGlobalPos. The top edge wins in the corner:
// (10, 30) concerns the menu panel only, even if that one does not auto-hide, while (10, 300)
// concerns the utilities panel.
void TfrmPrincipal::CheckPanelReveal(const QPoint &aGlobalPos)
{
    // Points are taken relative to the docking site (the window's client area).
    const QPoint pos = mapFromGlobal(aGlobalPos);
    if (!rect().contains(pos))
        return;
    if (pos.y() < kRevealDistance) {
        if (DockPanelMenu->AutoHide())
            DockPanelMenu->Reveal();
    } else if (pos.x() < kRevealDistance) {
        if (DockPanelUtils->AutoHide())
            DockPanelUtils->Reveal();
    }
}

bool TfrmPrincipal::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    return QMainWindow::eventFilter(aWatched, aEvent);
}

// Runs the start-up once. The order matters: title and version table feed the splash and the crash
// dialog, the session manager exists before the service windows are made, and crash detection
// follows them. An exception skips the remaining steps, but the log is still written and the
// splash removed.
void TfrmPrincipal::Start()
{
    if (FStarted)
        return;
    // Set before the work begins, so a second call does nothing, even during the sequence or after
    // it failed.
    FStarted = true;
    try {
        // Failures escaping an event handler reach MyException().AppException through the
        // application object (TQuorvelApplication::notify); this sequence catches its own.
        FCanClose = QStringLiteral("Can");
        // AppFolder is chosen by the program entry (or a test) before the window exists.
        SetAppTitle(QStringLiteral(QUORVEL_PRODUCT));
        QGuiApplication::setApplicationDisplayName(AppTitle());
        // Version table of the executable, for the splash and the about box.
        ReadVersionInfo(QCoreApplication::applicationFilePath(), VersionTable);
        // A fresh activity-log entry for this start.
        LogBuffer().clear();
        // CrashDetection fills this list again if the last run crashed and left a log.
        CrashLogLines().clear();
        StartLogEntry() = QStringLiteral("Inicialização de aplicativo");
        // Splash screen while the service windows are made.
        FSplash = new TfrmSplash(this);
        FSplash->set_iProject(AppTitle());
        FSplash->set_iVersion(tr("Versão: ") + GetVersionValue(QStringLiteral("FileVersion"), VersionTable));
        FSplash->set_iTitle(tr("Inicialização do aplicativo"));
        FSplash->MostraForm();
        // No event loop turns while this sequence runs, so update() would paint too late;
        // repaint() draws at once.
        FSplash->repaint();
        // Sessions and their window buttons.
        FSessionManager = std::make_unique<TWinSessionManager>(SessionBar, ButtonBar, popupHidenSessions,
                                                               popupOpenedWindows);
        // Service windows (connection monitor, alerts, crash configuration), hidden.
        CreateServiceWindows();
        // FSplash is tested again because creating the service windows ran other code in between.
        if (FSplash)
            FSplash->repaint();
        AddLogLine(QStringLiteral("Inicialização do procedimento"));
        AddLogLine(QStringLiteral("Tratamento de Crash"));
        // Whether the last run ended normally; after a crash, the modal crash dialog.
        CrashDetection();
        // The alert that the basic start-up is done.
        if (frmAlertas) {
            TDesktopAlert *alert = frmAlertas->CreateAlerta(talBasic);
            alert->SetMessageText(tr("Inicialização básica finalizada!"));
            alert->Show(this);
            ShellTrace(QStringLiteral("alert: ") + alert->Header() + QStringLiteral(" | ") + alert->MessageText()
                       + QStringLiteral(" | ") + QString::number(alert->DisplayTime()));
        }
    } catch (...) {
        // A failed step ends the sequence; the log entry records the failure.
        ShellTrace(QStringLiteral("start-up failed: ") + MyException().MessageFor(std::current_exception()));
        try {
            WriteLogFile(StartLogEntry(), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
        } catch (...) {
        }
    }
    // The start's log entry, whatever happened.
    try {
        WriteLogFile(StartLogEntry(), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    } catch (...) {
        ShellTrace(QStringLiteral("the log file cannot be written: ") + LogFileName());
    }
    // If the sequence failed before the splash was made the pointer is null, and deleting null
    // does nothing.
    delete FSplash.data();
}

void TfrmPrincipal::CreateServiceWindows()
{
    // A copy is sorted, so the registry keeps its registration order. stable_sort leaves windows
    // with equal StartOrder in that order.
    QList<TShellRegistry::TServiceWindow> windows = TShellRegistry::Instance().ServiceWindows;
    std::stable_sort(windows.begin(), windows.end(),
                     [](const auto &a, const auto &b) { return a.StartOrder < b.StartOrder; });
    for (const auto &window : windows) {
        if (!window.Create)
            continue;
        QWidget *created = window.Create(this);
        // Hidden here as well, so a Create function that forgets to hide its window does not flash
        // it at start-up.
        if (created)
            created->hide();
        // Kept by name, so that CloseSequence can pair each window with its Stop function. A null
        // result is recorded too, and ServiceWindow then returns null for it.
        FServiceWindows.append({window.Name, created});
    }
}

QWidget *TfrmPrincipal::ServiceWindow(const QString &aName) const
{
    for (const auto &entry : FServiceWindows)
        if (entry.first == aName)
            return entry.second;
    return nullptr;
}

// Crash.ini carries a flag across runs: Crashed is set to true here and back to false by
// CloseSequence. A run that dies in between leaves true behind, and the next start finds it. When
// the file does not exist yet, this is the first run and no crash is reported.
void TfrmPrincipal::CrashDetection()
{
    const QString fileName = AppFolder() + QStringLiteral("Crash.ini");
    // Must be tested before the file is written below, or the first run could no longer be told
    // from the later ones.
    const bool isFirstRun = !QFileInfo::exists(fileName);
    FIniCrash = std::make_unique<TMyIniFile>(fileName);
    if (isFirstRun) {
        FIniCrash->WriteBool(kCrashSection, QStringLiteral("First"), true);
    } else {
        FIniCrash->WriteBool(kCrashSection, QStringLiteral("First"), false);
        // The default is true, so an existing file without the entry counts as a crash.
        const bool crashed = FIniCrash->ReadBool(kCrashSection, QStringLiteral("Crashed"), true);
        const bool first = FIniCrash->ReadBool(kCrashSection, QStringLiteral("First"), true);
        if (crashed && !first) {
            FCrashDetected = true;
            ShellTrace(QStringLiteral("crash detected"));
            const auto &dialog = TShellRegistry::Instance().CrashDialog;
            if (dialog) {
                // The log is read before Start calls WriteLogFile for this run. Without a log file
                // the dialog gets an empty list and false, and the callback in
                // RegisterCrashWindows shows a line saying so.
                const bool logExists = QFileInfo::exists(LogFileName());
                if (logExists)
                    ReadLogSection(LogFileName(), CrashLogLines());
                dialog(this, CrashLogLines(), logExists);
            }
        }
    }
    // Marks this run as unfinished. It has to follow the reading above, or every start after the
    // first would look like one after a crash.
    SetCrash(true);
}

// Stores the flag and writes the file at once, because a crash gives no later chance to save. Does
// nothing before CrashDetection has opened the file or after it was released; a failed write is
// only traced.
void TfrmPrincipal::SetCrash(bool aCrashed)
{
    if (!FIniCrash)
        return;
    FIniCrash->WriteBool(kCrashSection, QStringLiteral("Crashed"), aCrashed);
    QString error;
    if (!FIniCrash->UpdateFile(&error))
        ShellTrace(QStringLiteral("Crash.ini cannot be written: ") + error);
}

void TfrmPrincipal::AddSession(const QString &aSession, const QString &aHint, int aImageIndex)
{
    Q_UNUSED(aImageIndex);
    if (FSessionManager)
        FSessionManager->SessionAdd(aSession, aHint, -1);
}

// Adds a window's button to a session. FindSessionByName makes the choice and Session() then
// supplies the target; if that is null, no button is added. Before Start there is no session
// manager and the call has no effect.
void TfrmPrincipal::AddSessionButton(const QString &aSession, const QString &aCaption, const QString &aHint,
                                     QWidget *aWinControl, QMenu *aMenu, bool aCanClose, bool aMinimized)
{
    if (!FSessionManager)
        return;
    FSessionManager->FindSessionByName(aSession);
    if (TWinSession *session = FSessionManager->Session())
        session->ButtonAdd(aCaption, aHint, aWinControl, aMenu, aCanClose, aMinimized);
}

// The button is identified by its old caption, so callers must pass the one it shows now.
void TfrmPrincipal::ChangeButtonCaption(const QString &aSession, const QString &aOldCaption,
                                        const QString &aNewCaption, const QString &aNewHint)
{
    if (!FSessionManager)
        return;
    FSessionManager->FindSessionByName(aSession);
    if (TWinSession *session = FSessionManager->Session())
        session->ButtonChangeCaption(aOldCaption, aNewCaption, aNewHint);
}

void TfrmPrincipal::setLogado(bool aLogado)
{
    IsLogged() = aLogado;
    const QString user = aLogado ? LoggedUser() : QString();
    setWindowTitle(user.isEmpty() ? QStringLiteral("Quorvel") : QStringLiteral("Quorvel \u2014 %1").arg(user));
    ShellTrace(aLogado ? QStringLiteral("logged in: ") + user : QStringLiteral("logged out"));
    emit LogadoChanged(aLogado);
}

void TfrmPrincipal::DockIntoWorks(QWidget *aWindow)
{
    DockPanelWorks->Dock(aWindow);
}

// Docks each registered window and gives it a button in the control panel session. The session is
// added first because AddSessionButton looks it up by name.
void TfrmPrincipal::dockControlPanel()
{
    const QString session = QStringLiteral("Painel de Controle");
    AddSession(session, QStringLiteral("Sessão de configuração"), -1);
    QList<TShellRegistry::TControlPanelEntry> entries = TShellRegistry::Instance().ControlPanel;
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.Order < b.Order; });
    for (const auto &entry : entries) {
        // The window functions return globals that are filled when the service windows are
        // created. Called before that, they give null and the entry is skipped.
        QWidget *window = entry.Window ? entry.Window() : nullptr;
        if (!window)
            continue;
        DockIntoWorks(window);
        // The last two arguments are aCanClose = false and aMinimized = true.
        AddSessionButton(session, entry.Caption, entry.Hint, window, popupOpenedWindows, false, true);
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent *aEvent)
{
    CloseSequence();
    aEvent->accept();
    QMainWindow::closeEvent(aEvent);
    // Queued with a zero delay, so the application quits only after this close event has been
    // fully handled.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Shuts down once, whether called from closeEvent or from the destructor. An exception ends the
// sequence and is traced, never thrown on, since it must not leave a destructor.
void TfrmPrincipal::CloseSequence()
{
    if (FClosed)
        return;
    // Set first, so that a failed sequence is not run a second time by the destructor.
    FClosed = true;
    try {
        // The service windows stop in their order (connection monitor, alerts, crash).
        QList<TShellRegistry::TServiceWindow> windows = TShellRegistry::Instance().ServiceWindows;
        std::stable_sort(windows.begin(), windows.end(),
                         [](const auto &a, const auto &b) { return a.StopOrder < b.StopOrder; });
        for (const auto &window : windows) {
            // Null if Start never ran or Create gave no window; there is then nothing to stop.
            QWidget *existing = ServiceWindow(window.Name);
            if (existing && window.Stop)
                window.Stop(existing);
        }
        // The service windows are closed before this, while their sessions and buttons still
        // exist.
        FSessionManager.reset();
        // A normal end: the next start shows no crash dialog.
        SetCrash(false);
        FIniCrash.reset();
        // Connection tests still running were waited for when the monitor stopped (at most
        // their connect time-out), so nothing sleeps here.
        WriteLogFile(StartLogEntry(), LogBuffer(), LogFileName(), QStringLiteral("OK"));
        ShellTrace(QStringLiteral("closed"));
    } catch (...) {
        ShellTrace(QStringLiteral("close sequence failed: ") + MyException().MessageFor(std::current_exception()));
    }
}
