#include "uThumbnailColumn.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include "common/Util.h"
#include "platform/analysis/uThumbnails.h"

namespace {
// The view settles for this long (ms) before its rows are asked for: scrolling through a long
// list asks for nothing on the way.
constexpr int kSettleMs = 60;
// Pictures kept in memory (a 160x90 picture takes about 56 KB).
constexpr int kPicturesKept = 600;
// Rows asked for at once at most (a very tall view).
constexpr int kMaxRowsAsked = 80;
} // namespace

TThumbnailColumn::TThumbnailColumn(QTableView *aView, int aColumn, std::function<qint32(int)> aPositionAt,
                                   const QString &aCacheFolder, QObject *aParent)
    : QObject(aParent ? aParent : aView), FView(aView), FColumn(aColumn), FPositionAt(std::move(aPositionAt)),
      FBox(kThumbnailBox), FPictures(kPicturesKept)
{
    FProducer = new TThumbnailProducer(aCacheFolder, this);
    connect(FProducer, &TThumbnailProducer::thumbnailReady, this, &TThumbnailColumn::Arrived);
    connect(FProducer, &TThumbnailProducer::noThumbnails, this, [this](const QString &aFile) {
        if (aFile == FFile)
            SetHasPictures(false);
    });
    connect(FProducer, &TThumbnailProducer::thumbnailFailed, this, [this](const QString &aFile, qint32 aPosMs) {
        if (aFile == FFile)
            FFailed.insert(aPosMs);
    });
    FDelay = new QTimer(this);
    FDelay->setSingleShot(true);
    FDelay->setInterval(kSettleMs);
    connect(FDelay, &QTimer::timeout, this, &TThumbnailColumn::RequestVisible);

    aView->setItemDelegateForColumn(aColumn, new TThumbnailDelegate(this, FPositionAt, aView));
    connect(aView->verticalScrollBar(), &QScrollBar::valueChanged, this, &TThumbnailColumn::Refresh);
    if (QAbstractItemModel *model = aView->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &TThumbnailColumn::Refresh);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TThumbnailColumn::Refresh);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TThumbnailColumn::Refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TThumbnailColumn::Refresh);
        connect(model, &QAbstractItemModel::rowsMoved, this, &TThumbnailColumn::Refresh);
        connect(model, &QAbstractItemModel::dataChanged, this, &TThumbnailColumn::Refresh);
    }
    FViewport = aView->viewport();
    FViewport->installEventFilter(this);
}

TThumbnailColumn::~TThumbnailColumn() = default;

void TThumbnailColumn::SetFile(const QString &aFile)
{
    const QString file = !aFile.isEmpty() && IsVideoFile(aFile) ? aFile : QString();
    // The same file again (also one found to have no pictures) changes nothing.
    if (file == FFile)
        return;
    FProducer->Clear();
    FPictures.clear();
    FFailed.clear();
    FLastRequest.clear();
    FFile = file;
    SetHasPictures(!file.isEmpty());
    Refresh();
}

QPixmap TThumbnailColumn::Picture(qint32 aPosMs) const
{
    const QPixmap *p = FPictures.object(aPosMs);
    return p ? *p : QPixmap();
}

void TThumbnailColumn::Refresh()
{
    if (FHasPictures)
        FDelay->start();
}

bool TThumbnailColumn::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if ((aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show) && FViewport && aWatched == FViewport)
        Refresh();
    return QObject::eventFilter(aWatched, aEvent);
}

void TThumbnailColumn::RequestVisible()
{
    if (!FView || !FHasPictures || !FView->model() || FView->isColumnHidden(FColumn))
        return;
    const int rows = FView->model()->rowCount();
    const int first = FView->rowAt(0);
    if (first < 0 || rows == 0)
        return;
    int last = FView->rowAt(FView->viewport()->height() - 1);
    if (last < 0)
        last = rows - 1;
    last = std::min(last, first + kMaxRowsAsked - 1);
    QList<qint32> wanted;
    for (int row = first; row <= last; ++row) {
        const qint32 pos = FPositionAt(row);
        if (pos >= 0 && !FPictures.contains(pos) && !FFailed.contains(pos) && !wanted.contains(pos))
            wanted.append(pos);
    }
    // What was asked for rows now out of view is not wanted any more.
    FProducer->Clear();
    FLastRequest = wanted;
    if (!wanted.isEmpty())
        FProducer->Request(FFile, wanted, FBox);
    // A row whose position changed shows the picture held for its new one.
    FView->viewport()->update(QRect(FView->columnViewportPosition(FColumn), 0, FView->columnWidth(FColumn),
                                    FView->viewport()->height()));
}

void TThumbnailColumn::Arrived(const QString &aFile, qint32 aPosMs, const QImage &aImage)
{
    if (aFile != FFile || aImage.isNull())
        return;
    FPictures.insert(aPosMs, new QPixmap(QPixmap::fromImage(aImage)));
    if (FView && FView->model()) {
        const int first = FView->rowAt(0);
        int last = FView->rowAt(FView->viewport()->height() - 1);
        if (last < 0)
            last = FView->model()->rowCount() - 1;
        for (int row = std::max(0, first); first >= 0 && row <= last; ++row)
            if (FPositionAt(row) == aPosMs)
                FView->viewport()->update(FView->visualRect(FView->model()->index(row, FColumn)));
    }
    emit pictureArrived(aPosMs);
}

void TThumbnailColumn::SetHasPictures(bool aHas)
{
    if (aHas == FHasPictures)
        return;
    FHasPictures = aHas;
    if (!aHas)
        FProducer->Clear();
    emit availabilityChanged(aHas);
}

// ---------------------------------------------------------------------------------------------

TThumbnailDelegate::TThumbnailDelegate(TThumbnailColumn *aColumn, std::function<qint32(int)> aPositionAt,
                                       QObject *aParent)
    : QStyledItemDelegate(aParent), FColumn(aColumn), FPositionAt(std::move(aPositionAt))
{
}

void TThumbnailDelegate::paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const
{
    QStyledItemDelegate::paint(aPainter, aOption, aIndex); // background, selection, focus
    const qint32 pos = FPositionAt(aIndex.row());
    if (pos < 0)
        return;
    const QPixmap picture = FColumn->Picture(pos);
    if (picture.isNull())
        return;
    const QRect room = aOption.rect.adjusted(2, 2, -2, -2);
    QSize size = picture.size();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    const QRect target(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2,
                       size.width(), size.height());
    aPainter->save();
    aPainter->setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
    aPainter->drawPixmap(target, picture);
    aPainter->restore();
}

QSize TThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return FColumn->Box() + QSize(4, 4);
}
