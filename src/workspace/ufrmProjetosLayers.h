#pragma once

// Left page "Camadas": the mark files other people keep for the media chosen, each with a check
// box (shown on the timeline or not) and a colour, and what the layer selected holds (its marks,
// groups and point notes). An item of a layer is played ("Reproduzir": a mark as an excerpt, a
// group as its excerpts, a note from its position) and copied into the user's open project
// ("Copiar para o meu projeto", one change on the undo stack). The layers themselves are kept by
// TProjectLayers and only ever read; this page draws them on the timeline too.

#include <memory>
#include <vector>

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmProjetos;
class TMarkProject;
class TMarkProjectTimelineSource;
class TProjectLayers;

class TLayersPanel : public QWidget
{
    Q_OBJECT
public:
    // What of a layer is chosen: a mark, a group or a point note, by name.
    enum TItemKind { ikNone, ikMark, ikGroup, ikNote };

    explicit TLayersPanel(TfrmProjetos *aWorkspace);
    ~TLayersPanel() override;

    TProjectLayers &Layers() const { return *FLayers; }
    void Retranslate();

    // The layer shown in the list's current row (-1: none), and the item chosen of it.
    int CurrentLayer() const;
    TItemKind CurrentKind() const { return FKind; }
    QString CurrentName() const { return FName; }
    // Chooses item aName of layer aLayer (the list and the tree follow).
    void ChooseItem(int aLayer, TItemKind aKind, const QString &aName);
    // "Reproduzir" and "Copiar para o meu projeto" on the chosen item.
    void PlayChosen();
    void CopyChosen();

    QListWidget *List() const { return lstLayers; }
    QTreeWidget *Items() const { return tvLayerItems; }

private:
    void FillList();
    void UpdateRow(int aLayer);
    void FillItems();
    void ShowChosen();
    void UpdateTimeline();
    void LayerAboutToRead(int aLayer);
    void LayerRead(int aLayer);
    void ShowLayerMenu(int aViewLayer, int aMark, int aNote, const QPoint &aGlobal);
    void ChooseColour();
    // The layer of the timeline's layer aViewLayer (-1 when none).
    int LayerOfView(int aViewLayer) const;
    // The project of layer aLayer now, asked for at each step of play (it may be read again).
    static TMarkProject *ProjectNow(TProjectLayers *aLayers, const QString &aPath);

    TfrmProjetos *FWorkspace;
    TProjectLayers *FLayers; // owned (child)
    QLabel *lblLayersInfo = nullptr;
    QListWidget *lstLayers = nullptr;
    QPushButton *btnLayerColour = nullptr;
    QMenu *FColourMenu = nullptr;
    QTreeWidget *tvLayerItems = nullptr;
    QPlainTextEdit *mmoLayerItem = nullptr;
    QPushButton *btnLayerPlay = nullptr;
    QPushButton *btnLayerCopy = nullptr;
    QMenu *FLayerMenu = nullptr;
    bool FFilling = false;

    // The timeline's layers: the shown layers in list order, each through a source of its own.
    std::vector<int> FViewLayers;
    std::vector<std::unique_ptr<TMarkProjectTimelineSource>> FSources;

    QString FItemsOf; // the layer (its file) whose items the tree shows
    TItemKind FKind = ikNone;
    QString FName;
};
