#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

// Base of the shell's shaped dialogs (splash, crash dialog): borderless, shaped by a mask, with a
// background picture, an icon at the right, the header "Titulo" and the labels of project and
// version.
class TfrmBaseDLG : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmBaseDLG(QWidget *aOwner = nullptr, const QSize &aSize = QSize(700, 431));

    QString _iProject() const { return FProject; }
    void set_iProject(const QString &aValue);
    QString _iVersion() const { return FVersion; }
    void set_iVersion(const QString &aValue);
    QString _iTitle() const { return FTitle; }
    void set_iTitle(const QString &aValue);

    // Shows the dialog without waiting.
    virtual void MostraForm();

    QLabel *Titulo = nullptr;
    QLabel *lblVersao = nullptr;
    QLabel *lblProject = nullptr;
    QLabel *imgIcon = nullptr;
    // Area under the header where derived dialogs put their own controls.
    QWidget *ClientArea() const { return FClient; }

protected:
    // Lets the user resize the dialog from aMinimum up (a grip at the bottom right corner, the
    // borderless dialog has no frame to drag); it first opens at aShareOfScreen of the screen's
    // room, never below aMinimum. The header and the client area follow its size.
    void SetResizable(const QSize &aMinimum, qreal aShareOfScreen);
    void paintEvent(QPaintEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;

private:
    void PlaceParts();
    QString FProject;
    QString FVersion;
    QString FTitle;
    QWidget *FClient = nullptr;
    QWidget *FGrip = nullptr;
    qreal FShareOfScreen = 0; // 0: the dialog keeps its size
    bool FSized = false;
};

// The start-up splash.
class TfrmSplash : public TfrmBaseDLG
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *aOwner = nullptr);
};
