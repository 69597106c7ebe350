#pragma once

// The separate player window, the full-screen form, the "Erro na execução da mídia" dialog and
// the animation shown behind the video for audio.

#include <QDialog>
#include <QWidget>

class QTimer;

// Caption "Player"; stays on top; refuses to close while FCanClose is false and hides otherwise.
class TfrmPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPlayer(QWidget *aOwner = nullptr);
    bool FCanClose = false;

protected:
    void closeEvent(QCloseEvent *aEvent) override;
};

// Borderless, black, on top, covering one monitor; any key that types a character (Escape
// included) closes it.
class TFullScreenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFullScreenForm(QWidget *aOwner = nullptr);
    void done(int aResult) override;

signals:
    // The form is about to close, in whatever way (a key, the window manager): closing a window
    // destroys the native windows inside it, so what must outlive the form is taken out here.
    void Closing();

protected:
    void keyPressEvent(QKeyEvent *aEvent) override;
};

// The dialog shown when a chosen video does not play.
class TfrmNOExecInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNOExecInfo(QWidget *aOwner = nullptr);
    static QString ConverterUrl();
    // The dialog's text without its markup (for a service that shows no windows).
    QString Text() const;
};

// A note that moves while audio plays (in place of the video surface).
class TAudioAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit TAudioAnimation(QWidget *aParent = nullptr);
    void SetAnimated(bool aOn);
    bool IsAnimated() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;

private:
    QTimer *FTimer;
    int FFrame = 0;
};
