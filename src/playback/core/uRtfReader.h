#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the part of RTF that the tutorial texts use, as word processors save it: paragraphs and
// line breaks, alignment, bold, italic, underline, font size, the colour table with text colours,
// "\'hh" characters in the document's code page, "\uN" characters with their fallback skipped,
// the usual typographic symbols and HYPERLINK fields. Everything else (font and style tables,
// pictures, document information, bookmarks, unknown "\*" destinations) is skipped. The result
// is HTML for a rich-text view; a text that is not RTF gives an empty result.
struct TRtfResult
{
    bool Ok = false;      // the text started with "{\rtf"
    QString Html;         // a whole HTML document
    QString PlainText;    // the text alone, paragraphs separated by "\n"
    QStringList Links;    // the targets of the HYPERLINK fields, in document order
};

TRtfResult ReadRtf(const QByteArray &aRtf);

// Reads a file; a missing or unreadable file gives an empty, not Ok, result.
TRtfResult ReadRtfFile(const QString &aFileName);
