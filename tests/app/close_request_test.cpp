// A close request to the top-level window, as the window manager sends it (the
// platform window's close), runs Sair's termination request; closes of other
// windows do not.
#include "app/close_request.h"
#include "platform/error_report.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CloseRequest, WindowManagersCloseRunsSair)
{
    QWidget window;
    int sair = 0;
    new vyr::TCloseRequest(&window, [&] { ++sair; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->close());
    EXPECT_EQ(sair, 1);
}

TEST(CloseRequest, AnotherWindowsCloseIsNotTheProgramsEnd)
{
    QWidget window;
    QWidget other;
    int sair = 0;
    new vyr::TCloseRequest(&window, [&] { ++sair; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    EXPECT_TRUE(other.windowHandle()->close());
    EXPECT_EQ(sair, 0);
}

TEST(CloseRequest, AFailingSairIsReportedNotThrownThroughTheToolkit)
{
    QWidget window;
    new vyr::TCloseRequest(&window, [] { throw std::runtime_error("falhou"); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString reported;
    const auto previous = vyr::SetErrorReporter([&](const QString &m) { reported = m; });
    window.windowHandle()->close();
    vyr::SetErrorReporter(previous);
    EXPECT_EQ(reported, QStringLiteral("falhou"));
}

} // namespace
