// The mark files of one media file in a shared folder: every owner's file, and the conflict
// copies that file synchronisation tools leave beside them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "workspace/core/uMarkFileRules.h"

class TestMarkFilesOfMedia : public QObject
{
    Q_OBJECT
private slots:
    void splitName_data();
    void splitName();
    void filesOfMedia();
    void filesOfMediaNothingBeside();
};

void TestMarkFilesOfMedia::splitName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("conflict");
    QTest::newRow("own file") << "Aula1 @ ana.mmrk" << true << "Aula1" << "ana" << false;
    QTest::newRow("blanks trimmed") << "Aula1@ ana .mmrk" << true << "Aula1" << "ana" << false;
    QTest::newRow("syncthing") << "Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk" << true << "Aula1"
                               << "ana" << true;
    QTest::newRow("syncthing without device") << "Aula1 @ ana.sync-conflict-20260102-101112.mmrk" << true
                                              << "Aula1" << "ana" << true;
    QTest::newRow("nextcloud") << "Aula1 @ ana (conflicted copy 2026-01-02 101112).mmrk" << true << "Aula1"
                               << "ana" << true;
    QTest::newRow("nextcloud with user") << "Aula1 @ ana (conflicted copy bia.souza 2026-01-02 101112).mmrk"
                                         << true << "Aula1" << "ana" << true;
    QTest::newRow("owncloud old") << "Aula1 @ ana_conflict-20260102-101112.mmrk" << true << "Aula1" << "ana"
                                  << true;
    QTest::newRow("dropbox") << "Aula1 @ ana (Bia's conflicted copy 2026-01-02).mmrk" << true << "Aula1" << "ana"
                             << true;
    QTest::newRow("dropbox numbered") << "Aula1 @ ana (Bia's conflicted copy 2026-01-02 (1)).mmrk" << true
                                      << "Aula1" << "ana" << true;
    QTest::newRow("dropbox in portuguese") << "Aula1 @ ana (cópia em conflito de Bia 2026-01-02).mmrk" << true
                                           << "Aula1" << "ana" << true;
    QTest::newRow("resilio") << "Aula1 @ ana.Conflict.mmrk" << true << "Aula1" << "ana" << true;
    QTest::newRow("resilio numbered") << "Aula1 @ ana.Conflict2.mmrk" << true << "Aula1" << "ana" << true;
    QTest::newRow("synology drive") << "Aula1 @ ana_Andy-PC_Jan-03-0901-2013_CaseConflict_1.mmrk" << true
                                    << "Aula1" << "ana" << true;
    QTest::newRow("copy of a copy")
        << "Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.sync-conflict-20260103-090000-XYZ1234.mmrk" << true
        << "Aula1" << "ana" << true;
    // User names that merely look like something stay user names; other dotted names belong to
    // nobody.
    QTest::newRow("user with brackets") << "Aula1 @ ana (tarde).mmrk" << true << "Aula1" << "ana (tarde)" << false;
    QTest::newRow("user with a dash") << "Aula1 @ ana-PC.mmrk" << true << "Aula1" << "ana-PC" << false;
    QTest::newRow("two dots after @") << "Aula1 @ ana.x.mmrk" << false << "" << "" << false;
    QTest::newRow("two @") << "Aula1 @ ana @ bia.mmrk" << false << "" << "" << false;
    QTest::newRow("no @") << "Aula1.mmrk" << false << "" << "" << false;
    QTest::newRow("no owner left") << "Aula1 @ .sync-conflict-20260102-101112-ABCDEF7.mmrk" << false << "" << ""
                                   << false;
    QTest::newRow("backup") << "Aula1 @ ana.mmrk.jBKP" << false << "" << "" << false;
    QTest::newRow("in-use marker") << "Aula1 @ ana.mmrk.jv001" << false << "" << "" << false;
}

void TestMarkFilesOfMedia::splitName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(QString, base);
    QFETCH(QString, owner);
    QFETCH(bool, conflict);
    const TMarkFileNameParts parts = SplitMarkFileName(QStringLiteral("/v/") + name);
    QCOMPARE(parts.iValid, valid);
    if (valid) {
        QCOMPARE(parts.iMediaBase, base);
        QCOMPARE(parts.iOwner, owner);
        QCOMPARE(parts.iConflictCopy, conflict);
    }
    QCOMPARE(IsConflictCopyName(QStringLiteral("/v/") + name), valid && conflict);
}

void TestMarkFilesOfMedia::filesOfMedia()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names = {
        QStringLiteral("Aula1.mp4"),
        QStringLiteral("Aula1 @ bia.mmrk"),
        QStringLiteral("Aula1 @ ana.mmrk"),
        QStringLiteral("Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk"),
        QStringLiteral("Aula1 @ Carla (conflicted copy 2026-01-02 101112).mmrk"),
        QStringLiteral("Aula1 @ ana.mmrk.jBKP"),
        QStringLiteral("Aula1 @ bia.mmrk.jv001"),
        QStringLiteral("Aula10 @ ana.mmrk"),  // another media: the file list's prefix finds it, this does not
        QStringLiteral("aula1 @ dora.mmrk"),  // letter case counts
        QStringLiteral("Aula1 @ ana.x.mmrk"), // nobody's
        QStringLiteral("Aula1 @ ana @ bia.mmrk"),
    };
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Aula1 @ eva.mmrk"))); // a folder is no file

    const QString folder = dir.path() + u'/';
    const QList<TMarkFileOfMedia> found = MarkFilesOfMedia(folder + QStringLiteral("Aula1.mp4"));
    QStringList got;
    for (const TMarkFileOfMedia &file : found)
        got.append(QStringLiteral("%1|%2|%3").arg(file.iOwner, file.iPath.mid(folder.size()),
                                                  file.iConflictCopy ? QStringLiteral("conflict") : QString()));
    const QStringList expected = {
        QStringLiteral("ana|Aula1 @ ana.mmrk|"),
        QStringLiteral("ana|Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk|conflict"),
        QStringLiteral("bia|Aula1 @ bia.mmrk|"),
        QStringLiteral("Carla|Aula1 @ Carla (conflicted copy 2026-01-02 101112).mmrk|conflict"),
    };
    QCOMPARE(got, expected);
    // Nothing was made beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), names.size());
}

void TestMarkFilesOfMedia::filesOfMediaNothingBeside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(MarkFilesOfMedia(dir.filePath(QStringLiteral("Aula1.mp4"))).isEmpty());
    QVERIFY(MarkFilesOfMedia(dir.filePath(QStringLiteral("falta/Aula1.mp4"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestMarkFilesOfMedia)
#include "TestMarkFilesOfMedia.moc"
