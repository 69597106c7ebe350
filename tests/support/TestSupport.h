#pragma once

#include <cstdlib>
#include <functional>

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
        QString Kind; // "Message", "Ask", "OpenFileName", "ExistingFolder"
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

    void SetNextAnswer(bool aYes) { FAnswers.enqueue(aYes); }
    void SetNextFileName(const QString &aName) { FFileNames.enqueue(aName); }
    QList<TShown> Shown;
    QStringList Texts() const;
    bool DefaultAnswer = false; // when no answer is queued

private:
    QQueue<bool> FAnswers;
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

// For tests that need a real X11 window: falls back to offscreen when no display is set, so the
// test can QSKIP instead of aborting.
#define QUORVEL_X11_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qgetenv("DISPLAY").isEmpty())                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
