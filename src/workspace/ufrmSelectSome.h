#pragma once

// Two small modal check lists of the marks page: "Selecionar algumas" (marks to select for a
// group) and "Marque os itens que serão removidos" (items to take out of a group). Each shows
// names with a check box and a button "Fechar"; the caller reads the checked names afterwards.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TfrmCheckList : public QDialog
{
    Q_OBJECT
public:
    // The names in order, none checked.
    void SetItems(const QStringList &aNames);
    QStringList CheckedItems() const;
    QStringList UncheckedItems() const;
    // Checks or unchecks every item (tests and the keyboard).
    void SetChecked(int aIndex, bool aChecked);

    QListWidget *List() const { return FList; }
    QPushButton *CloseButton() const { return FClose; }

protected:
    TfrmCheckList(const QString &aListName, QWidget *aOwner);
    void Retranslate();
    void changeEvent(QEvent *aEvent) override;
    virtual QString Caption() const = 0;

private:
    QStringList Items(bool aChecked) const;
    QListWidget *FList = nullptr;
    QPushButton *FClose = nullptr;
};

// "Selecionar algumas": the project's mark names; the checked ones get selected in the grid.
class TfrmSelectSome : public TfrmCheckList
{
    Q_OBJECT
public:
    explicit TfrmSelectSome(QWidget *aOwner);

protected:
    QString Caption() const override;
};

// "Marque os itens que serão removidos": the group's mark names; the checked ones leave it.
class TfrmRemoveGroupItens : public TfrmCheckList
{
    Q_OBJECT
public:
    explicit TfrmRemoveGroupItens(QWidget *aOwner);

protected:
    QString Caption() const override;
};
