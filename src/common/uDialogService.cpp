#include "uDialogService.h"

#include <cstdio>

#include "Util.h"

namespace {

// Used where no user interface is installed (command-line tools): messages go to standard
// error, questions are answered No and pickers are cancelled.
class TConsoleDialogs : public TDialogService
{
public:
    void Message(QWidget *, const QString &aCaption, const QString &aText, TIcon) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(aCaption), qPrintable(aText));
    }
    bool Ask(QWidget *, const QString &, const QString &) override { return false; }
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString ExistingFolder(QWidget *, const QString &, const QString &) override { return {}; }
};

TConsoleDialogs gConsole;
TDialogService *gDialogs = &gConsole;

} // namespace

int TDialogService::Choose(QWidget *aParent, const QString &aCaption, const QString &aText, const QStringList &)
{
    Message(aParent, aCaption, aText, diWarning);
    return -1;
}

TDialogService &TDialogService::Instance()
{
    return *gDialogs;
}

void TDialogService::SetInstance(TDialogService *aService)
{
    gDialogs = aService ? aService : &gConsole;
}

void ShowMessage(const QString &aText, const QString &aCaption)
{
    TDialogService::Instance().Message(nullptr, aCaption.isEmpty() ? AppTitle() : aCaption, aText,
                                       TDialogService::diNone);
}

QString TDialogService::SaveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}
