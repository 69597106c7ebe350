#include "uLogins.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uProgramState.h"
#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

const QString TLogins::kSection = QStringLiteral("Logins");
const QString TLogins::kUltimos = QStringLiteral("Ultimos");
const QString TLogins::kLista = QStringLiteral("Lista");
const QString TLogins::kLastFive = QStringLiteral("LastFive");

namespace LoginLines {
const char *const kNomeVazio = QT_TRANSLATE_NOOP("TfrmRegLogin", "Nome não pode ser vazio. Processo abortado!");
const char *const kNomeInvalido = QT_TRANSLATE_NOOP(
    "TfrmRegLogin",
    "Nome não pode conter \"@\", \".\", \"/\" ou \"\\\", nem começar ou terminar com espaço. Processo abortado!");
const char *const kNomeLongo = QT_TRANSLATE_NOOP(
    "TfrmRegLogin", "Nome longo demais: a pasta do usuário teria mais de 255 bytes. Processo abortado!");
const char *const kNomeReservado =
    QT_TRANSLATE_NOOP("TfrmRegLogin", "O nome \"None\" é reservado pelo sistema. Processo abortado!");
const char *const kEmpresaVazia = QT_TRANSLATE_NOOP("TfrmRegLogin", "Empresa não pode ser vazia. Processo abortado!");
const char *const kEmailVazio = QT_TRANSLATE_NOOP("TfrmRegLogin", "Email não pode ser vazio. Processo abortado!");
const char *const kSenhaVazia = QT_TRANSLATE_NOOP("TfrmRegLogin", "Senha não pode ser vazia. Processo abortado!");
const char *const kSenhaConferencia = QT_TRANSLATE_NOOP(
    "TfrmRegLogin", "Senha de conferência não é igual a senha digitada. Processo abortado!");
const char *const kSenhaCaracteres = QT_TRANSLATE_NOOP(
    "TfrmRegLogin", "A senha contém caracteres que não podem ser guardados. Processo abortado!");
const char *const kPerguntaVazia =
    QT_TRANSLATE_NOOP("TfrmRegLogin", "Não foi selecionada nenhuma pergunta. Processo abortado!");
const char *const kRespostaVazia = QT_TRANSLATE_NOOP("TfrmRegLogin", "Resposta não pode ser vazia! Processo abortado!");
const char *const kRespostaCaracteres = QT_TRANSLATE_NOOP(
    "TfrmRegLogin", "A resposta contém caracteres que não podem ser guardados. Processo abortado!");
} // namespace LoginLines

const QStringList &SecretQuestions()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QStringList questions{QStringLiteral("Filme predileto"), QStringLiteral("Música favorita"),
                                       QStringLiteral("Marca de carro favorita"), QStringLiteral("Frase favorita"),
                                       QStringLiteral("Outro")};
    return questions;
}

QString TLogins::DefaultFileName()
{
    return AdjustTrailingChar(DocumentsFolder(), u'/', true) + QStringLiteral("Logins.inx");
}

TLogins::TLogins(const QString &aFileName) : FFileName(aFileName)
{
    FDoc = std::make_unique<TManager>(aFileName, false);
    // Changes made in memory must not reach the file unless Save is called, so the document may
    // not save itself when freed.
    FDoc->setiSaveOnFree(false);
    // A failure does not throw. The object stays usable, but FReadable is false and FLastError
    // keeps the reason that later write attempts return to their callers.
    if (!FDoc->Load(aFileName)) {
        FReadable = false;
        FLastError = FDoc->LastError();
        LogDamage(QStringLiteral("o arquivo de usuários \"%1\" não pôde ser lido: %2").arg(aFileName, FLastError));
    }
}

// Defined here because the header only forward-declares TManager, and unique_ptr needs the
// complete type to delete it.
TLogins::~TLogins() = default;

QStringList TLogins::Users() const
{
    return FDoc->GetHeaders(kSection);
}

bool TLogins::IsUser(const QString &aName) const
{
    // Case counts here although the store ignores it in headers: with "Ana" registered, "ana" is
    // no user.
    return !aName.isEmpty() && Users().contains(aName, Qt::CaseSensitive);
}

QString TLogins::UserIgnoringCase(const QString &aName) const
{
    for (const QString &user : Users())
        if (user.compare(aName, Qt::CaseInsensitive) == 0)
            return user;
    return QString();
}

QStringList TLogins::LastFive()
{
    QStringList list;
    FDoc->ReadMult(list, kLastFive, kUltimos, kLista, ipEnd);
    // Empty entries are dropped, so a caller gets names only, and an empty list when nothing is
    // stored.
    list.removeAll(QString());
    return list;
}

QString TLogins::ReadPlain(const QString &aName, const QString &aKey)
{
    // This check must come before the read. The store ignores case, so without it "ana" would be
    // given the values of "Ana". An unknown user and a missing key both come back as empty text.
    if (!IsUser(aName))
        return QString();
    return FDoc->ReadStr(kSection, aKey, QString(), aName, ipEnd);
}

void TLogins::ReadPublic(const QString &aName, QString &aNome, QString &aEmpresa, QString &aEmail)
{
    aNome = ReadPlain(aName, QStringLiteral("Nome"));
    aEmpresa = ReadPlain(aName, QStringLiteral("Empresa"));
    aEmail = ReadPlain(aName, QStringLiteral("Email"));
}

bool TLogins::Decipher(const QString &aStored, const QString &aAddKey, QString &aPlain)
{
    // CryptText may throw on text it cannot decipher; here that becomes a plain false, with aPlain
    // emptied so no partial result is left behind.
    try {
        aPlain = CryptText(QStringLiteral("D"), aStored, aAddKey);
        return true;
    } catch (...) {
        aPlain.clear();
        return false;
    }
}

void TLogins::LogDamage(const QString &aWhat)
{
    MyException().SetiLogString(QStringLiteral("Contas de usuário: ") + aWhat);
}

TLoginResult TLogins::CheckPassword(const QString &aName, const QString &aPassword, QString *aAddKey)
{
    const QString addKey = FirstWord(aName);
    if (aAddKey)
        *aAddKey = addKey;
    if (!IsUser(aName))
        return lrNoUser;
    // The file may have been written by hand: a name that registration refuses ("../x") would
    // make the user's folder somewhere else, so nobody logs in with it.
    if (CheckUserName(aName)) {
        LogDamage(QStringLiteral("o nome de usuário \"%1\" em \"%2\" não é um nome válido; login recusado.")
                      .arg(aName, FFileName));
        return lrDamaged;
    }
    const QString stored = ReadPlain(aName, QStringLiteral("Senha"));
    QString plain;
    // A missing or empty password is a damaged entry: nobody logs in with it, not even with an
    // empty password.
    if (stored.isEmpty() || !Decipher(stored, addKey, plain) || plain.isEmpty()) {
        LogDamage(QStringLiteral("a senha do usuário \"%1\" está ausente ou ilegível em \"%2\"; login recusado.")
                      .arg(aName, FFileName));
        return lrDamaged;
    }
    return plain == aPassword ? lrOK : lrWrongPassword;
}

bool TLogins::ReadSecret(const QString &aName, QString &aPergunta, QString &aResposta)
{
    // Both texts are emptied first, so an unregistered name returns true with empty texts. True
    // therefore does not prove that the user exists.
    aPergunta.clear();
    aResposta.clear();
    if (!IsUser(aName))
        return true;
    const QString addKey = FirstWord(aName);
    const bool ok = Decipher(ReadPlain(aName, QStringLiteral("Pergunta")), addKey, aPergunta)
                    && Decipher(ReadPlain(aName, QStringLiteral("Resposta")), addKey, aResposta);
    // If only the answer fails, the question has already been filled in; both are cleared so the
    // caller never gets half a pair.
    if (!ok) {
        aPergunta.clear();
        aResposta.clear();
        LogDamage(QStringLiteral("a pergunta ou a resposta do usuário \"%1\" está ilegível em \"%2\".")
                      .arg(aName, FFileName));
    }
    return ok;
}

bool TLogins::ReadPassword(const QString &aName, QString &aSenha)
{
    if (Decipher(ReadPlain(aName, QStringLiteral("Senha")), FirstWord(aName), aSenha))
        return true;
    LogDamage(QStringLiteral("a senha do usuário \"%1\" está ilegível em \"%2\".").arg(aName, FFileName));
    return false;
}

bool TLogins::Save(QString *aError)
{
    if (!FReadable) {
        if (aError)
            *aError = FLastError;
        return false;
    }
    // The accounts are readable by this user only (the cipher of their secrets is no protection):
    // the file is made 0600 before it is written, and an atomic save keeps the mode.
    if (!MakePrivateFile(FFileName, aError))
        return false;
    if (!FDoc->Save(FFileName)) {
        FLastError = FDoc->LastError();
        if (aError)
            *aError = FLastError;
        LogDamage(QStringLiteral("o arquivo de usuários \"%1\" não pôde ser gravado: %2").arg(FFileName, FLastError));
        return false;
    }
    return true;
}

bool TLogins::WriteProfile(const TLoginProfile &aProfile, QString *aError)
{
    // Checked before the document is changed, though Save checks it again.
    if (!FReadable) {
        if (aError)
            *aError = FLastError;
        return false;
    }
    // The key comes from the name, so the three ciphered fields depend on it. A profile moved from
    // "Ana Silva" to "Bia Silva" changes its key from "Ana" to "Bia", and its old cipher texts
    // cannot simply be carried over; they must be enciphered again from plain text.
    const QString addKey = FirstWord(aProfile.Nome);
    const QString c = QStringLiteral("C");
    const QString &h = aProfile.Nome;
    const QList<QPair<QString, QString>> keys{
        {QStringLiteral("Nome"), aProfile.Nome},
        {QStringLiteral("Empresa"), aProfile.Empresa},
        {QStringLiteral("Email"), aProfile.Email},
        {QStringLiteral("Senha"), CryptText(c, aProfile.Senha, addKey)},
        {QStringLiteral("Pergunta"), CryptText(c, aProfile.Pergunta, addKey)},
        {QStringLiteral("Resposta"), CryptText(c, aProfile.Resposta, addKey)}};
    auto writeAll = [&] {
        bool ok = true;
        // WriteStr stands before "&& ok" on purpose: the other way round, the first failure would
        // skip the remaining keys.
        for (const auto &key : keys)
            ok = FDoc->WriteStr(kSection, key.first, key.second, ipEnd, h) && ok;
        return ok;
    };
    bool ok = writeAll();
    if (!ok) {
        // A hand-edited key of another type (a number where a text belongs) refuses the text:
        // the entry is written anew as a whole.
        FDoc->RemoveHeader(kSection, h);
        ok = writeAll();
    }
    // The document in memory may now be partly changed, but Save is not reached and the file stays
    // as it was. Drop the object after such a failure, since a later successful Save would write
    // the partial entry.
    if (!ok) {
        if (aError)
            *aError = QStringLiteral("um dos campos não pôde ser guardado");
        return false;
    }
    return Save(aError);
}

bool TLogins::SaveLastFive(const QStringList &aList, QString *aError)
{
    if (!FReadable) {
        if (aError)
            *aError = FLastError;
        return false;
    }
    // The list is stored in the order and length given; nothing here sorts it or limits it.
    if (!FDoc->WriteMult(aList, kLastFive, kUltimos, kLista, ipEnd)) {
        if (aError)
            *aError = QStringLiteral("a lista de últimos usuários não pôde ser guardada");
        return false;
    }
    return Save(aError);
}

bool TLogins::CipherKeeps(const QString &aText, const QString &aAddKey)
{
    QString back;
    // Deciphering without an error is not enough, because a character could come back changed; the
    // result must equal the input.
    return Decipher(CryptText(QStringLiteral("C"), aText, aAddKey), aAddKey, back) && back == aText;
}

const char *TLogins::CheckUserName(const QString &aName)
{
    using namespace LoginLines;
    const QString &nome = aName;
    if (nome.isEmpty())
        return kNomeVazio;
    // The owner of a mark file is read between its "@" and the first "." (blanks trimmed), and the
    // name becomes a folder of its own: such a name could never own a project.
    if (nome.contains(u'@') || nome.contains(u'.') || nome.contains(u'/') || nome.contains(u'\\')
        || nome != nome.trimmed() || nome.contains(QChar(0)))
        return kNomeInvalido;
    // The name is also the user's folder name, which the file system limits to 255 bytes.
    if (nome.toUtf8().size() > kMaxFolderNameBytes)
        return kNomeLongo;
    // "None" addresses a section itself in the store, never a header.
    if (nome == QLatin1String("None"))
        return kNomeReservado;
    return nullptr;
}

const char *TLogins::CheckRegistration(const TLoginProfile &aProfile, const QString &aRepeat)
{
    using namespace LoginLines;
    if (const char *failure = CheckUserName(aProfile.Nome))
        return failure;
    if (aProfile.Empresa.isEmpty())
        return kEmpresaVazia;
    if (aProfile.Email.isEmpty())
        return kEmailVazio;
    if (aProfile.Senha.isEmpty())
        return kSenhaVazia;
    if (aProfile.Senha != aRepeat)
        return kSenhaConferencia;
    const QString addKey = FirstWord(aProfile.Nome);
    if (!CipherKeeps(aProfile.Senha, addKey))
        return kSenhaCaracteres;
    if (aProfile.Pergunta.isEmpty())
        return kPerguntaVazia;
    if (aProfile.Resposta.isEmpty())
        return kRespostaVazia;
    if (!CipherKeeps(aProfile.Resposta, addKey))
        return kRespostaCaracteres;
    return nullptr;
}
