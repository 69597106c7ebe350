#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QTextEdit;
class TMyIniFile;

enum TSSenha { ssBasic, ssBD, ssNone };
using TAvancado = std::function<void(QObject *aSender)>;

// The basic configuration "Configuração Básica": background picture, documents folder and the
// password system, kept in "BasicConfig.ini".
class TfrmBasicConfig : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBasicConfig(QWidget *aOwner = nullptr);
    ~TfrmBasicConfig() override;

    QString iImagem() const { return FImagem; }
    void setiImagem(const QString &aValue);
    QString iFolder() const { return FFolder; }
    void setiFolder(const QString &aValue);
    TSSenha iSSenha() const { return FSSenha; }
    void setiSSenha(TSSenha aValue);
    void setiAvancado(TAvancado aEvent) { FAvancado = std::move(aEvent); }

    // Writes the three settings and saves the file; false (aError set, logged) when it cannot.
    bool IniWrite(QString *aError = nullptr);
    // Applies the picture box's file to the main window's background (nothing when it is empty or
    // names no file).
    void SetBackground();
    void IncLog(const QString &aLog);
    // "Aceitar": stores the settings, applies the picture, tells about the restart when the
    // documents folder changed.
    void Aceitar();

    QGroupBox *grpDisponiveis = nullptr;
    QGroupBox *rgSSenha = nullptr; // "Sistema de Senha"
    QRadioButton *rbBasico = nullptr;
    QRadioButton *rbBD = nullptr;
    QRadioButton *rbNenhum = nullptr;
    QLabel *lnkImagem = nullptr;   // "Imagem de fundo"
    QLineEdit *edtImagem = nullptr;
    QLabel *lnkPasta = nullptr;    // "Pasta de arquivos"
    QLineEdit *edtPasta = nullptr;
    QPushButton *btnAceitar = nullptr;
    QPushButton *btnAvancado = nullptr;
    QGroupBox *grpInformacoes = nullptr;
    QTextEdit *mmoInformacoes = nullptr;

    void ChooseImage();
    void ChooseFolder();

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void IniRead();
    void RetranslateUi();
    QString FImagem;
    QString FFolder;
    TSSenha FSSenha = ssBasic;
    TAvancado FAvancado;
    std::unique_ptr<TMyIniFile> FIni;
    QString FIniFileName;
    QString FOlderFolder;
    QButtonGroup *FSenhaGroup = nullptr;
};

extern QPointer<TfrmBasicConfig> frmBasicConfig;
