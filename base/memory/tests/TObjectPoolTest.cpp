#include "base/memory/TObjectPool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/memory/CObjectObserver.h"
#include "testing/FreshProcess.h"

namespace {

using Kt::CObjectObserver;
using Kt::TObjectPool;

struct Member {
  int value = 7;
};
struct Mark {};
struct Balloon {};
struct Effect {};
struct Failing {
  Failing() { throw std::runtime_error("no"); }
};
struct Leftover {};
class Plain {};

CObjectObserver& Observer() { return *CObjectObserver::Get(); }

}  // namespace

KT_POOLED_STRUCT(Member);

namespace {

// The name carries the keyword the type was declared with.
TEST(TObjectPool, NamedAfterThePooledTypeAndItsKeyword) {
  EXPECT_EQ(TObjectPool<Member>().GetName(), "struct (anonymous namespace)::Member");
  EXPECT_EQ(TObjectPool<Plain>().GetName(), "class (anonymous namespace)::Plain");
}

// The figures of a name are kept for the whole process.
TEST(TObjectPool, CountsObjectsOutAndTheirPeakOverBusyPeriods) {
  vtest::ExpectChecksInFreshProcess([] {
    TObjectPool<Mark> pool;
    EXPECT_FALSE(Observer().IsInRegistry(pool));

    Mark* a = pool.New();
    EXPECT_TRUE(Observer().IsInRegistry(pool));
    Mark* b = pool.New();
    EXPECT_EQ(pool.GetUseCount(), 2);
    EXPECT_EQ(pool.GetPeak(), 2);

    EXPECT_TRUE(pool.Delete(a));
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(Observer().IsInRegistry(pool));
    EXPECT_TRUE(pool.Delete(b));
    EXPECT_EQ(pool.GetUseCount(), 0);
    EXPECT_FALSE(Observer().IsInRegistry(pool));
    auto stats = Observer().FindStatistics(pool.GetName());
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->nTotal, 0);
    EXPECT_EQ(stats->nPeak, 2);

    Mark* marks[3] = {pool.New(), pool.New(), pool.New()};
    for (Mark*& mark : marks) {
      pool.Delete(mark);
    }
    stats = Observer().FindStatistics(pool.GetName());
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->nTotal, 0);
    EXPECT_EQ(stats->nPeak, 3);
  });
}

TEST(TObjectPool, NewDefaultConstructs) {
  TObjectPool<Member> pool;
  Member* member = pool.New();
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->value, 7);
  pool.Delete(member);
}

TEST(TObjectPool, PoolDestroyedWithObjectsOutRecordsThem) {
  vtest::ExpectChecksInFreshProcess([] {
    Balloon* kept = nullptr;
    std::string name;
    {
      TObjectPool<Balloon> pool;
      name = pool.GetName();
      kept = pool.New();
      Balloon* returned = pool.New();
      pool.Delete(returned);
    }
    const auto stats = Observer().FindStatistics(name);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->nTotal, 1);
    EXPECT_EQ(stats->nPeak, 2);
    delete kept;
  });
}

// Handing back a null pointer still counts as one object handed back: the
// pool leaves the registry when that call brings the count to 0.
TEST(TObjectPool, DeletingNullLowersTheCount) {
  vtest::ExpectChecksInFreshProcess([] {
    TObjectPool<Effect> pool;
    Effect* out = pool.New();
    Effect* none = nullptr;
    EXPECT_TRUE(pool.Delete(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(pool.GetUseCount(), 0);
    EXPECT_FALSE(Observer().IsInRegistry(pool));
    const auto stats = Observer().FindStatistics(pool.GetName());
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->nTotal, 0);
    EXPECT_EQ(stats->nPeak, 1);
    delete out;
  });
}

TEST(TObjectPool, FailedCreationIsNotCounted) {
  TObjectPool<Failing> pool;
  EXPECT_THROW(pool.New(), std::runtime_error);
  EXPECT_EQ(pool.GetUseCount(), 0);
  EXPECT_EQ(pool.GetPeak(), 0);
  EXPECT_FALSE(Observer().IsInRegistry(pool));
}

// At exit the observer can go before a pool whose objects are handed back
// later; the pool must then count on its own instead of touching the
// destroyed registry (the sanitizer would abort the process).
TEST(TObjectPoolDeathTest, PoolOutlivingTheObserverAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        struct Holder {
          TObjectPool<Leftover> pool;
          Leftover* object = nullptr;
          ~Holder() { pool.Delete(object); }
        };
        static Holder holder;
        holder.object = holder.pool.New();  // makes the observer, after the holder
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
