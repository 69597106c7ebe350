#include "ufrmBaseDLG.h"
#include "ufrmBasic.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {
const int kHeaderHeight = 54;
const int kCornerRadius = 22;
}

TfrmBaseDLG::TfrmBaseDLG(QWidget *aOwner, const QSize &aSize) : QDialog(aOwner, Qt::FramelessWindowHint | Qt::Dialog)
{
    EnsureShellResources();
    setFixedSize(aSize);
    setAttribute(Qt::WA_TranslucentBackground, false);
    Titulo = new QLabel(this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setText(tr("Brivo System BR - Buscando o futuro"));
    Titulo->setStyleSheet(QStringLiteral("color: white; font-size: 15px; font-weight: bold;"));
    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(QPixmap(QStringLiteral(":/quorvel/logo96.png")));
    // Between the header and the client area, so that it covers none of the client's controls.
    imgIcon->setScaledContents(true);
    lblProject = new QLabel(this);
    lblProject->setObjectName(QStringLiteral("lblProject"));
    lblProject->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; color: #1f3a5f;"));
    lblVersao = new QLabel(this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    lblVersao->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f3a5f;"));
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("ClientArea"));
    PlaceParts();
}

void TfrmBaseDLG::PlaceParts()
{
    const int w = width();
    Titulo->setGeometry(28, 14, w - 160, 28);
    imgIcon->setGeometry(w - 130, kHeaderHeight + 8, 88, 88);
    lblProject->setGeometry(40, kHeaderHeight + 30, w - 200, 36);
    lblVersao->setGeometry(40, kHeaderHeight + 70, w - 200, 24);
    FClient->setGeometry(30, kHeaderHeight + 104, w - 60, height() - kHeaderHeight - 124);
    if (FGrip)
        FGrip->move(w - FGrip->width() - 8, height() - FGrip->height() - 8);
}

void TfrmBaseDLG::SetResizable(const QSize &aMinimum, qreal aShareOfScreen)
{
    setMinimumSize(aMinimum);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FShareOfScreen = aShareOfScreen;
    if (!FGrip) {
        auto *grip = new QSizeGrip(this);
        grip->setObjectName(QStringLiteral("grpResize"));
        grip->resize(grip->sizeHint());
        FGrip = grip;
    }
    PlaceParts();
}

void TfrmBaseDLG::showEvent(QShowEvent *aEvent)
{
    // The first time it shows, a resizable dialog takes its share of the screen it opens on,
    // centred over its owner's window (or the screen).
    if (FShareOfScreen > 0 && !FSized) {
        FSized = true;
        QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *on = over ? over->screen() : screen();
        if (on) {
            const QRect room = on->availableGeometry();
            const QSize wanted = (QSizeF(room.size()) * FShareOfScreen).toSize().expandedTo(minimumSize()).boundedTo(room.size());
            resize(wanted);
            const QRect around = over && over->isVisible() ? over->frameGeometry() : room;
            QRect placed(QPoint(0, 0), wanted);
            placed.moveCenter(around.center());
            placed.moveLeft(qBound(room.left(), placed.left(), room.right() - wanted.width() + 1));
            placed.moveTop(qBound(room.top(), placed.top(), room.bottom() - wanted.height() + 1));
            move(placed.topLeft());
        }
    }
    QDialog::showEvent(aEvent);
}

void TfrmBaseDLG::set_iProject(const QString &aValue)
{
    FProject = aValue;
    lblProject->setText(aValue);
}

void TfrmBaseDLG::set_iVersion(const QString &aValue)
{
    FVersion = aValue;
    lblVersao->setText(aValue);
}

void TfrmBaseDLG::set_iTitle(const QString &aValue)
{
    // FTitle is empty until the first call: the constructor's default text goes to the label
    // alone, so _iTitle() does not return it.
    FTitle = aValue;
    // The header only: the window's caption stays the dialog's own.
    Titulo->setText(aValue);
}

void TfrmBaseDLG::MostraForm()
{
    show();
    raise();
}

void TfrmBaseDLG::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, height());
    body.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    body.setColorAt(1, QColor(0xd8, 0xe3, 0xf0));
    painter.fillRect(rect(), body);
    QLinearGradient header(0, 0, width(), 0);
    header.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    header.setColorAt(1, QColor(0x4a, 0x78, 0xb0));
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight), header);
    // Drawn last, over both fills. Half of the 2-pixel pen falls outside the path, so the
    // rectangle is inset by 1 to keep the whole line inside the widget.
    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 2));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
}

void TfrmBaseDLG::resizeEvent(QResizeEvent *aEvent)
{
    // The dialog's shape: a rounded rectangle.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
    PlaceParts();
    QDialog::resizeEvent(aEvent);
}

TfrmSplash::TfrmSplash(QWidget *aOwner) : TfrmBaseDLG(aOwner, QSize(703, 435))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(QUORVEL_PRODUCT));
}
