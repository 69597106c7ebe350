#pragma once

// The slide view: the pictures of one folder, one at a time, with buttons to step through them and
// a timed show. Pictures are decoded on a worker thread at the size they are shown, so a large
// photograph never stalls the window; a picture that cannot be decoded leaves the previous one on
// screen.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class QToolButton;

enum TSlidePlay { sldPlaying, sldStoped, sldPaused, sldNone };

// Decodes aFile no larger than aBox (keeping its proportions, smoothly scaled; a smaller picture
// keeps its size); a null image when it cannot be decoded. Safe on any thread.
QImage DecodeSlidePicture(const QString &aFile, const QSize &aBox);

// The picture area (CXImgView): the picture fitted to the area, proportions kept, smoothly scaled.
class TSlidePicture : public QWidget
{
    Q_OBJECT
public:
    explicit TSlidePicture(QWidget *aParent = nullptr);
    void SetImage(const QImage &aImage);
    QImage Image() const { return FImage; }

protected:
    void paintEvent(QPaintEvent *aEvent) override;

private:
    QImage FImage;
};

class TfrmSlideView : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSlideView(QWidget *aOwner = nullptr);
    ~TfrmSlideView() override;

    // The folder shown: its pictures are listed (picture mask, name order) and the first shows.
    QString iFolder() const { return FFolder; }
    void SetiFolder(const QString &aFolder);
    // The text after "Slide View - " in the caption.
    QString iCaption() const { return FCaption; }
    void SetiCaption(const QString &aCaption);

    // The step buttons and the timed show.
    void jvImgFirstClick();
    void jvImgPriorClick();
    void jvImgNextClick();
    void jvImgLastClick();
    void jvImgPlayClick();
    void jvImgPauseClick();
    // One tick of the show's timer (every second while the show runs).
    void tmrPlayerTimer();

    // State, for the window's own use and for tests.
    int ImgIndex() const { return FImgIndex; }
    QStringList Pictures() const { return FPictures; }
    TSlidePlay SlidePlayStatus() const { return FSlidePlayStatus; }
    int Time() const { return FTime; }
    // The file whose picture is on screen (empty before the first one is decoded).
    QString ShownFile() const { return FShownFile; }
    QImage ShownImage() const;

signals:
    // A picture was decoded and put on screen / could not be decoded (the previous one stays).
    void PictureShown(const QString &aFile);
    void PictureFailed(const QString &aFile);

protected:
    void resizeEvent(QResizeEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    void ShowPicture(int aIndex);
    void ShowCount();
    void RequestDecode(const QString &aFile);
    void Decoded(quint64 aRequest, const QString &aFile, const QImage &aImage);
    QSize DecodeBox() const;
    void Retranslate();

    QString FFolder;
    QString FCaption;
    int FImgIndex = -1;
    TSlidePlay FSlidePlayStatus = sldNone;
    int FTime = 0;
    QStringList FPictures;
    QString FShownFile;
    QString FWantedFile; // the file last asked of the decoder
    QSize FDecodedBox;
    quint64 FRequest = 0;

    QLineEdit *edtFileName = nullptr;
    TSlidePicture *CXImgView = nullptr;
    QToolButton *jvImgFirst = nullptr;
    QToolButton *jvImgPrior = nullptr;
    QToolButton *jvImgPlay = nullptr;
    QToolButton *jvImgPause = nullptr;
    QToolButton *jvImgNext = nullptr;
    QToolButton *jvImgLast = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblSeconds = nullptr;
    QSpinBox *jvSpinEdtPlay = nullptr;
    QTimer *tmrPlayer = nullptr;
    QTimer *FResizeTimer = nullptr;
};
