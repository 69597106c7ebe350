#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a mark file was when the workspace last read or wrote it: whether it existed, its size,
// its modification time and a hash (MD5) of its bytes. Before a save the workspace asks whether the
// file on disk is still that one, so a change made by another program (a text editor,
// quorvel-cli) is never written over without a word.
class TMarkFileStamp
{
public:
    TMarkFileStamp() = default;
    // The file as it is now; a missing file is stamped as missing.
    static TMarkFileStamp Take(const QString &aFileName);

    bool IsTaken() const { return !FFileName.isEmpty(); }
    QString FileName() const { return FFileName; }
    // True when the file on disk is no longer the stamped one: made, removed, or any of size,
    // time and content differ. False for a stamp never taken.
    bool ChangedOnDisk() const;

    // A free name beside aMarkFile for a second version of it: "Filme @ ana (2).mmrk", "(3)", ...
    static QString SideFileName(const QString &aMarkFile);

private:
    QString FFileName;
    bool FExists = false;
    qint64 FSize = -1;
    QDateTime FModified;
    QByteArray FHash;
};
