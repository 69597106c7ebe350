#pragma once

// Pictures of a video in one column of a table view: each row shows the picture at a position
// (a mark's start). Only the rows in view are asked for, a moment after the view stops moving,
// from a TThumbnailProducer of its own (its disk cache first, the decoding on its worker thread);
// the pictures received are kept in memory and painted by the column's delegate. The window's
// thread only paints pictures it holds already.

#include <functional>

#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStyledItemDelegate>

class QTableView;
class QTimer;
class TThumbnailProducer;

class TThumbnailColumn : public QObject
{
    Q_OBJECT
public:
    // aPositionAt: the position (ms) of a view row, -1 for a row without a picture.
    // aCacheFolder: the producer's disk cache (empty: the per-user cache folder).
    TThumbnailColumn(QTableView *aView, int aColumn, std::function<qint32(int aViewRow)> aPositionAt,
                     const QString &aCacheFolder = QString(), QObject *aParent = nullptr);
    ~TThumbnailColumn() override;

    // The media file the pictures come from; empty or a file that is not a video: no pictures.
    // Another file drops the pictures held.
    void SetFile(const QString &aFile);
    QString File() const { return FFile; }
    // A video is set and the producer has not said it has no pictures.
    bool HasPictures() const { return FHasPictures; }
    // The picture at aPosMs when it has arrived; a null pixmap otherwise.
    QPixmap Picture(qint32 aPosMs) const;
    // Pictures held in memory.
    int PictureCount() const { return FPictures.size(); }
    // The positions asked of the producer last (the rows in view then, without pictures).
    QList<qint32> LastRequest() const { return FLastRequest; }
    // The rows in view are asked for again (soon, once).
    void Refresh();
    // The box pictures fit into (the producer's, and what the rows are sized for).
    QSize Box() const { return FBox; }

signals:
    // The column has pictures or has none (another file, or the producer found no video).
    void availabilityChanged(bool aHasPictures);
    // A picture arrived and was painted where the rows in view show it.
    void pictureArrived(qint32 aPosMs);

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void RequestVisible();
    void Arrived(const QString &aFile, qint32 aPosMs, const QImage &aImage);
    void SetHasPictures(bool aHas);

    QPointer<QTableView> FView;
    // The view's viewport, watched: its events come also while the view is being destroyed, when
    // nothing of the view may be asked any more.
    QPointer<QWidget> FViewport;
    int FColumn;
    std::function<qint32(int)> FPositionAt;
    QSize FBox;
    TThumbnailProducer *FProducer = nullptr;
    QTimer *FDelay = nullptr;
    QString FFile;
    bool FHasPictures = false;
    QCache<qint32, QPixmap> FPictures;
    QSet<qint32> FFailed; // positions no picture could be decoded at
    QList<qint32> FLastRequest;
};

// Paints a TThumbnailColumn's picture for each row, scaled to fit the cell with its shape kept.
class TThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TThumbnailDelegate(TThumbnailColumn *aColumn, std::function<qint32(int aViewRow)> aPositionAt,
                       QObject *aParent = nullptr);
    void paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override;

private:
    TThumbnailColumn *FColumn;
    std::function<qint32(int)> FPositionAt;
};
