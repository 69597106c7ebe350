#pragma once

#include <QObject>

// Makes the Enter key move the focus like Tab in every window of the program. Buttons, multi-line
// texts and lists keep their own use of Enter.
class TEnterAsTab : public QObject
{
    Q_OBJECT
public:
    explicit TEnterAsTab(QObject *aParent = nullptr);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool aEnabled) { FEnabled = aEnabled; }

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    bool FEnabled = true;
};
