#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Edição de lista de máscaras": the masks of the page "Arquivos" as a check list; every change
// is saved at once to the masks file.
class TfrmEditMasksIni : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditMasksIni(QWidget *aOwner = nullptr);

    // The list shown and the file every change is saved to.
    void SetMasks(const QStringList &aMasks, const QString &aFileName);
    QStringList Masks() const;

    // "Inserir": the edit's mask goes to the end of the list, the list is saved, the edit emptied.
    void Inserir();
    // "Apagar Selecionados": every checked mask goes, then the list is saved.
    void ApagarSelecionados();

    QLineEdit *edtMascara = nullptr;
    QPushButton *btnInserir = nullptr;
    QListWidget *chklstMasks = nullptr;
    QPushButton *btnApagarSelecionados = nullptr;
    QPushButton *btnFechar = nullptr;

private:
    bool Save();
    QString FFileName;
};
