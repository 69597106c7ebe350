#pragma once

// "Verificar links" of the project page: the health of the open project's mark file as
// "quorvel-cli project check" reports it (links whose target is gone, marks and notes beyond the
// media's end, group members that name no mark), and "Procurar em…", which looks for moved link
// targets under a folder and points a link at the one file found there only after the user
// confirms that change. Each changed link is a change of the open project, on its undo stack, to
// be saved with it.

#include <QDialog>

#include "project/uMarkCheck.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TfrmProjetos;

class TfrmCheckLinks : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCheckLinks(TfrmProjetos *aWorkspace);
    // Checks the mark file again and lists what it found.
    void CheckAgain();
    // Asks for a folder and offers each moved target found there.
    void SearchIn();
    const TProjectCheck &Check() const { return FCheck; }

    QLabel *lblSummary;
    QTreeWidget *lstProblems;
    QPushButton *btnSearchIn;
    QPushButton *btnCheckAgain;
    QDialogButtonBox *btnsClose;

private:
    void Fill();
    // Points the open project's link of aProblem at aTarget; false when it is no longer there.
    bool Repair(TCheckProblem &aProblem, const QString &aTarget);
    TfrmProjetos *FWorkspace;
    TProjectCheck FCheck;
};
