// The note editor of the workspace offscreen, with the scripted media engine and dialogs: notes
// made, renamed and copied; links added by drops (the MIME data file managers and web browsers
// send), through the URL box and "Inserir Link", edited, switched and deleted; the link window on
// its own; and the read-only view of a linked project with its companion files.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QUrl>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "playback/uWorkspacePlayerFull.h"
#include "workspace/ufrmProjetosPlayer.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uLayoutCheck.h"
#include "uModalDialog.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/ufrmNoteLink.h"
#include "playback/uTimelineView.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmPontosValidos.h"
#include "workspace/ufrmProjetosTracking.h"
#include "workspace/ufrmSlideView.h"

namespace {
// Runs the workspace window against a fake media engine and real files in temporary folders, then
// checks the widgets, the grid models, the project in memory and what was saved. A test usually
// starts a note with BeginNote, adds links through Drop or a button, and looks up the stored note
// with Note. Link windows are modal, so the call that opens one does not return until it closes;
// TLinkWindowScript therefore has to exist beforehand and answers from a timer. Saving opens the
// project again, so notes and links are looked up afresh afterwards. The init and cleanup slots
// rebuild the window, engine, dialogs and folders around each test.
void Touch(const QString &aFile, const QByteArray &aData = "x")
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(aData);
}

// Writes an image that can really be decoded, for tests in which a folder must count as pictures
// or be shown. QImage takes the file format from the extension of aFile.
void Picture(const QString &aFile, QColor aColor = Qt::darkCyan)
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(aColor);
    QVERIFY(image.save(aFile));
}

// A picture worth looking at in a screenshot: sky, sea, sun and a caption.
void Photo(const QString &aFile, int aHue, const QString &aCaption)
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor::fromHsv(aHue, 120, 250));
    // The remainder keeps the hue within the 0 to 359 that fromHsv accepts: 280 gives 310, and 340
    // would give 10 instead of 370.
    sky.setColorAt(1, QColor::fromHsv((aHue + 30) % 360, 60, 255));
    painter.fillRect(0, 0, 1600, 600, sky);
    QLinearGradient sea(0, 600, 0, 1000);
    sea.setColorAt(0, QColor(20, 90, 150));
    sea.setColorAt(1, QColor(5, 30, 70));
    painter.fillRect(0, 600, 1600, 400, sea);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 210, 80));
    painter.setPen(Qt::NoPen);
    // The sun reaches from y 290 to y 550, so it stays clear of the sea that starts at 600.
    painter.drawEllipse(QPointF(1150, 420), 130, 130);
    // Text is drawn with the pen, which was switched off to give the sun no outline.
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(72);
    painter.setFont(font);
    painter.drawText(QRect(0, 760, 1600, 200), Qt::AlignCenter, aCaption);
    // The painter has to let go of the image before the image is saved.
    painter.end();
    QVERIFY(image.save(aFile));
}

// What a file manager puts on a drag of files and folders.
QMimeData *FileDrag(const QStringList &aPaths)
{
    // The caller owns the returned data; passing it to Drop hands it over, since Drop deletes it.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : aPaths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

// What a web browser puts on a drag of a link.
QMimeData *BrowserDrag(const QString &aUrl)
{
    auto *mime = new QMimeData;
    // A URI list ends each line with CR LF. The same address is also set as text, so the receiver
    // sees it in two formats and must still make one link.
    mime->setData(QStringLiteral("text/uri-list"), aUrl.toUtf8() + "\r\n");
    mime->setText(aUrl);
    return mime;
}

// Delivers a drag and its drop to aTarget as the desktop does: enter, move, drop.
bool Drop(QWidget *aTarget, QMimeData *aMime, Qt::DropAction aAction = Qt::CopyAction)
{
    const QPointF at(aTarget->width() / 2.0, aTarget->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::LinkAction, aMime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(aTarget, &enter);
    // A widget that does not accept the drag on entry is sent no drop, and the caller learns this
    // from the result.
    const bool accepted = enter.isAccepted();
    if (accepted) {
        QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, aMime, Qt::LeftButton, Qt::NoModifier);
        // The event picks an action by itself from the allowed ones, so the wanted action is set
        // explicitly. This lets a test drop with LinkAction, as some desktops do.
        drop.setDropAction(aAction);
        // The event is handled before sendEvent returns, including link windows opened on the way.
        // Tests can therefore check the outcome right after Drop.
        QCoreApplication::sendEvent(aTarget, &drop);
    }
    // The events only point to the data, so it is deleted after both, and also when the drag was
    // refused.
    delete aMime;
    return accepted;
}

// Answers every link window that shows with the next action of the script, and records what
// each showed when it came.
class TLinkWindowScript : public QObject
{
public:
    struct TSeen {
        QString Target;
        int Kind = -1;
        QString KindText;
        QStringList Marks;
        bool Edit = false;
    };
    using TAction = std::function<void(TfrmNoteLink *)>;
    explicit TLinkWindowScript(QList<TAction> aActions) : FActions(std::move(aActions))
    {
        FTimer.setInterval(10);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            auto *window = qobject_cast<TfrmNoteLink *>(QApplication::activeModalWidget());
            if (!window)
                return;
            TSeen seen{window->LinkText(), int(window->iLinkType()), Named<QComboBox>(window, "cbbLinkType")->currentText(), {},
                       window->iEdit()};
            for (int row = 1; row < window->MarksModel()->RowCount() - 1; ++row)
                seen.Marks << window->MarksModel()->Cell(0, row);
            Seen << seen;
            if (FActions.isEmpty()) {
                Unexpected = true;
                Named<QPushButton>(window, "btn3")->click(); // "Cancelar"
                return;
            }
            FActions.takeFirst()(window);
            if (window->isVisible()) {
                LeftOpen = true;
                window->reject();
            }
        });
        FTimer.start();
    }
    QList<TSeen> Seen;
    bool Unexpected = false;
    bool LeftOpen = false;
    int Pending() const { return int(FActions.size()); }

private:
    // The timer stops when the script is destroyed. Tests put scripts in blocks of their own so
    // that two never compete for one window.
    QTimer FTimer;
    QList<TAction> FActions;
};

TLinkWindowScript::TAction Fechar(const QString &aName = QString())
{
    return [aName](TfrmNoteLink *aWindow) {
        if (!aName.isNull())
            Named<QLineEdit>(aWindow, "edtLinkNameExib")->setText(aName);
        Named<QPushButton>(aWindow, "btn2")->click();
    };
}

TLinkWindowScript::TAction Cancelar()
{
    return [](TfrmNoteLink *aWindow) { Named<QPushButton>(aWindow, "btn3")->click(); };
}

// Rows of the view count from 0 without the title row, unlike the rows given to Cell. View row 1
// is therefore the second entry.
void ClickRow(QTableView *aView, int aViewRow, int aColumn = 0)
{
    const QModelIndex index = aView->model()->index(aViewRow, aColumn);
    // The current row is set before the signal goes out, as with a real click, so a handler may
    // rely on the index or on the current row.
    aView->setCurrentIndex(index);
    emit aView->clicked(index);
}
}

class TestPointNotes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noteAtPosition();
    void noteUndoneAndRedone();
    void noteNameRefused_data();
    void noteNameRefused();
    void renameLoadedNote_data();
    void renameLoadedNote();
    void playButton_data();
    void playButton();
    void dropFolderAndFile();
    void dropFolderWithoutPictures();
    void dropMarkFileListsMarks();
    void dropWhileNoNoteEdited();
    void urlBoxCancelKeepsAddress();
    void insertLinkTyped_data();
    void insertLinkTyped();
    void autoOpenAndDelete();
    void editLinkUndoAndRename();
    void linkChangesUndone();
    void storedNoteTakesLaterEdits();
    void linksReachTheFile();
    void linkWindowTarget();
    void linkWindowModified();
    void viewProject_data();
    void viewProject();
    void viewProjectRefused();
    void folderLinkOpensSlideView();
    void layoutInBothLanguages_data();
    void layoutInBothLanguages();
    void windowsAsTheUserOpensThem_data();
    void windowsAsTheUserOpensThem();
    void screenshot();

private:
    TPointNotePanel *Panel() const { return FWindow->PointNotePanel(); }
    template <class T> T *N(const char *aName) const { return Named<T>(Panel(), aName); }
    QString Media(const QString &aName = QStringLiteral("Filme.avi"));
    bool Create(const QString &aMedia);
    // "Nova" with the player at aPosition, the name typed.
    void BeginNote(const QString &aName, qint32 aPosition = 60000);
    // A mark file of another user with marks, beside its media file.
    QString LinkedProject(const QString &aUser, const QStringList &aMarks);
    TPointNote *Note(const QString &aName) const;
    // The user chooses row aRow (from 1) of a grid and picks aAction of its menu.
    void PickOnRow(const char *aGrid, int aRow, const char *aAction)
    {
        auto *view = N<QTableView>(aGrid);
        ShowTabsOf(view);
        ClickRow(view, aRow - 1);
        QVERIFY(PickMenuItem(view, aAction));
    }
    // The user double-clicks row aRow (from 1) of a grid, the window shown.
    void DoubleClickRow(const char *aGrid, int aRow)
    {
        if (!FWindow->isVisible()) {
            FWindow->show();
            QVERIFY(QTest::qWaitForWindowExposed(FWindow));
        }
        auto *view = N<QTableView>(aGrid);
        ShowTabsOf(view);
        DoubleClickCell(view, aRow - 1, 1);
    }

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    QTemporaryDir *FMediaDir = nullptr;
    // Set by the player factory and handed to the player, so cleanup does not delete it. It is
    // usable only once init has built the window and project.
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
};

void TestPointNotes::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = new QTemporaryDir;
    LoggedUser() = QStringLiteral("ana");
    UserFolder() = FApp->Path() + QStringLiteral("ana");
    TWorkspacePlayer::SetFactory([this](QWidget *aParent) -> TWorkspacePlayer * {
        FEngine = new TFakeMediaEngine;
        FEngine->DefaultLength = 600000;
        return new TWorkspacePlayerFull(FEngine, nullptr, NewWorkspacePlayerHost(aParent), aParent);
    });
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    QVERIFY(Create(Media()));
    // The media's length, as the engine reports it: the player's bar spans it.
    FEngine->EmitLength(FEngine->DefaultLength);
    FDialogs->Shown.clear();
}

void TestPointNotes::cleanup()
{
    // The window goes first, while the media folder, the dialogs and the application folder it
    // works with still exist.
    delete FWindow;
    FWindow = nullptr;
    delete FMediaDir;
    FMediaDir = nullptr;
    // The factory refers to this object and writes FEngine, so it must not stay behind for players
    // made later.
    TWorkspacePlayer::SetFactory({});
    FDialogs.reset();
    FApp.reset();
}

// Returns the path of a media file and creates it on first use. Its content is just the word
// "media", which is enough because the fake engine stands in for playback.
QString TestPointNotes::Media(const QString &aName)
{
    const QString path = FMediaDir->filePath(aName);
    if (!QFileInfo::exists(path))
        Touch(path, "media");
    return path;
}

// Follows the steps of a user: fill in the fields, choose the file, bring the buttons into the
// "Create" state, then click. True means that the window now has a project.
bool TestPointNotes::Create(const QString &aMedia)
{
    const QFileInfo info(aMedia);
    FWindow->SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(aMedia, LoggedUser())).fileName(),
                                  info.suffix());
    FWindow->SetChosenFile(aMedia);
    FWindow->ProjectButtons(QStringLiteral("Create"));
    FWindow->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectCreate"))->click();
    return FWindow->iMarkProject() != nullptr;
}

void TestPointNotes::BeginNote(const QString &aName, qint32 aPosition)
{
    // The media reports the position it plays at: the player's bar and time label follow.
    FEngine->EmitTime(aPosition);
    QVERIFY(N<QPushButton>("btnPointNoteNew")->isEnabled());
    N<QPushButton>("btnPointNoteNew")->click();
    QCOMPARE(N<QLineEdit>("edtPointNoteName")->text(), QStringLiteral("Sem nome"));
    N<QLineEdit>("edtPointNoteName")->setText(aName);
}

QString TestPointNotes::LinkedProject(const QString &aUser, const QStringList &aMarks)
{
    // For "bia" this gives "Outro @ bia.mmrk", which belongs to "Outro.avi" in the same folder.
    const QString markFile = FMediaDir->filePath(QStringLiteral("Outro @ %1.mmrk").arg(aUser));
    Touch(FMediaDir->filePath(QStringLiteral("Outro.avi")), "media");
    TMarkProject project(markFile, TMarkProject::paExplicitSave);
    project.MFread();
    // The name keeps the space that stands before the @ in the mark file's name.
    project.setiMediaFileName(QStringLiteral("Outro "));
    project.setiMediaFileExt(QStringLiteral("avi"));
    for (const QString &mark : aMarks)
        project.InsertMark(mark)->setiPointFim(1000);
    // QVERIFY returns without a value, which does not compile in a function that returns a string,
    // so it sits in a lambda. After a failure the path is still returned.
    [&] { QVERIFY(project.MFWrite()); }();
    return markFile;
}

TPointNote *TestPointNotes::Note(const QString &aName) const
{
    TMarkProject *project = FWindow->iMarkProject();
    // GetPointNote reports whether the name exists and also makes that note the current one, which
    // iPointNote then hands back.
    return project && project->GetPointNote(aName) ? project->iPointNote() : nullptr;
}

void TestPointNotes::noteUndoneAndRedone()
{
    FEngine->EmitLength(600000); // the media's length: the timeline shows it
    BeginNote(QStringLiteral("Abertura"));
    N<QPushButton>("btnPointNoteAdd")->click();
    TPointNote *note = Note(QStringLiteral("Abertura"));
    QVERIFY(note && !note->isDeleted());
    TTimelineView *timeline = FWindow->TimelinePanel()->View();
    QVERIFY(!timeline->NotePoint(0).isNull()); // its pin on the timeline
    // "Desfazer" and "Refazer" beside the timeline.
    auto *undo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo"));
    auto *redo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineRedo"));
    QVERIFY(undo && redo && undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QVERIFY(note->isDeleted());
    QVERIFY(timeline->NotePoint(0).isNull());
    QTest::mouseClick(redo, Qt::LeftButton);
    QVERIFY(!note->isDeleted());
    QVERIFY(!timeline->NotePoint(0).isNull());
}

void TestPointNotes::noteAtPosition()
{
    BeginNote(QStringLiteral("Abertura"));
    QVERIFY(FWindow->iStatusPointNote().Has(mmrkAberto));
    QVERIFY(N<QPushButton>("btnPointNoteAdd")->isEnabled());
    QVERIFY(N<QPushButton>("btnPointNoteLinkIns")->isEnabled());
    QVERIFY(!N<QPushButton>("btnPointNoteNew")->isEnabled());
    QCOMPARE(N<QSlider>("advtrckbrPointNotePosition")->value(), 60000);
    // The player's position label, taken with a double-click on the note's label.
    QTest::mouseDClick(N<QLabel>("lblTrackPointNotePosition"), Qt::LeftButton);
    QCOMPARE(N<QLabel>("lblTrackPointNotePosition")->text(), QStringLiteral("00:01:00"));
    N<QPlainTextEdit>("mmoPointNoteText")->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    N<QPushButton>("btnPointNoteAdd")->click();

    TPointNote *note = Note(QStringLiteral("Abertura"));
    QVERIFY(note);
    QCOMPARE(note->iPointIni(), 60000);
    QCOMPARE(note->iPointFim(), 60005);
    QCOMPARE(note->iTimeIni(), QStringLiteral("00:01:00"));
    QCOMPARE(note->iTimeFim(), QStringLiteral("00:01:00"));
    QCOMPARE(note->iText(), (QStringList{"linha 1", "linha 2"}));
    QCOMPARE(Panel()->NotesModel()->Row(1),
             (QStringList{"", "Abertura", "60000", "60005", "00:01:00", "00:01:00"}));
    QVERIFY(FWindow->iStatusPointNote().Has(mmrkFechado));
    QVERIFY(!N<QPushButton>("btnPointNoteAdd")->isEnabled());
    QVERIFY(N<QPushButton>("btnPointNoteNew")->isEnabled());
    QVERIFY(N<QLineEdit>("edtPointNoteName")->text().isEmpty());

    // Moving the note bar moves no player; the note's last position follows the bar.
    N<QSlider>("advtrckbrPointNotePosition")->setSliderPosition(90000);
    N<QSlider>("advtrckbrPointNotePosition")->triggerAction(QAbstractSlider::SliderMove);
    QCOMPARE(FWindow->Open().LastPointNoteIni(), 90000);
    QVERIFY(!FEngine->Calls.contains(QStringLiteral("SetTime 90000")));
}

void TestPointNotes::noteNameRefused_data()
{
    QTest::addColumn<QString>("name");
    // The name the editor suggests is refused too, so the user has to choose one.
    QTest::newRow("default name") << "Sem nome";
    QTest::newRow("empty") << "";
    QTest::newRow("at sign") << "a@b";
}

void TestPointNotes::noteNameRefused()
{
    QFETCH(QString, name);
    BeginNote(name);
    N<QPushButton>("btnPointNoteAdd")->click();
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Nome da Nota de posição incorreto")});
    QCOMPARE(FWindow->iMarkProject()->iCountNotes(), 0);
    QVERIFY(N<QPushButton>("btnPointNoteAdd")->isEnabled());
}

void TestPointNotes::playButton_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("from");
    // Playback starts 250 ms early: 1000 - 250 = 750.
    QTest::newRow("a quarter of a second before") << 1000 << 750;
    // 100 - 250 would be negative, so the start is held at 0.
    QTest::newRow("not before the start") << 100 << 0;
}

void TestPointNotes::playButton()
{
    QFETCH(int, note);
    QFETCH(int, from);
    BeginNote(QStringLiteral("Ponto"), note);
    N<QPushButton>("btnPointNoteAdd")->click();
    DoubleClickRow("jvstrngrdPointNoteALL", 1);
    QVERIFY(N<QToolButton>("jvImgPointNotePlay")->isVisibleTo(Panel()));
    FEngine->Pause();
    FEngine->Calls.clear();
    N<QToolButton>("jvImgPointNotePlay")->click();
    QCOMPARE(FEngine->Calls, (QStringList{QStringLiteral("SetTime %1").arg(from), QStringLiteral("Resume")}));
    QVERIFY(FEngine->IsPlaying());
}

void TestPointNotes::renameLoadedNote_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("gridNames");
    QTest::addColumn<QStringList>("savedNames");
    // "Yes" changes the loaded note itself, so "Velho" is gone.
    QTest::newRow("yes renames") << true << QStringList{"Novo"} << QStringList{"Novo"};
    // "No" leaves "Velho" alone and adds a second note with the new name.
    QTest::newRow("no copies") << false << QStringList{"Velho", "Novo"} << QStringList{"Velho", "Novo"};
}

void TestPointNotes::renameLoadedNote()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, gridNames);
    QFETCH(QStringList, savedNames);
    BeginNote(QStringLiteral("Velho"), 1000);
    N<QPushButton>("btnPointNoteAdd")->click();
    DoubleClickRow("jvstrngrdPointNoteALL", 1);
    QCOMPARE(N<QLineEdit>("edtPointNoteName")->text(), QStringLiteral("Velho"));
    QVERIFY(N<QPushButton>("btnPointNoteDel")->isEnabled());
    QVERIFY(N<QToolButton>("jvImgPointNotePlay")->isVisibleTo(Panel()));
    N<QLineEdit>("edtPointNoteName")->setText(QStringLiteral("Novo"));
    FDialogs->SetNextAnswer(yes);
    N<QPushButton>("btnPointNoteAdd")->click();
    QCOMPARE(FDialogs->Shown.size(), 1);
    QCOMPARE(FDialogs->Shown.first().Kind, QStringLiteral("Ask"));
    QVERIFY(FDialogs->Shown.first().Text.startsWith(
        QStringLiteral("Se você está mudando o nome da Nota de posição clique em sim.\rCaso esteja")));
    QStringList names;
    for (int row = 1; row < Panel()->NotesModel()->RowCount() - 1; ++row)
        names << Panel()->NotesModel()->Cell(1, row);
    QCOMPARE(names, gridNames);

    // Saved and opened again: the file holds the notes under these names only.
    QVERIFY(FWindow->ProjectSave());
    TMarkProject *project = FWindow->iMarkProject();
    QStringList saved;
    for (int i = 0; i < project->iCountNotes(); ++i)
        saved << project->PointNoteAt(i)->iName();
    QCOMPARE(saved, savedNames);

    // "Desfazer" after the save: renamed, the note is called as before; copied, the copy goes.
    auto *undo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo"));
    QVERIFY(undo && undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QStringList live;
    for (int i = 0; i < project->iCountNotes(); ++i)
        if (!project->PointNoteAt(i)->isDeleted())
            live << project->PointNoteAt(i)->iName();
    QCOMPARE(live, QStringList{QStringLiteral("Velho")});
    QVERIFY(FWindow->iStatusProject().Has(mmrkModificado));
}

void TestPointNotes::dropFolderAndFile()
{
    const QString folder = FMediaDir->filePath(QStringLiteral("fotos"));
    Picture(folder + QStringLiteral("/a.png"));
    const QString file = FMediaDir->filePath(QStringLiteral("roteiro.txt"));
    Touch(file);
    BeginNote(QStringLiteral("Cena"));
    TLinkWindowScript script({Fechar(QStringLiteral("Fotos")), Fechar(QStringLiteral("Roteiro"))});
    QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({folder, file}), Qt::LinkAction));
    QCOMPARE(script.Seen.size(), 2);
    QVERIFY(!script.Unexpected && !script.LeftOpen);
    QCOMPARE(script.Seen[0].Target, folder);
    QCOMPARE(script.Seen[0].KindText, QStringLiteral("Pasta de slide"));
    QCOMPARE(script.Seen[1].Target, file);
    QCOMPARE(script.Seen[1].KindText, QStringLiteral("Arquivo"));

    // The note was stored for its first link; both links are in the grid and the project.
    QVERIFY(FWindow->iStatusPointNote().Has(mmrkSaved));
    TPointNote *note = Note(QStringLiteral("Cena"));
    QVERIFY(note);
    QCOMPARE(note->iLinkCount(), 2);
    QCOMPARE(note->LinkAt(0)->iType(), pnltFolder);
    QVERIFY(note->LinkAt(0)->iOnDelegaFolder());
    QCOMPARE(note->LinkAt(1)->iType(), pnltFile);
    QCOMPARE(Panel()->LinksModel()->Row(1), (QStringList{"", "", "FOLDER", "Fotos", folder, ""}));
    QCOMPARE(Panel()->LinksModel()->Row(2), (QStringList{"", "", "FILE", "Roteiro", file, ""}));
    QCOMPARE(Panel()->NotesModel()->Cell(1, 1), QStringLiteral("Cena"));
}

void TestPointNotes::dropFolderWithoutPictures()
{
    const QString folder = FMediaDir->filePath(QStringLiteral("textos"));
    Touch(folder + QStringLiteral("/a.txt"));
    Touch(folder + QStringLiteral("/b.txt"));
    BeginNote(QStringLiteral("Cena"));
    TLinkWindowScript script({});
    QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({folder})));
    QVERIFY(script.Seen.isEmpty());
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Pasta não contem imagens válidas (.jpg, .png, .bmp)!")});
    QCOMPARE(Panel()->LinksModel()->RowCount(), 2);
    QCOMPARE(Note(QStringLiteral("Cena"))->iLinkCount(), 0);
}

void TestPointNotes::dropMarkFileListsMarks()
{
    const QString linked = LinkedProject(QStringLiteral("bia"), {QStringLiteral("Intro"), QStringLiteral("Refrão")});
    BeginNote(QStringLiteral("Cena"));
    TLinkWindowScript script({[](TfrmNoteLink *aWindow) {
        ClickRow(Named<QTableView>(aWindow, "jvstrngrdMarkName"), 1);
        QCOMPARE(aWindow->LinkNameExib(), QStringLiteral("Refrão"));
        Named<QPushButton>(aWindow, "btn2")->click();
    }});
    QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({linked})));
    QCOMPARE(script.Seen.size(), 1);
    QCOMPARE(script.Seen[0].KindText, QStringLiteral("Arquivo de marca"));
    QCOMPARE(script.Seen[0].Marks, (QStringList{"Intro", "Refrão"}));
    QCOMPARE(Panel()->LinksModel()->Row(1), (QStringList{"", "", "MARK", "Refrão", linked, "Refrão"}));
    TPointNoteLink *link = Note(QStringLiteral("Cena"))->LinkAt(0);
    QCOMPARE(link->iMarkName(), QStringLiteral("Refrão"));
    QVERIFY(link->iOnDelegaMarca());
    // The view is gone with its companion files.
    QVERIFY(!FWindow->Open().ViewProject());
    QVERIFY(!QFileInfo::exists(BackupFileName(linked)));
    QVERIFY(!QFileInfo::exists(InUseMarkerName(linked, 1)));
}

void TestPointNotes::dropWhileNoNoteEdited()
{
    BeginNote(QStringLiteral("Cena"));
    N<QPushButton>("btnPointNoteAdd")->click(); // the project now has a note, the editor none
    FDialogs->Shown.clear();
    const QString file = FMediaDir->filePath(QStringLiteral("a.txt"));
    Touch(file);
    TLinkWindowScript script({});
    Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({file}));
    N<QLineEdit>("jvRichEdt1")->setText(QStringLiteral("https://example.com"));
    QTest::keyClick(N<QLineEdit>("jvRichEdt1"), Qt::Key_Return);
    QTest::qWait(50);
    QVERIFY(script.Seen.isEmpty());
    QVERIFY(FDialogs->Shown.isEmpty());
    QCOMPARE(Panel()->LinksModel()->RowCount(), 2);
    QCOMPARE(Note(QStringLiteral("Cena"))->iLinkCount(), 0);
}

void TestPointNotes::urlBoxCancelKeepsAddress()
{
    const QString url = QStringLiteral("https://example.com/receita?id=7");
    BeginNote(QStringLiteral("Cena"));
    {
        TLinkWindowScript script({Cancelar()});
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(url)));
        QCOMPARE(script.Seen.size(), 1);
        QCOMPARE(script.Seen[0].Target, url);
        QCOMPARE(script.Seen[0].KindText, QStringLiteral("URL"));
    }
    QCOMPARE(N<QLineEdit>("jvRichEdt1")->text(), url);
    QCOMPARE(Note(QStringLiteral("Cena"))->iLinkCount(), 0);
    {
        // Enter in the box offers it again; "Fechar" makes the link and empties the box.
        TLinkWindowScript script({Fechar(QStringLiteral("Receita"))});
        N<QLineEdit>("jvRichEdt1")->setFocus();
        QTest::keyClick(N<QLineEdit>("jvRichEdt1"), Qt::Key_Return);
        QCOMPARE(script.Seen.size(), 1);
    }
    QVERIFY(N<QLineEdit>("jvRichEdt1")->text().isEmpty());
    QCOMPARE(Panel()->LinksModel()->Row(1), (QStringList{"", "", "URL", "Receita", url, ""}));
    // One keystroke is no address yet.
    TLinkWindowScript none({});
    QTest::keyClick(N<QLineEdit>("jvRichEdt1"), Qt::Key_H);
    QTest::qWait(50);
    QVERIFY(none.Seen.isEmpty());
}

void TestPointNotes::insertLinkTyped_data()
{
    QTest::addColumn<QString>("target"); // "$" is the media folder
    QTest::addColumn<QString>("type");
    QTest::newRow("address") << "http://example.com" << "URL";
    QTest::newRow("picture folder") << "$/fotos" << "FOLDER";
    QTest::newRow("file") << "$/a.txt" << "FILE";
}

void TestPointNotes::insertLinkTyped()
{
    QFETCH(QString, target);
    QFETCH(QString, type);
    Picture(FMediaDir->filePath(QStringLiteral("fotos/x.jpg")));
    Touch(FMediaDir->filePath(QStringLiteral("a.txt")));
    target.replace(u'$', FMediaDir->path());
    BeginNote(QStringLiteral("Cena"));
    TLinkWindowScript script({[target](TfrmNoteLink *aWindow) {
        QTest::keyClicks(Named<QLineEdit>(aWindow, "edtLink"), target);
        Named<QPushButton>(aWindow, "btn2")->click();
    }});
    N<QPushButton>("btnPointNoteLinkIns")->click();
    QCOMPARE(script.Seen.size(), 1);
    QVERIFY(script.Seen[0].Target.isEmpty());
    QCOMPARE(Panel()->LinksModel()->Cell(2, 1), type);
    // No name given: the link is named after its target.
    QVERIFY(!Panel()->LinksModel()->Cell(3, 1).isEmpty());
    QCOMPARE(Panel()->LinksModel()->Cell(4, 1), target);
}

void TestPointNotes::autoOpenAndDelete()
{
    BeginNote(QStringLiteral("Cena"));
    TLinkWindowScript script({Fechar(QStringLiteral("Site"))});
    QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://example.com"))));
    TPointNoteLink *link = Note(QStringLiteral("Cena"))->LinkAt(0);
    QVERIFY(link);
    PickOnRow("jvstrngrdPointNoteLinks", 1, "DefinirAutoOpen1");
    QCOMPARE(Panel()->LinksModel()->Cell(1, 1), QStringLiteral("Auto"));
    QVERIFY(link->iAutoOpen());
    PickOnRow("jvstrngrdPointNoteLinks", 1, "DefinirAutoOpen1");
    QCOMPARE(Panel()->LinksModel()->Cell(1, 1), QString());
    QVERIFY(!link->iAutoOpen());

    PickOnRow("jvstrngrdPointNoteLinks", 1, "ApagarRecuperar1");
    QCOMPARE(Panel()->LinksModel()->Cell(0, 1), QStringLiteral("Deletada"));
    QVERIFY(link->isDeleted());
    PickOnRow("jvstrngrdPointNoteLinks", 1, "ApagarRecuperar1");
    QCOMPARE(Panel()->LinksModel()->Cell(0, 1), QString());
    QVERIFY(!link->isDeleted());
    // The empty last row names nothing: nothing happens.
    PickOnRow("jvstrngrdPointNoteLinks", 2, "DefinirAutoOpen1");
    PickOnRow("jvstrngrdPointNoteLinks", 2, "ApagarRecuperar1");
    QVERIFY(!link->iAutoOpen() && !link->isDeleted());

    // The note itself: deleted and recovered from the notes grid's menu.
    N<QPushButton>("btnPointNoteAdd")->click();
    PickOnRow("jvstrngrdPointNoteALL", 1, "ApagarRecuperar2");
    QCOMPARE(Panel()->NotesModel()->Cell(0, 1), QStringLiteral("Deletada"));
    QVERIFY(Note(QStringLiteral("Cena"))->isDeleted());
    ShowTabsOf(N<QLabel>("jvImgPointNoteDel")); // back to the editor
    QVERIFY(N<QLabel>("jvImgPointNoteDel")->isVisibleTo(Panel()));
    PickOnRow("jvstrngrdPointNoteALL", 1, "ApagarRecuperar2");
    QCOMPARE(Panel()->NotesModel()->Cell(0, 1), QString());
    QVERIFY(!N<QLabel>("jvImgPointNoteDel")->isVisibleTo(Panel()));
}

void TestPointNotes::editLinkUndoAndRename()
{
    BeginNote(QStringLiteral("Cena"));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Site"))});
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://example.com"))));
    }
    TPointNoteLink *link = Note(QStringLiteral("Cena"))->LinkAt(0);
    {
        TLinkWindowScript script({[](TfrmNoteLink *aWindow) {
            QVERIFY(Named<QPushButton>(aWindow, "btnDesfazer")->isVisible());
            Named<QLineEdit>(aWindow, "edtLinkNameExib")->setText(QStringLiteral("Outro"));
            Named<QCheckBox>(aWindow, "chkLinkAutoOpen")->setChecked(true);
            QVERIFY(aWindow->iModified());
            Named<QPushButton>(aWindow, "btnDesfazer")->click();
            QCOMPARE(aWindow->LinkNameExib(), QStringLiteral("Site"));
            QVERIFY(!aWindow->iModified());
            Named<QPushButton>(aWindow, "btn2")->click();
        }});
        DoubleClickRow("jvstrngrdPointNoteLinks", 1);
        QCOMPARE(script.Seen.size(), 1);
        QVERIFY(script.Seen[0].Edit);
    }
    QCOMPARE(link->iNomeExibicao(), QStringLiteral("Site"));
    QVERIFY(!link->iAutoOpen());
    QCOMPARE(Panel()->LinksModel()->Row(1), (QStringList{"", "", "URL", "Site", "https://example.com", ""}));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Portal"))});
        DoubleClickRow("jvstrngrdPointNoteLinks", 1);
    }
    QCOMPARE(link->iNomeExibicao(), QStringLiteral("Portal"));
    QCOMPARE(Panel()->LinksModel()->RowCount(), 3);
    QCOMPARE(Panel()->LinksModel()->Cell(3, 1), QStringLiteral("Portal"));
    QVERIFY(FWindow->Open().OldPointNoteLinkName().isEmpty());
}

// A link inserted, renamed and deleted in the note editor: "Desfazer" takes each step back, the
// links grid follows, "Refazer" makes it again.
void TestPointNotes::linkChangesUndone()
{
    BeginNote(QStringLiteral("Cena"));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Site"))});
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://example.com"))));
    }
    TPointNote *note = Note(QStringLiteral("Cena"));
    TPointNoteLink *link = note->LinkAt(0);
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Portal"))});
        DoubleClickCell(N<QTableView>("jvstrngrdPointNoteLinks"), 0, 3);
        QCOMPARE(script.Seen.size(), 1);
    }
    QCOMPARE(link->iNomeExibicao(), QStringLiteral("Portal"));
    QTest::mouseClick(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      N<QTableView>("jvstrngrdPointNoteLinks")->visualRect(Panel()->LinksModel()->index(0, 3)).center());
    auto *erase = Panel()->findChild<QAction *>(QStringLiteral("ApagarRecuperar1"));
    QVERIFY(erase);
    erase->trigger();
    QVERIFY(link->isDeleted());

    auto *undo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo"));
    auto *redo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineRedo"));
    QVERIFY(undo->toolTip().contains(QStringLiteral("Portal")));
    QTest::mouseClick(undo, Qt::LeftButton); // the deletion
    QVERIFY(!link->isDeleted());
    QCOMPARE(Panel()->LinksModel()->Cell(3, 1), QStringLiteral("Portal"));
    QTest::mouseClick(undo, Qt::LeftButton); // the rename
    QCOMPARE(link->iNomeExibicao(), QStringLiteral("Site"));
    QCOMPARE(Panel()->LinksModel()->Cell(3, 1), QStringLiteral("Site"));
    QCOMPARE(Panel()->LinksModel()->RowCount(), 3);
    QTest::mouseClick(undo, Qt::LeftButton); // the insertion
    QVERIFY(link->isDeleted());
    QCOMPARE(Panel()->LinksModel()->RowCount(), 2);
    QVERIFY(undo->toolTip().contains(QStringLiteral("Cena"))); // next: the note stored for its link

    QTest::mouseClick(redo, Qt::LeftButton);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(note->iLinkCount(), 1);
    QVERIFY(!link->isDeleted());
    QCOMPARE(link->iNomeExibicao(), QStringLiteral("Portal"));
    QCOMPARE(link->iLink(), QStringLiteral("https://example.com"));
    QCOMPARE(Panel()->LinksModel()->Cell(3, 1), QStringLiteral("Portal"));
    // Saved, the link is in the file; undone after the save, the file keeps it until the next one.
    QVERIFY(FWindow->ProjectSave());
    QTest::mouseClick(undo, Qt::LeftButton);
    TPointNote *again = FWindow->Open().FindPointNote(QStringLiteral("Cena"));
    QCOMPARE(again->LinkAt(0)->iNomeExibicao(), QStringLiteral("Site"));
    QVERIFY(FWindow->iStatusProject().Has(mmrkModificado));
}

void TestPointNotes::storedNoteTakesLaterEdits()
{
    BeginNote(QStringLiteral("Cena"), 5000);
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Site"))});
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://example.com"))));
    }
    // Edited after it was stored for its link, then inserted: the changes reach the note.
    N<QPlainTextEdit>("mmoPointNoteText")->setPlainText(QStringLiteral("depois"));
    FEngine->SetTime(7000);
    N<QSlider>("advtrckbrPointNotePosition")->setValue(7000);
    N<QPushButton>("btnPointNoteAdd")->click();
    QVERIFY(FDialogs->Texts().isEmpty());
    TPointNote *note = Note(QStringLiteral("Cena"));
    QCOMPARE(note->iText(), QStringList{QStringLiteral("depois")});
    QCOMPARE(note->iPointIni(), 7000);
    QCOMPARE(FWindow->iMarkProject()->iCountNotes(), 1);
    QCOMPARE(Panel()->NotesModel()->RowCount(), 3);
    QVERIFY(!FWindow->iStatusPointNote().Has(mmrkSaved));
}

void TestPointNotes::linksReachTheFile()
{
    BeginNote(QStringLiteral("Cena"));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Site")), Fechar(QStringLiteral("Site"))});
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://a.example"))));
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://b.example"))));
    }
    // Two links of one name would share one block of the file: the second gets its own name.
    QCOMPARE(Panel()->LinksModel()->Cell(3, 2), QStringLiteral("Site (2)"));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Primeiro"))});
        DoubleClickRow("jvstrngrdPointNoteLinks", 1);
    }
    N<QPushButton>("btnPointNoteAdd")->click();
    QVERIFY(FWindow->ProjectSave());
    TPointNote *note = Note(QStringLiteral("Cena"));
    QVERIFY(note);
    QStringList names;
    for (int i = 0; i < note->iLinkCount(); ++i)
        names << note->LinkAt(i)->iNomeExibicao() + u'=' + note->LinkAt(i)->iLink();
    names.sort();
    QCOMPARE(names, (QStringList{"Primeiro=https://a.example", "Site (2)=https://b.example"}));
}

void TestPointNotes::linkWindowTarget()
{
    const QString a = FMediaDir->filePath(QStringLiteral("a.pdf"));
    const QString b = FMediaDir->filePath(QStringLiteral("b.pdf"));
    const QString texts = FMediaDir->filePath(QStringLiteral("textos"));
    Touch(a);
    Touch(b);
    Touch(texts + QStringLiteral("/x.txt"));
    const QString linked = LinkedProject(QStringLiteral("bia"), {QStringLiteral("Intro")});
    TfrmNoteLink window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Links de Nota de posição"));
    QCOMPARE(window.MarksModel()->Titles(), QStringList{QStringLiteral("Nome da marca")});
    window.SetEdit(false);
    QVERIFY(!Named<QPushButton>(&window, "btnDesfazer")->isVisibleTo(&window));
    QCOMPARE(Named<QLabel>(&window, "lblLink")->text(), QStringLiteral("Nome do arquivo / URL / folder"));
    // Two files: only the first is the target.
    QVERIFY(Drop(Named<QLineEdit>(&window, "edtLink"), FileDrag({a, b})));
    QCOMPARE(window.LinkText(), a);
    QCOMPARE(window.iLinkType(), pnltFile);
    // A mark file: its kind, but no marks (only the workspace's drop lists them).
    QVERIFY(Drop(Named<QLineEdit>(&window, "edtLink"), FileDrag({linked})));
    QCOMPARE(Named<QComboBox>(&window, "cbbLinkType")->currentText(), QStringLiteral("Arquivo de marca"));
    QCOMPARE(window.MarksModel()->RowCount(), 2);
    // A folder without pictures: the message, the kind stays.
    QVERIFY(Drop(Named<QLineEdit>(&window, "edtLink"), FileDrag({texts})));
    QCOMPARE(FDialogs->Texts().last(), QStringLiteral("Esta pasta não contém imagens válidas (.jpg, .png, .bmp)!"));
    QCOMPARE(window.iLinkType(), pnltMarca);
    // An address dropped on the window's URL box becomes the target.
    QVERIFY(Drop(Named<QLineEdit>(&window, "jvRichEdt1"), BrowserDrag(QStringLiteral("https://example.com/x"))));
    QCOMPARE(window.LinkText(), QStringLiteral("https://example.com/x"));
    QCOMPARE(window.iLinkType(), pnltURL);
    QVERIFY(Named<QLineEdit>(&window, "jvRichEdt1")->text().isEmpty());
    window.SetEdit(true);
    QVERIFY(Named<QPushButton>(&window, "btnDesfazer")->isVisibleTo(&window));
    QCOMPARE(Named<QLabel>(&window, "lblLink")->text(),
             QStringLiteral("Nome do arquivo / URL / folder (arraste arquivo do explorer para este controle)"));
}

void TestPointNotes::linkWindowModified()
{
    TPointNoteLink link;
    link.setiNomeExibicao(QStringLiteral("Site"));
    link.setiLink(QStringLiteral("https://example.com"));
    link.setiType(pnltURL);
    TfrmNoteLink window;
    QVERIFY(!window.iModified());
    window.SetEdit(true);
    window.setiLink(&link);
    window.SetLinkType(link.iType());
    window.SetLink(link.iLink());
    window.SetLinkNameExib(link.iNomeExibicao());
    QVERIFY(window.iModified()); // filling counts as a change
    Named<QPushButton>(&window, "btnDesfazer")->click();
    QVERIFY(!window.iModified());
    Named<QLineEdit>(&window, "edtLink")->setText(QStringLiteral("https://example.org"));
    QVERIFY(window.iModified());
    Named<QPushButton>(&window, "btn2")->click(); // "Fechar"
    QVERIFY(window.iResult());
    window.reject(); // Escape
    QVERIFY(!window.iResult());
}

void TestPointNotes::viewProject_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("openForEditing");
    QTest::newRow("another user's project") << "bia" << false;
    QTest::newRow("open for editing elsewhere") << "bia" << true;
    // The user's own project can be viewed like any other, as long as it is not open.
    QTest::newRow("own project, nobody has it open") << "ana" << false;
}

void TestPointNotes::viewProject()
{
    QFETCH(QString, owner);
    QFETCH(bool, openForEditing);
    const QString linked = LinkedProject(owner, {QStringLiteral("Intro"), QStringLiteral("Fim")});
    const QString backup = BackupFileName(linked);
    if (openForEditing) {
        // The backup holds the file as it was opened: one mark only.
        TMarkProject older(backup, TMarkProject::paExplicitSave);
        older.MFread();
        older.setiMediaFileExt(QStringLiteral("avi"));
        older.InsertMark(QStringLiteral("Antiga"));
        QVERIFY(older.MFWrite());
    }
    const QByteArray backupBefore = openForEditing ? ReadBytes(backup) : QByteArray();
    FWindow->OpenViewProject(linked);
    QVERIFY(FWindow->Open().ViewProject());
    QVERIFY(FWindow->Open().ViewProject()->IsReadOnly());
    QCOMPARE(FWindow->Open().ViewProject()->iMarcas(),
             openForEditing ? QStringList{QStringLiteral("Antiga")} : (QStringList{"Intro", "Fim"}));
    QCOMPARE(FWindow->Open().ViewNameOpened(), InUseMarkerName(linked, 1));
    QVERIFY(QFileInfo::exists(InUseMarkerName(linked, 1)));
    QVERIFY(QFileInfo::exists(backup));
    FWindow->FreeViewProject(false);
    QVERIFY(!FWindow->Open().ViewProject());
    QVERIFY(!QFileInfo::exists(InUseMarkerName(linked, 1)));
    QCOMPARE(QFileInfo::exists(backup), openForEditing);
    if (openForEditing)
        QCOMPARE(ReadBytes(backup), backupBefore);
    QVERIFY(FDialogs->Shown.isEmpty());
}

void TestPointNotes::viewProjectRefused()
{
    // Marker of another reader: no view, no message.
    const QString linked = LinkedProject(QStringLiteral("bia"), {QStringLiteral("Intro")});
    Touch(InUseMarkerName(linked, 7));
    FWindow->OpenViewProject(linked);
    QVERIFY(!FWindow->Open().ViewProject());
    QVERIFY(FDialogs->Shown.isEmpty());
    QVERIFY(!QFileInfo::exists(BackupFileName(linked)));
    QFile::remove(InUseMarkerName(linked, 7));

    // Its media is gone: the message, no view, nothing left behind.
    QFile::remove(FMediaDir->filePath(QStringLiteral("Outro.avi")));
    FWindow->OpenViewProject(linked);
    QVERIFY(!FWindow->Open().ViewProject());
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Arquivo de mídia correspondente não encontrado.")});
    QVERIFY(!QFileInfo::exists(BackupFileName(linked)));
    QVERIFY(!QFileInfo::exists(InUseMarkerName(linked, 1)));

    // An inconsistent name.
    FDialogs->Shown.clear();
    FWindow->OpenViewProject(FMediaDir->filePath(QStringLiteral("a @ b @ c.mmrk")));
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Inconsistencia encontrada no nome do projeto.")});
    // A sync tool's conflict copy of the linked project: shown as a layer only, never viewed.
    FDialogs->Shown.clear();
    const QString copy = FMediaDir->filePath(QStringLiteral("Outro @ bia (conflicted copy 2026-01-02 101112).mmrk"));
    QVERIFY(QFile::copy(linked, copy));
    FWindow->OpenViewProject(copy);
    QVERIFY(!FWindow->Open().ViewProject());
    QCOMPARE(FDialogs->Texts().size(), 1);
    QVERIFY2(FDialogs->Texts().first().startsWith(QFileInfo(copy).fileName() + QStringLiteral(" é uma cópia em conflito")),
             qPrintable(FDialogs->Texts().first()));
    QVERIFY(!QFileInfo::exists(BackupFileName(copy)));
    QVERIFY(!QFileInfo::exists(InUseMarkerName(copy, 1)));
    // The workspace's own project was not touched.
    QVERIFY(FWindow->iMarkProject());
}

void TestPointNotes::folderLinkOpensSlideView()
{
    const QString folder = FMediaDir->filePath(QStringLiteral("fotos"));
    Picture(folder + QStringLiteral("/a.png"), Qt::red);
    Picture(folder + QStringLiteral("/b.png"), Qt::blue);
    BeginNote(QStringLiteral("Cena"));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Fotos"))});
        QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({folder})));
    }
    // Saved and opened again: the link read back from the file follows through the window.
    N<QPushButton>("btnPointNoteAdd")->click();
    QVERIFY(FWindow->ProjectSave());
    TPointNoteLink *link = Note(QStringLiteral("Cena"))->LinkAt(0);
    QVERIFY(link && link->iOnDelegaFolder());
    QString caption;
    QString counter;
    TModalDialog driver(std::function<void(TfrmSlideView *)>([&](TfrmSlideView *aView) {
        caption = aView->windowTitle();
        counter = aView->findChild<QLabel *>(QStringLiteral("lblCount"))->text();
        aView->close();
    }));
    link->Jump();
    QUORVEL_VERIFY_MODAL(driver);
    QCOMPARE(caption, QStringLiteral("Slide View - ") + folder);
    QCOMPARE(counter, QStringLiteral("1 de 2"));
}

void TestPointNotes::layoutInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    // An empty language stands for the Portuguese texts of the program itself.
    QTest::newRow("pt-br") << QString();
    QTest::newRow("en-us") << "en-us";
}

void TestPointNotes::layoutInBothLanguages()
{
    QFETCH(QString, language);
    // The translation lasts until this object goes out of scope at the end of the test, so all
    // three windows are measured in it.
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    // The note page in a workspace of 800x600, the link window at its smallest, the slide view.
    FWindow->resize(800, 600);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    // Page 3 holds the notes; a page that is not on top is not laid out at its real size.
    FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(3);
    // Pending resize and layout events are handled first, or old positions would be measured.
    QApplication::processEvents();
    QStringList problems = LayoutProblems(Panel());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    TfrmNoteLink window(FWindow);
    if (!language.isEmpty())
        QCOMPARE(window.windowTitle(), QStringLiteral("Point note links"));
    // Edit mode shows the undo button and the longer label, so it needs the most room.
    window.SetEdit(true);
    window.show();
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    problems = LayoutProblems(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    TfrmSlideView view(FWindow);
    view.show();
    view.resize(800, 600);
    QApplication::processEvents();
    problems = LayoutProblems(&view);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPointNotes::windowsAsTheUserOpensThem_data()
{
    AddLayoutRows();
}

void TestPointNotes::windowsAsTheUserOpensThem()
{
    // The windows the note page opens, as a user meets them in a workspace of that size, at their
    // own size and enlarged to the whole screen: the link window (a project dropped on the links,
    // its marks listed), "Pontos válidos" of the notes and the slide view of a folder link. With
    // QUORVEL_SCREENSHOTS set to a folder, their pictures: the two small windows as they open
    // ("link-window-pt.png"), the slide view at the workspace's size ("slide-view-pt-800x600.png").
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    const QString suffix = QStringLiteral("%1-%2x%3")
                               .arg(language.isEmpty() ? QStringLiteral("pt") : QStringLiteral("en"))
                               .arg(size.width())
                               .arg(size.height());
    const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    FWindow->resize(size);
    QTRY_COMPARE(FWindow->size(), size);
    ShowTabsOf(N<QTableView>("jvstrngrdPointNoteLinks"));
    N<QSlider>("advtrckbrPointNotePosition")->setMaximum(FEngine->DefaultLength);
    BeginNote(QStringLiteral("Chegada ao porto"), 83000);
    const QString linked = LinkedProject(QStringLiteral("bia"), {QStringLiteral("Intro"), QStringLiteral("Refrão")});
    const QString folder = FMediaDir->filePath(QStringLiteral("Fotos da viagem"));
    Photo(folder + QStringLiteral("/01 Partida.jpg"), 200, QStringLiteral("Partida"));
    Photo(folder + QStringLiteral("/02 Chegada.jpg"), 280, QStringLiteral("Chegada ao porto"));

    QStringList problems;
    {
        TLinkWindowScript script({[&](TfrmNoteLink *aWindow) {
                                      problems << LayoutProblems(aWindow);
                                      if (!shots.isEmpty())
                                          aWindow->grab().save(QStringLiteral("%1/link-window-%2.png").arg(shots, language.isEmpty() ? QStringLiteral("pt") : QStringLiteral("en")));
                                      aWindow->resize(size);
                                      QApplication::processEvents();
                                      problems << LayoutProblems(aWindow);
                                      ClickRow(Named<QTableView>(aWindow, "jvstrngrdMarkName"), 1);
                                      Named<QPushButton>(aWindow, "btn2")->click();
                                  },
                                  Fechar(QStringLiteral("Fotos da viagem"))});
        QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({linked})));
        QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({folder})));
        QCOMPARE(script.Pending(), 0);
        QCOMPARE(script.Seen.value(0).Marks, (QStringList{QStringLiteral("Intro"), QStringLiteral("Refrão")}));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("link window:\n") + problems.join(u'\n')));

    ClickLink(N<QLabel>("lbl13"));
    TfrmPontosValidos *points = FWindow->AcompanhaPanel()->PontosValidos(QStringLiteral("PointNote"));
    QVERIFY(points && points->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(points));
    QCOMPARE(points->List()->count(), 1);
    problems = LayoutProblems(points);
    if (!shots.isEmpty())
        points->grab().save(QStringLiteral("%1/pontos-validos-%2.png").arg(shots, language.isEmpty() ? QStringLiteral("pt") : QStringLiteral("en")));
    points->resize(points->width(), size.height());
    QApplication::processEvents();
    problems << LayoutProblems(points);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("Pontos válidos:\n") + problems.join(u'\n')));

    TPointNote *note = Note(QStringLiteral("Chegada ao porto"));
    QVERIFY(note && note->LinkAt(1) && note->LinkAt(1)->iOnDelegaFolder());
    TModalDialog driver(std::function<void(TfrmSlideView *)>([&](TfrmSlideView *aView) {
        aView->resize(size);
        QElapsedTimer clock;
        clock.start();
        while (aView->ShownImage().isNull() && clock.elapsed() < 10000)
            QTest::qWait(20);
        problems = LayoutProblems(aView);
        const QString counter = aView->findChild<QLabel *>(QStringLiteral("lblCount"))->text();
        if (counter != (language.isEmpty() ? QStringLiteral("1 de 2") : QStringLiteral("1 of 2")))
            problems << QStringLiteral("counter \"%1\"").arg(counter);
        if (!shots.isEmpty())
            aView->grab().save(QStringLiteral("%1/slide-view-%2.png").arg(shots, suffix));
        aView->close();
    }), 20000);
    note->LinkAt(1)->Jump();
    QUORVEL_VERIFY_MODAL(driver);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("slide view:\n") + problems.join(u'\n')));
}

void TestPointNotes::screenshot()
{
    // With QUORVEL_SCREENSHOTS set to a folder: the note page with its links, 1280x800.
    const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    const QString folder = FMediaDir->filePath(QStringLiteral("Fotos da viagem"));
    Photo(folder + QStringLiteral("/01 Partida.jpg"), 200, QStringLiteral("Partida"));
    Photo(folder + QStringLiteral("/02 Alto-mar.jpg"), 20, QStringLiteral("Alto-mar"));
    Photo(folder + QStringLiteral("/03 Chegada.jpg"), 280, QStringLiteral("Chegada ao porto"));
    const QString linked = LinkedProject(QStringLiteral("bia"), {QStringLiteral("Intro"), QStringLiteral("Refrão")});
    // The full player gives the bar the media's length.
    N<QSlider>("advtrckbrPointNotePosition")->setMaximum(FEngine->DefaultLength);
    BeginNote(QStringLiteral("Chegada ao porto"), 83000);
    N<QPlainTextEdit>("mmoPointNoteText")->setPlainText(QStringLiteral("O navio chega; ver as fotos da viagem e o refrão do outro vídeo."));
    {
        TLinkWindowScript script({Fechar(QStringLiteral("Fotos da viagem")),
                                  [](TfrmNoteLink *aWindow) {
                                      ClickRow(Named<QTableView>(aWindow, "jvstrngrdMarkName"), 1);
                                      Named<QPushButton>(aWindow, "btn2")->click();
                                  },
                                  Fechar(QStringLiteral("Mapa do porto"))});
        QVERIFY(Drop(N<QTableView>("jvstrngrdPointNoteLinks")->viewport(), FileDrag({folder, linked})));
        QVERIFY(Drop(N<QLineEdit>("jvRichEdt1"), BrowserDrag(QStringLiteral("https://www.openstreetmap.org/#map=15/-23.96/-46.30"))));
    }
    PickOnRow("jvstrngrdPointNoteLinks", 1, "DefinirAutoOpen1");
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    QVERIFY(FWindow->grab().save(shots + QStringLiteral("/notes-links.png")));

    // The folder link followed: the slide view of the folder, on its second picture.
    bool saved = false;
    TModalDialog driver(std::function<void(TfrmSlideView *)>([&](TfrmSlideView *aView) {
        aView->resize(1280, 800);
        Named<QToolButton>(aView, "jvImgNext")->click();
        const QString second = aView->Pictures().value(1);
        QElapsedTimer clock;
        clock.start();
        while ((aView->ShownFile() != second || aView->ShownImage().width() < 900) && clock.elapsed() < 10000)
            QTest::qWait(20);
        saved = aView->grab().save(shots + QStringLiteral("/slide-view.png"));
        aView->close();
    }), 20000);
    TPointNote *note = Note(QStringLiteral("Chegada ao porto"));
    QVERIFY(note && note->LinkAt(0));
    note->LinkAt(0)->Jump();
    QUORVEL_VERIFY_MODAL(driver);
    QVERIFY(saved);
}

// The tests need widgets, so this main creates a full QApplication.
QTEST_MAIN(TestPointNotes)
#include "TestPointNotes.moc"
