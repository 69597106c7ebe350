// A random walk of user actions on the workspace as the program builds it: from a seed, a few
// hundred double-clicks in the file list, buttons, keys, grid rows, edits, play, pause and seeks
// on the fake engine, "Salvar", closing and opening the window again; after each action the
// invariants hold: every mark file opens, a project's media fields never change, nothing
// disappears from a file that the user did not delete, the grids show the project, a media file
// that plays is never reported failed, a normal close leaves no companion file.
//
// The CI runs the seeds of the table; QUORVEL_WALK_SEEDS=N runs seeds 1..N instead,
// QUORVEL_WALK_FIRST the first of them, QUORVEL_WALK_ACTIONS the number of actions of each;
// QUORVEL_WALK_TRACE prints what each mark file holds after each action. A failing seed prints
// its actions: keep it as a row of walk_data().
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRadioButton>
#include <QSet>

#include "common/Util.h"
#include "common/uProgramState.h"
#include "uWorkspaceRoad.h"

namespace {
constexpr qint32 kLength = 600000;
const QStringList kMediaFiles = {QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("Filme.mp4"),
                                 QStringLiteral("Clip.mp4"), QStringLiteral("Outro.mp4")};

// What a mark file on disk holds, as far as the invariants need.
struct TFileState {
    QString Media; // name, extension and folder
    QSet<QString> Names; // marks, groups and notes, prefixed by kind, letter case ignored
};

bool ReadFileState(const QString &aFile, TFileState &aState)
{
    TMarkProject project(aFile, TMarkProject::paReadOnly);
    project.MFread();
    if (project.LoadFailed())
        return false;
    aState.Media = project.iMediaFileName() + u'|' + project.iMediaFileExt() + u'|' + project.iMediaFilePath();
    aState.Names.clear();
    for (int i = 0; i < project.iCountMarks(); ++i)
        aState.Names.insert(QStringLiteral("mark:") + project.MarkAt(i)->iNome().toLower());
    for (int i = 0; i < project.iCountGroups(); ++i)
        aState.Names.insert(QStringLiteral("group:") + project.MarkGroupAt(i)->iName().toLower());
    for (int i = 0; i < project.iCountNotes(); ++i)
        aState.Names.insert(QStringLiteral("note:") + project.PointNoteAt(i)->iName().toLower());
    return true;
}
} // namespace

class TestWorkspaceWalk : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();

private:
    // One walk; empty when every invariant held, else what broke (with the actions so far).
    QString Walk(quint32 aSeed, int aActions);
};

void TestWorkspaceWalk::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("QUORVEL_WALK_SEEDS", &ok);
    int actions = qEnvironmentVariableIntValue("QUORVEL_WALK_ACTIONS");
    if (actions <= 0)
        actions = 200;
    const int first = qMax(1, qEnvironmentVariableIntValue("QUORVEL_WALK_FIRST"));
    if (ok && seeds > 0) {
        for (int s = first; s < first + seeds; ++s)
            QTest::addRow("seed %d", s) << quint32(s) << actions;
        return;
    }
    for (quint32 seed : {4u, 5u, 6u})
        QTest::addRow("seed %u", seed) << seed << actions;
    // Seeds that found faults, kept as regression rows.
    QTest::addRow("seed 1") << 1u << actions;  // I, O, M after "Salvar" renamed the mark chosen before it
    QTest::addRow("seed 3") << 3u << actions;  // the same, losing "Meio" from the file
    QTest::addRow("seed 2") << 2u << actions;  // a mark deleted in the editor keeps its row (the walk's own rule)
    QTest::addRow("seed 15") << 15u << actions;
}

void TestWorkspaceWalk::walk()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    const QString broken = Walk(seed, actions);
    if (broken.isEmpty())
        return;
    // The whole list, line by line (a failure message is cut short).
    for (const QString &line : broken.split(u'\n'))
        qInfo().noquote() << "walk:" << line;
    QFAIL(qPrintable(broken.section(u'\n', 0, 0)));
}

QString TestWorkspaceWalk::Walk(quint32 aSeed, int aActions)
{
    QRandomGenerator random(aSeed);
    TRecordingShell shell;
    TWorkspaceRoad road(5);
    for (const QString &name : kMediaFiles)
        road.AddFile(name);
    road.AddFile(QStringLiteral("leia.txt"), "texto");
    road.WriteProject(QStringLiteral("Clip.mp4"),
                      {{QStringLiteral("Abertura"), 5000, 9000}, {QStringLiteral("Meio"), 20000, 30000}}, true,
                      {12000, 25000}, QStringLiteral("Projeto de antes"));
    if (!road.Open())
        return QStringLiteral("the workspace did not show");

    QStringList done; // the actions so far, for the report
    QHash<QString, TFileState> seen; // mark files on disk, by path
    QSet<QString> mayVanish; // names the user deleted or renamed, "path|kind:name"
    auto pick = [&random](const QStringList &aFrom) { return aFrom.at(int(random.bounded(quint32(aFrom.size())))); };
    auto markName = [&road] { return road.Find<QLineEdit>(QStringLiteral("edtMarkName"))->text(); };
    auto noteName = [&road] { return road.Find<QLineEdit>(QStringLiteral("edtPointNoteName"))->text(); };
    auto openFile = [&road]() -> QString {
        TMarkProject *project = road.W() ? road.W()->iMarkProject() : nullptr;
        return project ? project->MarkFileName() : QString();
    };
    auto allowVanish = [&](const QString &aKind, const QString &aName) {
        if (!openFile().isEmpty() && !aName.isEmpty())
            mayVanish.insert(openFile() + u'|' + aKind + u':' + aName.toLower());
    };
    // After an action that may rightly change what a file holds: its names start again.
    auto rebaseline = [&](const QString &aFile) {
        TFileState state;
        if (!aFile.isEmpty() && ReadFileState(aFile, state)) {
            const QString media = seen.value(aFile).Media;
            seen[aFile] = state;
            if (!media.isEmpty())
                seen[aFile].Media = media;
        } else {
            seen.remove(aFile);
        }
    };

    QElapsedTimer clock;
    for (int step = 0; step < aActions; ++step) {
        clock.start();
        const quint32 kind = random.bounded(100u);
        QString action;
        QString rebaselineFile;
        if (kind < 14) {
            const QString file = pick(kMediaFiles + QStringList{QStringLiteral("leia.txt")});
            action = QStringLiteral("double-click ") + file;
            road.DoubleClickFile(file);
        } else if (kind < 19) {
            action = QStringLiteral("Criar");
            road.Click(QStringLiteral("btnadvglassProjectCreate"));
            road.Engine()->EmitLength(kLength);
        } else if (kind < 25) {
            action = QStringLiteral("Salvar");
            road.Click(QStringLiteral("btnadvglassProjectSave"));
        } else if (kind < 28) {
            action = QStringLiteral("Salvar e fechar");
            road.Click(QStringLiteral("btnadvglassProjectCloseSave"));
        } else if (kind < 30) {
            action = QStringLiteral("Fechar sem salvar");
            rebaselineFile = openFile();
            road.Click(QStringLiteral("btnadvglassProjectCloseNoSave"));
        } else if (kind < 31) {
            const bool yes = random.bounded(2u) == 0;
            action = QStringLiteral("Apagar ") + (yes ? QStringLiteral("sim") : QStringLiteral("não"));
            rebaselineFile = openFile();
            road.Dialogs().SetNextAnswer(yes);
            road.Click(QStringLiteral("btnadvglassProjectDel"));
        } else if (kind < 45) {
            const char key = "IOMIOMK.,[]"[random.bounded(11u)];
            const qint32 at = qint32(random.bounded(quint32(kLength)));
            action = QStringLiteral("key %1 at %2").arg(QLatin1Char(key)).arg(at);
            if (key == 'I' || key == 'O')
                road.Engine()->SetTime(at);
            road.ShowPage(QStringLiteral("pgcEdit"), int(random.bounded(5u)));
            road.Key(key);
        } else if (kind < 55) {
            const int reports = 1 + int(random.bounded(8u));
            const qint32 stepMs = qint32(250 * (1 + random.bounded(4u)));
            action = QStringLiteral("play %1 reports of %2 ms").arg(reports).arg(stepMs);
            if (!road.Engine()->IsPlaying())
                road.Click(QStringLiteral("btnPlayPrinc"));
            for (int i = 0; i < reports && road.Engine()->IsPlaying(); ++i)
                road.PlayAt(qMin(kLength, road.Engine()->GetTime() + stepMs));
        } else if (kind < 60) {
            const QString button = pick({QStringLiteral("btnPause"), QStringLiteral("btnStop"),
                                         QStringLiteral("btnPositionZero"), QStringLiteral("btnPrevFrame"),
                                         QStringLiteral("btnNext"), QStringLiteral("btnPlayNext")});
            action = QStringLiteral("click ") + button;
            road.Click(button);
        } else if (kind < 62) {
            action = QStringLiteral("end of the media");
            road.Engine()->EmitEndReached();
        } else if (kind < 68) {
            const QString name = pick({QStringLiteral("Abertura"), QStringLiteral("ABERTURA"), QStringLiteral("Fim"), QStringLiteral("Meio"),
                                       QStringLiteral("Cena %1").arg(random.bounded(5u))});
            action = QStringLiteral("mark editor: Nova, ") + name + QStringLiteral(", Inserir");
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 0);
            road.Dialogs().SetNextAnswer(random.bounded(2u) == 0);
            const QString before = markName();
            road.Click(QStringLiteral("btnMarkNew"));
            road.Type(QStringLiteral("edtMarkName"), name);
            allowVanish(QStringLiteral("mark"), before); // a rename of the mark in the editor
            road.Click(QStringLiteral("btnMarkAdd"));
        } else if (kind < 72) {
            TGridRowsModel *marks = road.Grid(QStringLiteral("jvstrngrdMarkMarks"));
            const int rows = marks ? marks->RowCount() - 2 : 0;
            const int row = rows > 0 ? 1 + int(random.bounded(quint32(rows))) : 1;
            action = QStringLiteral("marks grid: double-click row %1").arg(row);
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
            road.DoubleClickRow(QStringLiteral("jvstrngrdMarkMarks"), row, 2);
        } else if (kind < 75) {
            action = QStringLiteral("mark editor: Apagar/Recuperar ") + markName();
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 0);
            allowVanish(QStringLiteral("mark"), markName());
            road.Click(QStringLiteral("btnMarkDel"));
        } else if (kind < 78) {
            action = QStringLiteral("preview the mark in the editor");
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 0);
            road.Click(QStringLiteral("jvImgMarkPlay"));
        } else if (kind < 81) {
            action = QStringLiteral("groups grid: double-click row 1");
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.ShowPage(QStringLiteral("pgcMarcasEGrupos"), 1);
            road.DoubleClickRow(QStringLiteral("jvstrngrdMarkGroupGroups"), 1, 2);
        } else if (kind < 84) {
            const QString name = QStringLiteral("Grupo %1").arg(random.bounded(3u));
            action = QStringLiteral("group: ") + name + QStringLiteral(", Inserir");
            road.ShowPage(QStringLiteral("pgcEdit"), 2);
            road.Type(QStringLiteral("edtMarkGroupName"), name);
            road.Click(QStringLiteral("btnMarkGroupAdd"));
        } else if (kind < 89) {
            const QString name = QStringLiteral("Nota %1").arg(random.bounded(4u));
            action = QStringLiteral("note editor: Nova, ") + name + QStringLiteral(", Inserir");
            road.ShowPage(QStringLiteral("pgcEdit"), 3);
            road.ShowPage(QStringLiteral("pgcPointNote"), 0);
            const QString before = noteName();
            road.Click(QStringLiteral("btnPointNoteNew"));
            road.Type(QStringLiteral("edtPointNoteName"), name);
            road.Type(QStringLiteral("mmoPointNoteText"), QStringLiteral("texto ") + name);
            allowVanish(QStringLiteral("note"), before);
            road.Click(QStringLiteral("btnPointNoteAdd"));
        } else if (kind < 91) {
            action = QStringLiteral("note editor: Apagar/Recuperar ") + noteName();
            road.ShowPage(QStringLiteral("pgcEdit"), 3);
            road.ShowPage(QStringLiteral("pgcPointNote"), 0);
            allowVanish(QStringLiteral("note"), noteName());
            road.Click(QStringLiteral("btnPointNoteDel"));
        } else if (kind < 94) {
            const QString box = pick({QStringLiteral("chkProjectAutoOpen"), QStringLiteral("chkArquivoPlayerExpandVideo"),
                                      QStringLiteral("rbTocarUm"), QStringLiteral("rbTocarSequencia"),
                                      QStringLiteral("rbTocarAleatorio"), QStringLiteral("chkMarkTrechoAnterior")});
            action = QStringLiteral("click ") + box;
            road.Click(box);
        } else if (kind < 96) {
            action = QStringLiteral("found projects: double-click row 1");
            road.ShowPage(QStringLiteral("pgcEdit"), 1);
            road.DoubleClickRow(QStringLiteral("jvstrngrdProjectNames"), 1, 0);
        } else {
            action = QStringLiteral("close the program and open it again");
            road.CloseWindow();
            // A normal close leaves no companion file beside any project.
            QDirIterator it(road.MediaFolder(), QDir::Files | QDir::Hidden);
            while (it.hasNext()) {
                const QString file = it.next();
                if (file.endsWith(QLatin1String(".jBKP")) || file.contains(QLatin1String(".mmrk.jv"))
                    || file.endsWith(QLatin1String(".tmp")))
                    return QStringLiteral("seed %1: %2 left after a normal close\n%3")
                        .arg(aSeed)
                        .arg(file, (done + QStringList{action}).join(u'\n'));
            }
            if (!road.Open())
                return QStringLiteral("the workspace did not show again");
        }
        done << action;
        // An action that waited for long waited for something that never came (the folder's
        // listing, the player side): said, so that a slow walk tells where.
        if (clock.elapsed() > 4000)
            qInfo().noquote() << "walk: seed" << aSeed << "action" << step + 1 << action << "took" << clock.elapsed() << "ms";
        auto fail = [&](const QString &aWhat) {
            return QStringLiteral("seed %1, action %2: %3\nactions:\n%4").arg(aSeed).arg(step + 1).arg(aWhat, done.join(u'\n'));
        };
        if (!rebaselineFile.isEmpty())
            rebaseline(rebaselineFile);

        // Every mark file on disk opens; its media fields never change; nothing vanishes that the
        // user did not delete.
        const QStringList marks = QDir(road.MediaFolder()).entryList({QStringLiteral("*.mmrk")}, QDir::Files);
        QSet<QString> present;
        for (const QString &name : marks) {
            const QString path = road.Media(name);
            present.insert(path);
            TFileState state;
            if (!ReadFileState(path, state))
                return fail(QStringLiteral("%1 does not open").arg(name));
            if (!seen.contains(path)) {
                seen.insert(path, state);
                continue;
            }
            TFileState &before = seen[path];
            if (qEnvironmentVariableIsSet("QUORVEL_WALK_TRACE"))
                qInfo().noquote() << "trace" << step + 1 << action << name << QStringList(state.Names.values()).join(u',')
                                  << "grid" << (road.W()->iMarkProject() ? road.W()->iMarkProject()->iCountMarks() : -1);
            if (state.Media != before.Media)
                return fail(QStringLiteral("%1 changed its media from %2 to %3").arg(name, before.Media, state.Media));
            for (const QString &entity : std::as_const(before.Names))
                if (!state.Names.contains(entity) && !mayVanish.contains(path + u'|' + entity))
                    return fail(QStringLiteral("%1 lost %2").arg(name, entity));
            before.Names = state.Names;
        }
        for (auto it = seen.begin(); it != seen.end();)
            it = present.contains(it.key()) ? std::next(it) : seen.erase(it);

        // The grids show the project: every live mark has its row; a row is a mark of the project
        // (one deleted in this session keeps its row, marked, until the grid is filled again).
        if (TMarkProject *project = road.W()->iMarkProject()) {
            QSet<QString> shown, live, held;
            TGridRowsModel *grid = road.Grid(QStringLiteral("jvstrngrdMarkMarks"));
            for (int row = 1; row < grid->RowCount() - 1; ++row)
                shown.insert(grid->Cell(2, row).toLower());
            for (int i = 0; i < project->iCountMarks(); ++i) {
                held.insert(project->MarkAt(i)->iNome().toLower());
                if (!project->MarkAt(i)->isDeleted())
                    live.insert(project->MarkAt(i)->iNome().toLower());
            }
            if (!shown.contains(live) || !held.contains(shown))
                return fail(QStringLiteral("the marks grid shows [%1], the project holds [%2], live [%3]")
                                .arg(QStringList(shown.values()).join(u','), QStringList(held.values()).join(u','),
                                     QStringList(live.values()).join(u',')));
        }
        // A media file that plays is never reported failed (none fails in this folder).
        if (road.NoExecShown() > 0)
            return fail(QStringLiteral("\"Erro na execução da mídia\" over a media file that plays"));
    }
    road.CloseWindow();
    return QString();
}

QTEST_MAIN(TestWorkspaceWalk)
#include "TestWorkspaceWalk.moc"
