#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QDockWidget;
class QTabWidget;

// One tab of the side bar: a page of the page control with a window docked into it.
class TcxTab
{
public:
    TcxTab(const QString &aName, QTabWidget *aPGC, QWidget *aForm);
    ~TcxTab();
    void Show(bool aShow);
    void Retranslate();
    QString iName() const { return FName; }
    QWidget *Form() const { return FForm; }
    QWidget *Sheet() const { return FTab; }

private:
    QPointer<QWidget> FTab;
    QPointer<QWidget> FForm;
    QString FName;
    QTabWidget *FPgc;
};

class TcxTabManager
{
public:
    explicit TcxTabManager(QTabWidget *aPgc);
    ~TcxTabManager();
    // Adds a tab for aForm unless a tab with exactly this name exists; does not activate it.
    void Docar(const QString &aName, QWidget *aForm);
    void Show(const QString &aName, bool aShow);
    void Retranslate();
    bool TabExists(const QString &aName) const;
    int Count() const { return FCount; }
    QStringList Names() const;

private:
    QTabWidget *FPgc;
    QList<TcxTab *> FTabs;
    int FIndex = -1;
    int FCount = 0;
};

// The side bar "Left Bar": tool windows as tabs of the page control pgcUtilities.
class TfrmLeftBar : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLeftBar(QWidget *aOwner = nullptr);
    ~TfrmLeftBar() override;

    // Docks the side bar into the panel, client-aligned, and shows it.
    void MostraForm(QDockWidget *aDockPanel);
    // Opens the tool window named aForm; the base does nothing.
    virtual void Docar(const QString &aForm, const QString &aParam);
    void ShowTab(const QString &aTab, bool aShow);
    bool IsDocked(const QString &aTab) const;

    QTabWidget *pgcUtilities = nullptr;
    TcxTabManager *Tabs() const { return FTabs; }

protected:
    void DockTab(const QString &aName, QWidget *aForm);
    void closeEvent(QCloseEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    QDockWidget *FPanel = nullptr;
    TcxTabManager *FTabs = nullptr;
};

// The product's side bar: "Configurações" and the account windows.
class TfrmLeftBar1 : public TfrmLeftBar
{
    Q_OBJECT
public:
    explicit TfrmLeftBar1(QWidget *aOwner = nullptr);
    void Docar(const QString &aForm, const QString &aParam) override;
};
