#include "ufrmSuggestMarks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "platform/analysis/uThumbnails.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/ufrmMarkExchange.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/uThumbnailColumn.h"

namespace {

// The group the marks join unless the user names another.
QString DefaultGroup()
{
    return QCoreApplication::translate("TfrmSuggestMarks", "Sugestões");
}

// Milliseconds of "hh:mm:ss.mmm", "hh:mm:ss", "mm:ss(.mmm)" or "ss(.mmm)" ("," for "." too);
// -1 when the text is no time.
qint32 ClockMs(const QString &aText)
{
    QString text = aText.trimmed();
    text.replace(u',', u'.');
    if (text.isEmpty())
        return -1;
    qint64 ms = 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        QString fraction = text.mid(dot + 1);
        if (fraction.isEmpty() || fraction.size() > 3)
            return -1;
        bool ok = false;
        const int value = fraction.leftJustified(3, u'0').toInt(&ok);
        if (!ok || value < 0)
            return -1;
        ms = value;
        text = text.left(dot);
    }
    const QStringList parts = text.split(u':');
    if (parts.size() > 3)
        return -1;
    qint64 seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || (part != parts.first() && value > 59))
            return -1;
        seconds = seconds * 60 + value;
    }
    const qint64 total = seconds * 1000 + ms;
    return total > std::numeric_limits<qint32>::max() ? -1 : qint32(total);
}

QString ClockText(qint32 aMs)
{
    return ExchangeClockText(aMs, u'.');
}

QDoubleSpinBox *Spin(QWidget *aParent, const char *aName, double aMin, double aMax, double aValue, int aDecimals,
                     double aStep, const QString &aSuffix)
{
    auto *spin = new QDoubleSpinBox(aParent);
    spin->setObjectName(QLatin1String(aName));
    spin->setRange(aMin, aMax);
    spin->setDecimals(aDecimals);
    spin->setSingleStep(aStep);
    spin->setValue(aValue);
    spin->setSuffix(aSuffix);
    return spin;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TSuggestionsModel::TSuggestionsModel(QObject *aParent) : QAbstractTableModel(aParent) {}

void TSuggestionsModel::SetSpans(const QList<TSuggestedSpan> &aSpans, qint32 aDurationMs)
{
    beginResetModel();
    FRows.clear();
    FDuration = aDurationMs;
    for (qsizetype i = 0; i < aSpans.size(); ++i)
        FRows.append({true, SuggestedSpanName(i, aSpans.size()), aSpans.at(i).Start, aSpans.at(i).End});
    endResetModel();
}

void TSuggestionsModel::Clear()
{
    SetSpans({}, 0);
}

int TSuggestionsModel::CheckedCount() const
{
    return int(std::count_if(FRows.cbegin(), FRows.cend(), [](const TSuggestion &s) { return s.Checked; }));
}

void TSuggestionsModel::SetAllChecked(bool aChecked)
{
    for (TSuggestion &s : FRows)
        s.Checked = aChecked;
    if (!FRows.isEmpty())
        emit dataChanged(index(0, kName), index(int(FRows.size()) - 1, kName), {Qt::CheckStateRole});
}

int TSuggestionsModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(FRows.size());
}

int TSuggestionsModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : kColumns;
}

QVariant TSuggestionsModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= FRows.size())
        return QVariant();
    const TSuggestion &s = FRows.at(aIndex.row());
    if (aRole == Qt::CheckStateRole && aIndex.column() == kName)
        return s.Checked ? Qt::Checked : Qt::Unchecked;
    if (aRole != Qt::DisplayRole && aRole != Qt::EditRole)
        return QVariant();
    switch (aIndex.column()) {
    case kName: return s.Name;
    case kStart: return ClockText(s.Start);
    case kEnd: return ClockText(s.End);
    case kDuration: return ClockText(s.End - s.Start);
    default: return QVariant();
    }
}

bool TSuggestionsModel::setData(const QModelIndex &aIndex, const QVariant &aValue, int aRole)
{
    if (!aIndex.isValid() || aIndex.row() >= FRows.size())
        return false;
    TSuggestion &s = FRows[aIndex.row()];
    if (aRole == Qt::CheckStateRole && aIndex.column() == kName) {
        s.Checked = aValue.toInt() == Qt::Checked;
        emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
        return true;
    }
    if (aRole != Qt::EditRole)
        return false;
    if (aIndex.column() == kName) {
        const QString name = aValue.toString().trimmed();
        if (name.isEmpty() || name.contains(u'@'))
            return false;
        s.Name = name;
        emit dataChanged(aIndex, aIndex);
        return true;
    }
    if (aIndex.column() != kStart && aIndex.column() != kEnd)
        return false;
    const qint32 ms = ClockMs(aValue.toString());
    if (ms < 0 || ms > FDuration)
        return false;
    if (aIndex.column() == kStart ? ms >= s.End : ms <= s.Start)
        return false;
    (aIndex.column() == kStart ? s.Start : s.End) = ms;
    emit dataChanged(index(aIndex.row(), kStart), index(aIndex.row(), kPicture));
    return true;
}

QVariant TSuggestionsModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
    switch (aSection) {
    case kName: return tr("Nome");
    case kStart: return tr("Início");
    case kEnd: return tr("Fim");
    case kDuration: return tr("Duração");
    case kPicture: return tr("Imagem");
    default: return QVariant();
    }
}

Qt::ItemFlags TSuggestionsModel::flags(const QModelIndex &aIndex) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(aIndex);
    if (aIndex.column() == kName)
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    if (aIndex.column() == kStart || aIndex.column() == kEnd)
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------------------------------------

TSuggestionStrip::TSuggestionStrip(TSuggestionsModel *aModel, TThumbnailColumn *aPictures, QWidget *aParent)
    : QWidget(aParent), FModel(aModel), FPictures(aPictures)
{
    setObjectName(QStringLiteral("tlSuggestions"));
    setAccessibleName(tr("Trechos propostos na linha do tempo"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(aModel, &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
    connect(aModel, &QAbstractItemModel::dataChanged, this, qOverload<>(&QWidget::update));
    connect(aPictures, &TThumbnailColumn::pictureArrived, this, qOverload<>(&QWidget::update));
}

void TSuggestionStrip::SetGaps(const QList<TDetectInterval> &aIntervals)
{
    FGaps = aIntervals;
    update();
}

void TSuggestionStrip::SetSelected(int aRow)
{
    if (aRow != FSelected) {
        FSelected = aRow;
        update();
    }
}

QSize TSuggestionStrip::sizeHint() const
{
    return {480, 64};
}

QSize TSuggestionStrip::minimumSizeHint() const
{
    return {120, 64};
}

QRect TSuggestionStrip::SpanRect(int aRow) const
{
    const qint32 duration = FModel->DurationMs();
    if (duration <= 0 || aRow < 0 || aRow >= FModel->Suggestions().size())
        return QRect();
    const TSuggestion &s = FModel->Suggestions().at(aRow);
    const QRect bar = rect().adjusted(1, 6, -1, -6);
    const int x0 = bar.left() + int(qint64(bar.width()) * s.Start / duration);
    const int x1 = bar.left() + int(qint64(bar.width()) * s.End / duration);
    return QRect(x0, bar.top(), std::max(2, x1 - x0), bar.height());
}

int TSuggestionStrip::RowAt(const QPoint &aPoint) const
{
    for (int row = 0; row < FModel->Suggestions().size(); ++row)
        if (SpanRect(row).contains(aPoint))
            return row;
    return -1;
}

void TSuggestionStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const qint32 duration = FModel->DurationMs();
    if (duration <= 0)
        return;
    const QRect bar = rect().adjusted(1, 6, -1, -6);
    auto x = [&](qint32 aMs) { return bar.left() + int(qint64(bar.width()) * aMs / duration); };
    // Silences and black stretches, then the cuts.
    for (const TDetectInterval &g : std::as_const(FGaps)) {
        if (g.Kind == dkScene) {
            p.setPen(QPen(pal.color(QPalette::Dark), 1, Qt::DotLine));
            p.drawLine(x(g.Start), rect().top() + 1, x(g.Start), rect().bottom() - 1);
        } else {
            p.fillRect(QRect(x(g.Start), bar.top(), std::max(1, x(g.End) - x(g.Start)), bar.height()),
                       QBrush(pal.color(QPalette::Mid), Qt::BDiagPattern));
        }
    }
    const QColor ticked = pal.color(QPalette::Highlight);
    for (int row = 0; row < FModel->Suggestions().size(); ++row) {
        const TSuggestion &s = FModel->Suggestions().at(row);
        const QRect r = SpanRect(row).adjusted(1, 0, -1, 0);
        if (r.width() <= 0)
            continue;
        QColor fill = s.Checked ? ticked.lighter(150) : pal.color(QPalette::Button);
        p.fillRect(r, fill);
        const QPixmap picture = FPictures->Picture(s.Start);
        if (!picture.isNull()) {
            QSize size = picture.size();
            size.scale(r.size() - QSize(2, 2), Qt::KeepAspectRatio);
            if (size.width() >= 24) // a picture only where it can be seen
                p.drawPixmap(QRect(r.topLeft() + QPoint(1, 1), size), picture);
        }
        p.setPen(s.Checked ? ticked.darker(130) : pal.color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (const QRect r = SpanRect(FSelected); r.isValid()) {
        p.setPen(QPen(pal.color(QPalette::Text), 2));
        p.drawRect(r.adjusted(0, -3, 0, 3));
    }
}

void TSuggestionStrip::mousePressEvent(QMouseEvent *aEvent)
{
    const int row = RowAt(aEvent->position().toPoint());
    if (row >= 0 && aEvent->button() == Qt::LeftButton)
        emit spanClicked(row);
    QWidget::mousePressEvent(aEvent);
}

// ---------------------------------------------------------------------------------------------

TfrmSuggestMarks::TfrmSuggestMarks(TfrmProjetos *aWorkspace)
    : QDialog(aWorkspace), FWorkspace(aWorkspace), FMedia(aWorkspace->Open().ChosenFile()),
      FPictureCache(std::make_unique<QTemporaryDir>())
{
    setObjectName(QStringLiteral("frmSuggestMarks"));
    const bool video = IsVideoFile(FMedia);

    auto *options = new QGroupBox(tr("O que procurar"), this);
    options->setObjectName(QStringLiteral("grpOptions"));
    chkSilence = new QCheckBox(tr("&Silêncios"), options);
    chkSilence->setObjectName(QStringLiteral("chkSilence"));
    chkSilence->setChecked(true);
    spnNoise = Spin(options, "spnNoise", -90, -1, -30, 0, 1, tr(" dB"));
    spnNoise->setToolTip(tr("O que é mais baixo que este nível conta como silêncio."));
    spnMinSilence = Spin(options, "spnMinSilence", 0.05, 3600, 0.5, 2, 0.1, tr(" s"));
    spnMinSilence->setToolTip(tr("Um silêncio mais curto que isto não separa trechos."));
    chkBlack = new QCheckBox(tr("&Imagens pretas"), options);
    chkBlack->setObjectName(QStringLiteral("chkBlack"));
    chkBlack->setChecked(video);
    spnMinBlack = Spin(options, "spnMinBlack", 0.04, 3600, 0.1, 2, 0.1, tr(" s"));
    spnMinBlack->setToolTip(tr("Imagens pretas por menos tempo que isto não separam trechos."));
    chkScenes = new QCheckBox(tr("&Cortes de cena"), options);
    chkScenes->setObjectName(QStringLiteral("chkScenes"));
    chkScenes->setChecked(video);
    spnThreshold = Spin(options, "spnThreshold", 0.01, 0.99, 0.3, 2, 0.05, QString());
    spnThreshold->setToolTip(tr("Quanto maior, maior a mudança de imagem que conta como corte (de 0 a 1)."));
    auto *grid = new QGridLayout(options);
    auto label = [options](const QString &aText, QWidget *aBuddy) {
        auto *l = new QLabel(aText, options);
        l->setBuddy(aBuddy);
        return l;
    };
    grid->addWidget(chkSilence, 0, 0);
    grid->addWidget(label(tr("Nível de &ruído"), spnNoise), 0, 1);
    grid->addWidget(spnNoise, 0, 2);
    grid->addWidget(label(tr("Duração mí&nima"), spnMinSilence), 0, 3);
    grid->addWidget(spnMinSilence, 0, 4);
    grid->addWidget(chkBlack, 1, 0);
    grid->addWidget(label(tr("Duração mín&ima"), spnMinBlack), 1, 3);
    grid->addWidget(spnMinBlack, 1, 4);
    grid->addWidget(chkScenes, 2, 0);
    grid->addWidget(label(tr("&Limiar"), spnThreshold), 2, 1);
    grid->addWidget(spnThreshold, 2, 2);
    grid->setColumnStretch(5, 1);

    btnAnalyse = new QPushButton(tr("&Analisar"), this);
    btnAnalyse->setObjectName(QStringLiteral("btnAnalyse"));
    btnStop = new QPushButton(tr("&Parar"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setEnabled(false);
    prgAnalysis = new QProgressBar(this);
    prgAnalysis->setObjectName(QStringLiteral("prgAnalysis"));
    prgAnalysis->setRange(0, 1000);
    prgAnalysis->setValue(0);
    prgAnalysis->setTextVisible(false);
    prgAnalysis->setAccessibleName(tr("Andamento da análise"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    FModel = new TSuggestionsModel(this);
    grdSuggestions = new QTableView(this);
    grdSuggestions->setObjectName(QStringLiteral("grdSuggestions"));
    grdSuggestions->setAccessibleName(tr("Trechos propostos"));
    grdSuggestions->setModel(FModel);
    grdSuggestions->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSuggestions->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSuggestions->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grdSuggestions->verticalHeader()->hide();
    FPictures = new TThumbnailColumn(
        grdSuggestions, TSuggestionsModel::kPicture,
        [this](int aRow) { return aRow < FModel->Suggestions().size() ? FModel->Suggestions().at(aRow).Start : -1; },
        FPictureCache->isValid() ? FPictureCache->path() : QString(), this);
    // Pictures at half their size: more spans in view.
    grdSuggestions->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdSuggestions->verticalHeader()->setDefaultSectionSize(video ? FPictures->Box().height() / 2 + 4
                                                                  : grdSuggestions->verticalHeader()->defaultSectionSize());
    QHeaderView *columns = grdSuggestions->horizontalHeader();
    columns->setSectionResizeMode(TSuggestionsModel::kName, QHeaderView::Stretch);
    for (int c : {TSuggestionsModel::kStart, TSuggestionsModel::kEnd, TSuggestionsModel::kDuration})
        columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    grdSuggestions->setColumnWidth(TSuggestionsModel::kPicture, FPictures->Box().width() / 2 + 4);
    grdSuggestions->setColumnHidden(TSuggestionsModel::kPicture, !video);
    tlSuggestions = new TSuggestionStrip(FModel, FPictures, this);

    btnCheckAll = new QPushButton(tr("&Marcar todos"), this);
    btnCheckAll->setObjectName(QStringLiteral("btnCheckAll"));
    btnCheckNone = new QPushButton(tr("&Desmarcar todos"), this);
    btnCheckNone->setObjectName(QStringLiteral("btnCheckNone"));
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setEditable(true);
    cmbGroup->setMinimumContentsLength(16);
    cmbGroup->setToolTip(tr("As marcas criadas entram neste grupo (um nome novo cria o grupo; vazio: em nenhum)."));
    if (const TMarkProject *project = aWorkspace->Open().Project())
        for (int i = 0; i < project->iCountGroups(); ++i)
            if (const TMarkGroup *g = project->MarkGroupAt(i); g && !g->isDeleted())
                cmbGroup->addItem(g->iName());
    cmbGroup->setEditText(DefaultGroup());
    btnsOkCancel = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnsOkCancel->setObjectName(QStringLiteral("btnsOkCancel"));
    btnsOkCancel->button(QDialogButtonBox::Ok)->setText(tr("Criar marcas"));
    btnsOkCancel->button(QDialogButtonBox::Ok)->setEnabled(false);
    btnsOkCancel->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));

    auto *run = new QHBoxLayout;
    run->addWidget(btnAnalyse);
    run->addWidget(prgAnalysis, 1);
    run->addWidget(btnStop);
    auto *checks = new QHBoxLayout;
    checks->addWidget(btnCheckAll);
    checks->addWidget(btnCheckNone);
    checks->addStretch(1);
    auto *groupLabel = new QLabel(tr("&Grupo"), this);
    groupLabel->setBuddy(cmbGroup);
    checks->addWidget(groupLabel);
    checks->addWidget(cmbGroup);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(options);
    lay->addLayout(run);
    lay->addWidget(lblStatus);
    lay->addWidget(tlSuggestions);
    lay->addWidget(grdSuggestions, 1);
    lay->addLayout(checks);
    lay->addWidget(btnsOkCancel);

    for (QCheckBox *kind : {chkSilence, chkBlack, chkScenes})
        connect(kind, &QCheckBox::toggled, this, &TfrmSuggestMarks::EnableOptions);
    EnableOptions();
    connect(btnAnalyse, &QPushButton::clicked, this, &TfrmSuggestMarks::Analyse);
    connect(btnStop, &QPushButton::clicked, this, [this] {
        if (FAnalysis)
            FAnalysis->Cancel();
    });
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { FModel->SetAllChecked(true); });
    connect(btnCheckNone, &QPushButton::clicked, this, [this] { FModel->SetAllChecked(false); });
    connect(btnsOkCancel, &QDialogButtonBox::accepted, this, &TfrmSuggestMarks::CreateMarks);
    connect(btnsOkCancel, &QDialogButtonBox::rejected, this, &TfrmSuggestMarks::reject);
    connect(FModel, &QAbstractItemModel::modelReset, this, &TfrmSuggestMarks::UpdateCounts);
    connect(FModel, &QAbstractItemModel::dataChanged, this, &TfrmSuggestMarks::UpdateCounts);
    connect(tlSuggestions, &TSuggestionStrip::spanClicked, this, [this](int aRow) {
        grdSuggestions->selectRow(aRow);
        grdSuggestions->scrollTo(FModel->index(aRow, TSuggestionsModel::kName));
    });
    connect(grdSuggestions->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aCurrent) { tlSuggestions->SetSelected(aCurrent.isValid() ? aCurrent.row() : -1); });
    Retitle();
    if (FMedia.isEmpty() || !QFileInfo::exists(FMedia)) {
        lblStatus->setText(tr("O arquivo de mídia do projeto não foi encontrado."));
    } else {
        lblStatus->setText(tr("Escolha o que procurar e clique em \"Analisar\"."));
    }
    resize(780, 620);
}

TfrmSuggestMarks::~TfrmSuggestMarks()
{
    // The analysis and the pictures stop and are waited for before the pictures' folder goes:
    // a picture finished meanwhile would otherwise make the folder again.
    delete FAnalysis;
    grdSuggestions->setItemDelegateForColumn(TSuggestionsModel::kPicture, nullptr);
    delete FPictures;
}

void TfrmSuggestMarks::Retitle()
{
    setWindowTitle(FMedia.isEmpty() ? tr("Sugerir marcas")
                                    : tr("Sugerir marcas: %1").arg(QFileInfo(FMedia).fileName()));
}

bool TfrmSuggestMarks::IsAnalysing() const
{
    return FAnalysis && FAnalysis->IsRunning();
}

void TfrmSuggestMarks::Analyse()
{
    if (IsAnalysing())
        return;
    TDetectOptions options;
    options.Silence = chkSilence->isChecked();
    options.NoiseDb = spnNoise->value();
    options.MinSilence = spnMinSilence->value();
    options.Black = chkBlack->isEnabled() && chkBlack->isChecked();
    options.MinBlack = spnMinBlack->value();
    options.Scenes = chkScenes->isEnabled() && chkScenes->isChecked();
    options.SceneThreshold = spnThreshold->value();
    if (!options.Silence && !options.Black && !options.Scenes) {
        TDialogService::Instance().Message(this, windowTitle(), tr("Escolha o que procurar: silêncios, imagens pretas ou cortes de cena."),
                                           TDialogService::diWarning);
        return;
    }
    if (!FAnalysis) {
        FAnalysis = new TMediaAnalysis(this);
        // The bar moves by half-percents: a repaint for every permille read would keep the
        // window's thread busy for nothing.
        connect(FAnalysis, &TMediaAnalysis::progress, prgAnalysis, [this](int aPermille) {
            if (aPermille / 5 != prgAnalysis->value() / 5)
                prgAnalysis->setValue(aPermille);
        });
        connect(FAnalysis, &TMediaAnalysis::finished, this, &TfrmSuggestMarks::Finished);
    }
    FModel->Clear();
    FPictures->SetFile(QString());
    tlSuggestions->SetGaps({});
    prgAnalysis->setValue(0);
    if (!FAnalysis->Start(FMedia, options))
        return;
    lblStatus->setText(tr("Analisando %1…").arg(QFileInfo(FMedia).fileName()));
    Running(true);
}

void TfrmSuggestMarks::Running(bool aRunning)
{
    FRunning = aRunning;
    EnableOptions();
    btnStop->setEnabled(aRunning);
    if (aRunning)
        btnStop->setFocus();
    UpdateCounts();
}

void TfrmSuggestMarks::EnableOptions()
{
    // While the analysis runs nothing changes; a sound has no pictures; a value counts only with
    // its kind ticked.
    const bool idle = !FRunning;
    const bool video = IsVideoFile(FMedia);
    chkSilence->setEnabled(idle);
    spnNoise->setEnabled(idle && chkSilence->isChecked());
    spnMinSilence->setEnabled(idle && chkSilence->isChecked());
    chkBlack->setEnabled(idle && video);
    spnMinBlack->setEnabled(idle && video && chkBlack->isChecked());
    chkScenes->setEnabled(idle && video);
    spnThreshold->setEnabled(idle && video && chkScenes->isChecked());
    btnAnalyse->setEnabled(idle && QFileInfo::exists(FMedia));
}

void TfrmSuggestMarks::Finished(const TDetectResult &aResult)
{
    Running(false);
    if (aResult.Cancelled) {
        prgAnalysis->setValue(0);
        lblStatus->setText(tr("Análise interrompida: nenhum trecho proposto."));
    } else if (!aResult.Ok()) {
        prgAnalysis->setValue(0);
        lblStatus->setText(tr("A análise falhou: %1").arg(aResult.Error));
    } else {
        prgAnalysis->setValue(prgAnalysis->maximum());
        const QList<TSuggestedSpan> spans = SuggestSpans(aResult.Intervals, aResult.DurationMs, kMinSuggestedSpanMs);
        tlSuggestions->SetGaps(aResult.Intervals);
        FModel->SetSpans(spans, aResult.DurationMs);
        FPictures->SetFile(FMedia);
        if (!spans.isEmpty()) {
            grdSuggestions->selectRow(0);
            grdSuggestions->setFocus();
        }
        lblStatus->setText(spans.isEmpty()
                               ? tr("Nenhum trecho entre os limites achados em %1.").arg(ExchangeTimeText(aResult.DurationMs))
                               : tr("%1 trecho(s) proposto(s) em %2: marque, renomeie e ajuste os que quiser.")
                                     .arg(spans.size())
                                     .arg(ExchangeTimeText(aResult.DurationMs)));
    }
    UpdateCounts();
    emit analysisFinished();
}

void TfrmSuggestMarks::UpdateCounts()
{
    const int checked = FModel->CheckedCount();
    btnsOkCancel->button(QDialogButtonBox::Ok)->setEnabled(!IsAnalysing() && checked > 0);
    btnCheckAll->setEnabled(!IsAnalysing() && checked < FModel->rowCount());
    btnCheckNone->setEnabled(!IsAnalysing() && checked > 0);
}

void TfrmSuggestMarks::CreateMarks()
{
    TDialogService &dialogs = TDialogService::Instance();
    TOpenProject &open = FWorkspace->Open();
    auto refuse = [&](const QString &aWhy) {
        dialogs.Message(this, windowTitle(), aWhy + u'\n' + tr("Nada foi alterado."), TDialogService::diWarning);
    };
    if (IsAnalysing())
        return;
    if (!open.IsOpenForEditing())
        return refuse(tr("Abra o projeto para edição antes de criar marcas."));
    if (const QString refusal = ReaderCopyRefusal(open.MarkFileName()); !refusal.isEmpty())
        return refuse(refusal);
    QList<TExchangeEntry> entries;
    for (const TSuggestion &s : FModel->Suggestions()) {
        if (!s.Checked)
            continue;
        TExchangeEntry e;
        e.Name = s.Name;
        e.Start = s.Start;
        e.End = s.End;
        entries.append(e);
    }
    if (entries.isEmpty())
        return refuse(tr("Marque ao menos um trecho."));
    auto *command = new TImportMarksCommand(open, entries, cmbGroup->currentText().trimmed(), TImportResult());
    command->setText(tr("Sugerir marcas"));
    FWorkspace->TimelinePanel()->Push(command);
    const TImportResult &done = command->Result();
    // The pictures made here are the grid's now: into the per-user cache with them.
    if (FPictureCache->isValid()) {
        const QString cache = TThumbnailCache::DefaultFolder();
        QDir().mkpath(cache);
        const QDir made(FPictureCache->path());
        for (const QString &name : made.entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::rename(made.filePath(name), QDir(cache).filePath(name));
    }
    if (!done.Report.isEmpty())
        dialogs.Message(FWorkspace, windowTitle(),
                        tr("Marcas criadas: %1.").arg(done.Marks) + u'\n' + done.Report.join(u'\n'),
                        TDialogService::diInformation);
    accept();
}

void TfrmSuggestMarks::reject()
{
    // The work stops now; the dialog's end waits for it (within one packet read).
    if (FAnalysis)
        FAnalysis->Cancel();
    QDialog::reject();
}
