#include "ufrmAlertas.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "uFrmPrincipal.h"
#include "uShellRegistry.h"
#include "widgets/uBuiltInText.h"

QPointer<TfrmAlertas> frmAlertas;

namespace {
const double kDefaultDuracao = 9400;
// The built-in first part of every alert's header, shown in the user's language.
const char *const kDefaultNome = QT_TRANSLATE_NOOP("TfrmAlertas", "Digite seu nome aqui");
const int kAlertWidth = 320;
const int kAlertHeight = 96; // the least; a longer message makes the alert taller
const int kAlertGap = 8;     // between stacked alerts
const int kScreenMargin = 12; // from the screen's corner
} // namespace

// ---------------------------------------------------------------------------------------------
// TDesktopAlert

TDesktopAlert::TDesktopAlert(QWidget *aOwner)
    : QWidget(aOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("DesktopAlert"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The stack depends on this: a plain close() would only hide the alert, so the destructor
    // would not run, its place would stay taken and Closed would not be sent.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kAlertWidth, kAlertHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(6);
    FHeaderLabel = new QLabel(this);
    FHeaderLabel->setObjectName(QStringLiteral("lblAlertHeader"));
    FHeaderLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    FMessageLabel = new QLabel(this);
    FMessageLabel->setObjectName(QStringLiteral("lblAlertMessage"));
    FMessageLabel->setWordWrap(true);
    FMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FMessageLabel->setCursor(Qt::PointingHandCursor);
    layout->addWidget(FHeaderLabel);
    layout->addWidget(FMessageLabel, 1);
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &QWidget::close);
}

TDesktopAlert::~TDesktopAlert()
{
    // FStack is a guarded pointer because the settings window owns both the stack and the alerts,
    // and may delete the stack first when it is destroyed.
    if (FStack)
        FStack->Remove(this);
    // Sent during destruction, whether the alert timed out or its owner was deleted, so a receiver
    // must not keep the alert's pointer.
    emit Closed();
}

void TDesktopAlert::SetHeader(const QString &aText)
{
    FHeader = aText;
    FHeaderLabel->setText(aText);
    setWindowTitle(aText);
    FitHeight();
}

void TDesktopAlert::SetMessageText(const QString &aText)
{
    FMessage = aText;
    FMessageLabel->setText(aText);
    FitHeight();
}

void TDesktopAlert::FitHeight()
{
    // Every line of the message in view: the alert keeps its width and grows downwards.
    QLayout *lay = layout();
    const int needed = lay->hasHeightForWidth() ? lay->totalHeightForWidth(kAlertWidth) : lay->totalSizeHint().height();
    setFixedSize(kAlertWidth, qMax(kAlertHeight, needed));
    if (FStack)
        FStack->Arrange();
}

void TDesktopAlert::Show(QWidget *aOver)
{
    if (aOver && aOver->screen())
        setScreen(aOver->screen());
    if (FStack)
        FStack->Add(this);
    else
        move(QGuiApplication::primaryScreen()->availableGeometry().bottomRight()
             - QPoint(width() + kScreenMargin, height() + kScreenMargin));
    show();
    FTimer->start(qMax(0, FDisplayTime));
}

void TDesktopAlert::mousePressEvent(QMouseEvent *aEvent)
{
    // The label leaves the press to its parent, so it arrives here in this widget's coordinates. A
    // press on the header or the border does not count as a click on the message.
    if (FMessageLabel->geometry().contains(aEvent->position().toPoint()))
        emit MessageClicked();
    QWidget::mousePressEvent(aEvent);
}

void TDesktopAlert::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xfd, 0xfd, 0xfe));
    QLinearGradient header(0, 0, width(), 0);
    header.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    header.setColorAt(1, QColor(0x4a, 0x78, 0xb0));
    // The band follows the header label's real height, so a larger font still fits. With the
    // label's bottom row at 23 it is 28 pixels high, rows 0 to 27.
    painter.fillRect(QRect(0, 0, width(), FHeaderLabel->geometry().bottom() + 5), header);
    painter.setPen(QColor(0x1f, 0x3a, 0x5f));
    // A one pixel pen draws the right and bottom edges just outside the given rectangle; without
    // the -1 they would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------------
// TAlertStack

TAlertStack::TAlertStack(QObject *aParent) : QObject(aParent)
{
}

// The list holds guarded pointers and does not own the alerts. Its order is the order on screen,
// oldest nearest the corner.
void TAlertStack::Add(TDesktopAlert *aAlert)
{
    if (!FAlerts.contains(aAlert))
        FAlerts.append(aAlert);
    Arrange();
}

void TAlertStack::Remove(TDesktopAlert *aAlert)
{
    FAlerts.removeAll(aAlert);
    // Entries whose alert has already been destroyed have turned null and are dropped here too.
    FAlerts.removeAll(nullptr);
    Arrange();
}

// Returns plain pointers to the alerts that still exist, oldest first; they are valid only until
// the event loop lets one of them close.
QList<TDesktopAlert *> TAlertStack::Alerts() const
{
    QList<TDesktopAlert *> result;
    for (const auto &alert : FAlerts)
        if (alert)
            result.append(alert);
    return result;
}

void TAlertStack::Arrange()
{
    // Bottom-right corner upwards, each alert above the one before whatever their heights; an
    // alert that would leave the screen starts a new column.
    int column = 0;
    int bottom = -1; // the lowest row the next alert may use; -1: none placed yet
    for (const auto &alert : std::as_const(FAlerts)) {
        if (!alert)
            continue;
        QScreen *screen = alert->screen() ? alert->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        if (bottom < 0)
            bottom = area.bottom() - kScreenMargin;
        int y = bottom - alert->height() + 1;
        if (y < area.top() + kScreenMargin && bottom != area.bottom() - kScreenMargin) {
            ++column;
            bottom = area.bottom() - kScreenMargin;
            y = bottom - alert->height() + 1;
        }
        const int x = area.right() - kScreenMargin - (column + 1) * alert->width() - column * kAlertGap + 1;
        alert->move(x, y);
        bottom = y - kAlertGap - 1;
    }
}

// ---------------------------------------------------------------------------------------------
// TfrmAlertas

TfrmAlertas::TfrmAlertas(QWidget *aOwner) : TfrmBasic(aOwner)
{
    setObjectName(QStringLiteral("frmAlertas"));
    AlertStack = new TAlertStack(this);
    FGroup = new QGroupBox(ClientArea());
    FGroup->setObjectName(QStringLiteral("grpAlerta"));
    auto *grid = new QGridLayout(FGroup);
    FlblNome = new QLabel(FGroup);
    edtNome = new QLineEdit(FGroup);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    FlblNome->setBuddy(edtNome);
    FlblDuracao = new QLabel(FGroup);
    spnDuracao = new QDoubleSpinBox(FGroup);
    spnDuracao->setObjectName(QStringLiteral("spnDuracao"));
    spnDuracao->setDecimals(0);
    spnDuracao->setRange(0, 3600000);
    spnDuracao->setSingleStep(100);
    FlblDuracao->setBuddy(spnDuracao);
    FlblMs = new QLabel(FGroup);
    btnAceitar = new QPushButton(FGroup);
    btnAceitar->setObjectName(QStringLiteral("btnAceitar"));
    grid->addWidget(FlblNome, 0, 0);
    grid->addWidget(edtNome, 0, 1, 1, 2);
    grid->addWidget(FlblDuracao, 1, 0);
    grid->addWidget(spnDuracao, 1, 1);
    grid->addWidget(FlblMs, 1, 2);
    grid->addWidget(btnAceitar, 2, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(FGroup);
    layout->addStretch(1);
    FGroup->setMaximumWidth(520);
    FNome = std::make_unique<TBuiltInText>(edtNome, "TfrmAlertas", kDefaultNome);
    RetranslateUi();

    FInifileName = AppFolder() + QStringLiteral("Alertas.ini");
    FIni = std::make_unique<TMyIniFile>(FInifileName);
    spnDuracao->setValue(FIni->ReadFloat(QStringLiteral("Alerta"), QStringLiteral("Duracao"), kDefaultDuracao));
    FNome->Load(FIni->ReadString(QStringLiteral("Alerta"), QStringLiteral("Nome"), FNome->Source()));
    IniWrite();
    connect(btnAceitar, &QPushButton::clicked, this, [this] {
        QString error;
        if (IniWrite(&error))
            TDialogService::Instance().Message(this, AppTitle(), tr("Gravado!"), TDialogService::diInformation);
        else
            TDialogService::Instance().Message(
                this, AppTitle(), tr("As configurações de alerta não puderam ser gravadas.") + u'\n' + error,
                TDialogService::diError);
    });
}

TfrmAlertas::~TfrmAlertas() = default;

bool TfrmAlertas::IniWrite(QString *aError)
{
    FIni->WriteFloat(QStringLiteral("Alerta"), QStringLiteral("Duracao"), spnDuracao->value());
    FIni->WriteString(QStringLiteral("Alerta"), QStringLiteral("Nome"), FNome->Stored());
    QString error;
    const bool saved = FIni->UpdateFile(&error);
    if (!saved)
        MyException().SetiLogString(QStringLiteral("Alertas.ini não pôde ser gravado: ") + error);
    if (aError)
        *aError = error;
    return saved;
}

// Each ending begins with its own separator because CreateAlerta appends it directly to the name,
// giving for example "Digite seu nome aqui - Alerta vermelho". A value outside the enumeration
// gives no ending.
QString TfrmAlertas::HeaderEnding(TAlertTypes aTipo)
{
    switch (aTipo) {
    case talBasic:
        return tr(" - Alerta Basico");
    case talWarning:
        return tr(" - Alerta vermelho");
    case talHelp:
        return tr(" - Alerta auxiliar");
    case talInformation:
        return tr(" - Alerta informativo");
    }
    return QString();
}

// Reads the fields as they stand, so edits apply to new alerts even before they are saved;
// existing alerts keep their header and time. The alert only joins the stack in Show, so one that
// is never shown takes no room but lives until this window is destroyed.
TDesktopAlert *TfrmAlertas::CreateAlerta(TAlertTypes aTipo)
{
    auto *alert = new TDesktopAlert(this);
    alert->SetHeader(edtNome->text() + HeaderEnding(aTipo));
    alert->SetDisplayTime(qRound(spnDuracao->value()));
    alert->SetStack(AlertStack);
    return alert;
}

void TfrmAlertas::RetranslateUi()
{
    TfrmBasic::RetranslateUi();
    setWindowTitle(tr("Alertas do sistema"));
    SetHeader(tr("Brivo System BR - Configuração do sistema de alertas"));
    FGroup->setTitle(tr("Configurações de alerta"));
    FlblNome->setText(tr("Titulo básico"));
    FlblDuracao->setText(tr("Tempo visível"));
    FlblMs->setText(tr("Milisegundos"));
    btnAceitar->setText(tr("Aceitar"));
    if (FNome)
        FNome->Retranslate();
}

void RegisterAlertasWindows(TShellRegistry &aRegistry)
{
    TShellRegistry::TServiceWindow window;
    window.Name = QStringLiteral("frmAlertas");
    window.StartOrder = 20;
    window.StopOrder = 20;
    window.Create = [](TfrmPrincipal *aMain) -> QWidget * {
        frmAlertas = new TfrmAlertas(aMain);
        // An explicit hide keeps a child widget from appearing along with its parent; the control
        // panel entry below gives access to it.
        frmAlertas->hide();
        return frmAlertas;
    };
    window.Stop = [](QWidget *aWindow) { aWindow->close(); };
    aRegistry.ServiceWindows.append(window);

    TShellRegistry::TControlPanelEntry entry;
    entry.Caption = QStringLiteral("Alertas");
    entry.Hint = QStringLiteral("Configuração de alertas");
    entry.Order = 10;
    // Looks the window up at each call, so the entry gives null before the window is created and
    // after it is destroyed.
    entry.Window = []() -> QWidget * { return frmAlertas; };
    aRegistry.ControlPanel.append(entry);
}
