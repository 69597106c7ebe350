#include "uException.h"

#include <any>
#include <filesystem>
#include <functional>
#include <future>
#include <ios>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <typeinfo>
#include <variant>

#include <QtGlobal>

#include "Util.h"

namespace {

// Failure kinds and their messages. A failure's exact type (typeid) is compared with the rows in
// this order and the first equal one gives the message; a type that is not listed, even one
// derived from a listed type, gives "Exceção desconhecida." followed directly by its what().
// Kinds that C++ and Qt never raise as exceptions (hardware faults, stack overflow, window
// controls, interfaces and monitors, ...) keep their row number and have no type here.
//
// | row | failure kind                         | C++ / Qt type                                   | message                                            |
// |-----|--------------------------------------|-------------------------------------------------|----------------------------------------------------|
// |  1  | invalid pointer operation            | std::bad_weak_ptr                               | "Erro de Ponteiro."                                 |
// |  2  | silent abort                         | TAbort                                          | "Abort exception."                                  |
// |  3  | memory access violation              | (a signal, not an exception)                    | "Acesso à memória inválido."                        |
// |  4  | text conversion error                | TConvertError                                   | "Erro de Conversão de tipos."                       |
// |  5  | integer division by zero             | (a signal)                                      | "Divisão por zero."                                 |
// |  6  | file input/output error              | TFileError, std::filesystem::filesystem_error,  | "Erro de entrada e saída."                          |
// |     |                                      | std::ios_base::failure                          |                                                    |
// |  7  | integer overflow                     | std::overflow_error                             | "Overflow em inteiro."                              |
// |  8  | invalid type cast                    | std::bad_cast                                   | "TypeCast inválido."                                |
// |  9  | invalid floating-point operation     | std::domain_error                               | "Operação de ponto flutuante inválida."             |
// | 10  | out of memory                        | std::bad_alloc, std::bad_array_new_length       | "Memória insuficiente."                             |
// | 11  | floating-point overflow              | (none; std::overflow_error is row 7)            | "Resultado de um cálculo com número real excedeu…"  |
// | 12  | integer range error                  | std::range_error                                | "Valor excede o limite do tipo inteiro…"            |
// | 13  | floating-point underflow             | std::underflow_error                            | "Resultado de um cálculo com número real é menor…"  |
// | 14  | variant error                        | std::bad_variant_access, std::bad_any_cast      | "Erro em operação com variant"                      |
// | 15  | floating-point division by zero      | (none)                                          | "Divisão de real por zero"                          |
// | 16  | invalid argument                     | std::invalid_argument                           | "Erro de argumento."                                |
// | 17  | argument out of range                | std::out_of_range, std::length_error            | "Erro de argumento Limite fora do permitido."       |
// | 18  | null argument                        | std::bad_typeid (typeid of a null pointer)      | "Argumento nulo não permitido"                      |
// | 19–23 | path too long … list error         | (none)                                          |                                                    |
// | 24  | invalid operation                    | std::logic_error, std::bad_function_call,       | "Operação inválida."                                |
// |     |                                      | std::bad_optional_access, std::future_error     |                                                    |
// | 25–40 | no constructor … package error     | (none)                                          |                                                    |
// | 41  | operating-system call error          | std::system_error                               | "Erro do Sistem Operacional."                       |
// | 42–48 | Win32 … not implemented            | (none)                                          |                                                    |
// | 49  | anything else (also non-std throws)  | —                                               | "Exceção desconhecida." + what()                    |
//
// Qt reports allocation failures as std::bad_alloc and other trouble through return values; its
// few exception classes (QException and the like) are "anything else".
struct TKind {
    const std::type_info *Type;
    const char *Message; // UTF-8
};

const TKind kKinds[] = {
    {&typeid(std::bad_weak_ptr), "Erro de Ponteiro."},
    {&typeid(TAbort), "Abort exception."},
    {&typeid(TConvertError), "Erro de Conversão de tipos."},
    {&typeid(TFileError), "Erro de entrada e saída."},
    {&typeid(std::filesystem::filesystem_error), "Erro de entrada e saída."},
    {&typeid(std::ios_base::failure), "Erro de entrada e saída."},
    {&typeid(std::overflow_error), "Overflow em inteiro."},
    {&typeid(std::bad_cast), "TypeCast inválido."},
    {&typeid(std::domain_error), "Operação de ponto flutuante inválida."},
    {&typeid(std::bad_alloc), "Memória insuficiente."},
    {&typeid(std::bad_array_new_length), "Memória insuficiente."},
    {&typeid(std::range_error), "Valor excede o limite do tipo inteiro ao qual foi atribuída"},
    {&typeid(std::underflow_error), "Resultado de um cálculo com número real é menor que a faixa válida"},
    {&typeid(std::bad_variant_access), "Erro em operação com variant"},
    {&typeid(std::bad_any_cast), "Erro em operação com variant"},
    {&typeid(std::invalid_argument), "Erro de argumento."},
    {&typeid(std::out_of_range), "Erro de argumento Limite fora do permitido."},
    {&typeid(std::length_error), "Erro de argumento Limite fora do permitido."},
    {&typeid(std::bad_typeid), "Argumento nulo não permitido"},
    {&typeid(std::logic_error), "Operação inválida."},
    {&typeid(std::bad_function_call), "Operação inválida."},
    {&typeid(std::bad_optional_access), "Operação inválida."},
    {&typeid(std::future_error), "Operação inválida."},
    {&typeid(std::system_error), "Erro do Sistem Operacional."},
};

const char *const kUnknown = "Exceção desconhecida.";

} // namespace

QString TMyException::MessageFor(std::exception_ptr aError)
{
    if (!aError)
        return QString::fromUtf8(kUnknown);
    try {
        std::rethrow_exception(aError);
    } catch (const std::exception &e) {
        const std::type_info &type = typeid(e);
        for (const TKind &kind : kKinds) {
            if (*kind.Type == type)
                return QString::fromUtf8(kind.Message);
        }
        return QString::fromUtf8(kUnknown) + QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromUtf8(kUnknown);
    }
}

void TMyException::SetiLogString(const QString &aValue)
{
    FLogString = aValue;
    AddLogLine(aValue);
    try {
        WriteLogFile(QStringLiteral("Ocorreu uma exceção"), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
    } catch (const std::exception &e) {
        // The logger of last resort cannot report its own trouble to anyone but standard error;
        // the line stays in LogBuffer and goes with the next entry that can be written.
        qWarning("%s", e.what());
    }
}

void TMyException::AppException(const QString &aSender, std::exception_ptr aError)
{
    Q_UNUSED(aSender);
    SetiLogString(MessageFor(aError));
}

TMyException &MyException()
{
    static TMyException instance;
    return instance;
}
