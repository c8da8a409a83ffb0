/*
 * Loads BCASTDLL.DLL with dlopen and resolves its eight entries. When all eight are present, it
 * asks BcastDLLValid whether the library may be used. Every broadcast and count goes through those
 * entries only while DLLValid is set, and returns -1 otherwise. The name set by SetIDString is
 * registered through Options::registerMessage, and its low 16 bits become the message ID that each
 * broadcast carries. The constructor fills empty Options before loading, because loading and error
 * reporting read them, and the destructor closes the handle.
 */
#include "dispatch/msg_sender.h"

#include "platform/program_dir.h"
#include "platform/registered_message.h"
#include "platform/win1252.h"

#include <QFile>
#include <QMessageBox>

#include <algorithm>
#include <dlfcn.h>

#include <unordered_set>

namespace vyr {

namespace {

// Stores what dlsym finds under the name, null when it is absent, and tells whether it was found.
template <class Entry>
bool LookUp(void *handle, const char *name, Entry &entry)
{
    entry = reinterpret_cast<Entry>(::dlsym(handle, name));
    return entry != nullptr;
}

} // namespace

QString TMsgSender::LoadErrorText()
{
    return QStringLiteral("Could not load DLL \"%1\"").arg(QLatin1String(LibraryName));
}

void TMsgSender::ShowStandardErrorBox(const QString &text)
{
    // No parent: the box is centred on the screen, as the toolkit's own.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

TMsgSender::TMsgSender(QObject *owner, Options options)
    : QObject(owner), FOptions(std::move(options))
{
    // The defaults are filled in first because LoadLibrary, the error report and RegisterMessageID
    // read these options.
    if (FOptions.libraryDir.isEmpty())
        FOptions.libraryDir = ProgramDir();
    if (!FOptions.showLoadError)
        FOptions.showLoadError = &TMsgSender::ShowStandardErrorBox;
    if (!FOptions.registerMessage)
        FOptions.registerMessage = [](const QString &name) { return RegisterWindowMessageW(name); };

    LibraryHandle = LoadLibrary();
    if (LibraryHandle) {
        // A library that lacks an entry is unusable: none of its entries is ever called.
        if (LookUpEntries())
            DLLValid = BcastDLLValid() != 0;
        // The ID string is still empty during construction, so this sets FMessageID to 0; a real
        // ID comes from a later SetIDString.
        RegisterMessageID();
    } else {
        FOptions.showLoadError(LoadErrorText());
    }
}

TMsgSender::~TMsgSender()
{
    if (LibraryHandle)
        ::dlclose(LibraryHandle);
}

void *TMsgSender::LoadLibrary() const
{
    // The program's own directory first, under the exact file name.
    QString dir = FOptions.libraryDir;
    // The slash is added only when missing, so both "lib" and "lib/" give "lib/BCASTDLL.DLL".
    if (!dir.endsWith(u'/'))
        dir += u'/';
    const QByteArray besideProgram = QFile::encodeName(dir + QLatin1String(LibraryName));
    // RTLD_NOW resolves all of the library's own undefined symbols before dlopen returns, so a
    // broken library fails here rather than at its first call; RTLD_LOCAL keeps its symbols out of
    // other lookups.
    if (void *handle = ::dlopen(besideProgram.constData(), RTLD_NOW | RTLD_LOCAL))
        return handle;
    // Then the bare name: the loader searches LD_LIBRARY_PATH, its cache and the
    // system directories, never the working directory.
    return ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
}

bool TMsgSender::LookUpEntries()
{
    // Every entry is looked up, even after one is missing.
    const bool found[] = {
        LookUp(LibraryHandle, "BroadcastToClass", BroadcastToClass),
        LookUp(LibraryHandle, "BroadcastToAll", BroadcastToAll),
        LookUp(LibraryHandle, "BroadcastToOne", BroadcastToOne),
        LookUp(LibraryHandle, "NumClassMsgReceivers", NumClassMsgReceivers),
        LookUp(LibraryHandle, "NumMsgReceivers", NumMsgReceivers),
        LookUp(LibraryHandle, "FirstReceiverAssigned", FirstReceiverAssigned),
        LookUp(LibraryHandle, "NextReceiverAssigned", NextReceiverAssigned),
        LookUp(LibraryHandle, "BcastDLLValid", BcastDLLValid),
    };
    const bool all = std::all_of(std::begin(found), std::end(found), [](bool f) { return f; });
    // Either all entries or none: a partial set is cleared so that no entry of an incomplete
    // library stays callable.
    if (!all) {
        BroadcastToClass = nullptr;
        BroadcastToAll = nullptr;
        BroadcastToOne = nullptr;
        NumClassMsgReceivers = nullptr;
        NumMsgReceivers = nullptr;
        FirstReceiverAssigned = nullptr;
        NextReceiverAssigned = nullptr;
        BcastDLLValid = nullptr;
    }
    return all;
}

void TMsgSender::RegisterMessageID()
{
    if (FIDString.isEmpty()) {
        FMessageID = 0;
        return;
    }
    // Only the low 16 bits of the registered number are kept, so 0x0001C123 becomes 0xC123.
    FMessageID = static_cast<quint16>(FOptions.registerMessage(FIDString.toQString()) & 0xFFFFu);
}

void TMsgSender::SetIDString(const ShortString &value)
{
    // Setting the same name again does not register it a second time.
    if (value == FIDString)
        return;
    FIDString = value;
    RegisterMessageID();
}

qint32 TMsgSender::ClassBroadcast(ShortString CName, quint16 wParam, qint32 lParam)
{
    // Every operation below checks DLLValid first, so a null entry is never called.
    if (!DLLValid)
        return -1;
    return BroadcastToClass(CName.data(), FMessageID, wParam, lParam);
}

qint32 TMsgSender::AllBroadcast(quint16 wParam, qint32 lParam)
{
    if (!DLLValid)
        return -1;
    return BroadcastToAll(FMessageID, wParam, lParam);
}

qint32 TMsgSender::OneBroadcast(qint32 RcvNum, quint16 wParam, qint32 lParam)
{
    if (!DLLValid)
        return -1;
    return BroadcastToOne(FMessageID, RcvNum, wParam, lParam);
}

qint32 TMsgSender::NumClassReceivers(ShortString CName)
{
    if (!DLLValid)
        return -1;
    return NumClassMsgReceivers(CName.data());
}

qint32 TMsgSender::NumReceivers()
{
    if (!DLLValid)
        return -1;
    return NumMsgReceivers();
}

void TMsgSender::UpdateReceiverList()
{
    FReceiverList.clear();
    if (!DLLValid)
        return;
    // A first answer of 0 or below leaves the list empty; in the loop, a negative answer ends the
    // walk and 0 is walked past without being listed, so a library answering 3, 5, 0, 3 yields "3"
    // and "5".
    qint32 r = FirstReceiverAssigned();
    if (r <= 0)
        return;
    FReceiverList.append(QString::number(r));
    // A library whose walk comes back to a number already seen would never end it:
    // the walk stops there.
    std::unordered_set<qint32> seen{r};
    for (;;) {
        r = NextReceiverAssigned(r);
        if (r < 0 || !seen.insert(r).second)
            break;
        if (r > 0)
            FReceiverList.append(QString::number(r));
    }
}

} // namespace vyr
