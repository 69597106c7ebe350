// The reader's list of projects without windows: loading through working copies (and the
// refusals), play lists from default groups and links, showing, and dropping at the end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "workspace/core/uReaderProjects.h"

using namespace Reader;

namespace {

// A mark file with marks A, B, C (B and C in a group) beside an (empty) media file.
QString MakeProject(const QDir &aDir, const QString &aMarkName, bool aDefaultGroup, const QString &aMedia = QString())
{
    const QString file = aDir.filePath(aMarkName);
    TMarkProject p(file);
    p.MFread();
    p.setiMediaFileExt(QStringLiteral("mp4"));
    int start = 0;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        TMark *mark = p.InsertMark(name);
        mark->setiPointIni(start);
        mark->setiPointFim(start + 1000);
        start += 2000;
    }
    TMarkGroup *group = p.InsertMarkGroup(QStringLiteral("Padrão"));
    group->PutMarks({QStringLiteral("C"), QStringLiteral("B")});
    if (aDefaultGroup)
        p.SetMarkGroupDefault(QStringLiteral("Padrão"));
    p.MFWrite();
    if (!aMedia.isNull()) {
        QFile media(aDir.filePath(aMedia));
        media.open(QIODevice::WriteOnly);
    }
    return file;
}

QStringList Files(const QDir &aDir)
{
    return aDir.entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestReaderProjects : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTempAppFolder> FApp;

private slots:
    void init() { FApp = std::make_unique<TTempAppFolder>(); }
    void cleanup() { FApp.reset(); }

    // The copies an entry makes are on record while it lives; a record left by a killed run
    // finds what is still on disk, and removing empties it.
    void copiesOnRecord()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("R @ ana.mmrk"), false, QStringLiteral("R.mp4"));
        QStringList record;
        {
            TMarkProjectLista entry(file, 0);
            QVERIFY(entry.Loaded());
            QVERIFY(ReadTextFile(ReaderCopiesFile(), record));
            QCOMPARE(record, (QStringList{file + QStringLiteral(".jBKP"), file + QStringLiteral(".jv001")}));
            QCOMPARE(LeftoverReaderCopies(), record);
        }
        QVERIFY(!QFileInfo::exists(ReaderCopiesFile()));
        QVERIFY(LeftoverReaderCopies().isEmpty());

        // As a killed run leaves them: the copies and their record; one copy already gone.
        QVERIFY(QFile::copy(file, record.at(0)));
        QVERIFY(QFile::copy(file, record.at(1)));
        QVERIFY(WriteTextFile(ReaderCopiesFile(), record + QStringList{dir.filePath(QStringLiteral("gone.jv001"))}));
        QCOMPARE(LeftoverReaderCopies(), record);
        QCOMPARE(RemoveLeftoverReaderCopies(), record);
        QVERIFY(!QFileInfo::exists(record.at(0)) && !QFileInfo::exists(record.at(1)));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(ReaderCopiesFile()));
    }

    // A loaded entry reads its working copy; the mark file is never written; going, the entry
    // deletes the copies it made and only those.
    void workingCopiesComeAndGo_data()
    {
        QTest::addColumn<bool>("workspaceBackup");
        QTest::newRow("no backup before") << false;
        QTest::newRow("the workspace's backup stays") << true;
    }
    void workingCopiesComeAndGo()
    {
        QFETCH(bool, workspaceBackup);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Aula 1.2 @ ana.mmrk"), false, QStringLiteral("Aula 1.2.mp4"));
        if (workspaceBackup)
            QVERIFY(QFile::copy(file, file + QStringLiteral(".jBKP")));
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        const QStringList before = Files(dir);
        {
            TReaderProjects reader;
            QString failure;
            TMarkProjectLista *entry = reader.ProjectInc(file, QStringLiteral("B"), &failure);
            QVERIFY2(entry, qPrintable(failure));
            QVERIFY(failure.isEmpty());
            QCOMPARE(entry->NameOpened(), file + QStringLiteral(".jv001"));
            QVERIFY(QFileInfo::exists(file + QStringLiteral(".jv001")));
            QVERIFY(QFileInfo::exists(file + QStringLiteral(".jBKP")));
            QCOMPARE(entry->iMarkInfo().iMediaFullName(), dir.filePath(QStringLiteral("Aula 1.2.mp4")));
            QCOMPARE(entry->iMarkInfo().iProject()->iCountMarks(), 3);
            QVERIFY(entry->iMarkInfo().iProject()->IsReadOnly());
            QCOMPARE(entry->iMarkInfo().iPlayList(), QStringList{QStringLiteral("B")});
        }
        QCOMPARE(Files(dir), before);
        QVERIFY(original.seek(0));
        QCOMPARE(original.readAll(), bytes);
    }

    // The refusals: a bad name or a missing media file are told; a project another reader has
    // open is left alone without a word. Nothing is left behind.
    void refusals_data()
    {
        QTest::addColumn<QString>("markName");
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("otherReader");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("two @") << "A @ b @ c.mmrk" << "A.mp4" << QString() << int(lfName)
                               << "Inconsistencia encontrada no nome do projeto.";
        QTest::newRow("two dots after @") << "A @ b.c.mmrk" << "A.mp4" << QString() << int(lfName)
                                          << "Inconsistencia encontrada no nome do projeto.";
        QTest::newRow("no media") << "A @ ana.mmrk" << QString() << QString() << int(lfMedia)
                                  << "Arquivo de mídia correspondente não encontrado.";
        // A sync tool's conflict copy is shown as a layer only.
        QTest::newRow("syncthing conflict copy")
            << "A @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk" << "A.mp4" << QString() << int(lfConflictCopy)
            << "A @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk é uma cópia em conflito deixada por um programa "
               "de sincronização e não é aberta como projeto. Mostre-a como camada em \"Camadas\" para copiar para o "
               "seu projeto o que se perdeu; depois apague a cópia.";
        QTest::newRow("nextcloud conflict copy")
            << "A @ ana (conflicted copy 2026-01-02 101112).mmrk" << "A.mp4" << QString() << int(lfConflictCopy)
            << "A @ ana (conflicted copy 2026-01-02 101112).mmrk é uma cópia em conflito deixada por um programa "
               "de sincronização e não é aberta como projeto. Mostre-a como camada em \"Camadas\" para copiar para o "
               "seu projeto o que se perdeu; depois apague a cópia.";
        QTest::newRow("in use as 001") << "A @ ana.mmrk" << "A.mp4" << ".jv001" << int(lfInUse) << QString();
        QTest::newRow("in use as 100") << "A @ ana.mmrk" << "A.mp4" << ".jv100" << int(lfInUse) << QString();
    }
    void refusals()
    {
        QFETCH(QString, markName);
        QFETCH(QString, media);
        QFETCH(QString, otherReader);
        QFETCH(int, failure);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, markName, false, media);
        if (!otherReader.isEmpty())
            QVERIFY(QFile::copy(file, file + otherReader));
        const QStringList before = Files(dir);
        {
            TMarkProjectLista entry(file, 0);
            QVERIFY(!entry.Loaded());
            QCOMPARE(int(entry.Failure()), failure);
            QCOMPARE(entry.FailureMessage(), message);
        }
        QCOMPARE(Files(dir), before);
        TReaderProjects reader;
        QString told;
        QVERIFY(!reader.ProjectInc(file, QStringLiteral("A"), &told));
        QCOMPARE(told, message);
        QCOMPARE(reader.iProjectCount(), 0);
        QCOMPARE(Files(dir), before);
    }

    void noAtPassesTheNameCheck()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = MakeProject(dir, QStringLiteral("Filme.mmrk"), false, QStringLiteral("Filme.mp4"));
        TMarkProjectLista entry(file, 0);
        QVERIFY(entry.Loaded());
        QCOMPARE(entry.iMarkInfo().iMediaFullName(), dir.filePath(QStringLiteral("Filme.mp4")));
    }

    // A default group gives the play list; a link's mark replaces it.
    void playLists()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString grouped = MakeProject(dir, QStringLiteral("G @ ana.mmrk"), true, QStringLiteral("G.mp4"));
        const QString plain = MakeProject(dir, QStringLiteral("P @ ana.mmrk"), false, QStringLiteral("P.mp4"));
        {
            TReaderProjects reader;
            TMarkProjectLista *entry = reader.ProjectInc(grouped);
            QVERIFY(entry);
            QVERIFY(reader.HasPlayList());
            QCOMPARE(entry->iMarkInfo().iPlayList(), (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
            QCOMPARE(entry->iMarkInfo().iPlayerWhat(), pwGrupo);
        }
        {
            TReaderProjects reader;
            TMarkProjectLista *entry = reader.ProjectInc(grouped, QStringLiteral("A"));
            QCOMPARE(entry->iMarkInfo().iPlayList(), QStringList{QStringLiteral("A")});
            QCOMPARE(entry->iMarkInfo().iPlayerWhat(), pwTrecho);
        }
        {
            TReaderProjects reader;
            QVERIFY(reader.ProjectInc(plain));
            QVERIFY(!reader.HasPlayList());
            QVERIFY(reader.iMarkProject()->iMarkInfo().iPlayList().isEmpty());
        }
    }

    // Showing: the first show plays from the first excerpt; an entry already playing is left
    // alone; the index is clamped; after the last excerpt the front entry is dropped and the one
    // before resumes 250 ms before where it was; the only entry ending closes the reader.
    void showAndDrop()
    {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString first = MakeProject(dir, QStringLiteral("Um @ ana.mmrk"), false, QStringLiteral("Um.mp4"));
        const QString second = MakeProject(dir, QStringLiteral("Dois @ ana.mmrk"), false, QStringLiteral("Dois.mp4"));
        TReaderProjects reader;
        QVERIFY(reader.ProjectInc(first, QStringLiteral("A")));
        TShowAction shown = reader.ProjectShow(0, true);
        QVERIFY(shown.Shown && shown.Play && shown.PlayFirstExcerpt);
        QCOMPARE(shown.SeekTo, -1);
        QVERIFY(!reader.ProjectShow(0, true).Shown);
        reader.At(0)->iMarkInfo().setiLastPoint(5000);

        // A link followed inside the reader: pushed, but the first still plays.
        QVERIFY(reader.ProjectInc(second, QStringLiteral("B")));
        QCOMPARE(reader.iProjectCount(), 2);
        QVERIFY(!reader.ProjectShow(0, true).Shown);
        // "Next" past the end stays on the last entry, shown and played again.
        reader.iMarkProject()->iMarkInfo().setiPlaying(false);
        shown = reader.ProjectShow(7, true);
        QCOMPARE(reader.iProjectIndex(), 1);
        QVERIFY(shown.Shown && shown.PlayFirstExcerpt);
        QVERIFY(reader.At(1)->iMarkInfo().iPlaying());

        // While the front entry plays, a stop does nothing; not the last entry: nothing.
        QCOMPARE(reader.ProjectDec(1), daNothing);
        reader.At(1)->iMarkInfo().setiStoped(true);
        QCOMPARE(reader.ProjectDec(0), daNothing);
        QCOMPARE(reader.ProjectDec(-1), daNothing);
        QVERIFY(QFileInfo::exists(second + QStringLiteral(".jv001")));
        QCOMPARE(reader.ProjectDec(1), daShowPrevious);
        QCOMPARE(reader.iProjectCount(), 1);
        QVERIFY(!QFileInfo::exists(second + QStringLiteral(".jv001")));
        QVERIFY(!QFileInfo::exists(second + QStringLiteral(".jBKP")));
        // The first is still marked playing from before: it is shown when the windows mark it not
        // playing, as the stop of its excerpt does.
        reader.At(0)->iMarkInfo().setiPlaying(false);
        shown = reader.ProjectShow(reader.iProjectCount() - 1, true);
        QVERIFY(shown.Shown && shown.Play);
        QCOMPARE(shown.SeekTo, 4750);
        QVERIFY(!shown.PlayFirstExcerpt);

        reader.At(0)->iMarkInfo().setiStoped(true);
        QCOMPARE(reader.ProjectDec(0), daCloseReader);
        reader.Clear();
        QVERIFY(!QFileInfo::exists(first + QStringLiteral(".jv001")));
        QCOMPARE(Files(dir), (QStringList{QStringLiteral("Dois @ ana.mmrk"), QStringLiteral("Dois.mp4"),
                                          QStringLiteral("Um @ ana.mmrk"), QStringLiteral("Um.mp4")}));
    }

    void playingAndStopedStayOpposite()
    {
        TMarkInfo info;
        QVERIFY(!info.iPlaying() && info.iStoped());
        info.setiPlaying(true);
        QVERIFY(info.iPlaying() && !info.iStoped());
        info.setiStoped(true);
        QVERIFY(!info.iPlaying() && info.iStoped());
        info.setiStoped(false);
        QVERIFY(info.iPlaying());
    }
};

QTEST_GUILESS_MAIN(TestReaderProjects)
#include "TestReaderProjects.moc"
