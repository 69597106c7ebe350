#pragma once

#include <memory>

#include <QWidget>

class TWorkspaceOptions;
namespace Ui { class TConfigPanel; }

// Page "Configurações": the controls of the workspace options. They show the options they are
// given and write every change back at once; the rest of the workspace reads the options.
class TConfigPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TConfigPanel(TWorkspaceOptions &aOptions, QWidget *aParent = nullptr);
    ~TConfigPanel() override;

    // Texts again in the current language (designer texts).
    void Retranslate();
    // The page's tabs back to their first pages.
    void ShowFirstPages();

private:
    // The controls from the options.
    void ShowOptions();

    const std::unique_ptr<Ui::TConfigPanel> ui;
    TWorkspaceOptions &FOptions;
};
