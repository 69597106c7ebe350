#include "ufrmPontosValidos.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/Util.h"
#include "platform/uWidgetsUtil.h"
#include "workspace/core/uWindowPlaces.h"

TfrmPontosValidos::TfrmPontosValidos(QWidget *aOwner)
    : QWidget(aOwner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPontosValidos"));
    FBtnBarra = new QPushButton(this);
    FBtnBarra->setObjectName(QStringLiteral("btnBarra"));
    FBtnMinimizar = new QPushButton(this);
    FBtnMinimizar->setObjectName(QStringLiteral("btnMinimizarRetornar"));
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lstPontosValidos"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(FBtnBarra);
    bar->addWidget(FBtnMinimizar);
    bar->addStretch(1);
    layout->addLayout(bar);
    layout->addWidget(FList, 1);
    connect(FBtnBarra, &QPushButton::clicked, this, &TfrmPontosValidos::Barra);
    connect(FBtnMinimizar, &QPushButton::clicked, this, &TfrmPontosValidos::MinimizarRetornar);
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { emit Chosen(ChosenName()); });
    // Enter on a name does what the double-click does.
    connect(FList, &QListWidget::itemActivated, this, [this] { emit Chosen(ChosenName()); });
    Retranslate();
    resize(300, kExpandedHeight);

    bool placed = false;
    const QRect place = TWindowPlace::PontosValidos(AppFolder()).Read(geometry(), &placed);
    if (placed)
        move(place.topLeft());
    else
        CentreOnOwner(this, aOwner); // where the user has not put it yet
}

TfrmPontosValidos::~TfrmPontosValidos()
{
    SavePosition(FParked ? FSavedPos : pos());
}

void TfrmPontosValidos::Retranslate()
{
    // Only an empty title is filled, so one set by the creator survives a change of language.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("Pontos válidos"));
    FBtnBarra->setText(tr("Barra"));
    FBtnMinimizar->setText(tr("Minimizar/Retornar"));
    FList->setAccessibleName(tr("Pontos válidos"));
}

void TfrmPontosValidos::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(aEvent);
}

void TfrmPontosValidos::SetNames(const QStringList &aNames)
{
    FList->clear();
    FList->addItems(aNames);
}

QString TfrmPontosValidos::ChosenName() const
{
    const QList<QListWidgetItem *> selected = FList->selectedItems();
    return selected.isEmpty() ? QStringLiteral("None") : selected.first()->text();
}

void TfrmPontosValidos::SetBarra(bool aBarra)
{
    FBarra = aBarra;
    FList->setVisible(!aBarra);
    if (aBarra) {
        setMinimumHeight(0);
        // The list is hidden first so that it no longer counts in the size hint. If the buttons
        // need 82 pixels, the height becomes 82 instead of 70.
        resize(width(), qMax(kBarHeight, minimumSizeHint().height()));
    } else {
        resize(width(), kExpandedHeight);
    }
}

void TfrmPontosValidos::Barra()
{
    // Goes by the real height, not FBarra: a window the user shrank to 300 expands to 455.
    SetBarra(height() >= kExpandedHeight);
}

void TfrmPontosValidos::MinimizarRetornar()
{
    const int parkedTop = ScreenHeight() - kParkedFromBottom;
    // On a screen 1080 high the parked top is 930; a window above that is parked, one at or below
    // it returns.
    if (y() < parkedTop) {
        if (!FBarra)
            SetBarra(true);
        FSavedPos = pos();
        FParked = true;
        SavePosition(FSavedPos);
        move(0, parkedTop);
    } else {
        // A window dragged down by hand was not parked and has no place to return to, so it stays
        // there and only unfolds.
        if (FParked)
            move(FSavedPos);
        FParked = false;
        if (FBarra)
            SetBarra(false);
    }
}

void TfrmPontosValidos::SavePosition(const QPoint &aPos)
{
    TWindowPlace::PontosValidos(AppFolder()).Write(QRect(aPos, size()));
}

int TfrmPontosValidos::ScreenHeight() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}
