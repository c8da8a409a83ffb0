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

// Ends `object` with `finish(object, status)` (detach, rollback) and never raises:
// when the library reports a failure the object is still ours, so our reference
// to it is dropped instead.
template <class T, class F>
void FinishOrRelease(Firebird::IMaster *master, T *object, F &&finish);

// Releases an interface of the client library that is still held when a scope
// ends early; set p to null once the interface was handed back some other way.
template <class T>
struct Held {
    T *p = nullptr;
    ~Held()
    {
        if (p)
            p->release();
    }
};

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

template <class T, class F>
void FinishOrRelease(Firebird::IMaster *master, T *object, F &&finish)
{
    Firebird::IStatus *status = master->getStatus();
    {
        Firebird::CheckStatusWrapper wrapper(status);
        finish(object, &wrapper);
        if (wrapper.getState() & Firebird::IStatus::STATE_ERRORS)
            object->release();
    }
    status->dispose();
}

} // namespace vyr
