#include "ufrmMarkExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/uDialogService.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uGridModel.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {

struct TFormatInfo
{
    TExchangeFormat Format;
    const char *Name;
    const char *Extension;
};

const TFormatInfo kFormats[] = {
    {efWebVTT, "WebVTT", "vtt"},
    {efSubRip, "SubRip", "srt"},
    {efAudacity, "Audacity", "txt"},
    {efFFMetadata, "FFmpeg", "ffmeta"},
    {efCSV, "CSV", "csv"},
    {efEDL, "mpv EDL", "edl"},
    {efXSPF, "XSPF", "xspf"},
};

const TFormatInfo &InfoOf(TExchangeFormat aFormat)
{
    for (const TFormatInfo &f : kFormats)
        if (f.Format == aFormat)
            return f;
    return kFormats[0];
}

QString FormatTitle(TExchangeFormat aFormat)
{
    switch (aFormat) {
    case efAudacity: return QCoreApplication::translate("TfrmExportMarks", "Rótulos do Audacity");
    case efFFMetadata: return QCoreApplication::translate("TfrmExportMarks", "Capítulos do FFmpeg");
    case efSubRip: return QCoreApplication::translate("TfrmExportMarks", "Legendas SubRip");
    case efEDL: return QCoreApplication::translate("TfrmExportMarks", "Lista EDL do mpv");
    case efXSPF: return QCoreApplication::translate("TfrmExportMarks", "Lista XSPF");
    default: return QString::fromLatin1(InfoOf(aFormat).Name);
    }
}

// The live groups of the open project, for a group choice whose first item is "every mark".
void FillGroups(QComboBox *aCombo, TMarkProject *aProject, const QString &aNone)
{
    aCombo->addItem(aNone, QString());
    if (!aProject)
        return;
    for (int i = 0; i < aProject->iCountGroups(); ++i)
        if (const TMarkGroup *g = aProject->MarkGroupAt(i); g && !g->isDeleted())
            aCombo->addItem(g->iName(), g->iName());
}

QDialogButtonBox *OkCancel(QDialog *aDialog, const QString &aOk)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, aDialog);
    buttons->setObjectName(QStringLiteral("btnsOkCancel"));
    buttons->button(QDialogButtonBox::Ok)->setText(aOk);
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("TfrmExportMarks", "Cancelar"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, aDialog, &QDialog::reject);
    return buttons;
}

// The file row of a form: its label names the edit as buddy, so that "&" gives the edit a key.
void AddFileRow(QFormLayout *aForm, const QString &aLabel, QLineEdit *aEdit, QPushButton *aBrowse)
{
    auto *row = new QHBoxLayout;
    row->addWidget(aEdit, 1);
    row->addWidget(aBrowse);
    auto *label = new QLabel(aLabel, aEdit->parentWidget());
    label->setBuddy(aEdit);
    aForm->addRow(label, row);
}

} // namespace

QString ExchangeFormatFilter(TExchangeFormat aFormat)
{
    const TFormatInfo &f = InfoOf(aFormat);
    QString masks = QStringLiteral("*.") + QLatin1String(f.Extension);
    if (aFormat == efAudacity)
        masks += QLatin1String(" *.labels");
    return QStringLiteral("%1 (%2)").arg(FormatTitle(aFormat), masks);
}

// ---------------------------------------------------------------------------------------------

TImportMarksCommand::TImportMarksCommand(TOpenProject &aOpen, const QList<TExchangeEntry> &aEntries,
                                         const QString &aGroup, const TImportResult &aRead)
    : TNamedCommand(QCoreApplication::translate("TfrmImportMarks", "Importar marcas")), FOpen(aOpen),
      FAdd([aEntries, aGroup](TMarkProject &aProject, TImportResult &aResult) {
          ImportEntries(aProject, aEntries, aResult, aGroup);
      }),
      FResult(aRead)
{
}

std::function<void()> NotesGridRefill(TfrmProjetos *aWorkspace)
{
    return [aWorkspace] {
        TPointNotePanel *notes = aWorkspace->PointNotePanel();
        notes->ClearNotes();
        if (const TMarkProject *project = aWorkspace->iMarkProject())
            notes->PointNoteGridPutAll(*project);
    };
}

TImportMarksCommand::TImportMarksCommand(TOpenProject &aOpen, TAddition aAdd, const QString &aText)
    : TNamedCommand(aText), FOpen(aOpen), FAdd(std::move(aAdd))
{
}

void TImportMarksCommand::redo()
{
    TMarkProject *project = FOpen.Project();
    if (!project)
        return;
    if (!FDone)
        return Add(*project);
    for (const TKeptMark &kept : FMarks) {
        if (TMark *mark = FOpen.FindMark(kept.Name))
            FOpen.SetMarkDeleted(mark, false);
        else
            MakeMarkAgain(FOpen, kept);
    }
    for (const TKeptNote &kept : FNotes) {
        if (TPointNote *note = FOpen.FindPointNote(kept.Name))
            FOpen.SetPointNoteDeleted(note, false);
        else
            MakeNoteAgain(FOpen, kept);
    }
    for (const TGroupChange &g : FGroups) {
        if (TMarkGroup *group = project->MarkGroupNamed(g.Group); group && group->iName() == g.Group) {
            FOpen.SetGroupDeleted(group, false);
            FOpen.SetGroupMembers(group, g.After);
        } else if (TMarkGroup *made = FOpen.PutGroup(g.Group, g.After, false, g.Repetir); made && g.Created) {
            FOpen.SetGroupColour(made, g.Colour);
        }
    }
    if (!FNotes.empty() && NotesShown)
        NotesShown();
}

void TImportMarksCommand::Add(TMarkProject &aProject)
{
    FDone = true;
    const int marks = aProject.iCountMarks();
    const int notes = aProject.iCountNotes();
    const int groups = aProject.iCountGroups();
    QList<QStringList> members;
    for (int i = 0; i < groups; ++i)
        members.append(aProject.MarkGroupAt(i)->iMarks());
    // The shared selection belongs to the player and the tracking: it stays where it was.
    TMark *mark = aProject.iMark();
    TPointNote *note = aProject.iPointNote();
    TMarkGroup *group = aProject.iMarkGroup();
    if (FAdd)
        FAdd(aProject, FResult);
    aProject.setiMark(mark);
    aProject.setiPointNote(note);
    aProject.setiMarkGroup(group);
    FAdd = {};
    // The groups the addition changed say where its marks are listed.
    for (int i = marks; i < aProject.iCountMarks(); ++i)
        FMarks.push_back(KeepMark(FOpen, *aProject.MarkAt(i), false));
    for (int i = notes; i < aProject.iCountNotes(); ++i)
        FNotes.push_back(KeepNote(*aProject.PointNoteAt(i)));
    // Many entities at once: every view reads its rows again, once.
    if (!FMarks.empty())
        emit FOpen.marksReset();
    if (!FNotes.empty()) {
        emit FOpen.notesReset();
        if (NotesShown)
            NotesShown();
    }
    for (int i = 0; i < aProject.iCountGroups(); ++i) {
        TMarkGroup *g = aProject.MarkGroupAt(i);
        if (i >= groups)
            FGroups.push_back({g->iName(), {}, g->iMarks(), true, g->iCor(), g->iRepetir()});
        else if (g->iMarks() != members.at(i))
            FGroups.push_back({g->iName(), members.at(i), g->iMarks(), false, QString(), g->iRepetir()});
    }
    if (!FGroups.empty())
        emit FOpen.groupsChanged();
}

void TImportMarksCommand::undo()
{
    TMarkProject *project = FOpen.Project();
    if (!project)
        return;
    for (const TGroupChange &g : FGroups) {
        TMarkGroup *group = project->MarkGroupNamed(g.Group);
        if (!group || group->iName() != g.Group)
            continue;
        FOpen.SetGroupMembers(group, g.Before);
        if (g.Created)
            FOpen.SetGroupDeleted(group, true);
    }
    // Kept as they stand now, to be made again if a save drops them.
    for (TKeptNote &kept : FNotes)
        if (TPointNote *note = FOpen.FindPointNote(kept.Name)) {
            kept = KeepNote(*note);
            FOpen.SetPointNoteDeleted(note, true);
        }
    for (TKeptMark &kept : FMarks)
        if (TMark *mark = FOpen.FindMark(kept.Name)) {
            kept = KeepMark(FOpen, *mark, false);
            FOpen.SetMarkDeleted(mark, true);
        }
    if (!FNotes.empty() && NotesShown)
        NotesShown();
}

// ---------------------------------------------------------------------------------------------

TfrmExportMarks::TfrmExportMarks(TfrmProjetos *aWorkspace) : QDialog(aWorkspace), FWorkspace(aWorkspace)
{
    setObjectName(QStringLiteral("frmExportMarks"));
    setWindowTitle(tr("Exportar marcas"));
    cmbFormat = new QComboBox(this);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    for (const TFormatInfo &f : kFormats)
        cmbFormat->addItem(ExchangeFormatFilter(f.Format), int(f.Format));
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    FillGroups(cmbGroup, aWorkspace->iMarkProject(), tr("Todas as marcas"));
    chkNotes = new QCheckBox(tr("Com notas de posição"), this);
    chkNotes->setObjectName(QStringLiteral("chkNotes"));
    chkNotes->setToolTip(tr("As listas EDL e XSPF só guardam trechos: nelas as notas não entram."));
    edtFile = new QLineEdit(this);
    edtFile->setObjectName(QStringLiteral("edtFile"));
    edtFile->setAccessibleName(tr("Arquivo a gravar"));
    btnBrowse = new QPushButton(tr("Procurar…"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnsOkCancel = OkCancel(this, tr("Exportar"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Formato"), cmbFormat);
    form->addRow(tr("&Grupo"), cmbGroup);
    form->addRow(QString(), chkNotes);
    AddFileRow(form, tr("&Arquivo"), edtFile, btnBrowse);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addStretch(1);
    lay->addWidget(btnsOkCancel);

    // The media's own name, beside it, with the format's extension.
    const QString media = aWorkspace->ChosenFile();
    if (!media.isEmpty()) {
        const QFileInfo info(media);
        edtFile->setText(info.absolutePath() + u'/' + info.completeBaseName() + QLatin1String(".vtt"));
    }
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, &TfrmExportMarks::FormatChanged);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmExportMarks::Browse);
    connect(btnsOkCancel, &QDialogButtonBox::accepted, this, &TfrmExportMarks::Export);
    resize(560, sizeHint().height());
}

void TfrmExportMarks::FormatChanged()
{
    const QString file = edtFile->text().trimmed();
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    const QString ext = QLatin1String(InfoOf(TExchangeFormat(cmbFormat->currentData().toInt())).Extension);
    edtFile->setText(QDir(info.path()).filePath(info.completeBaseName() + u'.' + ext));
}

void TfrmExportMarks::Browse()
{
    const QString name = TDialogService::Instance().SaveFileName(
        this, tr("Exportar marcas"), edtFile->text(), cmbFormat->currentText());
    if (!name.isEmpty())
        edtFile->setText(name);
}

void TfrmExportMarks::Export()
{
    TDialogService &dialogs = TDialogService::Instance();
    TMarkProject *project = FWorkspace->iMarkProject();
    const QString file = edtFile->text().trimmed();
    if (!project) {
        dialogs.Message(this, windowTitle(), tr("Nenhum projeto aberto."), TDialogService::diWarning);
        return;
    }
    if (file.isEmpty()) {
        dialogs.Message(this, windowTitle(), tr("Escolha o arquivo a gravar."), TDialogService::diWarning);
        return;
    }
    if (QFileInfo(file).absoluteFilePath() == QFileInfo(FWorkspace->Open().MarkFileName()).absoluteFilePath()) {
        dialogs.Message(this, windowTitle(), tr("O arquivo escolhido é o próprio projeto; escolha outro."),
                        TDialogService::diWarning);
        return;
    }
    if (QFileInfo::exists(file)
        && !dialogs.Ask(this, windowTitle(), tr("O arquivo %1 já existe. Substituí-lo?").arg(file)))
        return;
    TExportOptions options;
    options.Group = cmbGroup->currentData().toString();
    options.Notes = chkNotes->isChecked();
    options.MediaFile = FWorkspace->ChosenFile();
    QByteArray data;
    QStringList warnings;
    QString error;
    if (!ExportMarks(*project, TExchangeFormat(cmbFormat->currentData().toInt()), options, data, &warnings, &error)) {
        dialogs.Message(this, windowTitle(), error, TDialogService::diError);
        return;
    }
    if (!SaveFileAtomic(file, data, &error)) {
        dialogs.Message(this, windowTitle(), tr("Não foi possível gravar %1: %2").arg(file, error),
                        TDialogService::diError);
        return;
    }
    if (!warnings.isEmpty())
        dialogs.Message(this, windowTitle(), tr("Marcas exportadas para %1, com avisos:").arg(file) + u'\n'
                            + warnings.join(u'\n'), TDialogService::diWarning);
    accept();
}

// ---------------------------------------------------------------------------------------------

TfrmImportMarks::TfrmImportMarks(TfrmProjetos *aWorkspace) : QDialog(aWorkspace), FWorkspace(aWorkspace)
{
    setObjectName(QStringLiteral("frmImportMarks"));
    setWindowTitle(tr("Importar marcas"));
    edtFile = new QLineEdit(this);
    edtFile->setObjectName(QStringLiteral("edtFile"));
    edtFile->setAccessibleName(tr("Arquivo a ler"));
    btnBrowse = new QPushButton(tr("Procurar…"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    cmbFormat = new QComboBox(this);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    for (const TExchangeFormat f : {efAudacity, efSubRip, efWebVTT})
        cmbFormat->addItem(ExchangeFormatFilter(f), int(f));
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setEditable(true);
    FillGroups(cmbGroup, aWorkspace->iMarkProject(), QString());
    cmbGroup->setToolTip(tr("As marcas importadas entram neste grupo (vazio: em nenhum; um nome novo cria o grupo)."));
    chkNotes = new QCheckBox(tr("Com notas de posição"), this);
    chkNotes->setObjectName(QStringLiteral("chkNotes"));
    chkNotes->setChecked(true);
    chkNotes->setToolTip(tr("Os pontos (rótulos sem duração) viram notas de posição."));
    btnsOkCancel = OkCancel(this, tr("Importar"));

    auto *form = new QFormLayout;
    AddFileRow(form, tr("&Arquivo"), edtFile, btnBrowse);
    form->addRow(tr("&Formato"), cmbFormat);
    form->addRow(tr("&Grupo"), cmbGroup);
    form->addRow(QString(), chkNotes);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addStretch(1);
    lay->addWidget(btnsOkCancel);

    connect(edtFile, &QLineEdit::textChanged, this, &TfrmImportMarks::FileChanged);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmImportMarks::Browse);
    connect(btnsOkCancel, &QDialogButtonBox::accepted, this, &TfrmImportMarks::Import);
    resize(560, sizeHint().height());
}

void TfrmImportMarks::FileChanged()
{
    const TExchangeFormat format = ExchangeFormatFromFileName(edtFile->text().trimmed());
    if (const int index = cmbFormat->findData(int(format)); index >= 0)
        cmbFormat->setCurrentIndex(index);
}

void TfrmImportMarks::Browse()
{
    QStringList filters;
    for (int i = 0; i < cmbFormat->count(); ++i)
        filters.append(cmbFormat->itemText(i));
    filters.append(tr("Todos os arquivos (*)"));
    const QString name = TDialogService::Instance().OpenFileName(
        this, tr("Importar marcas"), QFileInfo(FWorkspace->ChosenFile()).absolutePath(), filters.join(QLatin1String(";;")));
    if (!name.isEmpty())
        edtFile->setText(name);
}

void TfrmImportMarks::Import()
{
    TDialogService &dialogs = TDialogService::Instance();
    TOpenProject &open = FWorkspace->Open();
    auto refuse = [&](const QString &aWhy) {
        dialogs.Message(this, windowTitle(), aWhy + u'\n' + tr("Nada foi alterado."), TDialogService::diWarning);
    };
    if (!open.IsOpenForEditing())
        return refuse(tr("Abra o projeto para edição antes de importar."));
    // The workspace's own backup of the open project does not count; a reader's working copy does.
    if (const QString refusal = ReaderCopyRefusal(open.MarkFileName()); !refusal.isEmpty())
        return refuse(refusal);
    const QString file = edtFile->text().trimmed();
    if (file.isEmpty())
        return refuse(tr("Escolha o arquivo a importar."));
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return refuse(tr("Não foi possível ler %1: %2").arg(file, input.errorString()));
    if (input.size() > kMaxImportBytes)
        return refuse(tr("%1 é grande demais (%2 bytes; o limite é %3 bytes).").arg(file).arg(input.size()).arg(kMaxImportBytes));
    const QByteArray data = input.read(kMaxImportBytes + 1);
    if (input.error() != QFileDevice::NoError)
        return refuse(tr("Não foi possível ler %1: %2").arg(file, input.errorString()));

    TImportResult read;
    TImportResult *result = &read;
    bool overLimit = false;
    QList<TExchangeEntry> entries = ParseExchange(TExchangeFormat(cmbFormat->currentData().toInt()), data,
                                                  result->Report, &result->Skipped, kMaxImportEntries, &overLimit);
    if (overLimit || entries.size() > kMaxImportEntries)
        return refuse(tr("%1 tem mais de %2 entradas.").arg(file).arg(kMaxImportEntries));
    if (!chkNotes->isChecked()) {
        for (qsizetype i = entries.size() - 1; i >= 0; --i)
            if (entries.at(i).IsNote) {
                ++result->Skipped;
                entries.removeAt(i);
            }
    }
    if (entries.isEmpty())
        return refuse(tr("%1 não tem marcas a importar.").arg(file)
                      + (result->Report.isEmpty() ? QString() : u'\n' + result->Report.join(u'\n')));
    auto *command = new TImportMarksCommand(open, entries, cmbGroup->currentText().trimmed(), read);
    command->NotesShown = NotesGridRefill(FWorkspace);
    FWorkspace->TimelinePanel()->Push(command); // the stack keeps it: the project is open for editing
    const TImportResult &done = command->Result();
    const QString summary = tr("Importadas: %1 marcas, %2 notas de posição; ignoradas: %3.")
                                .arg(done.Marks).arg(done.Notes).arg(done.Skipped);
    auto *report = new TfrmImportReport(FWorkspace, summary, done.Report);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->open();
    accept();
}

// ---------------------------------------------------------------------------------------------

TfrmImportReport::TfrmImportReport(QWidget *aParent, const QString &aSummary, const QStringList &aLines)
    : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmImportReport"));
    setWindowTitle(tr("Marcas importadas"));
    lblSummary = new QLabel(aSummary, this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    // Wide enough that the summary's lines stay whole however small the dialog is made.
    lblSummary->setMinimumWidth(lblSummary->fontMetrics().averageCharWidth() * 48);
    mmoReport = new QPlainTextEdit(this);
    mmoReport->setObjectName(QStringLiteral("mmoReport"));
    mmoReport->setReadOnly(true);
    mmoReport->setPlainText(aLines.isEmpty() ? tr("Nada foi ignorado nem trocado.") : aLines.join(u'\n'));
    mmoReport->setAccessibleName(tr("O que foi trocado e ignorado"));
    btnsClose = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnsClose->setObjectName(QStringLiteral("btnsClose"));
    btnsClose->button(QDialogButtonBox::Close)->setText(tr("Fechar"));
    connect(btnsClose, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(lblSummary);
    lay->addWidget(mmoReport, 1);
    lay->addWidget(btnsClose);
    resize(640, 360);
}
