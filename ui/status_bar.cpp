#include "ui/status_bar.h"

#include "ui/bevel_lines.h"

#include <QPainter>

namespace vyr {
namespace {
constexpr int PanelGap = 2;      // between the panels' bevels
constexpr int TextIndent = 3;    // text from a panel's left edge
} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TStatusBar::SetPanelText(int panel, const QString &text)
{
    // The refresh timer writes both panels every half second: the same text again
    // repaints nothing.
    if (panel < 0 || panel >= PanelCount || m_texts[size_t(panel)] == text)
        return;
    m_texts[size_t(panel)] = text;
    update(PanelRect(panel));
}

QString TStatusBar::PanelText(int panel) const
{
    return panel >= 0 && panel < PanelCount ? m_texts[size_t(panel)] : QString();
}

QRect TStatusBar::PanelRect(int panel) const
{
    // One pixel of the bar above the panels, like the toolkit's bar.
    const int top = 2, height = this->height() - top;
    if (panel == 0)
        return QRect(0, top, FirstPanelWidth - PanelGap, height);
    return QRect(FirstPanelWidth, top, width() - FirstPanelWidth, height);
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    for (int i = 0; i < PanelCount; ++i) {
        const QRect r = PanelRect(i);
        // A lowered single bevel around each panel.
        DrawBevelLines(p, r, BevelColours::Shadow, BevelColours::Light);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect textRect = r.adjusted(TextIndent, 1, -TextIndent, -1);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(m_texts[size_t(i)], Qt::ElideRight, textRect.width()));
    }
}

} // namespace vyr
