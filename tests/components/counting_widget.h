#pragma once
// A widget of any class that counts its own paint events: whether the control's
// own painting ran, beside the XP painter's.
#include <QPaintEvent>

namespace vyr::xp::test {

template <class Base>
class Counting : public Base {
public:
    using Base::Base;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        Base::paintEvent(e);
    }
};

} // namespace vyr::xp::test
