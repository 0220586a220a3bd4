#include <gtest/gtest.h>

#include <string>

#include "client/features/missionresult/MissionResultPort.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/text/CXUI_FontManager.h"

namespace resulttest {
namespace {

constexpr const wchar_t* kNameFontFile = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// On a boss ground, with a renderer and the name font the cubes' labels are
// laid out in.
class BossResultTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    resultWorld.groundAttr = 12;
    resultWorld.now = 4.0f;
    ASSERT_TRUE(renderer.IsReady());
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    kFonts.Clear();
    ASSERT_TRUE(kFonts.Init(&Qd2DString::CreateForFonts, nullptr));
    ASSERT_NE(kFonts.CreateFont(L"Font_Name", kNameFontFile, 12), nullptr);
    Boss().Init();
  }
  void TearDown() override {
    // The labels go while their font lives.
    Boss().Init();
    XUI::CXUI_FontManager::Instance().Clear();
    ResultTest::TearDown();
  }

  // The members' record after the dispatcher took the kind byte.
  void ReadMembers(const std::string& kHex) {
    Kt::Stream kPacket = friendtest::Packet(kHex);
    Ports().mission->ReadBossResult(kPacket);
  }

  static QdBossComplete& Boss() { return QdBossComplete::Instance(); }

  vtest::ClientRenderer renderer{800, 600, false};
};

// The labels' empty text is made in the name font; without it the reset
// says so and goes on with its four labels.
TEST_F(BossResultTest, TheResetTakesTheNameFontAndSaysWhenItIsMissing) {
  for (const bool bFont : {true, false}) {
    SCOPED_TRACE(bFont ? "with the font" : "without");
    if (!bFont) XUI::CXUI_FontManager::Instance().Clear();
    EngineLogCapture kLog(16);
    Boss().Init();
    EXPECT_EQ(kLog.Saw("[ASSERT](QdBossComplete::Init-"), !bFont) << kLog.Text();
    EXPECT_EQ(kLog.Saw(") pkFont\n"), !bFont);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Boss().GetBoxLabel(i), L"") << i;
  }
}

// Five members for four cubes: four kept, the fifth read past.
TEST_F(BossResultTest, AFifthMemberIsReadPastAndDropped) {
  ReadMembers("05 00 00 00 " + BossMemberHex("22", 'B') + BossMemberHex("33", 'C') + BossMemberHex("11", 'M') +
              BossMemberHex("44", 'D') + BossMemberHex("55", 'E') + "ff");
  EXPECT_EQ(Boss().GetMemberCount(), 4);
  EXPECT_EQ(Boss().GetState(), 1);
  EXPECT_FLOAT_EQ(Boss().GetStateTime(), 4.0f);
  EXPECT_EQ(Boss().GetMyIndex(), 2);
  EXPECT_EQ(Boss().GetMember(3).kName, L"D");
  EXPECT_EQ(Boss().GetMember(0).iLevel, 6);
  EXPECT_EQ(Boss().GetMember(0).iNormal, 1);
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)");
}

// A count the bytes left cannot hold, a negative count or a member cut
// short refuses the result whole: nothing starts again and the members read
// before stay.
TEST_F(BossResultTest, AResultThatDoesNotHoldItsCountIsRefusedWhole) {
  const std::string kMember = BossMemberHex("22", 'B');
  ReadMembers("01 00 00 00 " + kMember);
  ASSERT_EQ(Boss().GetMember(0).kName, L"B");
  // Five items announced, none there: the second member ends early.
  const std::string kCutMember =
      partytest::GuidHex("99") + partytest::GuidHex("33") + BossValuesAndNameHex('C') + "01 00 00 00 05 00 00 00 ";
  for (const std::string& kHex : {"ff ff ff 7f " + kMember + "01 02 03", "ff ff ff ff " + kMember,
                                  "02 00 00 00 " + BossMemberHex("44", 'D') + kCutMember + "00 00 00 00"}) {
    ReadMembers(kHex);
    EXPECT_EQ(Boss().GetMemberCount(), 1) << kHex;
    EXPECT_EQ(Boss().GetMember(0).kName, L"B") << kHex;
  }
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)") << "started once";
}

// Each result replaces the last, also off the boss ground where the screen
// does not start: the member's one bonus item stays one.
TEST_F(BossResultTest, EachResultReplacesTheLastEvenOffTheBossGround) {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  const std::string kMember = partytest::GuidHex("99") + partytest::GuidHex("22") + BossValuesAndNameHex('B') +
                              "01 00 00 00 01 00 00 00 " + kItem + "00 00 80 3f";
  ReadMembers("01 00 00 00 " + kMember);
  ASSERT_EQ(Boss().GetMember(0).kBonusItems.size(), 1u);
  resultWorld.groundAttr = 0;
  ReadMembers("01 00 00 00 " + kMember);
  EXPECT_EQ(Boss().GetMember(0).kBonusItems.size(), 1u);
  EXPECT_EQ(Boss().GetMember(0).kBonusItems[0].ItemNo(), 789);
  EXPECT_FLOAT_EQ(Boss().GetMember(0).fBonusValue, 1.0f);
  EXPECT_EQ(Boss().GetMemberCount(), 1);
}

TEST_F(BossResultTest, APlayerNotAmongTheMembersHasNoIndex) {
  ReadMembers("01 00 00 00 " + BossMemberHex("22", 'B'));
  EXPECT_EQ(Boss().GetMemberCount(), 1);
  EXPECT_EQ(Boss().GetMyIndex(), -1);
}

// Only indices 0 to 3 pick a cube; the player's own pick chooses it with a
// click, another member's only names it.
TEST_F(BossResultTest, OnlyIndicesZeroToThreeMarkACube) {
  ReadMembers("02 00 00 00 " + BossMemberHex("11", 'M') + BossMemberHex("22", 'B'));
  for (int32_t i = 0; i < QdBossComplete::kBoxCount; ++i) Boss().GetBox(i).SetState(QdRewardBox::STATE_PLAIN);
  struct Case {
    const char* index;
    const char* guid;
    int32_t markedBox;
  };
  const Case kCases[] = {{"fe ff ff ff", "22", -1}, {"ff ff ff ff", "22", -1}, {"04 00 00 00", "22", -1},
                         {"03 00 00 00", "22", 3},  {"00 00 00 00", "11", 0}};
  for (const Case& kCase : kCases) {
    resultWorld.sounds.clear();
    ASSERT_TRUE(Dispatch("81 34 " + std::string(kCase.index) + " " + partytest::GuidHex(kCase.guid)));
    for (int32_t i = 0; i < QdBossComplete::kBoxCount; ++i) {
      const std::wstring kExpected = i == kCase.markedBox ? (kCase.guid[0] == '1' ? L"M" : L"B") : L"";
      if (i != 3 || kCase.markedBox == -1) {
        if (i != 3) EXPECT_EQ(Boss().GetBoxLabel(i), kExpected) << kCase.index << " cube " << i;
      }
    }
  }
  EXPECT_EQ(Boss().GetBoxLabel(3), L"B");
  EXPECT_EQ(Boss().GetSelectedBox(), 0);
  EXPECT_EQ(Boss().GetBox(0).GetState(), QdRewardBox::STATE_CHOSEN);
  EXPECT_EQ(Boss().GetBox(3).GetState(), QdRewardBox::STATE_PLAIN);
  EXPECT_EQ(resultWorld.sounds, (std::vector<std::string>{"MSC_Click"}));
}

TEST_F(BossResultTest, TheOpenNoticeNeedsTheBossGround) {
  resultWorld.groundAttr = 1;
  ASSERT_TRUE(Dispatch("82 34"));
  EXPECT_EQ(Boss().GetState(), 0);
  resultWorld.groundAttr = 4;
  ASSERT_TRUE(Dispatch("82 34"));
  EXPECT_EQ(Boss().GetState(), 6);
  EXPECT_EQ(resultWorld.sounds, (std::vector<std::string>{"MSC_White_Out"}));
}

// Two cubes behind each other under the mouse: each sends its pick.
TEST_F(BossResultTest, EveryCubeUnderTheMouseSendsItsPick) {
  ReadMembers("01 00 00 00 " + BossMemberHex("11", 'M'));
  Boss().SetState(5);
  // Looking along +x from the origin, the centre pixel's ray runs down
  // the x axis.
  resultWorld.camera->Update(0.0f);
  Boss().SetCamera(resultWorld.camera);
  const float afDepth[QdBossComplete::kBoxCount] = {100.0f, 200.0f, 0.0f, 0.0f};
  for (int32_t i = 0; i < QdBossComplete::kBoxCount; ++i) {
    QdRewardBox& kBox = Boss().GetBox(i);
    kBox.SetState(QdRewardBox::STATE_PLAIN);
    kBox.SetPosition(i < 2 ? NiPoint3(afDepth[i], 0.0f, 0.0f) : NiPoint3(0.0f, 500.0f, 500.0f));
    kBox.Update(4.0f, 0.0f);
  }
  XUI::Globals().mousePos = POINT3INT(400, 300, 0);
  friendtest::Sent().clear();
  Boss().OnBoxClick(0);
  EXPECT_TRUE(SentHex().empty()) << "moving over them only highlights";
  EXPECT_EQ(Boss().GetBox(0).GetState(), QdRewardBox::STATE_HIGHLIGHTED);
  EXPECT_EQ(Boss().GetBox(2).GetState(), QdRewardBox::STATE_PLAIN);
  Boss().OnBoxClick(QdBossComplete::kClickEvent);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"80 34 00 00 00 00", "80 34 01 00 00 00"}));
}

// While the members pick, each picked cube carries its picker's name.
TEST_F(BossResultTest, ThePickersNamesShowUnderTheirCubesWhileTheyPick) {
  vtest::ClientRenderer& kRenderer = renderer;
  ReadMembers("01 00 00 00 " + BossMemberHex("11", 'M'));
  // Looking down on the cubes from 100 units above.
  resultWorld.camera = rendertest::DownwardCamera(NiPoint3(0.0f, 0.0f, 100.0f),
                                                  NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
  Boss().SetCamera(resultWorld.camera);
  // Hidden cubes: only the labels draw (and the models take no buffers of
  // this test's renderer).
  for (int32_t i = 0; i < QdBossComplete::kBoxCount; ++i) {
    Boss().GetBox(i).SetState(QdRewardBox::STATE_DISCARDED);
    Boss().GetBox(i).SetPosition(NiPoint3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
    Boss().GetBox(i).Update(4.0f, 0.0f);
  }
  const auto DrawsIn = [&](int32_t iState) {
    Boss().SetState(iState);
    EXPECT_TRUE(kRenderer.Wrapper().BeginFrame());
    kRenderer.Log().Forget();
    Boss().Draw(&kRenderer.Wrapper(), 0.0f);
    const size_t uiDraws = kRenderer.Log().Draws().size();
    EXPECT_TRUE(kRenderer.Wrapper().EndFrame());
    EXPECT_TRUE(kRenderer.Wrapper().DisplayFrame());
    return uiDraws;
  };
  EXPECT_EQ(DrawsIn(5), 0u);
  ASSERT_TRUE(Dispatch("81 34 02 00 00 00 " + partytest::GuidHex("11")));
  EXPECT_EQ(Boss().GetBoxLabel(2), L"M");
  EXPECT_EQ(DrawsIn(5), 1u) << "the one name";
  EXPECT_EQ(DrawsIn(4), 0u) << "no labels outside the pick";
}

}  // namespace
}  // namespace resulttest
