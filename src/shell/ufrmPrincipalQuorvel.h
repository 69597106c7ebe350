#pragma once

#include <memory>

#include <QTranslator>

#include "uFrmPrincipal.h"

// The product's main window: documents folder, side bar, welcome screen, saved position and
// language.
class TfrmPrincipalQuorvel : public TfrmPrincipal
{
    Q_OBJECT
public:
    explicit TfrmPrincipalQuorvel(QWidget *aParent = nullptr);
    ~TfrmPrincipalQuorvel() override;

    // Loads the language of iLangIndex (0 "pt-br", 1 "en-us" from "Langs/Quorvel/") and
    // retranslates every window at once.
    void SetLanguages();
    // The language index (0 "Português", 1 "Inglês"), stored in "PrinicpalPos.ini"; the welcome
    // screen's language combo reads and sets it.
    int iLangIndex() const { return FLangIndex; }
    void setiLangIndex(int aIndex);
    QWidget *WelcomeWindow() const { return FWelcome; }

    // The base start-up sequence, then the product's (StartProduct).
    void Start() override;
    // Runs the product start-up (after the base sequence).
    void StartProduct();
    void CloseSequence() override;
    void LoadPosition();
    // Saves position and language into "PrinicpalPos.ini"; false (aError set, logged) when it
    // cannot.
    bool SavePosition(QString *aError = nullptr);
    // Stores the language index alone, as soon as the user chooses it (the position waits for
    // the close).
    bool SaveLanguage();

private:
    std::unique_ptr<TMyIniFile> FIniPos;
    QTranslator FTranslator;
    bool FTranslatorInstalled = false;
    int FLangIndex = 0;
    bool FProductStarted = false;
    QPointer<QWidget> FWelcome;
};
