#pragma once

// Window-free rules of point-note links: the picture mask of slide folders, the kind of a dropped
// or typed link target, the addresses a link may open, what a drop from the desktop carries, and
// the media file a linked project belongs to.

#include <QString>
#include <QStringList>

#include "project/uMarks.h"

class QMimeData;

// The pictures a slide folder shows: "*.jpg;*.png;*.gif;*.bmp;*.cpx;*.jpeg;*.wmf".
extern const QString kSlidePictureMask;
// The mask as name filters.
QStringList SlidePictureFilters();
// Full paths of the files of aFolder that match the mask (letter case ignored), sorted by name
// as a file list shows them; empty for a missing folder.
QStringList SlidePictures(const QString &aFolder);
// True when aFolder holds at least one file that matches the mask.
bool IsAFolderSlideValid(const QString &aFolder);

// True for a link that a note opens by itself while it plays (AutoOpen) without asking: a web or
// mail address, a folder, a mark of a project, a picture file (by the slide mask). Any other file
// or "file:" address is opened only when the user says so.
bool OpensWithoutAsking(const TPointNoteLink &aLink);

// Kind of a dropped path: a folder is pnltFolder, a mark file (".mmrk") pnltMarca, anything
// else pnltFile.
TPointNoteLinkType LinkKindOfPath(const QString &aPath);
// Kind of a target typed by the user: an address with a scheme ("http://...", "mailto:...") is
// pnltURL; otherwise what exists at the path decides (a folder of pictures pnltFolder, a mark
// file pnltMarca, another file or folder pnltFile); a text that names nothing is pnltURL unless it
// is a path ("/..." or "~..."), which is pnltFile. Empty text: pnltNone.
TPointNoteLinkType LinkKindOfTypedTarget(const QString &aText);
// Item of the link window's kind combo: pnltFile 0, pnltURL 1, pnltMarca 2, pnltFolder 3;
// pnltNone -1.
int LinkKindComboIndex(TPointNoteLinkType aType);

// What a drop from the desktop carries. File managers send local file URLs ("text/uri-list");
// web browsers send the page's address as "text/uri-list" and as plain text.
struct TDroppedItems {
    QStringList Paths; // local files and folders, in drop order
    QStringList Urls;  // other addresses, in drop order
};
TDroppedItems DroppedItems(const QMimeData &aMime);
// The first line of a text that is not blank, trimmed (the URL boxes take only that).
QString FirstTextLine(const QString &aText);

// The media file of a linked mark file: its folder, then its file name up to the first "." and
// up to the first "@", blanks trimmed, ".", and aMediaExt.
QString ViewProjectMediaFile(const QString &aMarkFile, const QString &aMediaExt);

// A display name not yet taken by another link of aNote (letter case ignored): aName itself, or
// aName with " (2)", " (3)", ... Links with the same name would share one block in the mark file.
// aExcept (may be nullptr) is the link being renamed.
QString UniqueLinkName(const TPointNote &aNote, const QString &aName, const TPointNoteLink *aExcept = nullptr);
// The display name a link gets when the user left it empty: the file or folder name of a path,
// the address of anything else.
QString DefaultLinkName(const QString &aTarget);
