#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TfrmProjetos;
namespace Ui { class TFolderBrowserPanel; }

// Left page "Folder Browser": recent folders, drives, folder tree.
// Controls carry their object names; the workspace window reaches them through ui.
class TFolderBrowserPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFolderBrowserPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TFolderBrowserPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TFolderBrowserPanel> ui;
    TGridModel *FRecentFoldersModel = nullptr; // stgRecentFolders

private:
    TfrmProjetos *FWorkspace = nullptr;
};
