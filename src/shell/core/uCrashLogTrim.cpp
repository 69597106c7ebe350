/*
 * Shortens a log by reading it whole, cutting it into sections at the "[" lines and dropping those
 * whose name is a date too far back. The section table holds line ranges into the text in memory,
 * and the choice of sections is finished before a line is removed. The file is touched once, at
 * the end, so a failed write reports no section as erased.
 */
#include "uCrashLogTrim.h"

#include <QFileInfo>
#include <QTimeZone>

#include "common/uTextFile.h"

namespace {

const QString KLogTitleSection = QStringLiteral("LogBrivo");
const QString KDateFailure = QStringLiteral("Exceção no tratamento de data para arquivo de log.");

// The section a line opens, as an INI reader sees it: a line that starts with "[" (blanks
// before it allowed); the name runs to "]" or to the end of the line.
bool SectionName(const QString &aLine, QString &aName)
{
    const QString text = aLine.trimmed();
    if (!text.startsWith(u'['))
        return false;
    const qsizetype close = text.indexOf(u']');
    aName = (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
    return true;
}

bool ToNumber(const QString &aText, int &aValue)
{
    const QString text = aText.trimmed();
    // At most four digits and no sign get through, so toInt cannot overflow and an empty field is
    // no number.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    aValue = text.toInt();
    return true;
}

int FullYear(int aYear)
{
    // Two-digit years land in this century: 26 becomes 2026 and 99 becomes 2099.
    return aYear < 100 ? 2000 + aYear : aYear;
}

} // namespace

QDate LogSectionDate(const QString &aName)
{
    const QStringList fields = aName.split(u'/');
    if (fields.size() != 3)
        return QDate();
    int a = 0, b = 0, year = 0;
    if (!ToNumber(fields[0], a) || !ToNumber(fields[1], b) || !ToNumber(fields[2], year))
        return QDate();
    // QDate takes year, month, day. "03/04/26" is read as 3 April 2026; "12/25/2026" has no month
    // 25, so the second order makes it 25 December.
    const QDate dayFirst(FullYear(year), b, a);
    if (dayFirst.isValid())
        return dayFirst;
    return QDate(FullYear(year), a, b);
}

QString TrimLogSections(const QString &aFileName, double aDays, const QDateTime &aNow, QStringList *aErased)
{
    if (aErased)
        aErased->clear();
    if (!QFileInfo(aFileName).isFile())
        return QString();
    QStringList lines;
    TTextEncoding encoding = TTextEncoding::teAnsi;
    if (!ReadTextFile(aFileName, lines, &encoding))
        return KDateFailure;

    struct TSection {
        QString Name;
        qsizetype First; // header line
        qsizetype End;   // one past the last line
    };
    QList<TSection> sections;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (!SectionName(lines[i], name))
            continue;
        // A new header closes the section before it; the last one keeps the end of the file. Lines
        // above the first header belong to no section and are never erased.
        if (!sections.isEmpty())
            sections.last().End = i;
        sections.append({name, i, lines.size()});
    }

    QString failure;
    QList<qsizetype> erase; // indexes into sections, last first
    for (qsizetype s = sections.size() - 1; s >= 0; --s) {
        if (sections[s].Name.compare(KLogTitleSection, Qt::CaseInsensitive) == 0)
            continue;
        const QDate date = LogSectionDate(sections[s].Name);
        if (!date.isValid()) {
            failure = KDateFailure;
            break;
        }
        // Age is in fractional days, from midnight in aNow's time zone. A section of the 10th seen
        // on the 12th at noon is 2.5 days old: erased with a limit of 2, kept with 3.
        const double age = QDateTime(date, QTime(0, 0), aNow.timeZone()).msecsTo(aNow) / 86400000.0;
        if (age > aDays)
            erase.append(s);
    }
    if (erase.isEmpty())
        return failure;

    for (qsizetype s : erase) { // from the last section up, so earlier line numbers stay valid
        lines.remove(sections[s].First, sections[s].End - sections[s].First);
        // The walk runs backwards, so prepending restores file order.
        if (aErased)
            aErased->prepend(sections[s].Name);
    }
    if (!WriteTextFile(aFileName, lines, encoding)) {
        if (aErased)
            aErased->clear();
        return KDateFailure;
    }
    return failure;
}
