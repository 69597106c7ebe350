#include "uLayoutCheck.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSize>
#include <QTest>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace {
QString Name(const QWidget *aWidget)
{
    QString name = aWidget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(aWidget->metaObject()->className());
    const QRect g = aWidget->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

bool InLayout(const QWidget *aWidget)
{
    const QWidget *parent = aWidget->parentWidget();
    // indexOf looks only at the layout's own items, so a widget inside a nested sub-layout does
    // not count.
    return parent && parent->layout() && !aWidget->isWindow() && parent->layout()->indexOf(aWidget) >= 0;
}

void CheckText(const QWidget *aWidget, QStringList &aProblems)
{
    if (const auto *label = qobject_cast<const QLabel *>(aWidget)) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return;
        const QRect room = label->contentsRect();
        // A wrapped text needs the height its lines take at the label's width.
        if (label->wordWrap()) {
            const int margins = label->height() - room.height();
            const int needed = label->heightForWidth(label->width()) - margins;
            if (needed > room.height() + 1)
                aProblems << QStringLiteral("text cut: %1 needs %2 px of height for \"%3\"").arg(Name(aWidget)).arg(needed).arg(text);
            return;
        }
        int needed = 0;
        if (Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            doc.setDocumentMargin(0);
            needed = int(doc.idealWidth());
        } else {
            // A label with a buddy draws its mnemonic "&" as an underline, not as a character.
            QString shown = text;
            if (label->buddy())
                shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            for (const QString &line : shown.split(u'\n'))
                needed = qMax(needed, label->fontMetrics().horizontalAdvance(line));
        }
        if (needed > room.width() + 1)
            aProblems << QStringLiteral("text cut: %1 needs %2 px for \"%3\"").arg(Name(aWidget)).arg(needed).arg(text);
        return;
    }
    if (const auto *bar = qobject_cast<const QTabBar *>(aWidget)) {
        // A tab's caption is shortened ("Regi…") when its tab is narrower than the caption and
        // the tab's own margins; on the left and right sides the caption runs along the height.
        const bool vertical = bar->shape() == QTabBar::RoundedEast || bar->shape() == QTabBar::RoundedWest
                              || bar->shape() == QTabBar::TriangularEast || bar->shape() == QTabBar::TriangularWest;
        const int margins = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            QString shown = bar->tabText(i);
            shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            int needed = bar->fontMetrics().horizontalAdvance(shown) + margins;
            if (!bar->tabIcon(i).isNull())
                needed += bar->iconSize().width() + 4;
            const QRect tab = bar->tabRect(i);
            const int room = vertical ? tab.height() : tab.width();
            if (needed > room + 1)
                aProblems << QStringLiteral("tab caption cut: %1 needs %2 px for \"%3\" in %4 px")
                                 .arg(Name(aWidget))
                                 .arg(needed)
                                 .arg(bar->tabText(i))
                                 .arg(room);
        }
        return;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(aWidget)) {
        if (button->text().isEmpty())
            return;
        const int needed = button->minimumSizeHint().width();
        if (needed > button->width() + 1)
            aProblems << QStringLiteral("text cut: %1 needs %2 px for \"%3\"")
                             .arg(Name(aWidget))
                             .arg(needed)
                             .arg(button->text());
    }
}

void Walk(QWidget *aWidget, QStringList &aProblems)
{
    QList<QWidget *> placed;
    for (QObject *child : aWidget->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        CheckText(widget, aProblems);
        if (InLayout(widget))
            placed << widget;
        Walk(widget, aProblems);
    }
    // Siblings share their parent's coordinates, so their geometries can be intersected directly.
    // Starting j after i reports each pair once.
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            const QRect common = placed[i]->geometry().intersected(placed[j]->geometry());
            // Two widgets 20 px high, one at x 0 and 100 wide, the other starting at x 99, share a
            // single column and pass; starting at 98 they share two and are reported.
            if (common.width() > 1 && common.height() > 1)
                aProblems << QStringLiteral("overlap: %1 and %2").arg(Name(placed[i]), Name(placed[j]));
        }
}
} // namespace

QStringList LayoutProblems(QWidget *aRoot)
{
    QStringList problems;
    if (aRoot)
        Walk(aRoot, problems);
    return problems;
}

TLanguageScope::TLanguageScope(const QString &aLanguage)
{
    // No translation is needed here, so Ok() stays true and the destructor has nothing to remove.
    if (aLanguage.isEmpty())
        return;
    FOk = FTranslator.load(QStringLiteral(QUORVEL_BIN_DIR "/Langs/Quorvel/") + aLanguage + QStringLiteral(".qm"));
    // Widgets that fetch their texts with tr() while being built need this scope to exist before
    // them.
    if (FOk)
        FInstalled = QCoreApplication::installTranslator(&FTranslator);
}

TLanguageScope::~TLanguageScope()
{
    if (FInstalled)
        QCoreApplication::removeTranslator(&FTranslator);
}

void AddLayoutRows()
{
    // QTest needs the columns before the first row, and each row streams its values in column
    // order with exactly these types.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pt-br 800x600") << QString() << QSize(800, 600);
    QTest::newRow("pt-br 1920x1080") << QString() << QSize(1920, 1080);
    QTest::newRow("en-us 800x600") << QStringLiteral("en-us") << QSize(800, 600);
    QTest::newRow("en-us 1920x1080") << QStringLiteral("en-us") << QSize(1920, 1080);
}
