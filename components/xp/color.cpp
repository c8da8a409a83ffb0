/*
 * Turns toolkit colour values into RGB values and Qt colours. A plain colour keeps its low 24
 * bits. A system colour is looked up by its index in a fixed table of palette group and role, then
 * read from the given palette, or from the application palette when none is passed. Conversions go
 * channel by channel because a TColor holds red in its low byte, unlike a QRgb.
 */
#include "components/xp/color.h"

#include <QGuiApplication>
#include <array>

namespace vyr::xp {
namespace {

// One palette entry, a colour group (active, inactive or disabled) with a role; SystemRoles is
// indexed by the system colour index, so its order must follow the cl constants.
struct TSystemRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Where each system colour index lives in a Qt palette.
constexpr std::array<TSystemRole, 25> SystemRoles{{
    {QPalette::Active, QPalette::Mid},             // clScrollBar
    {QPalette::Active, QPalette::Window},          // clBackground
    {QPalette::Active, QPalette::Highlight},       // clActiveCaption
    {QPalette::Inactive, QPalette::Highlight},     // clInactiveCaption
    {QPalette::Active, QPalette::Base},            // clMenu
    {QPalette::Active, QPalette::Base},            // clWindow
    {QPalette::Active, QPalette::Shadow},          // clWindowFrame
    {QPalette::Active, QPalette::Text},            // clMenuText
    {QPalette::Active, QPalette::Text},            // clWindowText
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText
    {QPalette::Active, QPalette::Button},          // clActiveBorder
    {QPalette::Inactive, QPalette::Button},        // clInactiveBorder
    {QPalette::Active, QPalette::Dark},            // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},       // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button},          // clBtnFace
    {QPalette::Active, QPalette::Dark},            // clBtnShadow
    {QPalette::Disabled, QPalette::Text},          // clGrayText
    {QPalette::Active, QPalette::ButtonText},      // clBtnText
    {QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},           // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},          // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},        // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},     // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},     // clInfoBk
}};

} // namespace

TColor ResolveColor(TColor c, const QPalette &palette)
{
    // Clearing the top byte keeps only the 24 colour bits, e.g. 0x12345678 becomes 0x00345678.
    if (!IsSystemColor(c))
        return c & 0x00FFFFFFu;
    // Only the low byte is the index, so clWindow (0x80000005) reads entry 5, the active Base.
    const quint32 index = c & 0xFFu;
    // Any index past the 25 entries gives black instead of reading beyond the table.
    if (index >= SystemRoles.size())
        return clBlack;
    const TSystemRole &role = SystemRoles[index];
    return FromQColor(palette.color(role.Group, role.Role));
}

QColor ToQColor(TColor c)
{
    // The application palette is read at each call, so the result follows palette changes.
    if (IsSystemColor(c))
        return ToQColor(c, QGuiApplication::palette());
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QColor ToQColor(TColor c, const QPalette &palette)
{
    // Resolving first means the channels come from RGB, never from the flag bits of a system
    // colour.
    const TColor rgb = ResolveColor(c, palette);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor FromQColor(const QColor &c)
{
    // toRgb converts a colour held in another spec before its channels are read; alpha is dropped.
    const QColor rgb = c.toRgb();
    return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace vyr::xp
