#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Test binaries also run outside ctest (and when listing their cases), where the
// offscreen platform would not be set: no display must ever be needed.
int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
