#pragma once

// "Sugerir marcas": the media of the open project analysed on a worker thread (silences, black
// pictures, scene cuts: the analysis "quorvel-cli media detect" runs), the spans between the
// boundaries found proposed on a small timeline and in a list with their pictures, where the user
// ticks, renames and adjusts them; "Criar marcas" makes the ticked ones marks of a group in one
// undoable change. Cancel leaves nothing behind: no marks, no group, no thread, no file.

#include <memory>

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QWidget>

#include "platform/analysis/uMediaAnalysis.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTemporaryDir;
class TfrmProjetos;
class TThumbnailColumn;

// A proposed span as the user leaves it.
struct TSuggestion
{
    bool Checked = true;
    QString Name;
    qint32 Start = 0; // ms
    qint32 End = 0;   // ms
};

// The proposed spans: "Nome" (ticked to become a mark; editable), "Início" and "Fim" (editable,
// "hh:mm:ss.mmm"), "Duração", "Imagem" (painted by the picture column).
class TSuggestionsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn { kName, kStart, kEnd, kDuration, kPicture, kColumns };
    explicit TSuggestionsModel(QObject *aParent = nullptr);

    // The spans of an analysis of a media aDurationMs long, every one ticked and named in order.
    void SetSpans(const QList<TSuggestedSpan> &aSpans, qint32 aDurationMs);
    void Clear();
    const QList<TSuggestion> &Suggestions() const { return FRows; }
    qint32 DurationMs() const { return FDuration; }
    int CheckedCount() const;
    void SetAllChecked(bool aChecked);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    // A name must not be empty nor hold "@"; a start lies before its end, both within the media.
    // Anything else is refused (false) and the span stays as it was.
    bool setData(const QModelIndex &aIndex, const QVariant &aValue, int aRole = Qt::EditRole) override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &aIndex) const override;

private:
    QList<TSuggestion> FRows;
    qint32 FDuration = 0;
};

// The small timeline of the dialog: the media's length, the silences and black stretches found
// (grey), the proposed spans (ticked ones in colour, with their pictures where they fit), the
// span selected outlined. A click on a span selects it.
class TSuggestionStrip : public QWidget
{
    Q_OBJECT
public:
    TSuggestionStrip(TSuggestionsModel *aModel, TThumbnailColumn *aPictures, QWidget *aParent = nullptr);
    void SetGaps(const QList<TDetectInterval> &aIntervals);
    void SetSelected(int aRow);
    // The span drawn under a point of the strip, -1 for none.
    int RowAt(const QPoint &aPoint) const;
    // Where span aRow is drawn.
    QRect SpanRect(int aRow) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void spanClicked(int aRow);

protected:
    void paintEvent(QPaintEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;

private:
    TSuggestionsModel *FModel;
    TThumbnailColumn *FPictures;
    QList<TDetectInterval> FGaps;
    int FSelected = -1;
};

class TfrmSuggestMarks : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSuggestMarks(TfrmProjetos *aWorkspace);
    ~TfrmSuggestMarks() override;

    // Starts the analysis with the options chosen ("Analisar").
    void Analyse();
    // Makes the ticked spans marks ("Criar marcas"); the dialog closes, or stays and tells why not.
    void CreateMarks();
    // The media analysed.
    QString MediaFile() const { return FMedia; }
    bool IsAnalysing() const;
    TSuggestionsModel *Model() const { return FModel; }
    TThumbnailColumn *Pictures() const { return FPictures; }

    QCheckBox *chkSilence;
    QDoubleSpinBox *spnNoise;      // dB
    QDoubleSpinBox *spnMinSilence; // s
    QCheckBox *chkBlack;
    QDoubleSpinBox *spnMinBlack;   // s
    QCheckBox *chkScenes;
    QDoubleSpinBox *spnThreshold;
    QPushButton *btnAnalyse;
    QPushButton *btnStop;
    QProgressBar *prgAnalysis;
    QLabel *lblStatus;
    TSuggestionStrip *tlSuggestions;
    QTableView *grdSuggestions;
    QPushButton *btnCheckAll;
    QPushButton *btnCheckNone;
    QComboBox *cmbGroup;
    QDialogButtonBox *btnsOkCancel;

signals:
    // The analysis ended (with spans, an error or stopped).
    void analysisFinished();

protected:
    void reject() override;

private:
    void Finished(const TDetectResult &aResult);
    void Running(bool aRunning);
    void EnableOptions();
    void UpdateCounts();
    void Retitle();

    TfrmProjetos *FWorkspace;
    QString FMedia;
    bool FRunning = false;
    TMediaAnalysis *FAnalysis = nullptr;
    TSuggestionsModel *FModel = nullptr;
    TThumbnailColumn *FPictures = nullptr;
    // The pictures made while the dialog is open; kept in the per-user cache only when marks are
    // made from them.
    std::unique_ptr<QTemporaryDir> FPictureCache;
};
