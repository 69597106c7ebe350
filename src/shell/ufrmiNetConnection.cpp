/*
 * Monitors the local network and the internet connection and shows both as animated signals beside
 * a clock and a log. One timer polls the network state directly; the other starts a
 * TThreadInternet, whose Checked signal leads to ShowResult, which updates the display and sets
 * the time to the next test. Settings live in "CheckLan.ini" and are read at construction, then
 * written on accept and on destruction. Started tests are tracked in FThreads so that shutdown can
 * wait for them.
 */
#include "ufrmiNetConnection.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uClock.h"
#include "common/uDialogService.h"
#include "common/uMyIniFile.h"
#include "platform/uInternetCheck.h"
#include "uThreadInternet.h"
#include "ui_ufrmiNetConnection.h"

QPointer<TfrmiNetConnection> frmiNetConnection;

namespace {
const QString KCheckCom = QStringLiteral("CheckCom");
const int KMinuteMs = 60000;
} // namespace

TfrmiNetConnection::TfrmiNetConnection(QWidget *aOwner, int aConnectTimeoutMs)
    : TfrmBasic(aOwner), ui(new Ui::TfrmiNetConnectionForm), FConnectTimeoutMs(aConnectTimeoutMs)
{
    setObjectName(QStringLiteral("frmiNetConnection"));
    auto *page = new QWidget(ClientArea());
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // Creates the widgets that the connections and settings below use, so it has to come first.
    ui->setupUi(page);
    ui->gifNetwork->SetKind(TAnimatedSignal::skNetwork);
    ui->gifInternet->SetKind(TAnimatedSignal::skInternet);

    tmrNetwork = new QTimer(this);
    tmrNetwork->setObjectName(QStringLiteral("tmrNetwork"));
    tmrNetwork->setInterval(15000);
    tmrInternet = new QTimer(this);
    tmrInternet->setObjectName(QStringLiteral("tmrInternet"));
    tmrInternet->setInterval(60000);
    connect(tmrNetwork, &QTimer::timeout, this, &TfrmiNetConnection::CheckNetwork);
    connect(tmrInternet, &QTimer::timeout, this, [this] { StartCheck(); });
    connect(ui->clkAnalog, &TAnalogClock::Ticked, this, [this](const QDateTime &aTime) {
        ui->lblDigitalClock->setText(aTime.toString(QStringLiteral("dd/MM/yyyy")) + u'\n'
                                     + aTime.toString(QStringLiteral("HH:mm:ss")));
    });
    connect(ui->chkAuto, &QCheckBox::toggled, this, &TfrmiNetConnection::AutoChanged);
    connect(ui->btnChecarAgora, &QPushButton::clicked, this, [this] { StartCheck(true); });
    connect(ui->btnAceitar, &QPushButton::clicked, this, &TfrmiNetConnection::AceitarClick);
    connect(ui->edtURL, &QLineEdit::textChanged, this, &TfrmiNetConnection::UpdateNoUrl);

    ui->clkAnalog->Start();
    RetranslateUi();
    // Both timers start with the preset intervals; reading the settings below may stop the
    // internet timer again when automatic checking is off.
    tmrNetwork->start();
    tmrInternet->start();

    FIniName = SettingsFileName();
    FIni = std::make_unique<TMyIniFile>(FIniName);
    ReadCheckSettings();
    // Only the network interval is taken from the settings here. The internet timer keeps its 60
    // seconds until the first ShowResult sets it.
    tmrNetwork->setInterval(ui->spnLan->value() * KMinuteMs);
    CheckNetwork();
    StartCheck();
}

TfrmiNetConnection::~TfrmiNetConnection()
{
    // An exception leaving a destructor would end the program, so failures while stopping or
    // saving are swallowed.
    try {
        tmrNetwork->stop();
        tmrInternet->stop();
        ui->clkAnalog->Stop();
        WaitForTests(FConnectTimeoutMs);
        WriteCheckSettings();
    } catch (...) {
    }
    if (frmiNetConnection == this)
        frmiNetConnection = nullptr;
}

QString TfrmiNetConnection::SettingsFileName()
{
    return AppFolder() + QStringLiteral("CheckLan.ini");
}

void TfrmiNetConnection::RetranslateUi()
{
    TfrmBasic::RetranslateUi();
    ui->retranslateUi(ui->gifNetwork->parentWidget());
    setWindowTitle(tr("Controle de conexão com a internet"));
    SetHeader(tr("Brivo System BR - Configuração de checagem de comunicação"));
}

void TfrmiNetConnection::ReadCheckSettings()
{
    // Rounds to whole minutes and clamps to 1 to 15: 2.5 gives 3, 0.2 gives 1 and 40 gives 15.
    auto minutes = [](double aValue) { return qBound(1, int(aValue + 0.5), 15); };
    ui->spnInternet->setValue(minutes(FIni->ReadFloat(KCheckCom, QStringLiteral("Internet"), 1)));
    ui->spnLan->setValue(minutes(FIni->ReadFloat(KCheckCom, QStringLiteral("Lan"), 1)));
    // No built-in address: the internet is tested only against a server the user names.
    ui->edtURL->setText(FIni->ReadString(KCheckCom, QStringLiteral("URL"), QString()));
    ui->chkAuto->setChecked(FIni->ReadBool(KCheckCom, QStringLiteral("Auto"), true));
    // Called explicitly because setChecked emits toggled only when the state changes; a box
    // already in the stored state would leave the button and timer unadjusted.
    AutoChanged();
    UpdateNoUrl();
}

bool TfrmiNetConnection::WriteCheckSettings()
{
    FIni->WriteFloat(KCheckCom, QStringLiteral("Internet"), ui->spnInternet->value());
    FIni->WriteFloat(KCheckCom, QStringLiteral("Lan"), ui->spnLan->value());
    FIni->WriteBool(KCheckCom, QStringLiteral("Auto"), ui->chkAuto->isChecked());
    FIni->WriteString(KCheckCom, QStringLiteral("URL"), ui->edtURL->text());
    return FIni->UpdateFile();
}

// Counts in half minutes: an argument of 2 gives 60000 ms. Returns the interval now in force.
int TfrmiNetConnection::setTimerInternet(int aMinutos)
{
    tmrInternet->setInterval(aMinutos * 30000);
    return tmrInternet->interval();
}

void TfrmiNetConnection::insLog(const QString &aLog)
{
    const QString line = TClock::Instance().Now().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") + aLog;
    // Inserts at the start, so the newest entry is on top. The first entry gets no line break,
    // which avoids an empty last line.
    QTextCursor cursor(ui->MemoConection->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(ui->MemoConection->document()->isEmpty() ? line : line + u'\n');
}

void TfrmiNetConnection::CheckNetwork()
{
    ui->gifNetwork->SetAnimating(IsNetworkOnline());
}

// The manual button and the timer exclude each other. A timer already running is left alone, so
// its countdown is not restarted.
void TfrmiNetConnection::AutoChanged()
{
    const bool automatic = ui->chkAuto->isChecked();
    ui->btnChecarAgora->setEnabled(!automatic);
    if (automatic) {
        if (!tmrInternet->isActive())
            tmrInternet->start();
    } else {
        tmrInternet->stop();
    }
}

void TfrmiNetConnection::UpdateNoUrl()
{
    ui->lblNoURL->setVisible(ui->edtURL->text().trimmed().isEmpty());
}

void TfrmiNetConnection::PrepareCheck()
{
    ui->ledStatus->SetOn(false);
}

// Timer and start-up calls do nothing while automatic checking is off. The button is enabled in
// just that state, which is why it passes aForce.
void TfrmiNetConnection::StartCheck(bool aForce)
{
    if (!aForce && !ui->chkAuto->isChecked())
        return;
    PrepareCheck();
    auto *thread = new TThreadInternet(ui->edtURL->text(), FConnectTimeoutMs);
    connect(thread, &TThreadInternet::Checked, this, &TfrmiNetConnection::ShowResult);
    FThreadInternet = thread;
    // Threads already deleted have turned into null pointers and are dropped here, so the list
    // does not grow with each test.
    FThreads.removeAll(nullptr);
    FThreads.append(thread);
    thread->start();
}

void TfrmiNetConnection::ShowResult(bool aResult, int aOutcome)
{
    ui->ledStatus->SetOn(true);
    UpdateNoUrl();
    // Without an address nothing was tested: the window says so instead of logging a loss.
    if (!aResult && TInternetCheck(aOutcome) != TInternetCheck::icNoUrl)
        insLog(tr("Conexão com internet perdida."));
    ui->gifInternet->SetAnimating(aResult);
    // The wait depends on the result: with 4 in the box, the next test comes after 2 minutes when
    // connected and after 4 when not.
    const int n = ui->spnInternet->value();
    if (ui->gifInternet->IsAnimating())
        setTimerInternet(n);
    else
        setTimerInternet(2 * n);
    emit ResultShown(aResult);
}

void TfrmiNetConnection::AceitarClick()
{
    const bool saved = WriteCheckSettings();
    // The new intervals apply even if saving fails. A running timer restarts its countdown, while
    // a stopped one stays stopped.
    tmrNetwork->setInterval(ui->spnLan->value() * KMinuteMs);
    tmrInternet->setInterval(ui->spnInternet->value() * KMinuteMs);
    if (saved)
        ShowMessage(tr("Gravado!"));
    else
        ShowMessage(tr("Não foi possível gravar as configurações em %1.").arg(FIniName));
}

int TfrmiNetConnection::RunningTests() const
{
    int count = 0;
    for (const QPointer<TThreadInternet> &thread : FThreads)
        if (thread && thread->isRunning())
            ++count;
    return count;
}

// Blocks the caller. One deadline is shared by all threads, so three tests with 2000 ms wait 2000
// ms in total, not 6000. Negative values become 0, since -1 would mean no time limit. Returns
// false if a test was still running at the end.
bool TfrmiNetConnection::WaitForTests(int aMaxMs)
{
    const QDeadlineTimer deadline(qMax(0, aMaxMs));
    bool allDone = true;
    for (const QPointer<TThreadInternet> &thread : FThreads)
        if (thread && !thread->wait(deadline))
            allDone = false;
    return allDone;
}

// The timers are stopped before the wait, so they do not start another test during or after it.
void TfrmiNetConnection::StopMonitor()
{
    tmrNetwork->stop();
    tmrInternet->stop();
    ui->clkAnalog->Stop();
    // A test ends by itself within its connect time-out; nothing longer is waited for.
    WaitForTests(FConnectTimeoutMs + 500);
}
