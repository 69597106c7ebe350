#pragma once

#include <memory>

#include <QStringList>
#include <QWidget>

class TGridModel;
class TOpenProject;
namespace Ui { class TProjectPanel; }

// Page "Projetos": the open project's name, description, buttons and found projects.
class TProjectPanel : public QWidget
{
    Q_OBJECT
public:
    // Its exchange and link buttons follow aOpen.
    explicit TProjectPanel(const TOpenProject &aOpen, QWidget *aParent = nullptr);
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
    // "Exportar marcas…", "Importar marcas…", "Verificar links".
    void ExportClicked();
    void ImportClicked();
    void CheckLinksClicked();
    // "Sugerir marcas…".
    void SuggestClicked();

public:
    // The name box (the mark file's name).
    QString ProjectName() const;
    void SetProjectName(const QString &aName);
    // The description: a long one is shown in steps between other events (the first at once);
    // its long lines are cut to be shown.
    void ShowProjectText(const QString &aText);
    void ClearProjectText();
    // The description to store: false when it was shown cut and the user left it as it was (the
    // project then keeps its own text). What is still pending is shown first.
    bool TypedProjectText(QString &aText);
    // The found projects ("Nome do Projeto", rows from 1): their names, filling and clearing.
    QString FoundProjectName(int aRow) const;
    QStringList FoundProjectNames() const;
    void ShowFoundProjects(const QStringList &aNames);
    void ClearFoundProjects();
    // The notice of a backup left behind: its text, shown or hidden.
    void ShowStaleBackup(const QString &aText, bool aVisible);

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    // The stale-backup notice got a new text: its room follows.
    void StaleBackupTextChanged();
    void ShowProjectTextStep();
    void FinishProjectText(); // shows what is pending at once (before the text is read)
    void FitLabel(class QLabel *aLabel);
    void ShowConflictCopiesText();

    const std::unique_ptr<Ui::TProjectPanel> ui;
    TGridModel *FProjectNamesModel = nullptr; // jvstrngrdProjectNames
    const TOpenProject &FOpen;
    QString FProjectTextShown; // the description as shown when its long lines were cut, else empty
    QString FProjectTextPending; // the part of a long description still to be shown, in steps
    QStringList FConflictCopies;
};
