#include "platform/uMailSMTP.h"

#include <algorithm>
#include <cstring>

#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include <curl/curl.h>

#include "platform/uCurlGlobal.h"

namespace {

// A bare address: something, "@", something; no blanks, controls, quotes, brackets or list
// separators, so it can neither break a header nor an SMTP command.
bool IsValidAddress(const QString &aAddress)
{
    static const QRegularExpression re(QStringLiteral(R"(^[^\s<>@,;"()\[\]\\]+@[^\s<>@,;"()\[\]\\]+$)"));
    return re.match(aAddress).hasMatch();
}

// Header values never carry line ends: they would start a new header.
QString OneLine(const QString &aText)
{
    QString result = aText;
    for (QChar &c : result)
        if (c == u'\r' || c == u'\n' || c.category() == QChar::Other_Control)
            c = u' ';
    return result.trimmed();
}

bool IsPlainAscii(const QString &aText)
{
    return std::all_of(aText.begin(), aText.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// RFC 2047 encoded words of at most 75 characters, separated by a folding line end. A character
// (surrogate pairs included) is never split between two words.
QByteArray EncodeWords(const QString &aText)
{
    const int maxRaw = 45; // 45 bytes give 60 base64 characters + 12 of "=?UTF-8?B??="
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < aText.size(); ++i) {
        QString ch(aText.at(i));
        if (aText.at(i).isHighSurrogate() && i + 1 < aText.size())
            ch += aText.at(++i);
        const QByteArray bytes = ch.toUtf8();
        if (chunk.size() + bytes.size() > maxRaw) {
            words << chunk;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words << chunk;
    QByteArray result;
    for (const QByteArray &word : words) {
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return result;
}

QByteArray HeaderText(const QString &aText)
{
    const QString text = OneLine(aText);
    if (IsPlainAscii(text) && text.size() <= 900)
        return text.toLatin1();
    return EncodeWords(text);
}

QByteArray Mailbox(const QString &aName, const QString &aAddress)
{
    const QString name = OneLine(aName);
    const QByteArray address = "<" + aAddress.toLatin1() + ">";
    if (name.isEmpty())
        return address;
    if (IsPlainAscii(name) && name.size() <= 900) {
        QString quoted = name;
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return "\"" + quoted.toLatin1() + "\" " + address;
    }
    return EncodeWords(name) + " " + address;
}

QByteArray AddressList(const QStringList &aAddresses)
{
    QByteArray result;
    for (const QString &address : aAddresses) {
        if (!result.isEmpty())
            result += ",\r\n ";
        result += address.toLatin1();
    }
    return result;
}

struct TUpload {
    QByteArray Data;
    qsizetype Pos = 0;
};

size_t ReadPayload(char *aBuffer, size_t aSize, size_t aCount, void *aUser)
{
    auto *upload = static_cast<TUpload *>(aUser);
    const size_t room = aSize * aCount;
    const size_t left = size_t(upload->Data.size() - upload->Pos);
    const size_t n = std::min(room, left);
    std::memcpy(aBuffer, upload->Data.constData() + upload->Pos, n);
    upload->Pos += qsizetype(n);
    return n;
}

void SetError(QString *aError, const QString &aText)
{
    if (aError)
        *aError = aText;
}

} // namespace

QStringList SplitMailAddresses(const QStringList &aTexts)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QRegularExpression angle(QStringLiteral("<([^<>]*)>"));
    QStringList result;
    for (const QString &text : aTexts) {
        for (QString part : text.split(separators, Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = angle.match(part);
            if (m.hasMatch())
                part = m.captured(1);
            part = part.trimmed();
            if (!part.isEmpty())
                result << part;
        }
    }
    return result;
}

QByteArray ComposeMailText(const TMailMessage &aMessage)
{
    const QDateTime date = aMessage.Date.isValid() ? aMessage.Date : QDateTime::currentDateTime();
    const QStringList to = SplitMailAddresses(aMessage.Recipients);
    const QStringList cc = SplitMailAddresses(aMessage.CC);
    const QString from = SplitMailAddresses({aMessage.FromAddress}).value(0);

    QByteArray text;
    auto header = [&text](const char *aName, const QByteArray &aValue) {
        text += aName;
        text += ": ";
        text += aValue;
        text += "\r\n";
    };
    header("Date", date.toString(Qt::RFC2822Date).toLatin1());
    header("From", Mailbox(aMessage.FromName, from));
    if (!to.isEmpty())
        header("To", AddressList(to));
    if (!cc.isEmpty())
        header("Cc", AddressList(cc));
    header("Subject", HeaderText(aMessage.Subject));
    const QString host = from.section(u'@', 1).isEmpty() ? QStringLiteral("localhost") : from.section(u'@', 1);
    header("Message-ID", "<" + QByteArray::number(date.toMSecsSinceEpoch()) + "."
                             + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "@"
                             + host.toLatin1() + ">");
    switch (aMessage.Priority) {
    case 0:
        header("X-Priority", "1 (Highest)");
        header("Importance", "High");
        break;
    case 1:
        header("X-Priority", "3 (Normal)");
        header("Importance", "Normal");
        break;
    case 2:
        header("X-Priority", "5 (Lowest)");
        header("Importance", "Low");
        break;
    default:
        break;
    }
    if (aMessage.ReadReceipt && !from.isEmpty())
        header("Disposition-Notification-To", "<" + from.toLatin1() + ">");
    header("MIME-Version", "1.0");
    header("Content-Type", "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", "base64");
    text += "\r\n";

    const QByteArray body = aMessage.Body.join(QStringLiteral("\r\n")).toUtf8().toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76) {
        text += body.mid(i, 76);
        text += "\r\n";
    }
    return text;
}

bool IsLocalMailHost(const QString &aHost)
{
    QString host = aHost.trimmed().toLower();
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool PlainAuthAllowed(const TMailServer &aServer)
{
    return aServer.AllowPlainLocal && IsLocalMailHost(aServer.Host);
}

bool SendMail(const TMailServer &aServer, const TMailMessage &aMessage, QString *aError)
{
    const QString host = aServer.Host.trimmed();
    if (host.isEmpty()) {
        SetError(aError, QStringLiteral("Servidor de e-mail não configurado."));
        return false;
    }
    if (aServer.Port < 1 || aServer.Port > 65535) {
        SetError(aError, QStringLiteral("Porta do servidor de e-mail inválida: %1.").arg(aServer.Port));
        return false;
    }
    QUrl url;
    // Port 465 is SMTP inside TLS from the first byte.
    constexpr int kImplicitTlsPort = 465;
    const bool implicitTls = aServer.Port == kImplicitTlsPort;
    url.setScheme(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(aServer.Port);
    // The path names the domain of the EHLO greeting.
    QString domain = QSysInfo::machineHostName();
    if (domain.isEmpty() || !QUrl(QStringLiteral("smtp://") + domain).isValid())
        domain = QStringLiteral("localhost");
    url.setPath(u'/' + domain);
    if (!url.isValid() || url.host().isEmpty()) {
        SetError(aError, QStringLiteral("Servidor de e-mail inválido: %1.").arg(host));
        return false;
    }

    QString from = SplitMailAddresses({aMessage.FromAddress}).value(0);
    const QStringList to = SplitMailAddresses(aMessage.Recipients);
    const QStringList cc = SplitMailAddresses(aMessage.CC);
    const QStringList bcc = SplitMailAddresses(aMessage.BCC);
    const QStringList all = to + cc + bcc;
    if (all.isEmpty()) {
        SetError(aError, QStringLiteral("Nenhum destinatário para o e-mail."));
        return false;
    }
    for (const QString &address : all + QStringList(from.isEmpty() ? QStringList() : QStringList{from})) {
        if (!IsValidAddress(address)) {
            SetError(aError, QStringLiteral("Endereço de e-mail inválido: %1.").arg(OneLine(address)));
            return false;
        }
    }

    QuorvelCurlGlobalInit();
    CURL *curl = curl_easy_init();
    if (!curl) {
        SetError(aError, QStringLiteral("Não foi possível iniciar o cliente de e-mail."));
        return false;
    }
    TUpload upload;
    upload.Data = ComposeMailText(aMessage);
    const QByteArray urlText = url.toString(QUrl::FullyEncoded).toLatin1();
    const QByteArray mailFrom = "<" + from.toLatin1() + ">";
    const QByteArray user = aServer.UserName.toUtf8();
    const QByteArray password = aServer.Password.toUtf8();
    curl_slist *rcpt = nullptr;
    for (const QString &address : all)
        rcpt = curl_slist_append(rcpt, ("<" + address.toLatin1() + ">").constData());
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(aServer.ConnectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(aServer.TimeoutMs));
    // A password goes only over TLS: without STARTTLS the sending stops before anything is sent.
    const bool withSecret = !user.isEmpty() || !password.isEmpty();
    const bool mustSecure = withSecret && !PlainAuthAllowed(aServer);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(mustSecure ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!user.isEmpty()) {
        // libcurl authenticates only when the server offers a mechanism.
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.Data.size()));

    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc == CURLE_USE_SSL_FAILED) {
        SetError(aError, QStringLiteral("O servidor de e-mail %1:%2 não oferece conexão segura (TLS); a senha não foi "
                                        "enviada e o e-mail não saiu.")
                             .arg(host)
                             .arg(aServer.Port));
        return false;
    }
    if (rc != CURLE_OK) {
        QString detail = QString::fromUtf8(errorBuffer).trimmed();
        if (detail.isEmpty())
            detail = QString::fromUtf8(curl_easy_strerror(rc));
        if (!password.isEmpty())
            detail.replace(aServer.Password, QStringLiteral("***"));
        SetError(aError, QStringLiteral("Falha no envio de e-mail (%1:%2): %3")
                             .arg(host).arg(aServer.Port).arg(OneLine(detail)));
        return false;
    }
    SetError(aError, QString());
    return true;
}
