#include "uFrmSobre.h"

#include "uShellRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

// A QPointer, so it reads as null again once the box it points to is deleted.
QPointer<TFrmSobre1> FrmSobre1;

// ---------------------------------------------------------------------------------------------
// TScrollingLabel

namespace {
// One pixel every 40 ms moves the text by about 25 pixels a second.
const int kScrollStepMs = 40;
const int kScrollStepPx = 1;
} // namespace

TScrollingLabel::TScrollingLabel(QWidget *aParent) : QLabel(aParent)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(kScrollStepMs);
    connect(FTimer, &QTimer::timeout, this, [this] {
        const int textWidth = fontMetrics().horizontalAdvance(text());
        FOffset += kScrollStepPx;
        const int room = width() - textWidth - 4;
        // A text that fits goes there and back; a longer one, once it has left at the left edge,
        // comes in again from the right.
        if (room >= 0 ? FOffset >= 2 * room : FOffset > width() + textWidth)
            FOffset = 0;
        update();
    });
}

// Offset 0 puts the text just past the right edge, so the label looks empty until the ticks bring
// the text in.
void TScrollingLabel::StartScroll()
{
    FOffset = 0;
    FTimer->start();
}

void TScrollingLabel::StopScroll()
{
    FTimer->stop();
    FOffset = 0;
    // No further tick will repaint the label, so this call brings the text back to the left edge.
    update();
}

bool TScrollingLabel::Scrolling() const
{
    return FTimer->isActive();
}

int TScrollingLabel::TextLeft() const
{
    if (!FTimer->isActive())
        return 0;
    const int room = width() - fontMetrics().horizontalAdvance(text()) - 4;
    if (room < 0)
        return width() - FOffset;
    if (room == 0)
        return 0;
    // From the left edge, beside the caption, to the right and back.
    const int step = FOffset % (2 * room);
    return step <= room ? step : 2 * room - step;
}

QSize TScrollingLabel::sizeHint() const
{
    return QSize(qMax(220, fontMetrics().horizontalAdvance(text()) + 8), fontMetrics().height() + 4);
}

void TScrollingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(QRect(TextLeft(), 0, fontMetrics().horizontalAdvance(text()) + 4, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

// ---------------------------------------------------------------------------------------------
// TFrmSobre

TFrmSobre::TFrmSobre(QWidget *aOwner) : QDialog(aOwner)
{
    setObjectName(QStringLiteral("FrmSobre"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(520, 420);
    QFont bold = font();
    bold.setBold(true);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/quorvel/logo96.png")).scaled(48, 48, Qt::KeepAspectRatio,
                                                                             Qt::SmoothTransformation));
    imgLogo->setFixedSize(56, 56);
    imgLogo->setAlignment(Qt::AlignCenter);
    lblProjeto = new QLabel(this);
    lblProjeto->setObjectName(QStringLiteral("lblProjeto"));
    jvbLabelProject = new TScrollingLabel(this);
    jvbLabelProject->setObjectName(QStringLiteral("jvbLabelProject"));
    jvbLabelProject->setFont(bold);
    lblVersaoCaption = new QLabel(this);
    lblVersaoCaption->setObjectName(QStringLiteral("lblVersaoCaption"));
    jvLabelVersao = new QLabel(this);
    jvLabelVersao->setObjectName(QStringLiteral("jvLabelVersao"));
    jvLabelVersao->setFont(bold);
    jvLabelVersao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblAtualizacao = new QLabel(this);
    lblAtualizacao->setObjectName(QStringLiteral("lblAtualizacao"));
    lblProjeto->setBuddy(jvbLabelProject);
    lblVersaoCaption->setBuddy(jvLabelVersao);

    auto *header = new QGridLayout;
    header->addWidget(imgLogo, 0, 0, 2, 1);
    header->addWidget(lblProjeto, 0, 1);
    header->addWidget(jvbLabelProject, 0, 2);
    header->addWidget(lblVersaoCaption, 1, 1);
    header->addWidget(jvLabelVersao, 1, 2);
    // The name and the version stand beside their captions; the room left over is on the right.
    header->setColumnStretch(3, 1);

    pgcSobre = new QTabWidget(this);
    pgcSobre->setObjectName(QStringLiteral("pgcSobre"));
    tsSobre = new QWidget(pgcSobre);
    tsSobre->setObjectName(QStringLiteral("tsSobre"));
    pgcSobre->addTab(tsSobre, QString());
    // Two pages kept for later content; their tabs stay hidden while they are empty.
    for (const char *name : {"tsPagina2", "tsPagina3"}) {
        auto *page = new QWidget(pgcSobre);
        page->setObjectName(QString::fromLatin1(name));
        pgcSobre->setTabVisible(pgcSobre->addTab(page, QString()), false);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(pgcSobre, 1);
    // The caption of the update part of a page (the product's box puts it over its button); no
    // page has one yet, so it is not shown.
    lblAtualizacao->setFont(bold);
    lblAtualizacao->hide();
    TFrmSobre::RetranslateUi();
}

void TFrmSobre::RetranslateUi()
{
    lblProjeto->setText(tr("Projeto:"));
    lblVersaoCaption->setText(tr("Versão"));
    lblAtualizacao->setText(tr("Atualização"));
    pgcSobre->setTabText(0, tr("Sobre"));
    // FTitle is kept so the caption can be rebuilt in another language; until set_iTitle runs it
    // is empty and the caption ends after the dash.
    setWindowTitle(tr("Sobre - ") + FTitle);
}

void TFrmSobre::changeEvent(QEvent *aEvent)
{
    // The call is virtual, so in the product's box it also renews the texts of TFrmSobre1.
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(aEvent);
}

void TFrmSobre::set_iTitle(const QString &aValue)
{
    FTitle = aValue;
    setWindowTitle(tr("Sobre - ") + aValue);
}

void TFrmSobre::set_iVersion(const QString &aValue)
{
    FVersion = aValue;
    jvLabelVersao->setText(aValue);
}

void TFrmSobre::set_iProject(const QString &aValue)
{
    FProject = aValue;
    jvbLabelProject->StopScroll();
    jvbLabelProject->setText(aValue);
    jvbLabelProject->setAccessibleName(aValue);
    jvbLabelProject->StartScroll();
}

// ---------------------------------------------------------------------------------------------
// TFrmSobre1

std::function<void(TFrmSobre1 *)> &TFrmSobre1::UpdateHandler()
{
    // Created on the first call, so a handler can be installed before any box exists. The
    // reference returned is the shared variable itself: assigning to it installs the updater for
    // all boxes.
    static std::function<void(TFrmSobre1 *)> handler;
    return handler;
}

TFrmSobre1::TFrmSobre1(QWidget *aOwner) : TFrmSobre(aOwner)
{
    TShellRegistry::Instance(); // the areas (the updater among them) are registered on first use
    setObjectName(QStringLiteral("FrmSobre1"));
    mmoSobre = new QTextBrowser(tsSobre);
    mmoSobre->setObjectName(QStringLiteral("mmoSobre"));
    mmoSobre->setReadOnly(true);
    mmoSobre->setOpenLinks(false);
    lblRecomendo = new QLabel(tsSobre);
    lblRecomendo->setObjectName(QStringLiteral("lblRecomendo"));
    QFont bold = lblRecomendo->font();
    bold.setBold(true);
    lblRecomendo->setFont(bold);
    lblAplicavel = new QLabel(tsSobre);
    lblAplicavel->setObjectName(QStringLiteral("lblAplicavel"));
    btnAtualizar = new QPushButton(tsSobre);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    auto *layout = new QVBoxLayout(tsSobre);
    layout->addWidget(mmoSobre, 1);
    lblAtualizacao->setParent(tsSobre);
    lblAtualizacao->show();
    layout->addWidget(lblAtualizacao);
    layout->addWidget(lblRecomendo);
    layout->addWidget(lblAplicavel);
    layout->addWidget(btnAtualizar, 0, Qt::AlignRight);
    connect(btnAtualizar, &QPushButton::clicked, this, [this] {
        if (UpdateHandler())
            UpdateHandler()(this);
    });
    TFrmSobre1::RetranslateUi();
}

void TFrmSobre1::RetranslateUi()
{
    TFrmSobre::RetranslateUi();
    // Each entry becomes one line and an empty entry a blank line, as between the greeting and the
    // thanks. The last two sentences are joined with + and so share a line.
    const QStringList text{
        tr("Olá!"),
        QString(),
        tr("Obrigado por usar o Quorvel Projects, o programa da Brivo System BR para indexar seus arquivos de "
           "áudio e vídeo com marcas, grupos e notas."),
        QString(),
        tr("Sugestões, críticas e elogios são muito bem-vindos: conte-nos o que achou e visite a página da Brivo "
           "System BR para conhecer nossos outros projetos."),
        QString(),
        tr("ATENÇÃO!"),
        tr("O processo de atualização deste software interrompe a execução atual, então ") +
            tr("é normal o sistema de crash ser acionado após a atualização."),
    };
    mmoSobre->setPlainText(text.join(u'\n'));
    lblRecomendo->setText(tr("Recomendo salvar seu trabalho antes de atualizar..."));
    lblAplicavel->setText(tr("Caso isto seja aplicável à este software"));
    btnAtualizar->setText(tr("Atualizar"));
    // Evaluated only when the texts are set; a handler installed while the box is open enables the
    // button at the next language change.
    btnAtualizar->setEnabled(bool(UpdateHandler()));
    btnAtualizar->setToolTip(UpdateHandler() ? QString()
                                             : tr("A atualização automática ainda não está disponível nesta versão."));
}
