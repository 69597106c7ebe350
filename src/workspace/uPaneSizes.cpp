#include "uPaneSizes.h"

#include <QSplitter>
#include <QStringList>

#include "common/uMyIniFile.h"
#include "common/uProgramState.h"

namespace {
// A pane narrower than this is taken as put aside, not as sized by the user.
constexpr int kSliver = 8;

QString PanesFile()
{
    const QString folder = UserFolder();
    if (folder.isEmpty())
        return QString();
    return folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("Panes.ini");
}
} // namespace

void RestorePaneSizes(QWidget *aWindow)
{
    const QString file = PanesFile();
    if (!aWindow || file.isEmpty())
        return;
    const TMyIniFile ini(file);
    for (QSplitter *splitter : aWindow->findChildren<QSplitter *>()) {
        if (splitter->objectName().isEmpty())
            continue;
        const QStringList parts =
            ini.ReadString(aWindow->objectName(), splitter->objectName(), QString()).split(u',', Qt::SkipEmptyParts);
        if (parts.size() != splitter->count())
            continue;
        QList<int> sizes;
        for (const QString &part : parts) {
            bool ok = false;
            const int size = part.trimmed().toInt(&ok);
            if (!ok || size < 0)
                break;
            sizes.append(size);
        }
        if (sizes.size() == splitter->count())
            splitter->setSizes(sizes);
    }
}

void SavePaneSizes(QWidget *aWindow)
{
    const QString file = PanesFile();
    if (!aWindow || file.isEmpty())
        return;
    TMyIniFile ini(file);
    bool changed = false;
    for (QSplitter *splitter : aWindow->findChildren<QSplitter *>()) {
        if (splitter->objectName().isEmpty())
            continue;
        const QList<int> sizes = splitter->sizes();
        QStringList parts;
        bool sliver = false;
        for (const int size : sizes) {
            sliver = sliver || size < kSliver;
            parts.append(QString::number(size));
        }
        if (sliver || parts.isEmpty())
            continue;
        ini.WriteString(aWindow->objectName(), splitter->objectName(), parts.join(u','));
        changed = true;
    }
    if (changed)
        ini.UpdateFile();
}
