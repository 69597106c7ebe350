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

void KeepClearOf(QWidget *aWindow, const QList<const QWidget *> &aOthers)
{
    if (!aWindow)
        return;
    QList<QRect> taken;
    for (const QWidget *other : aOthers)
        if (other && other != aWindow && other->isVisible())
            taken.append(other->frameGeometry());
    const QRect frame = aWindow->frameGeometry();
    const auto clear = [&taken](const QRect &aRect) {
        for (const QRect &r : std::as_const(taken))
            if (r.intersects(aRect))
                return false;
        return true;
    };
    if (clear(frame))
        return;
    QScreen *screen = aWindow->screen() ? aWindow->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Slides aRect along the side it was put on until it lies inside the area where it can.
    const auto inside = [&area](QRect aRect) {
        if (aRect.height() <= area.height())
            aRect.moveTop(qBound(area.top(), aRect.top(), area.bottom() - aRect.height() + 1));
        if (aRect.width() <= area.width())
            aRect.moveLeft(qBound(area.left(), aRect.left(), area.right() - aRect.width() + 1));
        return aRect;
    };
    for (const QRect &covered : std::as_const(taken)) {
        if (!covered.intersects(frame))
            continue;
        QRect right = frame, left = frame, below = frame, above = frame;
        right.moveLeft(covered.right() + 1);
        left.moveRight(covered.left() - 1);
        below.moveTop(covered.bottom() + 1);
        above.moveBottom(covered.top() - 1);
        for (const QRect &side : {right, left, below, above}) {
            const QRect placed = area.isValid() ? inside(side) : side;
            if ((!area.isValid() || area.contains(placed)) && clear(placed)) {
                aWindow->move(placed.topLeft());
                return;
            }
        }
        return;
    }
}
