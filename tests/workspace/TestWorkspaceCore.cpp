#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/uMyIniFile.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uLongText.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uWindowPlaces.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/core/uWorkspaceStatus.h"

// Lets the status set travel through the test table: addColumn and QFETCH need a type known to
// QMetaType, and the declaration has to come before their first use.
Q_DECLARE_METATYPE(TStatusMMrk)

class TestWorkspaceCore : public QObject
{
    Q_OBJECT
private slots:
    void wrapLongLines_data();
    void wrapLongLines();
    void statusBits();
    void statusRoutines_data();
    void statusRoutines();
    void markFileName_data();
    void markFileName();
    void nameRules_data();
    void nameRules();
    void inUseMarkers();
    void gridConventions();
    void optionsContextAndSpeed();
    void optionsDefaultsAndFile();
    void optionsChangedOnce();
    void windowPlaces();
};

void TestWorkspaceCore::statusBits()
{
    // Each state is one bit, in the order Aberto, Modificado, Saved, Fechado, None, so a set's
    // byte is the sum of its members: open and saved gives 1 + 4 = 5.
    QCOMPARE(TStatusMMrk({mmrkAberto}).Byte(), quint8(1));
    QCOMPARE(TStatusMMrk({mmrkModificado}).Byte(), quint8(2));
    QCOMPARE(TStatusMMrk({mmrkSaved}).Byte(), quint8(4));
    QCOMPARE(TStatusMMrk({mmrkFechado}).Byte(), quint8(8));
    QCOMPARE(TStatusMMrk({mmrkNone}).Byte(), quint8(16));
    // The empty set has byte 0 and is not the same as a set holding mmrkNone, which has byte 16.
    QVERIFY(TStatusMMrk().IsEmpty());
}

void TestWorkspaceCore::statusRoutines_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<TStatusMMrk>("before");
    QTest::addColumn<TStatusMMrk>("after");
    QTest::newRow("open from none") << "Open" << TStatusMMrk{mmrkNone} << TStatusMMrk{mmrkAberto};
    // In bytes: 8 + 2 + 4 = 14 becomes 1 + 4 = 5. Saved is independent of open and closed and
    // survives both changes.
    QTest::newRow("open keeps saved, drops modified and closed")
        << "Open" << TStatusMMrk{mmrkFechado, mmrkModificado, mmrkSaved} << TStatusMMrk{mmrkAberto, mmrkSaved};
    QTest::newRow("closed from open and saved")
        << "Closed" << TStatusMMrk{mmrkAberto, mmrkSaved} << TStatusMMrk{mmrkFechado, mmrkSaved};
    // Closing does nothing at all if the closed bit is already there, so even an odd mix such as 8
    // + 1 + 2 = 11 stays 11 and is not tidied up.
    QTest::newRow("closed when already closed changes nothing")
        << "Closed" << TStatusMMrk{mmrkFechado, mmrkAberto, mmrkModificado}
        << TStatusMMrk{mmrkFechado, mmrkAberto, mmrkModificado};
    QTest::newRow("closed from none") << "Closed" << TStatusMMrk{mmrkNone} << TStatusMMrk{mmrkFechado};
    // None drops open and modified but keeps saved: 7 becomes 16 + 4 = 20.
    QTest::newRow("none from open modified saved")
        << "None" << TStatusMMrk{mmrkAberto, mmrkModificado, mmrkSaved} << TStatusMMrk{mmrkNone, mmrkSaved};
    QTest::newRow("modified on") << "Modified+" << TStatusMMrk{mmrkAberto} << TStatusMMrk{mmrkAberto, mmrkModificado};
    QTest::newRow("modified off") << "Modified-" << TStatusMMrk{mmrkAberto, mmrkModificado} << TStatusMMrk{mmrkAberto};
    QTest::newRow("saved on") << "Saved+" << TStatusMMrk{mmrkAberto} << TStatusMMrk{mmrkAberto, mmrkSaved};
    // Taking away the last member leaves the empty set; mmrkNone is not put in its place.
    QTest::newRow("saved off") << "Saved-" << TStatusMMrk{mmrkSaved} << TStatusMMrk();
}

void TestWorkspaceCore::statusRoutines()
{
    QFETCH(QString, routine);
    QFETCH(TStatusMMrk, before);
    QFETCH(TStatusMMrk, after);
    TStatusMMrk set = before;
    // The routine's name picks the call, and a closing "+" or "-" gives the on or off argument.
    // Any name not matched earlier ends in SetStatusSaved, so a mistyped row would test that one.
    if (routine == QLatin1String("Open"))
        SetStatusOpen(set);
    else if (routine == QLatin1String("Closed"))
        SetStatusClosed(set);
    else if (routine == QLatin1String("None"))
        SetStatusNone(set);
    else if (routine.startsWith(QLatin1String("Modified")))
        SetStatusModified(set, routine.endsWith(u'+'));
    else
        SetStatusSaved(set, routine.endsWith(u'+'));
    QCOMPARE(set.Byte(), after.Byte());
}

void TestWorkspaceCore::markFileName_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("mark");
    QTest::newRow("video") << "/v/F/Filme.avi" << "ana" << "/v/F/Filme @ ana.mmrk";
    // Only the part after the last dot counts as the extension, so "Aula 1.2.mp4" keeps "Aula
    // 1.2". In the same way, dots in a folder's name are left alone.
    QTest::newRow("dotted base") << "/v/Aula 1.2.mp4" << "ana" << "/v/Aula 1.2 @ ana.mmrk";
    QTest::newRow("no extension") << "/v/Filme" << "Bia" << "/v/Filme @ Bia.mmrk";
    QTest::newRow("dotted folder") << "/v/x.y/Som.mp3" << "ana" << "/v/x.y/Som @ ana.mmrk";
}

void TestWorkspaceCore::markFileName()
{
    QFETCH(QString, media);
    QFETCH(QString, user);
    QFETCH(QString, mark);
    QCOMPARE(MarkFileNameFor(media, user), mark);
    QCOMPARE(CheckMarkFileName(mark, user), mncOk);
    // And back: the media found from the mark file's name and the stored extension.
    const QFileInfo info(media);
    // The way back adds the dot even when the extension is empty: a media file "/v/Filme" comes
    // back as "/v/Filme.", so the round trip is exact only for names with an extension.
    QCOMPARE(MediaFileFor(mark, info.suffix()), info.suffix().isEmpty() ? media + u'.' : media);
}

void TestWorkspaceCore::nameRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("result");
    QTest::newRow("own file") << "/v/Filme @ ana.mmrk" << "ana" << int(mncOk);
    QTest::newRow("letter case counts") << "/v/Filme @ Ana.mmrk" << "ana" << int(mncNotOwner);
    QTest::newRow("other user") << "/v/Filme @ bia.mmrk" << "ana" << int(mncNotOwner);
    // A name without @ has no owner and is refused as not owned, not as inconsistent.
    QTest::newRow("no @ belongs to nobody") << "/v/Filme.mmrk" << "ana" << int(mncNotOwner);
    // The whole path is examined, so an @ in a folder's name counts as a second one, although the
    // file name itself is correct.
    QTest::newRow("folder with @") << "/v/a@b/Filme @ ana.mmrk" << "ana" << int(mncInconsistent);
    QTest::newRow("two dots after @") << "/v/Filme @ ana.x.mmrk" << "ana" << int(mncInconsistent);
    // Blanks around the owner are dropped before the comparison; letter case, as shown above, is
    // not evened out.
    QTest::newRow("user with blank trimmed") << "/v/Filme @  ana .mmrk" << "ana" << int(mncOk);
}

void TestWorkspaceCore::nameRules()
{
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(int, result);
    // Compared as int, the type of the table's column, so the enum needs no metatype declaration.
    QCOMPARE(int(CheckMarkFileName(path, user)), result);
}

void TestWorkspaceCore::inUseMarkers()
{
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(BackupFileName(mark), mark + QStringLiteral(".jBKP"));
    // The number is filled up with zeros to three digits: 1 gives ".jv001" and 100 gives ".jv100".
    QCOMPARE(InUseMarkerName(mark, 1), mark + QStringLiteral(".jv001"));
    QCOMPARE(InUseMarkerName(mark, 100), mark + QStringLiteral(".jv100"));
    QVERIFY(FindInUseMarker(mark).isEmpty());
    // Two markers at once show which one is reported. Their content plays no part, so the files
    // stay empty.
    for (int n : {7, 42}) {
        QFile f(InUseMarkerName(mark, n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(FindInUseMarker(mark), InUseMarkerName(mark, 42)); // looked for from 100 down
    QFile(mark + QStringLiteral(".jBKP")).open(QIODevice::WriteOnly);
    QFile::remove(InUseMarkerName(mark, 42));
    QFile::remove(InUseMarkerName(mark, 7));
    QVERIFY(FindInUseMarker(mark).isEmpty()); // the backup is no marker
}

void TestWorkspaceCore::gridConventions()
{
    TGridModel grid({QStringLiteral("Status"), QStringLiteral("Nome")}, 3);
    // RowCount() counts the title row and the empty last row, while Qt's rowCount() leaves out the
    // titles. A grid without data therefore has 2 and 1.
    QCOMPARE(grid.RowCount(), 2);
    QCOMPARE(grid.rowCount(), 1); // the empty last row is shown
    QCOMPARE(grid.Cell(1, 0), QStringLiteral("Nome"));
    QCOMPARE(grid.Cell(0, 1), QString());
    QSignalSpy inserted(&grid, &QAbstractItemModel::rowsInserted);
    // Returns the row the entry was given. The first lands in row 1, the place of the empty row,
    // which moves down.
    QCOMPARE(grid.AppendRow({QString(), QStringLiteral("a")}), 1);
    QCOMPARE(grid.AppendRow({QString(), QStringLiteral("b")}), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(grid.RowCount(), 4);
    QCOMPARE(grid.Cell(1, 3), QString()); // the last row stays empty
    // FindRow ignores letter case, so "B" finds the "b" in row 2.
    QCOMPARE(grid.FindRow(1, QStringLiteral("B")), 2);
    // A name written exactly so wins over one with other letter case.
    QCOMPARE(grid.AppendRow({QString(), QStringLiteral("A")}), 3);
    // Row 1 holds "a" and row 3 "A". FindName passes over the earlier match for the exact one, and
    // falls back to ignoring case only when there is none, as for "B".
    QCOMPARE(grid.FindName(1, QStringLiteral("A")), 3);
    QCOMPARE(grid.FindName(1, QStringLiteral("B")), 2);
    QCOMPARE(grid.FindName(1, QStringLiteral("z")), -1);
    grid.RemoveRow(3);
    grid.SetCell(0, 2, QStringLiteral("Selecionada"));
    // Qt's row numbers start below the titles, so index row 1 is the same row as row 2 in SetCell.
    QCOMPARE(grid.data(grid.index(1, 0)).toString(), QStringLiteral("Selecionada"));
    grid.AppendRows({{QString(), QStringLiteral("c")}, {QString(), QStringLiteral("d")}});
    // After the removal of row 3 there were four rows: titles, "a", "b" and the empty one. The two
    // new entries make six.
    QCOMPARE(grid.RowCount(), 6);
    grid.RemoveRow(1);
    // Rows below a removed one move up, so row numbers kept from before a removal are no longer
    // valid.
    QCOMPARE(grid.Cell(1, 1), QStringLiteral("b"));
    grid.Clear();
    // Clear removes the entries but keeps the titles, which Qt's header still reads.
    QCOMPARE(grid.RowCount(), 2);
    QCOMPARE(grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
}

void TestWorkspaceCore::wrapLongLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short stays") << "ab cd\nef" << 5 << "ab cd\nef";
    QTest::newRow("unbroken line cut") << "abcdefghij" << 4 << "abcd\nefgh\nij";
    QTest::newRow("cut after the last blank") << "abcde fghijk" << 8 << "abcde \nfghijk";
    QTest::newRow("blank too near the start") << "a bcdefghij" << 8 << "a bcdefg\nhij";
    QTest::newRow("short lines around a long one") << "ab\nabcdefghi\ncd" << 4 << "ab\nabcd\nefgh\ni\ncd";
    QTest::newRow("trailing line end kept") << "abcdefgh\n" << 4 << "abcd\nefgh\n";
}

void TestWorkspaceCore::wrapLongLines()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, shown);
    QCOMPARE(WrapLongLines(text, max), shown);
    // Only line ends are added: every character stays, in order.
    QCOMPARE(WrapLongLines(text, max).remove(u'\n'), QString(text).remove(u'\n'));
}

// A QCoreApplication is enough here, since nothing in these tests creates a widget; they can run
// without a display.
QTEST_GUILESS_MAIN(TestWorkspaceCore)
#include "TestWorkspaceCore.moc"

// Each option has its default when the file lacks its key; values out of range are not taken;
// what is written is read back.
// The places of the small windows: each file's section and keys, the window's geometry for what is
// missing, "placed" only with both Left and Top, the size only where the file keeps it, and the
// file's other keys left as they were.
void TestWorkspaceCore::windowPlaces()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QRect shown(10, 20, 300, 400);
    bool placed = true;
    QCOMPARE(TWindowPlace::Viewer(folder).Read(shown, &placed), shown);
    QVERIFY(!placed);

    QFile file(folder + QStringLiteral("AcompanhaPos.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Posicao]\r\nLeft=50\r\nWidth=640\r\nOutra=7\r\n");
    file.close();
    const TWindowPlace followUp = TWindowPlace::FollowUp(folder);
    QCOMPARE(followUp.Read(shown, &placed), QRect(50, 20, 640, 400));
    QVERIFY(!placed); // no Top yet
    QVERIFY(followUp.Write(QRect(1, 2, 330, 440)));
    QCOMPARE(followUp.Read(shown, &placed), QRect(1, 2, 330, 440));
    QVERIFY(placed);
    QCOMPARE(TMyIniFile(file.fileName()).ReadInteger(QStringLiteral("Posicao"), QStringLiteral("Outra"), 0), 7);
    QCOMPARE(TMyIniFile(file.fileName()).ReadInteger(QStringLiteral("Posicao"), QStringLiteral("Height"), 0), 440);

    // "Pontos válidos": where it is, never its size.
    const TWindowPlace pontos = TWindowPlace::PontosValidos(folder);
    QCOMPARE(QFileInfo(pontos.FileName()).fileName(), QStringLiteral("PValidos.ini"));
    QVERIFY(pontos.Write(QRect(70, 80, 999, 999)));
    QCOMPARE(pontos.Read(shown, &placed), QRect(70, 80, 300, 400));
    QVERIFY(placed);
    const TMyIniFile ini(pontos.FileName());
    QCOMPARE(ini.ReadInteger(QStringLiteral("Positions"), QStringLiteral("Top"), 0), 80);
    QVERIFY(!ini.ValueExists(QStringLiteral("Positions"), QStringLiteral("Width")));
}

void TestWorkspaceCore::optionsDefaultsAndFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ConfigMark.ini"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Config]\r\nArquivoPlayerTocar=7\r\nProjectAutoOpen=1\r\nWaitSetToResolve=9\r\nVolume=40\r\n");
    file.close();
    TWorkspaceOptions options(name);
    QCOMPARE(options.Volume(), -1);
    options.Read();
    QCOMPARE(options.PlayerTocar(), 0);
    QVERIFY(!options.PlayerExpandVideo());
    QVERIFY(options.ArquivoFindFile());
    QVERIFY(options.ProjectAutoOpen());
    QVERIFY(options.ProjectSaveAlways());
    QVERIFY(options.MarkTrechoAnterior());
    QVERIFY(options.PointNoteTrechoAnterior());
    QCOMPARE(options.WaitSetToResolve(), 5);
    QCOMPARE(options.Volume(), 40);
    options.SetMarkTrechoAnterior(false);
    QVERIFY(options.Write());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.sort();
    QCOMPARE(lines, (QStringList{"ArquivoFindFile=1", "ArquivoPlayerTocar=0", "MarkTrechoAnterior=0",
                                 "PlayerExpandVideo=0", "PointNoteTrechoAnterior=1", "ProjectAutoOpen=1",
                                 "ProjectSaveAlways=1", "Volume=40", "WaitSetToResolve=5", "[Config]"}));
}

// The context around excerpts and the player's speed: new keys, written only once they leave
// their defaults, clamped when read, read back.
void TestWorkspaceCore::optionsContextAndSpeed()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ConfigMark.ini"));
    {
        TWorkspaceOptions options(name);
        options.Read();
        QCOMPARE(options.ContextoAntes(), 0);
        QCOMPARE(options.ContextoDepois(), 0);
        QCOMPARE(options.Velocidade(), 1.0);
        QVERIFY(options.Write());
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    file.close();
    QVERIFY(!plain.contains("Contexto") && !plain.contains("Velocidade"));
    {
        TWorkspaceOptions options(name);
        options.Read();
        options.SetContextoAntes(500);
        options.SetContextoDepois(999999);
        options.SetVelocidade(0.3);
        QVERIFY(options.Write());
    }
    TWorkspaceOptions back(name);
    back.Read();
    QCOMPARE(back.ContextoAntes(), 500);
    QCOMPARE(back.ContextoDepois(), TWorkspaceOptions::kMaxContext);
    QCOMPARE(back.Velocidade(), 0.25);
    back.SetContextoAntes(0);
    QVERIFY(back.Write());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("ContextoAntes=0")); // kept up to date once there
}

// changed() comes once per setter that changes a value and once for a whole Read.
void TestWorkspaceCore::optionsChangedOnce()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ConfigMark.ini"));
    TWorkspaceOptions options(name);
    QSignalSpy changed(&options, &TWorkspaceOptions::changed);
    options.SetProjectAutoOpen(false); // already so
    QCOMPARE(changed.count(), 0);
    options.SetProjectAutoOpen(true);
    options.SetPlayerTocar(2);
    QCOMPARE(changed.count(), 2);
    options.Read(); // no file: nothing changes
    QCOMPARE(changed.count(), 2);
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Config]\r\nArquivoPlayerTocar=1\r\nProjectAutoOpen=0\r\nPlayerExpandVideo=1\r\n");
    file.close();
    options.Read();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(options.PlayerTocar(), 1);
    QVERIFY(options.PlayerExpandVideo());
}
