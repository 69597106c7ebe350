#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Regras para nomes": the naming rules of media files that are to get a mark project, shown
// read-only from the link label of the page "Arquivos".
class TfrmRegrasNomes : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRegrasNomes(QWidget *aOwner = nullptr);

    // The text of the rules in the current language.
    static QString RulesText();

    QPlainTextEdit *mmoRegras = nullptr;
    QPushButton *btnFechar = nullptr;
};
