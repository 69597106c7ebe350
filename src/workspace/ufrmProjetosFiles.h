#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TfrmProjetos;
namespace Ui { class TFilesPanel; }

// Page "Arquivos": masks, file name and the file list of the chosen folder.
// Controls carry their object names; the workspace window reaches them through ui.
class TFilesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFilesPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TFilesPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TFilesPanel> ui;

    // Page "Arquivos" shown again: the file list's mask goes back to "*.*" (the mask combo keeps
    // its text).
    void ShowAllFiles();
    // Brings the folder browser and the file list back to aFile (the project's media file).
    void FindFileAgain(const QString &aFile);

private:
    TfrmProjetos *FWorkspace = nullptr;
};
