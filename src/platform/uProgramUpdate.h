#pragma once

#include <atomic>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Program updates over FTP.
//
// The server folder holds an update-information file and, beside it, its Ed25519 signature
// (the same name + ".sig", base64). The information file names the new version, what is new,
// the license and every file of the program that changes, with its size and SHA-256 sum:
//
//   [Atualizacao]
//   Versao=1.1.0
//   Data=15/12/2026
//   [Arquivos]
//   bin/quorvel=123456 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
//   [Novidades]
//   free text, line by line
//   [Licenca]
//   free text, line by line
//
// File names are relative to the installation folder, with "/" between folders. Nothing that
// comes from the server is trusted before the signature is checked against the configured public
// key; a file is kept only when its size and sum match. Files are staged in AppFolder and replace
// the installed ones at the next start; the old ones are kept until that start succeeded.

// The update settings: "Atualizacao.ini" in AppFolder, section "Atualizacao". None has a built-in
// value. The password is stored enciphered with the program's cipher.
struct TUpdateSettings
{
    QString Server;    // "host" or "host:port"
    QString Folder;    // folder on the server ("" for the account's start folder)
    QString Account;   // empty: anonymous
    QString Password;  // plain text in memory only
    QString InfoFile;  // name of the update-information file
    QString PublicKey; // base64 of the raw 32-byte Ed25519 public key (or of its DER form)

    static QString FileName(); // AppFolder + "Atualizacao.ini"
    static TUpdateSettings Load(const QString &aFileName = FileName());
    bool Save(const QString &aFileName = FileName(), QString *aError = nullptr) const;
    bool Configured() const { return !Server.trimmed().isEmpty() && !InfoFile.trimmed().isEmpty(); }
};

struct TUpdateFile
{
    QString Path;      // relative, "/" separated
    qint64 Size = 0;
    QByteArray Sha256; // lower-case hexadecimal
};

struct TUpdateInfo
{
    QString Version;
    QString Date;
    QStringList WhatsNew;
    QStringList License;
    QList<TUpdateFile> Files;
    qint64 TotalSize() const;
};

// Parses an information file. False (aError set) when it is malformed: no version, a file line
// without size and sum, or a file name that is absolute, climbs out with "..", or is otherwise
// unsafe.
bool ParseUpdateInfo(const QByteArray &aText, TUpdateInfo &aInfo, QString *aError = nullptr);
// True for a relative path of plain names separated by "/".
bool IsSafeUpdatePath(const QString &aPath);

// Checks an Ed25519 signature (base64 text, as the signing script writes it) of aData with the
// public key aPublicKey (base64, raw 32 bytes or DER). False (aError set) otherwise.
bool VerifyUpdateSignature(const QByteArray &aData, const QByteArray &aSignatureBase64, const QString &aPublicKey,
                           QString *aError = nullptr);

// True when aCandidate is a higher version than aCurrent ("1.2.10" > "1.2.9").
bool IsNewerVersion(const QString &aCandidate, const QString &aCurrent);

// Appends a dated line to "WUPDATE.LOG" in AppFolder ("dd/mm/yyyy hh:mm:ss text").
void UpdateLog(const QString &aText);
QString UpdateLogFileName();

// Folders of the update in AppFolder.
QString UpdateWorkFolder();   // AppFolder + "Atualizacao/"
QString UpdateStagingFolder(); // the verified files of the next version

// The client side: checking the server and downloading a version into the staging folder. Runs
// on a worker thread; Cancel() may be called from any thread.
class TUpdateClient
{
public:
    enum TCheck { ckNoUpdate, ckNewVersion, ckNotConfigured, ckNoPublicKey, ckConnectFailed, ckNotFound, ckBadSignature,
                  ckBadInfo };

    explicit TUpdateClient(const TUpdateSettings &aSettings, const QString &aCurrentVersion);

    // Fetches the information file and its signature, checks them and compares the versions.
    TCheck Check();
    const TUpdateInfo &Info() const { return FInfo; }
    QString Error() const { return FError; }

    // Downloads every file of Info() into the staging folder, checking sizes and sums, then marks
    // the version as pending for the next start. On any failure (or Cancel) the staging folder is
    // removed, the installed program stays as it was, and false is returned (Error() tells why).
    // aProgress gets (file index, bytes of the file, size of the file, bytes in total, total size).
    using TProgress = std::function<void(int, qint64, qint64, qint64, qint64)>;
    bool Download(const TProgress &aProgress = TProgress());
    void Cancel() { FCancel = true; }

    // Connection limits (milliseconds): connecting, and the longest time without any data.
    int ConnectTimeoutMs = 15000;
    int StallTimeoutMs = 30000;

private:
    bool Fetch(const QString &aName, QByteArray *aMemory, const QString &aFile, qint64 aLimit,
               const std::function<void(qint64)> &aOnData, long *aCurlCode);
    QString Url(const QString &aName) const;

    TUpdateSettings FSettings;
    QString FCurrentVersion;
    TUpdateInfo FInfo;
    QByteArray FInfoBytes;
    QByteArray FSignature;
    QString FError;
    std::atomic<bool> FCancel{false};
};

// The start-up side.
enum class TApplyResult {
    arNothing,    // no update waiting: start normally
    arRestart,    // files changed (applied or rolled back): run the program again
    arFailed,     // a waiting update was refused or could not be applied; the old program runs
};

// At start, before any window: a pending, verified version replaces the files of aInstallFolder
// (the old ones kept aside); a version whose first start never confirmed is rolled back. Every
// step goes to "WUPDATE.LOG".
TApplyResult ApplyPendingUpdate(const QString &aInstallFolder, const QString &aPublicKey);
// Called once the updated program has started successfully: the old files are deleted.
void ConfirmUpdatedStart();
// Runs ApplyPendingUpdate for the program's own folder with the configured key and, when the
// files changed, replaces the process with the program anew (same arguments). Returns only when
// the program goes on starting.
void RunPendingUpdateAtStart(int argc, char **argv);
// After "Reiniciar": waits (at most aTimeoutMs) until the process given by the argument
// "--after-update=PID" has ended, so the new start does not meet the old one's instance lock.
void WaitForUpdatedProcess(int argc, char **argv, int aTimeoutMs = 30000);
