#include "uLongText.h"

QString WrapLongLines(const QString &aText, int aMaxLine)
{
    if (aMaxLine < 2 || aText.size() <= aMaxLine)
        return aText;
    QString out;
    out.reserve(aText.size() + aText.size() / aMaxLine + 1);
    qsizetype at = 0;
    while (at < aText.size()) {
        const qsizetype end = aText.indexOf(u'\n', at);
        const qsizetype lineEnd = end < 0 ? aText.size() : end;
        qsizetype from = at;
        while (lineEnd - from > aMaxLine) {
            qsizetype cut = from + aMaxLine;
            // The last blank of the piece, when it is not too near its start.
            const qsizetype blank = QStringView(aText).mid(from, aMaxLine).lastIndexOf(u' ');
            if (blank > aMaxLine / 2)
                cut = from + blank + 1;
            out += QStringView(aText).mid(from, cut - from);
            out += u'\n';
            from = cut;
        }
        out += QStringView(aText).mid(from, lineEnd - from);
        if (end >= 0)
            out += u'\n';
        at = lineEnd + 1;
    }
    return out;
}
