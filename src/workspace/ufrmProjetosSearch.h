#pragma once

#include <atomic>
#include <memory>

#include <QList>
#include <QWidget>

#include "project/uMarkSearch.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QThread;
class QTimer;
class QToolButton;
class QTreeView;
class TFolderBrowserPanel;
class TMarksPanel;
class TPointNotePanel;

// Left page "Busca": finds marks, groups, point notes and links in every mark project under a
// folder while the user types. The search runs on a worker thread that keeps an index of what it
// read (files are read again only when they change); a newer query stops an older one. Results
// are grouped by project; a double-click or Enter on a hit opens its project in the workspace at
// that mark, group or note.
class TSearchPanel : public QWidget
{
    Q_OBJECT
public:
    // Its folder follows aBrowser's; a hit opens through aBrowser and is shown by aMarks or aNotes.
    TSearchPanel(TFolderBrowserPanel &aBrowser, TMarksPanel &aMarks, TPointNotePanel &aNotes, QWidget *aParent = nullptr);
    // Stops a running search and waits for the worker.
    ~TSearchPanel() override;

    // Texts again in the current language.
    void Retranslate();

    // The folder searched: the one the user chose, else the folder browser's, else the home
    // folder. Choosing one (also through the button's dialog) runs the query again there.
    QString SearchFolder() const;
    void SetSearchFolder(const QString &aFolder);
    void ChooseSearchFolder();

    // Runs the query of the search box at once (the box waits a moment after each key).
    void SearchNow();
    // Hits shown (at most kMaxShown).
    int ShownHitCount() const { return int(FHits.size()); }
    bool Searching() const { return FRunning > 0; }
    // The hit of a results row, nullptr for a project row or an invalid index.
    const TSearchHit *HitAt(const QModelIndex &aIndex) const;
    // Opens the hit's project (as "Meus Projetos" does) and shows the hit's mark, group or note
    // in its grid and editor. False when the project could not be opened (the workspace told
    // the user why).
    bool OpenHit(const TSearchHit &aHit);

    // Milliseconds the box waits after a key before it searches.
    static constexpr int kDebounceMs = 300;
    // More hits than this are counted, not listed.
    static constexpr int kMaxShown = 1000;

signals:
    // A search finished and its results are on screen (not sent for a superseded search).
    void SearchFinished();

private:
    void ShowFolder();
    void QueryEdited();
    void StartSearch(const QStringList &aTerms);
    void ShowResult(int aGeneration, const TSearchResult &aResult);
    void ShowStatus();
    void ItemActivated(const QModelIndex &aIndex);
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

    TFolderBrowserPanel &FBrowser;
    TMarksPanel &FMarks;
    TPointNotePanel &FNotes;
    QLineEdit *edtSearchQuery = nullptr;
    QLineEdit *edtSearchFolder = nullptr;
    QToolButton *btnSearchFolder = nullptr;
    QTreeView *trvSearchResults = nullptr;
    QLabel *lblSearchStatus = nullptr;
    QLabel *lblSearchQuery = nullptr;
    QLabel *lblSearchFolder = nullptr;
    QStandardItemModel *FModel = nullptr;
    QTimer *FDebounce = nullptr;
    QString FChosenFolder;          // chosen by the user; empty: follow the folder browser
    QString FShownFolder;           // the browser's folder that the search follows
    bool FOpening = false;          // a hit's project is being opened
    QList<TSearchHit> FHits;        // the hits listed, by the item's index
    int FFound = 0;
    int FProblems = 0;
    bool FCutShort = false;

    // The worker: one thread with its own event loop; the index lives there.
    QThread *FThread = nullptr;
    QObject *FWorker = nullptr;     // lives in FThread: queued calls run there
    std::unique_ptr<TMarkSearchIndex> FIndex;
    std::atomic<int> FGeneration{0}; // the query wanted now; older searches stop
    int FRunning = 0;               // searches started and not answered (UI thread)
};
