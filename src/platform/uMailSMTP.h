#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Problem reports by e-mail through libcurl's SMTP client.
//
// The client greets with EHLO and falls back to HELO when the server refuses EHLO, upgrades the
// connection to TLS when the server offers STARTTLS (certificates are verified), and sends the
// account name and password only when the server offers authentication. With a password the
// connection must be secure: port 465 speaks TLS from the start, any other port must offer
// STARTTLS, or nothing is sent; only a server on this machine may be given the password in the
// clear, and only when the user allowed it (AllowPlainLocal). The password is never written into
// an error text.

// The server side of a sending: host, port, account.
struct TMailServer {
    QString Host;
    int Port = 26;
    QString UserName; // account name; empty: no authentication
    QString Password;
    int ConnectTimeoutMs = 15000; // connecting (name lookup included)
    int TimeoutMs = 60000;        // the whole sending
    // The user allowed the password without TLS; it counts only for a server on this machine.
    bool AllowPlainLocal = false;
};

// True when aHost names this machine (a loopback address or "localhost").
bool IsLocalMailHost(const QString &aHost);
// True when the password may go to aServer without TLS: AllowPlainLocal and a local host.
bool PlainAuthAllowed(const TMailServer &aServer);

// One message. Address lists may hold several addresses each, separated by "," or ";"; an
// address may be written as "Name <user@host>".
struct TMailMessage {
    QString FromAddress;
    QString FromName;
    QStringList Recipients;
    QStringList CC;
    QStringList BCC; // only envelope recipients, never a header
    QString Subject;
    QStringList Body;
    // 0 high, 1 normal, 2 low; any other value writes no priority header.
    int Priority = -1;
    bool ReadReceipt = false; // asks for a read receipt to the sender
    QDateTime Date;           // invalid: now
};

// Splits address texts into bare addresses ("Name <a@b>" gives "a@b"); empty entries are dropped.
QStringList SplitMailAddresses(const QStringList &aTexts);

// The message text as it goes over the wire: headers, an empty line, the body in base64, lines
// ended by CR LF. Non-ASCII header texts are written as RFC 2047 encoded words.
QByteArray ComposeMailText(const TMailMessage &aMessage);

// Sends the message. True when the server accepted it; otherwise false and aError (optional)
// tells why in a line fit for the log (never holding the password).
bool SendMail(const TMailServer &aServer, const TMailMessage &aMessage, QString *aError = nullptr);
