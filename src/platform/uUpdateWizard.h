#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QThread;
class TUpdateClient;

// The update settings window: server, folder, account, password, information file, public key.
class TfrmUpdateConfig : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUpdateConfig(QWidget *aParent = nullptr);
    // Saves the settings (the password enciphered); false with a message when it cannot.
    bool Aceitar();

    QLineEdit *edtServidor = nullptr;
    QLineEdit *edtPasta = nullptr;
    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtSenha = nullptr;
    QLineEdit *edtArquivo = nullptr;
    QLineEdit *edtChave = nullptr;
};

// The update wizard "Atualização": checks the configured FTP server for a newer, signed version,
// shows what is new and its license, downloads and checks its files, and offers to restart the
// program, which applies them at its start.
class TfrmUpdateWizard : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUpdateWizard(QWidget *aParent = nullptr, const QString &aCurrentVersion = QString());
    ~TfrmUpdateWizard() override;

    // Starts the program anew after the update (replaceable for tests): by default the program is
    // started with "--after-update=PID" and every window of this one is closed.
    static std::function<void()> &RestartProgram();

    void Iniciar();
    void ObterAtualizacao();
    bool Busy() const;

    QStackedWidget *pgcUpdate = nullptr;
    QLabel *lblInicio = nullptr;
    QLabel *lblVersaoAtual = nullptr;
    QLabel *lblNovaVersao = nullptr;
    QPlainTextEdit *mmoNovidades = nullptr;
    QPlainTextEdit *mmoLicenca = nullptr;
    QRadioButton *rbAceito = nullptr;
    QRadioButton *rbNaoAceito = nullptr;
    QListWidget *lstComponentes = nullptr;
    QLabel *lblArquivoAtual = nullptr;
    QProgressBar *pbarArquivo = nullptr;
    QProgressBar *pbarTotal = nullptr;
    QLabel *lblResultado = nullptr;
    QPushButton *btnConfigurar = nullptr;
    QPushButton *btnExibirLog = nullptr;
    QPushButton *btnIniciar = nullptr;
    QPushButton *btnProximo = nullptr;
    QPushButton *btnReiniciar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnSair = nullptr;

protected:
    void reject() override;

private:
    void ShowPage(int aPage);
    void Finish(const QString &aText, bool aRestart);
    void Progress(int aIndex, qint64 aFileBytes, qint64 aFileSize, qint64 aTotalBytes, qint64 aTotal);
    void RunWorker(const std::function<void()> &aWork);
    void UpdateButtons();

    QString FCurrentVersion;
    std::unique_ptr<TUpdateClient> FClient;
    QPointer<QThread> FWorker;
    int FPage = 0;
    bool FRestartReady = false;
};

// Shows the update wizard modally.
void ShowUpdateWizard(QWidget *aParent);
