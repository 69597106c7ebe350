/*
 * Paints a signal picture, a status lamp and a clock entirely in code, each fitted to the largest
 * square its widget allows. Setters and timers change fields and call update(); Qt then calls
 * paintEvent, which draws from that state. The signal's timer doubles as its on/off state: while
 * it runs, the picture is coloured and moves. The clock reads TClock at construction and at each
 * tick, so the time it paints, returns and emits is the same value.
 */
#include "uConnectionWidgets.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "common/uClock.h"

TAnimatedSignal::TAnimatedSignal(QWidget *aParent) : QWidget(aParent)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(180);
    connect(FTimer, &QTimer::timeout, this, [this] {
        // The frame runs 0, 1, 2, 3 and back to 0, one step per 180 ms, so a full round takes 720
        // ms.
        FFrame = (FFrame + 1) % 4;
        update();
    });
    setMinimumSize(48, 48);
}

void TAnimatedSignal::SetKind(TKind aKind)
{
    FKind = aKind;
    update();
}

bool TAnimatedSignal::IsAnimating() const
{
    return FTimer->isActive();
}

void TAnimatedSignal::SetAnimating(bool aAnimating)
{
    // Returning early keeps a repeated true from restarting the timer, which would delay the next
    // frame, and a repeated false from repainting.
    if (aAnimating == IsAnimating())
        return;
    if (aAnimating) {
        FTimer->start();
    } else {
        FTimer->stop();
        FFrame = 0;
    }
    update();
}

void TAnimatedSignal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = IsAnimating();
    const QColor base = on ? QColor(0x1f, 0x78, 0xc8) : QColor(0xa0, 0xa0, 0xa0);
    // Two pixels stay free on each side for the pen: a 48 by 48 widget gives a side of 44,
    // starting at 2.
    const int side = qMin(width(), height()) - 4;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (FKind == skInternet) {
        // A globe with meridians; the lit band runs round it.
        p.setPen(QPen(base, 2));
        p.drawEllipse(box);
        p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        for (int i = 0; i < 3; ++i) {
            const qreal w = box.width() * (0.25 + 0.25 * i);
            QRectF meridian(box.center().x() - w / 2, box.top(), w, box.height());
            if (on && i == FFrame % 3)
                p.setPen(QPen(QColor(0x2e, 0xcc, 0x71), 3));
            else
                p.setPen(QPen(base, 1.5));
            p.drawEllipse(meridian);
        }
    } else {
        // A computer with waves; one more wave lights at every frame.
        const QRectF screen(box.left(), box.center().y(), box.width() * 0.45, box.height() * 0.32);
        p.setPen(QPen(base, 2));
        p.drawRect(screen);
        p.drawLine(QPointF(screen.center().x(), screen.bottom()), QPointF(screen.center().x(), box.bottom()));
        const QPointF origin(screen.right() + 2, screen.top());
        for (int i = 0; i < 3; ++i) {
            const qreal r = box.width() * (0.15 + 0.15 * i);
            // Frame 0 lights no wave; frame 3 lights all three, i = 0, 1 and 2.
            const bool lit = on && i <= FFrame - 1;
            p.setPen(QPen(lit ? QColor(0x2e, 0xcc, 0x71) : base, 2));
            // QPainter counts angles in sixteenths of a degree, counter-clockwise from three
            // o'clock, so this is the upper right quarter of the circle.
            p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 0, 90 * 16);
        }
    }
}

TStatusLamp::TStatusLamp(QWidget *aParent) : QWidget(aParent)
{
    setMinimumSize(16, 16);
}

void TStatusLamp::SetOn(bool aOn)
{
    FOn = aOn;
    update();
}

void TStatusLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 2;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QRadialGradient g(box.center() - QPointF(side / 6.0, side / 6.0), side / 1.5);
    g.setColorAt(0, FOn ? QColor(0xb8, 0xff, 0xb0) : QColor(0x70, 0x70, 0x70));
    g.setColorAt(1, FOn ? QColor(0x1e, 0x9e, 0x3a) : QColor(0x30, 0x30, 0x30));
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(box);
}

TAnalogClock::TAnalogClock(QWidget *aParent) : QWidget(aParent)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TAnalogClock::Tick);
    FTime = TClock::Instance().Now();
    setMinimumSize(80, 80);
}

void TAnalogClock::Start()
{
    // Ticking first shows the current time and tells the listeners at once, instead of after the
    // first second.
    Tick();
    FTimer->start();
}

void TAnalogClock::Stop()
{
    FTimer->stop();
}

bool TAnalogClock::IsRunning() const
{
    return FTimer->isActive();
}

void TAnalogClock::Tick()
{
    FTime = TClock::Instance().Now();
    update();
    emit Ticked(FTime);
}

void TAnalogClock::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // From here on the dial is drawn in a 200 by 200 space centred on 0, 0, whatever the widget's
    // size.
    p.scale(side / 200.0, side / 200.0);
    p.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 96, 96);
    // Twelve turns of 30 degrees make 360, which leaves the painter upright again for the hands.
    for (int i = 0; i < 12; ++i) {
        p.drawLine(0, -88, 0, -78);
        p.rotate(30);
    }
    const QTime t = FTime.time();
    auto hand = [&p](qreal aAngle, qreal aLength, qreal aWidth, const QColor &aColor) {
        p.save();
        p.rotate(aAngle);
        p.setPen(QPen(aColor, aWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 8), QPointF(0, -aLength));
        p.restore();
    };
    // The minutes move the hour hand between two marks: 15:30 gives 30 * (3 + 0.5) = 105 degrees.
    hand(30.0 * ((t.hour() % 12) + t.minute() / 60.0), 50, 7, QColor(0x1f, 0x3a, 0x5f));
    hand(6.0 * (t.minute() + t.second() / 60.0), 72, 5, QColor(0x1f, 0x3a, 0x5f));
    hand(6.0 * t.second(), 80, 2, QColor(0xc0, 0x39, 0x2b));
}
