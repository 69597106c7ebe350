#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class TManager;

// The secret questions of registration and recovery, in the order of their check lists. The
// Portuguese text is what the accounts file stores, whatever language the window shows.
const QStringList &SecretQuestions();

// What a registration writes for one user. Senha, Pergunta and Resposta are plain here; the
// accounts file keeps them ciphered.
struct TLoginProfile
{
    QString Nome;
    QString Empresa;
    QString Email;
    QString Senha;
    QString Pergunta;
    QString Resposta;
};

// Result of checking a login name and password against the accounts file.
enum TLoginResult {
    lrOK,            // registered name, matching password
    lrNoUser,        // the name is not registered (exact comparison, case counts)
    lrWrongPassword, // registered name, other password
    lrDamaged        // the user's entry cannot be read (missing or damaged password); logged
};

// The accounts file "Logins.inx" (a store document in DocumentsFolder): section "Logins" with one
// header per user, section "Ultimos"/"Lista" with the multi-line value "LastFive".
//
// One object serves one action: it reads the file when made and never saves on its own, so a
// failed action leaves the file as it was. Reads that find nothing are not written back.
// Passwords and answers are never logged; failures are logged with the user's name only.
class TLogins
{
public:
    static const QString kSection;   // "Logins"
    static const QString kUltimos;   // "Ultimos"
    static const QString kLista;     // "Lista"
    static const QString kLastFive;  // "LastFive"
    static constexpr int kLastMax = 5;
    // Longest user name in UTF-8 bytes: it becomes a folder name.
    static constexpr int kMaxFolderNameBytes = 255;

    // DocumentsFolder with a trailing "/" + "Logins.inx".
    static QString DefaultFileName();

    explicit TLogins(const QString &aFileName = DefaultFileName());
    ~TLogins();
    TLogins(const TLogins &) = delete;
    TLogins &operator=(const TLogins &) = delete;

    QString FileName() const { return FFileName; }
    // False when the file exists but could not be read: nothing may be written over it then.
    bool Readable() const { return FReadable; }
    QString LastError() const { return FLastError; }

    // The registered names (headers of "Logins"), in file order.
    QStringList Users() const;
    // aName is a registered name, compared exactly.
    bool IsUser(const QString &aName) const;
    // A registered name equal to aName when letter case is ignored, or empty. The store compares
    // headers without regard to case, so two such names cannot be kept apart in the file.
    QString UserIgnoringCase(const QString &aName) const;

    // The last users who logged in, newest first.
    QStringList LastFive();
    // Reads "Nome", "Empresa" and "Email" of the user (empty texts for missing keys).
    void ReadPublic(const QString &aName, QString &aNome, QString &aEmpresa, QString &aEmail);

    // Checks a login; aAddKey receives the cipher's extra key (the name's first word).
    TLoginResult CheckPassword(const QString &aName, const QString &aPassword, QString *aAddKey = nullptr);
    // Reads and deciphers "Pergunta" and "Resposta" of aName. False (logged) when either cannot
    // be deciphered; missing keys read as empty texts.
    bool ReadSecret(const QString &aName, QString &aPergunta, QString &aResposta);
    // Reads and deciphers "Senha" of aName. False (logged) when it cannot be deciphered.
    bool ReadPassword(const QString &aName, QString &aSenha);

    // Writes the six keys of the profile under its name (existing keys replaced) and saves the
    // file atomically. False (aError set, file unchanged) when the file was unreadable or cannot
    // be written.
    bool WriteProfile(const TLoginProfile &aProfile, QString *aError = nullptr);
    // Writes the last-users list and saves the file. False (aError set) as WriteProfile.
    bool SaveLastFive(const QStringList &aList, QString *aError = nullptr);

    // The registration checks in their order. aRepeat is the repeated password; Pergunta is
    // empty when no question is checked. Returns the failing check's result line (untranslated,
    // context "TfrmRegLogin"), or nullptr when every check passes.
    // The failure line for a name that cannot be an account (empty, "@", ".", a slash, blanks
    // around it, too long for a folder, "None"); nullptr for a good one. Registration checks it,
    // and so does every login, since the file may have been written by hand.
    static const char *CheckUserName(const QString &aName);
    static const char *CheckRegistration(const TLoginProfile &aProfile, const QString &aRepeat);
    // A text survives the cipher unchanged (characters the cipher cannot carry do not).
    static bool CipherKeeps(const QString &aText, const QString &aAddKey);

private:
    QString ReadPlain(const QString &aName, const QString &aKey);
    // Deciphers a stored value; false when it is not a valid cipher text.
    static bool Decipher(const QString &aStored, const QString &aAddKey, QString &aPlain);
    void LogDamage(const QString &aWhat);
    bool Save(QString *aError);

    QString FFileName;
    std::unique_ptr<TManager> FDoc;
    bool FReadable = true;
    QString FLastError;
};

// The result lines of registration, in the order the checks run.
namespace LoginLines {
extern const char *const kNomeVazio;
extern const char *const kNomeInvalido;
extern const char *const kNomeLongo;
extern const char *const kNomeReservado;
extern const char *const kEmpresaVazia;
extern const char *const kEmailVazio;
extern const char *const kSenhaVazia;
extern const char *const kSenhaConferencia;
extern const char *const kSenhaCaracteres;
extern const char *const kPerguntaVazia;
extern const char *const kRespostaVazia;
extern const char *const kRespostaCaracteres;
} // namespace LoginLines
