#pragma once
// The broadcast messenger: names a message, registers it as a system-wide message
// and hands broadcasts of it to the broadcast library BCASTDLL.DLL, which knows the
// receivers. It keeps no receivers of its own: every operation is one call into
// the library, and -1 when the library is missing or declared itself unusable.
#include "platform/short_string.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace vyr {

class TMsgSender : public QObject {
    Q_OBJECT

public:
    // The library's file name, looked up in the program's directory first and then
    // through the system's library search path (never in the working directory).
    static constexpr const char *LibraryName = "BCASTDLL.DLL";

    // What the component needs from outside, replaceable by tests.
    struct Options {
        // Where BCASTDLL.DLL is looked for first; empty: the program's directory.
        QString libraryDir;
        // Shows the text when the library cannot be loaded; empty: the toolkit's
        // standard error box (title "Error", error icon, one OK, centred).
        std::function<void(const QString &)> showLoadError;
        // Registers a message name system-wide; empty: vyr::RegisterWindowMessageW.
        std::function<quint32(const QString &)> registerMessage;
    };

    explicit TMsgSender(QObject *owner, Options options = {});
    ~TMsgSender() override;

    TMsgSender(const TMsgSender &) = delete;
    TMsgSender &operator=(const TMsgSender &) = delete;

    const ShortString &IDString() const { return FIDString; }
    void SetIDString(const ShortString &value);
    quint16 MessageID() const { return FMessageID; }

    qint32 ClassBroadcast(ShortString CName, quint16 wParam, qint32 lParam);
    qint32 AllBroadcast(quint16 wParam, qint32 lParam);
    qint32 OneBroadcast(qint32 RcvNum, quint16 wParam, qint32 lParam);
    qint32 NumClassReceivers(ShortString CName);
    qint32 NumReceivers();

    // Rebuilds ReceiverList from the library's receiver numbers.
    void UpdateReceiverList();
    const QStringList &ReceiverList() const { return FReceiverList; }

    // The library is loaded, has all eight entries and declared itself usable.
    bool IsDLLValid() const { return DLLValid; }

    // The text shown when the library cannot be loaded.
    static QString LoadErrorText();
    // The toolkit's standard error box, modal, centred on the screen.
    static void ShowStandardErrorBox(const QString &text);

private:
    using TBcastDLLValid = std::uint8_t (*)();
    using TBroadcastToClass = std::int32_t (*)(const std::uint8_t *, std::uint16_t, std::uint16_t, std::int32_t);
    using TBroadcastToAll = std::int32_t (*)(std::uint16_t, std::uint16_t, std::int32_t);
    using TBroadcastToOne = std::int32_t (*)(std::uint16_t, std::int32_t, std::uint16_t, std::int32_t);
    using TNumClassMsgReceivers = std::int32_t (*)(const std::uint8_t *);
    using TNumMsgReceivers = std::int32_t (*)();
    using TFirstReceiverAssigned = std::int32_t (*)();
    using TNextReceiverAssigned = std::int32_t (*)(std::int32_t);

    void *LoadLibrary() const;
    bool LookUpEntries();
    void RegisterMessageID();

    Options FOptions;
    ShortString FIDString;
    quint16 FMessageID = 0;
    void *LibraryHandle = nullptr;
    bool DLLValid = false;
    TBcastDLLValid BcastDLLValid = nullptr;
    TBroadcastToClass BroadcastToClass = nullptr;
    TBroadcastToAll BroadcastToAll = nullptr;
    TBroadcastToOne BroadcastToOne = nullptr;
    TNumClassMsgReceivers NumClassMsgReceivers = nullptr;
    TNumMsgReceivers NumMsgReceivers = nullptr;
    TFirstReceiverAssigned FirstReceiverAssigned = nullptr;
    TNextReceiverAssigned NextReceiverAssigned = nullptr;
    QStringList FReceiverList;
};

} // namespace vyr
