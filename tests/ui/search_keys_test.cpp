// Which keys the search box and the grid hand to the list, and which stay theirs.
#include "ui/search_keys.h"

#include <gtest/gtest.h>

namespace {

using vyr::SearchKeyAction;

// Table test of SearchBoxKeyAction and GridKeyAction, which map a key and its modifiers to a
// SearchKeyAction. Each KeyCase gives the action expected in the box and in the grid. From the
// box, plain Up/Down, Page Up/Down and Ctrl+Home/End move the list, while in the grid they give
// None. Return and keypad Enter give Execute in both. Plain Home/End, any Shift or Alt
// combination, and letters give None in both. The keypad modifier on Down still gives Next.
struct KeyCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    SearchKeyAction inBox;
    SearchKeyAction inGrid;
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class SearchKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(SearchKeyTable, Action)
{
    const KeyCase &c = GetParam();
    // One key, two widgets: both mappings are checked for every row.
    EXPECT_EQ(vyr::SearchBoxKeyAction(c.key, c.modifiers), c.inBox);
    EXPECT_EQ(vyr::GridKeyAction(c.key, c.modifiers), c.inGrid);
}

// Keeps the table's None columns short.
constexpr auto None = SearchKeyAction::None;

INSTANTIATE_TEST_SUITE_P(
    Keys, SearchKeyTable,
    testing::Values(KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, SearchKeyAction::Prior, None},
                    KeyCase{"KeypadDown", Qt::Key_Down, Qt::KeypadModifier, SearchKeyAction::Next, None},
                    KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, SearchKeyAction::PageUp, None},
                    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, SearchKeyAction::PageDown, None},
                    KeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, SearchKeyAction::First, None},
                    KeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, SearchKeyAction::Last, None},
                    KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, SearchKeyAction::Execute,
                            SearchKeyAction::Execute},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, SearchKeyAction::Execute,
                            SearchKeyAction::Execute},
                    // The box's own keys stay the box's.
                    KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, None, None},
                    KeyCase{"End", Qt::Key_End, Qt::NoModifier, None, None},
                    KeyCase{"ShiftHomeSelects", Qt::Key_Home, Qt::ShiftModifier, None, None},
                    KeyCase{"ShiftUp", Qt::Key_Up, Qt::ShiftModifier, None, None},
                    KeyCase{"CtrlShiftEnd", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, None, None},
                    KeyCase{"AltReturn", Qt::Key_Return, Qt::AltModifier, None, None},
                    KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, None, None}));

} // namespace
