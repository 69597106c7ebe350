#include "uTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char *const kAnsiCodec = "windows-1252";

} // namespace

QStringList SplitTextLines(const QString &aText)
{
    QStringList lines;
    const qsizetype n = aText.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aText.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(aText.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && aText.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(aText.mid(start));
    return lines;
}

QString DecodeTextBytes(const QByteArray &aBytes, TTextEncoding *aEncoding)
{
    TTextEncoding enc = TTextEncoding::teAnsi;
    QString text;
    if (aBytes.startsWith("\xEF\xBB\xBF")) {
        enc = TTextEncoding::teUtf8Bom;
        text = QString::fromUtf8(aBytes.constData() + 3, aBytes.size() - 3);
    } else if (aBytes.startsWith("\xFF\xFE")) {
        enc = TTextEncoding::teUtf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        text = dec.decode(QByteArrayView(aBytes).sliced(2));
    } else if (aBytes.startsWith("\xFE\xFF")) {
        enc = TTextEncoding::teUtf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        text = dec.decode(QByteArrayView(aBytes).sliced(2));
    } else {
        QStringDecoder dec(kAnsiCodec);
        text = dec.isValid() ? QString(dec.decode(aBytes)) : QString::fromLatin1(aBytes);
    }
    if (aEncoding)
        *aEncoding = enc;
    return text;
}

QByteArray EncodeTextLines(const QStringList &aLines, TTextEncoding aEncoding, TTextEncoding *aUsed)
{
    qsizetype total = 0;
    for (const QString &line : aLines)
        total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString &line : aLines) {
        text += line;
        text += QLatin1String("\r\n");
    }

    QByteArray out;
    switch (aEncoding) {
    case TTextEncoding::teAnsi: {
        QStringEncoder enc(kAnsiCodec);
        out = enc(text);
        if (!enc.hasError())
            break;
        aEncoding = TTextEncoding::teUtf8Bom;
        [[fallthrough]];
    }
    case TTextEncoding::teUtf8Bom:
        out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TTextEncoding::teUtf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        out = QByteArray("\xFF\xFE") + QByteArray(enc(text));
        break;
    }
    case TTextEncoding::teUtf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        out = QByteArray("\xFE\xFF") + QByteArray(enc(text));
        break;
    }
    }
    if (aUsed)
        *aUsed = aEncoding;
    return out;
}

bool ReadTextFile(const QString &aFileName, QStringList &aLines, TTextEncoding *aEncoding, QString *aError)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    aLines = SplitTextLines(DecodeTextBytes(bytes, aEncoding));
    return true;
}

bool SaveFileAtomic(const QString &aFileName, const QByteArray &aData, QString *aError)
{
    const QFileInfo info(aFileName);
    if (!QDir().mkpath(info.absolutePath())) {
        if (aError)
            *aError = QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile file(aFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    if (file.write(aData) != aData.size()) {
        if (aError)
            *aError = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    return true;
}

bool WriteTextFile(const QString &aFileName, const QStringList &aLines, TTextEncoding aEncoding, QString *aError)
{
    return SaveFileAtomic(aFileName, EncodeTextLines(aLines, aEncoding), aError);
}
