#pragma once
// Key preview: the window sees a typed Esc before the control that has the focus,
// whichever control of the window that is. An application event filter, since a
// key event reaches the focused widget first and its parents only when unhandled.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vyr {

class TKeyPreview : public QObject {
    Q_OBJECT
public:
    // Calls `onEscape` once per Esc key press whose target lies in `window`. The key
    // is not consumed: it still goes on to the focused control.
    TKeyPreview(QWidget *window, std::function<void()> onEscape);
    ~TKeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_onEscape;
};

} // namespace vyr
