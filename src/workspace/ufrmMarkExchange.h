#pragma once

// "Exportar marcas…" and "Importar marcas…" of the project page: the open project's marks (and,
// on request, its point notes) written to or read from the formats other tools use, through the
// exchange layer the command line uses too. An import is one change on the open project's undo
// stack; what it changed and skipped is listed in a dialog afterwards.

#include <functional>

#include <QDialog>
#include <QList>
#include "project/uMarkExchange.h"
#include "workspace/uProjectUndo.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfrmProjetos;
class TMark;
class TMarkGroup;
class TMarkProject;
class TOpenProject;
class TPointNote;

// The entries of an import added to the open project (ImportEntries, as the command line adds
// them) as one change: undo deletes the marks and notes it added and gives the groups their
// members back; redo brings them back. It finds what it added by name, so it outlives "Salvar":
// what a save dropped (saved deleted) is made again from what the command kept of it.
class TImportMarksCommand : public TNamedCommand
{
public:
    TImportMarksCommand(TOpenProject &aOpen, const QList<TExchangeEntry> &aEntries, const QString &aGroup,
                        const TImportResult &aRead);
    // Another addition made as an import makes it: aAdd adds to the project and reports into the
    // result (CopyEntities, for one); aText names the change on the undo stack.
    using TAddition = std::function<void(TMarkProject &aProject, TImportResult &aResult)>;
    TImportMarksCommand(TOpenProject &aOpen, TAddition aAdd, const QString &aText);
    void undo() override;
    void redo() override;
    // What was read and what the import did (filled by the first redo).
    const TImportResult &Result() const { return FResult; }
    // Called after each redo and undo that added or took back point notes (the notes grid is
    // filled by its page, not from the open project's signals).
    std::function<void()> NotesShown;

private:
    // The first redo: the addition made, and what it added kept.
    void Add(TMarkProject &aProject);
    TOpenProject &FOpen;
    TAddition FAdd; // until the first redo made the addition
    TImportResult FResult;
    bool FDone = false;
    std::vector<TKeptMark> FMarks;
    std::vector<TKeptNote> FNotes;
    struct TGroupChange {
        QString Group;
        QStringList Before, After;
        bool Created;
        QString Colour; // of a group the addition made
        int Repetir;
    };
    std::vector<TGroupChange> FGroups;
};

// What a TImportMarksCommand of the workspace calls as its NotesShown: the notes grid of
// aWorkspace filled again from the open project.
std::function<void()> NotesGridRefill(TfrmProjetos *aWorkspace);

// Chooses a format, a group and "Com notas", and the file to write.
class TfrmExportMarks : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExportMarks(TfrmProjetos *aWorkspace);
    // Writes the file (the dialog closes) or tells why not (it stays).
    void Export();

    QComboBox *cmbFormat;
    QComboBox *cmbGroup;
    QCheckBox *chkNotes;
    QLineEdit *edtFile;
    QPushButton *btnBrowse;
    QDialogButtonBox *btnsOkCancel;

private:
    void FormatChanged();
    void Browse();
    TfrmProjetos *FWorkspace;
};

// Chooses the file to read, its format, the group the marks join and "Com notas".
class TfrmImportMarks : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportMarks(TfrmProjetos *aWorkspace);
    // Imports (the dialog closes and the list of changes opens) or tells why not (it stays).
    void Import();

    QLineEdit *edtFile;
    QPushButton *btnBrowse;
    QComboBox *cmbFormat;
    QComboBox *cmbGroup;
    QCheckBox *chkNotes;
    QDialogButtonBox *btnsOkCancel;

private:
    void Browse();
    void FileChanged();
    TfrmProjetos *FWorkspace;
};

// What an import changed and skipped.
class TfrmImportReport : public QDialog
{
    Q_OBJECT
public:
    TfrmImportReport(QWidget *aParent, const QString &aSummary, const QStringList &aLines);
    QLabel *lblSummary;
    QPlainTextEdit *mmoReport;
    QDialogButtonBox *btnsClose;
};

// The file name filter text of aFormat ("WebVTT (*.vtt)").
QString ExchangeFormatFilter(TExchangeFormat aFormat);
