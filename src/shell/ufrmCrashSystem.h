#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QStringList>

#include "platform/uMailSMTP.h"
#include "widgets/ufrmBaseDLG.h"

class QPushButton;
class TfrmCrashConfig;
namespace Ui {
class TfrmCrashSystemForm;
}

using TDoAction = std::function<void()>;

// The crash dialog "Tratamento de Crash", opened at a start after a run that did not end
// normally: shows the leading lines of the activity log and lets the user continue, restart or
// send a problem report by e-mail.
class TfrmCrashSystem : public TfrmBaseDLG
{
    Q_OBJECT
public:
    explicit TfrmCrashSystem(QWidget *aOwner = nullptr);
    ~TfrmCrashSystem() override;

    // The design text of MemoText, line by line.
    static QStringList DesignText();
    QStringList Lines() const;
    void SetLines(const QStringList &aLines);
    void AddLine(const QString &aLine);

    // 0 "Continuar", 1 "Reiniciar", 2 "Feedback".
    int ItemIndex() const;
    void SetItemIndex(int aIndex);

    // Shows the dialog; then, as "frmCrashConfig.ini" says, returns at once (answers reused) or
    // waits until the user closes it. Either may first show a persistent warning alert.
    void MostraForm() override;

    // Mail server and account: the report goes to aMail. Throws TConvertError when aPort is no
    // port number (nothing is changed then).
    void MailSMTP(const QString &aMail, const QString &aHost, const QString &aPassword, const QString &aPort);
    // Sender, company, copy and blind copy, from the arguments or (aPegarDoForm) from the crash
    // configuration window.
    void MailMessage(bool aPegarDoForm, const QString &aFrom, const QString &aName, const QString &aEmpresa,
                     const QString &aCC, const QString &aCCO);
    // Sends the report: subject aAssunto + "Feed From: " + company; aPrioridade 0 high, 1 normal,
    // 2 low. Tells the user the outcome; true when sent. aTitulo and aAnexoUsr are not used.
    bool FeedBack(const QString &aAssunto, const QString &aTitulo, const QStringList &aMessage, const QString &aTo,
                  const QString &aCC, const QString &aCCO, int aPrioridade, bool aConfirm, const QString &aAnexoUsr);

    // Handlers of the persistent alerts' message click.
    void DoFeedBack();
    void DoFeedBackII();

    TDoAction FFRestart;
    TDoAction FFContinue;
    TDoAction FFNaoAplica1;
    TDoAction FFNaoAplica2;

    QPushButton *btnOK = nullptr;
    QPushButton *btnIgnorar = nullptr;

    // The recipient set by MailSMTP and the message MailMessage and FeedBack build.
    QString iRecipient() const { return FRecipient; }
    const TMailServer &iServer() const { return FServer; }
    const TMailMessage &iMessage() const { return FMessage; }

    static QString SupportText();

protected:
    void resizeEvent(QResizeEvent *aEvent) override;

private:
    void PlaceButtons();
    void OKClick();
    void AnexarClick();
    TfrmCrashConfig *CrashConfig();
    // Sends aMessage through FServer on a worker thread, with a progress indication; returns
    // when the send has ended.
    bool SendOnWorker(const TMailMessage &aMessage, QString *aError);
    std::unique_ptr<Ui::TfrmCrashSystemForm> ui;
    TMailServer FServer;
    TMailMessage FMessage;
    QString FRecipient;
    QString FEmpresa;
};

extern QPointer<TfrmCrashSystem> frmCrashSystem;
