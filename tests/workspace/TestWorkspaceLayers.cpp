// Other people's marks of the same media as layers, in the workspace as the program builds it
// (ana logged in, the full player on the fake engine): the page "Camadas" lists bia's and caio's
// mark files of the media chosen, the timeline shows them in lanes of their own, a layer's mark
// is previewed from the timeline and copied into ana's project (undo takes the copy back), a
// layer's file replaced on disk is read again, a file being written is read once its writer is
// done, a file with bad content is listed with its reason, and no layer file (nor ana's own,
// unless she copies) is ever written or given a companion file.
#include <functional>

#include <QCryptographicHash>
#include <QDir>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "common/uFileLock.h"
#include "playback/uTimelineView.h"
#include "uLayoutCheck.h"
#include "uWorkspaceRoad.h"
#include "workspace/core/uProjectLayers.h"
#include "workspace/ufrmProjetosLayers.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {

struct TLayerMark
{
    QString Name;
    qint32 Ini, Fim;
};

// The mark file of aOwner for aMedia, as that person's program left it: marks, a group of them
// ("Revisão") and a note with a link.
QString WriteProjectOf(const QString &aMedia, const QString &aOwner, const QList<TLayerMark> &aMarks,
                       const QString &aNote = QString(), qint32 aNoteAt = 0)
{
    const QString file = MarkFileNameFor(aMedia, aOwner);
    const QString temp = file + QStringLiteral(".new");
    {
        TMarkProject project(temp, TMarkProject::paExplicitSave);
        project.MFread();
        const QFileInfo media(aMedia);
        project.setiMediaFileName(media.completeBaseName() + u' ');
        project.setiMediaFileExt(media.suffix());
        project.setiMediaFilePath(media.absolutePath() + u'/');
        QStringList names;
        for (const TLayerMark &m : aMarks) {
            TMark *mark = project.InsertMark(m.Name);
            mark->setiPointIni(m.Ini);
            mark->setiPointFim(m.Fim);
            mark->putText({QStringLiteral("Comentário de %1").arg(aOwner)});
            names << m.Name;
        }
        if (!names.isEmpty())
            project.InsertMarkGroup(QStringLiteral("Revisão"))->PutMarks(names);
        if (!aNote.isEmpty()) {
            TPointNote *note = project.InsertPointNote(aNote);
            note->setiPointIni(aNoteAt);
            note->setiPointFim(aNoteAt + 5);
            TPointNoteLink *link = note->LinkCreate(QStringLiteral("Roteiro"));
            link->setiLink(QStringLiteral("https://example.org/roteiro"));
            link->SetType(QStringLiteral("URL"));
            link->setiAutoOpen(true);
        }
        if (!project.MFWrite())
            return QString();
    }
    // Put in place as a save does (a new file renamed over the old one).
    QFile::remove(file);
    return QFile::rename(temp, file) ? file : QString();
}

// Rows of aView whose text a user sees cut: one line wider than its cell, more lines than the
// row's height holds where the view wraps its rows, or a cell that runs past the view's right side.
QStringList CutRows(QAbstractItemView *aView)
{
    QStringList cut;
    const QAbstractItemModel *model = aView->model();
    const auto *list = qobject_cast<QListView *>(aView);
    const auto *tree = qobject_cast<QTreeView *>(aView);
    const bool wraps = (list && list->wordWrap()) || (tree && tree->wordWrap());
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &aParent) {
        for (int r = 0; r < model->rowCount(aParent); ++r)
            for (int c = 0; c < model->columnCount(aParent); ++c) {
                const QModelIndex index = model->index(r, c, aParent);
                if (c == 0)
                    walk(index);
                const QRect cell = aView->visualRect(index);
                const QString text = index.data().toString();
                if (!cell.isValid() || text.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(aView);
                option.font = aView->font();
                option.decorationSize = aView->iconSize().isValid() ? aView->iconSize() : QSize(16, 16);
                if (wraps) {
                    option.features |= QStyleOptionViewItem::WrapText;
                    option.rect = cell;
                }
                const QSize needed = aView->itemDelegateForIndex(index)->sizeHint(option, index);
                if ((wraps ? needed.height() > cell.height() : needed.width() > cell.width() + 1)
                    || cell.right() > aView->viewport()->width())
                    cut << QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                               .arg(aView->objectName(), text)
                               .arg(needed.width()).arg(needed.height()).arg(cell.width()).arg(cell.height());
            }
    };
    walk(QModelIndex());
    return cut;
}

QByteArray Hash(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Files beside the mark files that a reading would make (backup, in-use markers).
QStringList CompanionFiles(const QString &aFolder)
{
    return QDir(aFolder).entryList({QStringLiteral("*.jBKP"), QStringLiteral("*.jv*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestWorkspaceLayers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoUsersShownAsLayers();
    void markPreviewedAndCopiedUndoRemovesIt();
    void groupAndNoteCopied();
    void fileReplacedWhileShown();
    void fileBeingWrittenReadAfterTheWriter();
    void badContentListedAndSkipped();
    void threeLayersLayout_data();
    void threeLayersLayout();

private:
    // Chooses Aula1.mp4 in the file list; the layers are read.
    bool ChooseMedia();
    TLayersPanel *Panel() const { return FRoad->W()->LayersPanel(); }
    TTimelineView *View() const { return FRoad->W()->TimelinePanel()->View(); }
    QListWidget *List() const { return FRoad->Find<QListWidget>(QStringLiteral("lstLayers")); }
    // Waits until every checked layer is read.
    bool LayersRead() const;

    std::unique_ptr<TWorkspaceRoad> FRoad;
    QString FMedia, FBia, FCaio;
    QByteArray FBiaHash, FCaioHash;
};

void TestWorkspaceLayers::init()
{
    FRoad = std::make_unique<TWorkspaceRoad>(20);
    FMedia = FRoad->AddFile(QStringLiteral("Aula1.mp4"));
    FBia = WriteProjectOf(FMedia, QStringLiteral("bia"),
                          {{QStringLiteral("Abertura"), 10000, 30000}, {QStringLiteral("Exemplo"), 60000, 90000}},
                          QStringLiteral("Dúvida"), 45000);
    FCaio = WriteProjectOf(FMedia, QStringLiteral("caio"), {{QStringLiteral("Erro no slide"), 20000, 25000}});
    QVERIFY(!FBia.isEmpty() && !FCaio.isEmpty());
    FBiaHash = Hash(FBia);
    FCaioHash = Hash(FCaio);
    QVERIFY(FRoad->Open());
}

void TestWorkspaceLayers::cleanup()
{
    // Whatever the test did, the layers are as their owners left them, and nothing was made
    // beside them.
    FRoad->CloseWindow();
    if (QFileInfo::exists(FBia) && !QTest::currentTestFailed()
        && QString::fromLatin1(QTest::currentTestFunction()) != QLatin1String("fileReplacedWhileShown")
        && QString::fromLatin1(QTest::currentTestFunction()) != QLatin1String("fileBeingWrittenReadAfterTheWriter"))
        QCOMPARE(Hash(FBia), FBiaHash);
    if (!QTest::currentTestFailed())
        QCOMPARE(Hash(FCaio), FCaioHash);
    QVERIFY2(CompanionFiles(FRoad->MediaFolder()).isEmpty(), qPrintable(CompanionFiles(FRoad->MediaFolder()).join(u' ')));
    FRoad.reset();
}

bool TestWorkspaceLayers::LayersRead() const
{
    return QTest::qWaitFor(
        [this] {
            const TProjectLayers &layers = Panel()->Layers();
            for (int i = 0; i < layers.Count(); ++i)
                if (layers.IsChecked(i) && (layers.State(i) == TProjectLayers::lsReading
                                            || layers.State(i) == TProjectLayers::lsHidden))
                    return false;
            return true;
        },
        5000);
}

bool TestWorkspaceLayers::ChooseMedia()
{
    if (!FRoad->DoubleClickFile(QStringLiteral("Aula1.mp4")))
        return false;
    FRoad->Engine()->EmitLength(600000);
    return LayersRead();
}

void TestWorkspaceLayers::twoUsersShownAsLayers()
{
    // ana's own project of the media is not a layer; a copy of it that a sync tool left is.
    const QString mine = FRoad->WriteProject(QStringLiteral("Aula1.mp4"), {{QStringLiteral("Minha"), 1000, 2000}});
    QVERIFY(!mine.isEmpty());
    const QString conflict = FRoad->Media(QStringLiteral("Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk"));
    QVERIFY(QFile::copy(mine, conflict));
    const QByteArray conflictHash = Hash(conflict);
    QVERIFY(ChooseMedia());
    QListWidget *list = List();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("ana (cópia em conflito) — marcas: 1, notas: 0"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("bia — marcas: 2, notas: 1"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("caio — marcas: 1, notas: 0"));
    // The conflict copy stays out of the way here.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(list->visualItemRect(list->item(0)).left() + 10, list->visualItemRect(list->item(0)).center().y()));
    QVERIFY(list->item(0)->checkState() == Qt::Unchecked);
    QCOMPARE(Hash(conflict), conflictHash);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    // Both on the timeline, under ana's own marks, with their owners' names.
    QTRY_COMPARE(View()->LayerCount(), 2);
    QVERIFY(View()->LayerRect(1).top() > View()->LayerRect(0).top());
    QVERIFY(!View()->LayerMarkPoint(0, 1).isNull());
    QVERIFY(!View()->LayerNotePoint(0, 0).isNull());
    // The whole band shows within the timeline.
    QVERIFY(View()->LayerRect(1).bottom() < View()->height());

    // Unchecking hides a layer; checking shows it again.
    // (The row of a hidden layer is its name alone, so the box is looked for again.)
    QRect box = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(box.left() + 10, box.center().y()));
    QTRY_COMPARE(View()->LayerCount(), 1);
    box = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(box.left() + 10, box.center().y()));
    QTRY_COMPARE(View()->LayerCount(), 2);

    // A click on a layer's mark on the timeline chooses it in the page.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->LayerMarkPoint(1, 0));
    QCOMPARE(Panel()->CurrentLayer(), 2);
    QCOMPARE(Panel()->CurrentKind(), TLayersPanel::ikMark);
    QCOMPARE(Panel()->CurrentName(), QStringLiteral("Erro no slide"));
    QVERIFY(FRoad->Find<QPlainTextEdit>(QStringLiteral("mmoLayerItem"))->toPlainText().contains(QStringLiteral("de caio")));
    // A click on a layer's note pin chooses the note.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->LayerNotePoint(0, 0));
    QCOMPARE(Panel()->CurrentKind(), TLayersPanel::ikNote);
    QCOMPARE(Panel()->CurrentName(), QStringLiteral("Dúvida"));
    // Without a project of her own nothing can be copied; playing can.
    QVERIFY(FRoad->Enabled(QStringLiteral("btnLayerPlay")));
    QVERIFY(!FRoad->Enabled(QStringLiteral("btnLayerCopy")));
}

void TestWorkspaceLayers::markPreviewedAndCopiedUndoRemovesIt()
{
    // ana has a mark "Abertura" of her own: the copy takes another name.
    const QString own = FRoad->WriteProject(QStringLiteral("Aula1.mp4"), {{QStringLiteral("Abertura"), 0, 5000}});
    QVERIFY(FRoad->OpenExisting(QStringLiteral("Aula1.mp4")));
    FRoad->Engine()->EmitLength(600000);
    QVERIFY(LayersRead());
    QTRY_COMPARE(View()->LayerCount(), 2);
    const QByteArray ownBefore = Hash(own);
    // The layers lie under ana's own marks.
    QVERIFY(View()->MarkPoint(0, thMarkBody).y() < View()->LayerRect(0).top());

    // Double-click on bia's "Abertura": it plays as an excerpt of bia's marks, and the follow-up
    // page names its owner.
    const QPoint at = View()->LayerMarkPoint(0, 0);
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, at);
    TPlayerControl *control = FRoad->Control();
    QCOMPARE(control->iPlayList(), QStringList{QStringLiteral("Abertura")});
    QCOMPARE(control->PlayedProject(), Panel()->Layers().Project(0));
    QCOMPARE(FRoad->Engine()->GetTime(), 10001);
    FRoad->PlayAt(15000);
    QTRY_COMPARE(FRoad->Find<QLabel>(QStringLiteral("lblAcompanhaMarkName"))->text(), QStringLiteral("Abertura (de bia)"));
    // A name from another person's file is shown as it is written, never as markup.
    QCOMPARE(FRoad->Find<QLabel>(QStringLiteral("lblAcompanhaMarkName"))->textFormat(), Qt::PlainText);
    // Another colour for bia's layer, from the button's menu.
    bool chosen = false;
    QTimer::singleShot(100, [this, &chosen] {
        auto *menu = FRoad->Find<QMenu>(QStringLiteral("mnuLayerColour"));
        QAction *green = menu ? menu->findChild<QAction *>(QStringLiteral("actLayerColour#3a9d5d")) : nullptr;
        if (menu && green) {
            menu->setActiveAction(green);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
        }
    });
    FRoad->ShowPage(QStringLiteral("pgcBrowser"), FRoad->Find<QTabWidget>(QStringLiteral("pgcBrowser"))->indexOf(Panel()));
    QVERIFY(FRoad->Click(QStringLiteral("btnLayerColour")));
    QTRY_VERIFY(chosen);
    QCOMPARE(Panel()->Layers().Colour(0), QStringLiteral("#3a9d5d"));
    // Looking at, playing, recolouring a layer wrote nothing.
    QCOMPARE(Hash(own), ownBefore);

    // "Copiar para o meu projeto" on the mark chosen.
    QVERIFY(FRoad->Enabled(QStringLiteral("btnLayerCopy")));
    QVERIFY(FRoad->Click(QStringLiteral("btnLayerCopy")));
    TMarkProject *project = FRoad->W()->iMarkProject();
    TMark *copy = project->MarkNamed(QStringLiteral("Abertura (2)"));
    QVERIFY(copy);
    QCOMPARE(copy->iPointIni(), 10000);
    QCOMPARE(copy->iPointFim(), 30000);
    QCOMPARE(copy->iText(), QStringList{QStringLiteral("Comentário de bia")});
    QCOMPARE(project->MarkNamed(QStringLiteral("Abertura"))->iPointIni(), 0);
    // The change is on the stack; undo takes the copy back.
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineUndo")));
    QVERIFY(copy->isDeleted());
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineRedo")));
    QVERIFY(!copy->isDeleted());
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineUndo")));
    // Saved after the undo: ana's file holds her own mark only.
    QVERIFY(FRoad->Click(QStringLiteral("btnadvglassProjectSave")));
    QVERIFY(!TWorkspaceRoad::CliShow(own).join(u'\n').contains(QStringLiteral("Abertura (2)")));
}

void TestWorkspaceLayers::groupAndNoteCopied()
{
    const QString own = FRoad->WriteProject(QStringLiteral("Aula1.mp4"), {{QStringLiteral("Minha"), 0, 5000}});
    QVERIFY(FRoad->OpenExisting(QStringLiteral("Aula1.mp4")));
    FRoad->Engine()->EmitLength(600000);
    QVERIFY(LayersRead());
    QTreeWidget *items = Panel()->Items();
    auto choose = [items](const QString &aName) {
        const QList<QTreeWidgetItem *> found = items->findItems(aName, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        const QRect r = items->visualItemRect(found.first());
        QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        return true;
    };
    FRoad->ShowPage(QStringLiteral("pgcBrowser"), FRoad->Find<QTabWidget>(QStringLiteral("pgcBrowser"))->indexOf(Panel()));
    QVERIFY(choose(QStringLiteral("Revisão")));
    QCOMPARE(Panel()->CurrentKind(), TLayersPanel::ikGroup);
    // The group plays as bia's excerpts.
    QVERIFY(FRoad->Click(QStringLiteral("btnLayerPlay")));
    QCOMPARE(FRoad->Control()->iPlayList(), (QStringList{QStringLiteral("Abertura"), QStringLiteral("Exemplo")}));
    QCOMPARE(FRoad->Control()->PlayedProject(), Panel()->Layers().Project(0));
    QVERIFY(FRoad->Click(QStringLiteral("btnLayerCopy")));
    QVERIFY(choose(QStringLiteral("Dúvida")));
    QVERIFY(FRoad->Click(QStringLiteral("btnLayerCopy")));
    QVERIFY(FRoad->Click(QStringLiteral("btnadvglassProjectSave")));
    const QString shown = TWorkspaceRoad::CliShow(own).join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("Revisão")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Exemplo")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Dúvida")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("https://example.org/roteiro")), qPrintable(shown));
    // bia's link came along, but it does not open by itself in ana's project.
    const TPointNote *note = FRoad->W()->iMarkProject()->PointNoteNamed(QStringLiteral("Dúvida"));
    QVERIFY(note && note->iLinkCount() == 1);
    QVERIFY(!note->LinkAt(0)->iAutoOpen());
    const TMarkGroup *group = FRoad->W()->iMarkProject()->MarkGroupNamed(QStringLiteral("Revisão"));
    QVERIFY(group);
    QCOMPARE(group->iMarks(), (QStringList{QStringLiteral("Abertura"), QStringLiteral("Exemplo")}));
    // Playing ana's own group again plays her marks.
    FRoad->W()->Player()->PlayGroup(QStringLiteral("Revisão"));
    QCOMPARE(FRoad->Control()->PlayedProject(), FRoad->W()->iMarkProject());

    // Both copies undone after the save and saved: the file is ana's own again; redone on the
    // project read again, they come back whole, the note's link too.
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineUndo")));
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineUndo")));
    QVERIFY(FRoad->Click(QStringLiteral("btnadvglassProjectSave")));
    const QString undone = TWorkspaceRoad::CliShow(own).join(u'\n');
    QVERIFY2(!undone.contains(QStringLiteral("Revisão")) && !undone.contains(QStringLiteral("Dúvida")), qPrintable(undone));
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineRedo")));
    QVERIFY(FRoad->Click(QStringLiteral("btnTimelineRedo")));
    note = FRoad->W()->iMarkProject()->PointNoteNamed(QStringLiteral("Dúvida"));
    QVERIFY(note && !note->isDeleted() && note->iLinkCount() == 1);
    QCOMPARE(note->LinkAt(0)->iLink(), QStringLiteral("https://example.org/roteiro"));
    group = FRoad->W()->iMarkProject()->MarkGroupNamed(QStringLiteral("Revisão"));
    QVERIFY(group && !group->isDeleted());
    QCOMPARE(group->iMarks(), (QStringList{QStringLiteral("Abertura"), QStringLiteral("Exemplo")}));
    QVERIFY(FRoad->Click(QStringLiteral("btnadvglassProjectSave")));
    QCOMPARE(TWorkspaceRoad::CliShow(own).join(u'\n'), shown);
}

void TestWorkspaceLayers::fileReplacedWhileShown()
{
    QVERIFY(ChooseMedia());
    QTRY_COMPARE(View()->LayerCount(), 2);
    const QPoint before = View()->LayerMarkPoint(0, 0);
    // bia's program saves: a new file put in place of the old one, with a third mark.
    QVERIFY(!WriteProjectOf(FMedia, QStringLiteral("bia"),
                            {{QStringLiteral("Abertura"), 100000, 130000}, {QStringLiteral("Exemplo"), 60000, 90000},
                             {QStringLiteral("Fecho"), 500000, 590000}})
                 .isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(List()->item(0)->text(), QStringLiteral("bia — marcas: 3, notas: 0"), 5000);
    QTRY_VERIFY(View()->LayerMarkPoint(0, 0).x() > before.x());
    QVERIFY(!View()->LayerMarkPoint(0, 2).isNull());
    QVERIFY2(!FRoad->Dialogs().Texts().join(u'|').contains(QStringLiteral("bia")), qPrintable(FRoad->Dialogs().Texts().join(u'|')));
}

void TestWorkspaceLayers::fileBeingWrittenReadAfterTheWriter()
{
    QVERIFY(ChooseMedia());
    QTRY_COMPARE(View()->LayerCount(), 2);
    // Another program takes the writer lock and writes the file in place.
    auto lock = std::make_unique<TFileLock>();
    QVERIFY(lock->Acquire(FCaio));
    const QString changed = WriteProjectOf(FRoad->Media(QStringLiteral("Outra.mp4")), QStringLiteral("caio"),
                                           {{QStringLiteral("Um"), 1000, 2000}, {QStringLiteral("Dois"), 3000, 4000}});
    QFile source(changed);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    {
        QFile target(FCaio);
        QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(target.write(bytes), bytes.size());
    }
    QTRY_COMPARE_WITH_TIMEOUT(Panel()->Layers().State(1), TProjectLayers::lsWaiting, 5000);
    QVERIFY(List()->item(1)->text().contains(QStringLiteral("aguardando")));
    QCOMPARE(Panel()->Layers().Project(1)->iCountMarks(), 1);
    lock.reset();
    QTRY_COMPARE_WITH_TIMEOUT(List()->item(1)->text(), QStringLiteral("caio — marcas: 2, notas: 0"), 5000);
    FCaioHash = Hash(FCaio);
}

void TestWorkspaceLayers::badContentListedAndSkipped()
{
    const QString bad = FRoad->AddFile(QStringLiteral("Aula1 @ dora.mmrk"), QByteArray("\x00\x01 isto não é um projeto", 26));
    const QByteArray badHash = Hash(bad);
    QVERIFY(ChooseMedia());
    QCOMPARE(List()->count(), 3);
    QTRY_VERIFY(List()->item(2)->text().startsWith(QStringLiteral("dora — não pode ser mostrada: ")));
    QCOMPARE(Panel()->Layers().State(2), TProjectLayers::lsProblem);
    // The good layers are shown, the bad one is not; nobody was asked anything.
    QCOMPARE(View()->LayerCount(), 2);
    QVERIFY2(!FRoad->Dialogs().Texts().join(u'|').contains(QStringLiteral("dora")), qPrintable(FRoad->Dialogs().Texts().join(u'|')));
    QCOMPARE(Hash(bad), badHash);
}

void TestWorkspaceLayers::threeLayersLayout_data()
{
    AddLayoutRows();
}

// ana's own marks and three people's layers, one of them with overlapping marks: every band
// lies within the timeline and nothing of the window is cut (the rows of the layers and of what a
// layer holds included), in both languages and both sizes.
// With QUORVEL_LAYERS_SHOTS set to a folder the window is saved there as
// "layers-<width>x<height>-<language>.png".
void TestWorkspaceLayers::threeLayersLayout()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    QVERIFY(!WriteProjectOf(FMedia, QStringLiteral("dora"),
                            {{QStringLiteral("Ritmo"), 150000, 260000}, {QStringLiteral("Pausa longa"), 200000, 240000},
                             {QStringLiteral("Conclusão"), 480000, 560000}},
                            QStringLiteral("Ver de novo"), 300000)
                 .isEmpty());
    const QString own = FRoad->WriteProject(QStringLiteral("Aula1.mp4"),
                                            {{QStringLiteral("Introdução"), 0, 40000}, {QStringLiteral("Definições"), 50000, 140000},
                                             {QStringLiteral("Exemplo 1"), 130000, 210000}, {QStringLiteral("Resumo"), 520000, 590000}},
                                            false, {100000, 400000});
    QVERIFY(!own.isEmpty());
    FRoad->W()->resize(size);
    QVERIFY(FRoad->OpenExisting(QStringLiteral("Aula1.mp4")));
    FRoad->Engine()->EmitLength(600000);
    QVERIFY(LayersRead());
    QTRY_COMPARE(View()->LayerCount(), 3);
    FRoad->ShowPage(QStringLiteral("pgcBrowser"), FRoad->Find<QTabWidget>(QStringLiteral("pgcBrowser"))->indexOf(Panel()));
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->LayerMarkPoint(0, 1));
    FRoad->Engine()->SetTime(215000);
    FRoad->Engine()->EmitTime(215000);
    QCoreApplication::processEvents();
    QCOMPARE(FRoad->W()->size(), size);
    for (int l = 0; l < 3; ++l)
        QVERIFY2(View()->LayerRect(l).bottom() < View()->height() - 10, qPrintable(QStringLiteral("%1: %2 of %3").arg(l).arg(View()->LayerRect(l).bottom()).arg(View()->height())));
    QVERIFY(!View()->LayerMarkPoint(2, 1).isNull());
    QStringList problems = LayoutProblems(FRoad->W()->TimelinePanel());
    problems += LayoutProblems(Panel());
    // The layers and what the chosen one holds read whole in the narrow left pane.
    problems += CutRows(List());
    problems += CutRows(Panel()->Items());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    const QString shots = qEnvironmentVariable("QUORVEL_LAYERS_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(FRoad->W()->grab().save(QStringLiteral("%1/layers-%2x%3-%4.png")
                                            .arg(shots).arg(size.width()).arg(size.height())
                                            .arg(language.isEmpty() ? QStringLiteral("pt") : language.left(2))));
    FRoad->CloseWindow();
    QFile::remove(MarkFileNameFor(FMedia, QStringLiteral("dora")));
}

QTEST_MAIN(TestWorkspaceLayers)
#include "TestWorkspaceLayers.moc"
