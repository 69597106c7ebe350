#include "ufrmCrashSystem.h"

#include <exception>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "uShellTrace.h"
#include "ufrmAlertas.h"
#include "ufrmCrashConfig.h"
#include "ui_ufrmCrashSystem.h"

QPointer<TfrmCrashSystem> frmCrashSystem;

namespace {

const QString KSeparator = QStringLiteral("/----------------------------------------/");

void LogFailure(const QString &aText)
{
    // Logging is a side step here; an error in it must not replace the failure being reported.
    try {
        MyException().SetiLogString(aText);
    } catch (...) {
    }
}

// aModal: the dialog that is about to wait modally, or null. The alert then becomes a window of
// that dialog, so that a modal wait does not block the click its text asks for.
void ShowAlert(QWidget *aOver, QWidget *aModal, const QStringList &aPieces, const QString &aClickText)
{
    // Without the alert window there is no alert, and the caller simply goes on.
    if (!frmAlertas)
        return;
    TDesktopAlert *alert = frmAlertas->CreateAlerta(talWarning);
    // The flags are passed again because setParent without them would turn the alert into an
    // embedded child widget instead of a window.
    if (aModal)
        alert->setParent(aModal, alert->windowFlags());
    alert->SetMessageText(aPieces.join(u'\n'));
    // The text is captured by value since the click comes after this function has returned. Using
    // the alert as context drops the connection when the alert is destroyed.
    QObject::connect(alert, &TDesktopAlert::MessageClicked, alert, [aClickText] { ShowMessage(aClickText); });
    alert->Show(aOver);
    ShellTrace(QStringLiteral("crash alert: ") + alert->MessageText().replace(u'\n', QStringLiteral(" | ")));
}

} // namespace

TfrmCrashSystem::TfrmCrashSystem(QWidget *aOwner) : TfrmBaseDLG(aOwner), ui(new Ui::TfrmCrashSystemForm)
{
    setObjectName(QStringLiteral("frmCrashSystem"));
    setWindowTitle(tr("Tratamento de Crash"));
    auto *page = new QWidget(ClientArea());
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    ui->setupUi(page);
    ui->lblAnexar->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnIgnorar = new QPushButton(tr("Ignorar"), this);
    btnIgnorar->setObjectName(QStringLiteral("btnIgnorar"));
    // A long log reads better in a larger dialog: it opens at a share of the screen and the
    // user can make it larger still.
    SetResizable(size(), 0.6);
    PlaceButtons();
    setTabOrder(ui->MemoText, ui->rbContinuar);
    setTabOrder(ui->rbFeedback, btnOK);
    setTabOrder(btnOK, btnIgnorar);

    SetLines(DesignText());
    connect(btnOK, &QPushButton::clicked, this, &TfrmCrashSystem::OKClick);
    connect(btnIgnorar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->lblAnexar, &QLabel::linkActivated, this, &TfrmCrashSystem::AnexarClick);
}

void TfrmCrashSystem::PlaceButtons()
{
    // "OK" and "Ignorar" sit on the header panel, right of the title.
    Titulo->setGeometry(28, 14, width() - 290, 28);
    btnOK->setGeometry(width() - 250, 13, 90, 28);
    btnIgnorar->setGeometry(width() - 150, 13, 100, 28);
}

void TfrmCrashSystem::resizeEvent(QResizeEvent *aEvent)
{
    TfrmBaseDLG::resizeEvent(aEvent);
    if (btnIgnorar)
        PlaceButtons();
}

TfrmCrashSystem::~TfrmCrashSystem()
{
    // Only the instance the global refers to clears it; destroying another dialog leaves it alone.
    if (frmCrashSystem == this)
        frmCrashSystem = nullptr;
}

QStringList TfrmCrashSystem::DesignText()
{
    return {tr("Controle de Falhas"),
            QString(),
            tr("Ocorreu o seguinte erro no software:"),
            QString(),
            tr("Código: x00faB"),
            tr("Mensagem: Erro de formatação de caractere."),
            tr("Tipo: Geral [] Procedimento [x] herança [] "),
            QString(),
            tr("Solução conhecida:"),
            QString(),
            tr("Por favor! Escolha as opções disponíveis"),
            tr("para o procedimento."),
            tr("Obrigado!")};
}

QStringList TfrmCrashSystem::Lines() const
{
    // An empty memo gives a list with one empty string, not an empty list.
    return ui->MemoText->toPlainText().split(u'\n');
}

void TfrmCrashSystem::SetLines(const QStringList &aLines)
{
    ui->MemoText->setPlainText(aLines.join(u'\n'));
}

void TfrmCrashSystem::AddLine(const QString &aLine)
{
    ui->MemoText->appendPlainText(aLine);
}

// The numbers are the order of the radio buttons and are what OKClick branches on: 0 continue, 1
// restart, 2 feedback, -1 none chosen.
int TfrmCrashSystem::ItemIndex() const
{
    if (ui->rbContinuar->isChecked())
        return 0;
    if (ui->rbReiniciar->isChecked())
        return 1;
    if (ui->rbFeedback->isChecked())
        return 2;
    return -1;
}

void TfrmCrashSystem::SetItemIndex(int aIndex)
{
    QRadioButton *buttons[] = {ui->rbContinuar, ui->rbReiniciar, ui->rbFeedback};
    // Any other index, including the -1 from ItemIndex, leaves the selection unchanged.
    if (aIndex >= 0 && aIndex < 3)
        buttons[aIndex]->setChecked(true);
}

QString TfrmCrashSystem::SupportText()
{
    return tr("Suporte: escolha \"Feedback\" no tratamento de crash para enviar o registro do erro por "
              "e-mail. Confira antes o servidor e os endereços na janela \"Crash\" do Painel de Controle.");
}

// Creates the settings window on first use, which also trims the log, and reuses it afterwards. If
// it was destroyed meanwhile, the QPointer is null and a new one is made.
TfrmCrashConfig *TfrmCrashSystem::CrashConfig()
{
    if (!frmCrashConfig) {
        frmCrashConfig = new TfrmCrashConfig(nullptr);
        // The window has no parent to delete it. Tying it to aboutToQuit makes its destructor run,
        // and with it the last save of the settings.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, frmCrashConfig.data(), &QObject::deleteLater);
    }
    return frmCrashConfig;
}

void TfrmCrashSystem::MostraForm()
{
    TfrmBaseDLG::MostraForm();
    TfrmCrashConfig *config = CrashConfig();
    QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    if (config->ReuseResp()) {
        if (config->AvisaSempre())
            ShowAlert(over, nullptr,
                      {tr("Alerta persistente configurado pelo usuário. "), tr("   Suas respostas serão reutilizadas... "),
                       tr("   Para reconfigurar utilize o painel de controle da aplicação.")},
                      tr("Em construção"));
        return;
    }
    if (config->AvisaSempre())
        ShowAlert(over, this,
                  {tr("Alerta persistente configurado pelo usuário. "), tr("   Se este alerta persistir, contacte o suporte... "),
                   tr("   Clicando nesta mensagem.")},
                  SupportText());
    // Without a mail server "Feedback" cannot send: "OK" then just goes on.
    if (config->Host().trimmed().isEmpty() && ItemIndex() == 2)
        SetItemIndex(0);
    hide();
    ShellTrace(QStringLiteral("crash dialog waits for the user"));
    exec();
    ShellTrace(QStringLiteral("crash dialog closed"));
}

void TfrmCrashSystem::DoFeedBack()
{
    ShowMessage(tr("Em construção"));
}

void TfrmCrashSystem::DoFeedBackII()
{
    ShowMessage(SupportText());
}

void TfrmCrashSystem::MailSMTP(const QString &aMail, const QString &aHost, const QString &aPassword,
                               const QString &aPort)
{
    bool ok = false;
    const int port = aPort.trimmed().toInt(&ok, 10);
    // Checked before anything is assigned, so a bad port leaves the previous server data intact. "
    // 587 " is accepted as 587; an empty text, "0" and "70000" throw.
    if (!ok || port < 1 || port > 65535)
        throw TConvertError(QStringLiteral("'%1' não é um número de porta válido").arg(aPort));
    FServer.Host = aHost.trimmed();
    FServer.UserName = aMail.trimmed();
    FServer.Password = aPassword;
    FServer.Port = port;
    // The account name is also the recipient, so a report goes to the mailbox that sends it.
    FRecipient = aMail.trimmed();
}

void TfrmCrashSystem::MailMessage(bool aPegarDoForm, const QString &aFrom, const QString &aName,
                                  const QString &aEmpresa, const QString &aCC, const QString &aCCO)
{
    QString from = aFrom, name = aName, empresa = aEmpresa, cc = aCC, cco = aCCO;
    // When true, the other arguments are ignored and the values come from the settings window as
    // its boxes stand now.
    if (aPegarDoForm) {
        TfrmCrashConfig *config = CrashConfig();
        from = config->Email();
        name = config->UserName();
        empresa = config->Empresa();
        cc = config->CC();
        cco = config->CCO();
    }
    FMessage.FromAddress = from.trimmed();
    FMessage.FromName = name;
    FEmpresa = empresa;
    FMessage.CC = SplitMailAddresses({cc});
    FMessage.BCC = SplitMailAddresses({cco});
}

// Relies on MailSMTP for the server and on MailMessage for the sender and FEmpresa. The recipient
// and copy lists in FMessage are replaced by the arguments.
bool TfrmCrashSystem::FeedBack(const QString &aAssunto, const QString &, const QStringList &aMessage,
                               const QString &aTo, const QString &aCC, const QString &aCCO, int aPrioridade,
                               bool aConfirm, const QString &)
{
    FMessage.Recipients = SplitMailAddresses({aTo});
    FMessage.CC = SplitMailAddresses({aCC});
    FMessage.BCC = SplitMailAddresses({aCCO});
    // A priority outside 0 to 2 keeps the one FMessage already has.
    if (aPrioridade >= 0 && aPrioridade <= 2)
        FMessage.Priority = aPrioridade;
    // With an empty aAssunto and the company "Acme", the subject is "Feed From: Acme".
    FMessage.Subject = aAssunto + QStringLiteral("Feed From: ") + FEmpresa;
    FMessage.Body = aMessage;
    FMessage.ReadReceipt = aConfirm;
    FMessage.Date = QDateTime();

    // The fallback sender goes into a copy, so FMessage keeps its empty address and a later report
    // picks up whatever account is set then.
    TMailMessage message = FMessage;
    // Without a sender address of its own the report comes from the mail account.
    if (message.FromAddress.isEmpty())
        message.FromAddress = FServer.UserName;
    QString error;
    const bool sent = SendOnWorker(message, &error);
    if (sent) {
        TDialogService::Instance().Message(this, tr("Confirmação"), tr("Email enviado com sucesso!"),
                                           TDialogService::diInformation);
        return true;
    }
    // The detailed cause goes to the log, while the user sees only the short message.
    LogFailure(QStringLiteral("Erro ao enviar email. ") + error);
    ShowMessage(tr("Erro ao enviar email."));
    return false;
}

bool TfrmCrashSystem::SendOnWorker(const TMailMessage &aMessage, QString *aError)
{
    // The connection and the transfer can take up to a minute and more: they run on a worker
    // thread while the window keeps painting and shows that the report is on its way. Input is
    // held back until the send ends, so nothing starts a second one.
    bool sent = false;
    QString error;
    // The worker gets its own copy of the server data. It writes sent and error by reference,
    // which is valid because this function does not return before wait().
    const TMailServer server = FServer;
    std::unique_ptr<QThread> worker(
        QThread::create([server, aMessage, &sent, &error] { sent = SendMail(server, aMessage, &error); }));
    // An empty button text gives no cancel button, and the range 0 to 0 shows a busy bar without a
    // percentage.
    QProgressDialog progress(tr("Enviando o relatório de problema..."), QString(), 0, 0, this);
    progress.setObjectName(QStringLiteral("prgEnviando"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setMinimumDuration(300);
    progress.setValue(0); // shows itself once the send has taken that long
    QEventLoop loop;
    // Connected before start() and queued, so a send that ends before loop.exec() still stops the
    // loop: the quit waits in the event queue.
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted shortly before the thread has really ended. Destroying a running QThread
    // is fatal, and only after wait() may sent and error be read.
    worker->wait();
    QGuiApplication::restoreOverrideCursor();
    progress.reset();
    if (aError)
        *aError = error;
    return sent;
}

void TfrmCrashSystem::OKClick()
{
    if (ItemIndex() == 2) {
        TfrmCrashConfig *config = CrashConfig();
        try {
            MailSMTP(config->Username(), config->Host(), config->Senha(), config->Porta());
            FServer.AllowPlainLocal = config->SenhaSemTLSLocal();
        } catch (...) {
            // Nothing is sent and the dialog stays open, so the user can correct the port.
            try {
                MyException().AppException(objectName(), std::current_exception());
            } catch (...) {
            }
            ShowMessage(tr("Erro ao enviar email."));
            return;
        }
        MailMessage(true, QString(), QString(), QString(), QString(), QString());
        ui->MemoText->moveCursor(QTextCursor::Start);
        ui->MemoText->textCursor().insertText(AppTitle() + u'\n' + KSeparator + u'\n' + KSeparator + u'\n');
        FeedBack(QString(), QString(), Lines(), FRecipient, FMessage.CC.join(QStringLiteral(", ")),
                 FMessage.BCC.join(QStringLiteral(", ")), 0, false, QString());
    } else if (ItemIndex() == 1 && FFRestart) {
        FFRestart();
    } else if (ItemIndex() == 0 && FFContinue) {
        FFContinue();
    }
    accept();
}

void TfrmCrashSystem::AnexarClick()
{
    const QString file = TDialogService::Instance().OpenFileName(this, tr("Anexe uma imagem do erro"), QString(),
                                                                 tr("Imagens (*.png *.jpg *.jpeg *.bmp);;Todos (*)"));
    // A cancelled choice adds nothing. Picking the same file twice lists it twice, as addItem does
    // not look for duplicates.
    if (!file.isEmpty())
        ui->lstAnexos->addItem(file);
}
