#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UICoolTimeSweeps.h"
#include "client/uiscript/icon/tests/RecordingMissionPort.h"
#include "client/uiscript/icon/tests/RecordingPetPort.h"
#include "client/uiscript/icon/tests/RecordingSkillSetPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

constexpr uint32_t kNow = 1000000;
constexpr int32_t kStone = 790;

XUI::tagIconRecord BarRecord(int32_t group, uint32_t key) {
  XUI::tagIconRecord record;
  record.group = group;
  record.key = key;
  return record;
}

class CoolTimeSweepTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UICoolTimeSweeps::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="FRM_BAR" W="100" H="50"><ICON ID="ICN_QUICK" W="40" H="40">
        <FORM ID="FRM_TOGGLE_IMG" W="40" H="40"/><IMG ID="FRM_COOTIME_IMG" X="3" W="40" H="40"/>
        <FORM ID="FRM_TEXT" W="40" H="40"/></ICON>
        <ICON ID="ICN_BARE" W="40" H="40"><FORM ID="FRM_TEXT" W="40" H="40"/></ICON></FORM></XUI>)");
    for (const int32_t number : {90002, 90003, 90004}) texts_.SetText(number, L"T" + std::to_wstring(number));
    XUI::CXUI_Wnd* bar = Open(L"FRM_BAR");
    ASSERT_NE(bar, nullptr);
    icon_ = dynamic_cast<XUI::CXUI_Icon*>(bar->GetControl(L"ICN_QUICK"));
    ASSERT_NE(icon_, nullptr);
    icon_->SetIconInfo(BarRecord(101, 3));
    shade_ = icon_->GetControl(L"FRM_COOTIME_IMG");
    text_ = icon_->GetControl(L"FRM_TEXT");
    Give("text", text_);
    Give("bare", bar->GetControl(L"ICN_BARE")->GetControl(L"FRM_TEXT"));
    script_.actorInAction = &actor_;
    script_.serverTime32 = kNow;
    script_.carriedStones = 2;
    script_.quickBar.SetSlot(3, {2, kStone});
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  void Display(uint32_t leftMs, uint32_t wholeMs) {
    script_.itemCoolTimes[kStone] = {kNow + leftMs, wholeMs};
    RunScript("text:QuickSlotIcon_OnDisplay()");
  }

  FakeActionActor actor_;
  XUI::CXUI_Icon* icon_ = nullptr;
  XUI::CXUI_Wnd* shade_ = nullptr;
  XUI::CXUI_Wnd* text_ = nullptr;
};

// The time left in whole seconds, minutes or hours; the shade covers the
// lower part of the 40-high slot in proportion (all of it when the length
// is not known); yellow above 10 s.
TEST_F(CoolTimeSweepTest, TheSweepShowsTheTimeLeftAndShadesItsShare) {
  struct Case {
    uint32_t leftMs;
    uint32_t wholeMs;
    const wchar_t* text;
    int32_t shaded;
    uint32_t colour;
  };
  const Case cases[] = {
      {59900, 120000, L"59T90002", 19, 0xFFFFFF00},
      {60000, 120000, L"1T90003", 20, 0xFFFFFF00},
      {3600000, 7200000, L"1T90004", 20, 0xFFFFFF00},
      {10000, 40000, L"10T90002", 10, 0xFFFF6480},
      {90000, 60000, L"1T90003", 40, 0xFFFFFF00},
      {5000, 0, L"5T90002", 40, 0xFFFF6480},  // without its length the whole slot is shaded
  };
  for (const Case& c : cases) {
    Display(c.leftMs, c.wholeMs);
    EXPECT_EQ(text_->Text(), c.text) << c.leftMs;
    EXPECT_EQ(text_->FontColor(), c.colour) << c.leftMs;
    EXPECT_TRUE(shade_->VIsVisible()) << c.leftMs;
    EXPECT_EQ(shade_->Height(), c.shaded) << c.leftMs;
    EXPECT_EQ(shade_->Location().y, 40 - c.shaded) << c.leftMs;
    EXPECT_EQ(shade_->Location().x, 3) << c.leftMs;
  }
}

// No sweep once the time ran out, once the last piece is used up, or for
// what the bar position does not hold as an item.
TEST_F(CoolTimeSweepTest, NothingShowsWithoutTimeLeftOrWithoutThePiece) {
  struct Case {
    const char* what;
    uint32_t leftMs;
    uint32_t wholeMs;
    int32_t pieces;
    QdQuickInventory::SlotInfo entry;
  };
  const Case cases[] = {
      {"the time ran out", 0, 60000, 2, {2, kStone}},
      {"the last piece used", 5000, 60000, 0, {2, kStone}},
      {"a skill", 5000, 60000, 2, {102, kStone}},
      {"another kind", 5000, 60000, 2, {7, kStone}},
  };
  for (const Case& c : cases) {
    Display(30000, 60000);
    ASSERT_TRUE(shade_->VIsVisible());
    script_.carriedStones = c.pieces;
    script_.quickBar.SetSlot(3, c.entry);
    Display(c.leftMs, c.wholeMs);
    EXPECT_TRUE(text_->Text().empty()) << c.what;
    EXPECT_FALSE(shade_->VIsVisible()) << c.what;
    script_.carriedStones = 2;
    script_.quickBar.SetSlot(3, {2, kStone});
  }
}

// The missing pieces are logged and leave the slot as it is; a defence
// slot shows no sweep while no skill effect is known.
TEST_F(CoolTimeSweepTest, MissingPiecesAreLoggedAndDefenceSlotsShowNoSweep) {
  Display(30000, 60000);
  TakeLog();
  script_.actorInAction = nullptr;
  Display(5000, 60000);
  EXPECT_NE(TakeLog().find("[QuickSlotIcon_OnDisplay] pkActor is NULL"), std::string::npos);
  script_.actorInAction = &actor_;
  RunScript("bare:QuickSlotIcon_OnDisplay()");
  EXPECT_NE(TakeLog().find("[QuickSlotIcon_OnDisplay] pkToggleImg is NULL"), std::string::npos);
  EXPECT_EQ(text_->Text(), L"30T90002");

  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_EQ(text_->Text(), L"30T90002") << "not a defence slot";
  icon_->SetIconInfo(BarRecord(232, 3));
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_TRUE(text_->Text().empty());
  EXPECT_FALSE(shade_->VIsVisible());
  EXPECT_EQ(shade_->Height(), 0);
}

// The unit's GUID: sixteen bytes AB.
Kt::GUID DefenceUnit() {
  std::array<uint8_t, 16> bytes;
  bytes.fill(0xAB);
  Kt::GUID unit;
  std::memcpy(&unit, bytes.data(), bytes.size());
  return unit;
}

class DefenceCoolTimeTest : public CoolTimeSweepTest {
 protected:
  void SetUp() override {
    CoolTimeSweepTest::SetUp();
    // Effect 901 lasts 3000 ms.
    UnitEffectDefRows effects;
    effects.Add(901, 1, {});
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
    SEffectCreateInfo info;
    info.iType = 1;
    info.iEffectNo = 901;
    info.iElapsedTime = 1000;
    info.iStartTime = 1;
    effect_.Begin(info, false);
    missions_.effect = &effect_;
    missions_.effectSkill = 30803;
    missions_.effectUnit = DefenceUnit();
    FeaturePorts().missions = &missions_;
    icon_->SetIconInfo(BarRecord(232, 3));
  }
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
    CoolTimeSweepTest::TearDown();
  }

  CEffect effect_;
  icontest::RecordingMissionPort missions_;
};

// A defence slot keeps a number, the skill (bytes 4 to 7) and the unit's
// GUID (bytes 8 to 23): the time left of the effect the skill keeps on the
// unit, against its whole duration. Without an end time it is the duration
// less the time run; with one, the end time less the server's time.
TEST_F(DefenceCoolTimeTest, ADefenceSlotSweepsTheEffectItsSkillKeepsOnTheUnit) {
  // 1, skill 30803 = 53 78 00 00, then the unit's GUID.
  std::vector<uint8_t> data = {0x01, 0x00, 0x00, 0x00, 0x53, 0x78, 0x00, 0x00};
  data.insert(data.end(), 16, 0xAB);
  icon_->SetCustomDataVector(data);
  effect_.SetEndTime(0);
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_EQ(text_->Text(), L"2T90002");
  EXPECT_EQ(shade_->Height(), 26) << "2 of 3 s of a 40-high text";
  EXPECT_TRUE(shade_->VIsVisible());
  effect_.SetEndTime(static_cast<int32_t>(kNow + 1500));
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_EQ(text_->Text(), L"1T90002");
  EXPECT_EQ(shade_->Height(), 20);
  effect_.SetEndTime(static_cast<int32_t>(kNow - 1));
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_TRUE(text_->Text().empty()) << "ended";
  EXPECT_EQ(shade_->Height(), 0);
  EXPECT_EQ(missions_.asked, (std::vector<std::string>{"30803 on the unit", "30803 on the unit", "30803 on the unit"}));
  // Another skill, a null GUID or data too short for the GUID: no sweep, nothing
  // asked for the last two.
  effect_.SetEndTime(0);
  data[4] = 0x54;
  icon_->SetCustomDataVector(data);
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_TRUE(text_->Text().empty());
  missions_.asked.clear();
  data[4] = 0x53;
  std::fill(data.begin() + 8, data.end(), 0x00);
  icon_->SetCustomDataVector(data);
  RunScript("text:DrawCoolTimeIcon()");
  data.resize(20);
  icon_->SetCustomDataVector(data);
  RunScript("text:DrawCoolTimeIcon()");
  EXPECT_TRUE(text_->Text().empty());
  EXPECT_TRUE(missions_.asked.empty());
}

// An actor keeping cool times (start tick, length) and switched-on toggle
// skills by key skill number.
class CoolingActor : public FakeActionActor {
 public:
  bool FindKeySkillCoolTime(int32_t keySkillNo, uint32_t& startTick, uint32_t& duration) const override {
    const auto found = coolTimes.find(keySkillNo);
    if (found == coolTimes.end()) return false;
    startTick = found->second.first;
    duration = found->second.second;
    return true;
  }
  bool IsToggleSkillOn(int32_t keySkillNo) const override { return toggles.count(keySkillNo) != 0; }

  std::map<int32_t, std::pair<uint32_t, uint32_t>> coolTimes;
  std::set<int32_t> toggles;
};

constexpr int32_t kCooledSkill = 1000;
constexpr int32_t kToggleAura = 2000;  // a toggle skill
constexpr int32_t kCooledPetSkill = 80000010;
constexpr uint32_t kCoolTick = 50000;

class SkillCoolTimeTest : public CoolTimeSweepTest {
 protected:
  void SetUp() override {
    CoolTimeSweepTest::SetUp();
    Skill(slash_, kCooledSkill, 1);
    Skill(aura_, kToggleAura, 4);
    Skill(bite_, kCooledPetSkill, 1);
    clock_.SetTick(kCoolTick);
    script_.actorInAction = &player_;
    script_.petActor = &petActor_;
    toggle_ = icon_->GetControl(L"FRM_TOGGLE_IMG");
  }
  void TearDown() override {
    g_kSkillTree.ClearNodes();
    CoolTimeSweepTest::TearDown();
  }
  void Skill(CSkillDef& def, int32_t number, uint8_t type) {
    def.SkillNo = number;
    def.ParentSkill = number;
    def.Type = type;
    script_.skillDefs[number] = &def;
    g_kSkillTree.AddLearnedNode(number, &def);
  }
  void Show(uint8_t kind, int32_t number) {
    script_.quickBar.SetSlot(3, {kind, number});
    RunScript("text:QuickSlotIcon_OnDisplay()");
  }

  Kt::ManualClock clock_;
  CSkillDef slash_, aura_, bite_;
  CoolingActor player_;
  CoolingActor petActor_;
  XUI::CXUI_Wnd* toggle_ = nullptr;
};

// The cool time the player's actor keeps under the skill: 2 s left of 3
// shade 26 of the 40 pixels; a start just before the tick wrapped still
// counts 2 s run; none running shows nothing.
TEST_F(SkillCoolTimeTest, ASkillSlotSweepsTheCoolTimeOfItsKeySkill) {
  struct Case {
    const char* what;
    uint32_t tick;
    uint32_t start;
    uint32_t wholeMs;
    const wchar_t* text;
    int32_t shaded;
  };
  const Case cases[] = {
      {"2 s left of 3", kCoolTick, kCoolTick - 1000, 3000, L"2T90002", 26},
      {"across the wrap", 1000, 0xFFFFFC18u, 5000, L"3T90002", 24},
      {"ran out", kCoolTick, kCoolTick - 3000, 3000, L"", 0},
  };
  for (const Case& c : cases) {
    clock_.SetTick(c.tick);
    player_.coolTimes[kCooledSkill] = {c.start, c.wholeMs};
    Show(102, kCooledSkill);
    EXPECT_EQ(text_->Text(), c.text) << c.what;
    EXPECT_EQ(shade_->Height(), c.shaded) << c.what;
    EXPECT_EQ(shade_->VIsVisible(), c.shaded > 0) << c.what;
  }
  player_.coolTimes.clear();
  player_.coolTimes[kToggleAura] = {kCoolTick - 1000, 3000};
  Show(102, kCooledSkill);
  EXPECT_TRUE(text_->Text().empty()) << "another skill's cool time";
  EXPECT_FALSE(icon_->GrayScale());
}

// The toggle image shows while a toggle skill is switched on; a skill not
// learned, or with no node in the tree, is gray.
TEST_F(SkillCoolTimeTest, TheToggleImageAndTheGrayStateFollowTheNode) {
  player_.toggles = {kToggleAura, kCooledSkill};
  Show(102, kToggleAura);
  EXPECT_TRUE(toggle_->VIsVisible());
  Show(102, kCooledSkill);
  EXPECT_FALSE(toggle_->VIsVisible()) << "not a toggle skill";
  player_.toggles.clear();
  Show(102, kToggleAura);
  EXPECT_FALSE(toggle_->VIsVisible());
  EXPECT_FALSE(icon_->GrayScale());

  g_kSkillTree.GetNode(kCooledSkill)->m_bLearned = false;
  Show(102, kCooledSkill);
  EXPECT_TRUE(icon_->GrayScale());
  g_kSkillTree.GetNode(kCooledSkill)->m_bLearned = true;
  Show(102, kCooledSkill);
  EXPECT_FALSE(icon_->GrayScale());

  player_.toggles = {4242};
  toggle_->VVisible(true);
  player_.coolTimes[4242] = {kCoolTick - 1000, 3000};
  Show(102, 4242);
  EXPECT_TRUE(icon_->GrayScale()) << "no node";
  EXPECT_FALSE(toggle_->VIsVisible());
  EXPECT_TRUE(text_->Text().empty());
}

// A pet skill counts the pet's cool time and is gray while the pet windows
// say the pet cannot use it, or without them.
TEST_F(SkillCoolTimeTest, APetSkillFollowsThePet) {
  player_.coolTimes[kCooledPetSkill] = {kCoolTick - 1000, 9000};
  petActor_.coolTimes[kCooledPetSkill] = {kCoolTick - 1000, 3000};
  Show(198, kCooledPetSkill);
  EXPECT_EQ(text_->Text(), L"2T90002");
  EXPECT_TRUE(icon_->GrayScale()) << "no pet windows";
  icontest::RecordingPetPort pets;
  FeaturePorts().pets = &pets;
  Show(198, kCooledPetSkill);
  EXPECT_TRUE(icon_->GrayScale()) << "not usable";
  pets.usableSkills = {kCooledPetSkill};
  Show(198, kCooledPetSkill);
  EXPECT_FALSE(icon_->GrayScale());
  FeaturePorts() = UIFeaturePorts();
}

// Job skill 70001 is worked with tool 900.
class ToolSkillCoolTimeTest : public SkillCoolTimeTest {
 protected:
  static constexpr int32_t kToolSkill = 70001;

  void SetUp() override {
    SkillCoolTimeTest::SetUp();
    gather_.SkillNo = kToolSkill;
    script_.skillDefs[kToolSkill] = &gather_;
    DefTables tables;
    tabletest::At<190>(tables)[tagTBL_KEY<int>(900)].need[0] = {kToolSkill, 0};
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    playerUnit_ = script_.player;
  }
  void TearDown() override {
    script_.player = playerUnit_;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
    SkillCoolTimeTest::TearDown();
  }
  // The player is the unit given, the tool worn in the kind (0: none).
  void PlayAs(JobSkillPlayer& player, uint8_t kind) {
    QdBase_Item tool;
    tool.SetItemNo(900);
    tool.SetCount(1);
    if (kind != 0) ASSERT_EQ(player.GetInven()->AddItemDirect(tool, SItemPos(kind, 2)), 0);
    script_.player = &player;
  }

  CSkillDef gather_;
  CUnit* playerUnit_ = nullptr;
};

// A job skill worked with a tool sweeps the cool time the actor keeps under
// it; it is gray while the player wears no tool of it (in neither worn
// kind), plain with one in either; a number of no skill is gray and sweeps
// nothing.
TEST_F(ToolSkillCoolTimeTest, AToolSkillIsGrayWithoutItsWornTool) {
  player_.coolTimes[kToolSkill] = {kCoolTick - 1000, 3000};
  struct Case {
    const char* what;
    uint8_t kind;  // where the tool is worn; 0: none
    bool gray;
  };
  for (const Case& c : {Case{"no tool", 0, true}, Case{"worn", 7, false}, Case{"worn as cash", 11, false},
                        Case{"in the bag", 1, true}}) {
    JobSkillPlayer player;
    PlayAs(player, c.kind);
    icon_->SetGrayScale(!c.gray);
    Show(181, kToolSkill);
    EXPECT_EQ(icon_->GrayScale(), c.gray) << c.what;
    EXPECT_EQ(text_->Text(), L"2T90002") << c.what;
    EXPECT_EQ(shade_->Height(), 26) << c.what;
  }
  icon_->SetGrayScale(false);
  Show(181, 70002);
  EXPECT_TRUE(icon_->GrayScale()) << "no skill";
  EXPECT_TRUE(text_->Text().empty());
}

// What the actor's unit cannot pay for now is gray: a learned tree skill, a
// job skill whose tool is worn, a set whose first skill it is.
TEST_F(ToolSkillCoolTimeTest, ASkillTheActorCannotPayForIsGray) {
  JobSkillPlayer player;
  PlayAs(player, 7);
  icontest::RecordingSkillSetPort sets;
  FeaturePorts().skillSets = &sets;
  sets.setSkills[31] = {0, kCooledSkill, kToggleAura};
  struct Case {
    uint8_t kind;
    int32_t number;
  };
  for (const Case& c : {Case{102, kCooledSkill}, Case{181, kToolSkill}, Case{248, 31}}) {
    player_.affordsSkills = true;
    Show(c.kind, c.number);
    EXPECT_FALSE(icon_->GrayScale()) << int{c.kind} << " paid for";
    player_.affordsSkills = false;
    Show(c.kind, c.number);
    EXPECT_TRUE(icon_->GrayScale()) << int{c.kind} << " not paid for";
  }
  FeaturePorts() = UIFeaturePorts();
}

// A set sweeps the longest cool time among its skills; it is gray without
// the set, with no skill in it or with a skill not learned.
TEST_F(SkillCoolTimeTest, ASkillSetSweepsItsLongestCoolTime) {
  icontest::RecordingSkillSetPort sets;
  FeaturePorts().skillSets = &sets;
  sets.setSkills[31] = {0, kCooledSkill, 0, kToggleAura};
  sets.setSkills[32] = {};
  player_.coolTimes[kCooledSkill] = {kCoolTick - 1000, 3000};
  player_.coolTimes[kToggleAura] = {kCoolTick - 1000, 6000};
  Show(248, 31);
  EXPECT_EQ(text_->Text(), L"5T90002");
  EXPECT_EQ(shade_->Height(), 33) << "5 of 6 s";
  EXPECT_FALSE(icon_->GrayScale());
  player_.coolTimes[kToggleAura] = {kCoolTick - 6000, 6000};
  Show(245, 31);
  EXPECT_EQ(text_->Text(), L"2T90002") << "the other one ran out";
  struct Case {
    const char* what;
    int32_t setNo;
    bool learned;
  };
  for (const Case& c : {Case{"no such set", 33, true}, Case{"no skill in it", 32, true},
                        Case{"a skill not learned", 31, false}}) {
    Show(248, 31);
    ASSERT_FALSE(icon_->GrayScale());
    g_kSkillTree.GetNode(kToggleAura)->m_bLearned = c.learned;
    Show(248, c.setNo);
    EXPECT_TRUE(icon_->GrayScale()) << c.what;
    g_kSkillTree.GetNode(kToggleAura)->m_bLearned = true;
  }
  // The set's state for the player: 4 (class tier too low) and 5 (not
  // unlocked) block it; the other states do not.
  const struct {
    int32_t state;
    bool gray;
  } states[] = {{0, false}, {3, false}, {4, true}, {5, true}, {6, false}};
  for (const auto& s : states) {
    sets.setStates[31] = s.state;
    Show(248, 31);
    EXPECT_EQ(icon_->GrayScale(), s.gray) << "state " << s.state;
  }
  FeaturePorts() = UIFeaturePorts();
}

}  // namespace
