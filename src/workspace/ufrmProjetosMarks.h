#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TMark;
class TMarkProject;
class TfrmProjetos;
namespace Ui { class TMarksPanel; }

// Page "Marcas de trechos do projeto": the mark editor, the groups and the marks grids.
// Controls carry their object names; the workspace window reaches them through ui.
class TMarksPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TMarksPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TMarksPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TMarksPanel> ui;
    // Every mark of aProject into the marks grid in index order, as MarkGridPut would put them one
    // by one (deleted marks left out; a name met again rewrites its row).
    void MarkGridPutAll(const TMarkProject &aProject);
    // Adds or updates the row of aMark (key: aOldName when not empty, else its name); column 0
    // is not touched. A deleted mark is not shown.
    void MarkGridPut(const TMark &aMark, const QString &aOldName);
    // The groups grid from the project's groups ("Padrão" in column 1 for a default group).
    void GroupsShow(const TMarkProject &aProject);

    TGridModel *FGroupsModel = nullptr; // jvstrngrdMarkGroupGroups
    TGridModel *FMarksModel = nullptr; // jvstrngrdMarkMarks
    TGridModel *FGroupItensModel = nullptr; // jvstrngrdMarkGroupItens

private:
    TfrmProjetos *FWorkspace = nullptr;
};
