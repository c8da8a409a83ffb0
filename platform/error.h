#pragma once
// The exception every hard failure of ours raises. Its message is the text the
// user sees in the general error report, exactly as it stands.
#include <QString>
#include <stdexcept>

namespace vyr {

class Erro : public std::runtime_error {
public:
    explicit Erro(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace vyr
