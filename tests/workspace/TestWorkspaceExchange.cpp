// Export, import and link health from the project page, offscreen, with the full player over the
// scripted media engine: "Exportar marcas…" writes each format (read back through the exchange
// layer the command line uses), "Importar marcas…" adds what it can read as one change that Ctrl+Z
// takes back whole (and Ctrl+Y brings back, across "Salvar" too) and lists what it skipped,
// refuses a project a reader has open and an input of too many entries without changing anything,
// and "Verificar links" lists a moved file and a mark past the media's end and repoints the link
// under "Procurar em…" only after the user confirms (a change undone as any other, across
// "Salvar" too).
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uWorkspaceRoad.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmCheckLinks.h"
#include "workspace/ufrmMarkExchange.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosProject.h"
#include "playback/uTimelineView.h"
#include "workspace/ufrmProjetosTimeline.h"

Q_DECLARE_METATYPE(TExchangeFormat)

class TestWorkspaceExchange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportEachFormat_data();
    void exportEachFormat();
    void importSkipsAndUndoes();
    void importRefused_data();
    void importRefused();
    void checkLinksRepairsAfterConfirmation();
    void dialogsInBothLanguages_data();
    void dialogsInBothLanguages();

private:
    void Mark(const QString &aName, qint32 aIni, qint32 aFim);
    template <class T> T *Dialog() const
    {
        T *dialog = nullptr;
        for (T *d : FWindow->findChildren<T *>())
            if (d->isVisible())
                dialog = d;
        return dialog;
    }
    // The user clicks a page button, and the dialog it opens.
    template <class T> T *Open(QPushButton *aButton)
    {
        ShowTabsOf(aButton);
        if (!aButton->isEnabled())
            return nullptr;
        QTest::mouseClick(aButton, Qt::LeftButton);
        return Dialog<T>();
    }
    // Imports aText (Audacity labels) into the open project into group aGroup.
    void Import(const QByteArray &aText, const QString &aGroup);
    QString Write(const QString &aName, const QByteArray &aData);
    template <class T> T *P(const char *aName) const { return Named<T>(FWindow->ProjectPanel(), aName); }
    template <class T> T *M(const char *aName) const { return Named<T>(FWindow->MarksPanel(), aName); }
    QUndoStack *Stack() const { return FWindow->TimelinePanel()->UndoStack(); }
    TOpenProject &OpenProject() const { return FWindow->Open(); }
    // The button "Salvar", and what the project's file holds afterwards.
    void Save() const
    {
        auto *save = P<QPushButton>("btnadvglassProjectSave");
        ShowTabsOf(save);
        QTest::mouseClick(save, Qt::LeftButton);
    }
    QByteArray Saved() const
    {
        QFile file(OpenProject().MarkFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FDir;
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    QString FMedia;
};

void TestWorkspaceExchange::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FDir = std::make_unique<QTemporaryDir>();
    SetUpWorkspaceUser(*FApp, &FEngine);
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    QVERIFY(!P<QPushButton>("btnProjectExport")->isEnabled());
    FMedia = Write(QStringLiteral("Filme.mp4"), "media");
    const QFileInfo info(FMedia);
    FWindow->SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(FMedia, LoggedUser())).fileName(),
                                  info.suffix());
    FWindow->SetChosenFile(FMedia);
    FWindow->ProjectButtons(QStringLiteral("Create"));
    FWindow->ProjectCreate();
    QVERIFY(FWindow->iMarkProject());
    FEngine->EmitLength(600000);
    Mark(QStringLiteral("Abertura"), 60000, 120000);
    Mark(QStringLiteral("Meio"), 200000, 300500);
    QVERIFY(P<QPushButton>("btnProjectExport")->isEnabled());
    QVERIFY(P<QPushButton>("btnProjectImport")->isEnabled());
    FDialogs->Shown.clear(); // what opening the window told (the shortcut without a display)
}

void TestWorkspaceExchange::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    TWorkspacePlayer::SetFactory({});
    FDir.reset();
    FDialogs.reset();
    FApp.reset();
}

QString TestWorkspaceExchange::Write(const QString &aName, const QByteArray &aData)
{
    const QString path = FDir->filePath(aName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(aData) != aData.size())
        return QString();
    return path;
}

void TestWorkspaceExchange::Mark(const QString &aName, qint32 aIni, qint32 aFim)
{
    MarkByEditor(FWindow, FEngine, aName, aIni, aFim);
}

void TestWorkspaceExchange::exportEachFormat_data()
{
    QTest::addColumn<TExchangeFormat>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected"); // formats import does not read: a line of the text
    QTest::newRow("webvtt") << efWebVTT << "vtt" << QString();
    QTest::newRow("srt") << efSubRip << "srt" << QString();
    QTest::newRow("audacity") << efAudacity << "txt" << QString();
    QTest::newRow("ffmetadata") << efFFMetadata << "ffmeta" << "START=200000\nEND=300500\ntitle=Meio";
    QTest::newRow("csv") << efCSV << "csv" << "Meio";
    QTest::newRow("edl") << efEDL << "edl" << "Filme.mp4,200.000,100.500,title=%4%Meio";
    QTest::newRow("xspf") << efXSPF << "xspf" << "<title>Meio</title>";
}

void TestWorkspaceExchange::exportEachFormat()
{
    QFETCH(TExchangeFormat, format);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    auto *dialog = Open<TfrmExportMarks>(P<QPushButton>("btnProjectExport"));
    QVERIFY(dialog);
    dialog->cmbFormat->setCurrentIndex(dialog->cmbFormat->findData(int(format)));
    // The proposed name beside the media follows the format.
    QCOMPARE(dialog->edtFile->text(), FDir->filePath(QStringLiteral("Filme.") + extension));
    dialog->chkNotes->setChecked(true);
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY2(FDialogs->Shown.isEmpty(), qPrintable(FDialogs->Texts().join(u'\n')));

    QFile file(FDir->filePath(QStringLiteral("Filme.") + extension));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    if (!expected.isEmpty()) {
        QVERIFY2(data.contains(expected.toUtf8()), data.constData());
        QVERIFY(data.contains("Abertura"));
        return;
    }
    QStringList problems;
    const QList<TExchangeEntry> back = ParseExchange(format, data, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0).Name, QStringLiteral("Abertura"));
    QCOMPARE(back.at(1).Name, QStringLiteral("Meio"));
    QCOMPARE(back.at(1).Start, 200000);
    QCOMPARE(back.at(1).End, 300500);
}

void TestWorkspaceExchange::Import(const QByteArray &aText, const QString &aGroup)
{
    auto *dialog = Open<TfrmImportMarks>(P<QPushButton>("btnProjectImport"));
    QVERIFY(dialog);
    QTest::keyClicks(dialog->edtFile, Write(QStringLiteral("rotulos.txt"), aText));
    QCOMPARE(dialog->cmbFormat->currentData().toInt(), int(efAudacity)); // from the extension
    dialog->cmbGroup->setEditText(aGroup);
    QTest::mouseClick(dialog->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TestWorkspaceExchange::importSkipsAndUndoes()
{
    const int before = Stack()->count();
    Import("10.0\t20.0\tPrimeira\nlixo sem tempo\n30.5\t30.5\tUm ponto\n40\t45\tMeio\n", QStringLiteral("Importadas"));
    QTRY_VERIFY(Dialog<TfrmImportReport>());
    auto *report = Dialog<TfrmImportReport>();
    QCOMPARE(report->lblSummary->text(), QStringLiteral("Importadas: 2 marcas, 1 notas de posição; ignoradas: 1."));
    const QString lines = report->mmoReport->toPlainText();
    QVERIFY2(lines.contains(QStringLiteral("linha 2")), qPrintable(lines));
    QVERIFY2(lines.contains(QStringLiteral("\"Meio\" trocado por")), qPrintable(lines)); // a name taken
    QTest::mouseClick(report->btnsClose->button(QDialogButtonBox::Close), Qt::LeftButton);
    QTRY_VERIFY(!Dialog<TfrmImportReport>());

    QCOMPARE(Stack()->count(), before + 1);
    TMark *first = OpenProject().FindMark(QStringLiteral("Primeira"));
    QVERIFY(first && !first->isDeleted());
    QCOMPARE(first->iPointIni(), 10000);
    const int row = FWindow->MarksPanel()->MarksModel()->RowOf(first);
    QVERIFY(row > 0);
    QCOMPARE(FWindow->MarksPanel()->MarksModel()->Cell(TMarksModel::kPointFim, row), QStringLiteral("20000"));
    TPointNote *point = OpenProject().FindPointNote(QStringLiteral("Um ponto"));
    QVERIFY(point && !point->isDeleted());
    const TGridModel *notes = FWindow->PointNotePanel()->NotesModel();
    QVERIFY(notes->FindRow(1, QStringLiteral("Um ponto"), Qt::CaseSensitive) >= 1); // the notes page lists it
    TMarkGroup *group = OpenProject().FindGroup(QStringLiteral("Importadas"));
    QVERIFY(group && !group->isDeleted());
    QCOMPARE(group->iMarks().size(), 2);

    // One Ctrl+Z takes the whole import back; Ctrl+Y brings it again.
    FWindow->TimelinePanel()->UndoAction()->trigger();
    QVERIFY(first->isDeleted());
    QVERIFY(point->isDeleted());
    QVERIFY(group->isDeleted());
    QCOMPARE(Stack()->index(), before);
    QCOMPARE(notes->FindRow(1, QStringLiteral("Um ponto"), Qt::CaseSensitive), -1);
    FWindow->TimelinePanel()->RedoAction()->trigger();
    QVERIFY(!first->isDeleted() && !point->isDeleted() && !group->isDeleted());
    FWindow->TimelinePanel()->UndoAction()->trigger();

    // Saved after the undo, the file holds none of it; the history stays.
    Save();
    QByteArray saved = Saved();
    QVERIFY(saved.contains("Abertura"));
    QVERIFY(!saved.contains("Primeira"));
    QVERIFY(!saved.contains("Um ponto"));
    QVERIFY(!saved.contains("Importadas"));
    QCOMPARE(Stack()->count(), before + 1);
    QVERIFY(!OpenProject().FindMark(QStringLiteral("Primeira"))); // the save left it out
    // "Refazer" makes the whole import again, on the project read again; saved, it is in the file.
    QVERIFY(FWindow->TimelinePanel()->RedoAction()->isEnabled());
    FWindow->TimelinePanel()->RedoAction()->trigger();
    first = OpenProject().FindMark(QStringLiteral("Primeira"));
    QVERIFY(first && !first->isDeleted());
    QCOMPARE(first->iPointIni(), 10000);
    QCOMPARE(first->iPointFim(), 20000);
    point = OpenProject().FindPointNote(QStringLiteral("Um ponto"));
    QVERIFY(point && !point->isDeleted());
    QCOMPARE(point->iPointIni(), 30500);
    QVERIFY(notes->FindRow(1, QStringLiteral("Um ponto"), Qt::CaseSensitive) >= 1);
    group = OpenProject().FindGroup(QStringLiteral("Importadas"));
    QVERIFY(group && !group->isDeleted());
    QCOMPARE(group->iMarks().size(), 2);
    QVERIFY(group->iMarks().contains(QStringLiteral("Primeira")));
    Save();
    saved = Saved();
    QVERIFY(saved.contains("Primeira") && saved.contains("Um ponto") && saved.contains("Importadas"));
    // Undone after that save and saved again: gone from the file once more.
    QTest::keyClick(FWindow->TimelinePanel()->View(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(OpenProject().FindMark(QStringLiteral("Primeira"))->isDeleted());
    Save();
    saved = Saved();
    QVERIFY(saved.contains("Abertura"));
    QVERIFY(!saved.contains("Primeira") && !saved.contains("Um ponto") && !saved.contains("Importadas"));
    QCOMPARE(Stack()->count(), before + 1);
}

void TestWorkspaceExchange::importRefused_data()
{
    QTest::addColumn<bool>("readerCopy");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("open in a reader") << true << 1 << QStringLiteral("Este arquivo está sendo usado por outro programa.");
    QTest::newRow("too many entries") << false << kMaxImportEntries + 1 << QStringLiteral("tem mais de 100000 entradas");
}

void TestWorkspaceExchange::importRefused()
{
    QFETCH(bool, readerCopy);
    QFETCH(int, entries);
    QFETCH(QString, message);
    if (readerCopy) {
        QFile copy(OpenProject().MarkFileName() + QLatin1String(".jv001"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
    }
    QByteArray text;
    for (int i = 0; i < entries; ++i)
        text += QByteArray::number(i) + "\t" + QByteArray::number(i + 1) + "\tx\n";
    const int before = Stack()->count();
    const int marks = FWindow->iMarkProject()->iCountMarks();
    Import(text, QString());
    QCOMPARE(FDialogs->Shown.size(), 1);
    QVERIFY2(FDialogs->Shown.at(0).Text.contains(message), qPrintable(FDialogs->Shown.at(0).Text));
    QVERIFY(FDialogs->Shown.at(0).Text.contains(QStringLiteral("Nada foi alterado.")));
    QVERIFY(Dialog<TfrmImportMarks>()); // still open, to choose again
    QVERIFY(!Dialog<TfrmImportReport>());
    QCOMPARE(Stack()->count(), before);
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), marks);
}

void TestWorkspaceExchange::checkLinksRepairsAfterConfirmation()
{
    // A note with links to two files, and a mark past the media's end; saved.
    const QString kept = Write(QStringLiteral("docs/roteiro.txt"), "roteiro");
    const QString moved = Write(QStringLiteral("docs/fala.txt"), "fala");
    TPointNote *note = OpenProject().InsertPointNote(QStringLiteral("Falas"));
    QVERIFY(note);
    TPointNoteFields fields;
    fields.PointIni = 1000;
    fields.TimeText = QStringLiteral("00:00:01");
    OpenProject().UpdatePointNote(note, fields);
    for (const QString &target : {kept, moved}) {
        TPointNoteLink *link = OpenProject().InsertLink(note, QFileInfo(target).baseName());
        link->setiLink(target);
        link->setiType(pnltFile);
        OpenProject().LinkChanged(note);
    }
    Import("700\t710\tDepois do fim\n", QString());
    QTRY_VERIFY(Dialog<TfrmImportReport>());
    Dialog<TfrmImportReport>()->close();
    QVERIFY(FWindow->ProjectSave());
    note = OpenProject().FindPointNote(QStringLiteral("Falas")); // the project was read again
    QVERIFY(note && note->iLinkCount() == 2);
    // The file moves into a folder of its own.
    QVERIFY(QDir().mkpath(FDir->filePath(QStringLiteral("arquivo/2026"))));
    const QString movedTo = FDir->filePath(QStringLiteral("arquivo/2026/fala.txt"));
    QVERIFY(QFile::rename(moved, movedTo));

    auto *dialog = Open<TfrmCheckLinks>(P<QPushButton>("btnProjectCheckLinks"));
    QVERIFY(dialog);
    QCOMPARE(dialog->lstProblems->topLevelItemCount(), 2);
    QStringList messages;
    for (int i = 0; i < 2; ++i)
        messages.append(dialog->lstProblems->topLevelItem(i)->text(0));
    QVERIFY2(messages.join(u'\n').contains(moved), qPrintable(messages.join(u'\n')));
    QVERIFY2(messages.join(u'\n').contains(QStringLiteral("Depois do fim")), qPrintable(messages.join(u'\n')));
    QVERIFY(dialog->lblSummary->text().startsWith(QStringLiteral("2 problema(s)")));

    // First refused: nothing changes.
    FDialogs->SetNextFileName(FDir->filePath(QStringLiteral("arquivo")));
    FDialogs->SetNextAnswer(false);
    QTest::mouseClick(dialog->btnSearchIn, Qt::LeftButton);
    QCOMPARE(note->LinkAt(1)->iLink(), moved);
    QVERIFY(FDialogs->Texts().join(u'\n').contains(movedTo));

    // Then confirmed: the link points at the file found, and the project waits to be saved.
    FDialogs->SetNextFileName(FDir->filePath(QStringLiteral("arquivo")));
    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(dialog->btnSearchIn, Qt::LeftButton);
    QCOMPARE(note->LinkAt(1)->iLink(), movedTo);
    QCOMPARE(note->LinkAt(0)->iLink(), kept);
    QVERIFY(FWindow->iStatusProject().Has(mmrkModificado));
    QVERIFY(dialog->lstProblems->findItems(movedTo, Qt::MatchContains, 1).size() == 1);
    QVERIFY(dialog->lblSummary->text().startsWith(QStringLiteral("1 problema(s)")));
    // The change is undone as any other, and done again.
    FWindow->TimelinePanel()->UndoAction()->trigger();
    QCOMPARE(note->LinkAt(1)->iLink(), moved);
    FWindow->TimelinePanel()->RedoAction()->trigger();
    QCOMPARE(note->LinkAt(1)->iLink(), movedTo);
    QTest::mouseClick(dialog->btnsClose->button(QDialogButtonBox::Close), Qt::LeftButton);
    Save();
    QVERIFY(Saved().contains(movedTo.toUtf8()));
    // The repair outlives "Salvar": undone on the project read again, and saved so.
    QVERIFY(FWindow->TimelinePanel()->UndoAction()->isEnabled());
    FWindow->TimelinePanel()->UndoAction()->trigger();
    note = OpenProject().FindPointNote(QStringLiteral("Falas"));
    QCOMPARE(note->LinkAt(1)->iLink(), moved);
    Save();
    QVERIFY(!Saved().contains(movedTo.toUtf8()));
    QVERIFY(Saved().contains(moved.toUtf8()));
    FWindow->TimelinePanel()->RedoAction()->trigger();
    QCOMPARE(OpenProject().FindPointNote(QStringLiteral("Falas"))->LinkAt(1)->iLink(), movedTo);
}

void TestWorkspaceExchange::dialogsInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("pt-br") << QString();
    QTest::newRow("en-us") << "en-us";
}

void TestWorkspaceExchange::dialogsInBothLanguages()
{
    // Each dialog at its smallest with nothing cut; with QUORVEL_SCREENSHOTS set to a folder its
    // picture is kept there ("exchange-export-pt-br.png", ...).
    QFETCH(QString, language);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
    const QString suffix = language.isEmpty() ? QStringLiteral("pt-br") : language;
    auto look = [&](QDialog *aDialog, const QString &aName, const QString &aEnglishTitle) {
        QVERIFY(aDialog);
        if (!language.isEmpty())
            QCOMPARE(aDialog->windowTitle(), aEnglishTitle);
        const QSize shown = aDialog->size();
        aDialog->resize(aDialog->minimumSizeHint());
        QApplication::processEvents();
        const QStringList problems = LayoutProblems(aDialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        aDialog->resize(shown);
        QApplication::processEvents();
        if (!shots.isEmpty())
            QVERIFY(aDialog->grab().save(QStringLiteral("%1/exchange-%2-%3.png").arg(shots, aName, suffix)));
        aDialog->close();
        QTRY_VERIFY(!aDialog->isVisible());
    };
    if (!language.isEmpty())
        QTRY_COMPARE(P<QPushButton>("btnProjectExport")->text(), QStringLiteral("Export marks…")); // the window follows the language
    auto *exporting = Open<TfrmExportMarks>(P<QPushButton>("btnProjectExport"));
    look(exporting, QStringLiteral("export"), QStringLiteral("Export marks"));

    auto *importing = Open<TfrmImportMarks>(P<QPushButton>("btnProjectImport"));
    QVERIFY(importing);
    importing->edtFile->setText(Write(QStringLiteral("legendas.srt"),
                                      "1\n00:00:05,000 --> 00:00:09,500\nChegada\n\n2\n00:00:12,000 --> 00:00:11,000\nAo contrário\n\n"
                                      "3\n00:00:20,000 --> 00:00:26,000\nMeio\n\n"));
    importing->cmbGroup->setEditText(QStringLiteral("Legendas"));
    look(importing, QStringLiteral("import"), QStringLiteral("Import marks"));
    importing = Open<TfrmImportMarks>(P<QPushButton>("btnProjectImport"));
    importing->edtFile->setText(FDir->filePath(QStringLiteral("legendas.srt")));
    QTest::mouseClick(importing->btnsOkCancel->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(Dialog<TfrmImportReport>());
    look(Dialog<TfrmImportReport>(), QStringLiteral("import-report"), QStringLiteral("Marks imported"));

    // A link to a file that moved, and the mark past the media's end.
    TPointNote *note = OpenProject().InsertPointNote(QStringLiteral("Roteiro"));
    TPointNoteLink *link = OpenProject().InsertLink(note, QStringLiteral("roteiro"));
    link->setiLink(FDir->filePath(QStringLiteral("roteiro-antigo.odt")));
    link->setiType(pnltFile);
    Mark(QStringLiteral("Créditos"), 590000, 600000);
    QVERIFY(FWindow->ProjectSave());
    FEngine->EmitLength(595000);
    auto *checking = Open<TfrmCheckLinks>(P<QPushButton>("btnProjectCheckLinks"));
    QVERIFY(checking && checking->lstProblems->topLevelItemCount() == 2);
    look(checking, QStringLiteral("check-links"), QStringLiteral("Check links"));
}

QTEST_MAIN(TestWorkspaceExchange)
#include "TestWorkspaceExchange.moc"
