// The activity log "Log.log": a title line, one date section per day (newest first) and, in each,
// the entries of that day (newest first), each an entry line followed by its buffered lines.
#include "Util.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "uClock.h"
#include "uException.h"
#include "uTextFile.h"

namespace {

const QString kLogTitle = QStringLiteral("[LogBrivo]");

// One time format for every entry, whatever the language of the run: a log written by English
// and Portuguese runs would otherwise mix "3:12:42 PM" with "15:10:55".
const QString kLogTimeFormat = QStringLiteral("HH:mm:ss");

QString DateText(const QDate &aDate)
{
    return QStringLiteral("%1/%2/%3").arg(aDate.day()).arg(aDate.month()).arg(aDate.year());
}

bool IsDateLine(const QString &aLine)
{
    static const QRegularExpression re(QStringLiteral("^\\[\\d{1,2}/\\d{1,2}/\\d{1,4}\\]$"));
    return re.match(aLine).hasMatch();
}

} // namespace

QStringList &LogBuffer()
{
    static QStringList buffer;
    return buffer;
}

QString LogFileName()
{
    return AppFolder() + QStringLiteral("Log.log");
}

void AddLogLine(const QString &aText)
{
    LogBuffer().append(aText);
}

// Files one entry (aContext and aText, then aLines) under today's date section of aFileName and
// empties LogBuffer. The file keeps the encoding it was read in (a new file is Windows-1252).
// Throws TFileError when the file cannot be read or written; LogBuffer then keeps its lines.
void WriteLogFile(const QString &aText, QStringList &aLines, const QString &aFileName, const QString &aContext)
{
    QStringList lines;
    TTextEncoding encoding = TTextEncoding::teAnsi;
    if (QFileInfo::exists(aFileName)) {
        QString error;
        if (!ReadTextFile(aFileName, lines, &encoding, &error))
            throw TFileError(QStringLiteral("Não foi possível ler o arquivo de log %1: %2").arg(aFileName, error));
    }
    const QStringList pending = aLines; // aLines is usually LogBuffer itself

    if (lines.size() <= 1)
        lines.append(QString());
    if (lines.first() != kLogTitle)
        lines.prepend(kLogTitle);
    if (lines.size() <= 1)
        lines.append(QString());

    const QDateTime now = TClock::Instance().Now();
    const QString dateText = DateText(now.date());
    const QString timeText = now.time().toString(kLogTimeFormat);

    const QString dateKey = u'[' + dateText;
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(dateKey)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        lines.insert(1, dateKey + u']');
        lines.append(QString());
        found = 1;
    }
    if (found == lines.size() - 1)
        lines.append(QString());

    QStringList entry;
    entry.reserve(pending.size() + 1);
    entry.append(timeText + u'-' + aContext + u'=' + aText);
    entry.append(pending);
    for (qsizetype i = 0; i < entry.size(); ++i)
        lines.insert(found + 1 + i, entry.at(i));

    QString error;
    if (!SaveFileAtomic(aFileName, EncodeTextLines(lines, encoding), &error))
        throw TFileError(QStringLiteral("Não foi possível gravar o arquivo de log %1: %2").arg(aFileName, error));
    LogBuffer().clear();
}

// Appends the leading lines of the log to aList: the first line and the lines after it up to the
// first one that holds "["; then, when that line is a date line (on a log as WriteLogFile leaves
// it, the newest day), that line and its entries up to the next date line, without the empty
// lines at the end of the file. A missing or unreadable file leaves aList unchanged.
void ReadLogSection(const QString &aFileName, QStringList &aList)
{
    QStringList lines;
    if (!QFileInfo::exists(aFileName) || !ReadTextFile(aFileName, lines) || lines.isEmpty())
        return;
    aList.append(lines.first());
    qsizetype i = 1;
    while (i < lines.size() && !lines.at(i).contains(u'['))
        aList.append(lines.at(i++));
    if (i < lines.size() && IsDateLine(lines.at(i))) {
        qsizetype end = i + 1;
        while (end < lines.size() && !IsDateLine(lines.at(end)))
            ++end;
        while (end > i + 1 && lines.at(end - 1).isEmpty())
            --end;
        for (qsizetype k = i; k < end; ++k)
            aList.append(lines.at(k));
    }
}
