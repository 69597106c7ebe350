#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TfrmProjetos;
namespace Ui { class TAcompanhaPanel; }

// Left page "Acompanhamento": the mark and the note under the play position.
// Controls carry their object names; the workspace window reaches them through ui.
class TAcompanhaPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TAcompanhaPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TAcompanhaPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TAcompanhaPanel> ui;
    TGridModel *FAcompanhaMarkModel = nullptr; // jvstrngrdAcompanhaMark
    TGridModel *FAcompanhaPNLinksModel = nullptr; // jvstrngrdAcompanhaPNLinks

private:
    TfrmProjetos *FWorkspace = nullptr;
};
