#pragma once

// A mark project as the JSON that "quorvel-cli project show" prints (QJsonDocument's indented
// form, keys in QJsonObject's order).

#include <functional>

#include <QByteArray>
#include <QString>

class TMarkFileScan;
class TMarkProject;

// From a project read whole (MFread done).
QByteArray ProjectShowJson(const TMarkProject &aProject);

// The same text, written piece by piece through aWrite as it is made from a scan of the mark file
// aMarkFile (TMarkFileScan::Ok()), without building a project or a JSON tree. False as soon as
// aWrite returns false.
bool WriteProjectShowJson(const QString &aMarkFile, const TMarkFileScan &aScan,
                          const std::function<bool(const char *aData, qsizetype aSize)> &aWrite);
