#pragma once

#include <memory>

#include <QWidget>

class TGridModel;
class TMarkProject;
class TPointNote;
class TfrmProjetos;
namespace Ui { class TPointNotePanel; }

// Page "Nota de posição": the note editor, its links and the notes grid.
// Controls carry their object names; the workspace window reaches them through ui.
class TPointNotePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TPointNotePanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TPointNotePanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    const std::unique_ptr<Ui::TPointNotePanel> ui;
    // Every note of aProject into the notes grid in index order, as PointNoteGridPut would put
    // them one by one (deleted notes left out; a name met again rewrites its row).
    void PointNoteGridPutAll(const TMarkProject &aProject);
    // Adds or updates the row of aNote (key: aOldName when not empty, else its name); column 0
    // is not touched. A deleted note is not shown.
    void PointNoteGridPut(const TPointNote &aNote, const QString &aOldName);

    TGridModel *FLinksModel = nullptr; // jvstrngrdPointNoteLinks
    TGridModel *FNotesModel = nullptr; // jvstrngrdPointNoteALL

private:
    TfrmProjetos *FWorkspace = nullptr;
};
