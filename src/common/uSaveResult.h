#pragma once

#include <QString>

// The outcome of an explicit save: success, or failure with the reason as the system gave it
// ("No space left on device", "Permission denied", ...) inside a message for the user.
struct TSaveResult
{
    bool FOk = true;
    QString FError;

    static TSaveResult Ok() { return {}; }
    static TSaveResult Failed(const QString &aError) { return {false, aError}; }

    explicit operator bool() const { return FOk; }
    // The message of a failure; empty on success.
    const QString &Error() const { return FError; }
};
