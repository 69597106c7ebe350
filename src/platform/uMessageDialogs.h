#pragma once

#include "common/uDialogService.h"

// The Widgets dialog service: message boxes with an OK button, warning questions with Yes and No,
// and the standard file and folder pickers. An empty caption becomes the program's title.
class TMessageDialogs : public TDialogService
{
public:
    void Message(QWidget *aParent, const QString &aCaption, const QString &aText, TIcon aIcon = diNone) override;
    bool Ask(QWidget *aParent, const QString &aCaption, const QString &aText) override;
    // aFilter may be in Qt's form ("Vídeos (*.mp4 *.avi);;Todos (*)") or in the "description|mask"
    // form ("Vídeos|*.mp4;*.avi|Todos|*.*").
    QString OpenFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder, const QString &aFilter) override;
    QString ExistingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder) override;
    QString SaveFileName(QWidget *aParent, const QString &aCaption, const QString &aFile, const QString &aFilter) override;
    // The first button is the default, Escape closes the box with -1.
    int Choose(QWidget *aParent, const QString &aCaption, const QString &aText, const QStringList &aButtons) override;

    // "Vídeos|*.mp4;*.avi|Todos|*.*" -> "Vídeos (*.mp4 *.avi);;Todos (*)"; Qt filters unchanged.
    static QString QtFilter(const QString &aFilter);
};
