#pragma once

#include <functional>
#include <memory>

#include <QPointer>

#include "widgets/ufrmBasic.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTextEdit;
class TMyIniFile;

// The welcome screen's base, "Apresentação": the large version label.
class TfrmApresenta : public TfrmBasic
{
    Q_OBJECT
public:
    explicit TfrmApresenta(QWidget *aOwner = nullptr);
    QLabel *LblVersao = nullptr;

protected:
    void RetranslateUi() override;
};

// The product's welcome screen: the entry to the workspace, the tutorial, the control panel and
// the about box; the language choice; the rating with the donation button.
class TfrmApresenta2 : public TfrmApresenta
{
    Q_OBJECT
public:
    explicit TfrmApresenta2(QWidget *aOwner = nullptr);
    ~TfrmApresenta2() override;

    // "Nota.ini" in AppFolder, section "Nota", key "Nota".
    void LoadRating();
    void SaveRating();
    // The donation page: key "URL" of section "Doacao" in "Doacao.ini" in AppFolder (no default).
    static QString DonationUrl();

    QLabel *imgLogo = nullptr;
    QPushButton *lnkSobre = nullptr;
    QPushButton *lnkPainelControle = nullptr;
    QPushButton *lnkComoCriar = nullptr;
    QPushButton *lnkPorqueDoar = nullptr;
    QLabel *lblLinguagem = nullptr;
    QComboBox *cbbLanguage = nullptr;
    QPushButton *btnProjetos = nullptr;
    QLabel *lblUsuarioLogado = nullptr; // who will own the projects, under "Projetos"
    void ShowLoggedUser();
    QGroupBox *gbNota = nullptr;
    QSlider *trkNota = nullptr;
    QLabel *lblVouDoar = nullptr;
    QLabel *lblRS = nullptr;
    QLabel *jvLblNota = nullptr;
    QLabel *lblVirgula = nullptr;
    QLabel *lblCentavos = nullptr;
    QLabel *lblParaDesenvolvedor = nullptr;
    QLabel *lblDeste = nullptr;
    QLabel *jvLblElogio = nullptr;
    QLabel *lblAplicativo = nullptr;
    QPushButton *btnDoar = nullptr;
    QTextEdit *mmoDoacao = nullptr;

protected:
    void RetranslateUi() override;

private:
    void NotaChanged(int aPosition);
    void Doar();
    void Projetos();
    void ComoCriar();
    void PainelControle();
    void Sobre();
    void LanguageChanged(int aIndex);
    void SyncLanguage();

    std::unique_ptr<TMyIniFile> FNotaIni;
    bool FSyncing = false;
};

extern QPointer<TfrmApresenta2> frmApresenta2;
