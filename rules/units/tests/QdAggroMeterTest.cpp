#include "rules/units/QdAggroMeter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

Kt::GUID AggroGuidOf(uint32_t value) {
  Kt::GUID guid;
  guid.Data1 = value;
  return guid;
}

TEST(QdAggroMeter, ConstructionsAndClearing) {
  QdAggroMeter plain;
  EXPECT_TRUE(plain.GetOwner().IsNull());
  EXPECT_EQ(plain.GetOwnerValue(), 0);
  EXPECT_TRUE(plain.GetRecords().empty());

  const int32_t before = QdAggroMeter::EntryPool().GetUseCount();
  QdAggroMeter meter(AggroGuidOf(9), 250);
  EXPECT_EQ(meter.GetOwner(), AggroGuidOf(9));
  EXPECT_EQ(meter.GetOwnerValue(), 250);
  EXPECT_EQ(meter.GetCount1() + meter.GetCount2() + meter.GetTotal1() + meter.GetTotal2(), 0);
  tagAggro* first = meter.FindOrCreateRecord(AggroGuidOf(1), AggroGuidOf(2));
  EXPECT_EQ(meter.FindOrCreateRecord(AggroGuidOf(1), AggroGuidOf(2)), first);
  meter.FindOrCreateRecord(AggroGuidOf(3), AggroGuidOf(2));
  meter.FindOrCreateRecord(AggroGuidOf(4), AggroGuidOf(2));
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before + 3);
  EXPECT_EQ(meter.GetRecordList().size(), 3u);

  meter.SetOwner(AggroGuidOf(7), 1);
  EXPECT_EQ(meter.GetRecords().size(), 3u);
  meter.Clear(true);
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before);
  EXPECT_TRUE(meter.GetRecords().empty());
  EXPECT_TRUE(meter.GetRecordList().empty());
  EXPECT_EQ(meter.GetOwner(), AggroGuidOf(7));
  EXPECT_EQ(meter.GetOwnerValue(), 1);
  meter.Clear(false);
  EXPECT_TRUE(meter.GetOwner().IsNull());
  EXPECT_EQ(meter.GetOwnerValue(), 0);

  {
    QdAggroMeter dying;
    dying.FindOrCreateRecord(AggroGuidOf(1), AggroGuidOf(1));
    dying.FindOrCreateRecord(AggroGuidOf(2), AggroGuidOf(1));
  }
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before);
}

TEST(QdAggroMeter, TheTimeFilterPicksStaleRecords) {
  tagAggro fresh, stale, wrapped;
  fresh.dwLastUpdate = 9500;
  stale.dwLastUpdate = 4000;
  wrapped.dwLastUpdate = 0xFFFFF000u;  // before the tick wrapped to 10000
  std::vector<tagAggro*> out;
  const SAggroTimeFilter filter(10000, 5000, out);
  for (tagAggro* record : {&fresh, &stale, static_cast<tagAggro*>(nullptr), &wrapped}) filter(record);
  EXPECT_EQ(out, (std::vector<tagAggro*>{&stale, &wrapped}));
}

}  // namespace
