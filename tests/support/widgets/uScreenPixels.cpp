#include "uScreenPixels.h"

#include <functional>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {
double Share(const QRect &aGlobal, int aStep, const std::function<bool(const QColor &)> &aCounts)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QImage image =
        screen->grabWindow(0, aGlobal.x(), aGlobal.y(), aGlobal.width(), aGlobal.height()).toImage();
    int hits = 0;
    int total = 0;
    for (int y = 0; y < image.height(); y += aStep)
        for (int x = 0; x < image.width(); x += aStep, ++total)
            if (aCounts(image.pixelColor(x, y)))
                ++hits;
    return total ? double(hits) / total : 0;
}
} // namespace

QRect GlobalRect(const QWidget *aWidget)
{
    return QRect(aWidget->mapToGlobal(QPoint(0, 0)), aWidget->size());
}

double ColouredShare(const QRect &aGlobal)
{
    return Share(aGlobal, 3, [](const QColor &c) { return c.hsvSaturation() > 90 && c.value() > 90; });
}

double RedShare(const QRect &aGlobal)
{
    return Share(aGlobal, 2, [](const QColor &c) { return c.red() > 240 && c.green() < 20 && c.blue() < 20; });
}
