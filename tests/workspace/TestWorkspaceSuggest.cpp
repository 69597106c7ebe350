// "Sugerir marcas…" of the project page and the marks' pictures, offscreen, with the full player
// over the scripted media engine and the real FFmpeg analysis and pictures on generated media:
// a video of four pictures (cuts at 2, 4 and 6 s) whose sound is silent over [2.5, 3.5), and a
// sound of tones with silences at [1, 2), [4, 4.7) and [6.2, 7.4).
//   - the analysis proposes the spans between those boundaries; the user unticks one, renames
//     one, moves an end, and "Criar marcas" makes the rest marks of "Sugestões" in one change that
//     Ctrl+Z takes back whole;
//   - Cancel while the analysis runs leaves no mark, group, step, thread or file;
//   - the marks grid shows each mark's picture (its start) for a video, asked for the rows in view
//     only, and the follow-up page the picture of the mark playing; for a sound neither shows
//     anything.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "AnalysisFixtures.h"
#include "TestSupport.h"
#include "uFakeMediaEngine.h"
#include "uLayoutCheck.h"
#include "uWorkspaceTestUser.h"
#include "platform/analysis/uThumbnails.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/uMarkPictures.h"
#include "workspace/uThumbnailColumn.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/ufrmProjetosTracking.h"
#include "workspace/ufrmSuggestMarks.h"
#include "widgets/uPages.h"

namespace {

// Threads of this process named aName now (the analysis and the pictures name theirs).
int ThreadCount(const QString &aName)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == aName)
            ++count;
    }
    return count;
}

// Most of the picture is of this colour (the hue of its centre pixel, roughly).
bool MostlyBlue(const QPixmap &aPicture)
{
    const QImage image = aPicture.toImage();
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.blue() > 180 && c.red() < 80 && c.green() < 80;
}

// This program's temporary folders now (QTemporaryDir's own names).
QStringList TemporaryFolders()
{
    return QDir(QDir::tempPath()).entryList({QCoreApplication::applicationName() + QStringLiteral("-*")},
                                            QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestWorkspaceSuggest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void acceptMakesMarksOfAGroup();
    void cancelLeavesNothing();
    void soundHasNoPictures();
    void gridAsksOnlyForRowsInView();
    void dialogAndGridInBothLanguages_data();
    void dialogAndGridInBothLanguages();

private:
    // A copy of fixture aName in the test's folder, and its project open.
    void OpenProjectOn(const QString &aName);
    TfrmSuggestMarks *OpenDialog();
    // Analyses with the options of the dialog; the spans proposed as "start-end" in ms.
    QStringList Analyse(TfrmSuggestMarks *aDialog);
    void CompareSpans(const QStringList &aSpans, const QList<QPair<int, int>> &aExpected, int aTolerance);
    // Plays group aName from the groups grid, as a double-click on its row does.
    void PlayGroup(const QString &aName);
    QPushButton *SuggestButton() const { return Named<QPushButton>(FWindow->ProjectPanel(), "btnProjectSuggest"); }
    QTableView *MarksGrid() const { return Named<QTableView>(FWindow->MarksPanel(), "jvstrngrdMarkMarks"); }
    QString FollowedMark() const { return Named<QLabel>(FWindow->AcompanhaPanel(), "lblAcompanhaMarkName")->text(); }
    QUndoStack *Stack() const { return FWindow->TimelinePanel()->UndoStack(); }
    TOpenProject &Open() const { return FWindow->Open(); }
    TThumbnailColumn *GridPictures() const { return FWindow->MarksPanel()->MarkPictures()->Column(); }

    QTemporaryDir FFixtures;
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FDir;
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    QString FMedia;
};

void TestWorkspaceSuggest::initTestCase()
{
    QVERIFY(FFixtures.isValid());
    using namespace AnalysisFixtures;
    const QDir dir(FFixtures.path());
    // Four pictures of 2 s each; a tone, silent over [2.5, 3.5).
    QString error = RunFfmpeg(
        Lavfi(QStringLiteral("testsrc=s=160x120:r=25:d=2")) + Lavfi(QStringLiteral("smptebars=s=160x120:r=25:d=2"))
        + Lavfi(QStringLiteral("color=c=blue:s=160x120:r=25:d=2"))
        + Lavfi(QStringLiteral("mandelbrot=s=160x120:r=25,trim=duration=2"))
        + Lavfi(QStringLiteral("aevalsrc=exprs='0.5*sin(2*PI*440*t)*(lt(t,2.5)+gte(t,3.5))':s=44100:d=8"))
        + QStringList{QStringLiteral("-filter_complex"), QStringLiteral("[0:v][1:v][2:v][3:v]concat=n=4:v=1:a=0,format=yuv420p[v]"),
                      QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("4:a"),
                      QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                      QStringLiteral("-movflags"), QStringLiteral("+faststart"), dir.filePath(QStringLiteral("Aula.mp4"))});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = RunFfmpeg(Lavfi(QString::fromLatin1(kTonesExpr)) + QStringList{dir.filePath(QStringLiteral("Tons.wav"))});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWorkspaceSuggest::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FDir = std::make_unique<QTemporaryDir>();
    SetUpWorkspaceUser(*FApp, &FEngine);
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    QVERIFY(!SuggestButton()->isEnabled());
}

void TestWorkspaceSuggest::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    TWorkspacePlayer::SetFactory({});
    FDir.reset();
    FDialogs.reset();
    FApp.reset();
}

void TestWorkspaceSuggest::OpenProjectOn(const QString &aName)
{
    FMedia = FDir->filePath(aName);
    QVERIFY(QFile::copy(QDir(FFixtures.path()).filePath(aName), FMedia));
    QVERIFY(CreateProjectFor(*FWindow, FMedia));
    FEngine->EmitLength(8000);
    QVERIFY(SuggestButton()->isEnabled());
    FDialogs->Shown.clear();
}

TfrmSuggestMarks *TestWorkspaceSuggest::OpenDialog()
{
    ShowPage(SuggestButton());
    if (!SuggestButton()->isVisible() || !SuggestButton()->isEnabled())
        return nullptr;
    QTest::mouseClick(SuggestButton(), Qt::LeftButton);
    TfrmSuggestMarks *shown = nullptr;
    for (TfrmSuggestMarks *d : FWindow->findChildren<TfrmSuggestMarks *>())
        if (d->isVisible())
            shown = d;
    return shown;
}

QStringList TestWorkspaceSuggest::Analyse(TfrmSuggestMarks *aDialog)
{
    QSignalSpy finished(aDialog, &TfrmSuggestMarks::analysisFinished);
    if (!aDialog->btnAnalyse->isEnabled())
        return {QStringLiteral("Analisar disabled")};
    QTest::mouseClick(aDialog->btnAnalyse, Qt::LeftButton);
    if (!aDialog->btnStop->isEnabled() || aDialog->btnAnalyse->isEnabled())
        return {QStringLiteral("not running")};
    if (!finished.wait(60000))
        return {QStringLiteral("no end")};
    QStringList spans;
    for (const TSuggestion &s : aDialog->Model()->Suggestions())
        spans << QStringLiteral("%1-%2").arg(s.Start).arg(s.End);
    return spans;
}

void TestWorkspaceSuggest::CompareSpans(const QStringList &aSpans, const QList<QPair<int, int>> &aExpected,
                                        int aTolerance)
{
    QVERIFY2(aSpans.size() == aExpected.size(), qPrintable(aSpans.join(u' ')));
    for (qsizetype i = 0; i < aSpans.size(); ++i) {
        const QStringList edges = aSpans.at(i).split(u'-');
        QVERIFY2(qAbs(edges.at(0).toInt() - aExpected.at(i).first) <= aTolerance, qPrintable(aSpans.join(u' ')));
        QVERIFY2(qAbs(edges.at(1).toInt() - aExpected.at(i).second) <= aTolerance, qPrintable(aSpans.join(u' ')));
    }
}

void TestWorkspaceSuggest::PlayGroup(const QString &aName)
{
    auto *groups = Named<QTableView>(FWindow->MarksPanel(), "jvstrngrdMarkGroupGroups");
    ShowPage(groups);
    const int row = FWindow->MarksPanel()->GroupsModel()->FindName(TGroupsModel::kName, aName);
    QVERIFY(row >= 1);
    DoubleClickCell(groups, row - 1, TGroupsModel::kName);
    QVERIFY(FEngine->IsPlaying());
}

void TestWorkspaceSuggest::acceptMakesMarksOfAGroup()
{
    OpenProjectOn(QStringLiteral("Aula.mp4"));
    auto *dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->chkSilence->isChecked() && dialog->chkScenes->isChecked());
    dialog->chkBlack->setChecked(false);
    QCOMPARE(dialog->spnNoise->value(), -30.0);
    QCOMPARE(dialog->spnThreshold->value(), 0.3);
    QCOMPARE(dialog->cmbGroup->currentText(), QStringLiteral("Sugestões"));
    QVERIFY(!dialog->btnsOkCancel->button(QDialogButtonBox::Ok)->isEnabled());

    // Cuts at 2, 4, 6 s (a frame is 40 ms) and the silence [2.5, 3.5) (AAC: within 50 ms).
    const QStringList spans = Analyse(dialog);
    CompareSpans(spans, {{0, 2000}, {2000, 2500}, {3500, 4000}, {4000, 6000}, {6000, 8000}}, 50);
    QCOMPARE(dialog->prgAnalysis->value(), dialog->prgAnalysis->maximum());
    QCOMPARE(dialog->Model()->Suggestions().at(0).Name, QStringLiteral("Trecho 001"));
    QCOMPARE(dialog->Model()->CheckedCount(), 5);
    // The small timeline shows the spans; a click on one selects its row.
    const QRect third = dialog->tlSuggestions->SpanRect(2);
    QVERIFY(third.isValid());
    QTest::mouseClick(dialog->tlSuggestions, Qt::LeftButton, Qt::NoModifier, third.center());
    QCOMPARE(dialog->grdSuggestions->currentIndex().row(), 2);
    // Their pictures arrive.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->Pictures()->Picture(dialog->Model()->Suggestions().at(3).Start).isNull(), 20000);
    QVERIFY(MostlyBlue(dialog->Pictures()->Picture(dialog->Model()->Suggestions().at(3).Start)));

    // The short span is unticked (Space on its row), the first renamed, the last one ends earlier.
    QTableView *grid = dialog->grdSuggestions;
    grid->setFocus();
    grid->setCurrentIndex(dialog->Model()->index(1, TSuggestionsModel::kName));
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(!dialog->Model()->Suggestions().at(1).Checked);
    auto edit = [&](int aRow, int aColumn, const QString &aText) {
        DoubleClickCell(grid, aRow, aColumn);
        // The cell's editor, in the grid.
        QLineEdit *editor = nullptr;
        QTRY_VERIFY((editor = grid->viewport()->findChild<QLineEdit *>()) && editor->isVisible() && editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, aText);
        const QPointer<QLineEdit> shown(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(shown.isNull() || !shown->isVisible()); // committed (a queued call) and closed
    };
    edit(0, TSuggestionsModel::kName, QStringLiteral("Abertura"));
    QCOMPARE(dialog->Model()->Suggestions().at(0).Name, QStringLiteral("Abertura"));
    edit(4, TSuggestionsModel::kEnd, QStringLiteral("00:00:07.500"));
    QCOMPARE(dialog->Model()->Suggestions().at(4).End, 7500);
    edit(4, TSuggestionsModel::kStart, QStringLiteral("00:00:09")); // past its end: refused
    QVERIFY(dialog->Model()->Suggestions().at(4).Start < 7500);
    edit(3, TSuggestionsModel::kName, QStringLiteral("A@B")); // no "@" in names
    QCOMPARE(dialog->Model()->Suggestions().at(3).Name, QStringLiteral("Trecho 004"));

    const int before = Stack()->count();
    const int marks = FWindow->iMarkProject()->iCountMarks();
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY2(FDialogs->Shown.isEmpty(), qPrintable(FDialogs->Texts().join(u'\n')));
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), marks + 4);
    TMark *first = Open().FindMark(QStringLiteral("Abertura"));
    QVERIFY(first && first->iPointIni() == 0);
    QVERIFY(qAbs(first->iPointFim() - 2000) <= 50);
    TMark *last = Open().FindMark(QStringLiteral("Trecho 005"));
    QVERIFY(last && last->iPointFim() == 7500);
    QVERIFY(!Open().FindMark(QStringLiteral("Trecho 002")));
    TMarkGroup *group = Open().FindGroup(QStringLiteral("Sugestões"));
    QVERIFY(group && !group->isDeleted());
    QCOMPARE(group->iMarks(), (QStringList{QStringLiteral("Abertura"), QStringLiteral("Trecho 003"),
                                           QStringLiteral("Trecho 004"), QStringLiteral("Trecho 005")}));
    QCOMPARE(Stack()->count(), before + 1);
    QCOMPARE(Stack()->undoText(), QStringLiteral("Sugerir marcas"));
    QCOMPARE(FWindow->MarksPanel()->MarksModel()->RowCount(), 2 + 4);

    // The grid shows each mark's picture, first of its columns; the third's is the blue one.
    QTableView *marksGrid = MarksGrid();
    ShowPage(marksGrid);
    QVERIFY(!marksGrid->isColumnHidden(TMarkPicturesModel::kPicture));
    QCOMPARE(marksGrid->horizontalHeader()->visualIndex(TMarkPicturesModel::kPicture), 0);
    QCOMPARE(marksGrid->model()->headerData(TMarkPicturesModel::kPicture, Qt::Horizontal).toString(), QStringLiteral("Imagem"));
    const qint32 blueStart = Open().FindMark(QStringLiteral("Trecho 004"))->iPointIni();
    QTRY_VERIFY_WITH_TIMEOUT(!GridPictures()->Picture(blueStart).isNull(), 20000);
    QVERIFY(MostlyBlue(GridPictures()->Picture(blueStart)));
    QCOMPARE(GridPictures()->Picture(blueStart).size(), QSize(120, 90)); // 160x120 into 160x90
    QTRY_VERIFY(!GridPictures()->Picture(0).isNull());
    // Painted in the cell of its row.
    const int blueRow = FWindow->MarksPanel()->MarksModel()->FindName(TMarksModel::kName, QStringLiteral("Trecho 004"));
    const QRect cell = marksGrid->visualRect(marksGrid->model()->index(blueRow - 1, TMarkPicturesModel::kPicture));
    QVERIFY(cell.height() >= 90);
    QVERIFY(MostlyBlue(marksGrid->viewport()->grab(cell)));

    // Played, the follow-up page shows the picture of the mark playing.
    PlayGroup(QStringLiteral("Sugestões"));
    TMarkPicture *followed = FWindow->AcompanhaPanel()->MarkPicture();
    QCOMPARE(FollowedMark(), QStringLiteral("Abertura"));
    QTRY_VERIFY(followed->isVisible() && !followed->pixmap().isNull());
    FEngine->EmitTime(blueStart + 100);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QTRY_COMPARE(FollowedMark(), QStringLiteral("Trecho 004"));
    QTRY_VERIFY(followed->Position() == blueStart && !followed->pixmap().isNull());
    QTRY_VERIFY(MostlyBlue(followed->pixmap()));
    FWindow->Player()->Pause();

    // One Ctrl+Z takes all of it back; Ctrl+Y brings it again.
    FWindow->TimelinePanel()->UndoAction()->trigger();
    QVERIFY(first->isDeleted() && last->isDeleted());
    QVERIFY(group->isDeleted());
    FWindow->TimelinePanel()->RedoAction()->trigger();
    QVERIFY(!first->isDeleted() && !group->isDeleted());
    QVERIFY(FWindow->ProjectSave());
    QFile file(Open().MarkFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("Abertura") && saved.contains("Sugest"));
}

void TestWorkspaceSuggest::cancelLeavesNothing()
{
    OpenProjectOn(QStringLiteral("Aula.mp4"));
    QFile project(Open().MarkFileName());
    QVERIFY(project.open(QIODevice::ReadOnly));
    const QByteArray before = project.readAll();
    project.close();
    const QStringList files = QDir(FDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const int pictureThreads = ThreadCount(QStringLiteral("Thumbnails"));
    QCOMPARE(ThreadCount(QStringLiteral("MediaAnalysis")), 0);
    const int steps = Stack()->count();
    const QStringList folders = TemporaryFolders();

    QPointer<TfrmSuggestMarks> dialog = OpenDialog();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->btnAnalyse, Qt::LeftButton);
    QVERIFY(dialog->IsAnalysing());
    QTRY_COMPARE(ThreadCount(QStringLiteral("Thumbnails")), pictureThreads + 1); // the dialog's
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull()); // closed and gone, its workers with it
    // (A thread waited for ends a moment later.)
    QTRY_COMPARE(ThreadCount(QStringLiteral("MediaAnalysis")), 0);
    QTRY_COMPARE(ThreadCount(QStringLiteral("Thumbnails")), pictureThreads);
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), 0);
    QVERIFY(!Open().FindGroup(QStringLiteral("Sugestões")));
    QCOMPARE(Stack()->count(), steps);
    QVERIFY(!FWindow->iStatusProject().Has(mmrkModificado));
    QCOMPARE(QDir(FDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), files);
    QVERIFY(project.open(QIODevice::ReadOnly));
    QCOMPARE(project.readAll(), before);
    QVERIFY(FDialogs->Shown.isEmpty());

    QCOMPARE(TemporaryFolders(), folders);

    // After the analysis, while its pictures are being made, Cancel still makes nothing.
    dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(Analyse(dialog).size(), 5);
    QVERIFY(TemporaryFolders().size() == folders.size() + 1); // the dialog's pictures
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(TemporaryFolders(), folders);
    // (A thread waited for ends a moment later.)
    QTRY_COMPARE(ThreadCount(QStringLiteral("MediaAnalysis")), 0);
    QTRY_COMPARE(ThreadCount(QStringLiteral("Thumbnails")), pictureThreads);
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), 0);
    QCOMPARE(Stack()->count(), steps);
}

void TestWorkspaceSuggest::soundHasNoPictures()
{
    OpenProjectOn(QStringLiteral("Tons.wav"));
    auto *dialog = OpenDialog();
    QVERIFY(dialog);
    // A sound has no pictures to look at.
    QVERIFY(!dialog->chkBlack->isEnabled() && !dialog->chkScenes->isEnabled());
    QVERIFY(dialog->grdSuggestions->isColumnHidden(TSuggestionsModel::kPicture));
    CompareSpans(Analyse(dialog), {{0, 1000}, {2000, 4000}, {4700, 6200}, {7400, 8400}}, 50);
    dialog->cmbGroup->setEditText(QStringLiteral("Falas"));
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(Open().FindGroup(QStringLiteral("Falas"))->iMarks().size(), 4);

    // Neither the grid nor the follow-up page shows a picture, and none is asked for.
    QVERIFY(MarksGrid()->isColumnHidden(TMarkPicturesModel::kPicture));
    QVERIFY(!GridPictures()->HasPictures());
    QVERIFY(GridPictures()->LastRequest().isEmpty());
    PlayGroup(QStringLiteral("Falas"));
    QCOMPARE(FollowedMark(), QStringLiteral("Trecho 001"));
    TMarkPicture *followed = FWindow->AcompanhaPanel()->MarkPicture();
    QVERIFY(!followed->isVisible());
    QVERIFY(followed->File().isEmpty());
    FWindow->Player()->Pause();
}

// 400 marks: the grid asks only for the pictures of the rows in view, and after the user jumps
// to the end (Ctrl+End) for those of the last rows, never for the rows passed on the way.
void TestWorkspaceSuggest::gridAsksOnlyForRowsInView()
{
    OpenProjectOn(QStringLiteral("Aula.mp4"));
    for (int i = 0; i < 400; ++i) {
        TMark *mark = Open().InsertMark(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')));
        TMarkFields fields;
        fields.PointIni = i * 20;
        fields.PointFim = i * 20 + 10;
        Open().UpdateMark(mark, fields);
    }
    QTableView *grid = MarksGrid();
    ShowPage(grid);
    auto rowsInView = [grid] {
        QList<qint32> positions;
        const int last = grid->rowAt(grid->viewport()->height() - 1);
        for (int row = grid->rowAt(0); row >= 0 && row <= (last < 0 ? grid->model()->rowCount() - 1 : last); ++row)
            if (const TMark *m = qobject_cast<TMarksModel *>(grid->model())->MarkAt(row + 1))
                positions.append(m->iPointIni());
        return positions;
    };
    QTRY_VERIFY(!GridPictures()->LastRequest().isEmpty());
    QVERIFY(rowsInView().size() < 20);
    QCOMPARE(GridPictures()->LastRequest(), rowsInView());
    QTRY_COMPARE(GridPictures()->PictureCount(), int(rowsInView().size()));
    const int first = GridPictures()->PictureCount();

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(rowsInView().contains(399 * 20));
    QTRY_COMPARE(GridPictures()->LastRequest(), rowsInView());
    QTRY_VERIFY(!GridPictures()->Picture(399 * 20).isNull());
    QTRY_COMPARE(GridPictures()->PictureCount(), first + int(rowsInView().size()));
    QVERIFY(GridPictures()->Picture(200 * 20).isNull()); // passed over, never asked for
}

void TestWorkspaceSuggest::dialogAndGridInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("pt-br") << QString();
    QTest::newRow("en-us") << "en-us";
}

void TestWorkspaceSuggest::dialogAndGridInBothLanguages()
{
    // The dialog at its smallest with nothing cut; with QUORVEL_SCREENSHOTS set to a folder the
    // dialog after an analysis and the marks grid with its pictures are kept there.
    QFETCH(QString, language);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    const QString suffix = language.isEmpty() ? QStringLiteral("pt-br") : language;
    OpenProjectOn(QStringLiteral("Aula.mp4"));
    if (!language.isEmpty())
        QTRY_COMPARE(SuggestButton()->text(), QStringLiteral("Suggest marks…"));
    auto *dialog = OpenDialog();
    QVERIFY(dialog);
    if (!language.isEmpty())
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Suggest marks: Aula.mp4"));
    QCOMPARE(Analyse(dialog).size(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->Pictures()->PictureCount() >= 5, 20000);
    const QSize shown = dialog->size();
    dialog->resize(dialog->minimumSizeHint());
    QApplication::processEvents();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    dialog->resize(shown);
    QApplication::processEvents();
    if (!shots.isEmpty())
        QVERIFY(dialog->grab().save(QStringLiteral("%1/suggest-marks-%2.png").arg(shots, suffix)));
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());

    FWindow->resize(1400, 1050); // room for more rows in the picture
    ShowPage(MarksGrid());
    if (!language.isEmpty())
        QCOMPARE(MarksGrid()->model()->headerData(TMarkPicturesModel::kPicture, Qt::Horizontal).toString(),
                 QStringLiteral("Picture"));
    // The rows in view have their pictures.
    QTRY_VERIFY_WITH_TIMEOUT(GridPictures()->PictureCount() >= 3, 20000);
    QApplication::processEvents();
    if (!shots.isEmpty())
        QVERIFY(FWindow->MarksPanel()->grab().save(QStringLiteral("%1/marks-grid-pictures-%2.png").arg(shots, suffix)));
}

QTEST_MAIN(TestWorkspaceSuggest)
#include "TestWorkspaceSuggest.moc"
