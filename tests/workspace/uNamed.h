// Widgets of a window found by their object names, as a user finds them by their captions.
#pragma once

#include <QObject>

// The widget (or timer, action) named aName inside aParent; the test stops at once when there is
// none, or none of that kind.
template <class T = QObject> T *Named(const QObject *aParent, const char *aName)
{
    T *found = aParent->findChild<T *>(QLatin1String(aName));
    if (!found)
        qFatal("no child named %s", aName);
    return found;
}
