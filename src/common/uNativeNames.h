#pragma once

// File names as the system keeps them: bytes. The program's texts are Unicode and Qt turns a
// name into text as UTF-8, so a name whose bytes are not valid UTF-8 (made on another system, or
// by a program that wrote Latin-1) cannot be named through a QString: Qt's own folder listings
// leave such a file out. These helpers list a folder byte by byte, so that such names are shown
// (with U+FFFD for each bad byte) and told apart, and act on them by their bytes.

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a folder. Native is the name's bytes only when they are not valid text (Name is
// then what is shown: the bytes decoded with U+FFFD for each one that does not decode); empty
// for every ordinary name.
struct TNativeEntry
{
    QString Name;
    QByteArray Native;
    bool IsValidName() const { return Native.isEmpty(); }
};

// True when aName's bytes come back unchanged through the text Qt makes of them.
bool IsValidNativeName(const QByteArray &aName);
// The name as shown: valid UTF-8 as it is, every other byte as U+FFFD.
QString NativeNameText(const QByteArray &aName);
// The name with every byte that is not valid text written "\xE9" (and "\" as "\\" in such a
// name): what a message or a log line gives, so that the user can tell which file it is.
QString EscapedNativeName(const QByteArray &aName);

// Calls aEach for every entry of aFolder but "." and "..", in the system's order. aEach gets the
// entry, its stat (symbolic links followed; a broken link gives aStatOk false) and answers
// whether to go on. False (errno kept) when the folder cannot be opened.
struct stat;
bool ReadNativeFolder(const QString &aFolder,
                      const std::function<bool(const TNativeEntry &aEntry, const struct stat &aStat, bool aStatOk)> &aEach);

// The entries of aFolder whose names are not valid text, in the system's order; only those are
// stat'ed (links followed). Empty when there are none or the folder cannot be opened.
struct TInvalidName
{
    QByteArray Native;
    bool IsDir = false;
    bool IsFile = false;
};
QList<TInvalidName> InvalidNativeNames(const QString &aFolder);

// The full path of an entry of aFolder as the system names it (aFolder as text, the entry's own
// bytes when it has them).
QByteArray NativePath(const QString &aFolder, const TNativeEntry &aEntry);
