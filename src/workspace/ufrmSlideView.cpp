#include "ufrmSlideView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "workspace/core/uNoteLinkRules.h"

QImage DecodeSlidePicture(const QString &aFile, const QSize &aBox)
{
    QImageReader reader(aFile);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // Asking the reader for a reduced size spares building the full picture: 6000 by 4000 in a box
    // of 1200 by 900 is read as 1200 by 800. When the size cannot be told beforehand, the picture
    // is read whole.
    if (size.isValid() && aBox.isValid() && (size.width() > aBox.width() || size.height() > aBox.height())) {
        // The rotation stored with a photograph turns it after decoding: fit the turned size.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        // With that same box, a turned 6000 by 4000 photograph is fitted to 900 by 1200, read as
        // 900 by 600 and turned to 600 by 900.
        const QSize box = turned ? aBox.transposed() : aBox;
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // Catches what the reader did not reduce, such as a picture of unknown size or one that
    // outgrows the box only by turning: 1000 by 800 becomes 800 by 1000, too tall for 1200 by 900.
    if (aBox.isValid() && (image.width() > aBox.width() || image.height() > aBox.height()))
        image = image.scaled(aBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

TSlidePicture::TSlidePicture(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("CXImgView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
}

void TSlidePicture::SetImage(const QImage &aImage)
{
    FImage = aImage;
    update();
}

void TSlidePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (FImage.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSizeF logical = QSizeF(FImage.size()) / ratio;
    // Fits in both directions, so small pictures are enlarged. A 320 by 240 picture in an area of
    // 800 by 900 becomes 800 by 600 and starts 150 below the top.
    const QSizeF fitted = logical.scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, FImage);
}

TfrmSlideView::TfrmSlideView(QWidget *aOwner) : QDialog(aOwner)
{
    setObjectName(QStringLiteral("frmSlideView"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    edtFileName->setFrame(false);
    edtFileName->setReadOnly(true);
    layout->addWidget(edtFileName);
    CXImgView = new TSlidePicture(this);
    layout->addWidget(CXImgView, 1);

    auto *bar = new QHBoxLayout;
    auto makeButton = [this, bar](const char *aName, QStyle::StandardPixmap aIcon, QToolButton *&aButton) {
        aButton = new QToolButton(this);
        aButton->setObjectName(QLatin1String(aName));
        aButton->setIcon(style()->standardIcon(aIcon));
        aButton->setAutoRaise(true);
        aButton->setIconSize(QSize(24, 24));
        bar->addWidget(aButton);
    };
    bar->addStretch(1);
    makeButton("jvImgFirst", QStyle::SP_MediaSkipBackward, jvImgFirst);
    makeButton("jvImgPrior", QStyle::SP_MediaSeekBackward, jvImgPrior);
    makeButton("jvImgPlay", QStyle::SP_MediaPlay, jvImgPlay);
    makeButton("jvImgPause", QStyle::SP_MediaPause, jvImgPause);
    makeButton("jvImgNext", QStyle::SP_MediaSeekForward, jvImgNext);
    makeButton("jvImgLast", QStyle::SP_MediaSkipForward, jvImgLast);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setMinimumWidth(lblCount->fontMetrics().horizontalAdvance(tr("%1 de %2").arg(8888).arg(8888)));
    lblCount->setAlignment(Qt::AlignCenter);
    bar->addSpacing(12);
    bar->addWidget(lblCount);
    bar->addSpacing(12);
    jvSpinEdtPlay = new QSpinBox(this);
    jvSpinEdtPlay->setObjectName(QStringLiteral("jvSpinEdtPlay"));
    jvSpinEdtPlay->setRange(5, 60);
    jvSpinEdtPlay->setValue(5);
    bar->addWidget(jvSpinEdtPlay);
    lblSeconds = new QLabel(this);
    lblSeconds->setObjectName(QStringLiteral("lblSeconds"));
    lblSeconds->setBuddy(jvSpinEdtPlay);
    bar->addWidget(lblSeconds);
    bar->addStretch(1);
    layout->addLayout(bar);

    tmrPlayer = new QTimer(this);
    tmrPlayer->setObjectName(QStringLiteral("tmrPlayer"));
    tmrPlayer->setInterval(1000);
    connect(tmrPlayer, &QTimer::timeout, this, &TfrmSlideView::tmrPlayerTimer);
    FResizeTimer = new QTimer(this);
    FResizeTimer->setSingleShot(true);
    FResizeTimer->setInterval(120);
    connect(FResizeTimer, &QTimer::timeout, this, [this] {
        if (!FWantedFile.isEmpty() && DecodeBox() != FDecodedBox)
            RequestDecode(FWantedFile);
    });

    connect(jvImgFirst, &QToolButton::clicked, this, &TfrmSlideView::jvImgFirstClick);
    connect(jvImgPrior, &QToolButton::clicked, this, &TfrmSlideView::jvImgPriorClick);
    connect(jvImgNext, &QToolButton::clicked, this, &TfrmSlideView::jvImgNextClick);
    connect(jvImgLast, &QToolButton::clicked, this, &TfrmSlideView::jvImgLastClick);
    connect(jvImgPlay, &QToolButton::clicked, this, &TfrmSlideView::jvImgPlayClick);
    connect(jvImgPause, &QToolButton::clicked, this, &TfrmSlideView::jvImgPauseClick);

    // A large window on the screen of the owner, centred on it.
    const QScreen *screen = aOwner ? aOwner->screen() : QApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        resize(qMax(640, area.width() * 3 / 4), qMax(480, area.height() * 3 / 4));
    } else {
        resize(1024, 700);
    }
    Retranslate();
}

TfrmSlideView::~TfrmSlideView() = default;

void TfrmSlideView::Retranslate()
{
    setWindowTitle(tr("Slide View - ") + FCaption);
    const QList<QPair<QToolButton *, QString>> hints = {{jvImgFirst, tr("Primeira imagem")},
                                                        {jvImgPrior, tr("Imagem anterior")},
                                                        {jvImgPlay, tr("Apresentar")},
                                                        {jvImgPause, tr("Pausar")},
                                                        {jvImgNext, tr("Próxima imagem")},
                                                        {jvImgLast, tr("Última imagem")}};
    for (const auto &[button, hint] : hints) {
        button->setToolTip(hint);
        button->setAccessibleName(hint);
    }
    lblSeconds->setText(tr("segundos por imagem"));
    ShowCount();
    jvSpinEdtPlay->setAccessibleName(tr("Segundos por imagem"));
    edtFileName->setAccessibleName(tr("Arquivo da imagem"));
    CXImgView->setAccessibleName(tr("Imagem"));
}

void TfrmSlideView::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(aEvent);
}

void TfrmSlideView::SetiCaption(const QString &aCaption)
{
    FCaption = aCaption;
    setWindowTitle(tr("Slide View - ") + FCaption);
}

void TfrmSlideView::SetiFolder(const QString &aFolder)
{
    FFolder = aFolder;
    FPictures = SlidePictures(aFolder);
    // Starting at -1 makes the step below land on index 0. With no pictures the step puts -1 back
    // and shows nothing.
    FImgIndex = -1;
    jvImgNextClick();
}

QImage TfrmSlideView::ShownImage() const
{
    return CXImgView->Image();
}

void TfrmSlideView::ShowPicture(int aIndex)
{
    if (aIndex < 0 || aIndex >= FPictures.size())
        return;
    const QString file = FPictures.at(aIndex);
    edtFileName->setText(file);
    if (QFileInfo::exists(file))
        RequestDecode(file);
    ShowCount();
}

void TfrmSlideView::ShowCount()
{
    // "3 de 12" for the third of twelve pictures; "01 de N" until one is shown.
    if (FImgIndex >= 0 && FImgIndex < FPictures.size())
        lblCount->setText(tr("%1 de %2").arg(FImgIndex + 1).arg(FPictures.size()));
    else
        lblCount->setText(tr("01 de N"));
}

void TfrmSlideView::jvImgNextClick()
{
    ++FImgIndex;
    // At the end the index is put back and nothing is decoded again: with four pictures, 3 becomes
    // 4 and returns to 3. A timed show therefore rests on the last picture instead of wrapping
    // round.
    if (FImgIndex > FPictures.size() - 1) {
        FImgIndex = int(FPictures.size()) - 1;
        return;
    }
    ShowPicture(FImgIndex);
}

void TfrmSlideView::jvImgPriorClick()
{
    --FImgIndex;
    if (FImgIndex < 0) {
        FImgIndex = 0;
        return;
    }
    ShowPicture(FImgIndex);
}

void TfrmSlideView::jvImgFirstClick()
{
    FImgIndex = 0;
    // With an empty list the range check in ShowPicture turns this into no action.
    ShowPicture(FImgIndex);
}

void TfrmSlideView::jvImgLastClick()
{
    FImgIndex = int(FPictures.size()) - 1;
    if (FImgIndex < 0) {
        FImgIndex = 0;
        return;
    }
    ShowPicture(FImgIndex);
}

void TfrmSlideView::jvImgPlayClick()
{
    FSlidePlayStatus = sldPlaying;
    // Starting a running timer begins a new one-second interval, but FTime is kept: a show paused
    // after 3 of 5 seconds moves on after two more ticks.
    tmrPlayer->start();
}

void TfrmSlideView::jvImgPauseClick()
{
    // The timer keeps running; its ticks do nothing while paused, and the seconds already
    // counted stay.
    FSlidePlayStatus = sldPaused;
}

void TfrmSlideView::tmrPlayerTimer()
{
    switch (FSlidePlayStatus) {
    case sldPlaying:
        ++FTime;
        // The limit is read at every tick, so a changed value applies to the current picture.
        // Using >= matters when it is lowered: with 12 seconds counted and the limit cut from 30
        // to 5, the next tick moves on.
        if (FTime >= jvSpinEdtPlay->value()) {
            FTime = 0;
            jvImgNextClick();
        }
        break;
    case sldStoped:
        tmrPlayer->stop();
        break;
    case sldPaused:
    case sldNone:
        break;
    }
}

QSize TfrmSlideView::DecodeBox() const
{
    // Works in device pixels, so an area of 800 by 600 at a ratio of 1.5 asks for 1200 by 900 and
    // stays sharp.
    const qreal ratio = CXImgView->devicePixelRatioF();
    // Before the window shows, its layout has not placed the picture yet: the window's size is
    // the nearest guess, and the picture comes again at its size once shown.
    QSize box = (isVisible() ? CXImgView->size() : size()) * ratio;
    return box.expandedTo(QSize(160, 120));
}

void TfrmSlideView::RequestDecode(const QString &aFile)
{
    FWantedFile = aFile;
    // Recorded when the request is made, not when it is answered, so the resize timer does not ask
    // again for a size already being decoded.
    FDecodedBox = DecodeBox();
    const quint64 request = ++FRequest;
    const QSize box = FDecodedBox;
    // The worker only carries this pointer along. It is tested on the interface thread, where the
    // window is destroyed, so the window cannot vanish between test and call.
    QPointer<TfrmSlideView> guard(this);
    QThreadPool::globalInstance()->start([guard, request, aFile, box] {
        const QImage image = DecodeSlidePicture(aFile, box);
        // Back on the user-interface thread, where the window may have gone meanwhile.
        QMetaObject::invokeMethod(
            qApp,
            [guard, request, aFile, image] {
                if (guard)
                    guard->Decoded(request, aFile, image);
            },
            Qt::QueuedConnection);
    });
}

void TfrmSlideView::Decoded(quint64 aRequest, const QString &aFile, const QImage &aImage)
{
    // Only the answer to the last request counts: stepping on quickly drops older pictures.
    if (aRequest != FRequest)
        return;
    // A failure leaves both the picture and FShownFile as they were.
    if (aImage.isNull()) {
        emit PictureFailed(aFile);
        return;
    }
    QImage image = aImage;
    image.setDevicePixelRatio(CXImgView->devicePixelRatioF());
    CXImgView->SetImage(image);
    // Set before the signal, so a slot that reads ShownFile or ShownImage already finds the new
    // picture.
    FShownFile = aFile;
    emit PictureShown(aFile);
}

void TfrmSlideView::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    // The first decode may have used the window's size as a guess; the timer compares it with the
    // laid-out area and asks again if they differ.
    FResizeTimer->start();
}

void TfrmSlideView::resizeEvent(QResizeEvent *aEvent)
{
    QDialog::resizeEvent(aEvent);
    FResizeTimer->start();
}

// Receives the keys that the focused child leaves unhandled, so the spin box can use the arrows
// for itself. Keys not listed go on to QDialog, which closes the window on Escape.
void TfrmSlideView::keyPressEvent(QKeyEvent *aEvent)
{
    switch (aEvent->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        jvImgNextClick();
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        jvImgPriorClick();
        return;
    case Qt::Key_Home:
        jvImgFirstClick();
        return;
    case Qt::Key_End:
        jvImgLastClick();
        return;
    case Qt::Key_Space:
        if (FSlidePlayStatus == sldPlaying)
            jvImgPauseClick();
        else
            jvImgPlayClick();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(aEvent);
}
