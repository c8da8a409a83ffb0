#pragma once
// The application object. Every handler of ours runs guarded (vyr::Guarded), so no
// exception of ours unwinds through Qt; notify() is only the backstop for one that
// slipped through anyway: it goes to the general error reporting and the program
// keeps running.
#include <QApplication>

namespace vyr {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vyr
