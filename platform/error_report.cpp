#include "error_report.h"

#include "error.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <new>
#include <stdexcept>

namespace vyr {
namespace {

// Exceptions that carry no text for the user get one: what() of an allocation
// failure or a broken library precondition ("std::bad_alloc", "vector::_M_range_check")
// tells a clerk nothing.
constexpr char MensagemSemMemoria[] = "Memória insuficiente para concluir a operação.";
constexpr char PrefixoErroInterno[] = "Erro interno: ";
constexpr char MensagemErroDesconhecido[] = "Erro desconhecido.";

ErrorReporter &Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void ShowErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    // Driver messages and catalogue texts are outside text: never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ReportError(const QString &message)
{
    if (Reporter())
        Reporter()(message);
    else
        ShowErrorBox(message);
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    return std::exchange(Reporter(), std::move(reporter));
}

QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const Erro &e) {
        return e.message();
    } catch (const std::bad_alloc &) {
        return QString::fromUtf8(MensagemSemMemoria);
    } catch (const std::runtime_error &e) {
        // A failure met at run time (a library's, the system's): its text says what failed.
        return QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QString::fromUtf8(PrefixoErroInterno) + QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromUtf8(MensagemErroDesconhecido);
    }
}

} // namespace vyr
