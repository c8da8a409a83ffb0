#include "fonts.h"

#include <QFontDatabase>

namespace vyr {
namespace {
constexpr const char *kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};
}

bool RegisterTahoma()
{
    static const bool available = [] {
        bool any = false;
        for (const char *file : kTahomaFiles)
            any = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 || any;
        return any;
    }();
    return available;
}

QFont TahomaFont(int pointSize, bool bold)
{
    QFont font(RegisterTahoma() ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace vyr
