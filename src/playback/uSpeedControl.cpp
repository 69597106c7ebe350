#include "uSpeedControl.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QShortcut>
#include <QSignalBlocker>

#include "playback/core/uPlayerLogic.h"
#include "widgets/uTextInput.h"

TSpeedControl::TSpeedControl(QWidget *aParent, std::function<void(double)> aSetRate)
    : QObject(aParent), FSetRate(std::move(aSetRate))
{
    FBox = new QComboBox(aParent);
    FBox->setObjectName(QStringLiteral("cmbVelocidade"));
    FBox->setFocusPolicy(Qt::TabFocus);
    for (int i = 0; i < kPlayRateCount; ++i)
        FBox->addItem(QString(), kPlayRates[i]);
    FBox->setCurrentIndex(PlayRateIndex(FRate));
    connect(FBox, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
        if (aIndex >= 0 && aIndex < kPlayRateCount)
            Choose(kPlayRates[aIndex]);
    });
    const struct {
        QKeySequence Key;
        int Steps; // 0: normal speed
    } keys[] = {{QKeySequence(Qt::Key_Minus), -1}, {QKeySequence(Qt::Key_Plus), 1},
                {QKeySequence(Qt::SHIFT | Qt::Key_Plus), 1}, {QKeySequence(Qt::Key_Equal), 0}};
    for (const auto &key : keys) {
        auto *shortcut = new QShortcut(key.Key, aParent);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, steps = key.Steps] {
            if (TakesText(QApplication::focusWidget()))
                return;
            Choose(steps == 0 ? 1.0 : StepPlayRate(FRate, steps));
        });
    }
    Retranslate();
}

void TSpeedControl::Choose(double aRate)
{
    ShowRate(aRate);
    if (FSetRate)
        FSetRate(aRate);
}

void TSpeedControl::ShowRate(double aRate)
{
    FRate = aRate;
    const QSignalBlocker block(FBox);
    FBox->setCurrentIndex(PlayRateIndex(aRate));
}

void TSpeedControl::Retranslate()
{
    FBox->setToolTip(tr("Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)"));
    FBox->setAccessibleName(tr("Velocidade"));
    // The decimal separator of the language shown.
    const QString separator = tr(",", "separador decimal da velocidade");
    const QChar point = separator.isEmpty() ? QLatin1Char(',') : separator.at(0);
    for (int i = 0; i < kPlayRateCount && i < FBox->count(); ++i)
        FBox->setItemText(i, PlayRateText(kPlayRates[i], point));
}
