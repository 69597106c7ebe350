#include "uFollowUpView.h"

#include <exception>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>

#include "common/uDialogService.h"
#include "common/uException.h"
#include "project/uMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uNoteLinkRules.h"

namespace FollowUp {

void ShowRepeat(const TFollowUpView &aView, const QString &aText)
{
    if (!aView.lblAcompanhaRepeat)
        return;
    if (aView.lblAcompanhaRepeat->text() != aText)
        aView.lblAcompanhaRepeat->setText(aText);
    aView.lblAcompanhaRepeat->setVisible(!aText.isEmpty());
}

namespace {
constexpr int kMarksPage = 0; // pages of pgcAcompanha
constexpr int kNotesPage = 1;
} // namespace

TMark *ShowMark(const TFollowUpView &aView, TMarkProject &aProject, const QStringList &aPlayList,
                int aLine)
{
    // The range test comes first because at() needs a valid index; iMark is read only after
    // GetMark has succeeded.
    if (aLine < 0 || aLine >= aPlayList.size() || !aProject.GetMark(aPlayList.at(aLine)))
        return nullptr;
    TMark *mark = aProject.iMark();
    if (mark->isShowing())
        return nullptr;
    mark->setisShowing(true);
    aView.pgcAcompanha->setCurrentIndex(kMarksPage);
    const int row = aView.FMarkModel->FindRow(0, mark->iNome(), Qt::CaseSensitive);
    // FindRow's result is used as counting from 1, so 3 selects model row 2. Below 1 the selection
    // stays, but name and text are still filled.
    if (row >= 1) {
        const QModelIndex index = aView.FMarkModel->index(row - 1, 0);
        aView.jvstrngrdAcompanhaMark->setCurrentIndex(index);
        aView.jvstrngrdAcompanhaMark->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
    aView.lblAcompanhaMarkName->setText(mark->iNome());
    aView.mmoAcompanhaMarkText->setPlainText(mark->iText().join(QLatin1Char('\n')));
    return mark;
}

TPointNote *ShowPointNote(const TFollowUpView &aView, TMarkProject &aProject, int aIndex)
{
    if (aIndex < 0 || aIndex >= aProject.iCountNotes() || !aProject.GetPointNote(aIndex))
        return nullptr;
    TPointNote *note = aProject.iPointNote();
    if (note->isShowing())
        return nullptr;
    note->setisShowing(true);
    aView.pgcAcompanha->setCurrentIndex(kNotesPage);
    aView.lblAcompanhaPNName->setText(note->iName());
    aView.mmoAcompanhaPNText->setPlainText(note->iText().join(QLatin1Char('\n')));
    return note;
}

void FillLinks(const TFollowUpView &aView, TPointNote &aNote,
               const std::function<void(TPointNoteLink &)> &aPrepare)
{
    // Returning before Clear leaves the grid's present rows as they are.
    if (aNote.isDeleted())
        return;
    aView.FLinksModel->Clear();
    QList<QStringList> rows;
    for (int i = 0; i < aNote.iLinkCount(); ++i) {
        TPointNoteLink *link = aNote.LinkAt(i);
        // Skipped links take no row, so grid rows can differ from link indexes: with link 1 of 0,
        // 1, 2 deleted, row 1 shows link 2.
        if (!link || link->isDeleted())
            continue;
        // Runs before the row is built, so what it changes in the link shows in the grid.
        if (aPrepare)
            aPrepare(*link);
        rows.append({link->iAutoOpen() ? QStringLiteral("Auto") : QString(), link->iNomeExibicao()});
    }
    aView.FLinksModel->AppendRows(rows);
}

void FollowLink(TPointNoteLink &aLink)
{
    try {
        aLink.Jump();
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception end here; others reach the caller.
        MyException().SetiLogString(QString::fromLocal8Bit(e.what()));
    }
}

void OpenAutoOpenLinks(TPointNote &aNote)
{
    for (int i = 0; i < aNote.iLinkCount(); ++i) {
        TPointNoteLink *link = aNote.LinkAt(i);
        if (!link || link->isDeleted() || !link->iAutoOpen())
            continue;
        if (!OpensWithoutAsking(*link)
            && !TDialogService::Instance().Ask(nullptr, QString(),
                                               QCoreApplication::translate("FollowUp",
                                                                           "A nota \"%1\" abre o arquivo \"%2\" "
                                                                           "(link \"%3\"). Abrir o arquivo?")
                                                   .arg(aNote.iName(), link->iLink(), link->iNomeExibicao())))
            continue;
        FollowLink(*link);
    }
}

} // namespace FollowUp
