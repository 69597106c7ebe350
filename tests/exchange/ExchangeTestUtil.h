/*
 * Builds exchange entries, saves them as mark files through TMarkProject, and renders entries or
 * saved files as short texts, so that a test can compare a whole result with one string or list.
 * Entries made with Mark and Note go to a writer or to MakeProject; Describe renders what a parser
 * or collector returned, while DescribeProject reads a mark file again from disk. Describe leaves
 * out the Track and Line fields, so a test that cares about them must check them itself.
 */
#pragma once

// Helpers shared by the exchange tests: projects made in a temporary folder and compact texts of
// entries and marks for comparisons.

#include <QFile>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "project/uMarkExchange.h"
#include "project/uMarks.h"

// QTest::addColumn and QFETCH carry values by meta type, so a type used as a table column must be
// declared here.
Q_DECLARE_METATYPE(TExchangeEntry)
Q_DECLARE_METATYPE(QList<TExchangeEntry>)
Q_DECLARE_METATYPE(TExchangeFormat)

inline TExchangeEntry Mark(const QString &aName, qint32 aStart, qint32 aEnd, const QStringList &aText = {},
                           qint32 aTrack = 0)
{
    TExchangeEntry e;
    e.Name = aName;
    e.Start = aStart;
    e.End = aEnd;
    e.Text = aText;
    e.Track = aTrack;
    return e;
}

inline TExchangeEntry Note(const QString &aName, qint32 aStart, const QStringList &aText = {})
{
    // A note is a mark whose end is derived: Note("N", 5000) covers 5000 to 5005.
    TExchangeEntry e = Mark(aName, aStart, aStart + kPointNoteWindowMs, aText);
    e.IsNote = true;
    return e;
}

// "M|name|start|end|line1/line2" or "N|..." per entry, joined by " ; ".
inline QString Describe(const QList<TExchangeEntry> &aEntries)
{
    QStringList out;
    // An entry without text still ends with its separator, as in "M|Dois|3000|4000|".
    for (const TExchangeEntry &e : aEntries)
        out.append(QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(e.IsNote ? QStringLiteral("N") : QStringLiteral("M"), e.Name)
                       .arg(e.Start)
                       .arg(e.End)
                       .arg(e.Text.join(u'/')));
    return out.join(QLatin1String(" ; "));
}

// The marks and notes of a mark file as "M|name|start|end|timeIni|timeFim|duration|text" lines.
inline QStringList DescribeProject(const QString &aMarkFile)
{
    TMarkProject p(aMarkFile, TMarkProject::paReadOnly);
    p.MFread();
    QStringList out;
    for (int i = 0; i < p.iCountMarks(); ++i) {
        const TMark *m = p.MarkAt(i);
        out.append(QStringLiteral("M|%1|%2|%3|%4|%5|%6|%7")
                       .arg(m->iNome())
                       .arg(m->iPointIni())
                       .arg(m->iPointFim())
                       .arg(m->iTimeIni(), m->iTimeFim(), m->iDuration(), m->iText().join(u'/')));
    }
    // Notes follow all the marks and have no duration, so their lines are one field shorter.
    for (int i = 0; i < p.iCountNotes(); ++i) {
        const TPointNote *n = p.PointNoteAt(i);
        out.append(QStringLiteral("N|%1|%2|%3|%4|%5|%6")
                       .arg(n->iName())
                       .arg(n->iPointIni())
                       .arg(n->iPointFim())
                       .arg(n->iTimeIni(), n->iTimeFim(), n->iText().join(u'/')));
    }
    return out;
}

// Writes a project with these entries (marks in order, then notes) through the project itself.
inline void MakeProject(const QString &aMarkFile, const QList<TExchangeEntry> &aEntries,
                        const QString &aMediaExt = QStringLiteral("mp4"))
{
    TMarkProject p(aMarkFile);
    p.MFread();
    p.setiMediaFileExt(aMediaExt);
    for (const TExchangeEntry &e : aEntries) {
        if (e.IsNote) {
            TPointNote *n = p.InsertPointNote(e.Name);
            n->setiPointIni(e.Start);
            n->setiPointFim(e.End);
            // Unlike the marks below, notes get time texts that agree with their positions.
            n->setiTimeIni(ExchangeTimeText(e.Start));
            n->setiTimeFim(ExchangeTimeText(e.End));
            n->putText(e.Text);
        } else {
            TMark *m = p.InsertMark(e.Name);
            m->setiPointIni(e.Start);
            m->setiPointFim(e.End);
            // Display texts that differ from the positions: export must not use them.
            m->setiTimeIni(QStringLiteral("99:99:99"));
            m->setiTimeFim(QStringLiteral("99:99:99"));
            m->setiDuration(QStringLiteral("99:99:99"));
            m->putText(e.Text);
        }
    }
    // Saved before returning, so callers can read the file's bytes at once.
    p.MFWrite();
}

inline QByteArray ReadBytes(const QString &aFile)
{
    QFile f(aFile);
    // A file that cannot be opened gives the same empty result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString &aFile, const QByteArray &aData)
{
    QFile f(aFile);
    // A short write counts as a failure too, and old content is dropped.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aData) == aData.size();
}
