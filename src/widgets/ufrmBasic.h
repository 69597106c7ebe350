#pragma once

#include <QFrame>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

// Makes the program's built-in pictures (":/quorvel/...") available; the resources live in a
// static library, so they are registered on first use.
void EnsureShellResources();

// Unsaved state of a content window; the session machinery asks before closing one in aModified.
enum TBasicFrmStatus { aModified, aOK };

// Title frame of every content window: picture, gradient header and the close button "X".
class TFrameTop : public QFrame
{
    Q_OBJECT
public:
    explicit TFrameTop(QWidget *aParent = nullptr);
    QLabel *Image1 = nullptr;
    QLabel *Titulo = nullptr;
    QToolButton *btnCloseForm = nullptr;

protected:
    void paintEvent(QPaintEvent *aEvent) override;
};

// Base of the content windows docked into the work area of the main window. Derived windows put
// their controls into ClientArea() (a plain widget under the title frame).
class TfrmBasic : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBasic(QWidget *aOwner = nullptr);

    TBasicFrmStatus iBasicFrmStatus() const { return FBasicFrmStatus; }
    void setiBasicFrmStatus(TBasicFrmStatus aValue) { FBasicFrmStatus = aValue; }

    // With aParent: docks into it (the parent widget gets left alignment at left 0, top 5), the
    // window fills it and is shown. Without a parent: shown modally when aModal, else shown.
    virtual void MostraForm(QWidget *aParent, bool aModal);

    TFrameTop *FrameTop1 = nullptr;
    QWidget *ClientArea() const { return FClient; }
    // The header text of the title frame ("Brivo System BR - Buscando o futuro" by default).
    void SetHeader(const QString &aText);
    QString Header() const;

protected:
    void changeEvent(QEvent *aEvent) override;
    // Called on a language change: derived windows set their texts again through tr().
    virtual void RetranslateUi();

private:
    TBasicFrmStatus FBasicFrmStatus = aOK;
    QWidget *FClient = nullptr;
    QString FHeaderSource; // set by SetHeader; empty: the default header
};
