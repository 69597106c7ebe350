#pragma once

// A player's speed control: the box "cmbVelocidade" with the speeds of kPlayRates, and the keys
// - and + (= back to normal speed) anywhere in the box's window outside text boxes.

#include <functional>

#include <QObject>

class QComboBox;
class QWidget;

class TSpeedControl : public QObject
{
    Q_OBJECT
public:
    // The box is made in aParent; aSetRate is called with the speed the user chose.
    TSpeedControl(QWidget *aParent, std::function<void(double)> aSetRate);

    QComboBox *Box() const { return FBox; }
    double Rate() const { return FRate; }
    // The speed now in force (shown without calling back).
    void ShowRate(double aRate);
    // Texts in the language now installed.
    void Retranslate();

private:
    void Choose(double aRate);

    QComboBox *FBox = nullptr;
    std::function<void(double)> FSetRate;
    double FRate = 1.0;
};
