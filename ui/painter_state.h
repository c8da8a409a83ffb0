#pragma once
// Saves a painter's state and puts it back when it goes out of scope: the strip's
// and the grid's painters leave the caller's painter as they found it.
#include <QPainter>

namespace vyr {

class PainterState {
public:
    explicit PainterState(QPainter &p) : m_p(p) { m_p.save(); }
    ~PainterState() { m_p.restore(); }
    PainterState(const PainterState &) = delete;
    PainterState &operator=(const PainterState &) = delete;

private:
    QPainter &m_p;
};

} // namespace vyr
