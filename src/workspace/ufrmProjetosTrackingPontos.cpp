// The three "Pontos válidos" windows of the workspace: one for the start slider, one for the end
// slider and one for the point-note slider, each made on first use and hidden when closed.
#include "ufrmProjetosTracking.h"

#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmPontosValidos.h"
#include "platform/uWidgetsUtil.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"

namespace {
// These strings are compared exactly, case included, and also arrive from callers, so both sides
// must use the same spelling.
const QString kMarkIni = QStringLiteral("MarkIni");
const QString kMarkFim = QStringLiteral("MarkFim");
const QString kPointNote = QStringLiteral("PointNote");

// Slot of a kind in the window list, -1 for an unknown kind.
int KindIndex(const QString &aForm)
{
    // The result indexes FPontosValidos, which has three slots; a further kind needs a larger
    // array too.
    if (aForm == kMarkIni)
        return 0;
    if (aForm == kMarkFim)
        return 1;
    if (aForm == kPointNote)
        return 2;
    return -1;
}
} // namespace

void TAcompanhaPanel::SetupPontosValidos()
{
    connect(&FMarks, &TMarksPanel::PontosValidosAsked, this,
            [this](bool aEnd) { OpenPontosValidos(aEnd ? kMarkFim : kMarkIni); });
    connect(&FNotes, &TPointNotePanel::PontosValidosAsked, this, [this] { OpenPontosValidos(kPointNote); });
    // An open window lists the names as they are now.
    TOpenProject &open = FOpen;
    const auto marks = [this] {
        for (const QString &kind : {kMarkIni, kMarkFim})
            if (TfrmPontosValidos *window = PontosValidos(kind); window && window->isVisible())
                window->SetNames(PontosValidosNames(kind));
    };
    connect(&open, &TOpenProject::markChanged, this, marks);
    connect(&open, &TOpenProject::markInserted, this, marks);
    connect(&open, &TOpenProject::marksReset, this, marks);
    const auto notes = [this] {
        if (TfrmPontosValidos *window = PontosValidos(kPointNote); window && window->isVisible())
            window->SetNames(PontosValidosNames(kPointNote));
    };
    connect(&open, &TOpenProject::noteChanged, this, notes);
    connect(&open, &TOpenProject::noteInserted, this, notes);
    connect(&open, &TOpenProject::notesReset, this, notes);
}

QStringList TAcompanhaPanel::PontosValidosNames(const QString &aForm) const
{
    const bool note = aForm == kPointNote;
    const TGridRowsModel *grid = note ? static_cast<const TGridRowsModel *>(FNotes.NotesModel())
                                      : FMarks.MarksModel();
    const int nameColumn = note ? 1 : TMarksModel::kName;
    QStringList names;
    for (int row = 1; row < grid->RowCount() - 1; ++row)
        names << grid->Cell(nameColumn, row);
    return names;
}

TfrmPontosValidos *TAcompanhaPanel::PontosValidos(const QString &aForm) const
{
    const int kind = KindIndex(aForm);
    // nullptr stands for an unknown kind, a window not opened yet and one already destroyed, since
    // the slot is a guarded pointer.
    return kind < 0 ? nullptr : FPontosValidos[size_t(kind)].data();
}

void TAcompanhaPanel::OpenPontosValidos(const QString &aForm)
{
    const int kind = KindIndex(aForm);
    if (kind < 0)
        return;
    QPointer<TfrmPontosValidos> &window = FPontosValidos[size_t(kind)];
    if (!window) {
        // Owned by this page: destroyed with the workspace, which writes its place.
        window = new TfrmPontosValidos(this);
        window->setiForm(aForm);
        connect(window, &TfrmPontosValidos::Chosen, this,
                [this, aForm](const QString &aName) { PontosValidosChosen(aForm, aName); });
    }
    if (aForm == kPointNote)
        window->setWindowTitle(tr("Pontos válidos - Marcas de posição"));
    else
        window->setWindowTitle(aForm == kMarkIni ? tr("Pontos válidos - Marcas de início")
                                                 : tr("Pontos válidos - Marcas Fim"));
    window->SetNames(PontosValidosNames(aForm));
    const bool firstShow = !window->isVisible();
    window->show();
    if (firstShow) {
        // Not over another kind's window the user has open.
        QList<const QWidget *> others;
        for (const QPointer<TfrmPontosValidos> &other : FPontosValidos)
            others.append(other.data());
        KeepClearOf(window, others);
    }
    window->raise();
}

void TAcompanhaPanel::PontosValidosChosen(const QString &aForm, const QString &aName)
{
    // Name column and position column of the grid the kind reads.
    const bool note = aForm == kPointNote;
    const TGridRowsModel *grid = note ? static_cast<const TGridRowsModel *>(FNotes.NotesModel()) : FMarks.MarksModel();
    const int nameColumn = note ? 1 : 2;
    const int positionColumn = note ? 2 : (aForm == kMarkIni ? 3 : 4);
    int value = 0;
    if (aName != QLatin1String("None")) {
        for (int row = 1; row < grid->RowCount() - 1; ++row)
            if (grid->Cell(nameColumn, row) == aName) {
                value = grid->Cell(positionColumn, row).toInt();
                break;
            }
    }
    if (aForm == kMarkIni)
        FMarks.MoveMarkBar(false, value);
    else if (aForm == kMarkFim)
        FMarks.MoveMarkBar(true, value);
    else if (note)
        FNotes.MoveNoteBar(value);
}

void TAcompanhaPanel::ClosePontosValidos(const QString &aForm)
{
    // Hiding keeps the window in its slot, and the next opening reuses it with its connection.
    if (TfrmPontosValidos *window = PontosValidos(aForm))
        window->hide();
}
