#include "ufrmProjetosProject.h"

#include <QEvent>
#include <QLabel>

#include <QHeaderView>
#include <QTableView>

#include "ui_ufrmProjetosProject.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"

TProjectPanel::TProjectPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TProjectPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    FProjectNamesModel = new TGridModel(QStringList(), 1, this);
    ui->jvstrngrdProjectNames->setModel(FProjectNamesModel);
    ui->jvstrngrdProjectNames->verticalHeader()->hide();
    ui->jvstrngrdProjectNames->horizontalHeader()->setStretchLastSection(true);
    // The stale-backup notice keeps room for all its lines at the width it gets.
    ui->lblStaleBackup->installEventFilter(this);
    Retranslate();
}

bool TProjectPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    if (aWatched == ui->lblStaleBackup && (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show)) {
        QLabel *label = ui->lblStaleBackup;
        const int needed = label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
        if (needed != label->minimumHeight())
            label->setMinimumHeight(needed);
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TProjectPanel::StaleBackupTextChanged()
{
    QLabel *label = ui->lblStaleBackup;
    label->setMinimumHeight(label->text().isEmpty() ? 0 : label->heightForWidth(qMax(label->width(), 200)));
}

TProjectPanel::~TProjectPanel() = default;

void TProjectPanel::Retranslate()
{
    ui->retranslateUi(this);
    FProjectNamesModel->SetTitles({tr("Nome do Projeto")});
}
