#include "fonts.h"

#include <QFontDatabase>

namespace vyr {
namespace {
// Only the regular face: the bold file of fonts-wine renders at 8 points as wide,
// thin strokes that read as regular text, while Qt's emboldening of the regular
// face gives the heavy stems a bold caption is expected to have.
constexpr char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";
}

bool RegisterTahoma()
{
    static const bool available = QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile)) >= 0;
    return available;
}

QFont TahomaFont(int pointSize, bool bold)
{
    QFont font(RegisterTahoma() ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans"), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace vyr
