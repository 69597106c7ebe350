#include "ufrmCrashConfig.h"

#include <exception>

#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uClock.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "shell/core/uCrashLogTrim.h"
#include "widgets/uBuiltInText.h"
#include "ui_ufrmCrashConfig.h"

QPointer<TfrmCrashConfig> frmCrashConfig;

namespace {

const QString KGeral = QStringLiteral("Geral");
const QString KSMTP = QStringLiteral("SMTP");

// Logs a failure through the program's exception logger; a log that cannot be written is not a
// reason to stop the start.
void LogFailure(const QString &aText)
{
    // Swallows everything, so it can be called from a catch block or during construction without
    // raising a second error.
    try {
        MyException().SetiLogString(aText);
    } catch (...) {
    }
}

} // namespace

TfrmCrashConfig::TfrmCrashConfig(QWidget *aOwner) : TfrmBasic(aOwner), ui(new Ui::TfrmCrashConfigForm)
{
    setObjectName(QStringLiteral("frmCrashConfig"));
    auto *page = new QWidget(ClientArea());
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    ui->setupUi(page);
    // The built-in sender name and company.
    FNome = std::make_unique<TBuiltInText>(ui->edtNome, "TfrmCrashConfig", QT_TRANSLATE_NOOP("TfrmCrashConfig", "Usuário"));
    FEmpresa = std::make_unique<TBuiltInText>(ui->edtEmpresa, "TfrmCrashConfig",
                                              QT_TRANSLATE_NOOP("TfrmCrashConfig", "Empresa"));
    RetranslateUi();
    connect(ui->btnAceitar, &QPushButton::clicked, this, [this] {
        if (!WriteCrashSettings())
            ShowMessage(tr("Não foi possível gravar as configurações em %1.").arg(SettingsFileName()));
    });

    FUserInfo = std::make_unique<TMyIniFile>(SettingsFileName());
    ReadCrashSettings();
    CheckLog();
}

TfrmCrashConfig::~TfrmCrashConfig()
{
    // An exception leaving a destructor would end the program, so a failed last save is dropped
    // here.
    try {
        WriteCrashSettings();
    } catch (...) {
    }
    // The base class part of the object still has to be destroyed. Clearing the global now keeps
    // other code from reaching a half-destroyed window; the comparison spares a different
    // instance.
    if (frmCrashConfig == this)
        frmCrashConfig = nullptr;
}

QString TfrmCrashConfig::SettingsFileName()
{
    return AppFolder() + QStringLiteral("frmCrashConfig.ini");
}

void TfrmCrashConfig::RetranslateUi()
{
    TfrmBasic::RetranslateUi();
    ui->retranslateUi(ui->grpTempo->parentWidget());
    setWindowTitle(tr("Configuração de Crash"));
    SetHeader(tr("Brivo System BR - Configuração do sistema de controle de crash"));
    if (FNome)
        FNome->Retranslate();
    if (FEmpresa)
        FEmpresa->Retranslate();
}

void TfrmCrashConfig::ReadCrashSettings()
{
    const TMyIniFile &ini = *FUserInfo;
    FNome->Load(ini.ReadString(KGeral, QStringLiteral("UserName"), FNome->Source()));
    FEmpresa->Load(ini.ReadString(KGeral, QStringLiteral("Empresa"), FEmpresa->Source()));
    ui->edtEmail->setText(ini.ReadString(KGeral, QStringLiteral("email"), QString()));
    // The copy and the blind copy share the key "CC".
    const QString cc = ini.ReadString(KGeral, QStringLiteral("CC"), QString());
    ui->edtCC->setText(cc);
    ui->edtCCO->setText(cc);
    ui->chkReuseResp->setChecked(ini.ReadBool(KGeral, QStringLiteral("ReuseResp"), false));
    ui->chkAvisaSempre->setChecked(ini.ReadBool(KGeral, QStringLiteral("AvisaSempre"), true));
    ui->calcTempoArmaz->setValue(ini.ReadFloat(KGeral, QStringLiteral("TempoArmaz"), 7));
    ui->edtHost->setText(ini.ReadString(KSMTP, QStringLiteral("Host"), QString()));
    ui->edtUsername->setText(ini.ReadString(KSMTP, QStringLiteral("Username"), QString()));
    ui->edtPorta->setText(ini.ReadString(KSMTP, QStringLiteral("Porta"), QStringLiteral("26")));
    ui->chkSenhaSemTLS->setChecked(ini.ReadBool(KSMTP, QStringLiteral("SenhaSemTLSLocal"), false));
    ui->edtSenha->clear();
    const QString secret = ini.ReadString(KSMTP, QStringLiteral("Senha"), QString());
    if (!secret.isEmpty()) {
        try {
            ui->edtSenha->setText(CryptText(QStringLiteral("D"), secret, QString()));
        } catch (...) {
            // A damaged value leaves the box empty; the text itself is never logged.
            LogFailure(QStringLiteral("Senha do servidor de e-mail ilegível em frmCrashConfig.ini."));
        }
    }
}

bool TfrmCrashConfig::WriteCrashSettings()
{
    TMyIniFile ini(SettingsFileName());
    ini.WriteString(KGeral, QStringLiteral("UserName"), FNome->Stored());
    ini.WriteString(KGeral, QStringLiteral("Empresa"), FEmpresa->Stored());
    ini.WriteString(KGeral, QStringLiteral("email"), ui->edtEmail->text());
    // One key for both boxes: the blind copy is written last and is the value kept.
    ini.WriteString(KGeral, QStringLiteral("CC"), ui->edtCC->text());
    ini.WriteString(KGeral, QStringLiteral("CC"), ui->edtCCO->text());
    ini.WriteBool(KGeral, QStringLiteral("ReuseResp"), ui->chkReuseResp->isChecked());
    ini.WriteBool(KGeral, QStringLiteral("AvisaSempre"), ui->chkAvisaSempre->isChecked());
    ini.WriteFloat(KGeral, QStringLiteral("TempoArmaz"), ui->calcTempoArmaz->value());
    ini.WriteString(KSMTP, QStringLiteral("Host"), ui->edtHost->text());
    ini.WriteString(KSMTP, QStringLiteral("Username"), ui->edtUsername->text());
    ini.WriteString(KSMTP, QStringLiteral("Porta"), ui->edtPorta->text());
    ini.WriteBool(KSMTP, QStringLiteral("SenhaSemTLSLocal"), ui->chkSenhaSemTLS->isChecked());
    ini.WriteString(KSMTP, QStringLiteral("Senha"), CryptText(QStringLiteral("C"), ui->edtSenha->text(), QString()));
    return ini.UpdateFile();
}

void TfrmCrashConfig::CheckLog()
{
    // Section names are read day/month/year (Brazilian order) first, then month/day/year.
    const QString failure = TrimLogSections(LogFileName(), ui->calcTempoArmaz->value(), TClock::Instance().Now());
    if (!failure.isEmpty())
        LogFailure(failure);
}

QString TfrmCrashConfig::UserName() const { return ui->edtNome->text(); }
QString TfrmCrashConfig::Empresa() const { return ui->edtEmpresa->text(); }
QString TfrmCrashConfig::Email() const { return ui->edtEmail->text(); }
QString TfrmCrashConfig::CC() const { return ui->edtCC->text(); }
QString TfrmCrashConfig::CCO() const { return ui->edtCCO->text(); }
bool TfrmCrashConfig::ReuseResp() const { return ui->chkReuseResp->isChecked(); }
bool TfrmCrashConfig::AvisaSempre() const { return ui->chkAvisaSempre->isChecked(); }
double TfrmCrashConfig::TempoArmaz() const { return ui->calcTempoArmaz->value(); }
QString TfrmCrashConfig::Host() const { return ui->edtHost->text(); }
QString TfrmCrashConfig::Username() const { return ui->edtUsername->text(); }
QString TfrmCrashConfig::Porta() const { return ui->edtPorta->text(); }
QString TfrmCrashConfig::Senha() const { return ui->edtSenha->text(); }
bool TfrmCrashConfig::SenhaSemTLSLocal() const { return ui->chkSenhaSemTLS->isChecked(); }
