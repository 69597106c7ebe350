#include "platform/uUpdateWizard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "platform/uProgramUpdate.h"

namespace {
// The values are the page indexes of pgcUpdate, 0 to 3, so the constructor must add the pages in
// this same order.
enum { kPageStart, kPageNew, kPageDownload, kPageEnd };
}

// ---------------------------------------------------------------------------------------------
// TfrmUpdateConfig

TfrmUpdateConfig::TfrmUpdateConfig(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmUpdateConfig"));
    setWindowTitle(tr("Configuração da atualização"));
    // The fields start from the stored settings, and Aceitar writes all of them back. A setting
    // added to TUpdateSettings needs a field here too, or saving would replace its stored value
    // with the default.
    const TUpdateSettings settings = TUpdateSettings::Load();
    auto edit = [this](const char *aName, const QString &aValue) {
        auto *e = new QLineEdit(aValue, this);
        e->setObjectName(QString::fromLatin1(aName));
        return e;
    };
    edtServidor = edit("edtServidor", settings.Server);
    edtServidor->setPlaceholderText(tr("servidor ou servidor:porta"));
    edtPasta = edit("edtPasta", settings.Folder);
    edtUsuario = edit("edtUsuario", settings.Account);
    edtUsuario->setPlaceholderText(tr("vazio: anônimo"));
    edtSenha = edit("edtSenha", settings.Password);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtArquivo = edit("edtArquivo", settings.InfoFile);
    edtChave = edit("edtChave", settings.PublicKey);
    edtChave->setPlaceholderText(tr("chave pública Ed25519 em base64"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Servidor FTP:"), edtServidor);
    form->addRow(tr("&Pasta:"), edtPasta);
    form->addRow(tr("&Usuário:"), edtUsuario);
    form->addRow(tr("S&enha:"), edtSenha);
    form->addRow(tr("Arquivo de &informação:"), edtArquivo);
    form->addRow(tr("&Chave pública:"), edtChave);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("Aceitar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnAceitar"));
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    // Aceitar decides whether the dialog closes: after a failed save it stays open with the input
    // intact.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Aceitar())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

// Builds a complete TUpdateSettings from the fields and saves it. Returns false, after showing the
// reason, when the settings could not be written.
bool TfrmUpdateConfig::Aceitar()
{
    TUpdateSettings settings;
    settings.Server = edtServidor->text().trimmed();
    settings.Folder = edtPasta->text().trimmed();
    settings.Account = edtUsuario->text().trimmed();
    // Unlike the other fields the password is not trimmed, because blanks at its ends may belong
    // to it.
    settings.Password = edtSenha->text();
    settings.InfoFile = edtArquivo->text().trimmed();
    settings.PublicKey = edtChave->text().trimmed();
    QString error;
    if (!settings.Save(TUpdateSettings::FileName(), &error)) {
        TDialogService::Instance().Message(this, windowTitle(),
                                           tr("Não foi possível gravar a configuração: %1").arg(error),
                                           TDialogService::diError);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TfrmUpdateWizard

std::function<void()> &TfrmUpdateWizard::RestartProgram()
{
    // The function is held in a static and returned by reference, so a caller can replace or empty
    // it; the btnReiniciar handler therefore tests it before the call.
    static std::function<void()> restart = [] {
        QStringList args = QCoreApplication::arguments().mid(1);
        // An argument left from an earlier restart is dropped, so that only the id of the process
        // now ending is passed on. Started with --after-update=4100 and running as 5200, the
        // program hands over just --after-update=5200.
        args.erase(std::remove_if(args.begin(), args.end(),
                                  [](const QString &a) { return a.startsWith(QStringLiteral("--after-update=")); }),
                   args.end());
        args << QStringLiteral("--after-update=%1").arg(QCoreApplication::applicationPid());
        // The windows close only when the new process was started; otherwise the running program
        // stays open. The new process gets this one's id so that it can wait for its end.
        if (QProcess::startDetached(QCoreApplication::applicationFilePath(), args))
            QApplication::closeAllWindows();
    };
    return restart;
}

TfrmUpdateWizard::TfrmUpdateWizard(QWidget *aParent, const QString &aCurrentVersion)
    : QDialog(aParent), FCurrentVersion(aCurrentVersion.isEmpty() ? QStringLiteral(QUORVEL_VERSION) : aCurrentVersion)
{
    setObjectName(QStringLiteral("frmUpdateWizard"));
    setWindowTitle(tr("Atualização"));
    pgcUpdate = new QStackedWidget(this);
    pgcUpdate->setObjectName(QStringLiteral("pgcUpdate"));

    // Start.
    auto *start = new QWidget(pgcUpdate);
    lblInicio = new QLabel(tr("Clique iniciar para verificar se há novas atualizações..."), start);
    lblInicio->setObjectName(QStringLiteral("lblInicio"));
    lblInicio->setWordWrap(true);
    lblVersaoAtual = new QLabel(tr("Versão atual") + QStringLiteral(": ") + FCurrentVersion, start);
    lblVersaoAtual->setObjectName(QStringLiteral("lblVersaoAtual"));
    auto *startLayout = new QVBoxLayout(start);
    startLayout->addWidget(lblInicio);
    startLayout->addWidget(lblVersaoAtual);
    startLayout->addStretch();
    pgcUpdate->addWidget(start);

    // A new version.
    auto *found = new QWidget(pgcUpdate);
    auto *foundTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Nova versão encontrada").toHtmlEscaped()), found);
    lblNovaVersao = new QLabel(found);
    lblNovaVersao->setObjectName(QStringLiteral("lblNovaVersao"));
    auto *newsBox = new QGroupBox(tr("O que há de novo"), found);
    mmoNovidades = new QPlainTextEdit(newsBox);
    mmoNovidades->setObjectName(QStringLiteral("mmoNovidades"));
    mmoNovidades->setReadOnly(true);
    (new QVBoxLayout(newsBox))->addWidget(mmoNovidades);
    auto *licenseBox = new QGroupBox(tr("Contrato de licença"), found);
    mmoLicenca = new QPlainTextEdit(licenseBox);
    mmoLicenca->setObjectName(QStringLiteral("mmoLicenca"));
    mmoLicenca->setReadOnly(true);
    rbAceito = new QRadioButton(tr("Aceito"), licenseBox);
    rbAceito->setObjectName(QStringLiteral("rbAceito"));
    rbNaoAceito = new QRadioButton(tr("Não aceito"), licenseBox);
    rbNaoAceito->setObjectName(QStringLiteral("rbNaoAceito"));
    rbNaoAceito->setChecked(true);
    auto *licenseLayout = new QVBoxLayout(licenseBox);
    licenseLayout->addWidget(mmoLicenca);
    auto *radios = new QHBoxLayout;
    radios->addWidget(rbAceito);
    radios->addWidget(rbNaoAceito);
    radios->addStretch();
    licenseLayout->addLayout(radios);
    auto *filesBox = new QGroupBox(tr("Componentes da aplicação disponíveis"), found);
    lstComponentes = new QListWidget(filesBox);
    lstComponentes->setObjectName(QStringLiteral("lstComponentes"));
    lstComponentes->setAccessibleName(filesBox->title());
    (new QVBoxLayout(filesBox))->addWidget(lstComponentes);
    auto *foundLayout = new QVBoxLayout(found);
    foundLayout->addWidget(foundTitle);
    foundLayout->addWidget(lblNovaVersao);
    foundLayout->addWidget(newsBox, 1);
    foundLayout->addWidget(licenseBox, 1);
    foundLayout->addWidget(filesBox, 1);
    pgcUpdate->addWidget(found);

    // Download.
    auto *download = new QWidget(pgcUpdate);
    auto *downloadTitle = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Fazendo o download dos arquivos").toHtmlEscaped()),
                                     download);
    lblArquivoAtual = new QLabel(download);
    lblArquivoAtual->setObjectName(QStringLiteral("lblArquivoAtual"));
    pbarArquivo = new QProgressBar(download);
    pbarArquivo->setObjectName(QStringLiteral("pbarArquivo"));
    pbarTotal = new QProgressBar(download);
    pbarTotal->setObjectName(QStringLiteral("pbarTotal"));
    auto *fileCaption = new QLabel(tr("Progresso do arquivo atual"), download);
    fileCaption->setBuddy(pbarArquivo);
    auto *totalCaption = new QLabel(tr("Progresso total"), download);
    totalCaption->setBuddy(pbarTotal);
    pbarArquivo->setAccessibleName(fileCaption->text());
    pbarTotal->setAccessibleName(totalCaption->text());
    auto *downloadLayout = new QVBoxLayout(download);
    downloadLayout->addWidget(downloadTitle);
    downloadLayout->addWidget(lblArquivoAtual);
    downloadLayout->addWidget(fileCaption);
    downloadLayout->addWidget(pbarArquivo);
    downloadLayout->addWidget(totalCaption);
    downloadLayout->addWidget(pbarTotal);
    downloadLayout->addStretch();
    pgcUpdate->addWidget(download);

    // End.
    auto *end = new QWidget(pgcUpdate);
    lblResultado = new QLabel(end);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setWordWrap(true);
    lblResultado->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *endLayout = new QVBoxLayout(end);
    endLayout->addWidget(lblResultado);
    endLayout->addStretch();
    pgcUpdate->addWidget(end);

    auto button = [this](const char *aName, const QString &aText) {
        auto *b = new QPushButton(aText, this);
        b->setObjectName(QString::fromLatin1(aName));
        return b;
    };
    btnConfigurar = button("btnConfigurar", tr("Configurar..."));
    // The update log opens in the desktop's text editor (its handler for plain text).
    btnExibirLog = button("btnExibirLog", tr("Exibir no editor de texto"));
    btnIniciar = button("btnIniciar", tr("Iniciar"));
    btnProximo = button("btnProximo", tr("Obter atualização"));
    btnReiniciar = button("btnReiniciar", tr("Reiniciar"));
    btnCancelar = button("btnCancelar", tr("Cancelar"));
    btnSair = button("btnSair", tr("Sair"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(btnConfigurar);
    bar->addWidget(btnExibirLog);
    bar->addStretch();
    for (QPushButton *b : {btnIniciar, btnProximo, btnReiniciar, btnCancelar, btnSair})
        bar->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcUpdate, 1);
    layout->addLayout(bar);
    resize(600, 520);

    connect(btnIniciar, &QPushButton::clicked, this, &TfrmUpdateWizard::Iniciar);
    connect(btnProximo, &QPushButton::clicked, this, &TfrmUpdateWizard::ObterAtualizacao);
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        if (FClient)
            FClient->Cancel();
    });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReiniciar, &QPushButton::clicked, this, [this] {
        accept();
        if (RestartProgram())
            RestartProgram()();
    });
    connect(btnExibirLog, &QPushButton::clicked, this, [] {
        if (QFileInfo::exists(UpdateLogFileName()))
            ShellOpen(UpdateLogFileName());
    });
    connect(btnConfigurar, &QPushButton::clicked, this, [this] {
        TfrmUpdateConfig config(this);
        // Once configured, the check can be started again from the first page.
        if (config.exec() == QDialog::Accepted && FPage == kPageEnd)
            ShowPage(kPageStart);
    });
    connect(rbAceito, &QRadioButton::toggled, this, &TfrmUpdateWizard::UpdateButtons);
    ShowPage(kPageStart);
}

// The worker uses a plain pointer to the client owned by FClient, so the thread is stopped before
// the members are destroyed. Cancelling first keeps the wait from lasting as long as the download.
TfrmUpdateWizard::~TfrmUpdateWizard()
{
    if (FClient)
        FClient->Cancel();
    if (FWorker)
        FWorker->wait(60000);
}

// True while a check or download thread runs. It guards against a second worker and keeps FClient
// from being replaced while the first one uses it.
bool TfrmUpdateWizard::Busy() const
{
    return FWorker && FWorker->isRunning();
}

void TfrmUpdateWizard::reject()
{
    // Closing while the server is asked or a file downloads cancels the work first.
    if (Busy()) {
        // FClient is set whenever a worker runs: Iniciar creates it and ObterAtualizacao tests it
        // before calling RunWorker. The wait ends as soon as the thread does, at the latest after
        // 60 seconds.
        FClient->Cancel();
        FWorker->wait(60000);
    }
    QDialog::reject();
}

// FPage is set before UpdateButtons runs, because the buttons are chosen from it.
void TfrmUpdateWizard::ShowPage(int aPage)
{
    FPage = aPage;
    pgcUpdate->setCurrentIndex(aPage);
    UpdateButtons();
}

void TfrmUpdateWizard::UpdateButtons()
{
    const bool busy = Busy();
    btnIniciar->setVisible(FPage == kPageStart);
    btnIniciar->setEnabled(!busy);
    btnProximo->setVisible(FPage == kPageNew);
    btnProximo->setEnabled(!busy && (rbAceito->isChecked() || mmoLicenca->toPlainText().trimmed().isEmpty()));
    btnReiniciar->setVisible(FPage == kPageEnd && FRestartReady);
    btnCancelar->setVisible(FPage == kPageDownload || busy);
    btnSair->setEnabled(!busy);
    btnExibirLog->setEnabled(QFileInfo::exists(UpdateLogFileName()));
    // The end page may send the user to "Configurar...", so it is offered there too.
    btnConfigurar->setEnabled(!busy && (FPage == kPageStart || FPage == kPageEnd));
}

// Runs aWork on a new thread. Callers must have checked Busy first, since FWorker keeps track of
// one thread only, and aWork must not touch widgets directly.
void TfrmUpdateWizard::RunWorker(const std::function<void()> &aWork)
{
    FWorker = QThread::create(aWork);
    connect(FWorker, &QThread::finished, FWorker, &QObject::deleteLater);
    // The queued result can arrive while the thread is still ending, when Busy is still true. This
    // second update then hides btnCancelar and enables btnSair.
    connect(FWorker, &QThread::finished, this, &TfrmUpdateWizard::UpdateButtons);
    FWorker->start();
    // Called after start, so that Busy is already true and the buttons switch to their working
    // state.
    UpdateButtons();
}

// Ends the wizard's work with a message. FRestartReady is set before ShowPage because
// UpdateButtons reads it to show or hide btnReiniciar.
void TfrmUpdateWizard::Finish(const QString &aText, bool aRestart)
{
    FRestartReady = aRestart;
    lblResultado->setText(aText);
    ShowPage(kPageEnd);
}

void TfrmUpdateWizard::Iniciar()
{
    if (Busy())
        return;
    const TUpdateSettings settings = TUpdateSettings::Load();
    if (!settings.Configured()) {
        Finish(tr("A atualização não está configurada: informe o servidor FTP e o arquivo de informação em "
                  "\"Configurar...\". Nada foi alterado."),
               false);
        return;
    }
    if (settings.PublicKey.trimmed().isEmpty()) {
        Finish(tr("Nenhuma chave pública de assinatura está configurada: as atualizações são recusadas, pois não "
                  "podem ser conferidas. Informe a chave em \"Configurar...\"."),
               false);
        return;
    }
    FClient = std::make_unique<TUpdateClient>(settings, FCurrentVersion);
    lblInicio->setText(tr("Verificando..."));
    TUpdateClient *client = FClient.get();
    QPointer<TfrmUpdateWizard> self(this);
    RunWorker([client, self] {
        const TUpdateClient::TCheck result = client->Check();
        QMetaObject::invokeMethod(
            self.data(),
            [self, result] {
                if (!self)
                    return;
                TUpdateClient *c = self->FClient.get();
                const QString detail = c->Error().isEmpty() ? QString() : QStringLiteral("\n\n") + c->Error();
                switch (result) {
                case TUpdateClient::ckNoUpdate:
                    self->Finish(tr("Não há novas versões disponíveis."), false);
                    break;
                case TUpdateClient::ckNotFound:
                    self->Finish(tr("Nenhuma atualização encontrada no servidor...") + detail, false);
                    break;
                case TUpdateClient::ckConnectFailed:
                    self->Finish(tr("Não foi possível conectar ao servidor de atualização ou") + u'\n' +
                                     tr("o servidor não respondeu.") + detail,
                                 false);
                    break;
                case TUpdateClient::ckBadSignature:
                    self->Finish(tr("Falha no download da atualização") + u'\n' +
                                     tr("A informação de atualização do servidor não tem uma assinatura válida e foi "
                                        "recusada. Nada foi alterado.") +
                                     detail,
                                 false);
                    break;
                case TUpdateClient::ckBadInfo:
                    // Signed, but not acceptable (a file name with "..", an absolute path, ...).
                    self->Finish(tr("Falha no download da atualização") + u'\n' +
                                     tr("A informação de atualização do servidor está assinada, mas é inválida, e foi "
                                        "recusada. Nada foi alterado.") +
                                     detail,
                                 false);
                    break;
                case TUpdateClient::ckNotConfigured:
                case TUpdateClient::ckNoPublicKey:
                    self->Finish(tr("A atualização não está configurada corretamente.") + detail, false);
                    break;
                case TUpdateClient::ckNewVersion: {
                    const TUpdateInfo &info = c->Info();
                    if (info.Files.isEmpty()) {
                        self->Finish(tr("Nenhum arquivo encontrado para a atualização"), false);
                        break;
                    }
                    self->lblNovaVersao->setText(tr("Nova versão disponível.") + u'\n' + tr("Versão atual") +
                                                 QStringLiteral(": ") + self->FCurrentVersion + u'\n' +
                                                 tr("Nova versão") + QStringLiteral(": ") + info.Version +
                                                 (info.Date.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(info.Date)));
                    self->mmoNovidades->setPlainText(info.WhatsNew.join(u'\n'));
                    self->mmoLicenca->setPlainText(info.License.join(u'\n'));
                    self->lstComponentes->clear();
                    const QLocale locale;
                    for (const TUpdateFile &f : info.Files)
                        self->lstComponentes->addItem(QStringLiteral("%1 (%2)").arg(f.Path, locale.formattedDataSize(f.Size)));
                    self->ShowPage(kPageNew);
                    break;
                }
                }
            },
            Qt::QueuedConnection);
    });
}

// Shows one progress report of the download on the interface thread. aIndex refers to
// Info().Files, and a report that matches no entry there is ignored.
void TfrmUpdateWizard::Progress(int aIndex, qint64 aFileBytes, qint64 aFileSize, qint64 aTotalBytes, qint64 aTotal)
{
    if (!FClient || aIndex < 0 || aIndex >= FClient->Info().Files.size())
        return;
    lblArquivoAtual->setText(FClient->Info().Files.at(aIndex).Path);
    // Multiplying in 64 bits before dividing keeps the fraction: 50000 of 200000 bytes gives
    // 5000000 / 200000 = 25. An empty file counts as 100 and avoids a division by zero.
    pbarArquivo->setValue(aFileSize > 0 ? int(aFileBytes * 100 / aFileSize) : 100);
    pbarTotal->setValue(aTotal > 0 ? int(aTotalBytes * 100 / aTotal) : 100);
}

// Downloads the version found by Iniciar. It keeps using that client because the client holds the
// checked file list, and does nothing when no check has created one.
void TfrmUpdateWizard::ObterAtualizacao()
{
    if (Busy() || !FClient)
        return;
    // The bars are reset before the page appears, so it starts at zero even before the first
    // report.
    pbarArquivo->setValue(0);
    pbarTotal->setValue(0);
    ShowPage(kPageDownload);
    TUpdateClient *client = FClient.get();
    QPointer<TfrmUpdateWizard> self(this);
    RunWorker([client, self] {
        // The callback runs on the worker and queues each report to the wizard. Here aTotal is the
        // number of bytes so far and aAll the full size; Progress calls them aTotalBytes and
        // aTotal.
        const bool ok = client->Download([self](int aIndex, qint64 aFile, qint64 aFileSize, qint64 aTotal, qint64 aAll) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, aIndex, aFile, aFileSize, aTotal, aAll] {
                    if (self)
                        self->Progress(aIndex, aFile, aFileSize, aTotal, aAll);
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            self.data(),
            [self, ok] {
                if (!self)
                    return;
                // Success means only that the new files are staged; they replace the installed
                // ones at the next start, so btnReiniciar is offered in this case alone.
                if (ok)
                    self->Finish(tr("Atualização concluída...") + u'\n' +
                                     tr("Clique reiniciar para iniciar a aplicação atualizada."),
                                 true);
                else
                    self->Finish(tr("Falha no download da atualização") + QStringLiteral("\n\n") +
                                     self->FClient->Error() + u'\n' + tr("O programa instalado não foi alterado."),
                                 false);
            },
            Qt::QueuedConnection);
    });
}

// Runs the wizard modally and returns when it is closed. The wizard lives on the stack, so its
// destructor cancels and waits for remaining work before the caller goes on.
void ShowUpdateWizard(QWidget *aParent)
{
    TfrmUpdateWizard wizard(aParent);
    wizard.exec();
}
