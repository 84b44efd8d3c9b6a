// Test entry for widget tests: a QApplication on the offscreen platform.
#include <QApplication>

#include "ShardOnce.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    qx740::test::keepShardToThisProcess();
    return RUN_ALL_TESTS();
}
