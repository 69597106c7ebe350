#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TfrmProjetos;
namespace Ui { class TProjectPanel; }

// Page "Projetos": the open project's name, description, buttons and found projects.
// Controls carry their object names; the workspace window reaches them through ui.
class TProjectPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TProjectPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TProjectPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();
    // The buttons enabled for a mode: "None", "New", "Edit", "Create"; any other text changes
    // nothing.
    void Buttons(const QString &aMode);
    bool SaveEnabled() const;
    // The project's folder and media extension as the page shows them; the panel of a backup
    // left behind hidden.
    void ShowFolder(const QString &aFolder);
    void ShowMediaExt(const QString &aExt);
    void HideStaleBackup();
    // The notice of the conflict copies that sync tools left beside the chosen media's mark files
    // (full paths, as MarkFilesOfMedia finds them): shown while there is one, hidden for none.
    // It stays until another media is chosen.
    void ShowConflictCopies(const QStringList &aFiles);
    QStringList ConflictCopiesShown() const { return FConflictCopies; }

signals:
    // The page's buttons, a double-click on a found project (its grid row, from 1).
    void CreateClicked();
    void SaveClicked();
    void CloseSaveClicked();
    void CloseNoSaveClicked();
    void DeleteClicked();
    void FoundProjectChosen(int aRow);
    void RestoreBackupClicked();
    void DiscardBackupClicked();

public:

    const std::unique_ptr<Ui::TProjectPanel> ui;
    TGridModel *FProjectNamesModel = nullptr; // jvstrngrdProjectNames

    // The stale-backup notice got a new text: its room follows.
    void StaleBackupTextChanged();

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void FitLabel(class QLabel *aLabel);
    void ShowConflictCopiesText();

    TfrmProjetos *FWorkspace = nullptr;
    QStringList FConflictCopies;
};
