/*
 * Maps keys typed in the search box or the grid to SearchKeyAction values through two fixed
 * tables, and an event filter installed on both widgets acts on them. Lookup matches a key only
 * with exactly its listed modifiers, keypad flag ignored. eventFilter first claims a mapped key at
 * ShortcutOverride so no shortcut takes it, then on the KeyPress hands the action to the callback
 * and swallows the event; unmapped keys pass on untouched.
 */
#include "ui/search_keys.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace vyr {
namespace {

struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    SearchKeyAction action;
};

// Home and End are bound only with Control, so bare Home and End keep moving the box's caret.
constexpr KeyBinding BoxKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, SearchKeyAction::Prior},
    {Qt::Key_Down, Qt::NoModifier, SearchKeyAction::Next},
    {Qt::Key_PageUp, Qt::NoModifier, SearchKeyAction::PageUp},
    {Qt::Key_PageDown, Qt::NoModifier, SearchKeyAction::PageDown},
    {Qt::Key_Home, Qt::ControlModifier, SearchKeyAction::First},
    {Qt::Key_End, Qt::ControlModifier, SearchKeyAction::Last},
    {Qt::Key_Return, Qt::NoModifier, SearchKeyAction::Execute},
    {Qt::Key_Enter, Qt::NoModifier, SearchKeyAction::Execute},
};

// Only Enter: the grid moves its own current row on arrows and paging.
constexpr KeyBinding GridKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, SearchKeyAction::Execute},
    {Qt::Key_Enter, Qt::NoModifier, SearchKeyAction::Execute},
};

template <std::size_t N>
SearchKeyAction Lookup(const KeyBinding (&table)[N], int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys are the same keys.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Modifiers must match exactly, so Shift+Up finds nothing and stays with the box.
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const KeyBinding &b) { return b.key == key && b.modifiers == held; });
    return found == std::end(table) ? SearchKeyAction::None : found->action;
}

} // namespace

SearchKeyAction SearchBoxKeyAction(int key, Qt::KeyboardModifiers modifiers)
{
    return Lookup(BoxKeys, key, modifiers);
}

SearchKeyAction GridKeyAction(int key, Qt::KeyboardModifiers modifiers)
{
    return Lookup(GridKeys, key, modifiers);
}

// Parented to the box, the filter is deleted along with the box.
TSearchKeys::TSearchKeys(QWidget *box, QWidget *grid, Act act)
    : QObject(box), m_box(box), m_grid(grid), m_act(std::move(act))
{
    box->installEventFilter(this);
    grid->installEventFilter(this);
}

bool TSearchKeys::eventFilter(QObject *watched, QEvent *event)
{
    const bool box = watched == m_box, grid = watched == m_grid;
    if (!box && !grid)
        return false;
    // A shortcut of the same key must not take it from the box first.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const SearchKeyAction action =
        box ? SearchBoxKeyAction(key->key(), key->modifiers()) : GridKeyAction(key->key(), key->modifiers());
    if (action == SearchKeyAction::None)
        return false;
    // Accepting the override only reserves the key; the action runs once, on the KeyPress that
    // follows.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    m_act(action);
    return true;
}

} // namespace vyr
