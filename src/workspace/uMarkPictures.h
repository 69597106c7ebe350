#pragma once

// Pictures of the marks of a video: the marks grid's picture column (the picture at each mark's
// start, for the rows in view) and the picture of the mark the follow-up page shows. Audio files
// have none: the column is hidden and the follow-up picture too.

#include <QLabel>

#include "workspace/core/uProjectModels.h"

class QTableView;
class TOpenProject;
class TThumbnailColumn;
class TThumbnailProducer;

// The marks grid's model with one more column, "Imagem", after the grid's own; its cells hold
// no text (the picture is painted by the column's delegate).
class TMarkPicturesModel : public TMarksModel
{
    Q_OBJECT
public:
    static constexpr int kPicture = TMarksModel::kColumns;
    explicit TMarkPicturesModel(TOpenProject &aOpen, QObject *aParent = nullptr);
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
};

// Puts the picture column on a marks grid over a TMarkPicturesModel: shown first, rows as tall as
// the pictures while the open project's media is a video; hidden, rows as before, otherwise. The
// media is the open project's chosen file, read again when the project or its status changes.
class TMarkGridPictures : public QObject
{
    Q_OBJECT
public:
    TMarkGridPictures(QTableView *aGrid, TMarkPicturesModel *aModel, TOpenProject &aOpen, QObject *aParent = nullptr);
    TThumbnailColumn *Column() const { return FColumn; }
    // The open project's media again (nothing when no project is open).
    void MediaChanged();

private:
    void Show(bool aPictures);

    QTableView *FGrid;
    TMarkPicturesModel *FModel;
    TOpenProject &FOpen;
    TThumbnailColumn *FColumn = nullptr;
    int FPlainRowHeight = 0;
};

// The picture of one position of a video, made on a worker; hidden for audio and for a position
// without a picture.
class TMarkPicture : public QLabel
{
    Q_OBJECT
public:
    explicit TMarkPicture(QWidget *aParent = nullptr);
    // The picture of aFile at aPosMs (hidden at once for a file that is not a video, or when
    // aFile is empty; shown when the picture arrives).
    void ShowAt(const QString &aFile, qint32 aPosMs);
    void Clear();
    // The file and position of the picture shown or awaited.
    QString File() const { return FFile; }
    qint32 Position() const { return FPos; }

private:
    TThumbnailProducer *FProducer = nullptr;
    QString FFile;
    qint32 FPos = -1;
};
