#pragma once

// The link window: one link of a point note entered or edited in a small modal window (kind,
// display name, target, automatic opening, and for a link to a mark file the chosen mark). The
// workspace prepares it, shows it modally and takes its content when it closed with "Fechar".

#include <functional>
#include <memory>

#include <QDialog>

#include "project/uMarks.h"

class TGridModel;
namespace Ui { class TfrmNoteLink; }

class TfrmNoteLink : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNoteLink(QWidget *aOwner = nullptr);
    ~TfrmNoteLink() override;

    TPointNoteLinkType iLinkType() const { return FLinkType; }
    // True when the window was closed with "Fechar".
    bool iResult() const { return FResult; }
    bool iEdit() const { return FEdit; }
    // The link being edited; nullptr for a new one.
    TPointNoteLink *iLink() const { return FLink; }
    void setiLink(TPointNoteLink *aLink) { FLink = aLink; }
    // Something was changed since the window was filled or "Desfazer" was pressed.
    bool iModified() const { return FModified; }

    // "Desfazer" shows exactly when a link is edited; the caption over the target says so.
    void SetEdit(bool aEdit);
    void SetLink(const QString &aLink);
    // The combo shows the kind (pnltNone leaves it as it is).
    void SetLinkType(TPointNoteLinkType aType);
    // Empties the mark list (its title stays).
    void ClearMarks();
    // The marks of a linked mark file, offered for the link.
    void SetMarks(const QStringList &aNames);
    // Lists the marks of a mark file (empty when it cannot be viewed). Set, it is asked whenever
    // the target becomes an existing mark file, however it got there (set, dropped or typed), and
    // the mark list shows its answer; a target that is no mark file empties the list.
    using TMarksOf = std::function<QStringList(const QString &aMarkFile)>;
    void SetMarksProvider(TMarksOf aMarksOf) { FMarksOf = std::move(aMarksOf); }
    // Chooses the mark aName in the marks list (nothing when it is not there), as the link being
    // edited had it.
    void ChooseMark(const QString &aName);
    // The focus to the box of the name shown.
    void FocusLinkNameExib();

    // The window's content.
    QString LinkNameExib() const;
    void SetLinkNameExib(const QString &aName);
    QString LinkText() const;
    bool AutoOpen() const;
    void SetAutoOpen(bool aAuto);
    // The mark chosen in the mark list (empty when none).
    QString SelectedMarkName() const;
    // The mark list's model.
    const TGridModel *MarksModel() const { return FMarksModel; }

    // The buttons' actions (also reached by tests).
    void btnDesfazerClick();
    void btnFecharClick();
    void btnCancelarClick();

    // Escape and the window's close button count as "Cancelar".
    void reject() override;

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    const std::unique_ptr<Ui::TfrmNoteLink> ui;
    TGridModel *FMarksModel = nullptr;
    void Modified() { FModified = true; }
    // Text that arrived in the URL box (dropped, pasted or typed and confirmed).
    void UrlArrived(const QString &aText);
    // Paths and addresses dropped on the target edit: only the first counts.
    void TargetDropped(const QStringList &aPaths, const QStringList &aUrls);
    void ApplyLinkCaption();
    // The target changed: the marks of a mark file are listed.
    void TargetChanged();
    // A mark chosen in the list: the display name follows it unless the user gave one.
    void MarkChosen(const QString &aMark);

    TPointNoteLinkType FLinkType = pnltNone;
    bool FResult = false;
    bool FEdit = false;
    TPointNoteLink *FLink = nullptr;
    bool FModified = false;
    bool FTargetTyped = false; // the target was typed (its kind is told when the window closes)
    TMarksOf FMarksOf;
    QString FListedFile;   // the mark file whose marks the list shows
    QString FNameFromMark; // the display name as the last chosen mark gave it
};
