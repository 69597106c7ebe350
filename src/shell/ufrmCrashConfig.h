#pragma once

#include <memory>

#include <QPointer>

#include "widgets/ufrmBasic.h"

class TBuiltInText;
class TMyIniFile;
namespace Ui {
class TfrmCrashConfigForm;
}

// The crash configuration window "Crash" of the control panel: what the crash dialog does at a
// crash start, who a problem report comes from and through which mail server it goes, and how
// many days the activity log keeps. Its creation trims the log (CheckLog).
class TfrmCrashConfig : public TfrmBasic
{
    Q_OBJECT
public:
    explicit TfrmCrashConfig(QWidget *aOwner = nullptr);
    ~TfrmCrashConfig() override;

    // Erases the log's date sections older than "TempoArmaz" days; failures go to the log.
    void CheckLog();

    // Settings as the boxes hold them.
    QString UserName() const;
    QString Empresa() const;
    QString Email() const;
    QString CC() const;
    QString CCO() const;
    bool ReuseResp() const;
    bool AvisaSempre() const;
    double TempoArmaz() const;
    QString Host() const;
    QString Username() const;
    QString Porta() const;
    QString Senha() const;
    // The user allowed the password without TLS to a server on this machine.
    bool SenhaSemTLSLocal() const;

    static QString SettingsFileName(); // AppFolder + "frmCrashConfig.ini"

protected:
    void RetranslateUi() override;

private:
    void ReadCrashSettings();
    bool WriteCrashSettings(); // false when the file cannot be written
    std::unique_ptr<Ui::TfrmCrashConfigForm> ui;
    // The built-in values of "Nome" and "Empresa", in the user's language.
    std::unique_ptr<TBuiltInText> FNome;
    std::unique_ptr<TBuiltInText> FEmpresa;
    std::unique_ptr<TMyIniFile> FUserInfo;
};

extern QPointer<TfrmCrashConfig> frmCrashConfig;
