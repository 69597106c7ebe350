#include "ufrmReader.h"

#include <exception>
#include <QApplication>

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/Util.h"
#include "platform/uWidgetsUtil.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uMediaEngine.h"
#include "playback/core/uTrackingPass.h"
#include "project/uMarks.h"
#include "workspace/core/uWindowPlaces.h"
#include "workspace/core/uLongText.h"
#include "workspace/core/uGridModel.h"

using namespace Reader;

namespace {

// The view does not take ownership of the model, so the caller gives the model a parent. Setting
// the model here also creates the selection model that callers connect to afterwards.
QTableView *MakeGrid(QWidget *aParent, const char *aName, TGridModel *aModel)
{
    auto *grid = new QTableView(aParent);
    grid->setObjectName(QString::fromLatin1(aName));
    grid->setModel(aModel);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

} // namespace

bool LoadReaderPlacement(QWidget *aWindow, const TWindowPlace &aPlace)
{
    bool placed = false;
    const QRect place = aPlace.Read(QRect(aWindow->pos(), aWindow->size()), &placed);
    aWindow->move(place.topLeft());
    aWindow->resize(qMax(place.width(), aWindow->minimumWidth()), qMax(place.height(), aWindow->minimumHeight()));
    return placed;
}

void SaveReaderPlacement(const QWidget *aWindow, const TWindowPlace &aPlace)
{
    QString error;
    if (!aPlace.Write(QRect(aWindow->pos(), aWindow->size()), &error))
        MyException().SetiLogString(aPlace.FileName() + QStringLiteral(" não pôde ser gravado: ") + error);
}


// Returns the pointer itself, so callers can assign to it. Being guarded, it also turns null when
// the manager is destroyed by some other route.
QPointer<TfrmManager> &frmManager()
{
    static QPointer<TfrmManager> manager;
    return manager;
}

// ---------------------------------------------------------------------------------------------
// TfrmAcompanhamento

TfrmAcompanhamento::TfrmAcompanhamento(QWidget *aOwner) : QWidget(aOwner, Qt::Window)
{
    setObjectName(QStringLiteral("frmAcompanhamento"));
    resize(360, 480);
    pgcAcompanha = new QTabWidget(this);
    pgcAcompanha->setObjectName(QStringLiteral("pgcAcompanha"));
    FMarksPage = new QWidget(pgcAcompanha);
    FMarkModel = new TGridModel(QStringList(), 1, this);
    jvstrngrdAcompanhaMark = MakeGrid(FMarksPage, "jvstrngrdAcompanhaMark", FMarkModel);
    lblAcompanhaMarkName = new QLabel(FMarksPage);
    lblAcompanhaMarkName->setObjectName(QStringLiteral("lblAcompanhaMarkName"));
    lblAcompanhaMarkName->setWordWrap(true);
    lblAcompanhaMarkName->setTextFormat(Qt::PlainText);
    mmoAcompanhaMarkText = new QPlainTextEdit(FMarksPage);
    mmoAcompanhaMarkText->setObjectName(QStringLiteral("mmoAcompanhaMarkText"));
    mmoAcompanhaMarkText->setReadOnly(true);
    auto *marks = new QVBoxLayout(FMarksPage);
    marks->addWidget(jvstrngrdAcompanhaMark, 2);
    marks->addWidget(lblAcompanhaMarkName);
    lblAcompanhaRepeat = new QLabel(FMarksPage);
    lblAcompanhaRepeat->setObjectName(QStringLiteral("lblAcompanhaRepeat"));
    lblAcompanhaRepeat->hide();
    marks->addWidget(lblAcompanhaRepeat);
    marks->addWidget(mmoAcompanhaMarkText, 1);
    FNotesPage = new QWidget(pgcAcompanha);
    lblAcompanhaPNName = new QLabel(FNotesPage);
    lblAcompanhaPNName->setObjectName(QStringLiteral("lblAcompanhaPNName"));
    lblAcompanhaPNName->setWordWrap(true);
    lblAcompanhaPNName->setTextFormat(Qt::PlainText);
    mmoAcompanhaPNText = new QPlainTextEdit(FNotesPage);
    mmoAcompanhaPNText->setObjectName(QStringLiteral("mmoAcompanhaPNText"));
    mmoAcompanhaPNText->setReadOnly(true);
    FLinksModel = new TGridModel(QStringList(), 2, this);
    jvstrngrdAcompanhaPNLinks = MakeGrid(FNotesPage, "jvstrngrdAcompanhaPNLinks", FLinksModel);
    auto *notes = new QVBoxLayout(FNotesPage);
    notes->addWidget(lblAcompanhaPNName);
    notes->addWidget(mmoAcompanhaPNText, 1);
    notes->addWidget(jvstrngrdAcompanhaPNLinks, 1);
    pgcAcompanha->addTab(FMarksPage, QString());
    pgcAcompanha->addTab(FNotesPage, QString());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pgcAcompanha);
    FPlaced = LoadReaderPlacement(this, TWindowPlace::FollowUp(AppFolder()));
    Retranslate();
}

TfrmAcompanhamento::~TfrmAcompanhamento()
{
    // Written when the window goes, however the reader closes (the viewer's close takes it too).
    SaveReaderPlacement(this, TWindowPlace::FollowUp(AppFolder()));
}

// Sets every visible text from scratch and can run at any time; the rows in the grids are not
// touched.
void TfrmAcompanhamento::Retranslate()
{
    setWindowTitle(tr("Acompanhamento"));
    pgcAcompanha->setTabText(0, tr("Marcas"));
    pgcAcompanha->setTabText(1, tr("Notas"));
    FMarkModel->SetTitles({tr("Nome da marca")});
    FLinksModel->SetTitles({tr("AutoOpen"), tr("Link")});
    jvstrngrdAcompanhaMark->setAccessibleName(tr("Nome da marca"));
    jvstrngrdAcompanhaPNLinks->setAccessibleName(tr("Links da nota"));
    mmoAcompanhaMarkText->setAccessibleName(tr("Texto da marca"));
    mmoAcompanhaPNText->setAccessibleName(tr("Texto da nota"));
}

void TfrmAcompanhamento::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(aEvent);
}

// The key is compared in upper case, and an unknown one does nothing. POINTNOTEALLACOMPANHA
// empties both grids, while each of the other two keys empties one.
void TfrmAcompanhamento::ClearControls(const QString &aKey)
{
    const QString key = aKey.toUpper();
    if (key == QLatin1String("POINTNOTELINKSACOMPANHA") || key == QLatin1String("POINTNOTEALLACOMPANHA"))
        FLinksModel->Clear();
    if (key == QLatin1String("MARKSACOMPANHA") || key == QLatin1String("POINTNOTEALLACOMPANHA"))
        FMarkModel->Clear();
}

void TfrmAcompanhamento::FillMarks(const QStringList &aNames)
{
    // Cleared first, so the rows replace the old list instead of being added to it. Row order
    // follows aNames, which lets a double-clicked row be turned back into a play list index.
    FMarkModel->Clear();
    QList<QStringList> rows;
    rows.reserve(aNames.size());
    for (const QString &name : aNames)
        rows.append(QStringList{name});
    FMarkModel->AppendRows(rows);
}

void TfrmAcompanhamento::closeEvent(QCloseEvent *aEvent)
{
    QWidget::closeEvent(aEvent);
    // Closing the follow-up closes the whole reader.
    if (TfrmManager *manager = frmManager())
        QMetaObject::invokeMethod(manager, &QWidget::close, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// TfrmAuxProject

TfrmAuxProject::TfrmAuxProject(QWidget *aOwner) : QWidget(aOwner, Qt::Window)
{
    setObjectName(QStringLiteral("frmAuxProject"));
    resize(720, 480);
    edtProjectName = new QLineEdit(this);
    edtProjectName->setObjectName(QStringLiteral("edtProjectName"));
    edtProjectName->setReadOnly(true);
    lblProjectMidiaExt = new QLabel(QStringLiteral(".EXT"), this);
    lblProjectMidiaExt->setObjectName(QStringLiteral("lblProjectMidiaExt"));
    mmoProjectText = new QPlainTextEdit(this);
    mmoProjectText->setObjectName(QStringLiteral("mmoProjectText"));
    mmoProjectText->setReadOnly(true);
    mmoProjectText->setMaximumHeight(110);
    FlblName = new QLabel(this);
    FlblName->setBuddy(edtProjectName);
    FlblText = new QLabel(this);
    FlblText->setBuddy(mmoProjectText);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(edtProjectName, 1);
    nameRow->addWidget(lblProjectMidiaExt);
    auto *form = new QFormLayout;
    form->addRow(FlblName, nameRow);
    form->addRow(FlblText, mmoProjectText);

    // The column counts must agree with the titles set in Retranslate and with the cells Fill puts
    // in each row.
    FMarksModel = new TGridModel(QStringList(), 7, this);
    FGroupsModel = new TGridModel(QStringList(), 2, this);
    FGroupItensModel = new TGridModel(QStringList(), 1, this);
    FNotesModel = new TGridModel(QStringList(), 5, this);
    FLinksModel = new TGridModel(QStringList(), 2, this);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("pgcAuxProject"));
    jvstrngrdMarkMarks = MakeGrid(FPages, "jvstrngrdMarkMarks", FMarksModel);
    auto *groupsPage = new QWidget(FPages);
    jvstrngrdMarkGroupGroups = MakeGrid(groupsPage, "jvstrngrdMarkGroupGroups", FGroupsModel);
    jvstrngrdMarkGroupItens = MakeGrid(groupsPage, "jvstrngrdMarkGroupItens", FGroupItensModel);
    auto *groups = new QHBoxLayout(groupsPage);
    groups->addWidget(jvstrngrdMarkGroupGroups, 1);
    groups->addWidget(jvstrngrdMarkGroupItens, 1);
    auto *notesPage = new QWidget(FPages);
    jvstrngrdPointNoteALL = MakeGrid(notesPage, "jvstrngrdPointNoteALL", FNotesModel);
    jvstrngrdPointNoteLinks = MakeGrid(notesPage, "jvstrngrdPointNoteLinks", FLinksModel);
    auto *notes = new QVBoxLayout(notesPage);
    notes->addWidget(jvstrngrdPointNoteALL, 2);
    notes->addWidget(jvstrngrdPointNoteLinks, 1);
    // The order of the three pages fixes the tab indexes used in Retranslate.
    FPages->addTab(jvstrngrdMarkMarks, QString());
    FPages->addTab(groupsPage, QString());
    FPages->addTab(notesPage, QString());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FPages, 1);

    // The items of the group chosen, and the links of the note chosen.
    connect(jvstrngrdMarkGroupGroups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aIndex) {
                // The row number picks the member list at the same place in FGroupMembers. A row
                // beyond that list, or no current row at all, gives an empty list and so an empty
                // grid.
                FGroupItensModel->Clear();
                QList<QStringList> rows;
                for (const QString &item : FGroupMembers.value(aIndex.row()))
                    rows.append({item});
                FGroupItensModel->AppendRows(rows);
            });
    Retranslate();
}

void TfrmAuxProject::Retranslate()
{
    setWindowTitle(tr("Aux Reader"));
    FlblName->setText(tr("Projeto"));
    FlblText->setText(tr("Descrição"));
    FPages->setTabText(0, tr("Marcas"));
    FPages->setTabText(1, tr("Grupos"));
    FPages->setTabText(2, tr("Notas de posição"));
    // The columns are captioned as the workspace captions the same columns.
    FMarksModel->SetTitles({tr("Track"), tr("Nome"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("Time Fim"),
                            tr("Duração")});
    FGroupsModel->SetTitles({tr("Default"), tr("Nome do Grupo")});
    FGroupItensModel->SetTitles({tr("Nome da marca")});
    FNotesModel->SetTitles({tr("Nome para exibição"), tr("Pos INI"), tr("Pos Fim"), tr("Time INI"), tr("Time Fim")});
    FLinksModel->SetTitles({tr("AutoOpen"), tr("Link")});
}

void TfrmAuxProject::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(aEvent);
}

// A key names one part or, ending in ALL, a whole section: MARKALL clears marks, groups and group
// items together, MARKMARKS the marks alone. The tests are separate ifs so that one key can match
// several.
void TfrmAuxProject::ClearControls(const QString &aKey)
{
    const QString key = aKey.toUpper();
    if (key == QLatin1String("PROJECT") || key == QLatin1String("PROJECTALL")) {
        edtProjectName->clear();
        mmoProjectText->clear();
        lblProjectMidiaExt->setText(QStringLiteral(".EXT"));
    }
    if (key == QLatin1String("MARKGROUPS") || key == QLatin1String("MARKALL")) {
        FGroupsModel->Clear();
        // Must go together with the group rows, or a group added later would be shown with the
        // members of an old one.
        FGroupMembers.clear();
    }
    if (key == QLatin1String("MARKGROUPITENS") || key == QLatin1String("MARKALL"))
        FGroupItensModel->Clear();
    if (key == QLatin1String("MARKMARKS") || key == QLatin1String("MARKALL"))
        FMarksModel->Clear();
    if (key == QLatin1String("POINTNOTELINKS") || key == QLatin1String("POINTNOTEALL"))
        FLinksModel->Clear();
    if (key == QLatin1String("POINTNOTEALL"))
        FNotesModel->Clear();
}

void TfrmAuxProject::Fill(TMarkProject *aProject, const QString &aFileName)
{
    ClearControls(QStringLiteral("PROJECTALL"));
    ClearControls(QStringLiteral("MARKALL"));
    ClearControls(QStringLiteral("POINTNOTEALL"));
    if (!aProject || !aProject->iHasContent())
        return;
    edtProjectName->setText(aFileName.isEmpty() ? aProject->GetMarkFileName() : aFileName);
    mmoProjectText->setPlainText(WrapLongLines(aProject->iText().join(u'\n')));
    lblProjectMidiaExt->setText(aProject->iMediaFileExt());
    QList<QStringList> rows;
    for (int i = 0; i < aProject->iCountMarks(); ++i) {
        const TMark *mark = aProject->MarkAt(i);
        if (!mark || mark->isDeleted())
            continue;
        rows.append({QString::number(mark->iTrack()), mark->iNome(), QString::number(mark->iPointIni()),
                     QString::number(mark->iPointFim()), TMediaEngine::TimeText(mark->iPointIni()),
                     TMediaEngine::TimeText(mark->iPointFim()),
                     TMediaEngine::TimeText(qint64(mark->iPointFim()) - mark->iPointIni())});
    }
    FMarksModel->AppendRows(rows);
    for (int i = 0; i < aProject->iCountGroups(); ++i) {
        const TMarkGroup *group = aProject->MarkGroupAt(i);
        if (!group)
            continue;
        FGroupsModel->AppendRow({group->iDefault() ? tr("Padrão") : QString(), group->iName()});
        FGroupMembers.append(group->iMarks());
    }
    rows.clear();
    for (int i = 0; i < aProject->iCountNotes(); ++i) {
        const TPointNote *note = aProject->PointNoteAt(i);
        if (!note || note->isDeleted())
            continue;
        rows.append({note->iName(), QString::number(note->iPointIni()), QString::number(note->iPointFim()),
                     TMediaEngine::TimeText(note->iPointIni()), TMediaEngine::TimeText(note->iPointFim())});
    }
    FNotesModel->AppendRows(rows);
}

// ---------------------------------------------------------------------------------------------
// TfrmManager

TfrmManager::TfrmManager() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmManager"));
    setWindowTitle(tr("Gerenciador"));
    // Registers itself on creation, so that the follow-up window and CloseReader can find it.
    frmManager() = this;
}

TfrmManager::~TfrmManager()
{
    // Does nothing new after a normal close, which has already freed the windows; it matters when
    // the manager is deleted directly.
    FreeAll();
    FProjects.Clear();
    // Cleared only if this manager is still the registered one, so that the pointer to another
    // manager is never lost.
    if (frmManager() == this)
        frmManager() = nullptr;
}

bool TfrmManager::ProjectInc(const QString &aPath, const QString &aMark)
{
    QString failure;
    // A null mark and an empty one differ here: only a null string selects the call without a
    // mark.
    TMarkProjectLista *entry = aMark.isNull() ? FProjects.ProjectInc(aPath, &failure)
                                              : FProjects.ProjectInc(aPath, aMark, &failure);
    if (!entry) {
        // An empty failure text means there is nothing to tell the user; the call still returns
        // false.
        if (!failure.isEmpty())
            ShowMessage(failure);
        return false;
    }
    return true;
}

void TfrmManager::ProjectShow(int aIndex, bool aPlay)
{
    const TShowAction action = FProjects.ProjectShow(aIndex, aPlay);
    TMarkProjectLista *entry = FProjects.iMarkProject();
    if (!action.Shown || !entry)
        return;
    TMarkInfo &info = entry->iMarkInfo();
    if (!FAuxProject)
        FAuxProject = new TfrmAuxProject(this);
    FAuxProject->Fill(info.iProject(), QFileInfo(entry->iFullName()).fileName());
    if (!FAcompanhamento) {
        FAcompanhamento = new TfrmAcompanhamento(this);
        connect(FAcompanhamento->jvstrngrdAcompanhaMark, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex &aIndex) { AcompanhaMarkDblClick(TGridModel::GridRow(aIndex)); });
        connect(FAcompanhamento->jvstrngrdAcompanhaPNLinks, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex &aIndex) { AcompanhaLinkDblClick(TGridModel::GridRow(aIndex)); });
    }
    FAcompanhamento->ClearControls(QStringLiteral("MARKSACOMPANHA"));
    PutOnGridAcompanhaMarks(info.iPlayList());
    const bool firstShow = !FViewer;
    if (!FViewer)
        FViewer = new TfrmViewer(this);
    FViewer->ShowOnTimeline(info.iProject());
    if (firstShow) {
        // Centred on the window the reader was opened from until the user places them; the
        // follow-up beside the viewer, never hidden under it.
        if (!FViewer->iPlaced())
            CentreOnOwner(FViewer, FOwnerWindow);
        if (!FAcompanhamento->iPlaced())
            CentreOnOwner(FAcompanhamento, FOwnerWindow);
    }
    FViewer->show();
    if (firstShow)
        KeepClearOf(FAcompanhamento, {FViewer});
    FAcompanhamento->show();
    FAcompanhamento->raise();
    if (action.Play) {
        // The media starts where it is to be seen: the position asked, or its first excerpt.
        qint32 from = action.SeekTo;
        TMarkProject *project = info.iProject();
        if (from < 0 && action.PlayFirstExcerpt && project && !info.iPlayList().isEmpty())
            if (const TMark *first = project->MarkNamed(info.iPlayList().first()))
                from = first->iPointIni() + 1;
        FViewer->PlayMediaFrom(info.iMediaFullName(), from);
        if (action.SeekTo < 0 && action.PlayFirstExcerpt)
            PlayNextTrecho(0);
    }
    SetLanguages(FLanguageIndex);
}

void TfrmManager::ProjectDec(int aID)
{
    // The project leaving may be the one on the viewer's timeline: it is not read once it is gone.
    if (FViewer && FProjects.iMarkProject() && FProjects.iMarkProject()->iID() == aID)
        FViewer->ShowOnTimeline(nullptr);
    switch (FProjects.ProjectDec(aID)) {
    case daNothing:
        break;
    case daCloseReader:
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        break;
    case daShowPrevious:
        ProjectShow(FProjects.iProjectCount() - 1, true);
        break;
    }
}

void TfrmManager::PlayNextTrecho(int aIndex)
{
    TMarkProjectLista *entry = FProjects.iMarkProject();
    if (!entry || !FViewer)
        return;
    TMarkInfo &info = entry->iMarkInfo();
    TMarkProject *project = info.iProject();
    TMediaEngine *engine = FViewer->Engine();
    const qint32 position = engine->GetTime();
    if (!project || aIndex < 0 || aIndex >= info.iPlayList().size() || !project->GetMark(info.iPlayList().at(aIndex)))
        return;
    const qint32 start = project->iMark()->iPointIni();
    if (!engine->IsPlaying())
        FViewer->PlayMediaFrom(info.iMediaFullName(), start + 1);
    else if (position < start)
        engine->SetTime(start + 1);
    FViewer->MarkShow(aIndex);
    info.setiPlayingIndex(aIndex);
}

// Grid row 1 is excerpt 0, hence aRow - 1. The empty last row is stopped by its empty cell.
void TfrmManager::AcompanhaMarkDblClick(int aRow)
{
    TMarkProjectLista *entry = FProjects.iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (!project || !FViewer || FAcompanhamento->FMarkModel->Cell(0, aRow).isEmpty())
        return;
    // A negative target skips the seek only; the excerpt is still started from the present
    // position.
    const qint32 target = RewindShownTo(*project, entry->iMarkInfo().iPlayList(), aRow - 1);
    if (target >= 0)
        FViewer->Engine()->SetTime(target);
    PlayNextTrecho(aRow - 1);
}

void TfrmManager::AcompanhaLinkDblClick(int aRow)
{
    TMarkProjectLista *entry = FProjects.iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    TPointNote *note = project ? project->iPointNote() : nullptr;
    const QString name = FAcompanhamento ? FAcompanhamento->FLinksModel->Cell(1, aRow) : QString();
    // The tests run from left to right and depend on that: GetLink looks the name up in the note
    // before iLink is checked.
    if (!note || name.isEmpty() || !note->GetLink(name) || !note->iLink())
        return;
    // An exception must not leave a handler called by Qt's event system, so a failed jump ends
    // here as a log entry.
    try {
        note->iLink()->Jump();
    } catch (const std::exception &e) {
        MyException().SetiLogString(QString::fromLocal8Bit(e.what()));
    }
}

void TfrmManager::PutOnGridAcompanhaMarks(const QStringList &aNames)
{
    if (FAcompanhamento)
        FAcompanhamento->FillMarks(aNames);
}

// May be called repeatedly: the guarded pointers become null after each delete, and deleting null
// does nothing. Playback is stopped while the viewer and its engine still exist.
void TfrmManager::FreeAll()
{
    delete FAcompanhamento.data();
    if (FViewer && FViewer->Engine() && FViewer->Engine()->IsPlaying())
        FViewer->Engine()->Stop();
    delete FViewer.data();
    delete FAuxProject.data();
}

void TfrmManager::SetLanguages(int aIndex)
{
    // The reader speaks the program's language; the windows take their texts anew.
    FLanguageIndex = aIndex == 1 ? 1 : 0;
    if (FViewer)
        FViewer->Retranslate();
    if (FAcompanhamento)
        FAcompanhamento->Retranslate();
    if (FAuxProject)
        FAuxProject->Retranslate();
}

void TfrmManager::closeEvent(QCloseEvent *aEvent)
{
    // The flag lets the clean-up run once even if several close requests arrive, for example one
    // queued by the follow-up window and one by ProjectDec.
    if (!FClosing) {
        FClosing = true;
        FreeAll();
        FProjects.Clear();
        // Deletion waits for the event loop, because the manager is still handling its own close
        // event.
        deleteLater();
    }
    aEvent->accept();
}

bool StartReader(const QString &aLink, const QString &aMark, int aLanguageIndex)
{
    CloseReader();
    auto *manager = new TfrmManager;
    manager->setiLanguageIndex(aLanguageIndex);
    manager->setiOwnerWindow(QApplication::activeWindow());
    if (!manager->ProjectInc(aLink, aMark)) {
        // Nothing to read: the reader closes again.
        delete manager;
        return false;
    }
    manager->ProjectShow(0, true);
    return true;
}

void CloseReader()
{
    if (TfrmManager *manager = frmManager()) {
        // Unregistered before the delete, so that code running during the destruction finds no
        // manager to close again.
        frmManager() = nullptr;
        delete manager;
    }
}
