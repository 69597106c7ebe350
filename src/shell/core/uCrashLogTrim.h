#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Keeps the activity log short: erases the date sections ("[14/12/2026]" and the lines under
// them) that are older than a number of days. Used by the crash configuration window at every
// start; free of windows so it can be tested alone.

// Reads a log section name as a date: day/month/year first, month/day/year when that is no
// date. Invalid QDate when it is no date in either order.
QDate LogSectionDate(const QString &aName);

// Erases from aFileName every section, except "LogBrivo", whose date at midnight lies more than
// aDays days before aNow. The sections are walked from the last to the first; a section name
// that is no date ends the walk (sections erased before it stay erased). The file keeps its
// encoding and is written atomically, only when something was erased. A missing file is no
// failure. Returns the text to log on failure ("Exceção no tratamento de data para arquivo de
// log."), empty when all went well. aErased (optional) receives the erased section names.
QString TrimLogSections(const QString &aFileName, double aDays, const QDateTime &aNow,
                        QStringList *aErased = nullptr);
