/*
 * Provides a list of names with check boxes whose states are the result. A shared base builds the
 * widgets and reads the states, while two small subclasses supply the object names and the
 * caption. A caller fills the list with SetItems, runs the dialog and then asks for the checked or
 * unchecked names; these are read from the live items, so closing by Escape does not discard the
 * ticks.
 */
#include "ufrmSelectSome.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Leaves the window title and button text empty, because Caption is pure virtual and cannot be
// called until the subclass constructor runs.
TfrmCheckList::TfrmCheckList(const QString &aListName, QWidget *aOwner) : QDialog(aOwner)
{
    FList = new QListWidget(this);
    FList->setObjectName(aListName);
    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("btnFechar"));
    FClose->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FClose);
    layout->addLayout(buttons);
    connect(FClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(360, 420);
}

void TfrmCheckList::Retranslate()
{
    setWindowTitle(Caption());
    FClose->setText(tr("Fechar"));
    FList->setAccessibleName(Caption());
}

void TfrmCheckList::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(aEvent);
}

void TfrmCheckList::SetItems(const QStringList &aNames)
{
    FList->clear();
    for (const QString &name : aNames) {
        auto *item = new QListWidgetItem(name, FList);
        // Replaces the default flags instead of adding to them, which leaves dragging out.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (FList->count() > 0)
        FList->setCurrentRow(0);
}

void TfrmCheckList::SetChecked(int aIndex, bool aChecked)
{
    // An index outside the list yields a null item and is ignored.
    if (QListWidgetItem *item = FList->item(aIndex))
        item->setCheckState(aChecked ? Qt::Checked : Qt::Unchecked);
}

// Keeps list order and repeats duplicate names. With A checked and B unchecked, true gives A and
// false gives B.
QStringList TfrmCheckList::Items(bool aChecked) const
{
    QStringList names;
    for (int i = 0; i < FList->count(); ++i)
        if ((FList->item(i)->checkState() == Qt::Checked) == aChecked)
            names << FList->item(i)->text();
    return names;
}

QStringList TfrmCheckList::CheckedItems() const { return Items(true); }
QStringList TfrmCheckList::UncheckedItems() const { return Items(false); }

TfrmSelectSome::TfrmSelectSome(QWidget *aOwner) : TfrmCheckList(QStringLiteral("chklstSelectSome"), aOwner)
{
    setObjectName(QStringLiteral("frmSelectSome"));
    // Called here because Caption now resolves to this class.
    Retranslate();
}

QString TfrmSelectSome::Caption() const { return tr("Selecionar algumas"); }

TfrmRemoveGroupItens::TfrmRemoveGroupItens(QWidget *aOwner)
    : TfrmCheckList(QStringLiteral("chklstRemoveGroupItens"), aOwner)
{
    setObjectName(QStringLiteral("frmRemoveGroupItens"));
    Retranslate();
}

QString TfrmRemoveGroupItens::Caption() const { return tr("Marque os itens que serão removidos"); }
