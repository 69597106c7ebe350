#pragma once

#include <cstdlib>
#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

#include "common/uClock.h"
#include "common/uDialogService.h"
#include "common/uShellService.h"

// A temporary AppFolder (and documents folder) for one test; restores nothing on purpose: every
// test case that needs a clean folder makes its own.
class TTempAppFolder
{
public:
    TTempAppFolder();
    QString Path() const; // ends in "/"
    QString File(const QString &aName) const { return Path() + aName; }

private:
    QTemporaryDir FDir;
};

// Answers dialogs from a script and records every one shown.
class TScriptedDialogs : public TDialogService
{
public:
    struct TShown {
        QString Kind; // "Message", "Ask", "OpenFileName", "ExistingFolder", "SaveFileName"
        QString Caption;
        QString Text;
        TIcon Icon = diNone;
    };
    TScriptedDialogs();
    ~TScriptedDialogs() override;

    void Message(QWidget *aParent, const QString &aCaption, const QString &aText, TIcon aIcon) override;
    bool Ask(QWidget *aParent, const QString &aCaption, const QString &aText) override;
    QString OpenFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder, const QString &aFilter) override;
    QString ExistingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder) override;
    QString SaveFileName(QWidget *aParent, const QString &aCaption, const QString &aFile, const QString &aFilter) override;
    // Answers from SetNextChoice, else -1 (closed); recorded as "Choose" with the buttons after
    // the text, one a line.
    int Choose(QWidget *aParent, const QString &aCaption, const QString &aText, const QStringList &aButtons) override;

    bool ShowsWindows() const override { return !Windowless; }
    bool Windowless = false; // as QUORVEL_DIALOGS=stderr: no window of its own opens

    void SetNextAnswer(bool aYes) { FAnswers.enqueue(aYes); }
    void SetNextChoice(int aIndex) { FChoices.enqueue(aIndex); }
    void SetNextFileName(const QString &aName) { FFileNames.enqueue(aName); }
    QList<TShown> Shown;
    QStringList Texts() const;
    bool DefaultAnswer = false; // when no answer is queued
    // Run once, inside the next question (Ask) before it is answered: what the event loop of a
    // real message box may deliver meanwhile (the program closed by a signal or a logout).
    std::function<void()> DuringNextAsk;

private:
    QQueue<bool> FAnswers;
    QQueue<int> FChoices;
    QQueue<QString> FFileNames;
    TDialogService *FPrevious = nullptr;
};

class TFixedClock : public TClock
{
public:
    explicit TFixedClock(const QDateTime &aNow);
    ~TFixedClock() override;
    QDateTime Now() const override { return FNow; }
    void Set(const QDateTime &aNow) { FNow = aNow; }

private:
    QDateTime FNow;
};

// Records what would have been opened or started.
class TRecordingShell : public TShellService
{
public:
    struct TCall {
        QString Program; // empty for OpenTarget
        QString Target;
        QStringList Arguments;
        QString Folder;
    };
    TRecordingShell();
    ~TRecordingShell() override;
    bool OpenTarget(const QString &aTarget) override;
    bool StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder) override;
    QList<TCall> Calls;

private:
    TShellService *FPrevious = nullptr;
};

// Path of a committed fixture.
QString TestData(const QString &aName);

// Files as a test reads them back: all bytes (empty when unreadable) and the lines of a text file
// in the program's own encodings (empty when unreadable).
QByteArray ReadBytes(const QString &aName);
QStringList ReadLines(const QString &aName);

// One run of the command-line tool quorvel-cli.
struct TCliRun {
    int Code = -1; // -1 not started, -2 crashed or timed out
    QByteArray Out;
    QString Err;
    // Standard output as lines (without the empty one after the last line end).
    QStringList OutLines() const;
};
// Runs quorvel-cli with aArgs, writes aInput to its standard input and waits up to 60 s.
TCliRun RunCliTool(const QStringList &aArgs, const QByteArray &aInput = QByteArray());

// Copies the built translations (bin/Langs/Quorvel/*.qm) into AppFolder's "Langs/Quorvel", where
// the program looks for them. False when they are not built or cannot be copied.
bool CopyTranslations(const QString &aAppFolder);

// A strict run (QUORVEL_TEST_STRICT set and not "0", as scripts/test.sh does) may skip nothing
// for a missing environment: a display, sound or mail server that cannot be reached fails the
// test and says why.
bool StrictTestRun();

// Skips the current test with aReason (a QString or text) when aCondition does not hold; in a
// strict run the test fails instead.
#define QUORVEL_REQUIRE_ENVIRONMENT(aCondition, aReason)                                           \
    do {                                                                                           \
        if (!(aCondition)) {                                                                       \
            const QString quorvelReason_ = QString(aReason);                                      \
            if (StrictTestRun())                                                                   \
                QFAIL(qPrintable(QStringLiteral("missing test environment: ") + quorvelReason_));  \
            QSKIP(qPrintable(quorvelReason_));                                                     \
        }                                                                                          \
    } while (false)
