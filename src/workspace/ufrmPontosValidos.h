#pragma once

// "Pontos válidos": a small stay-on-top window listing the names of the marks (for the start or
// the end slider) or of the point notes (for the note slider). A double-click on a name hands it
// to the workspace, which puts that position on the slider. The window can collapse to its button
// bar ("Barra") and park at the bottom of the screen ("Minimizar/Retornar"); its place is kept in
// "PValidos.ini" (section "Positions", keys "Top" and "Left", shared by every instance).

#include <memory>

#include <QPoint>
#include <QWidget>

class QListWidget;
class QPushButton;

class TfrmPontosValidos : public QWidget
{
    Q_OBJECT
public:
    // Created hidden, owned by aOwner; reads its place from "PValidos.ini" in the program folder.
    explicit TfrmPontosValidos(QWidget *aOwner);
    // Writes its place.
    ~TfrmPontosValidos() override;

    // Which slider it serves: "MarkIni", "MarkFim" or "PointNote".
    QString iForm() const { return FForm; }
    void setiForm(const QString &aForm) { FForm = aForm; }
    bool iBarra() const { return FBarra; }

    void SetNames(const QStringList &aNames);
    // The first selected name, "None" when none is selected.
    QString ChosenName() const;

    // The buttons' actions.
    void Barra();
    void MinimizarRetornar();

    QListWidget *List() const { return FList; }

    // Window heights: expanded, and collapsed to the button bar.
    static constexpr int kExpandedHeight = 455;
    static constexpr int kBarHeight = 70;
    // Distance from the screen's bottom edge of a parked window.
    static constexpr int kParkedFromBottom = 150;

signals:
    // A name was double-clicked (ChosenName()).
    void Chosen(const QString &aName);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void Retranslate();
    void SavePosition(const QPoint &aPos);
    void SetBarra(bool aBarra);
    int ScreenHeight() const;

    QString FForm;
    bool FBarra = false;
    QPoint FSavedPos;
    bool FParked = false;
    QListWidget *FList = nullptr;
    QPushButton *FBtnBarra = nullptr;
    QPushButton *FBtnMinimizar = nullptr;
};
