// The reader with the real player under Xvfb: a point note of one project links to an excerpt of
// a second; following it from the follow-up window pushes that project, "Last" plays it, its end
// drops it and the first project comes back; closing the reader leaves no working copy on disk.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QToolButton>

#include <QTableView>
#include "TestSupportWidgets.h"
#include "uWorkspaceTestUser.h"
#include "platform/uMediaEngine.h"
#include "platform/uVideoSurface.h"
#include "workspace/core/uGridModel.h"
#include "project/uMarks.h"
#include "workspace/ufrmReader.h"

class TestReaderX11 : public QObject
{
    Q_OBJECT

private slots:
    void linkIntoASecondProjectAndBack()
    {
        QUORVEL_REQUIRE_ENVIRONMENT(TVideoSurface::HasNativeOutput(), "no X11 display (scripts/test.sh starts Xvfb)");
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4"), dir.filePath(QStringLiteral("Um.mp4"))));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/tone.mp3"), dir.filePath(QStringLiteral("Dois.mp3"))));
        const QString first = dir.filePath(QStringLiteral("Um @ ana.mmrk"));
        const QString second = dir.filePath(QStringLiteral("Dois @ ana.mmrk"));
        {
            TMarkProject p(second);
            p.MFread();
            p.setiMediaFileExt(QStringLiteral("mp3"));
            TMark *mark = p.InsertMark(QStringLiteral("Trecho"));
            mark->setiPointIni(1000);
            mark->setiPointFim(1800);
            p.MFWrite();
        }
        {
            TMarkProject p(first);
            p.MFread();
            p.setiMediaFileExt(QStringLiteral("mp4"));
            TMark *mark = p.InsertMark(QStringLiteral("Abertura"));
            mark->setiPointIni(0);
            mark->setiPointFim(2500);
            TPointNote *note = p.InsertPointNote(QStringLiteral("Ver também"));
            // libvlc reports the position in steps of up to 500 ms: the note spans a second so that
            // one report lands inside it however the machine is loaded.
            note->setiPointIni(300);
            note->setiPointFim(1300);
            TPointNoteLink *link = p.InsertPointNoteLink(QStringLiteral("Ver também"), QStringLiteral("Dois"));
            link->setiType(pnltMarca);
            link->setiLink(second);
            link->setiMarkName(QStringLiteral("Trecho"));
            p.MFWrite();
        }
        const QStringList before = dir.entryList(QDir::Files, QDir::Name);

        QVERIFY(StartReader(first, QStringLiteral("Abertura"), 0));
        QPointer<TfrmManager> manager = frmManager();
        QVERIFY(manager);
        // The note is reached (it pauses the player); its link is followed from the follow-up window.
        QTRY_COMPARE_WITH_TIMEOUT(manager ? manager->Acompanhamento()->lblAcompanhaPNName->text() : QString(),
                                  QStringLiteral("Ver também"), 15000);
        QCOMPARE(manager->Acompanhamento()->FLinksModel->Cell(1, 1), QStringLiteral("Dois"));
        DoubleClickCell(manager->Acompanhamento()->jvstrngrdAcompanhaPNLinks, 0, 1);
        QCOMPARE(manager->iProjectCount(), 2);
        QVERIFY(QFileInfo::exists(second + QStringLiteral(".jv001")));
        QCOMPARE(manager->iProjectIndex(), 0);

        manager->Viewer()->jvImgLast->click();
        QCOMPARE(manager->iProjectIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(manager->Viewer()->Engine()->GetMrl().contains(QStringLiteral("Dois.mp3")), 5000);
        // Its excerpt ends: it is dropped and the first comes back, then ends, and the reader goes.
        QTRY_COMPARE_WITH_TIMEOUT(manager ? manager->iProjectCount() : 0, 1, 20000);
        QVERIFY(!QFileInfo::exists(second + QStringLiteral(".jv001")));
        QTRY_VERIFY_WITH_TIMEOUT(manager && manager->Viewer()->Engine()->GetMrl().contains(QStringLiteral("Um.mp4")), 5000);
        QVERIFY(QFileInfo::exists(first + QStringLiteral(".jv001")));
        manager->Viewer()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!manager, 5000);
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name), before);
    }
};

QUORVEL_X11_TEST_MAIN(TestReaderX11)
#include "TestReaderX11.moc"
