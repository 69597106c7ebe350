#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "widgets/ufrmBasic.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TBuiltInText;
class TMyIniFile;

enum TAlertTypes { talBasic, talWarning, talHelp, talInformation };

class TAlertStack;

// One desktop alert: a small frameless window at a screen corner with a header and a message,
// that vanishes after its display time. Alerts on the same stack never cover each other.
class TDesktopAlert : public QWidget
{
    Q_OBJECT
public:
    explicit TDesktopAlert(QWidget *aOwner = nullptr);
    ~TDesktopAlert() override;

    QString Header() const { return FHeader; }
    void SetHeader(const QString &aText);
    QString MessageText() const { return FMessage; }
    void SetMessageText(const QString &aText);
    int DisplayTime() const { return FDisplayTime; } // milliseconds
    void SetDisplayTime(int aMilliseconds) { FDisplayTime = aMilliseconds; }
    void SetStack(TAlertStack *aStack) { FStack = aStack; }
    TAlertStack *Stack() const { return FStack; }

    // Shows the alert (aOver: the window whose screen it appears on; may be null) and starts its
    // display time; it closes and deletes itself afterwards.
    void Show(QWidget *aOver = nullptr);

signals:
    void MessageClicked();
    void Closed();

protected:
    void mousePressEvent(QMouseEvent *aEvent) override;
    void paintEvent(QPaintEvent *aEvent) override;

private:
    void FitHeight();
    QString FHeader;
    QString FMessage;
    int FDisplayTime = 9400;
    QPointer<TAlertStack> FStack;
    QLabel *FHeaderLabel = nullptr;
    QLabel *FMessageLabel = nullptr;
    QTimer *FTimer = nullptr;
};

// Keeps the visible alerts stacked at the bottom-right corner of the available screen area.
class TAlertStack : public QObject
{
    Q_OBJECT
public:
    explicit TAlertStack(QObject *aParent = nullptr);
    void Add(TDesktopAlert *aAlert);
    void Remove(TDesktopAlert *aAlert);
    QList<TDesktopAlert *> Alerts() const;
    void Arrange();

private:
    QList<QPointer<TDesktopAlert>> FAlerts;
};

// The alerts window "Alertas do sistema": header text and display time of every alert.
class TfrmAlertas : public TfrmBasic
{
    Q_OBJECT
public:
    explicit TfrmAlertas(QWidget *aOwner = nullptr);
    ~TfrmAlertas() override;

    // A new alert owned by this window, not yet shown; the caller sets its message and shows it.
    TDesktopAlert *CreateAlerta(TAlertTypes aTipo);
    static QString HeaderEnding(TAlertTypes aTipo);

    QLineEdit *edtNome = nullptr;           // "Titulo básico"
    QDoubleSpinBox *spnDuracao = nullptr;   // "Tempo visível"
    QPushButton *btnAceitar = nullptr;
    TAlertStack *AlertStack = nullptr;

protected:
    void RetranslateUi() override;

private:
    // Writes the two settings and saves the file; false (aError set, logged) when it cannot.
    bool IniWrite(QString *aError = nullptr);
    std::unique_ptr<TMyIniFile> FIni;
    std::unique_ptr<TBuiltInText> FNome; // the box "Titulo básico"
    QString FInifileName;
    QLabel *FlblNome = nullptr;
    QLabel *FlblDuracao = nullptr;
    QLabel *FlblMs = nullptr;
    class QGroupBox *FGroup = nullptr;
};

extern QPointer<TfrmAlertas> frmAlertas;
