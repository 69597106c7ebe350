#pragma once

#include <exception>
#include <stdexcept>

#include <QString>

// Failure of a text-to-number (or hexadecimal) conversion that reaches the caller.
class TConvertError : public std::runtime_error
{
public:
    explicit TConvertError(const QString &aMessage) : std::runtime_error(aMessage.toStdString()) {}
};

// Failure to read or write a file that reaches the caller (the log writer, for one).
class TFileError : public std::runtime_error
{
public:
    explicit TFileError(const QString &aMessage) : std::runtime_error(aMessage.toStdString()) {}
};

// A silent abort: abandons the current action without a message (logged as "Abort exception.").
class TAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// Turns failures into the program's Portuguese messages and files them in the activity log.
class TMyException
{
public:
    QString iLogString() const { return FLogString; }
    // Records aValue as the last message and files it in the activity log under an "Exception"
    // entry. Never throws: when the log cannot be written the line stays in LogBuffer.
    void SetiLogString(const QString &aValue);
    // Logs a failure that nobody handled; aSender names where it escaped (may be empty).
    void AppException(const QString &aSender, std::exception_ptr aError);
    // The message logged for a failure (the table of failure kinds).
    static QString MessageFor(std::exception_ptr aError);

private:
    QString FLogString;
};

// The program-wide exception logger.
TMyException &MyException();
