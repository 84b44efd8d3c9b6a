// Test entry for core tests: a QCoreApplication exists so Qt's signals work as in the program.
#include <QCoreApplication>

#include "ShardOnce.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    qx740::test::keepShardToThisProcess();
    return RUN_ALL_TESTS();
}
