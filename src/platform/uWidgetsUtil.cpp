#include "uWidgetsUtil.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

namespace {

// "&Marcas" -> "Marcas", "A && B" -> "A & B".
QString PlainCaption(const QString &aText)
{
    QString out;
    out.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        if (aText.at(i) != u'&') {
            out += aText.at(i);
        } else if (i + 1 < aText.size() && aText.at(i + 1) == u'&') {
            out += u'&';
            ++i;
        }
    }
    return out;
}

} // namespace

void SelectPageByCaption(QTabWidget *aPageControl, const QString &aCaption)
{
    if (!aPageControl)
        return;
    try {
        const QString wanted = aCaption.toUpper();
        for (int i = aPageControl->count() - 1; i >= 0; --i) {
            const QString text = aPageControl->tabText(i);
            if (text.toUpper() == wanted || PlainCaption(text).toUpper() == wanted) {
                aPageControl->setCurrentIndex(i);
                return;
            }
        }
    } catch (...) {
        // Selecting a page is a convenience; nothing that goes wrong here may stop the caller.
    }
}

void CentreOnOwner(QWidget *aWindow, QWidget *aOwner)
{
    if (!aWindow)
        return;
    QWidget *owner = aOwner ? aOwner->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : area;
    QRect frame = aWindow->frameGeometry();
    frame.moveCenter(around.center());
    if (area.isValid()) {
        frame.moveRight(qMin(frame.right(), area.right()));
        frame.moveBottom(qMin(frame.bottom(), area.bottom()));
        frame.moveLeft(qMax(frame.left(), area.left()));
        frame.moveTop(qMax(frame.top(), area.top()));
    }
    aWindow->move(frame.topLeft());
}
