#pragma once

#include <memory>

#include <QWidget>

class QToolButton;
class QLabel;
class QSlider;
class TGroupItemsModel;
class TGroupsModel;
class TMarksModel;
class TMark;
class TMarkProject;
class TMarkGridPictures;
class TOpenProject;
class TProjectUndo;
class TWorkspaceOptions;
class TWorkspacePlayer;
namespace Ui { class TMarksPanel; }

// Page "Marcas de trechos do projeto": the mark editor, the groups and the marks grids.
//   ufrmProjetosMarks.cpp        bars, labels, the mark editor, loading a mark
//   ufrmProjetosMarksGroups.cpp  groups, their items, the selection for groups, grid reordering
//   ufrmProjetosMarksKeys.cpp    marking by keyboard
class TMarksPanel : public QWidget
{
    Q_OBJECT
public:
    // Edits aOpen; its changes are kept on aUndo; the editor is cleared as aOptions say.
    TMarksPanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TProjectUndo &aUndo, QWidget *aParent = nullptr);
    // The player the editor reads and drives (handed over once it is made; nullptr: none).
    void SetPlayer(TWorkspacePlayer *aPlayer) { FPlayer = aPlayer; }
    // The marking keys (I, O, M, K, ",", ".", "[", "]", L, and with Alt) act inside aScope.
    void SetupKeys(QWidget *aScope);
    ~TMarksPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    // The marks grid read again from the open project in index order (deleted marks left out; a
    // name met again takes the row of the first). Later changes show by themselves.
    void MarkGridPutAll();
    // The groups grid read again from the project's groups ("Padrão" in column 1 for a default
    // group).
    void GroupsShow();
    // The grids' models (marks, groups, the items of the group chosen).
    TMarksModel *MarksModel() const { return FMarksModel; }
    TGroupsModel *GroupsModel() const { return FGroupsModel; }
    TGroupItemsModel *GroupItemsModel() const { return FGroupItensModel; }
    // The marks grid's picture column.
    TMarkGridPictures *MarkPictures() const { return FMarkPictures; }
    // The mark the editor shows (nullptr: none, or a new one not inserted yet).
    TMark *EditedMark() const { return FEditedMark; }
    // Clears the mark editor ("Mark" of ClearControls): name, text, the bars unless aKeepBars.
    void ClearMarkEditor(bool aKeepBars);
    // Clears the group editor ("MarkGroupIns"): name, "Padrão", one repetition.
    void ClearGroupEditor();
    // The editor's start and end bars (ms). The setters move a bar as the window does (its handler
    // then does nothing).
    qint32 MarkStart() const;
    qint32 MarkEnd() const;
    void SetMarkStart(qint32 aMs);
    void SetMarkEnd(qint32 aMs);
    // A bar as the user moves it (its handler runs).
    void MoveMarkBar(bool aEnd, qint32 aMs);
    // The page controls back to their first pages.
    void ShowFirstPages();
    // The editor's buttons enabled for a mode: "None", "New", "Edit".
    void Buttons(const QString &aMode);
    // The media's length aLength (ms) became known: the bars' range; the start bar back to 0 and
    // the end bar to the end when asked (the bars' handlers do nothing meanwhile).
    void ApplyMediaLength(qint32 aLength, bool aResetStart, bool aResetEnd);
    // Whether the mark editor is the page shown (in the window's page "Marcas" too).
    bool EditorShown() const;
    // A new mark from aStart to aEnd (ms) proposed in the editor, as "Nova" does, with its name
    // selected for typing; the editor's page is shown.
    void ProposeMark(qint32 aStart, qint32 aEnd);

signals:
    // The link "Pontos válidos" beside the start bar (false) or the end bar (true) was clicked.
    void PontosValidosAsked(bool aEnd);
    // A click in the groups grid chose the group aName (empty: a row without a group).
    void GroupClicked(const QString &aName);

public:

    // Bars and labels.
    void advtrckbrMarkInicioChange(int aValue);
    void advtrckbrMarkFimChange(int aValue);
    // Duration label := end label time - start label time ("00:00:00" when the end lies before).
    void ShowDuration();
    void lblTrackMarkInicioDblClick(); // start := the player's position
    void lblTrackMarkFimDblClick();    // pause; end := the player's position
    void lbl6DblClick();               // "Alternar para Marca Final"
    void lblFinalAnteriorDblClick();   // "Ultimo final"
    // Bars back to the last start and end worked with (after "Salvar").
    void RestoreMarkBars();

    // The mark editor.
    void btnMarkNewClick();
    void btnMarkAddClick();
    void btnMarkDelClick();
    void btn3Click();
    // Inserts, modifies, renames or copies the mark held by the editor under aName. False when
    // nothing was saved (a new mark whose name the project already has, or no open project).
    bool SaveMark(const QString &aName);
    // Loads the mark of marks-grid row aRow (from 1) into the editor.
    void jvstrngrdMarkMarksDblClick(int aRow);
    // Shows a mark of the open project: its row selected in the marks grid and the mark loaded
    // into the editor, as a double-click on the row does. False when the grid has no such mark.
    bool ShowMark(const QString &aName);
    // Shows a group: its row selected in the groups grid, its marks listed beside it.
    bool ShowGroup(const QString &aName);

    // Groups (ufrmProjetosMarksGroups.cpp).
    void btnMarkGroupAddClick();
    void jvstrngrdMarkGroupGroupsClick(int aRow);
    void GroupItemsShow(const QString &aGroupName);
    void Definirselecionadocomopadro1Click();
    void ApagarGrupo1Click();
    void Removeritens1Click();
    void Selecionartodas1Click();
    void Selecionaralgumas1Click();
    void Desselecionartodas1Click();
    bool AnyMarkSelected() const;
    // Moves data row aFrom of the marks grid to aTo (rows from 1; the rows between shift).
    void MoveMarkRow(int aFrom, int aTo);

    // Keyboard marking (ufrmProjetosMarksKeys.cpp): the keys act while no text box has the focus.
    // A name for a mark inserted by key when the editor holds none: "Marca N", the first N free.
    QString NextFreeMarkName() const;
    void KeyInsertMark();
    void KeyPlayPause();
    void KeyNextFrame();
    void KeyPrevFrame();
    void KeyLoopForever();
    void KeyNextTrecho();
    void KeyPrevTrecho();

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void SetupGroups();
    void RetranslateKeys();
    // The open project for the editor's actions, nullptr when none is open.
    TMarkProject *OpenProject() const;
    // The selected data row of a grid view (from 1), -1 when none.
    int SelectedGroupRow() const;
    qint32 PlayerTime() const;
    // A bar moved by the window (FOpen->MarkMove() on meanwhile).
    void SetBar(QSlider *aBar, qint32 aValue);

    const std::unique_ptr<Ui::TMarksPanel> ui;
    TOpenProject &FOpen;
    const TWorkspaceOptions &FOptions;
    TProjectUndo &FUndo;
    TWorkspacePlayer *FPlayer = nullptr;
    TGroupsModel *FGroupsModel = nullptr;       // jvstrngrdMarkGroupGroups
    TMarksModel *FMarksModel = nullptr;         // jvstrngrdMarkMarks
    TGroupItemsModel *FGroupItensModel = nullptr; // jvstrngrdMarkGroupItens
    TMarkGridPictures *FMarkPictures = nullptr;   // the marks grid's pictures
    TMark *FEditedMark = nullptr; // the mark loaded into the editor
    // "Cor" of the mark editor (the mark loaded) and of the group list (the group selected):
    // the timeline's palette.
    QToolButton *FMarkColour = nullptr;
    QToolButton *FGroupColour = nullptr;
    int FDragRow = -1;      // marks-grid row pressed for a drag (from 1)
    bool FDragging = false;
    QPoint FDragStart;
};
