#include "error_report.h"

#include "error.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace vyr {
namespace {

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
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

} // namespace vyr
