// vyr-modulo: a stand-in suite module for tests and demonstrations.
//
//   vyr-modulo [--sleep-ms N] [--busy] [--class CLASS] NAME
//
// Registers a receiver (class CLASS, by default NAME). When the registered message
// "ZivuDavedovuze" arrives with wParam equal to NAME's module number, it prints
// lParam (the action number) on a line of its own and answers that it took the
// request; other module numbers and other messages it leaves alone.
// --sleep-ms N: waits N ms before handling a request (a module that hangs).
// --busy: answers busy instead of taking the request, and prints nothing.
// Ends cleanly on SIGTERM or SIGINT.
#include "bcast/bcast_receiver.h"
#include "dispatch/module_table.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr const char *MessageName = "ZivuDavedovuze";

struct Settings {
    std::string name;
    std::string className;
    long sleepMs = 0;
    bool busy = false;
    std::uint16_t moduleNumber = 0;
    std::uint32_t message = 0;
};

std::optional<std::uint16_t> ModuleNumber(const std::string &name)
{
    for (const vyr::ModuleRow &row : vyr::ModuleTable) {
        const std::u16string_view rowName(row.name);
        if (rowName.size() == name.size()
            && std::equal(rowName.begin(), rowName.end(), name.begin(),
                          [](char16_t a, char b) { return a == static_cast<unsigned char>(b); }))
            return row.number;
    }
    return std::nullopt;
}

int32_t Handle(void *context, uint16_t message, uint16_t wParam, int32_t lParam)
{
    const auto *settings = static_cast<const Settings *>(context);
    if (message != settings->message || wParam != settings->moduleNumber)
        return BCAST_ANSWER_NONE;
    if (settings->sleepMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(settings->sleepMs));
    if (settings->busy)
        return BCAST_ANSWER_BUSY;
    std::printf("%ld\n", static_cast<long>(lParam));
    std::fflush(stdout);
    return BCAST_ANSWER_TAKEN;
}

int Usage()
{
    std::fprintf(stderr, "usage: vyr-modulo [--sleep-ms N] [--busy] [--class CLASS] NAME\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--busy") {
            settings.busy = true;
        } else if (arg == "--sleep-ms" && i + 1 < argc) {
            settings.sleepMs = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--class" && i + 1 < argc) {
            settings.className = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && settings.name.empty()) {
            settings.name = arg;
        } else {
            return Usage();
        }
    }
    if (settings.name.empty())
        return Usage();
    const std::optional<std::uint16_t> number = ModuleNumber(settings.name);
    if (!number) {
        std::fprintf(stderr, "vyr-modulo: %s is no module of the suite\n", settings.name.c_str());
        return 2;
    }
    settings.moduleNumber = *number;
    if (settings.className.empty())
        settings.className = settings.name;
    settings.message = BcastRegisterMessage(MessageName);
    if (settings.message == 0) {
        std::fprintf(stderr, "vyr-modulo: cannot register the message %s\n", MessageName);
        return 1;
    }

    // The signals are taken by sigwait below, on this thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    BcastReceiver *receiver = BcastRegisterReceiver(settings.className.c_str(), Handle, &settings);
    if (!receiver) {
        std::fprintf(stderr, "vyr-modulo: cannot register a receiver (runtime directory unusable?)\n");
        return 1;
    }
    std::fprintf(stderr, "vyr-modulo: %s listening as receiver %ld\n", settings.name.c_str(),
                 static_cast<long>(BcastReceiverNumber(receiver)));

    int signal = 0;
    sigwait(&stopSignals, &signal);
    BcastUnregisterReceiver(receiver);
    return 0;
}
