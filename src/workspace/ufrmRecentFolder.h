#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFolderBrowserPanel;

// "Recent Folder": names a folder of the folder browser as a recent folder ("Insert" mode, closes
// after inserting) or edits the list of recent folders ("Edit" mode: double-click an entry to
// load it, change its folder, delete checked entries). Every change goes to "Recent.inx" at once.
class TfrmRecentFolder : public QDialog
{
    Q_OBJECT
public:
    TfrmRecentFolder(TFolderBrowserPanel *aBrowser, QWidget *aOwner = nullptr);

    // "Edit" enables the list and "Apagar Selecionados"; any other mode closes after inserting.
    void ShowForm(const QString &aMode);
    // The names of the list "Nomes existentes" and the folder label.
    void SetNames(const QStringList &aNames);
    void SetFolderText(const QString &aText);
    bool InsereFecha() const { return FInsereFecha; }

    // The buttons' actions.
    void Inserir();
    void MudarPasta();
    void ApagarSelecionados();
    void NomesDblClick();

    QLineEdit *edtNome = nullptr;
    QPushButton *btnInserir = nullptr;
    QLabel *lblPasta = nullptr;
    QPushButton *btnMudarPasta = nullptr;
    QListWidget *chklstNomes = nullptr;
    QPushButton *btnApagarSelecionados = nullptr;
    QPushButton *btnFechar = nullptr;

private:
    void AddName(const QString &aName);
    TFolderBrowserPanel *FBrowser = nullptr;
    bool FInsereFecha = true;
};
