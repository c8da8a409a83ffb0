#pragma once
// The application's general error reporting, and the guard that brings exceptions
// to it. Qt is not exception-safe: no exception of ours may unwind through a Qt
// frame, so every handler that Qt calls runs its body inside Guarded().
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

namespace vyr {

// Shows the message in a critical message box with one OK button (plain text).
void ReportError(const QString &message);

// Replaces what ReportError does (tests read the messages instead of answering
// a box); returns the previous reporter. An empty function restores the box.
using ErrorReporter = std::function<void(const QString &)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// The message of the exception being handled; call only inside a catch block.
// Our own exceptions and failures met at run time give their text; an exhausted
// memory, a broken library precondition or an unknown exception get a message of
// ours instead of the library's bare name.
QString CurrentExceptionMessage();

template <class F>
void Guarded(F &&body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        ReportError(CurrentExceptionMessage());
    }
}

// Calls `body` with the arguments when it takes them, else with none.
template <class F, class... A>
void CallWithWhatItTakes(const F &body, A &&...args)
{
    if constexpr (std::is_invocable_v<const F &, A...>)
        body(std::forward<A>(args)...);
    else
        body();
}

// A callable that runs `body` guarded: connect(button, &QPushButton::clicked, Guard([this]{...})).
// Like a Qt slot, the body may take fewer of the signal's arguments (none at all).
// The constraint lets Qt's count of the arguments a slot takes see which calls are
// not viable, instead of failing inside the body (clang instantiates it to ask).
template <class F>
auto Guard(F body)
{
    return [body = std::move(body)](auto &&...args) noexcept -> void
        requires(std::is_invocable_v<const F &, decltype(args)...> || std::is_invocable_v<const F &>)
    {
        Guarded([&] { CallWithWhatItTakes(body, std::forward<decltype(args)>(args)...); });
    };
}

} // namespace vyr
