// The open project without windows: its named operations, the signals they emit, and the models
// that follow them (checked by Qt's model tester as they change).
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"

class TestOpenProject : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void operationsSignal();
    void renameInEveryGroup();
    void selectionUntouched();
    void statusSignals();
    void marksModel();
    void marksModelFollowsChanges();
    void groupsModels();

private:
    TMark *Mark(const QString &aName, qint32 aIni, qint32 aFim);

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TOpenProject> FOpen;
};

void TestOpenProject::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    FOpen = std::make_unique<TOpenProject>();
    FOpen->SetProject(std::make_unique<TMarkProject>(FDir->filePath(QStringLiteral("Filme @ ana.mmrk")),
                                                     TMarkProject::paExplicitSave));
}

void TestOpenProject::cleanup()
{
    FOpen.reset();
    FDir.reset();
}

TMark *TestOpenProject::Mark(const QString &aName, qint32 aIni, qint32 aFim)
{
    TMark *mark = FOpen->InsertMark(aName);
    if (mark) {
        TMarkFields fields;
        fields.PointIni = aIni;
        fields.PointFim = aFim;
        FOpen->UpdateMark(mark, fields);
    }
    return mark;
}

void TestOpenProject::operationsSignal()
{
    QSignalSpy inserted(FOpen.get(), &TOpenProject::markInserted);
    QSignalSpy changed(FOpen.get(), &TOpenProject::markChanged);
    QSignalSpy groups(FOpen.get(), &TOpenProject::groupsChanged);
    QSignalSpy notes(FOpen.get(), &TOpenProject::noteChanged);
    QSignalSpy links(FOpen.get(), &TOpenProject::linksChanged);
    QSignalSpy reset(FOpen.get(), &TOpenProject::projectReset);

    TMark *a = Mark(QStringLiteral("A"), 1000, 2000);
    QVERIFY(a);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<TMark *>(), a);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(a->iPointFim(), 2000);
    // The same name again is refused while the mark lives; after its deletion it may come again.
    QVERIFY(!FOpen->InsertMark(QStringLiteral("A")));
    FOpen->SetMarkDeleted(a, true);
    QCOMPARE(changed.count(), 2);
    FOpen->SetMarkDeleted(a, true); // no change, no signal
    QCOMPARE(changed.count(), 2);
    QVERIFY(FOpen->InsertMark(QStringLiteral("A")));

    QVERIFY(FOpen->PutGroup(QStringLiteral("G"), {QStringLiteral("A")}, true));
    QCOMPARE(groups.count(), 1);
    FOpen->SetGroupDeleted(FOpen->FindGroup(QStringLiteral("G")), true);
    QCOMPARE(groups.count(), 2);

    TPointNote *note = FOpen->InsertPointNote(QStringLiteral("Nota"));
    QVERIFY(note);
    QVERIFY(!FOpen->InsertPointNote(QStringLiteral("nota"))); // letter case ignored
    FOpen->SetPointNoteDeleted(note, true);
    QCOMPARE(notes.count(), 1);
    TPointNoteLink *link = FOpen->InsertLink(note, QStringLiteral("site"));
    QVERIFY(link);
    FOpen->SetLinkAutoOpen(note, link, true);
    QCOMPARE(links.count(), 2);
    QCOMPARE(links.at(1).at(0).value<TPointNote *>(), note);

    FOpen->SetProject(nullptr);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!FOpen->InsertMark(QStringLiteral("B")));
}

// A renamed mark is listed under its new name by every group that listed it (letter case
// ignored), and written only under that name.
void TestOpenProject::renameInEveryGroup()
{
    TMark *a = Mark(QStringLiteral("A"), 1000, 2000);
    Mark(QStringLiteral("B"), 3000, 4000);
    FOpen->PutGroup(QStringLiteral("G1"), {QStringLiteral("A"), QStringLiteral("B")}, false);
    FOpen->PutGroup(QStringLiteral("G2"), {QStringLiteral("a")}, false);
    FOpen->PutGroup(QStringLiteral("G3"), {QStringLiteral("B")}, false);
    QVERIFY(FOpen->Save());
    QSignalSpy groups(FOpen.get(), &TOpenProject::groupsChanged);
    QSignalSpy changed(FOpen.get(), &TOpenProject::markChanged);
    QVERIFY(FOpen->RenameMark(a, QStringLiteral("Abertura")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(groups.count(), 1);
    QCOMPARE(FOpen->FindGroup(QStringLiteral("G1"))->iMarks(), (QStringList{"Abertura", "B"}));
    QCOMPARE(FOpen->FindGroup(QStringLiteral("G2"))->iMarks(), QStringList{"Abertura"});
    QCOMPARE(FOpen->FindGroup(QStringLiteral("G3"))->iMarks(), QStringList{"B"});
    QCOMPARE(FOpen->FindMark(QStringLiteral("abertura")), a);
    QVERIFY(FOpen->Save());

    TMarkProject again(FOpen->Project()->MarkFileName(), TMarkProject::paReadOnly);
    again.MFread();
    again.GetMarcas();
    QCOMPARE(again.iMarcas(), (QStringList{"B", "Abertura"})); // a renamed block goes to the end
}

// The operations never move the project's shared selection, which the player and the tracking
// own while playing.
void TestOpenProject::selectionUntouched()
{
    TMark *a = Mark(QStringLiteral("A"), 1000, 2000);
    TMarkProject *project = FOpen->Project();
    QVERIFY(project->GetMark(QStringLiteral("A")));
    Mark(QStringLiteral("B"), 3000, 4000);
    FOpen->PutGroup(QStringLiteral("G"), {QStringLiteral("B")}, true);
    FOpen->SetGroupDefault(QStringLiteral("G"));
    FOpen->InsertPointNote(QStringLiteral("N"));
    QCOMPARE(project->iMark(), a);
    QVERIFY(!project->iPointNote());
}

void TestOpenProject::statusSignals()
{
    QSignalSpy status(FOpen.get(), &TOpenProject::statusChanged);
    FOpen->SetStatusOpen(wssMark);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).value<TWsStatusSet>(), wssMark);
    FOpen->SetStatusOpen(wssMark); // already open
    QCOMPARE(status.count(), 1);
    FOpen->SetStatusModified(wssMark, true);
    QVERIFY(FOpen->Status(wssMark).Has(mmrkModificado));
    QVERIFY(FOpen->Status(wssPointNote).Has(mmrkNone));
    QCOMPARE(status.count(), 2);
}

// Grid conventions: the title row, one empty last row; time columns from the positions.
void TestOpenProject::marksModel()
{
    TMarksModel model(*FOpen);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetTitles({"Status", "Track", "Nome", "Pos INI", "Pos Fim", "Time INI", "TimeFim", "Duração"});
    QCOMPARE(model.RowCount(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.Cell(2, 0), QStringLiteral("Nome"));
    TMark *a = Mark(QStringLiteral("A"), 61000, 3725000);
    QCOMPARE(model.RowCount(), 3);
    QCOMPARE(model.Row(1), (QStringList{"", "0", "A", "61000", "3725000", "00:01:01", "01:02:05", "01:01:04", ""}));
    QCOMPARE(model.MarkAt(1), a);
    QVERIFY(!model.MarkAt(2)); // the empty last row
    QCOMPARE(model.Cell(2, 2), QString());
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("A"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome"));

    // Read from the file: deleted marks left out.
    Mark(QStringLiteral("B"), 1000, 2000);
    Mark(QStringLiteral("C"), 1000, 2000);
    FOpen->SetMarkDeleted(FOpen->FindMark(QStringLiteral("B")), true);
    QCOMPARE(model.RowCount(), 5); // a deleted mark keeps its row until the grid is read again
    QVERIFY(FOpen->Save());
    FOpen->ReadProject();
    QCOMPARE(model.RowCount(), 4);
    QCOMPARE(model.Cell(2, 2), QStringLiteral("C"));
}

void TestOpenProject::marksModelFollowsChanges()
{
    TMarksModel model(*FOpen);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    TMark *a = Mark(QStringLiteral("A"), 1000, 2000);
    Mark(QStringLiteral("B"), 3000, 4000);
    Mark(QStringLiteral("C"), 5000, 6000);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    FOpen->RenameMark(a, QStringLiteral("Abertura"));
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(model.Cell(2, 1), QStringLiteral("Abertura"));

    // The selection for groups and moving rows keep the marks they stand for.
    model.SetSelected(1, true);
    model.SetSelected(3, true);
    QCOMPARE(model.SelectedNames(), (QStringList{"Abertura", "C"}));
    model.MoveRow(1, 3);
    QCOMPARE(model.Cell(2, 3), QStringLiteral("Abertura"));
    QCOMPARE(model.Cell(0, 3), TMarksModel::SelectedText());
    QCOMPARE(model.SelectedNames(), (QStringList{"C", "Abertura"}));
    model.MoveRow(3, 1);
    QCOMPARE(model.Cell(2, 1), QStringLiteral("Abertura"));
    model.SetAllSelected(false);
    QVERIFY(!model.AnySelected());
    FOpen->SetProject(nullptr);
    QCOMPARE(model.RowCount(), 2);
}

void TestOpenProject::groupsModels()
{
    TGroupsModel groups(*FOpen);
    TGroupItemsModel items(*FOpen);
    QAbstractItemModelTester groupsTester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester itemsTester(&items, QAbstractItemModelTester::FailureReportingMode::QtTest);
    TMark *a = Mark(QStringLiteral("A"), 1000, 2000);
    Mark(QStringLiteral("B"), 3000, 4000);
    FOpen->PutGroup(QStringLiteral("G1"), {QStringLiteral("A"), QStringLiteral("B")}, false);
    FOpen->PutGroup(QStringLiteral("G2"), {QStringLiteral("B")}, true);
    QCOMPARE(groups.RowCount(), 4);
    QCOMPARE(groups.Row(1), (QStringList{"", "", "G1"}));
    QCOMPARE(groups.Row(2), (QStringList{"", "Padrão", "G2"}));
    items.SetGroup(groups.GroupAt(1));
    QCOMPARE(items.RowCount(), 4);
    FOpen->RenameMark(a, QStringLiteral("Abertura"));
    QCOMPARE(items.Cell(0, 1), QStringLiteral("Abertura"));
    FOpen->SetGroupDefault(QStringLiteral("G1"));
    FOpen->SetGroupDeleted(FOpen->FindGroup(QStringLiteral("G2")), true);
    QCOMPARE(groups.Row(1), (QStringList{"", "Padrão", "G1"}));
    QCOMPARE(groups.Row(2), (QStringList{"Deletado", "", "G2"}));
    FOpen->SetProject(nullptr);
    QCOMPARE(groups.RowCount(), 2);
    QCOMPARE(items.RowCount(), 2);
    QVERIFY(!items.Group());
}

QTEST_GUILESS_MAIN(TestOpenProject)
#include "TestOpenProject.moc"
