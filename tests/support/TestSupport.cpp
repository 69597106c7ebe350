#include "TestSupport.h"

#include <QDir>

#include "common/Util.h"

TTempAppFolder::TTempAppFolder()
{
    SetAppFolder(FDir.path());
}

QString TTempAppFolder::Path() const
{
    return AppFolder();
}

TScriptedDialogs::TScriptedDialogs()
    : FPrevious(&TDialogService::Instance())
{
    TDialogService::SetInstance(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    TDialogService::SetInstance(FPrevious);
}

void TScriptedDialogs::Message(QWidget *, const QString &aCaption, const QString &aText, TIcon aIcon)
{
    Shown.append({QStringLiteral("Message"), aCaption, aText, aIcon});
}

bool TScriptedDialogs::Ask(QWidget *, const QString &aCaption, const QString &aText)
{
    Shown.append({QStringLiteral("Ask"), aCaption, aText, diWarning});
    return FAnswers.isEmpty() ? DefaultAnswer : FAnswers.dequeue();
}

QString TScriptedDialogs::OpenFileName(QWidget *, const QString &aCaption, const QString &, const QString &)
{
    Shown.append({QStringLiteral("OpenFileName"), aCaption, QString(), diNone});
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

QString TScriptedDialogs::ExistingFolder(QWidget *, const QString &aCaption, const QString &)
{
    Shown.append({QStringLiteral("ExistingFolder"), aCaption, QString(), diNone});
    return FFileNames.isEmpty() ? QString() : FFileNames.dequeue();
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TShown &s : Shown)
        texts.append(s.Text);
    return texts;
}

TFixedClock::TFixedClock(const QDateTime &aNow)
    : FNow(aNow)
{
    TClock::SetInstance(this);
}

TFixedClock::~TFixedClock()
{
    TClock::SetInstance(nullptr);
}

TRecordingShell::TRecordingShell()
    : FPrevious(TShellService::Instance())
{
    TShellService::SetInstance(this);
}

TRecordingShell::~TRecordingShell()
{
    TShellService::SetInstance(FPrevious);
}

bool TRecordingShell::OpenTarget(const QString &aTarget)
{
    Calls.append({QString(), aTarget, {}, QString()});
    return true;
}

bool TRecordingShell::StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder)
{
    Calls.append({aProgram, QString(), aArguments, aFolder});
    return true;
}

QString TestData(const QString &aName)
{
    return QStringLiteral(QUORVEL_TEST_DATA "/") + aName;
}
