#pragma once

#include <functional>

#include <QDialog>
#include <QLabel>
#include <QPointer>

class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;

// A label that scrolls its text from right to left.
class TScrollingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TScrollingLabel(QWidget *aParent = nullptr);
    void StartScroll();
    void StopScroll();
    bool Scrolling() const;
    // Where the text is drawn from now: a text that fits glides from the right edge to the left
    // and back, whole all the time; a longer one runs through the label from right to left.
    int TextLeft() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    QTimer *FTimer = nullptr;
    int FOffset = 0;
};

// The about box "Sobre": project name, version, a page control whose page "Sobre" the product's
// box fills.
class TFrmSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSobre(QWidget *aOwner = nullptr);

    QString _iTitle() const { return FTitle; }
    // Sets the caption to "Sobre - " followed by the value.
    void set_iTitle(const QString &aValue);
    QString _iVersion() const { return FVersion; }
    void set_iVersion(const QString &aValue);
    QString _iProject() const { return FProject; }
    // Stops the project label's scrolling, sets the text and starts the scrolling again.
    void set_iProject(const QString &aValue);

    QLabel *lblProjeto = nullptr;
    TScrollingLabel *jvbLabelProject = nullptr;
    QLabel *lblVersaoCaption = nullptr;
    QLabel *jvLabelVersao = nullptr;
    QLabel *lblAtualizacao = nullptr;
    QLabel *imgLogo = nullptr;
    QTabWidget *pgcSobre = nullptr;
    QWidget *tsSobre = nullptr;

protected:
    void changeEvent(QEvent *aEvent) override;
    virtual void RetranslateUi();

private:
    QString FTitle;
    QString FVersion;
    QString FProject;
};

// The product's about box: the greeting text with the update warning and the button "Atualizar".
class TFrmSobre1 : public TFrmSobre
{
    Q_OBJECT
public:
    explicit TFrmSobre1(QWidget *aOwner = nullptr);

    // Runs the program update. Empty until an updater is installed: the button is then disabled
    // and says so in its hint.
    static std::function<void(TFrmSobre1 *aBox)> &UpdateHandler();

    QTextBrowser *mmoSobre = nullptr;
    QLabel *lblRecomendo = nullptr;
    QLabel *lblAplicavel = nullptr;
    QPushButton *btnAtualizar = nullptr;

protected:
    void RetranslateUi() override;
};

extern QPointer<TFrmSobre1> FrmSobre1;
