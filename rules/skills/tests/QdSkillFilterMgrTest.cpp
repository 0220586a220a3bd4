/*
 * Checks how skill filters are made from effect definitions, how they pass or refuse a skill, and
 * how their effect numbers travel in a packet. The fixture collects rows in local maps and builds
 * them into the definition managers of a shared singleton, which AdaptEffect and CheckFilter then
 * draw on. Most tests go through one manager, which holds its filters by effect number; two use
 * the static CreateNew and RemovePool directly. Rows must be built before an effect is adapted,
 * and the destructor empties the singleton again.
 */
#include "rules/skills/QdSkillFilterMgr.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/QdSkillFilterKinds.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

using FilterAbils = std::vector<std::pair<int32_t, int32_t>>;

// Effects: 17 (kind 2, list 5 and 9 through 211, 212 = 0, 213 and 300),
// 20 (kind 1, list 101), 21 (kind 3, list 101), 22 (kind 5), 23 (kind 9),
// 24 (no filter). Skills: 101 (type 1), 102 (type 2), 103 (type 2, tested as
// its parent 101), 104 (type 3, passes every filter through 2601).
class QdSkillFilterMgrTest : public ::testing::Test {
 protected:
  QdSkillFilterMgrTest() {
    AddEffect(17, {{210, 2}, {211, 5}, {212, 0}, {213, 7}, {300, 9}, {301, -1}, {302, 4}});
    AddEffect(20, {{210, 1}, {211, 101}});
    AddEffect(21, {{210, 3}, {211, 101}});
    AddEffect(22, {{210, 5}});
    AddEffect(23, {{210, 9}});
    AddEffect(24, {});
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(effects_, effectAbils_));
    AddSkill(101, 1, {});
    AddSkill(102, 2, {});
    AddSkill(103, 2, {}, 101);
    AddSkill(104, 3, {{2601, 1}});
    EXPECT_TRUE(Hub().GetSkillDefMgr().Build(skills_, skillAbils_));
  }
  // The definitions sit in a singleton that outlives the fixture, so rows left there would reach
  // the next test. The filters go first, while their definitions still exist.
  ~QdSkillFilterMgrTest() override {
    mgr_.Init();
    Hub().GetEffectDefMgr().Clear();
    Hub().GetSkillDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Fills only the local maps; the manager sees nothing until Build runs. The pairs take the
  // ability slots in the order given, so the list must not be longer than the row's slots.
  void AddEffect(int32_t effectNo, FilterAbils abils) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    // Ties the effect to its ability row, which is stored under the same number.
    row.abilRows[0] = effectNo;
    effects_[tagTBL_KEY<int>(effectNo)] = row;
    tagTBL_DEF_EFFECTABIL abil;
    abil.rowNo = effectNo;
    for (size_t i = 0; i < abils.size(); ++i) {
      abil.abilType[i] = abils[i].first;
      abil.abilValue[i] = abils[i].second;
    }
    effectAbils_[tagTBL_KEY<int>(effectNo)] = abil;
  }

  void AddSkill(int32_t skillNo, uint8_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils,
                int32_t parent = 0) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = 1;
    row.m77 = type;
    // A parent of 0 leaves the skill to be tested under its own number.
    row.m96[2] = parent;
    row.abilRows[0] = skillNo;
    skills_[tagTBL_KEY<int>(skillNo)] = row;
    skillAbils_[tagTBL_KEY<int>(skillNo)] = AbilRowOf<tagTblDefSkillAbil>(skillNo, abils);
  }

  CEffectDefMgr::CONT_ROW effects_;
  CEffectDefMgr::CONT_ABIL_ROW effectAbils_;
  CSkillDefMgr::CONT_ROW skills_;
  CSkillDefMgr::CONT_ABIL_ROW skillAbils_;
  QdSkillFilterMgr mgr_;
};

TEST_F(QdSkillFilterMgrTest, EffectsMakeFiltersFromTheirAbilities) {
  ASSERT_TRUE(mgr_.AdaptEffect(17));
  const QdSkillFilter* filter = mgr_.GetFilter(17);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->GetType(), 2);
  EXPECT_EQ(filter->GetEffectNo(), 17);
  // 5 comes from 211 and 9 from 300; the 7 behind the 0 and the 4 behind the -1 must not appear.
  EXPECT_EQ(filter->GetNoList(), (std::vector<int32_t>{5, 9}));
  EXPECT_TRUE(mgr_.AdaptEffect(17));  // the first filter stays
  EXPECT_EQ(mgr_.GetFilter(17), filter);

  EXPECT_FALSE(mgr_.AdaptEffect(24));
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.AdaptEffect(23));
  EXPECT_TRUE(log.Saw(L"Unknown SkillFilter type [9]"));
  EXPECT_FALSE(mgr_.AdaptEffect(99));
  EXPECT_TRUE(log.Saw(L"Cannot get EffectDef<99>"));
  EXPECT_EQ(mgr_.GetFilter(23), nullptr);

  mgr_.RemoveEffect(17);
  EXPECT_EQ(mgr_.GetFilter(17), nullptr);
  mgr_.RemoveEffect(17);
}

TEST_F(QdSkillFilterMgrTest, ChecksAskTheFiltersOfTheKind) {
  ASSERT_TRUE(mgr_.AdaptEffect(20));
  ASSERT_TRUE(mgr_.AdaptEffect(21));
  SSkillCheckResult result;
  // Effect 21 does not list 102 and would refuse it, so this pass also shows that kind 0 leaves
  // kind 3 out.
  EXPECT_TRUE(mgr_.CheckFilter(102, &result, 0));
  EXPECT_FALSE(mgr_.CheckFilter(101, &result, 0));
  EXPECT_EQ(result.iReason, 2);
  // iNo names the effect whose filter refused, here 20, which bars the listed 101.
  EXPECT_EQ(result.iNo, 20);
  // 103 is tested as its parent 101; 104 passes every filter.
  EXPECT_FALSE(mgr_.CheckFilter(103, nullptr, 0));
  EXPECT_TRUE(mgr_.CheckFilter(104, nullptr, 0));
  // Kind 3 is skipped by kind 0 and asked on its own: it passes listed numbers.
  EXPECT_TRUE(mgr_.CheckFilter(101, nullptr, 3));
  EXPECT_FALSE(mgr_.CheckFilter(102, &result, 3));
  EXPECT_EQ(result.iNo, 21);
  // No filter of kind 7 is held, so nothing can refuse.
  EXPECT_TRUE(mgr_.CheckFilter(101, nullptr, 7));

  // Without this, effect 20 would still refuse 101 and hide the answer of kind 5.
  mgr_.Init();
  ASSERT_TRUE(mgr_.AdaptEffect(22));
  // Kind 5 has no list here; apart from their numbers, the rows of 101 and 102 differ only in
  // type, 1 against 2.
  EXPECT_TRUE(mgr_.CheckFilter(101, nullptr, 0));
  EXPECT_FALSE(mgr_.CheckFilter(102, nullptr, 0));
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.GetFilter(22)->CheckFilter(555));
  EXPECT_TRUE(log.Saw(L"Cannot Get SkillDef [555]"));
}

TEST_F(QdSkillFilterMgrTest, ListKindsPassByTheirList) {
  struct Case {
    uint16_t kind;
    bool listedPasses;
  };
  const Case cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {6, false}, {7, false}};
  for (const Case& c : cases) {
    // Each filter made here is handed back through RemovePool at the end of its round, as no
    // manager holds it.
    QdSkillFilter* filter = QdSkillFilterMgr::CreateNew(40, c.kind);
    ASSERT_NE(filter, nullptr);
    filter->AddNo(8);
    filter->AddNo(8);
    EXPECT_EQ(filter->GetNoList().size(), 1u);
    EXPECT_EQ(filter->GetType(), c.kind);
    EXPECT_EQ(filter->CheckFilter(8), c.listedPasses) << c.kind;
    EXPECT_EQ(filter->CheckFilter(9), !c.listedPasses) << c.kind;
    QdSkillFilterMgr::RemovePool(filter);
  }
  RuleLogCapture log;
  EXPECT_EQ(QdSkillFilterMgr::CreateNew(40, 8), nullptr);
  EXPECT_TRUE(log.Saw(L"Unknown SkillFilter type [8]"));
}

// A filter of a kind no pool knows; handing it back must free it.
class UnknownKindSkillFilter : public QdSkillFilter {
 public:
  bool CheckFilter(int32_t) const override { return true; }
  uint16_t GetType() const override { return 12; }
};

TEST_F(QdSkillFilterMgrTest, AFilterOfUnknownKindIsFreed) {
  RuleLogCapture log;
  QdSkillFilterMgr::RemovePool(new UnknownKindSkillFilter);
  EXPECT_TRUE(log.Saw(L"Unknown SkillFilter type [12]"));
  QdSkillFilterMgr::RemovePool(nullptr);
}

TEST_F(QdSkillFilterMgrTest, PacketsCarryTheEffectNumbers) {
  ASSERT_TRUE(mgr_.AdaptEffect(17));
  Kt::Stream out;
  mgr_.WriteToPacket(out);
  // A count of 1, then 17 (0x11), both as little-endian 32-bit numbers.
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().begin() + out.WrPos()), vtest::HexBytes("01000000 11000000"));

  // 99 has no definition and 24 makes no filter: both stay unresolved and
  // are sent back in their order; 0 and -3 are skipped.
  Kt::Stream in = StreamOf(vtest::HexBytes("06000000 63000000 14000000 00000000 fdffffff 18000000 63000000"));
  mgr_.ReadFromPacket(in);
  // Reading replaces what was held: 17 is not among the six numbers read, so its filter is gone.
  EXPECT_EQ(mgr_.GetFilter(17), nullptr);
  EXPECT_NE(mgr_.GetFilter(20), nullptr);
  Kt::Stream again;
  // The count is 3, followed by 99, 24 and 99: the repeat is kept, while 20, which did become a
  // filter, is not among them.
  mgr_.WriteToPacket(again);
  EXPECT_EQ(vtest::Bytes(again.Data().begin(), again.Data().begin() + again.WrPos()),
            vtest::HexBytes("03000000 63000000 18000000 63000000"));

  Kt::Stream tooMany = StreamOf(vtest::HexBytes("05000000 14000000"));
  // The count says five but only one number follows. The old filters are dropped and even that one
  // number, 20, is not taken.
  mgr_.ReadFromPacket(tooMany);
  EXPECT_EQ(mgr_.GetFilter(20), nullptr);
}

}  // namespace
