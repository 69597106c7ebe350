#include "ufrmCheckLinks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/uDialogService.h"
#include "playback/uTimelineView.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/uProjectUndo.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {

// The media's length as the workspace's player told it, for the media file chosen.
class TWorkspaceLengthProbe : public TMediaLengthProbe
{
public:
    explicit TWorkspaceLengthProbe(TfrmProjetos &aWorkspace) : FWorkspace(aWorkspace) {}
    qint64 LengthMs(const QString &aMediaFile) override
    {
        if (QFileInfo(aMediaFile).absoluteFilePath() != QFileInfo(FWorkspace.ChosenFile()).absoluteFilePath())
            return -1;
        const qint64 length = FWorkspace.TimelinePanel()->View()->Duration();
        return length > 0 ? length : -1;
    }

private:
    TfrmProjetos &FWorkspace;
};

} // namespace

TfrmCheckLinks::TfrmCheckLinks(TfrmProjetos *aWorkspace) : QDialog(aWorkspace), FWorkspace(aWorkspace)
{
    setObjectName(QStringLiteral("frmCheckLinks"));
    setWindowTitle(tr("Verificar links"));
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lstProblems = new QTreeWidget(this);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->setRootIsDecorated(false);
    lstProblems->setHeaderLabels({tr("Problema"), tr("Situação")});
    lstProblems->header()->setStretchLastSection(true);
    lstProblems->setAccessibleName(tr("Problemas encontrados"));
    btnSearchIn = new QPushButton(tr("Procurar em…"), this);
    btnSearchIn->setObjectName(QStringLiteral("btnSearchIn"));
    btnSearchIn->setToolTip(tr("Procura os arquivos e pastas dos links quebrados numa pasta e pergunta antes de alterar cada link."));
    btnCheckAgain = new QPushButton(tr("Verificar de novo"), this);
    btnCheckAgain->setObjectName(QStringLiteral("btnCheckAgain"));
    btnsClose = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnsClose->setObjectName(QStringLiteral("btnsClose"));
    btnsClose->button(QDialogButtonBox::Close)->setText(tr("Fechar"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSearchIn);
    buttons->addWidget(btnCheckAgain);
    buttons->addStretch(1);
    buttons->addWidget(btnsClose);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(lblSummary);
    lay->addWidget(lstProblems, 1);
    lay->addLayout(buttons);

    connect(btnSearchIn, &QPushButton::clicked, this, &TfrmCheckLinks::SearchIn);
    connect(btnCheckAgain, &QPushButton::clicked, this, &TfrmCheckLinks::CheckAgain);
    connect(btnsClose, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(760, 420);
    CheckAgain();
}

void TfrmCheckLinks::CheckAgain()
{
    TWorkspaceLengthProbe probe(*FWorkspace);
    FCheck = CheckProject(FWorkspace->Open().MarkFileName(), &probe);
    Fill();
}

void TfrmCheckLinks::Fill()
{
    lstProblems->clear();
    for (const TCheckProblem &p : std::as_const(FCheck.Problems)) {
        QString state;
        if (!p.FixedTo.isEmpty())
            state = tr("corrigido: %1").arg(p.FixedTo);
        else if (p.Candidates.size() > 1)
            state = tr("%1 candidatos, nada foi alterado").arg(p.Candidates.size());
        auto *item = new QTreeWidgetItem(lstProblems, {p.Message, state});
        item->setToolTip(0, p.Message);
        if (p.Candidates.size() > 1)
            item->setToolTip(1, p.Candidates.join(u'\n'));
    }
    lstProblems->resizeColumnToContents(0);
    const QString length = FCheck.MediaLengthMs >= 0
        ? tr("mídia de %1").arg(ExchangeTimeText(qint32(qMin<qint64>(FCheck.MediaLengthMs, INT32_MAX))))
        : tr("duração da mídia desconhecida (abra a mídia no player)");
    int open = FCheck.Open();
    QString summary = open == 0 ? tr("Nenhum problema encontrado (%1).").arg(length)
                                : tr("%1 problema(s) encontrado(s) (%2).").arg(open).arg(length);
    if (FWorkspace->iStatusProject().Has(mmrkModificado))
        summary += u' ' + tr("Verificado o arquivo gravado: as alterações ainda não salvas não entram.");
    lblSummary->setText(summary);
}

bool TfrmCheckLinks::Repair(TCheckProblem &aProblem, const QString &aTarget)
{
    TOpenProject &open = FWorkspace->Open();
    TPointNote *note = open.FindPointNote(aProblem.Entity);
    if (!note)
        return false;
    for (int i = 0; i < note->iLinkCount(); ++i) {
        TPointNoteLink *link = note->LinkAt(i);
        if (link && !link->isDeleted() && link->iLink() == aProblem.Target) {
            // A change of the link as the note editor's, found by its name when undone.
            const TLinkCommand::TState before = TLinkCommand::StateOf(*link);
            TLinkCommand::TState after = before;
            after.Link = aTarget;
            link->setiLink(aTarget);
            open.LinkChanged(note);
            FWorkspace->TimelinePanel()->Push(new TLinkCommand(
                open, *note, before, after, tr("Corrigir o link \"%1\"").arg(link->iNomeExibicao()), {}));
            aProblem.FixedTo = aTarget;
            return true;
        }
    }
    return false;
}

void TfrmCheckLinks::SearchIn()
{
    TDialogService &dialogs = TDialogService::Instance();
    if (!FWorkspace->Open().IsOpenForEditing()) {
        dialogs.Message(this, windowTitle(), tr("Abra o projeto para edição antes de corrigir links."),
                        TDialogService::diWarning);
        return;
    }
    const QString folder = dialogs.ExistingFolder(this, tr("Procurar em…"), FWorkspace->Open().Folder());
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TMovedTargetFinder finder(folder);
    const int found = FindMovedTargets(FCheck, finder);
    QApplication::restoreOverrideCursor();
    int fixed = 0;
    if (found > 0) {
        for (TCheckProblem &p : FCheck.Problems) {
            if (p.Candidates.size() != 1 || !p.FixedTo.isEmpty() || p.NoteIndex < 0)
                continue;
            const QString question = tr("Alterar o link \"%1\" da nota \"%2\"?\nde: %3\npara: %4")
                                         .arg(p.Link, p.Entity, p.Target, p.Candidates.first());
            if (dialogs.Ask(this, windowTitle(), question) && Repair(p, p.Candidates.first()))
                ++fixed;
        }
    }
    Fill();
    if (fixed > 0) {
        dialogs.Message(this, windowTitle(),
                        tr("%1 link(s) alterado(s). Salve o projeto para guardar as alterações.").arg(fixed),
                        TDialogService::diInformation);
    } else if (found == 0) {
        dialogs.Message(this, windowTitle(), tr("Nenhum arquivo movido foi encontrado em %1.").arg(folder),
                        TDialogService::diInformation);
    }
}
