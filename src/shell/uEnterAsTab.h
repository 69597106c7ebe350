#pragma once

#include <QObject>

// Makes the Enter key move the focus like Tab in the forms of one window: the window of the widget
// given as parent (the main window, with its docked and floating panels). Separate dialogs, file
// pickers and message boxes keep Enter for accepting. Without a widget parent it acts in every
// window. Buttons, multi-line texts and lists keep their own use of Enter.
class TEnterAsTab : public QObject
{
    Q_OBJECT
public:
    explicit TEnterAsTab(QObject *aParent = nullptr);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool aEnabled) { FEnabled = aEnabled; }

    // True when Enter acts as Tab for aWidget.
    bool Applies(const QWidget *aWidget) const;

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    bool FEnabled = true;
};
