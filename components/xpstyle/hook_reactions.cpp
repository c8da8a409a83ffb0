#include "components/xpstyle/hook_reactions.h"

#include "components/xpstyle/control_kinds.h"
#include "components/xpstyle/hook_window_proc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <array>

namespace vyr {

struct THookReactions {
    static void Paint(THookWindowProc &h, QEvent &e) { h.Paint(e); }

    // Paint again, or at once for a control the toolkit draws on its parent.
    static void RepaintOrPaint(THookWindowProc &h, QEvent &e)
    {
        if (xpstyle::IsGraphicControl(h.FControl))
            h.FControl->repaint();
        else
            h.Paint(e);
    }

    static void KeyDown(THookWindowProc &h, QEvent &e)
    {
        if (static_cast<QKeyEvent &>(e).key() == Qt::Key_Space && !h.FPressed) {
            h.FPressed = true;
            h.Paint(e);
        }
    }

    // The platform repeats a held key with key-downs only; Qt also sends a key-up
    // before each repetition, which does not end the press.
    static void KeyUp(THookWindowProc &h, QEvent &e)
    {
        const auto &key = static_cast<QKeyEvent &>(e);
        if (key.key() == Qt::Key_Space && !key.isAutoRepeat()) {
            h.FPressed = false;
            h.Paint(e);
        }
    }

    static void MouseMove(THookWindowProc &h, QEvent &e)
    {
        if (h.FControl->isEnabled()
            && (xpstyle::IsKind(h.FControl, xpstyle::TControlKind::CustomCombo)
                || xpstyle::IsKind(h.FControl, xpstyle::TControlKind::PageControl)))
            h.Paint(e);
    }

    static void LButtonDown(THookWindowProc &h, QEvent &e)
    {
        if (static_cast<QMouseEvent &>(e).button() != Qt::LeftButton)
            return;
        h.FLButtonDown = true;
        h.Paint(e);
    }

    static void LButtonUp(THookWindowProc &h, QEvent &e)
    {
        if (static_cast<QMouseEvent &>(e).button() != Qt::LeftButton)
            return;
        h.FLButtonDown = false;
        RepaintOrPaint(h, e);
    }

    static void EnabledChanged(THookWindowProc &h, QEvent &e)
    {
        if (!h.FControl->isEnabled())
            h.FMouseOver = false;
        h.Paint(e);
    }

    static void MouseEnter(THookWindowProc &h, QEvent &e)
    {
        if (!h.FControl->isEnabled())
            return;
        h.FMouseOver = true;
        RepaintOrPaint(h, e);
    }

    static void MouseLeave(THookWindowProc &h, QEvent &e)
    {
        if (!h.FControl->isEnabled())
            return;
        h.FMouseOver = false;
        if (xpstyle::IsGraphicControl(h.FControl))
            h.FControl->update();
        else
            h.Paint(e);
    }
};

namespace {

struct TReactionRow {
    QEvent::Type Type;
    THookReaction React;
};

// The platform's messages, as Qt delivers them. The check-state and button-state
// messages and the text change have no event of their own: Qt's controls update
// themselves on those changes, and the paint event that follows brings the painter.
// The control's destruction is no row: the style hears of it from the control's
// destroyed() signal.
constexpr std::array<TReactionRow, 12> Reactions{{
    {QEvent::FocusIn, &THookReactions::Paint},          // set focus
    {QEvent::FocusOut, &THookReactions::Paint},         // kill focus, exit
    {QEvent::Paint, &THookReactions::Paint},            // paint, frame paint
    {QEvent::KeyPress, &THookReactions::KeyDown},       // key down
    {QEvent::KeyRelease, &THookReactions::KeyUp},       // key up
    {QEvent::MouseMove, &THookReactions::MouseMove},    // mouse move
    {QEvent::MouseButtonPress, &THookReactions::LButtonDown},
    {QEvent::MouseButtonRelease, &THookReactions::LButtonUp},
    {QEvent::PaletteChange, &THookReactions::Paint},    // parent colour changed
    {QEvent::EnabledChange, &THookReactions::EnabledChanged},
    {QEvent::Enter, &THookReactions::MouseEnter},
    {QEvent::Leave, &THookReactions::MouseLeave},
}};

} // namespace

THookReaction ReactionFor(QEvent::Type type)
{
    for (const TReactionRow &row : Reactions)
        if (row.Type == type)
            return row.React;
    return nullptr;
}

} // namespace vyr
