#include "uTextInput.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool TakesText(const QWidget *aWidget)
{
    if (!aWidget)
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(aWidget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(aWidget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QTextEdit *>(aWidget))
        return !edit->isReadOnly();
    if (qobject_cast<const QAbstractSpinBox *>(aWidget))
        return true;
    if (auto *combo = qobject_cast<const QComboBox *>(aWidget))
        return combo->isEditable();
    return false;
}
