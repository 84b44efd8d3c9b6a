#pragma once
// ctest runs a test executable in shards, passed in the environment. Tests that start this
// program again (for a scaled screen, a file size limit) must not hand their own shard on:
// the child would run a slice of its one test, often nothing. GoogleTest has read the shard
// by the time the first iteration starts, so it is cleared then.
#include <QtGlobal>

#include <gtest/gtest.h>

namespace qx740::test {

class ShardOnce : public ::testing::EmptyTestEventListener
{
    void OnTestIterationStart(const ::testing::UnitTest&, int) override
    {
        qunsetenv("GTEST_TOTAL_SHARDS");
        qunsetenv("GTEST_SHARD_INDEX");
    }
};

inline void keepShardToThisProcess()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShardOnce);
}

} // namespace qx740::test
