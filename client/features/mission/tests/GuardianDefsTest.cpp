// The guardian definitions as the windows read them: rows by key and by
// class, abilities from the ability sets, the monster definition and the
// class level, the names and the guardian icon's tooltip text.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/MissionBoxPort.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/GuardianDefsFixture.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_ToolTip.h"

namespace {

using missiontest::GuardianDefsFixture;

// Installs the guardian data on top of the mission test setup and takes it off in the reverse
// order, so the definitions are gone before the base class tears down its own state.
class GuardianDefsTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(defs.Install());
  }
  void TearDown() override {
    defs.Remove();
    MissionTest::TearDown();
  }
  GuardianDefsFixture defs;
};

// Ties each getter to its place in the row. The bytes 54 78 00 00, for example, are 0x7854 =
// 30804, Bronze's key. The last word has four different bytes, so it shows both the byte order and
// that the row was read to its end.
TEST_F(GuardianDefsTest, TheRowWordsComeFromTheTableBytes) {
  const SGuardianDefRow kRow = GetGuardianDef(GuardianDefsFixture::kStoneKey);
  EXPECT_EQ(kRow.ClassNo(), 1200);
  EXPECT_EQ(kRow.AbilSet(0), 51);
  EXPECT_EQ(kRow.AbilSet(1), 52);
  EXPECT_EQ(kRow.Cost(), 30);
  EXPECT_EQ(kRow.Kind(), 2);
  EXPECT_EQ(kRow.NextKey(0), GuardianDefsFixture::kBronzeKey);
  EXPECT_EQ(kRow.NextKey(1), 0);
  EXPECT_EQ(kRow.SkillNo(0), 30803);
  EXPECT_EQ(kRow.SkillCost(0), 20);
  EXPECT_EQ(kRow.SkillNo(1), 30806);
  EXPECT_EQ(kRow.SkillCost(1), 40);
  EXPECT_EQ(kRow.PointValue(), 15);
  EXPECT_EQ(kRow.aiWord[15], 0x0F0E0D0C);
}

TEST_F(GuardianDefsTest, AbsentKeysAndEmptyEntriesGiveTheZeroRow) {
  // Keys 0 and 777 are absent, while kEmptyKey is present without rows; a lookup that took the
  // first row unchecked would fail on the last.
  for (const int32_t iKey : {0, 777, GuardianDefsFixture::kEmptyKey}) {
    const SGuardianDefRow kRow = GetGuardianDef(iKey);
    EXPECT_EQ(kRow.ClassNo(), 0) << iKey;
    EXPECT_EQ(kRow.Kind(), 0) << iKey;
    EXPECT_EQ(GetGuardianCost(iKey), 0) << iKey;
  }
  // With true the number is a class, not a key. Class 1200 stands under 30802 (cost 30) and 30900
  // (cost 99), so 30 shows that the lower key wins.
  EXPECT_EQ(GetGuardianDef(1200, true).Cost(), 30) << "the first key in order whose class matches";
  EXPECT_EQ(GetGuardianDef(1234, true).Cost(), 50);
  EXPECT_EQ(GetGuardianDef(9999, true).ClassNo(), 0);
}

TEST_F(GuardianDefsTest, AbilitiesComeFromTheSetsThenTheMonsterThenTheClassLevel) {
  // Rates count in ten-thousandths on top of the base: 400 + 400 * 2500 / 10000 = 500, and 3000 +
  // 3000 * 1000 / 10000 = 3300. Class 1234 also has a level 4 row worth 4000, which would give
  // itself away if the wrong level were picked.
  const struct {
    int32_t iClassNo;
    uint16_t usType;
    int32_t iValue;
  } kCases[] = {
      {1200, 7222, 500},   // rate 2500 of the first set on 400 of the monster definition
      {1200, 7182, 700},   // asked as 3003, from the second set
      {1200, 3003, 700},
      {1200, 1007, 6},     // the monster definition
      {1200, 7341, 1000},  // class level 10 for a number ending in 00
      {1205, 7341, 2000},  // level 0
      {1234, 7341, 3000},  // level 3, not 4
      {1234, 7332, 3300},  // rate 1000 of its set on the class level's 3000
      {1234, 9999, 0},
  };
  for (const auto& kCase : kCases) {
    EXPECT_EQ(GetGuardianAbil(kCase.iClassNo, kCase.usType), kCase.iValue) << kCase.iClassNo << " " << kCase.usType;
  }
  // This reads the raw entry of a single set, so 2500 comes back without a base applied. Ability
  // 3003 is in set 52, not 51, and set 404 does not exist; both give 0.
  EXPECT_EQ(GetAbilSetValue(51, 7222), 2500);
  EXPECT_EQ(GetAbilSetValue(51, 3003), 0);
  EXPECT_EQ(GetAbilSetValue(404, 7222), 0);
  EXPECT_FLOAT_EQ(GetGuardianScale(1200), 2.5f);
  EXPECT_FLOAT_EQ(GetGuardianScale(1205), 1.0f) << "no scale anywhere";
  EXPECT_EQ(GetGuardianName(1200), L"Stone Guard");
  EXPECT_EQ(GetGuardianName(1234), L"") << "no monster definition";
}

TEST_F(GuardianDefsTest, TheTooltipListsNumberNameCostAbilitiesAndDescription) {
  // Each text is its own number after "tt", so the expected strings below show which text stands
  // where.
  for (int32_t iNo : {9, 40002, 40011, 40051, 401140, 401141, 401142, 401143, 401144, 401147, 401148}) {
    texts.SetText(iNo, L"tt" + std::to_wstring(iNo));
  }
  // Exactly Stone's cost, so the price line uses text 401143. With 49 points against Bronze's 50
  // it changes to 401144: the limit is inclusive.
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  std::wstring kText;
  ASSERT_TRUE(QdMissionMgr::Instance().MakeGuardianToolTip(GuardianDefsFixture::kStoneKey, kText));
  EXPECT_EQ(kText,
            L"NUMBER : 1200\n\n"
            L"tt40002Stone Guard\n\n"
            L"tt401143tt40114030\n\n"
            L"tt401141tt40011"
            L"Attack: 500\n"
            L"Speed: 1.5tt9\n"
            L"Range: 700\n"
            L"tt401147: 6tt401148\n"
            L"\ntt401142tt40051Guards the gate");
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(49));
  // Bronze has no monster definition, so its name is blank and its abilities print as 0, but the
  // whole description part, heading included, is left out.
  kText.clear();
  ASSERT_TRUE(QdMissionMgr::Instance().MakeGuardianToolTip(GuardianDefsFixture::kBronzeKey, kText));
  EXPECT_EQ(kText,
            L"NUMBER : 1234\n\n"
            L"tt40002\n\n"
            L"tt401144tt40114050\n\n"
            L"tt401141tt40011"
            L"Attack: 0\n"
            L"Speed: 0.0tt9\n"
            L"Range: 0\n"
            L"tt401147: 0tt401148\n")
      << "too few points, no name and no description";
  kText.clear();
  EXPECT_FALSE(QdMissionMgr::Instance().MakeGuardianToolTip(0, kText));
  EXPECT_EQ(kText, L"");
}

TEST_F(GuardianDefsTest, TheGuardianIconsTooltipOpensInTheDefaultFormWithoutATitle) {
  // Tooltips live in the program's own window manager.
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(kWindows.Reader().ParseText(
      "<XUI><TOOL_TIP ID=\"TOOLTIP2\" W=\"230\" H=\"30\"><FORM ID=\"SFRM_TTEA_BOX\" W=\"10\" H=\"10\"/>"
      "</TOOL_TIP></XUI>"));
  // A tooltip closed waits for the next display.
  const auto Shown = [&kWindows]() -> XUI::CXUI_Wnd* {
    // FindOpen can still return a tooltip that has been closed but not yet removed, so a pending
    // close counts as not shown.
    auto* pkTip = dynamic_cast<XUI::CXUI_ToolTip*>(kWindows.FindOpen(L"TOOLTIP2"));
    return pkTip != nullptr && !pkTip->ClosePending() ? pkTip : nullptr;
  };
  MissionBoxPort kPort;
  kPort.ShowGuardianToolTip(0, POINT2(40, 50));
  EXPECT_EQ(Shown(), nullptr) << "no guardian, no text";
  kPort.ShowGuardianToolTip(GuardianDefsFixture::kStoneKey, POINT2(40, 50));
  XUI::CXUI_Wnd* pkTip = Shown();
  ASSERT_NE(pkTip, nullptr);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(pkTip->Text().rfind(L"NUMBER : 1200\n\n", 0), 0u) << "the guardian's own text";
  EXPECT_EQ(pkTip->Location().x, 40);
  EXPECT_EQ(pkTip->Location().y, 50);
  EXPECT_FALSE(pkTip->GetControl(L"SFRM_TTEA_BOX")->VVisibleFlag());
  // Closing takes effect at the next display, so one is run here to keep the tooltip from staying
  // in the program's manager for later tests.
  kWindows.CloseAll();
  kWindows.VDisplay();
}

TEST_F(GuardianDefsTest, ClassZeroAppendsNoAbilityLine) {
  std::wstring kText = L"x";
  AppendGuardianAbilLine(0, 7222, kText);
  // The class is real this time, but 7332 has no row in the ability name table, so there is no
  // label to print and the text stays as it was.
  AppendGuardianAbilLine(1200, 7332, kText);
  EXPECT_EQ(kText, L"x");
}

}  // namespace
