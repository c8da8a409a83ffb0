#pragma once
// The gallery: a form used only by tests, the benchmark and the docs. It holds one
// control of every kind the XP style handles, in every state the style paints
// (checked, grayed, disabled, hot, pressed, focused, default, a check box with its
// box at the right, group boxes with their parent's and their own font, a tool bar
// with separators and a drop-down button, tabs at each position) and a menu bar
// whose first menu has drop-down, checked, disabled, image, default and separator
// items and a submenu.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace vyr::xp::test {

struct TGalleryForm {
    std::unique_ptr<QWidget> Form;
    QMenuBar *MenuBar = nullptr;
    QMenu *FileMenu = nullptr;    // "&Arquivo", the menu the pictures show opened
    QAction *HighlightedItem = nullptr; // the item shown under the cursor when opened
};

inline constexpr int GalleryWidth = 720;
inline constexpr int GalleryHeight = 560;

// The form with its controls; shown nowhere yet.
TGalleryForm MakeGalleryForm();

// Shows the form, makes it active and puts the controls in the states their
// captions name (hot, pressed, focused). Returns whether the form became active.
bool ShowGalleryStates(TGalleryForm &gallery);

// Opens the first menu under its bar item with one of its items highlighted;
// returns whether it came up.
bool OpenGalleryMenu(TGalleryForm &gallery);

struct TGalleryPicture {
    QImage Picture;
    QRect MenuArea; // where the opened menu lies in the picture
};

// The form as it looks, with its first menu opened under its bar item and one of
// its items highlighted; the menu is closed again afterwards. A null picture when
// the menu did not open.
TGalleryPicture GrabGalleryWithOpenMenu(TGalleryForm &gallery);

} // namespace vyr::xp::test
