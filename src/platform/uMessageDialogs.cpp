#include "uMessageDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "common/Util.h"

namespace {

QString Caption(const QString &aCaption)
{
    return aCaption.isEmpty() ? AppTitle() : aCaption;
}

// A message box says which program speaks: its caption followed by the program's title.
QString BoxTitle(const QString &aCaption)
{
    if (aCaption.isEmpty() || aCaption == AppTitle())
        return AppTitle();
    return aCaption + QStringLiteral(" - ") + AppTitle();
}

// Every box carries an icon; a message that names none is information.
QMessageBox::Icon BoxIcon(TDialogService::TIcon aIcon)
{
    switch (aIcon) {
    case TDialogService::diWarning:
        return QMessageBox::Warning;
    case TDialogService::diError:
        return QMessageBox::Critical;
    case TDialogService::diInformation:
    case TDialogService::diNone:
        break;
    }
    return QMessageBox::Information;
}

// Without an owner the box is centred on the window the user works in, not on the screen.
QWidget *BoxParent(QWidget *aParent)
{
    return aParent ? aParent : QApplication::activeWindow();
}

} // namespace

void TMessageDialogs::Message(QWidget *aParent, const QString &aCaption, const QString &aText, TIcon aIcon)
{
    QMessageBox box(BoxIcon(aIcon), BoxTitle(aCaption), aText, QMessageBox::Ok, BoxParent(aParent));
    box.setObjectName(QStringLiteral("dlgMessage"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool TMessageDialogs::Ask(QWidget *aParent, const QString &aCaption, const QString &aText)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle(aCaption), aText, QMessageBox::Yes | QMessageBox::No,
                    BoxParent(aParent));
    box.setObjectName(QStringLiteral("dlgAsk"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TMessageDialogs", "&Sim"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("TMessageDialogs", "&Não"));
    return box.exec() == QMessageBox::Yes;
}

int TMessageDialogs::Choose(QWidget *aParent, const QString &aCaption, const QString &aText, const QStringList &aButtons)
{
    QMessageBox box(QMessageBox::Warning, Caption(aCaption), aText, QMessageBox::NoButton, aParent);
    box.setObjectName(QStringLiteral("dlgChoose"));
    QList<QAbstractButton *> buttons;
    for (const QString &text : aButtons)
        buttons << box.addButton(text, QMessageBox::ActionRole);
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QCoreApplication::translate("TMessageDialogs", "Cancelar"));
    box.setEscapeButton(cancel);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

QString TMessageDialogs::OpenFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder,
                                      const QString &aFilter)
{
    return QFileDialog::getOpenFileName(aParent, Caption(aCaption), aFolder, QtFilter(aFilter));
}

QString TMessageDialogs::ExistingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder)
{
    return QFileDialog::getExistingDirectory(aParent, Caption(aCaption), aFolder);
}

QString TMessageDialogs::SaveFileName(QWidget *aParent, const QString &aCaption, const QString &aFile,
                                      const QString &aFilter)
{
    return QFileDialog::getSaveFileName(aParent, Caption(aCaption), aFile, QtFilter(aFilter));
}

// Rewrites description and mask pairs into Qt's form: "Images|*.png;*.jpg|All|*.*" becomes "Images
// (*.png *.jpg);;All (*)". Text without a bar, or already holding ";;", is returned unchanged.
QString TMessageDialogs::QtFilter(const QString &aFilter)
{
    if (!aFilter.contains(u'|') || aFilter.contains(QLatin1String(";;")))
        return aFilter;
    const QStringList parts = aFilter.split(u'|');
    QStringList filters;
    // Needs both halves of a pair, so a last description without masks is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &mask : masks) {
            mask = mask.trimmed();
            // In Qt "*.*" would match only names containing a dot; "*" also takes names without an
            // extension.
            if (mask == QLatin1String("*.*"))
                mask = QStringLiteral("*");
        }
        // Both values go into one arg call, so a "%2" inside a description is not taken for the
        // placeholder.
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i).trimmed(), masks.join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}
