// The "Busca" page: the search box, the folder searched, the results tree with the matches set
// off, the worker thread that searches, and opening a hit's project.
#include "ufrmProjetosSearch.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "project/uMarkExchange.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"

namespace {

// The order is that of the header labels in Retranslate and of the cells in ShowResult; colCount
// must stay last, as it gives the number of columns.
enum TColumn { colNome, colTipo, colInicio, colFim, colLinha, colCount };

// Roles of the results' items: the hit's index in FHits (first column), the highlighted
// stretches of the line (line column, a list of QPoint(start, length)).
constexpr int kHitRole = Qt::UserRole + 1;
constexpr int kSpansRole = Qt::UserRole + 2;

// A line longer than this is shown from a little before its first match.
constexpr int kLineShown = 120;
constexpr int kLineBefore = 24;

// A negative time stands for none and shows as dashes.
QString TimeText(qint32 aMs)
{
    return aMs < 0 ? QStringLiteral("--:--:--") : ExchangeTimeText(aMs);
}

QString KindText(TSearchHitKind aKind)
{
    switch (aKind) {
    case shkMark: return TSearchPanel::tr("Marca");
    case shkGroup: return TSearchPanel::tr("Grupo");
    case shkNote: return TSearchPanel::tr("Nota");
    case shkLink: return TSearchPanel::tr("Link");
    }
    return QString();
}

// Paints a line with its matches in bold on a marked background.
class THighlightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style first draws the cell without its text, then the text is laid out and drawn on top
    // with the highlighted stretches. Lines without stretches take the normal path.
    void paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        const QVariantList spans = aIndex.data(kSpansRole).toList();
        if (spans.isEmpty()) {
            QStyledItemDelegate::paint(aPainter, aOption, aIndex);
            return;
        }
        QStyleOptionViewItem option(aOption);
        // Fills the copy with the index's text, font and state, which the option passed in does
        // not carry yet.
        initStyleOption(&option, aIndex);
        const QString text = option.text;
        // The text is kept aside and removed here, or the style would draw it a second time under
        // the highlighted one.
        option.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, widget);
        // The same inset that Qt's styles give item text, so highlighted lines start level with
        // plain ones.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget)
                               .adjusted(margin, 0, -margin, 0);

        QList<QTextLayout::FormatRange> formats;
        for (const QVariant &v : spans) {
            const QPoint span = v.toPoint();
            QTextLayout::FormatRange range;
            range.start = span.x();
            range.length = span.y();
            range.format.setFontWeight(QFont::Bold);
            range.format.setBackground(QColor(255, 221, 87));
            // Fixed to black because the background is fixed too: the palette's text colour may be
            // light in a dark theme or a selected row.
            range.format.setForeground(QColor(Qt::black));
            formats.append(range);
        }
        QTextLayout layout(text, option.font);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(textOption);
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough never to limit the text, which stays on one line; the clip below cuts what
        // goes beyond the cell.
        line.setLineWidth(1e6);
        layout.endLayout();

        aPainter->save();
        aPainter->setClipRect(room);
        const bool selected = option.state & QStyle::State_Selected;
        // Colour for the text outside the matches; the matches carry their own foreground.
        aPainter->setPen(option.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(aPainter, QPointF(room.left(), room.top() + (room.height() - line.height()) / 2));
        aPainter->restore();
    }
};

} // namespace

TSearchPanel::TSearchPanel(TFolderBrowserPanel &aBrowser, TMarksPanel &aMarks, TPointNotePanel &aNotes, QWidget *aParent)
    : QWidget(aParent), FBrowser(aBrowser), FMarks(aMarks), FNotes(aNotes)
{
    setObjectName(QStringLiteral("SearchPanel"));
    auto *layout = new QGridLayout(this);
    lblSearchQuery = new QLabel(this);
    lblSearchQuery->setObjectName(QStringLiteral("lblSearchQuery"));
    edtSearchQuery = new QLineEdit(this);
    edtSearchQuery->setObjectName(QStringLiteral("edtSearchQuery"));
    edtSearchQuery->setClearButtonEnabled(true);
    lblSearchQuery->setBuddy(edtSearchQuery);
    lblSearchFolder = new QLabel(this);
    lblSearchFolder->setObjectName(QStringLiteral("lblSearchFolder"));
    edtSearchFolder = new QLineEdit(this);
    edtSearchFolder->setObjectName(QStringLiteral("edtSearchFolder"));
    edtSearchFolder->setReadOnly(true);
    lblSearchFolder->setBuddy(edtSearchFolder);
    btnSearchFolder = new QToolButton(this);
    btnSearchFolder->setObjectName(QStringLiteral("btnSearchFolder"));
    btnSearchFolder->setText(QStringLiteral("..."));
    trvSearchResults = new QTreeView(this);
    trvSearchResults->setObjectName(QStringLiteral("trvSearchResults"));
    lblSearchStatus = new QLabel(this);
    lblSearchStatus->setObjectName(QStringLiteral("lblSearchStatus"));
    lblSearchStatus->setWordWrap(true);
    lblSearchStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblSearchQuery, 0, 0);
    layout->addWidget(edtSearchQuery, 0, 1, 1, 2);
    layout->addWidget(lblSearchFolder, 1, 0);
    layout->addWidget(edtSearchFolder, 1, 1);
    layout->addWidget(btnSearchFolder, 1, 2);
    layout->addWidget(trvSearchResults, 2, 0, 1, 3);
    layout->addWidget(lblSearchStatus, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    FModel = new QStandardItemModel(0, colCount, this);
    trvSearchResults->setModel(FModel);
    trvSearchResults->setItemDelegateForColumn(colLinha, new THighlightDelegate(trvSearchResults));
    trvSearchResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvSearchResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    trvSearchResults->setUniformRowHeights(true);
    trvSearchResults->setAllColumnsShowFocus(true);
    trvSearchResults->header()->setStretchLastSection(true);
    connect(trvSearchResults, &QAbstractItemView::activated, this, &TSearchPanel::ItemActivated);

    FDebounce = new QTimer(this);
    FDebounce->setSingleShot(true);
    FDebounce->setInterval(kDebounceMs);
    connect(FDebounce, &QTimer::timeout, this, &TSearchPanel::SearchNow);
    connect(edtSearchQuery, &QLineEdit::textEdited, this, &TSearchPanel::QueryEdited);
    connect(edtSearchQuery, &QLineEdit::returnPressed, this, &TSearchPanel::SearchNow);
    edtSearchQuery->installEventFilter(this);
    connect(btnSearchFolder, &QToolButton::clicked, this, &TSearchPanel::ChooseSearchFolder);
    // Until the user chooses a folder the search follows the folder browser.
    FShownFolder = FBrowser.Folder();
    connect(&FBrowser, &TFolderBrowserPanel::FolderChanged, this, [this] {
        // Opening a hit moves the browser to the hit's folder: the search keeps its own.
        if (!FChosenFolder.isEmpty() || FOpening)
            return;
        FShownFolder = FBrowser.Folder();
        ShowFolder();
        if (!edtSearchQuery->text().trimmed().isEmpty())
            FDebounce->start();
    });
    ShowFolder();

    FIndex = std::make_unique<TMarkSearchIndex>();
    FThread = new QThread(this);
    FThread->setObjectName(QStringLiteral("Busca"));
    FWorker = new QObject;
    FWorker->moveToThread(FThread);
    FThread->start(QThread::LowPriority);
    Retranslate();
}

// The order matters. Raising the generation makes a running search see itself as cancelled, quit
// ends the thread's event loop, and wait lasts until the running call is over. That call uses this
// panel and FIndex, so no member may go before it; the worker is deleted once its thread has
// stopped.
TSearchPanel::~TSearchPanel()
{
    ++FGeneration;
    FThread->quit();
    FThread->wait();
    delete FWorker;
}

void TSearchPanel::Retranslate()
{
    lblSearchQuery->setText(tr("&Procurar:"));
    edtSearchQuery->setPlaceholderText(tr("marcas, grupos, notas e links"));
    edtSearchQuery->setToolTip(tr("Maiúsculas e acentos não contam; todas as palavras precisam aparecer; "
                                  "\"entre aspas\" é uma frase."));
    lblSearchFolder->setText(tr("P&asta:"));
    btnSearchFolder->setToolTip(tr("Escolher a pasta da busca"));
    btnSearchFolder->setAccessibleName(tr("Escolher a pasta da busca"));
    trvSearchResults->setAccessibleName(tr("Resultados da busca"));
    FModel->setHorizontalHeaderLabels({tr("Nome"), tr("Tipo"), tr("Início"), tr("Fim"), tr("Linha")});
    // The kind texts are rewritten in place from the stored hits, so a change of language keeps
    // the results and needs no new search.
    for (int row = 0; row < FModel->rowCount(); ++row) {
        QStandardItem *project = FModel->item(row);
        for (int i = 0; project && i < project->rowCount(); ++i)
            if (QStandardItem *kind = project->child(i, colTipo))
                if (const TSearchHit *hit = HitAt(project->child(i)->index()))
                    kind->setText(KindText(hit->Kind));
    }
    ShowStatus();
}

// A folder chosen by the user wins; next comes the browser's folder, if it still exists, and last
// the home folder.
QString TSearchPanel::SearchFolder() const
{
    if (!FChosenFolder.isEmpty())
        return FChosenFolder;
    if (!FShownFolder.isEmpty() && QFileInfo(FShownFolder).isDir())
        return FShownFolder;
    return QDir::homePath();
}

// Once a folder is set here, the panel stops following the folder browser, whose handler returns
// when FChosenFolder is filled. A query already in the box is searched again in the new folder.
void TSearchPanel::SetSearchFolder(const QString &aFolder)
{
    FChosenFolder = QDir::cleanPath(QFileInfo(aFolder).absoluteFilePath());
    ShowFolder();
    if (!edtSearchQuery->text().trimmed().isEmpty())
        SearchNow();
}

void TSearchPanel::ShowFolder()
{
    // The box shows the end of the path (the folder's own name); the whole path in its hint.
    const QString folder = QDir::toNativeSeparators(SearchFolder());
    edtSearchFolder->setText(folder);
    edtSearchFolder->setToolTip(folder);
}

void TSearchPanel::ChooseSearchFolder()
{
    const QString folder = TDialogService::Instance().ExistingFolder(this, tr("Pasta da busca"), SearchFolder());
    // An empty answer means no folder was picked, and the present one stays.
    if (!folder.isEmpty())
        SetSearchFolder(folder);
}

void TSearchPanel::QueryEdited()
{
    // An emptied box clears at once; otherwise the search waits until typing pauses.
    if (ParseSearchTerms({edtSearchQuery->text()}).isEmpty()) {
        // Stops a wait begun by an earlier key; SearchNow then finds no terms and empties the
        // list.
        FDebounce->stop();
        SearchNow();
        return;
    }
    FDebounce->start();
}

void TSearchPanel::SearchNow()
{
    // Enter may arrive while the timer is running; without this the same search would start again
    // when it fires.
    FDebounce->stop();
    StartSearch(ParseSearchTerms({edtSearchQuery->text()}));
}

// Gives each search a number and hands it to the worker thread. A newer call makes the older ones
// out of date: if search 5 is running when 6 starts, its Cancelled test finds 6 instead of 5 and
// answers true, and ShowResult would drop its result anyway.
void TSearchPanel::StartSearch(const QStringList &aTerms)
{
    const int generation = ++FGeneration;
    // The number was already raised, so a search still under way cannot refill the list cleared
    // here.
    if (aTerms.isEmpty()) {
        FModel->removeRows(0, FModel->rowCount());
        FHits.clear();
        FFound = FProblems = 0;
        FCutShort = false;
        ShowStatus();
        return;
    }
    TSearchOptions options;
    options.Terms = aTerms;
    // Called from the search while this thread may be changing the number, hence the load() on
    // each test.
    options.Cancelled = [this, generation] { return FGeneration.load() != generation; };
    // Read here and passed by value, because the folder fields belong to the window's thread.
    const QString folder = SearchFolder();
    // Counts searches handed over and not yet answered. The worker posts a ShowResult even for one
    // it skips, so the count comes back to 0.
    ++FRunning;
    ShowStatus();
    QMetaObject::invokeMethod(FWorker, [this, generation, folder, options] {
        TSearchResult result;
        // A query typed meanwhile makes this one pointless before it starts.
        if (FGeneration.load() == generation) {
            // Between 1 and 4 threads: 16 processors still give 4.
            const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
            result = FIndex->Search(folder, options, threads);
        } else {
            result.Cancelled = true;
        }
        // The result goes back through the panel's event queue, so the model and widgets are
        // changed in their own thread.
        QMetaObject::invokeMethod(this, [this, generation, result] { ShowResult(generation, result); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void TSearchPanel::ShowResult(int aGeneration, const TSearchResult &aResult)
{
    FRunning = std::max(0, FRunning - 1);
    if (aGeneration != FGeneration.load() || aResult.Cancelled) {
        ShowStatus();
        return;
    }
    FModel->removeRows(0, FModel->rowCount());
    FHits.clear();
    FFound = int(aResult.Hits.size());
    FProblems = int(aResult.Problems.size());
    FCutShort = FFound > kMaxShown;
    QString problems;
    for (const TSearchProblem &p : aResult.Problems)
        problems += QDir::toNativeSeparators(p.File) + QStringLiteral(": ") + p.Message + u'\n';
    lblSearchStatus->setToolTip(problems.trimmed());

    QStandardItem *project = nullptr;
    QString projectFile;
    const int shown = std::min(FFound, int(kMaxShown));
    FHits.reserve(shown);
    for (int i = 0; i < shown; ++i) {
        const TSearchHit &hit = aResult.Hits.at(i);
        if (!project || hit.MarkFile != projectFile) {
            projectFile = hit.MarkFile;
            const QFileInfo info(hit.MarkFile);
            // A sync tool's conflict copy is told apart from its owner's project.
            project = new QStandardItem(hit.ConflictCopy
                                            ? tr("%1 (cópia em conflito de %2)").arg(info.completeBaseName(), hit.Owner)
                                            : info.completeBaseName());
            project->setToolTip(QDir::toNativeSeparators(hit.MarkFile));
            QList<QStandardItem *> row{project};
            for (int c = 1; c < colCount; ++c)
                row.append(new QStandardItem);
            FModel->appendRow(row);
        }
        FHits.append(hit);
        QString line = hit.Line;
        QVariantList spans;
        int shift = 0;
        // A long line is shown from shortly before its first match.
        if (line.size() > kLineShown && !hit.Spans.isEmpty() && hit.Spans.first().Start > kLineBefore) {
            shift = hit.Spans.first().Start - kLineBefore;
            line = QStringLiteral("…") + line.mid(shift);
            shift -= 1;
        }
        for (const TSearchSpan &s : hit.Spans)
            spans.append(QPoint(s.Start - shift, s.Length));
        auto *name = new QStandardItem(hit.Kind == shkLink && !hit.NoteName.isEmpty()
                                           ? hit.NoteName + QStringLiteral(" › ") + hit.Name
                                           : hit.Name);
        name->setData(int(FHits.size() - 1), kHitRole);
        name->setToolTip(name->text());
        auto *lineItem = new QStandardItem(line);
        lineItem->setData(spans, kSpansRole);
        lineItem->setToolTip(hit.Line);
        project->appendRow({name, new QStandardItem(KindText(hit.Kind)), new QStandardItem(TimeText(hit.Start)),
                            new QStandardItem(TimeText(hit.End)), lineItem});
    }
    for (int row = 0; row < FModel->rowCount(); ++row)
        trvSearchResults->setFirstColumnSpanned(row, QModelIndex(), true);
    trvSearchResults->expandAll();
    // Names as wide as they need, up to half of the list (the pane is narrow, and the name is
    // what a hit is known by); the line takes the rest.
    trvSearchResults->doItemsLayout();
    trvSearchResults->resizeColumnToContents(colNome);
    const int widest = std::max(120, trvSearchResults->viewport()->width() / 2);
    if (trvSearchResults->columnWidth(colNome) > widest)
        trvSearchResults->setColumnWidth(colNome, widest);
    trvSearchResults->resizeColumnToContents(colTipo);
    trvSearchResults->resizeColumnToContents(colInicio);
    trvSearchResults->resizeColumnToContents(colFim);
    ShowStatus();
    emit SearchFinished();
}

// A search under way comes first, so the text stays on "Procurando..." until the last one has
// answered, outdated ones included. With nothing running, a box without terms gives an empty text.
void TSearchPanel::ShowStatus()
{
    QString text;
    if (FRunning > 0) {
        text = tr("Procurando...");
    } else if (!ParseSearchTerms({edtSearchQuery->text()}).isEmpty()) {
        // Top-level rows are the projects. In a shortened list they cover just the hits shown, so
        // that message leaves their number out.
        const int projects = FModel->rowCount();
        if (FFound == 0)
            text = tr("Nada encontrado.");
        else if (FCutShort)
            text = tr("%1 resultados; mostrando os primeiros %2.").arg(FFound).arg(kMaxShown);
        else
            text = tr("%1 resultado(s) em %2 projeto(s).").arg(FFound).arg(projects);
        if (FProblems > 0)
            text += u' ' + tr("%1 arquivo(s) não puderam ser lidos.").arg(FProblems);
    }
    lblSearchStatus->setText(text);
}

// Gives the hit behind a row, or null for a project row, which has no parent. The pointer leads
// into FHits and holds until that list changes.
const TSearchHit *TSearchPanel::HitAt(const QModelIndex &aIndex) const
{
    if (!aIndex.isValid() || !aIndex.parent().isValid())
        return nullptr;
    // Any cell of the row may be asked, but the position is stored in the name cell.
    const QVariant v = aIndex.siblingAtColumn(colNome).data(kHitRole);
    if (!v.isValid() || v.toInt() < 0 || v.toInt() >= FHits.size())
        return nullptr;
    return &FHits.at(v.toInt());
}

void TSearchPanel::ItemActivated(const QModelIndex &aIndex)
{
    if (const TSearchHit *hit = HitAt(aIndex)) {
        const TSearchHit copy = *hit; // opening may run a search that replaces the list
        OpenHit(copy);
    }
}

bool TSearchPanel::OpenHit(const TSearchHit &aHit)
{
    if (!QFileInfo::exists(aHit.MarkFile)) {
        ShowMessage(tr("O projeto %1 não existe mais.").arg(QDir::toNativeSeparators(aHit.MarkFile)));
        return false;
    }
    FOpening = true;
    const bool opened = FBrowser.OpenMarkFile(aHit.MarkFile);
    FOpening = false;
    if (!opened)
        return false;
    switch (aHit.Kind) {
    case shkMark:
        return FMarks.ShowMark(aHit.Name);
    case shkGroup:
        return FMarks.ShowGroup(aHit.Name);
    case shkNote:
        return FNotes.ShowPointNote(aHit.Name);
    case shkLink:
        return FNotes.ShowPointNote(aHit.NoteName, aHit.Name);
    }
    return true;
}

bool TSearchPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // Down from the search box goes to the first hit.
    if (aWatched == edtSearchQuery && aEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(aEvent)->key() == Qt::Key_Down && FModel->rowCount() > 0) {
        // The first child of the first project; should there be none, the project row itself is
        // taken.
        const QModelIndex first = FModel->index(0, 0, FModel->index(0, 0));
        trvSearchResults->setFocus();
        trvSearchResults->setCurrentIndex(first.isValid() ? first : FModel->index(0, 0));
        // The key is used up here and does not reach the search box.
        return true;
    }
    return QWidget::eventFilter(aWatched, aEvent);
}
