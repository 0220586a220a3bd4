// The mission windows' dressing: repeated-play bonus texts and the
// defended unit's hit-point bar.
#include "client/features/mission/MissionCards.h"

#include <gtest/gtest.h>

#include <climits>

#include "client/features/mission/tests/MissionTestSupport.h"

namespace {

// Checks the mission card helpers directly and, for some, through their script names. The bonus
// helpers read two ability values of the player's unit, the mission last played and its play
// count, so the tests set these with SetAbil before the calls. The window helpers fill controls
// found by ID in the layout that SetUp loads.
constexpr uint16_t kReplayedMission = 50151;
constexpr uint16_t kReplayCount = 50152;

class MissionCardsTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_TRUE(Load("<XUI><FORM ID=\"FRM_PLAY\" W=\"90\" H=\"90\"><FORM ID=\"FRM_TEXT1\" W=\"9\" H=\"9\"/><FORM "
                     "ID=\"FRM_TEXT2\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_TEXT3\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_TEXT4\" "
                     "W=\"9\" H=\"9\"/></FORM><FORM ID=\"FRM_MISSION_DEFENCE_HP_BAR\" W=\"90\" H=\"9\"><ANI_BAR "
                     "ID=\"BAR_HP\" W=\"90\" H=\"9\"/><FORM ID=\"IMG_ICON\" W=\"9\" H=\"9\"/></FORM></XUI>"));
    // The second format begins with "now", which lets the test see that the current play alone
    // uses it.
    texts.SetText(401065, L"x%.1f");
    texts.SetText(401066, L"now x%.1f");
  }
};

TEST_F(MissionCardsTest, ThePlayCountScaleGrowsATenthPerPlayUpToTwoAndAHalf) {
  // From two plays up the scale is 1 + plays / 10, so 13 gives 2.3, and it is capped at 2.5 from
  // 15 on. One play, zero and negative counts give 1.0.
  const struct {
    int32_t iPlays;
    float fScale;
  } kCases[] = {{-3, 1.0f}, {0, 1.0f}, {1, 1.0f}, {2, 1.2f}, {13, 2.3f}, {14, 2.4f}, {15, 2.5f}, {99, 2.5f}};
  for (const auto& kCase : kCases) EXPECT_FLOAT_EQ(GetPlayCountScale(kCase.iPlays), kCase.fScale) << kCase.iPlays;
}

TEST_F(MissionCardsTest, TheBonusTextsShowThePreviousCurrentAndNextTwoPlays) {
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_PLAY", false, L"");
  // The four texts are the scales of count, count + 1, + 2 and + 3: 13 gives 2.3, 2.4, 2.5 and a
  // capped 2.5. INT32_MAX + 1 does not fit in 32 bits, so the sum must not wrap to a negative
  // count, whose scale is 1.0.
  const struct {
    int32_t iCount;
    const wchar_t* apcTexts[4];
  } kCases[] = {
      {0, {L"x1.0", L"now x1.0", L"x1.2", L"x1.3"}},
      {13, {L"x2.3", L"now x2.4", L"x2.5", L"x2.5"}},
      // The top count the server may send: the plays after it stay there.
      {INT32_MAX, {L"x2.5", L"now x2.5", L"x2.5", L"x2.5"}},
  };
  for (const auto& kCase : kCases) {
    me->unit.SetAbil(kReplayCount, kCase.iCount);
    ShowMissionPlayCount(pkWindow);
    const wchar_t* apcIds[] = {L"FRM_TEXT1", L"FRM_TEXT2", L"FRM_TEXT3", L"FRM_TEXT4"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pkWindow->GetControl(apcIds[i])->Text(), kCase.apcTexts[i]) << kCase.iCount << " " << i;
    }
  }
}

TEST_F(MissionCardsTest, ARepeatedPlayIsOfTheMissionLastPlayedAgain) {
  me->unit.SetAbil(kReplayedMission, 30801);
  me->unit.SetAbil(kReplayCount, 0);
  EXPECT_FALSE(GetMissionExpUI(30801));
  // Both conditions matter: a count of 0 fails for the right mission, and 2 fails for another one.
  me->unit.SetAbil(kReplayCount, 2);
  EXPECT_TRUE(GetMissionExpUI(30801));
  EXPECT_FALSE(GetMissionExpUI(30802));
  EXPECT_EQ(Run("assert(GetMissionExpUI(30801) == true and type(GetMissionPlayCount) == 'function' and "
                "type(SetMission_Defence_Hp) == 'function')"),
            "");
}

TEST_F(MissionCardsTest, TheHitPointBarKeepsTheDefendedUnit) {
  const Kt::GUID kUnit = friendtest::GuidOf(L'4');
  SetMissionDefenceHp(kUnit, nullptr);
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"FRM_MISSION_DEFENCE_HP_BAR");
  ASSERT_NE(pkWindow, nullptr) << "opened without a window";
  Kt::GUID kHeld;
  // The GUID is kept as raw custom data on the bar, so it is read back by size.
  ASSERT_TRUE(pkWindow->GetControl(L"BAR_HP")->CopyCustomDataTo(&kHeld, sizeof(kHeld)));
  EXPECT_EQ(kHeld, kUnit);
}

// A number the mission picture table lacks shows the default picture.
TEST_F(MissionCardsTest, AMissionWithoutItsPictureShowsTheDefaultOne) {
  EXPECT_EQ(GetMissionImgPath(404), "../Data/6_ui/mission/ms010100_");
  EXPECT_EQ(Run("assert(GetMissionImgPath(404) == '../Data/6_ui/mission/ms010100_')"), "");
}

}  // namespace
