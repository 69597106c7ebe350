#pragma once

// The follow-up controls ("Acompanhamento") exist twice: as a page of the workspace and as the
// reader's own window. Both show the excerpt and the point note under the play position the same
// way; the functions here do it for whichever set of controls they are given.

#include <functional>

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class TGridModel;
class TGridRowsModel;
class TMark;
class TMarkProject;
class TPointNote;
class TPointNoteLink;

struct TFollowUpView
{
    QTabWidget *pgcAcompanha = nullptr;
    QTableView *jvstrngrdAcompanhaMark = nullptr;
    TGridRowsModel *FMarkModel = nullptr;
    QLabel *lblAcompanhaMarkName = nullptr;
    QLabel *lblAcompanhaRepeat = nullptr; // "repetição 2 de 5"; hidden while excerpts play once
    QPlainTextEdit *mmoAcompanhaMarkText = nullptr;
    QLabel *lblAcompanhaPNName = nullptr;
    QPlainTextEdit *mmoAcompanhaPNText = nullptr;
    TGridModel *FLinksModel = nullptr;
};

namespace FollowUp {

// Shows the excerpt of line aLine of aPlayList, once per pass through the list: the mark is
// flagged as shown, its row selected and scrolled to the top, its name and text filled.
// Returns the mark shown now; nullptr when there is none or it was shown already.
TMark *ShowMark(const TFollowUpView &aView, TMarkProject &aProject, const QStringList &aPlayList,
                int aLine);

// The repeat of the excerpt playing ("repetição 2 de 5"); an empty text hides the label.
void ShowRepeat(const TFollowUpView &aView, const QString &aText);

// Shows point note aIndex once: the note is flagged as shown, its name, text and links filled.
// Returns the note shown now; nullptr when there is none or it was shown already.
TPointNote *ShowPointNote(const TFollowUpView &aView, TMarkProject &aProject, int aIndex);

// The links grid from aNote (nothing for a deleted note). Deleted links leave the note at the
// next save: they are neither listed nor followed. aPrepare, when set, sees each listed link.
void FillLinks(const TFollowUpView &aView, TPointNote &aNote,
               const std::function<void(TPointNoteLink &)> &aPrepare = {});

// Follows a link; a failure of its target is logged and the caller goes on.
void FollowLink(TPointNoteLink &aLink);

// Follows each auto-open link of aNote that is not deleted; a link to a file that is not a
// picture (OpensWithoutAsking) is followed only when the user answers Yes.
void OpenAutoOpenLinks(TPointNote &aNote);

} // namespace FollowUp
