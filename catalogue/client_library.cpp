#include "client_library.h"

#include "config/garante_diretorio.h"
#include "platform/error.h"

#include <firebird/Interface.h>

#include <QFileInfo>
#include <QHash>

#include <dlfcn.h>

namespace vyr {

bool IsWindowsFormPath(const QString &vendorLib)
{
    return TemLetraDeUnidade(vendorLib) || vendorLib.contains(QLatin1Char('\\'));
}

QString ClientLibraryPath(const QString &vendorLib, const QString &fallback)
{
    // An installation written for Windows runs here only on the system's library; a
    // Linux value is taken at its word, so a wrong one is reported, not replaced.
    if (vendorLib.isEmpty())
        return fallback;
    const QString path = NomeNoSistemaDeArquivos(vendorLib);
    if (IsWindowsFormPath(vendorLib) && !QFileInfo::exists(path))
        return fallback;
    return path;
}

Firebird::IMaster *LoadClientLibrary(const QString &vendorLib, const QString &fallback)
{
    // One thread uses this; the cache only keeps a library from being opened twice.
    static QHash<QString, Firebird::IMaster *> loaded;

    const QString path = ClientLibraryPath(vendorLib, fallback);
    if (auto it = loaded.constFind(path); it != loaded.constEnd())
        return it.value();

    const QByteArray file = path.toLocal8Bit();
    void *handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        throw Erro(QStringLiteral("Não foi possível carregar a biblioteca cliente do Firebird %1: %2")
                       .arg(path, QString::fromLocal8Bit(reason ? reason : "")));
    }
    using GetMaster = Firebird::IMaster *(*)();
    dlerror();
    auto getMaster = reinterpret_cast<GetMaster>(dlsym(handle, "fb_get_master_interface"));
    if (!getMaster) {
        const char *reason = dlerror();
        const QString message =
            QStringLiteral("Não foi possível carregar a biblioteca cliente do Firebird %1: %2")
                .arg(path, QString::fromLocal8Bit(reason ? reason : "fb_get_master_interface"));
        dlclose(handle);
        throw Erro(message);
    }
    Firebird::IMaster *master = getMaster();
    loaded.insert(path, master);
    return master;
}

} // namespace vyr
