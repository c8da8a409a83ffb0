#pragma once
// The window is the program: a close request from the window manager (a close
// button, Alt+F4, the session ending) ends it exactly as Sair does. Without this
// the toolkit would only hide the window and the program would go on invisibly,
// its database attachment open.
#include <QObject>

#include <functional>

class QWidget;

namespace vyr {

class TCloseRequest : public QObject {
    Q_OBJECT
public:
    // Watches `window` (and is owned by it); `sair` runs, guarded, on each request.
    TCloseRequest(QWidget *window, std::function<void()> sair);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_sair;
};

} // namespace vyr
