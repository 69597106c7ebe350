#include "uMarkPictures.h"

#include <QHeaderView>
#include <QTableView>

#include "common/Util.h"
#include "platform/analysis/uThumbnails.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/uThumbnailColumn.h"

TMarkPicturesModel::TMarkPicturesModel(TOpenProject &aOpen, QObject *aParent) : TMarksModel(aOpen, aParent)
{
    // The grid's titles change with the language: the picture's title follows.
    connect(this, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation aOrientation, int, int aLast) {
        if (aOrientation == Qt::Horizontal && aLast < kPicture)
            emit headerDataChanged(Qt::Horizontal, kPicture, kPicture);
    });
}

int TMarkPicturesModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : TMarksModel::columnCount(aParent) + 1;
}

QVariant TMarkPicturesModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (aIndex.isValid() && aIndex.column() == kPicture) {
        if (aRole == Qt::ToolTipRole) {
            if (const TMark *mark = MarkAt(aIndex.row() + 1))
                return tr("Imagem em %1 (início de \"%2\")").arg(GridTimeText(mark->iPointIni()), mark->iNome());
        }
        return QVariant();
    }
    return TMarksModel::data(aIndex, aRole);
}

QVariant TMarkPicturesModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation == Qt::Horizontal && aSection == kPicture)
        return aRole == Qt::DisplayRole ? QVariant(tr("Imagem")) : QVariant();
    return TMarksModel::headerData(aSection, aOrientation, aRole);
}

// ---------------------------------------------------------------------------------------------

TMarkGridPictures::TMarkGridPictures(QTableView *aGrid, TMarkPicturesModel *aModel, TOpenProject &aOpen,
                                     QObject *aParent)
    : QObject(aParent), FGrid(aGrid), FModel(aModel), FOpen(aOpen)
{
    FPlainRowHeight = aGrid->verticalHeader()->defaultSectionSize();
    auto position = [aModel](int aRow) -> qint32 {
        const TMark *mark = aModel->MarkAt(aRow + 1);
        return mark ? mark->iPointIni() : -1;
    };
    FColumn = new TThumbnailColumn(aGrid, TMarkPicturesModel::kPicture, position, QString(), this);
    // The picture first, then the grid's columns as they were.
    aGrid->horizontalHeader()->moveSection(aGrid->horizontalHeader()->visualIndex(TMarkPicturesModel::kPicture), 0);
    connect(FColumn, &TThumbnailColumn::availabilityChanged, this, &TMarkGridPictures::Show);
    connect(&aOpen, &TOpenProject::projectReset, this, &TMarkGridPictures::MediaChanged);
    connect(&aOpen, &TOpenProject::statusChanged, this, &TMarkGridPictures::MediaChanged);
    Show(false);
}

void TMarkGridPictures::MediaChanged()
{
    FColumn->SetFile(FOpen.Project() ? FOpen.ChosenFile() : QString());
}

void TMarkGridPictures::Show(bool aPictures)
{
    FGrid->setColumnHidden(TMarkPicturesModel::kPicture, !aPictures);
    QHeaderView *rows = FGrid->verticalHeader();
    if (aPictures) {
        FGrid->setColumnWidth(TMarkPicturesModel::kPicture, FColumn->Box().width() + 4);
        rows->setSectionResizeMode(QHeaderView::Fixed);
        rows->setDefaultSectionSize(FColumn->Box().height() + 4);
    } else {
        rows->setDefaultSectionSize(FPlainRowHeight);
    }
}

// ---------------------------------------------------------------------------------------------

TMarkPicture::TMarkPicture(QWidget *aParent) : QLabel(aParent)
{
    setObjectName(QStringLiteral("imgAcompanhaMark"));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSize(kThumbnailBox);
    setAccessibleName(tr("Imagem da marca"));
    hide();
    FProducer = new TThumbnailProducer(QString(), this);
    connect(FProducer, &TThumbnailProducer::thumbnailReady, this,
            [this](const QString &aFile, qint32 aPosMs, const QImage &aImage) {
                if (aFile != FFile || aPosMs != FPos)
                    return;
                setPixmap(QPixmap::fromImage(aImage));
                show();
            });
    connect(FProducer, &TThumbnailProducer::noThumbnails, this, [this](const QString &aFile) {
        if (aFile == FFile)
            Clear();
    });
}

void TMarkPicture::ShowAt(const QString &aFile, qint32 aPosMs)
{
    if (aFile.isEmpty() || !IsVideoFile(aFile) || aPosMs < 0) {
        Clear();
        return;
    }
    if (aFile == FFile && aPosMs == FPos)
        return;
    FFile = aFile;
    FPos = aPosMs;
    FProducer->Clear(); // only the picture of the mark shown now is wanted
    FProducer->Request(aFile, {aPosMs});
}

void TMarkPicture::Clear()
{
    FProducer->Clear();
    FFile.clear();
    FPos = -1;
    QLabel::clear();
    hide();
}
