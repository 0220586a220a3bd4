#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UICoolTimeSweeps.h"
#include "client/uiscript/icon/tests/RecordingMissionPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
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
// lower part of the 40-high slot in proportion; yellow above 10 s.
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

// No sweep once the time ran out, without its length, once the last piece
// is used up, or for what the bar position does not hold as an item.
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
      {"no length", 5000, 0, 2, {2, kStone}},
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
    ASSERT_TRUE(effect_.Begin(info, false));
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

}  // namespace
