#include "uWidgetsUtil.h"

#include <QTabWidget>

namespace {

// "&Marcas" -> "Marcas", "A && B" -> "A & B".
QString PlainCaption(const QString &aText)
{
    QString out;
    out.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        if (aText.at(i) != u'&') {
            out += aText.at(i);
        } else if (i + 1 < aText.size() && aText.at(i + 1) == u'&') {
            out += u'&';
            ++i;
        }
    }
    return out;
}

} // namespace

void SelectPageByCaption(QTabWidget *aPageControl, const QString &aCaption)
{
    if (!aPageControl)
        return;
    try {
        const QString wanted = aCaption.toUpper();
        for (int i = aPageControl->count() - 1; i >= 0; --i) {
            const QString text = aPageControl->tabText(i);
            if (text.toUpper() == wanted || PlainCaption(text).toUpper() == wanted) {
                aPageControl->setCurrentIndex(i);
                return;
            }
        }
    } catch (...) {
        // Selecting a page is a convenience; nothing that goes wrong here may stop the caller.
    }
}
