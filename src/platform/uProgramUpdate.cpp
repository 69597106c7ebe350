#include "platform/uProgramUpdate.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QVersionNumber>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "platform/uCurlGlobal.h"

namespace {

const QString kSection = QStringLiteral("Atualizacao");
const QString kStagedInfo = QStringLiteral("Atualizacao.info");
const QString kStateFile = QStringLiteral("estado.ini");
const QString kStateSection = QStringLiteral("Estado");
// Keys are the replaced paths; "1" means the file existed before and has a backup, "0" that the
// update brought it in.
const QString kFilesSection = QStringLiteral("Arquivos");
const qint64 kInfoLimit = 1024 * 1024; // the information file and its signature are small

QString StateFileName()
{
    return UpdateWorkFolder() + kStateFile;
}

QString BackupFolder()
{
    return UpdateWorkFolder() + QStringLiteral("anterior/");
}

// On failure the result is empty and aSize keeps its old value. Callers start it at -1, which no
// parsed size can equal. The lower-case hex matches the form ParseUpdateInfo stores.
QByteArray FileSha256(const QString &aFileName, qint64 *aSize)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    if (aSize)
        *aSize = file.size();
    return hash.result().toHex();
}

// Moves a file; across file systems it copies beside the target and renames, so the target is
// replaced in one step either way.
bool MoveFile(const QString &aFrom, const QString &aTo)
{
    QDir().mkpath(QFileInfo(aTo).absolutePath());
    if (::rename(QFile::encodeName(aFrom).constData(), QFile::encodeName(aTo).constData()) == 0)
        return true;
    const QString temp = aTo + QStringLiteral(".novo");
    // QFile::copy does not overwrite, so a leftover of an interrupted move would block this one.
    QFile::remove(temp);
    if (!QFile::copy(aFrom, temp))
        return false;
    QFile::setPermissions(temp, QFile::permissions(aFrom));
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(aTo).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
    QFile::remove(aFrom);
    return true;
}

// Checks the staged files against the signed information; fills aInfo.
bool CheckStaged(const QString &aPublicKey, TUpdateInfo &aInfo, QString *aError)
{
    // The download ran in an earlier process, so signature, sizes and sums are checked again from
    // disk just before use. aError is written without a test and must not be null.
    const QString staging = UpdateStagingFolder();
    QFile info(staging + kStagedInfo);
    QFile sig(staging + kStagedInfo + QStringLiteral(".sig"));
    if (!info.open(QIODevice::ReadOnly) || !sig.open(QIODevice::ReadOnly)) {
        *aError = QStringLiteral("informação da atualização ausente");
        return false;
    }
    const QByteArray text = info.readAll();
    if (!VerifyUpdateSignature(text, sig.readAll(), aPublicKey, aError) || !ParseUpdateInfo(text, aInfo, aError))
        return false;
    for (const TUpdateFile &file : std::as_const(aInfo.Files)) {
        qint64 size = -1;
        const QByteArray sum = FileSha256(staging + file.Path, &size);
        if (size != file.Size || sum != file.Sha256) {
            *aError = QStringLiteral("arquivo preparado diferente do assinado: ") + file.Path;
            return false;
        }
    }
    return true;
}

bool RollBack(const QString &aInstallFolder, const QStringList &aDone, const TMyIniFile &aState)
{
    bool ok = true;
    for (const QString &path : aDone) {
        // The state file names paths relative to the install folder; anything else (an absolute
        // path, "..") would send the restore or the removal outside it, and is left alone.
        if (!IsSafeUpdatePath(path)) {
            ok = false;
            UpdateLog(QStringLiteral("Caminho recusado no estado da atualização: ") + path);
            continue;
        }
        const QString target = QDir(aInstallFolder).filePath(path);
        const bool existed = aState.ReadString(kFilesSection, path, QStringLiteral("0")) == QLatin1String("1");
        if (existed) {
            if (!MoveFile(BackupFolder() + path, target)) {
                ok = false;
                UpdateLog(QStringLiteral("Falha ao restaurar ") + path);
            }
        } else {
            QFile::remove(target);
        }
    }
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Settings, information, signature, log

QString TUpdateSettings::FileName()
{
    return AppFolder() + QStringLiteral("Atualizacao.ini");
}

TUpdateSettings TUpdateSettings::Load(const QString &aFileName)
{
    TMyIniFile ini(aFileName);
    TUpdateSettings s;
    s.Server = ini.ReadString(kSection, QStringLiteral("Servidor"), QString()).trimmed();
    s.Folder = ini.ReadString(kSection, QStringLiteral("Pasta"), QString()).trimmed();
    s.Account = ini.ReadString(kSection, QStringLiteral("Usuario"), QString()).trimmed();
    s.InfoFile = ini.ReadString(kSection, QStringLiteral("Arquivo"), QString()).trimmed();
    s.PublicKey = ini.ReadString(kSection, QStringLiteral("ChavePublica"), QString()).trimmed();
    const QString stored = ini.ReadString(kSection, QStringLiteral("Senha"), QString());
    if (!stored.isEmpty()) {
        try {
            s.Password = CryptText(QStringLiteral("D"), stored, QString());
        } catch (...) {
            s.Password.clear(); // an unreadable password is treated as none; it is never logged
        }
    }
    return s;
}

bool TUpdateSettings::Save(const QString &aFileName, QString *aError) const
{
    TMyIniFile ini(aFileName);
    ini.WriteString(kSection, QStringLiteral("Servidor"), Server);
    ini.WriteString(kSection, QStringLiteral("Pasta"), Folder);
    ini.WriteString(kSection, QStringLiteral("Usuario"), Account);
    ini.WriteString(kSection, QStringLiteral("Senha"),
                    Password.isEmpty() ? QString() : CryptText(QStringLiteral("C"), Password, QString()));
    ini.WriteString(kSection, QStringLiteral("Arquivo"), InfoFile);
    ini.WriteString(kSection, QStringLiteral("ChavePublica"), PublicKey);
    return ini.UpdateFile(aError);
}

qint64 TUpdateInfo::TotalSize() const
{
    qint64 total = 0;
    for (const TUpdateFile &f : Files)
        total += f.Size;
    return total;
}

// Accepts only relative paths with forward slashes, since callers append them to the staging and
// install folders. "bin/app" passes; "/bin/app", "../app", "bin//app" and "bin/" are refused, the
// last two for their empty part.
bool IsSafeUpdatePath(const QString &aPath)
{
    if (aPath.isEmpty() || aPath.startsWith(u'/') || aPath.contains(u'\\') || aPath.contains(u':'))
        return false;
    const QStringList parts = aPath.split(u'/');
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        // Paths become keys in the state file and words in the log, both line by line, so a line
        // break in a name would split an entry.
        for (QChar c : part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                return false;
    }
    return true;
}

bool ParseUpdateInfo(const QByteArray &aText, TUpdateInfo &aInfo, QString *aError)
{
    // Starts from an empty result, but a failure further down leaves the part read so far in
    // aInfo; use it only when true is returned.
    aInfo = TUpdateInfo();
    auto fail = [aError](const QString &aWhy) {
        if (aError)
            *aError = aWhy;
        return false;
    };
    // The lazy first group grows until a size and 64 hex digits follow, so a name may contain "=":
    // "a=b=12" followed by a sum gives the path "a=b" and the size 12.
    static const QRegularExpression fileLine(QStringLiteral(R"(^(.+?)=\s*(\d+)\s+([0-9a-fA-F]{64})\s*$)"));
    QString section;
    const QStringList lines = SplitTextLines(QString::fromUtf8(aText));
    QStringList seen;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        // The free texts are handled before blank lines and ";" comments are skipped, so both
        // survive there, with their indentation. A line in square brackets still starts a new
        // section.
        if (section == QLatin1String("novidades")) {
            aInfo.WhatsNew << raw;
        } else if (section == QLatin1String("licenca")) {
            aInfo.License << raw;
        } else if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        } else if (section == QLatin1String("atualizacao")) {
            const int eq = line.indexOf(u'=');
            if (eq < 0)
                return fail(QStringLiteral("linha inválida: ") + line);
            const QString key = line.left(eq).trimmed().toLower();
            if (key == QLatin1String("versao"))
                aInfo.Version = line.mid(eq + 1).trimmed();
            else if (key == QLatin1String("data"))
                aInfo.Date = line.mid(eq + 1).trimmed();
        } else if (section == QLatin1String("arquivos")) {
            const QRegularExpressionMatch m = fileLine.match(line);
            if (!m.hasMatch())
                return fail(QStringLiteral("linha de arquivo inválida: ") + line);
            TUpdateFile file;
            file.Path = m.captured(1).trimmed();
            file.Size = m.captured(2).toLongLong();
            file.Sha256 = m.captured(3).toLower().toLatin1();
            if (!IsSafeUpdatePath(file.Path))
                return fail(QStringLiteral("nome de arquivo recusado: ") + file.Path);
            // ApplyPendingUpdate relies on unique paths: a second pass over one would find the new
            // file as target and move it over the backup of the old one.
            if (seen.contains(file.Path))
                return fail(QStringLiteral("arquivo repetido: ") + file.Path);
            seen << file.Path;
            aInfo.Files << file;
        }
    }
    // Free texts lose their trailing empty lines.
    while (!aInfo.WhatsNew.isEmpty() && aInfo.WhatsNew.last().trimmed().isEmpty())
        aInfo.WhatsNew.removeLast();
    while (!aInfo.License.isEmpty() && aInfo.License.last().trimmed().isEmpty())
        aInfo.License.removeLast();
    if (QVersionNumber::fromString(aInfo.Version).isNull())
        return fail(QStringLiteral("versão ausente ou inválida"));
    return true;
}

bool VerifyUpdateSignature(const QByteArray &aData, const QByteArray &aSignatureBase64, const QString &aPublicKey,
                           QString *aError)
{
    auto fail = [aError](const QString &aWhy) {
        if (aError)
            *aError = aWhy;
        return false;
    };
    const QByteArray keyBytes = QByteArray::fromBase64(aPublicKey.trimmed().toLatin1());
    if (keyBytes.isEmpty())
        return fail(QStringLiteral("chave pública ausente"));
    EVP_PKEY *key = nullptr;
    // The key may be the 32 raw bytes or a DER public-key structure, which for Ed25519 has 44
    // bytes, so the length tells them apart.
    if (keyBytes.size() == 32) {
        key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                          reinterpret_cast<const unsigned char *>(keyBytes.constData()), 32);
    } else {
        const auto *p = reinterpret_cast<const unsigned char *>(keyBytes.constData());
        key = d2i_PUBKEY(nullptr, &p, long(keyBytes.size()));
        if (key && EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
            EVP_PKEY_free(key);
            key = nullptr;
        }
    }
    if (!key)
        return fail(QStringLiteral("chave pública inválida"));
    const QByteArray signature = QByteArray::fromBase64(aSignatureBase64.trimmed());
    bool ok = false;
    if (EVP_MD_CTX *ctx = EVP_MD_CTX_new()) {
        // Ed25519 does its own hashing, so no digest is named and the whole text goes in with one
        // call.
        if (signature.size() == 64 && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1)
            ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                                  size_t(signature.size()), reinterpret_cast<const unsigned char *>(aData.constData()),
                                  size_t(aData.size())) == 1;
        EVP_MD_CTX_free(ctx);
    }
    EVP_PKEY_free(key);
    return ok ? true : fail(QStringLiteral("assinatura inválida"));
}

bool IsNewerVersion(const QString &aCandidate, const QString &aCurrent)
{
    // Compares number by number, so "1.10" is newer than "1.9". Equal versions are not newer, and
    // text after the numbers is ignored: "2.0-beta" counts as 2.0.
    return QVersionNumber::compare(QVersionNumber::fromString(aCandidate), QVersionNumber::fromString(aCurrent)) > 0;
}

QString UpdateLogFileName()
{
    return AppFolder() + QStringLiteral("WUPDATE.LOG");
}

void UpdateLog(const QString &aText)
{
    QFile log(UpdateLogFileName());
    // A log that cannot be opened is ignored, so logging does not stop an update. The file is
    // opened and closed for each entry, which hands the entry to the system before an execv that
    // runs no destructors.
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                         QStringLiteral(" ") + aText + QStringLiteral("\r\n");
    log.write(line.toUtf8());
}

QString UpdateWorkFolder()
{
    return AppFolder() + QStringLiteral("Atualizacao/");
}

QString UpdateStagingFolder()
{
    return UpdateWorkFolder() + QStringLiteral("nova/");
}

// ---------------------------------------------------------------------------------------------
// TUpdateClient

TUpdateClient::TUpdateClient(const TUpdateSettings &aSettings, const QString &aCurrentVersion)
    : FSettings(aSettings), FCurrentVersion(aCurrentVersion)
{
}

// Encodes each path part on its own so the slashes stay separators: folder "/pub/minha pasta/" and
// name "bin/app" end in "/pub/minha%20pasta/bin/app". The server goes in as it is, which is why
// Check tests its form first.
QString TUpdateClient::Url(const QString &aName) const
{
    QString url = QStringLiteral("ftp://") + FSettings.Server + u'/';
    const QStringList parts = FSettings.Folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts)
        url += QString::fromLatin1(QUrl::toPercentEncoding(part)) + u'/';
    const QStringList nameParts = aName.split(u'/', Qt::SkipEmptyParts);
    QStringList encoded;
    for (const QString &part : nameParts)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return url + encoded.join(u'/');
}

namespace {
// State of one transfer, shared by both libcurl callbacks. The pointers refer to objects of Fetch,
// its caller and the client, which outlive the blocking transfer.
struct TSink
{
    QByteArray *Memory = nullptr;
    QFile *File = nullptr;
    qint64 Limit = 0;
    qint64 Received = 0;
    const std::function<void(qint64)> *OnData = nullptr;
    std::atomic<bool> *Cancel = nullptr;
};

size_t WriteSink(char *aData, size_t aSize, size_t aCount, void *aUser)
{
    auto *sink = static_cast<TSink *>(aUser);
    const qint64 n = qint64(aSize * aCount);
    // The limit is tested before the data is stored, so no surplus byte is kept: with a limit of
    // 4096 and 4000 received, a block of 200 is refused whole. A return value other than the block
    // size makes libcurl end with a write error.
    if (sink->Received + n > sink->Limit || (sink->Cancel && *sink->Cancel))
        return 0; // more than was signed, or cancelled: the transfer stops
    if (sink->Memory)
        sink->Memory->append(aData, n);
    if (sink->File && sink->File->write(aData, n) != n)
        return 0;
    sink->Received += n;
    if (sink->OnData && *sink->OnData)
        (*sink->OnData)(sink->Received);
    return size_t(n);
}

// libcurl calls this even while no data arrives, so a cancel also takes effect during connecting
// or a stall; a non-zero result aborts the transfer.
int ProgressSink(void *aUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *sink = static_cast<TSink *>(aUser);
    return sink->Cancel && *sink->Cancel ? 1 : 0;
}
} // namespace

// Runs one blocking transfer, into aMemory or into aFile. aMemory is appended to, so the caller
// empties it first; aCurlCode is set on each way out and must not be null.
bool TUpdateClient::Fetch(const QString &aName, QByteArray *aMemory, const QString &aFile, qint64 aLimit,
                          const std::function<void(qint64)> &aOnData, long *aCurlCode)
{
    QuorvelCurlGlobalInit();
    QFile file(aFile);
    if (!aFile.isEmpty()) {
        QDir().mkpath(QFileInfo(aFile).absolutePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            FError = QStringLiteral("não foi possível gravar ") + aFile;
            *aCurlCode = CURLE_WRITE_ERROR;
            return false;
        }
    }
    TSink sink;
    sink.Memory = aMemory;
    sink.File = aFile.isEmpty() ? nullptr : &file;
    sink.Limit = aLimit;
    sink.OnData = &aOnData;
    sink.Cancel = &FCancel;
    CURL *curl = curl_easy_init();
    if (!curl) {
        FError = QStringLiteral("libcurl indisponível");
        *aCurlCode = CURLE_FAILED_INIT;
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const QByteArray url = Url(aName).toUtf8();
    const QByteArray user = FSettings.Account.isEmpty() ? QByteArrayLiteral("anonymous") : FSettings.Account.toUtf8();
    const QByteArray password = FSettings.Account.isEmpty() ? QByteArrayLiteral("quorvel@") : FSettings.Password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeoutMs));
    // This limit and the low-speed time below are in whole seconds: 2500 ms becomes 2, 400 ms
    // becomes 1. qMax keeps a short setting from becoming 0, which would switch the low-speed
    // check off.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, StallTimeoutMs / 1000)));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(qMax(1, StallTimeoutMs / 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteSink);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ProgressSink);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    *aCurlCode = rc;
    if (file.isOpen())
        file.close();
    if (rc != CURLE_OK) {
        // The error text names the file and libcurl's reason; never the account's password.
        FError = FCancel ? QStringLiteral("cancelado")
                         : QStringLiteral("%1: %2").arg(aName, QString::fromUtf8(errorBuffer[0] ? errorBuffer
                                                                                                 : curl_easy_strerror(rc)));
        return false;
    }
    return true;
}

// Fetches the information and its signature, verifies, parses and only then compares versions. The
// raw bytes stay in FInfoBytes and FSignature because Download stores them for the check at the
// next start; rewritten text would no longer match the signature.
TUpdateClient::TCheck TUpdateClient::Check()
{
    FError.clear();
    if (!FSettings.Configured())
        return ckNotConfigured;
    if (FSettings.PublicKey.trimmed().isEmpty())
        return ckNoPublicKey;
    // A host name or address, or an IPv6 address in brackets, with an optional port, such as
    // "[::1]:2121". Characters like "/" or "@" would give the URL another meaning.
    static const QRegularExpression server(QStringLiteral(R"(^(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.-]+)(:\d{1,5})?$)"));
    if (!server.match(FSettings.Server).hasMatch()) {
        FError = QStringLiteral("servidor inválido: ") + FSettings.Server;
        return ckNotConfigured;
    }
    UpdateLog(QStringLiteral("Verificando atualizações em ftp://%1/%2 (%3)")
                  .arg(FSettings.Server, FSettings.Folder, FSettings.InfoFile));
    FInfoBytes.clear();
    FSignature.clear();
    long code = 0;
    if (!Fetch(FSettings.InfoFile, &FInfoBytes, QString(), kInfoLimit, {}, &code)) {
        UpdateLog(QStringLiteral("Falha: ") + FError);
        if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_FTP_COULDNT_RETR_FILE)
            return ckNotFound;
        return ckConnectFailed;
    }
    if (!Fetch(FSettings.InfoFile + QStringLiteral(".sig"), &FSignature, QString(), 4096, {}, &code)) {
        UpdateLog(QStringLiteral("Falha: ") + FError);
        // An absent signature counts as a bad one, so unsigned information does not get as far as
        // the parser.
        if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_FTP_COULDNT_RETR_FILE) {
            FError = QStringLiteral("assinatura ausente");
            return ckBadSignature;
        }
        return ckConnectFailed;
    }
    if (!VerifyUpdateSignature(FInfoBytes, FSignature, FSettings.PublicKey, &FError)) {
        UpdateLog(QStringLiteral("Informação da atualização recusada: ") + FError);
        return ckBadSignature;
    }
    if (!ParseUpdateInfo(FInfoBytes, FInfo, &FError)) {
        UpdateLog(QStringLiteral("Informação da atualização inválida: ") + FError);
        return ckBadInfo;
    }
    if (!IsNewerVersion(FInfo.Version, FCurrentVersion)) {
        UpdateLog(QStringLiteral("Nenhuma versão nova (servidor %1, atual %2)").arg(FInfo.Version, FCurrentVersion));
        return ckNoUpdate;
    }
    UpdateLog(QStringLiteral("Nova versão encontrada: %1 (atual %2)").arg(FInfo.Version, FCurrentVersion));
    return ckNewVersion;
}

// Needs a Check that returned ckNewVersion, for FInfo, FInfoBytes and FSignature. A failure in any
// step goes through abort, which discards the whole staging folder, so that no partly filled one
// is kept.
bool TUpdateClient::Download(const TProgress &aProgress)
{
    const QString staging = UpdateStagingFolder();
    auto abort = [&](const QString &aWhy) {
        FError = aWhy;
        QDir(staging).removeRecursively();
        UpdateLog(QStringLiteral("Falha no download da atualização: ") + aWhy);
        return false;
    };
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return abort(QStringLiteral("não foi possível criar ") + staging);
    UpdateLog(QStringLiteral("Download da versão %1: %2 arquivos, %3 bytes")
                  .arg(FInfo.Version)
                  .arg(FInfo.Files.size())
                  .arg(FInfo.TotalSize()));
    const qint64 total = FInfo.TotalSize();
    qint64 done = 0;
    for (int i = 0; i < FInfo.Files.size(); ++i) {
        const TUpdateFile &file = FInfo.Files.at(i);
        const QString part = staging + file.Path + QStringLiteral(".part");
        // done counts finished files only, so the running total adds the current bytes: with files
        // of 100 and 300 bytes, 50 bytes into the second reports 150 of 400. The lambda holds
        // references to this round's variables and lives no longer than it.
        std::function<void(qint64)> onData = [&](qint64 aBytes) {
            if (aProgress)
                aProgress(i, aBytes, file.Size, done + aBytes, total);
        };
        long code = 0;
        // The signed size is the limit: a longer file is cut off during the transfer, a shorter
        // one is found by the size test below.
        if (!Fetch(file.Path, nullptr, part, file.Size, onData, &code))
            return abort(FError);
        qint64 size = -1;
        const QByteArray sum = FileSha256(part, &size);
        if (size != file.Size)
            return abort(QStringLiteral("%1: tamanho %2, esperado %3").arg(file.Path).arg(size).arg(file.Size));
        if (sum != file.Sha256)
            return abort(QStringLiteral("%1: soma SHA-256 diferente da assinada").arg(file.Path));
        if (!MoveFile(part, staging + file.Path))
            return abort(QStringLiteral("não foi possível preparar ") + file.Path);
        done += file.Size;
        UpdateLog(QStringLiteral("Arquivo conferido: %1 (%2 bytes)").arg(file.Path).arg(file.Size));
        if (aProgress)
            aProgress(i, file.Size, file.Size, done, total);
    }
    QString error;
    if (!SaveFileAtomic(staging + kStagedInfo, FInfoBytes, &error) ||
        !SaveFileAtomic(staging + kStagedInfo + QStringLiteral(".sig"), FSignature, &error))
        return abort(error);
    // Written last, when the files and signed information are in place, because "pendente" is what
    // makes the next start install them. Old entries are erased so that no phase or file list of
    // an earlier update remains.
    TMyIniFile state(StateFileName());
    state.EraseSection(kStateSection);
    state.EraseSection(kFilesSection);
    state.WriteString(kStateSection, QStringLiteral("Fase"), QStringLiteral("pendente"));
    state.WriteString(kStateSection, QStringLiteral("Versao"), FInfo.Version);
    if (!state.UpdateFile(&error))
        return abort(error);
    UpdateLog(QStringLiteral("Versão %1 pronta; será aplicada no próximo início").arg(FInfo.Version));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Start-up

TApplyResult ApplyPendingUpdate(const QString &aInstallFolder, const QString &aPublicKey)
{
    // The saved phase decides what happens at a start. A normal update takes two starts: the first
    // replaces the files and asks for a restart, the second, in the new version, only moves the
    // phase on to "teste".
    if (!QFile::exists(StateFileName()))
        return TApplyResult::arNothing;
    TMyIniFile state(StateFileName());
    const QString phase = state.ReadString(kStateSection, QStringLiteral("Fase"), QString());
    const QString version = state.ReadString(kStateSection, QStringLiteral("Versao"), QString());
    const QStringList applied = state.ReadSection(kFilesSection);

    // The state file goes first, so a cleanup cut short leaves stray folders but no phase that
    // refers to them.
    auto clear = [&] {
        QFile::remove(StateFileName());
        QDir(UpdateStagingFolder()).removeRecursively();
        QDir(BackupFolder()).removeRecursively();
    };

    if (phase == QLatin1String("aplicada")) {
        // First start of the new version: it has until ConfirmUpdatedStart to prove itself.
        state.WriteString(kStateSection, QStringLiteral("Fase"), QStringLiteral("teste"));
        state.UpdateFile();
        UpdateLog(QStringLiteral("Iniciando a versão %1").arg(version));
        return TApplyResult::arNothing;
    }
    // ConfirmUpdatedStart would have removed the state file, so finding this phase means that the
    // last start did not get that far.
    if (phase == QLatin1String("teste")) {
        UpdateLog(QStringLiteral("A versão %1 não concluiu seu início: restaurando a versão anterior").arg(version));
        const bool ok = RollBack(aInstallFolder, applied, state);
        clear();
        UpdateLog(ok ? QStringLiteral("Versão anterior restaurada") : QStringLiteral("Restauração incompleta"));
        return TApplyResult::arRestart;
    }
    if (phase != QLatin1String("pendente")) {
        clear();
        return TApplyResult::arNothing;
    }

    UpdateLog(QStringLiteral("Aplicando a versão %1 em %2").arg(version, aInstallFolder));
    TUpdateInfo info;
    QString error;
    if (!CheckStaged(aPublicKey, info, &error)) {
        UpdateLog(QStringLiteral("Atualização recusada: ") + error);
        clear();
        return TApplyResult::arFailed;
    }
    const QString staging = UpdateStagingFolder();
    QDir(BackupFolder()).removeRecursively();
    state.EraseSection(kFilesSection);
    QStringList done;
    for (const TUpdateFile &file : std::as_const(info.Files)) {
        const QString target = QDir(aInstallFolder).filePath(file.Path);
        const bool existed = QFileInfo::exists(target);
        state.WriteString(kFilesSection, file.Path, existed ? QStringLiteral("1") : QStringLiteral("0"));
        // Read while the target is still in place. A replaced file keeps its mode, such as the
        // execute bit of the program; a new one is readable for all, writable for its owner and
        // not executable.
        const QFile::Permissions mode =
            existed ? QFile::permissions(target) : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // The old file is moved away, not overwritten, so a program that is running from it keeps
        // its contents. A new file has nothing to back up.
        bool ok = !existed || MoveFile(target, BackupFolder() + file.Path);
        if (ok) {
            QFile::setPermissions(staging + file.Path, mode);
            ok = MoveFile(staging + file.Path, target);
            // This path is not in done yet, so RollBack would pass it over. If the second of three
            // files fails, it is put back here and RollBack undoes only the first.
            if (!ok && existed)
                MoveFile(BackupFolder() + file.Path, target);
        }
        if (!ok) {
            UpdateLog(QStringLiteral("Não foi possível substituir %1: desfazendo").arg(file.Path));
            RollBack(aInstallFolder, done, state);
            clear();
            return TApplyResult::arFailed;
        }
        done << file.Path;
        UpdateLog(QStringLiteral("Substituído: ") + file.Path);
    }
    state.WriteString(kStateSection, QStringLiteral("Fase"), QStringLiteral("aplicada"));
    // Without this record the next start could neither try out the new version nor go back, so a
    // failed save undoes the replacement. The file list is saved with the phase, for a later
    // RollBack.
    if (!state.UpdateFile(&error)) {
        UpdateLog(QStringLiteral("Não foi possível registrar a atualização (%1): desfazendo").arg(error));
        RollBack(aInstallFolder, done, state);
        clear();
        return TApplyResult::arFailed;
    }
    QDir(staging).removeRecursively();
    UpdateLog(QStringLiteral("Versão %1 aplicada; reiniciando").arg(version));
    return TApplyResult::arRestart;
}

// Ends the trial of a new version; call it once the program has really started, because afterwards
// there is no way back. Other phases are left alone, so an update downloaded in this run stays
// pending.
void ConfirmUpdatedStart()
{
    if (!QFile::exists(StateFileName()))
        return;
    TMyIniFile state(StateFileName());
    if (state.ReadString(kStateSection, QStringLiteral("Fase"), QString()) != QLatin1String("teste"))
        return;
    const QString version = state.ReadString(kStateSection, QStringLiteral("Versao"), QString());
    QDir(BackupFolder()).removeRecursively();
    QFile::remove(StateFileName());
    UpdateLog(QStringLiteral("Versão %1 iniciada com sucesso; arquivos anteriores removidos. OK").arg(version));
}

void RunPendingUpdateAtStart(int argc, char **argv)
{
    (void)argc;
    // The program's path is taken first: once its file is moved aside, the running process's own
    // path names the moved file.
    const QString programPath = QCoreApplication::applicationFilePath();
    const TApplyResult result =
        ApplyPendingUpdate(QFileInfo(programPath).absolutePath(), TUpdateSettings::Load().PublicKey);
    if (result != TApplyResult::arRestart)
        return;
    // execv keeps the process id and arguments and does not return on success, so the log entry
    // after it is written only on failure.
    const QByteArray program = QFile::encodeName(programPath);
    ::execv(program.constData(), argv);
    UpdateLog(QStringLiteral("Não foi possível reiniciar o programa: %1").arg(QString::fromLocal8Bit(strerror(errno))));
}

// Waits for the process named by "--after-update=" to end, but at most aTimeoutMs; the caller is
// not told which of the two happened.
void WaitForUpdatedProcess(int argc, char **argv, int aTimeoutMs)
{
    qint64 pid = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // The prefix has 15 characters, so "--after-update=1234" gives 1234. A value that is not a
        // number gives 0, which the test below drops.
        if (arg.startsWith(QStringLiteral("--after-update=")))
            pid = arg.mid(15).toLongLong();
    }
    // kill takes 0 and negative numbers as process groups, and 1 is the init process, so these are
    // not waited for.
    if (pid <= 1)
        return;
    QDeadlineTimer deadline(aTimeoutMs);
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means that it does
    // but belongs to another user.
    while (!deadline.hasExpired() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
        QThread::msleep(50);
}
