#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TfrmProjetos;
namespace Ui { class TConfigPanel; }

// Page "Configurações": the workspace options kept in "ConfigMark.ini".
// Controls carry their object names; the workspace window reaches them through ui.
class TConfigPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TConfigPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TConfigPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TConfigPanel> ui;

    // Item index of "Como tocar uma pasta" (0..2); out of range is ignored.
    int PlayerTocarIndex() const;
    void SetPlayerTocarIndex(int aIndex);

private:
    TfrmProjetos *FWorkspace = nullptr;
};
