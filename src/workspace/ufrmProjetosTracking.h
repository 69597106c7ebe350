#pragma once

#include <array>
#include <memory>

#include <QPointer>

#include "playback/core/uTrackingPass.h"
#include <QWidget>

class TFollowUpMarksModel;
class TGridModel;
class TMarkPicture;
class TPointNote;
class TfrmPontosValidos;
class TMarksPanel;
class TOpenProject;
class TPointNotePanel;
class TWorkspaceOptions;
class TWorkspacePlayer;
struct TFollowUpView;
namespace Ui { class TAcompanhaPanel; }

// Left page "Acompanhamento": the mark and the note under the play position, and the tracking
// pass that keeps them current while excerpts or a group play.
//   ufrmProjetosTracking.cpp         the follow-up page and the tracking pass
//   ufrmProjetosTrackingPontos.cpp   the three "Pontos válidos" windows
class TAcompanhaPanel : public QWidget
{
    Q_OBJECT
public:
    // Follows aOpen; the "Pontos válidos" windows list and move what aMarks and aNotes show.
    TAcompanhaPanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TMarksPanel &aMarks, TPointNotePanel &aNotes,
                    QWidget *aParent = nullptr);
    ~TAcompanhaPanel() override;

    // The player the tracking follows (handed over once it is made; nullptr: none).
    void SetPlayer(TWorkspacePlayer *aPlayer) { FPlayer = aPlayer; }

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();
    void ShowFirstPages();

    // The excerpt list: one row per line, one empty row at the end.
    void FillAcompanhaMarks(const QStringList &aNames);
    // Shows line aLine of the player's excerpt list (once per pass through the list).
    void MarkShow(int aLine);
    // Shows point note aIndex of the project, pauses the player and opens its auto-open links.
    void PointNoteShow(int aIndex);
    // The links grid from aNote (nothing for a deleted note).
    void FillAcompanhaLinks(TPointNote &aNote);

    // Starts one tracking pass: its three steps (read the position, point notes, marks) run in
    // this order as queued calls on the user-interface thread; other events may run between them.
    void StartTrackingPass();

    // Follow-up double-clicks (rows from 1).
    void jvstrngrdAcompanhaMarkDblClick(int aRow);
    void jvstrngrdAcompanhaPNLinksDblClick(int aRow);

    // "Pontos válidos" windows (kinds "MarkIni", "MarkFim", "PointNote"): open one, the name
    // chosen in it, close (hide) one; the window of a kind, nullptr before first use.
    void OpenPontosValidos(const QString &aForm);
    void PontosValidosChosen(const QString &aForm, const QString &aName);
    void ClosePontosValidos(const QString &aForm);
    TfrmPontosValidos *PontosValidos(const QString &aForm) const;
    // The names a "Pontos válidos" window of a kind lists: those of the marks grid or the notes
    // grid, in their order.
    QStringList PontosValidosNames(const QString &aForm) const;

    // The follow-up grids' models.
    TFollowUpMarksModel *MarksModel() const { return FAcompanhaMarkModel; }
    TGridModel *LinksModel() const { return FAcompanhaPNLinksModel; }
    // The picture of the mark shown (hidden for audio).
    TMarkPicture *MarkPicture() const { return FMarkPicture; }

private:
    void SetupPontosValidos();
    void ReadPositionStep(const std::shared_ptr<qint32> &aPoint);
    void PointNotesStep(qint32 aPoint);
    void MarksStep(qint32 aPoint);
    // Playing, with the project open for editing and its media loaded.
    bool TrackingApplies() const;
    void ShowFollowUpPage();
    // The follow-up controls of this page.
    TFollowUpView View() const;

    const std::unique_ptr<Ui::TAcompanhaPanel> ui;
    TOpenProject &FOpen;
    const TWorkspaceOptions &FOptions;
    TMarksPanel &FMarks;
    TPointNotePanel &FNotes;
    TWorkspacePlayer *FPlayer = nullptr;
    TFollowUpMarksModel *FAcompanhaMarkModel = nullptr; // jvstrngrdAcompanhaMark
    TGridModel *FAcompanhaPNLinksModel = nullptr;       // jvstrngrdAcompanhaPNLinks
    TMarkPicture *FMarkPicture = nullptr;               // under lblAcompanhaMarkName
    std::array<QPointer<TfrmPontosValidos>, 3> FPontosValidos;
    TTrackingLines FTrackingLines; // the play list's marks, kept between passes
    TPointNoteWatch FNoteWatch;    // the notes passed by play, between passes
};
