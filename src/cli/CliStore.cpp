// quorvel-cli store: reads, writes and inspects store documents through TManager.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "CliCommands.h"
#include "project/uMarkExchange.h"
#include "project/uMarkFileNames.h"
#include "common/uFileLock.h"
#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {

// Looked up by CliTr when printed. The order of the positional names shown here is the order in
// which the command functions index their arguments, so the two must change together.
const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli store COMANDO ...\n"
    "  resave FILE [--out OUT]                 carrega e grava (em OUT, se dado)\n"
    "  sections FILE                           lista as seções, uma por linha\n"
    "  headers FILE SECTION                    lista os cabeçalhos da seção (nome exato)\n"
    "  read FILE TYPE SECTION HEADER KEY DEFAULT [--no-save]\n"
    "                                          lê uma chave (TYPE: str, bool, int, real)\n"
    "  write FILE TYPE SECTION HEADER KEY VALUE grava uma chave\n"
    "  read-mult FILE SECTION HEADER NAME [--key EXTRA] [--no-save]\n"
    "                                          escreve as linhas de um valor de várias linhas\n"
    "  write-mult FILE SECTION HEADER NAME [--key EXTRA]\n"
    "                                          grava as linhas lidas da entrada padrão\n"
    "  remove-header FILE SECTION HEADER       remove um cabeçalho\n"
    "  remove-section FILE SECTION             remove uma seção\n"
    "HEADER \"None\" indica a própria seção. Com --key as linhas são cifradas com a chave extra.\n"
    "Saída: 0 sucesso, 1 falha da operação ou da gravação, 2 erro de uso.\n");

// Writes to stderr, so the output of commands such as read or sections, which scripts capture, is
// not mixed with help.
int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        std::fprintf(stderr, "quorvel-cli store: %s\n", aProblem.toUtf8().constData());
    std::fputs(CliTr(kUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

// Returns the failure code, so a caller can report and leave in one statement.
int Fail(const QString &aMessage)
{
    std::fprintf(stderr, "quorvel-cli store: %s\n", aMessage.toUtf8().constData());
    return kCliFailed;
}

// Ignores the results of the writes. The stream remembers an error, and StdoutOrFail picks it up
// through FlushStdout, so a command that prints has to end by calling that.
void PrintLine(const QString &aText)
{
    const QByteArray bytes = aText.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

// The command line after the command name: positional arguments and the known options.
struct TArgs {
    QStringList Positional;
    QString Out;
    QString Key;
    // Separate from the text, so that an option given with an empty value can be told from one
    // that was not given.
    bool HasOut = false;
    bool HasKey = false;
    bool NoSave = false;
    // When this is not empty, parsing stopped early and the other members are incomplete; the
    // commands test it before they look at Positional.
    QString Error;
};

// aAllowed holds the options that the calling command knows. Any other argument starting with two
// dashes is an error, so a mistyped option cannot pass for a name or a value.
TArgs ParseArgs(const QStringList &aArgs, const QStringList &aAllowed)
{
    TArgs a;
    for (int i = 0; i < aArgs.size(); ++i) {
        const QString &arg = aArgs.at(i);
        // Everything after "--" is positional, so a value that starts with two dashes can still be
        // written, as in "write F str S H K -- --x".
        if (arg == QLatin1String("--")) {
            a.Positional.append(aArgs.mid(i + 1));
            break;
        }
        // A single dash does not make an option, so negative numbers such as -5 can be given
        // directly as VALUE or DEFAULT.
        if (arg.startsWith(QLatin1String("--")) && arg.size() > 2) {
            if (!aAllowed.contains(arg)) {
                a.Error = QStringLiteral("opção desconhecida: %1").arg(arg);
                return a;
            }
            if (arg == QLatin1String("--no-save")) {
                a.NoSave = true;
                continue;
            }
            if (i + 1 >= aArgs.size()) {
                a.Error = QStringLiteral("falta o valor de %1").arg(arg);
                return a;
            }
            // What is left here takes a value, and anything other than --out is stored as the key.
            // A further option with a value needs its own branch, or it would end up in Key.
            if (arg == QLatin1String("--out")) {
                a.Out = aArgs.at(++i);
                a.HasOut = true;
            } else {
                a.Key = aArgs.at(++i);
                a.HasKey = true;
            }
            continue;
        }
        a.Positional.append(arg);
    }
    return a;
}

// Standard output flushed; a failure when it lost anything.
int StdoutOrFail()
{
    QString why;
    return FlushStdout(why) ? kCliOk : Fail(why);
}

// Opens the document; a file that exists but cannot be read, or is not a store document, is a
// failure. With aLock the file is locked first (commands that save it), so that another writer
// waits for this one and then works on what this one saved.
std::unique_ptr<TManager> Open(const QString &aFile, QString &aError, TFileLock *aLock = nullptr)
{
    // A FIFO or a device would never end (or never start) a read.
    const QFileInfo info(aFile);
    if (info.exists() && !info.isFile()) {
        aError = QCoreApplication::translate("quorvel-cli", "não é um arquivo: %1").arg(aFile);
        return nullptr;
    }
    // A sync tool's conflict copy of a mark file is read, never changed (MarkFileRefusal says why).
    if (aLock && IsConflictCopyName(aFile)) {
        aError = MarkFileRefusal(aFile);
        return nullptr;
    }
    // A project the workspace has open for editing (its backup beside it) is written by the
    // workspace alone: a change made here would be lost or overwritten when it saves.
    const QString backup = aFile + QLatin1String(".jBKP");
    if (aLock && QFileInfo::exists(backup)) {
        aError = QCoreApplication::translate("quorvel-cli",
                                             "o projeto está aberto para edição no Quorvel (existe a cópia \"%1\"); "
                                             "feche-o antes de mudá-lo aqui: %2")
                     .arg(QFileInfo(backup).fileName(), aFile);
        return nullptr;
    }
    if (aLock && !aLock->Acquire(aFile)) {
        aError = aLock->Error();
        return nullptr;
    }
    auto m = std::make_unique<TManager>(aFile, true);
    m->setiSaveOnFree(false);
    if (m->Status().Contains(stFileLoadFail)) {
        aError = m->LastError().isEmpty() ? QStringLiteral("não foi possível ler %1").arg(aFile) : m->LastError();
        return nullptr;
    }
    return m;
}

// An empty target is passed on as it is and stands for the document's own file; resave is the one
// command that gives another.
int SaveOrFail(TManager &aManager, const QString &aTarget = QString())
{
    if (!aManager.Save(aTarget))
        return Fail(aManager.LastError());
    return kCliOk;
}

// ctBad marks a type word that was not recognised. CmdRead and CmdWrite return on it before their
// switches, so the default branch there deals with ctReal alone.
enum TCliType { ctStr, ctBool, ctInt, ctReal, ctBad };

TCliType ParseType(const QString &aType)
{
    if (aType == QLatin1String("str"))
        return ctStr;
    if (aType == QLatin1String("bool"))
        return ctBool;
    if (aType == QLatin1String("int"))
        return ctInt;
    if (aType == QLatin1String("real"))
        return ctReal;
    return ctBad;
}

// A typed value given on the command line, as the file holds it.
struct TValue {
    // Text holds the argument as typed for each type; of the other three members only the one that
    // matches the type is filled in.
    QString Text;
    bool Bool = false;
    qint32 Int = 0;
    double Real = 0;
};

// Returns false when the text does not fit the type. Callers run it before opening the document,
// so a bad value counts as a usage error and the file stays untouched.
bool ParseValue(TCliType aType, const QString &aText, TValue &aValue)
{
    aValue.Text = aText;
    switch (aType) {
    case ctStr:
        return true;
    case ctBool:
        // "1", "0" and the words true and false in any case are accepted; anything else, such as
        // "yes", is refused rather than read as false.
        if (aText == QLatin1String("1") || aText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            aValue.Bool = true;
        else if (aText == QLatin1String("0") || aText.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            aValue.Bool = false;
        else
            return false;
        return true;
    case ctInt: {
        bool ok = false;
        // The base is fixed at 10, so "010" is ten and "0x10" is refused. A number beyond 32 bits,
        // such as 3000000000, also clears ok.
        aValue.Int = aText.toInt(&ok, 10);
        return ok;
    }
    case ctReal:
        // NaN and infinities are not numbers the file can hold.
        return StoreTextToReal(aText, aValue.Real) && std::isfinite(aValue.Real);
    default:
        return false;
    }
}

int CmdResave(const QStringList &aArgs)
{
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("--out")});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != 1)
        return Usage(QStringLiteral("resave pede FILE"));
    // resave, sections, headers and the two remove commands insist on an existing file. The read
    // and write commands have no such check and leave a missing file to the manager.
    if (!QFileInfo::exists(a.Positional.at(0)))
        return Fail(QStringLiteral("arquivo não encontrado: %1").arg(a.Positional.at(0)));
    // With --out the source is only read; the file written is the one locked.
    QString error;
    TFileLock outLock;
    if (a.HasOut && !outLock.Acquire(a.Out))
        return Fail(outLock.Error());
    TFileLock lock;
    // Only one of the two locks is used: "resave A --out B" holds B and opens A unlocked, while
    // "resave A" holds A from before the load until after the save.
    auto m = Open(a.Positional.at(0), error, a.HasOut ? nullptr : &lock);
    if (!m)
        return Fail(error);
    return SaveOrFail(*m, a.HasOut ? a.Out : QString());
}

// Serves both listing commands; aHeaders adds the SECTION argument and selects GetHeaders. Nothing
// is saved, so no lock is taken.
int CmdSections(const QStringList &aArgs, bool aHeaders)
{
    const TArgs a = ParseArgs(aArgs, {});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != (aHeaders ? 2 : 1))
        return Usage(aHeaders ? QStringLiteral("headers pede FILE SECTION") : QStringLiteral("sections pede FILE"));
    const QString file = a.Positional.at(0);
    if (!QFileInfo::exists(file))
        return Fail(QStringLiteral("arquivo não encontrado: %1").arg(file));
    QString error;
    auto m = Open(file, error);
    if (!m)
        return Fail(error);
    // An empty list prints no lines and still ends as success.
    const QStringList names = aHeaders ? m->GetHeaders(a.Positional.at(1)) : m->GetSections();
    for (const QString &n : names)
        PrintLine(n);
    return StdoutOrFail();
}

// Reads one value and then saves the document unless --no-save is given, so by default it is a
// writing command and holds the lock for its whole run.
int CmdRead(const QStringList &aArgs)
{
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("--no-save")});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != 6)
        return Usage(QStringLiteral("read pede FILE TYPE SECTION HEADER KEY DEFAULT"));
    const QStringList &p = a.Positional;
    const TCliType type = ParseType(p.at(1));
    if (type == ctBad)
        return Usage(QStringLiteral("TYPE deve ser str, bool, int ou real"));
    // The default is converted to the requested type before the file is opened, so "read F int S H
    // K abc" stops here.
    TValue dflt;
    if (!ParseValue(type, p.at(5), dflt))
        return Usage(QStringLiteral("DEFAULT não é um valor %1: %2").arg(p.at(1), p.at(5)));
    QString error;
    // Declared before the manager, so it is destroyed after it, and the lock object lasts beyond
    // the save on the last line.
    TFileLock lock;
    auto m = Open(p.at(0), error, a.NoSave ? nullptr : &lock);
    if (!m)
        return Fail(error);
    QString out;
    try {
        // The manager takes section, key, default and header, while the command line has the
        // header before the key; hence p.at(4) comes ahead of p.at(3).
        switch (type) {
        case ctStr: out = m->ReadStr(p.at(2), p.at(4), dflt.Text, p.at(3)); break;
        case ctBool: out = m->ReadBool(p.at(2), p.at(4), dflt.Bool, p.at(3)) ? QStringLiteral("1") : QStringLiteral("0"); break;
        case ctInt: out = QString::number(m->ReadInt(p.at(2), p.at(4), dflt.Int, p.at(3))); break;
        default: out = StoreRealToText(m->ReadReal(p.at(2), p.at(4), dflt.Real, p.at(3))); break;
        }
    } catch (const std::exception &e) {
        // An exception from the read becomes an ordinary failure, and returning here means the
        // document is not saved.
        return Fail(QString::fromUtf8(e.what()));
    }
    PrintLine(out);
    // The value is flushed before the document is saved. If the caller could not receive it, the
    // command ends with a failure and leaves the file as it was.
    if (const int code = StdoutOrFail(); code != kCliOk)
        return code;
    return a.NoSave ? kCliOk : SaveOrFail(*m);
}

int CmdWrite(const QStringList &aArgs)
{
    const TArgs a = ParseArgs(aArgs, {});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != 6)
        return Usage(QStringLiteral("write pede FILE TYPE SECTION HEADER KEY VALUE"));
    const QStringList &p = a.Positional;
    const TCliType type = ParseType(p.at(1));
    if (type == ctBad)
        return Usage(QStringLiteral("TYPE deve ser str, bool, int ou real"));
    TValue value;
    if (!ParseValue(type, p.at(5), value))
        return Usage(QStringLiteral("VALUE não é um valor %1: %2").arg(p.at(1), p.at(5)));
    QString error;
    TFileLock lock;
    auto m = Open(p.at(0), error, &lock);
    if (!m)
        return Fail(error);
    // The write only changes the document in memory. When it is refused, the function returns
    // before SaveOrFail, so the file keeps its old content.
    bool ok = false;
    switch (type) {
    case ctStr: ok = m->WriteStr(p.at(2), p.at(4), value.Text, ipEnd, p.at(3)); break;
    case ctBool: ok = m->WriteBool(p.at(2), p.at(4), value.Bool, ipEnd, p.at(3)); break;
    case ctInt: ok = m->WriteInt(p.at(2), p.at(4), value.Int, ipEnd, p.at(3)); break;
    default: ok = m->WriteReal(p.at(2), p.at(4), value.Real, ipEnd, p.at(3)); break;
    }
    if (!ok)
        return Fail(QStringLiteral("não foi possível gravar a chave %1 (valor incompatível com o tipo da chave ou nome inválido)").arg(p.at(4)));
    return SaveOrFail(*m);
}

int CmdReadMult(const QStringList &aArgs)
{
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("--key"), QStringLiteral("--no-save")});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != 4)
        return Usage(QStringLiteral("read-mult pede FILE SECTION HEADER NAME"));
    // There is no TYPE here, so the positions differ from read: 1 is the section, 2 the header and
    // 3 the name, and the manager wants the name first.
    const QStringList &p = a.Positional;
    QString error;
    TFileLock lock;
    auto m = Open(p.at(0), error, a.NoSave ? nullptr : &lock);
    if (!m)
        return Fail(error);
    QStringList lines;
    // HasKey is passed along with the key itself, so an empty key given with --key still counts as
    // one. The error text follows the same flag.
    if (!m->ReadMult(lines, p.at(3), p.at(1), p.at(2), ipEnd, a.HasKey, a.Key))
        return Fail(a.HasKey ? QStringLiteral("não foi possível decifrar o valor %1").arg(p.at(3))
                             : QStringLiteral("não foi possível ler o valor %1").arg(p.at(3)));
    for (const QString &l : lines)
        PrintLine(l);
    // As in CmdRead, lines that could not be delivered prevent the save.
    if (const int code = StdoutOrFail(); code != kCliOk)
        return code;
    return a.NoSave ? kCliOk : SaveOrFail(*m);
}

int CmdWriteMult(const QStringList &aArgs)
{
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("--key")});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != 4)
        return Usage(QStringLiteral("write-mult pede FILE SECTION HEADER NAME"));
    const QStringList &p = a.Positional;
    QFile in;
    // Standard input is read to its end before the document is opened, so a slow producer in a
    // pipe does not keep the file locked while others wait.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return Fail(QStringLiteral("não foi possível ler a entrada padrão"));
    // The input is decoded as UTF-8 whatever the locale, which matches the encoding that PrintLine
    // uses for read-mult.
    const QStringList lines = SplitTextLines(QString::fromUtf8(in.readAll()));
    QString error;
    TFileLock lock;
    auto m = Open(p.at(0), error, &lock);
    if (!m)
        return Fail(error);
    if (!m->WriteMult(lines, p.at(3), p.at(1), p.at(2), ipEnd, a.HasKey, a.Key))
        return Fail(QStringLiteral("não foi possível gravar o valor %1").arg(p.at(3)));
    return SaveOrFail(*m);
}

// aSection chooses between the two commands: a section needs two arguments, a header three, since
// it is looked up inside its section.
int CmdRemove(const QStringList &aArgs, bool aSection)
{
    const TArgs a = ParseArgs(aArgs, {});
    if (!a.Error.isEmpty())
        return Usage(a.Error);
    if (a.Positional.size() != (aSection ? 2 : 3))
        return Usage(aSection ? QStringLiteral("remove-section pede FILE SECTION")
                              : QStringLiteral("remove-header pede FILE SECTION HEADER"));
    const QStringList &p = a.Positional;
    if (!QFileInfo::exists(p.at(0)))
        return Fail(QStringLiteral("arquivo não encontrado: %1").arg(p.at(0)));
    QString error;
    TFileLock lock;
    auto m = Open(p.at(0), error, &lock);
    if (!m)
        return Fail(error);
    if (aSection) {
        // An unknown section returns before the save, so the file is not rewritten for nothing.
        if (!m->RemoveSection(p.at(1)))
            return Fail(QStringLiteral("seção não encontrada: %1").arg(p.at(1)));
    } else {
        m->RemoveHeader(p.at(1), p.at(2));
    }
    return SaveOrFail(*m);
}

} // namespace

// Stands outside the unnamed namespace because "project show" uses it too. aWhy is set only when
// the result is false.
bool FlushStdout(QString &aWhy)
{
    // Cleared first, so that a value left over from an earlier, unrelated call is not reported as
    // the reason.
    errno = 0;
    // Both tests are needed: fflush reports on what was still buffered, and ferror on earlier
    // writes whose results were ignored.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    // Kept at once, because the string work that follows may change errno.
    const int e = errno;
    // If the error happened in an earlier write, errno is still 0 here, and strerror(0) would
    // describe a success; EIO gives a general input/output error instead.
    aWhy = QStringLiteral("não foi possível escrever na saída padrão: %1")
               .arg(QString::fromLocal8Bit(std::strerror(e != 0 ? e : EIO)));
    return false;
}

// Picks the command by its first word, compared exactly and in lower case, and passes on the
// arguments after it. Each command returns the exit code of the process.
int RunStoreCommand(const QStringList &aArgs)
{
    if (aArgs.isEmpty())
        return Usage();
    const QString cmd = aArgs.first();
    const QStringList rest = aArgs.mid(1);
    if (cmd == QLatin1String("help") || cmd == QLatin1String("--help")) {
        std::fputs(CliTr(kUsage).toUtf8().constData(), stdout);
        // Help is checked for lost output like any other result, so it can end with kCliFailed
        // too.
        return StdoutOrFail();
    }
    if (cmd == QLatin1String("resave"))
        return CmdResave(rest);
    if (cmd == QLatin1String("sections"))
        return CmdSections(rest, false);
    if (cmd == QLatin1String("headers"))
        return CmdSections(rest, true);
    if (cmd == QLatin1String("read"))
        return CmdRead(rest);
    if (cmd == QLatin1String("write"))
        return CmdWrite(rest);
    if (cmd == QLatin1String("read-mult"))
        return CmdReadMult(rest);
    if (cmd == QLatin1String("write-mult"))
        return CmdWriteMult(rest);
    if (cmd == QLatin1String("remove-header"))
        return CmdRemove(rest, false);
    if (cmd == QLatin1String("remove-section"))
        return CmdRemove(rest, true);
    return Usage(QStringLiteral("comando desconhecido: %1").arg(cmd));
}
