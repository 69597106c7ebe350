#include "uPages.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {
// Calls aStep with each tab widget above aWidget and the page in it that holds aWidget, from the
// innermost out; stops when aStep returns false.
template <class W, class F> void ForEachPage(W *aWidget, F aStep)
{
    for (W *child = aWidget; child && child->parentWidget(); child = child->parentWidget()) {
        // A tab widget's pages sit in its stacked widget.
        auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget());
        if (!stack)
            continue;
        auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
        if (!tabs)
            continue;
        if (!aStep(tabs, child))
            return;
    }
}
} // namespace

void ShowPage(QWidget *aWidget)
{
    ForEachPage(aWidget, [](QTabWidget *aTabs, QWidget *aPage) {
        aTabs->setCurrentWidget(aPage);
        return true;
    });
}

bool PageShown(const QWidget *aWidget)
{
    bool shown = aWidget != nullptr;
    ForEachPage(aWidget, [&shown](QTabWidget *aTabs, const QWidget *aPage) {
        shown = aTabs->currentWidget() == aPage;
        return shown;
    });
    return shown;
}
