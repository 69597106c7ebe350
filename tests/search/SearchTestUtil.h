/*
 * Turns plain structs, which a test fills as nested brace lists, into a real mark file through the
 * project classes, and adds two helpers that read and write whole files. WriteTestProject inserts
 * the marks, then the groups, then the notes with their links, and saves once at the end.
 * Positions are milliseconds, and the time texts are derived from them, so a test gives numbers
 * alone. The structs are filled by position, so a new field belongs at the end of its struct.
 */
#pragma once

// Builds mark projects for the search and health tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "TestSupport.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"

struct TTestLink
{
    QString Name;
    QString Type; // "URL", "FILE", "MARK", "FOLDER"
    QString Target;
    // The mark meant by a "MARK" link inside the project named by Target; the tests leave it empty
    // for the other types.
    QString MarkName;
};

struct TTestNote
{
    QString Name;
    qint32 At = 0;
    QStringList Text;
    QList<TTestLink> Links;
};

struct TTestMark
{
    QString Name;
    qint32 Start = 0;
    qint32 End = 0;
    QStringList Text;
};

struct TTestGroup
{
    QString Name;
    // Names of marks, written as given: a test may list one that no mark has, or one twice.
    QStringList Members;
};

// Writes the mark file "<aFolder>/<aMedia> @ <aUser>.mmrk" for the media "<aMedia>.mp4" (an
// empty media file is made beside it unless aMakeMedia is false). Returns the mark file.
inline QString WriteTestProject(const QString &aFolder, const QString &aMedia, const QString &aUser,
                                const QList<TTestMark> &aMarks, const QList<TTestGroup> &aGroups = {},
                                const QList<TTestNote> &aNotes = {}, bool aMakeMedia = true)
{
    QDir().mkpath(aFolder);
    const QString file = QDir(aFolder).filePath(aMedia + QStringLiteral(" @ ") + aUser + QStringLiteral(".mmrk"));
    if (aMakeMedia) {
        QFile media(QDir(aFolder).filePath(aMedia + QStringLiteral(".mp4")));
        // A media file that is already there, such as a real video copied by the test, is kept as
        // it is.
        if (!media.exists() && media.open(QIODevice::WriteOnly))
            media.close();
    }
    TMarkProject p(file, TMarkProject::paExplicitSave);
    // The stored name keeps the blank before the @, so "Aula1" is stored as "Aula1 " while the
    // media file on disk is "Aula1.mp4".
    p.setiMediaFileName(aMedia + u' ');
    p.setiMediaFileExt(QStringLiteral("mp4"));
    p.setiMediaFilePath(aFolder + u'/');
    for (const TTestMark &m : aMarks) {
        TMark *mark = p.InsertMark(m.Name);
        mark->setiPointIni(m.Start);
        mark->setiPointFim(m.End);
        mark->setiTimeIni(ExchangeTimeText(m.Start));
        mark->setiTimeFim(ExchangeTimeText(m.End));
        mark->setiDuration(ExchangeDurationText(m.Start, m.End));
        mark->putText(m.Text);
    }
    for (const TTestGroup &g : aGroups)
        p.InsertMarkGroup(g.Name)->PutMarks(g.Members);
    for (const TTestNote &n : aNotes) {
        TPointNote *note = p.InsertPointNote(n.Name);
        note->setiPointIni(n.At);
        // A note gets a fixed length of 5 ms: one at 5000 ends at 5005, which the search tests
        // expect.
        note->setiPointFim(n.At + 5);
        note->setiTimeIni(ExchangeTimeText(n.At));
        note->setiTimeFim(ExchangeTimeText(n.At + 5));
        note->putText(n.Text);
        for (const TTestLink &l : n.Links) {
            TPointNoteLink *link = p.InsertPointNoteLink(n.Name, l.Name);
            link->SetType(l.Type);
            link->setiLink(l.Target);
            link->setiMarkName(l.MarkName);
        }
    }
    p.MFWrite();
    return file;
}

inline QByteArray ReadAll(const QString &aFile)
{
    QFile f(aFile);
    // A file that cannot be opened reads as empty, so comparing two reads means little unless the
    // first one had content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString &aFile, const QByteArray &aData)
{
    // Makes the parent folders first, so a test can name a nested path such as
    // "arquivo/x/solo.pdf" in one call.
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QFile f(aFile);
    return f.open(QIODevice::WriteOnly) && f.write(aData) == aData.size();
}
