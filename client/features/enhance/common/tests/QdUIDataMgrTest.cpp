/*
 * Checks which holders the window data registry keeps, replaces and deletes. Holders are made with
 * new and handed over by Add, and their destructors raise a counter that shows when the registry
 * let them go. The tests share the program's single registry, which is emptied after each one.
 */
#include "client/features/enhance/common/QdUIDataMgr.h"

#include <gtest/gtest.h>

namespace {

// Counts its deletions so a test sees which holder the registry let go.
class CountedHolder : public QdUIData_Base {
 public:
  CountedHolder(int32_t type, int& deleted) : type_(type), deleted_(deleted) {}
  ~CountedHolder() override { ++deleted_; }
  int32_t GetType() const override { return type_; }

 private:
  int32_t type_;
  int& deleted_;
};

// Gives the same type number as a CountedHolder may, but is another class, so that a lookup can
// find the entry and still fail the cast.
class OtherHolder : public QdUIData_Base {
 public:
  int32_t GetType() const override { return EXP_CARD; }
};

class QdUIDataMgrTest : public ::testing::Test {
 protected:
  void TearDown() override { QdUIDataMgr::Instance().Clear(); }
  QdUIDataMgr& registry = QdUIDataMgr::Instance();
};

TEST_F(QdUIDataMgrTest, ASecondHolderOfATypeReplacesAndDeletesTheFirst) {
  int deleted = 0;
  CountedHolder* first = new CountedHolder(QdUIData_Base::EXP_CARD, deleted);
  CountedHolder* second = new CountedHolder(QdUIData_Base::EXP_CARD, deleted);
  ASSERT_TRUE(registry.Add(first));
  ASSERT_TRUE(registry.Add(second));
  // The first holder is gone by now, so only the second pointer may be used below.
  EXPECT_EQ(deleted, 1);
  CountedHolder* held = nullptr;
  ASSERT_TRUE(registry.Get(QdUIData_Base::EXP_CARD, held));
  EXPECT_EQ(held, second);
}

TEST_F(QdUIDataMgrTest, TheHeldHolderAddedAgainStaysAsItIs) {
  int deleted = 0;
  CountedHolder* holder = new CountedHolder(QdUIData_Base::USE_UNLOCK_ITEM, deleted);
  ASSERT_TRUE(registry.Add(holder));
  // Resetting the entry to the pointer it already holds would delete the object and leave the
  // entry pointing at it; the count of 0 shows that this does not happen.
  ASSERT_TRUE(registry.Add(holder));
  EXPECT_EQ(deleted, 0);
  CountedHolder* held = nullptr;
  ASSERT_TRUE(registry.Get(QdUIData_Base::USE_UNLOCK_ITEM, held));
  EXPECT_EQ(held->GetType(), QdUIData_Base::USE_UNLOCK_ITEM);
}

TEST_F(QdUIDataMgrTest, GetOfAnotherClassOrAnAbsentTypeIsFalse) {
  // A typed variable is needed because Add takes a reference to a pointer and cannot bind to
  // nullptr itself.
  CountedHolder* null = nullptr;
  EXPECT_FALSE(registry.Add(null));
  OtherHolder* other = new OtherHolder;
  ASSERT_TRUE(registry.Add(other));
  int unused = 0;
  CountedHolder sentinel(QdUIData_Base::COSTUME_MIX, unused);
  // Starts at a real object that is never added, so an output left alone can be told from one set
  // to null.
  CountedHolder* asked = &sentinel;
  EXPECT_FALSE(registry.Get(QdUIData_Base::USE_UNLOCK_ITEM, asked));
  EXPECT_EQ(asked, &sentinel) << "an absent type leaves the output";
  // The type is held this time, so the failed cast writes null to the output.
  EXPECT_FALSE(registry.Get(QdUIData_Base::EXP_CARD, asked));
  EXPECT_EQ(asked, nullptr) << "another class gives null";
}

TEST_F(QdUIDataMgrTest, RemoveAndClearDeleteTheirHolders) {
  int deleted = 0;
  CountedHolder* card = new CountedHolder(QdUIData_Base::EXP_CARD, deleted);
  CountedHolder* unlock = new CountedHolder(QdUIData_Base::USE_UNLOCK_ITEM, deleted);
  ASSERT_TRUE(registry.Add(card));
  ASSERT_TRUE(registry.Add(unlock));
  EXPECT_TRUE(registry.Remove(QdUIData_Base::EXP_CARD));
  // The entry is already gone, so nothing is erased and the count stays at 1.
  EXPECT_FALSE(registry.Remove(QdUIData_Base::EXP_CARD));
  EXPECT_EQ(deleted, 1);
  // Only the unlock holder is left to delete, which takes the count from 1 to 2.
  registry.Clear();
  EXPECT_EQ(deleted, 2);
  CountedHolder* held = nullptr;
  EXPECT_FALSE(registry.Get(QdUIData_Base::USE_UNLOCK_ITEM, held));
}

}  // namespace
