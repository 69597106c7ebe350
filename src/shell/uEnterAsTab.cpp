/*
 * Turns a press of Return or Enter into a move of the keyboard focus. TfrmPrincipal installs the
 * object as a filter on the application, so eventFilter sees key presses before their target does;
 * it passes on those it does not handle and swallows the others. Applies limits the effect to
 * windows that belong to the parent widget.
 */
#include "uEnterAsTab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

TEnterAsTab::TEnterAsTab(QObject *aParent) : QObject(aParent)
{
}

bool TEnterAsTab::Applies(const QWidget *aWidget) const
{
    const auto *scope = qobject_cast<const QWidget *>(parent());
    if (!scope)
        return true;
    const QWidget *window = aWidget->window();
    if (window == scope->window())
        return true;
    // A floating panel of the main window is still one of its forms.
    const auto *dock = qobject_cast<const QDockWidget *>(window);
    return dock && dock->parentWidget() && dock->parentWidget()->window() == scope->window();
}

bool TEnterAsTab::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (!FEnabled || aEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(aWatched, aEvent);
    auto *key = static_cast<QKeyEvent *>(aEvent);
    // Keypad Enter carries KeypadModifier and Shift reverses the direction, so both are let in;
    // Enter with Ctrl or Alt passes through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return QObject::eventFilter(aWatched, aEvent);
    auto *widget = qobject_cast<QWidget *>(aWatched);
    // An application filter can meet one key press several times on its way through window and
    // widgets; only the focused widget's turn counts.
    if (!widget || widget != QApplication::focusWidget() || !Applies(widget))
        return QObject::eventFilter(aWatched, aEvent);
    // Controls with their own use of Enter keep it.
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget))
        return QObject::eventFilter(aWatched, aEvent);
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->view() && combo->view()->isVisible())
        return QObject::eventFilter(aWatched, aEvent);
    QWidget *window = widget->window();
    if (!window)
        return false;
    const bool backwards = key->modifiers() & Qt::ShiftModifier;
    QWidget *next = backwards ? widget->previousInFocusChain() : widget->nextInFocusChain();
    // The focus chain is a ring, so arriving back at widget ends the search when nothing else can
    // take the focus.
    while (next && next != widget && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
        next = backwards ? next->previousInFocusChain() : next->nextInFocusChain();
    if (next && next != widget)
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // The key is swallowed even when the focus had nowhere to go.
    return true;
}
