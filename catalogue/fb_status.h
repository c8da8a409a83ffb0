#pragma once
// The client library's error status as the text the user sees, and the status
// wrapper our calls into the library use.
#include <firebird/Interface.h>

#include <QString>

namespace vyr {

// The status vector's messages, one per line, as the client library formats them.
QString FormatStatus(Firebird::IMaster *master, const Firebird::IStatus *status);

// Runs `body` with a throwing status wrapper; the library's error becomes vyr::Erro.
template <class F>
auto WithStatus(Firebird::IMaster *master, F &&body);

} // namespace vyr

#include "platform/error.h"

namespace vyr {

template <class F>
auto WithStatus(Firebird::IMaster *master, F &&body)
{
    Firebird::IStatus *status = master->getStatus();
    struct Dispose {
        Firebird::IStatus *s;
        ~Dispose() { s->dispose(); }
    } dispose{status};
    Firebird::ThrowStatusWrapper wrapper(status);
    try {
        return body(&wrapper);
    } catch (const Firebird::FbException &e) {
        throw Erro(FormatStatus(master, e.getStatus()));
    }
}

} // namespace vyr
