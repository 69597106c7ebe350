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
    void paintEvent(QPaintEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;

private:
    QString FProject;
    QString FVersion;
    QString FTitle;
    QWidget *FClient = nullptr;
};

// The start-up splash.
class TfrmSplash : public TfrmBaseDLG
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *aOwner = nullptr);
};
