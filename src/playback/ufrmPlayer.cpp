#include "ufrmPlayer.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Util.h"

TfrmPlayer::TfrmPlayer(QWidget *aOwner)
    : QWidget(aOwner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPlayer"));
    setWindowTitle(tr("Player"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(640, 400);
}

// The event is refused in every case, so the object stays ready for the next detach; hiding is the
// whole effect of a permitted close.
void TfrmPlayer::closeEvent(QCloseEvent *aEvent)
{
    aEvent->ignore();
    if (FCanClose)
        hide();
}

TFullScreenForm::TFullScreenForm(QWidget *aOwner)
    : QDialog(aOwner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FullScreenForm"));
    setStyleSheet(QStringLiteral("background-color: black;"));
    setModal(true);
}

void TFullScreenForm::done(int aResult)
{
    emit Closing();
    QDialog::done(aResult);
}

// Enter and space carry text too and close the form; arrow and function keys carry none and go on
// to QDialog. accept ends the exec in FullScreen.
void TFullScreenForm::keyPressEvent(QKeyEvent *aEvent)
{
    if (aEvent->key() == Qt::Key_Escape || !aEvent->text().isEmpty()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(aEvent);
}

QString TfrmNOExecInfo::ConverterUrl()
{
    return QStringLiteral("https://handbrake.fr/");
}

QString TfrmNOExecInfo::Text() const
{
    const auto *text = findChild<QTextBrowser *>(QStringLiteral("redtInfo"));
    return text ? text->toPlainText() : QString();
}

TfrmNOExecInfo::TfrmNOExecInfo(QWidget *aOwner)
    : QDialog(aOwner)
{
    setObjectName(QStringLiteral("frmNOExecInfo"));
    setWindowTitle(tr("Erro na execução da mídia"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("redtInfo"));
    // Keeps the browser from loading the link into itself; the click arrives as anchorClicked and
    // goes to ShellOpen.
    text->setOpenLinks(false);
    const QString url = ConverterUrl();
    // The first arg call fills %1 to %9 in one pass, with %7 used twice for the link and its text;
    // the second fills the two left over, %10 and %11.
    text->setHtml(QStringLiteral("<p>%1</p><p>%2</p><p>%3</p><ol><li>%4</li><li>%5</li><li>%6 "
                                 "<a href=\"%7\">%7</a></li></ol><p>%8</p><p>%9</p><p>%10<br>%11</p>")
                      .arg(tr("Olá!"), tr("Não foi possivel executar a mídia selecionada."), tr("Tente o seguinte:"),
                           tr("Feche esta mensagem e tente executar o arquivo novamente."),
                           tr("Em Configurações aumente o tempo para resolver o vídeo, até 5 segundos em "
                              "computadores mais lentos, e tente novamente."),
                           tr("Converta o arquivo para outro formato e tente abri-lo aqui novamente, com um "
                              "conversor como o de"),
                           url,
                           tr("Se nada disso resolver, reinicie o programa e não execute mais este arquivo."),
                           tr("Obrigado!"))
                      .arg(tr("Sem mais"), tr("O Desenvolvedor")));
    connect(text, &QTextBrowser::anchorClicked, this,
            [](const QUrl &aUrl) { ShellOpen(aUrl.toString(), QStringLiteral("URL")); });
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(520, 420);
}

TAudioAnimation::TAudioAnimation(QWidget *aParent)
    : QWidget(aParent), FTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("jvGifAnim1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 28, 40));
    setPalette(pal);
    FTimer->setInterval(120);
    connect(FTimer, &QTimer::timeout, this, [this] {
        FFrame = (FFrame + 1) % 24;
        update();
    });
}

// Stopping leaves FFrame as it is, so the bars freeze and later go on from the same picture.
void TAudioAnimation::SetAnimated(bool aOn)
{
    if (aOn)
        FTimer->start();
    else
        FTimer->stop();
}

bool TAudioAnimation::IsAnimated() const
{
    return FTimer->isActive();
}

void TAudioAnimation::paintEvent(QPaintEvent *)
{
    // Equaliser bars whose heights move while the audio plays.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bars = 9;
    // Nine bars and ten gaps of equal width: 190 pixels give w = 10, with bars at x = 10, 30 and
    // so on up to 170.
    const int w = width() / (bars * 2 + 1);
    const int maxH = height() * 2 / 3;
    for (int i = 0; i < bars; ++i) {
        // A triangle wave: level climbs from 0 to 12 and falls back, and i * 5 puts the bars out
        // of step. FFrame 2 and bar 1 give phase 11 and level 11; with maxH 100 the height is 93.
        // Level 0 gives a fifth of maxH, level 12 all of it. The picture repeats every 8 frames.
        const int phase = (FFrame * 3 + i * 5) % 24;
        const int level = phase < 12 ? phase : 24 - phase;
        const int h = qMax(4, maxH * (3 + level) / 15);
        const QRect r((2 * i + 1) * w, (height() - h) / 2, w, h);
        p.fillRect(r, QColor(80, 170, 230, 200));
    }
}

void TAudioAnimation::mousePressEvent(QMouseEvent *)
{
    emit Clicked();
}
