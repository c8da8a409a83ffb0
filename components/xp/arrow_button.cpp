/*
 * Picks the arrow button's colours from ordered rule tables and paints it. Each part of the look
 * has its own table, scanned from the top against the button state. Disabled wins over pressed,
 * pressed wins over hot, and the final Always rule is the fallback. For example, a disabled button
 * that is also pressed gets ArrowBrushOff.
 */
#include "components/xp/arrow_button.h"

#include "components/xp/frames.h"

#include <span>

namespace vyr::xp {
namespace {

// Each look is chosen by the first rule whose condition holds.
enum class TWhen { Disabled, Pressed, Hot, Always };

template <typename T>
struct TRule {
    TWhen When;
    T Value;
};

constexpr TRule<TColor> BrushRules[] = {
    {TWhen::Disabled, ArrowBrushOff},
    {TWhen::Pressed, ArrowBrushPressed},
    {TWhen::Hot, ArrowBrushHot},
    {TWhen::Always, ArrowBrush},
};

// There is no Hot rule, so a hot but unpressed button keeps ArrowPen.
constexpr TRule<TColor> PenRules[] = {
    {TWhen::Disabled, ArrowPenOff},
    {TWhen::Pressed, ArrowPenPressed},
    {TWhen::Always, ArrowPen},
};

constexpr TRule<TColorQuad> FrameRules[] = {
    {TWhen::Disabled, ArrowOffFrame},
    {TWhen::Pressed, ArrowDownFrame},
    {TWhen::Hot, ArrowHotFrame},
    {TWhen::Always, ArrowFrame},
};

// The chevron changes colour only when the button is disabled.
constexpr TRule<TColor> ChevronPenRules[] = {
    {TWhen::Disabled, ChevronPenOff},
    {TWhen::Always, ChevronPen},
};

// Always matches every state, so it must stay the last rule of each table.
bool Holds(TWhen when, const TArrowButtonState &s)
{
    switch (when) {
    case TWhen::Disabled:
        return !s.Enabled;
    case TWhen::Pressed:
        return s.Pressed;
    case TWhen::Hot:
        return s.Hot;
    case TWhen::Always:
        break;
    }
    return true;
}

template <typename T>
T FirstThatHolds(std::span<const TRule<T>> rules, const TArrowButtonState &s)
{
    for (const TRule<T> &rule : rules)
        if (Holds(rule.When, s))
            return rule.Value;
    // While every table ends in an Always rule this is not reached; it only keeps a return on
    // every path.
    return rules.back().Value;
}

} // namespace

TArrowButtonLook ArrowButtonLook(const TArrowButtonState &state)
{
    return {FirstThatHolds<TColor>(BrushRules, state), FirstThatHolds<TColor>(PenRules, state),
            FirstThatHolds<TColorQuad>(FrameRules, state), FirstThatHolds<TColor>(ChevronPenRules, state)};
}

void DrawArrowButton(TCanvas &canvas, const TRect &r, const TArrowButtonState &state,
                     TChevronDirection direction, int size)
{
    // The saver puts the canvas's pen, brush and font properties back when drawing ends.
    TCanvasStateSaver saved(canvas);
    const TArrowButtonLook look = ArrowButtonLook(state);
    canvas.SetBrushColor(look.Brush);
    canvas.SetPenColor(look.Pen);
    canvas.RoundRect(r, 2, 2);
    SetCornerPixels(canvas, r, look.Pen, clWindow);
    // The double frame and the chevron are drawn one pixel inside the rounded border.
    const TRect inner = r.Shrunk(1);
    DrawDoubleFrame(canvas, inner, look.Frame);
    canvas.SetPenColor(look.ChevronPen);
    DrawChevron(canvas, inner, direction, size);
}

} // namespace vyr::xp
