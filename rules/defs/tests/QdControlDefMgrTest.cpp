#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdEquipListIndex.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using tabletest::At;

void PutHubInt32(void* row, size_t offset, int32_t value) {
  std::memcpy(static_cast<uint8_t*>(row) + offset, &value, sizeof(value));
}

// The tables handed to one update: the manager holds them, the set names
// those of the groups of the slots mask.
class QdControlDefMgrTest : public ::testing::Test {
 protected:
  ~QdControlDefMgrTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  bool Update(uint32_t slots, uint32_t mask) {
    CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
    EXPECT_TRUE(tabletest::Fill(manager, tables_));
    SDefTableSet set;
    manager.GetDefTableSet(set, slots);
    return hub_.Update(set, mask);
  }

  DefTables tables_;
  QdControlDefMgr hub_;
};

TEST_F(QdControlDefMgrTest, AnEmptyMaskOnlyLogsAndMissingTablesAreSkipped) {
  At<25>(tables_)[tagTBL_KEY<int>(1)].m0 = 1;
  RuleLogCapture log;
  EXPECT_TRUE(Update(0x2, 0));
  EXPECT_TRUE(log.Saw(L"[QdControlDefMgr::Update]-[26] Begin :: UpdateType[0]"));
  EXPECT_TRUE(log.Saw(L"[QdControlDefMgr::Update]-[226] Finished..."));
  EXPECT_EQ(hub_.GetSkillDefMgr().Size(), 0u);
  // Bit 2 without its tables in the set: skipped, the result stays true.
  EXPECT_TRUE(Update(0, 0x2));
  EXPECT_EQ(hub_.GetSkillDefMgr().Size(), 0u);
  EXPECT_TRUE(Update(0x2, 0x2));
  EXPECT_EQ(hub_.GetSkillDefMgr().Size(), 1u);
}

TEST_F(QdControlDefMgrTest, AFailedBuildStopsTheBuildsAfterIt) {
  At<13>(tables_)[tagTBL_KEY<int>(1)].value[0] = 5;
  At<13>(tables_)[tagTBL_KEY<int>(2)].value[0] = 5;  // the rarity number again
  tagItemEnchantKey key;
  key.type = 1;
  key.level = 1;
  At<34>(tables_)[key].m0 = 1;
  RuleLogCapture log;
  EXPECT_FALSE(Update(0x18, 0x18));
  EXPECT_TRUE(log.Saw(L"Duplicate RareDef No [5]"));
  // The failed build told its own reason; the hub adds only its two lines.
  ASSERT_TRUE(AwaitRuleLog(log));
  for (const std::wstring& line : log.Lines(L"[QdControlDefMgr::Update]")) {
    EXPECT_TRUE(line.find(L"Begin :: UpdateType[24]") != std::wstring::npos ||
                line.find(L"Finished...") != std::wstring::npos)
        << std::string(line.begin(), line.end());
  }
  EXPECT_EQ(hub_.GetRareDefMgr().Size(), 1u);  // built before the failure: kept
  EXPECT_EQ(hub_.GetItemEnchantDefMgr().Size(), 0u);

  At<13>(tables_).erase(tagTBL_KEY<int>(2));
  EXPECT_TRUE(Update(0x18, 0x18));
  EXPECT_EQ(hub_.GetItemEnchantDefMgr().Size(), 1u);
}

TEST_F(QdControlDefMgrTest, MissionDropsAreBuiltWithoutTheGroundDropTable) {
  At<19>(tables_)[tagTBL_KEY<int>(1)].m0 = 1;
  // Mission 77 names level 31, which the level table lacks.
  tagTblDefTable057& root = At<57>(tables_)[tagTBL_KEY<int>(1)];
  PutHubInt32(&root, 0, 31);
  PutHubInt32(&root, 48, 40);
  PutHubInt32(&root, 96, 77);
  RuleLogCapture log;
  // The slots of the mission tables, not of the ground-drop table.
  EXPECT_FALSE(Update(0x8000 | 0x20000000, 0x8000));
  EXPECT_TRUE(log.Saw(L"Can't Find LevelNo[31] from MissionNo[77]"));
}

TEST_F(QdControlDefMgrTest, PetsAreBuiltAndHatchingOnlyWithBothHatchTables) {
  At<3>(tables_)[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 0, 1, 3);
  At<4>(tables_)[PetLevelKeyOf(3, 1)] = PetLevelRowOf(1, 0);
  tagTblDefTable142 hatch;
  hatch.m0 = 1;
  At<142>(tables_)[1] = hatch;
  EXPECT_TRUE(Update(0x100000, 0x100000));
  EXPECT_TRUE(hub_.GetSubDefMgr().GetDef(tagTypeValue{31, 1}));
  EXPECT_TRUE(hub_.GetPetHatchMgr().GetActions().empty());

  At<143>(tables_)[1].m0 = 1;
  EXPECT_TRUE(Update(0x100000, 0x100000));
  EXPECT_EQ(hub_.GetPetHatchMgr().GetActions().size(), 1u);
}

TEST_F(QdControlDefMgrTest, TheEquipmentListIsGroupedAndTheGroundEffectsNeedTheMapTable) {
  // Key, group, lowest and highest value, then the items.
  auto row = [this](int32_t key, int32_t group, int32_t low, int32_t high, std::vector<int32_t> items) {
    tagTblDefTable105& r = At<105>(tables_)[tagTBL_KEY<int>(key)];
    r.f1[0] = key;
    r.f1[1] = group;
    r.f1[2] = low;
    r.f1[3] = high;
    r.f5 = std::move(items);
  };
  row(1, 7, 1, 10, {101, 100});
  row(2, 8, 1, 99, {999});
  At<88>(tables_).emplace_back();
  RuleLogCapture log;
  EXPECT_TRUE(Update(0x80000, 0x80000));
  const QdEquipListIndex& index = hub_.GetEquipListIndex();
  QdEquipListIndex::CONT_ITEMS items;
  ASSERT_TRUE(index.FindByRange(7, 7, items));
  EXPECT_EQ(items, (QdEquipListIndex::CONT_ITEMS{100, 101}));
  // A refill of the table does not reach the index until it is rebuilt.
  At<105>(tables_).clear();
  EXPECT_TRUE(index.FindByMember(8, 999, items));
  EXPECT_TRUE(Update(0x80000, 0x80000));
  EXPECT_FALSE(index.FindByMember(8, 999, items));
  // Bit 0x40000 alone: the map table is not in the set.
  EXPECT_FALSE(Update(0x40000, 0x40000));
  EXPECT_TRUE(log.Saw(L"[TBL_DEF_MAP_EFFECT] No map table"));
}

}  // namespace
