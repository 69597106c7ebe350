#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "playback/ufrmWizard.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class TMyIniFile;

// What the tutorial needs from the windows above it; the shell fills it in when the program
// starts. An empty entry means that part is not available (the tutorial then does nothing there).
struct TTutorialHost
{
    // The project workspace when it exists, else nullptr.
    std::function<QWidget *()> Workspace;
    // Shows the existing workspace (its session button of the session "Principal").
    std::function<void()> ShowWorkspace;
    // Presses the welcome screen's "Projetos" (opens the workspace).
    std::function<void()> OpenWorkspace;
    // The interface language index of the welcome screen: 0 Portuguese, 1 English.
    std::function<int()> LangIndex;
    static TTutorialHost &Instance();
};

// A step of the tutorial: a plain window docked into a page of the wizard.
class TfrmWizardStep : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmWizardStep(QWidget *aOwner = nullptr);
    // Brings the workspace's page for this step to the front.
    virtual void DoNecessary() {}

protected:
    void changeEvent(QEvent *aEvent) override;
    virtual void RetranslateUi() {}
    // The workspace's page control aName to page aIndex; nothing when either is missing.
    // Shows the existing workspace in front of the welcome screen (nothing when there is none).
    static void BringWorkspaceForward();
    static void ShowWorkspacePage(const QString &aName, int aIndex);
    // Clicks the workspace's button aName when it exists and is enabled.
    static void ClickWorkspaceButton(const QString &aName);
};

// Steps whose text is read from a rich-text file in AppFolder (an "EN" variant for English).
class TfrmWizardRichStep : public TfrmWizardStep
{
    Q_OBJECT
public:
    TfrmWizardRichStep(const QString &aFileBase, QWidget *aOwner = nullptr);
    // Reads the file for the language index (0: aFileBase + ".rtf", 1: aFileBase + "EN.rtf"; other
    // indexes keep the Portuguese file). A missing file leaves the box empty.
    void LoadText(int aLangIndex);
    QString FileName(int aLangIndex) const;
    QTextBrowser *rchText = nullptr;

private:
    QString FFileBase;
};

class TfrmWizardProjectPresentation : public TfrmWizardStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectPresentation(QWidget *aOwner = nullptr);
    void SetLanguage(int aLangIndex);
    QPlainTextEdit *mmoPresentation = nullptr;
    QPushButton *btnAbrirTelaProjetos = nullptr;

protected:
    void RetranslateUi() override;
};

class TfrmWizardProjectCreateFindFile : public TfrmWizardStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectCreateFindFile(QWidget *aOwner = nullptr);
    void SetLanguage(int aLangIndex);
    void DoNecessary() override;
    QPlainTextEdit *mmoFindFile = nullptr;
    QPushButton *btnPause = nullptr;
    QPushButton *btnPositionZero = nullptr;

protected:
    void RetranslateUi() override;
};

class TfrmWizardProjectCreateProjectCreate : public TfrmWizardRichStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectCreateProjectCreate(QWidget *aOwner = nullptr);
    void DoNecessary() override;
};

class TfrmWizardProjectCreateMarkCreate : public TfrmWizardRichStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectCreateMarkCreate(QWidget *aOwner = nullptr);
    void DoNecessary() override;
};

class TfrmWizardProjectCreatePointNoteCreate : public TfrmWizardRichStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectCreatePointNoteCreate(QWidget *aOwner = nullptr);
    void DoNecessary() override;
};

class TfrmWizardProjectCreateFinal : public TfrmWizardRichStep
{
    Q_OBJECT
public:
    explicit TfrmWizardProjectCreateFinal(QWidget *aOwner = nullptr);
};

// The project-creation tutorial: a wizard that stays on top, remembers its position in
// "WizardProjectCreate.ini" and walks through six steps. Creating it starts the tour at "Home".
class TfrmWizardProjetoCreate : public TfrmWizard
{
    Q_OBJECT
public:
    explicit TfrmWizardProjetoCreate(QWidget *aOwner = nullptr);
    ~TfrmWizardProjetoCreate() override;

    // Forward and back by the level in use.
    void Avancar();
    void Voltar();
    // The presentation's "Abrir tela de criação de projetos".
    void AbrirTelaProjetos();

    TfrmWizardProjectPresentation *frmPresentation = nullptr;
    TfrmWizardProjectCreateFindFile *frmFindFile = nullptr;
    TfrmWizardProjectCreateProjectCreate *frmProjectCreate = nullptr;
    TfrmWizardProjectCreateMarkCreate *frmMarkCreate = nullptr;
    TfrmWizardProjectCreatePointNoteCreate *frmPointNoteCreate = nullptr;
    TfrmWizardProjectCreateFinal *frmFinal = nullptr;

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;
    void RetranslateUi() override;

private:
    void SavePosition();
    TfrmWizardStep *StepOfLevel(int aNivel) const;

    TMyIniFile *FIni = nullptr;
    QString FIniName;
    bool FPlaceOnShow = false; // no stored position: centred on the window in front when shown
};

// The tutorial in use; a new tour replaces it.
extern QPointer<TfrmWizardProjetoCreate> frmWizardProjetoCreate;

// Frees the tutorial in use and starts a new one owned by aOwner (shown).
TfrmWizardProjetoCreate *StartProjectTutorial(QWidget *aOwner);
