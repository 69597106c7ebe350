// Marking by keyboard: single keys on the workspace set the start and the end at the player's
// position, insert the mark, play and pause, step a frame and go to the next or previous excerpt.
// They act only while no text box, list, grid or tree has the focus, so typing a name, a
// description or the first letters of a file is never taken for a command; with Alt they act
// everywhere.
#include "ufrmProjetosMarks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QShortcut>
#include <QSet>
#include <QToolButton>

#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "ui_ufrmProjetosMarks.h"
#include "widgets/uTextInput.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uProjectUndo.h"

namespace {
// The marks' keys: (key, what it does).
struct TMarkKey {
    const char *Key;
    // Any method of the panel without arguments or result fits here, so a new key needs just one
    // more row in the table of SetupKeys.
    void (TMarksPanel::*Action)();
};
} // namespace

// Starts of the excerpts around a position, for the "next" and "previous" keys.
static qint32 NeighbourStart(const TMarkProject &aProject, qint32 aPosition, bool aNext)
{
    // Going back from inside an excerpt goes first to its own start; a second after a start
    // counts as inside.
    constexpr qint32 kBackTolerance = 1000;
    // -1 means that no start was found. A start at 0 is a valid result, so callers test for a
    // negative value.
    qint32 best = -1;
    for (int i = 0; i < aProject.iCountMarks(); ++i) {
        const TMark *mark = aProject.MarkAt(i);
        if (!mark || mark->isDeleted())
            continue;
        const qint32 start = mark->iPointIni();
        // The marks need not be in time order: forward keeps the smallest start after the
        // position, back the largest one more than a second before it. With starts at 2000 and
        // 5000, going back from 6500 gives 5000, but from 5600 gives 2000, because 5000 is not
        // below 4600. Repeated presses can therefore walk back through the excerpts.
        if (aNext ? (start > aPosition && (best < 0 || start < best))
                  : (start < aPosition - kBackTolerance && start > best))
            best = start;
    }
    return best;
}

void TMarksPanel::SetupKeys(QWidget *aScope)
{
    static const TMarkKey keys[] = {
        {"I", &TMarksPanel::lblTrackMarkInicioDblClick},
        {"O", &TMarksPanel::lblTrackMarkFimDblClick},
        {"M", &TMarksPanel::KeyInsertMark},
        {"K", &TMarksPanel::KeyPlayPause},
        {".", &TMarksPanel::KeyNextFrame},
        {",", &TMarksPanel::KeyPrevFrame},
        {"]", &TMarksPanel::KeyNextTrecho},
        {"[", &TMarksPanel::KeyPrevTrecho},
        {"L", &TMarksPanel::KeyLoopForever},
    };
    QList<QShortcut *> shortcuts;
    for (const TMarkKey &key : keys) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(key.Key)), aScope);
        shortcut->setObjectName(QStringLiteral("keyMark") + QLatin1String(key.Key));
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action = key.Action] {
            if (TakesText(QApplication::focusWidget()))
                return;
            (this->*action)();
        });
        shortcuts << shortcut;
        // With Alt the key acts wherever the focus is (a list, a grid, a text box).
        auto *withAlt = new QShortcut(QKeySequence(QStringLiteral("Alt+") + QLatin1String(key.Key)), aScope);
        withAlt->setObjectName(QStringLiteral("keyMarkAlt") + QLatin1String(key.Key));
        withAlt->setContext(Qt::WidgetWithChildrenShortcut);
        connect(withAlt, &QShortcut::activated, this, [this, action = key.Action] { (this->*action)(); });
    }
    // In a list, grid or tree a letter is the view's own (typing a name jumps to it): the keys
    // stand aside while one has the focus, so the view gets the key.
    connect(qApp, &QApplication::focusChanged, this, [shortcuts](QWidget *, QWidget *aNow) {
        const bool view = qobject_cast<QAbstractItemView *>(aNow) != nullptr;
        for (QShortcut *shortcut : shortcuts)
            shortcut->setEnabled(!view);
    });
}

void TMarksPanel::RetranslateKeys()
{
    ui->lblTrackMarkInicio->setToolTip(tr("Dê um duplo clique aqui para marcar o início do trecho") + QStringLiteral(" (I)"));
    ui->lblTrackMarkFim->setToolTip(tr("Dê um duplo clique aqui para marcar o final do trecho") + QStringLiteral(" (O)"));
    ui->btnMarkAdd->setToolTip(tr("Gravar ou modificar o registro atual") + QStringLiteral(" (M)"));
    ui->lblMarkKeys->setText(tr("Teclas, fora das caixas de texto: I início, O final, M inserir a marca, "
                                "K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho "
                                "anterior/seguinte, L: repetir o trecho até parar."));
    for (QAction *action : ui->jvstrngrdMarkGroupGroups->actions() + ui->jvstrngrdMarkMarks->actions()
                                + ui->jvstrngrdMarkGroupItens->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("Definirselecionadocomopadro1"))
            action->setText(tr("Definir selecionado como padrão"));
        else if (name == QLatin1String("ApagarGrupo1"))
            action->setText(tr("Apagar/Recuperar Grupo"));
        else if (name == QLatin1String("Selecionartodas1"))
            action->setText(tr("Selecionar todas"));
        else if (name == QLatin1String("Selecionaralgumas1"))
            action->setText(tr("Selecionar algumas"));
        else if (name == QLatin1String("Desselecionartodas1"))
            action->setText(tr("Desselecionar todas"));
        else if (name == QLatin1String("Removeritens1"))
            action->setText(tr("Remover itens"));
    }
}

QString TMarksPanel::NextFreeMarkName() const
{
    QSet<QString> used;
    if (const TMarkProject *project = FOpen.Project()) {
        used.reserve(project->iCountMarks());
        for (int i = 0; i < project->iCountMarks(); ++i)
            if (const TMark *mark = project->MarkAt(i))
                used.insert(mark->iNome().toLower());
    }
    const QString prefix = tr("Marca") + QLatin1Char(' ');
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!used.contains(name.toLower()))
            return name;
    }
}

void TMarksPanel::KeyInsertMark()
{
    if (!OpenProject())
        return;
    const QString name = ui->edtMarkName->text();
    if (name.isEmpty() || name == QLatin1String("Sem nome"))
        ui->edtMarkName->setText(NextFreeMarkName());
    if (!FOpen.Status(wssMark).Has(mmrkAberto))
        FOpen.SetStatusOpen(wssMark);
    btnMarkAddClick();
}

void TMarksPanel::KeyPlayPause()
{
    TWorkspacePlayer *player = FPlayer;
    TMediaEngine *engine = player ? player->Engine() : nullptr;
    if (!engine)
        return;
    if (engine->IsPlaying())
        player->Pause();
    else
        player->Resume();
}

void TMarksPanel::KeyNextFrame()
{
    if (TWorkspacePlayer *player = FPlayer)
        player->NextFrame();
}

// Repeat the excerpt playing until stopped, or back to its count.
void TMarksPanel::KeyLoopForever()
{
    if (TWorkspacePlayer *player = FPlayer)
        player->ToggleLoopForever();
}

void TMarksPanel::KeyPrevFrame()
{
    if (TWorkspacePlayer *player = FPlayer)
        player->FrameBack();
}

void TMarksPanel::KeyNextTrecho()
{
    TMarkProject *project = FOpen.Project();
    TWorkspacePlayer *player = FPlayer;
    if (!project || !player || !player->Engine())
        return;
    const qint32 target = NeighbourStart(*project, player->Engine()->GetTime(), true);
    if (target >= 0)
        player->SeekTo(target);
}

void TMarksPanel::KeyPrevTrecho()
{
    TMarkProject *project = FOpen.Project();
    TWorkspacePlayer *player = FPlayer;
    if (!project || !player || !player->Engine())
        return;
    const qint32 target = NeighbourStart(*project, player->Engine()->GetTime(), false);
    if (target >= 0)
        player->SeekTo(target);
}
