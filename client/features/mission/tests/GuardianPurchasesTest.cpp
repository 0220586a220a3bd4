// Buying guardians and defence skills: the boxes that state the price, the
// learning request, and the guardian windows an installed guardian opens.
#include <gtest/gtest.h>

#include <set>

#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/GuardianDefsFixture.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using missiontest::GuardianDefsFixture;
using missiontest::WideHex;
using partytest::GuidHex;

// One guardian slot, used by both windows. Each window's BUILD element copies it, and the copies
// are found by index, as FRM_GUARDIAN0, FRM_GUARDIAN1 and so on.
constexpr const char* kGuardianSlot =
    "<FORM ID=\"FRM_GUARDIAN\" W=\"40\" H=\"40\"><FORM ID=\"SFRM_TEXT\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"ICN_GUARDIAN\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_HOTKEY\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"FRM_ARROW\" W=\"9\" H=\"9\"/></FORM>";
// The skill slots are written out twice instead of copied, so their indexes are part of the IDs
// here.
constexpr const char* kSkillSlots =
    "<FORM ID=\"FRM_SKILL0\" W=\"40\" H=\"40\"><FORM ID=\"ICN_SKILL\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/><FORM ID=\"IMG_POINT\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"FRM_HOTKEY\" W=\"9\" H=\"9\"/></FORM>"
    "<FORM ID=\"FRM_SKILL1\" W=\"40\" H=\"40\"><FORM ID=\"ICN_SKILL\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/><FORM ID=\"IMG_POINT\" W=\"9\" H=\"9\"/>"
    "<FORM ID=\"FRM_HOTKEY\" W=\"9\" H=\"9\"/></FORM>";

// The upgrade window gets 3 by 1 guardian copies and the transform window 2 by 2. FRM_CHOICE is a
// bare form that the tests load with icon data, and the three ICON entries differ in their group,
// which decides what using them does.
std::string Layout() {
  return std::string("<XUI><FORM ID=\"SFRM_UPGRADE_GUARDIAN\" W=\"300\" H=\"200\">"
                     "<FORM ID=\"FRM_POINT\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_GUARDIAN_NAME\" W=\"9\" H=\"9\"/>") +
         kGuardianSlot +
         "<BUILD ID=\"BLD_GUARDIANS\" TARGET_ID=\"FRM_GUARDIAN\" X_COUNT=\"3\" Y_COUNT=\"1\" X_GAB=\"50\"/>" +
         kSkillSlots +
         "</FORM><FORM ID=\"SFRM_TRANSFOR_GUARDIAN\" W=\"300\" H=\"200\"><FORM ID=\"FRM_POINT\" W=\"9\" H=\"9\"/>" +
         kGuardianSlot +
         "<BUILD ID=\"BLD_GUARDIANS\" TARGET_ID=\"FRM_GUARDIAN\" X_COUNT=\"2\" Y_COUNT=\"2\" X_GAB=\"50\" "
         "Y_GAB=\"50\"/></FORM><FORM ID=\"SFRM_INSTALL_GUARDIAN\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_CHOICE\" W=\"10\" H=\"10\"/><ICON ID=\"ICN_CHOICE\" W=\"32\" H=\"32\" ICON_GRP=\"231\"/>"
         "<ICON ID=\"ICN_LEARN\" W=\"32\" H=\"32\" ICON_GRP=\"232\"/>"
         "<ICON ID=\"ICN_OTHER\" W=\"32\" H=\"32\" ICON_GRP=\"227\"/></XUI>";
}

// A guardian of the key at the install point, unit Bryn (22...).
std::string GuardianAtHex(const std::string& kPoint, int32_t iKey) {
  // The first GUID is the installer, here 11..., and the last is the guardian's own unit. Tests
  // that need another installer or another unit build the packet by hand with 33... in that place.
  return GuidHex("11") + "01 00 00 00 " + WideHex(kPoint) + missiontest::Int32Hex(iKey) + " " + GuidHex("22");
}

// Sets up mission state, guardian definitions, the window layout and the message texts. The
// helpers build icons with the data the purchase methods read, and look into the confirmation box
// those methods open.
class GuardianPurchasesTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(defs.Install());
    ASSERT_TRUE(Load(Layout()));
    // #POINT# appears twice, so a replacement that stopped after the first match would show in the
    // message.
    texts.SetText(401121, L"Install #NAME# for #POINT#? #POINT#");
    texts.SetText(401126, L"Upgrade #BEFOR# to #AFTER# for #POINT#");
    texts.SetText(401127, L"Turn #BEFOR# into #AFTER# for #POINT#");
    texts.SetText(401139, L"Too few points");
    texts.SetText(401159, L"Worth #POINT#");
    texts.SetText(401160, L"Remove for #POINT#?");
    texts.SetText(224, L"Lv");
    texts.SetText(235, L"Already has it");
  }
  void TearDown() override {
    defs.Remove();
    MissionTest::TearDown();
  }
  static QdMissionMgr& Mgr() { return QdMissionMgr::Instance(); }
  // Null when no confirmation box is active, which the tests take as "nothing was asked".
  XUI::CXUI_MsgBox* Box() const { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0")); }
  // The box carries the guardian key of the purchase as its custom data. -1 means the data could
  // not be copied as an int32_t, and is no key used here.
  static int32_t BoxValue(const XUI::CXUI_MsgBox& kBox) {
    int32_t iValue = 0;
    return kBox.CopyCustomDataTo(&iValue, sizeof(iValue)) ? iValue : -1;
  }
  // Stands in for a guardian icon: the purchase methods take key and class from the window's
  // custom data, not from its ID.
  XUI::CXUI_Wnd* Choice(int32_t iKey, int32_t iClassNo) {
    XUI::CXUI_Wnd* pkChoice = manager->Activate(L"FRM_CHOICE", false, L"");
    const GuardianPanels::SChoiceData kData{iKey, iClassNo};
    pkChoice->SetCustomData(&kData, sizeof(kData));
    return pkChoice;
  }
  // The GUID is left at its default, so a unit GUID in a learning request must have come from
  // somewhere other than the icon.
  XUI::CXUI_Wnd* SkillIcon(int32_t iKey, int32_t iSkill) {
    XUI::CXUI_Wnd* pkIcon = manager->Activate(L"FRM_CHOICE", false, L"");
    const GuardianPanels::SSkillData kData{iKey, iSkill, Kt::GUID()};
    pkIcon->SetCustomData(&kData, sizeof(kData));
    return pkIcon;
  }
  static std::wstring TextOf(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkControl = pkWindow != nullptr ? pkWindow->GetControl(pcId) : nullptr;
    return pkControl != nullptr ? pkControl->Text() : L"<none>";
  }

  GuardianDefsFixture defs;
};

// Stone costs 30. With 29 points there is a warning and no box; with exactly 30 the box of kind 63
// opens and holds the guardian key, with the name taken from the monster definition of class 1200.
TEST_F(GuardianPurchasesTest, InstallAsksWithNameAndCostWhenThePointsReach) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(29));
  Mgr().AskInstallGuardian(Choice(GuardianDefsFixture::kStoneKey, 1200));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"warn Too few points 1"}));
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  Mgr().AskInstallGuardian(Choice(GuardianDefsFixture::kStoneKey, 1200));
  XUI::CXUI_MsgBox* pkBox = Box();
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 63);
  EXPECT_EQ(BoxValue(*pkBox), GuardianDefsFixture::kStoneKey);
  EXPECT_EQ(TextOf(pkBox, L"FRM_MESSAGE"), L"Install Stone Guard for 30? 30");
}

TEST_F(GuardianPurchasesTest, InstallAsksNothingWithoutAKeyOrAtATakenNearestPoint) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(100));
  // The points are ample, so the zero key and the null window are what stop these two calls.
  Mgr().AskInstallGuardian(Choice(0, 1200));
  Mgr().AskInstallGuardian(nullptr);
  EXPECT_EQ(Box(), nullptr);
  world.triggers = {{"Guardian_00", NiPoint3(0, 0, 0)}, {"Guardian_01", NiPoint3(100, 0, 0)}};
  Mgr().Init();
  // Set again after Init, so that too few points cannot be the reason for a missing box below.
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(100));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey)));
  // At x = 10 the player is 10 from Guardian_00 and 90 from Guardian_01, so the taken point is
  // nearest although the other one is set as current. Moving to x = 90 swaps the distances and the
  // box opens.
  PlacePlayer(NiPoint3(10, 0, 0));
  Mgr().SetCurInstallPoint(L"Guardian_01");
  Mgr().AskInstallGuardian(Choice(GuardianDefsFixture::kStoneKey, 1200));
  EXPECT_EQ(Box(), nullptr) << "the nearest point is taken, whatever point was chosen";
  PlacePlayer(NiPoint3(90, 0, 0));
  Mgr().AskInstallGuardian(Choice(GuardianDefsFixture::kStoneKey, 1200));
  EXPECT_NE(Box(), nullptr);
}

TEST_F(GuardianPurchasesTest, RemovalAsksForTheInstalledGuardiansCost) {
  // Zero points do not prevent the question, as removal is not a purchase. It depends only on a
  // guardian standing at the current point: Guardian_01 has none, Guardian_00 has Bronze, whose
  // cost of 50 goes into the text.
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(0));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kBronzeKey)));
  Mgr().SetCurInstallPoint(L"Guardian_01");
  Mgr().AskRemoveGuardian();
  EXPECT_EQ(Box(), nullptr);
  Mgr().SetCurInstallPoint(L"Guardian_00");
  Mgr().AskRemoveGuardian();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, 68);
  EXPECT_EQ(BoxValue(*Box()), GuardianDefsFixture::kBronzeKey);
  EXPECT_EQ(TextOf(Box(), L"FRM_MESSAGE"), L"Remove for 50?");
}

// The skill costs 20, so 19 points send nothing and 20 send the request. The second request goes
// out at the same 20 points, so sending takes nothing off the client's count; the unit GUID
// follows the current install point.
TEST_F(GuardianPurchasesTest, LearningSendsWithExactlyTheCostAndTheGuardianOfTheCurrentPoint) {
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey)));
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(19));
  // Drops whatever the setup sent or reported, so the later checks see only what LearnSkill does.
  friendtest::Sent().clear();
  report.lines.clear();
  XUI::CXUI_Wnd* pkIcon = SkillIcon(GuardianDefsFixture::kStoneKey, GuardianDefsFixture::kGuardianSkill);
  Mgr().SetCurInstallPoint(L"Guardian_00");
  Mgr().LearnSkill(pkIcon);
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_TRUE(report.lines.empty()) << "no message for too few points";
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(20));
  Mgr().LearnSkill(pkIcon);
  // No guardian stands here, yet the request still goes out, with a GUID of zeros.
  Mgr().SetCurInstallPoint(L"Guardian_01");
  Mgr().LearnSkill(pkIcon);
  // Little-endian fields: BD 34 is packet 0x34BD = 13501, 52 78 00 00 is guardian key 30802, 53 78
  // 00 00 is skill 30803, and then follow the 16 bytes of the unit's GUID.
  EXPECT_EQ(friendtest::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("BD 34 52 78 00 00 53 78 00 00 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22"),
                vtest::HexBytes("BD 34 52 78 00 00 53 78 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
            }));
}

TEST_F(GuardianPurchasesTest, AGuardianCarryingTheSkillsEffectIsNotAskedAgain) {
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey)));
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(100));
  // Bryn is the unit the packet named as the guardian. Effect 700 is the one skill 30803 gives, so
  // its presence marks the skill as learned; with 100 points the cost cannot be what stops the
  // request.
  ASSERT_NE(bryn->unit.AddEffect(GuardianDefsFixture::kGuardianSkillEffect, 0, nullptr, nullptr, 0), nullptr);
  friendtest::Sent().clear();
  report.lines.clear();
  Mgr().SetCurInstallPoint(L"Guardian_00");
  Mgr().LearnSkill(SkillIcon(GuardianDefsFixture::kStoneKey, GuardianDefsFixture::kGuardianSkill));
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"mode 2 Already has it"}));
}

// With 30 points Stone (30) is within reach and Bronze (50) is not, so one window shows both
// states. Copy 0 is the guardian itself, copy 1 what it becomes, and copy 2 has nothing to show.
TEST_F(GuardianPurchasesTest, AnUpgradeGuardianTogglesItsWindowFilledWithChoicesAndSkills) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kStoneKey)));
  // Takes the unit's GUID, finds the guardian by it and makes its install point the current one,
  // which the purchase methods then rely on.
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'2'));
  EXPECT_EQ(Mgr().GetCurInstallPoint(), L"Guardian_03");
  EXPECT_EQ(Mgr().GetSelectedGuardianNo(), GuardianDefsFixture::kStoneKey);
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_EQ(manager->FindOpen(L"SFRM_TRANSFOR_GUARDIAN"), nullptr);
  // The window keeps the key of the guardian it was filled for; it serves below to tell whether
  // the window was refilled.
  int32_t iHeld = 0;
  ASSERT_TRUE(pkWindow->CopyCustomDataTo(&iHeld, sizeof(iHeld)));
  EXPECT_EQ(iHeld, GuardianDefsFixture::kStoneKey);
  EXPECT_EQ(pkWindow->Text(), L"Worth 15");
  EXPECT_EQ(TextOf(pkWindow, L"SFRM_GUARDIAN_NAME"), L"Stone Guard");
  EXPECT_EQ(TextOf(pkWindow, L"FRM_POINT"), L"30");
  const struct {
    const wchar_t* pcSlot;
    const wchar_t* pcText;
    int32_t iKey;
    int32_t iClassNo;
    bool bGray;
    bool bShown;
  } kSlots[] = {
      {L"FRM_GUARDIAN0", L"30", GuardianDefsFixture::kStoneKey, 1200, false, true},
      {L"FRM_GUARDIAN1", L"50", GuardianDefsFixture::kBronzeKey, 1234, true, true},
      {L"FRM_GUARDIAN2", L"", 0, 0, true, false},  // grayed by the first choice's cost
  };
  // Each copy is checked through its icon's custom data as well as its text, because the data is
  // what a click would act on. The unused copy must hold zeros, or it could offer a stale
  // guardian.
  for (const auto& kSlot : kSlots) {
    XUI::CXUI_Wnd* pkSlot = pkWindow->GetControl(kSlot.pcSlot);
    ASSERT_NE(pkSlot, nullptr) << kSlot.pcSlot;
    EXPECT_EQ(TextOf(pkSlot, L"SFRM_TEXT"), kSlot.pcText) << kSlot.pcSlot;
    GuardianPanels::SChoiceData kData;
    ASSERT_TRUE(pkSlot->GetControl(L"ICN_GUARDIAN")->CopyCustomDataTo(&kData, sizeof(kData)));
    EXPECT_EQ(kData.iGuardianKey, kSlot.iKey) << kSlot.pcSlot;
    EXPECT_EQ(kData.iClassNo, kSlot.iClassNo) << kSlot.pcSlot;
    EXPECT_EQ(pkSlot->GetControl(L"ICN_GUARDIAN")->GrayScale(), kSlot.bGray) << kSlot.pcSlot;
    EXPECT_EQ(pkSlot->GetControl(L"FRM_HOTKEY")->VIsVisible(), kSlot.bShown) << kSlot.pcSlot;
  }
  // The arrow goes with the choice it leads to: shown but gray for Bronze, which is too dear, and
  // hidden where there is no choice.
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_GUARDIAN1")->GetControl(L"FRM_ARROW")->VIsVisible());
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_GUARDIAN1")->GetControl(L"FRM_ARROW")->GrayScale());
  EXPECT_FALSE(pkWindow->GetControl(L"FRM_GUARDIAN2")->GetControl(L"FRM_ARROW")->VIsVisible());
  XUI::CXUI_Wnd* pkSkill = pkWindow->GetControl(L"FRM_SKILL0");
  GuardianPanels::SSkillData kSkill;
  ASSERT_TRUE(pkSkill->GetControl(L"ICN_SKILL")->CopyCustomDataTo(&kSkill, sizeof(kSkill)));
  EXPECT_EQ(kSkill.iGuardianKey, GuardianDefsFixture::kStoneKey);
  EXPECT_EQ(kSkill.iSkillNo, GuardianDefsFixture::kGuardianSkill);
  // Unlike the icons made by SkillIcon, the window's own skill icons carry the guardian's unit
  // GUID.
  EXPECT_EQ(kSkill.kGuid, friendtest::GuidOf(L'2'));
  EXPECT_FALSE(pkSkill->GetControl(L"ICN_SKILL")->GrayScale());
  EXPECT_EQ(TextOf(pkSkill, L"IMG_POINT"), L"20");
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_SKILL1")->GetControl(L"ICN_SKILL")->GrayScale()) << "40 points";
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'2'));
  EXPECT_EQ(manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN"), nullptr) << "a second call closes it";
}

// Bronze is of kind 1 and opens the transform window, where Stone of kind 2 opens the upgrade one.
// An unknown unit must leave the selected guardian at 0 and both windows shut.
TEST_F(GuardianPurchasesTest, ATransformGuardianOpensItsChoicesAndAStrangerOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kBronzeKey)));
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'9'));
  EXPECT_EQ(manager->FindOpen(L"SFRM_TRANSFOR_GUARDIAN"), nullptr);
  EXPECT_EQ(manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN"), nullptr);
  EXPECT_EQ(Mgr().GetSelectedGuardianNo(), 0);
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'2'));
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"SFRM_TRANSFOR_GUARDIAN");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_EQ(TextOf(pkWindow, L"FRM_POINT"), L"30");
  // Bronze's row names no further keys, so all four copies of the 2 by 2 grid stay blank.
  for (const wchar_t* pcSlot : {L"FRM_GUARDIAN0", L"FRM_GUARDIAN1", L"FRM_GUARDIAN2", L"FRM_GUARDIAN3"}) {
    EXPECT_EQ(TextOf(pkWindow->GetControl(pcSlot), L"SFRM_TEXT"), L"") << pcSlot;
  }
}

// With 100 points both copies are affordable, so only the copy's position can explain why the
// first click asks nothing and leaves the form open.
TEST_F(GuardianPurchasesTest, UpgradeAsksFromTheSecondCopyOnlyAndClosesTheForm) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(100));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kStoneKey)));
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'2'));
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN");
  ASSERT_NE(pkWindow, nullptr);
  Mgr().AskUpgradeGuardian(pkWindow->GetControl(L"FRM_GUARDIAN0")->GetControl(L"ICN_GUARDIAN"));
  EXPECT_EQ(Box(), nullptr) << "copy 0 is the guardian itself";
  EXPECT_FALSE(pkWindow->IsClosed());
  Mgr().AskUpgradeGuardian(pkWindow->GetControl(L"FRM_GUARDIAN1")->GetControl(L"ICN_GUARDIAN"));
  EXPECT_TRUE(pkWindow->IsClosed());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, 64);
  EXPECT_EQ(BoxValue(*Box()), GuardianDefsFixture::kBronzeKey);
  // Two spaces stand before "for" because Bronze has no monster definition and its name is blank.
  EXPECT_EQ(TextOf(Box(), L"FRM_MESSAGE"), L"Upgrade Stone Guard to  for 50");
}

TEST_F(GuardianPurchasesTest, ANewGuardianAtTheCurrentPointRefillsTheOpenUpgradeWindow) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kStoneKey)));
  Mgr().OpenGuardianUI(friendtest::GuidOf(L'2'));
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN");
  ASSERT_NE(pkWindow, nullptr);
  // Reads the key afresh from the open window at each call; -1 would mean the window holds no key.
  const auto HeldKey = [pkWindow] {
    int32_t iKey = 0;
    return pkWindow->CopyCustomDataTo(&iKey, sizeof(iKey)) ? iKey : -1;
  };
  // The same unit under another key is no new guardian.
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kBronzeKey)));
  EXPECT_EQ(HeldKey(), GuardianDefsFixture::kStoneKey);
  // Another unit GUID, 33..., at the same point makes this a new guardian. The upgrade window
  // stays and takes Bronze's key, although opening Bronze directly would give the transform
  // window.
  ASSERT_TRUE(Offer(13498, GuidHex("11") + "01 00 00 00 " + WideHex("Guardian_03") +
                               missiontest::Int32Hex(GuardianDefsFixture::kBronzeKey) + " " + GuidHex("33")));
  EXPECT_EQ(HeldKey(), GuardianDefsFixture::kBronzeKey);
}

// The circle's scale is the guardian's detection range over the size the script reports: 700 / 350
// = 2. One circle stands at a time, so showing another first detaches the one before.
TEST_F(GuardianPurchasesTest, TheDetectionRangeCirclesTheCurrentPointForTheWindowsGuardian) {
  ASSERT_EQ(Run("function GuardianDetectRangeEffectName() return 'eff_range' end "
                "function GuardianDetectRangeEffectSize() return 350 end"),
            "");
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}};
  Mgr().Init();
  // Clears what was placed up to here, so the list holds only the range circles.
  world.placed.clear();
  Mgr().SetCurInstallPoint(L"Guardian_00");
  XUI::CXUI_Wnd* pkStone = Choice(GuardianDefsFixture::kStoneKey, 1200);
  Mgr().ShowRangeEffectAtInstallPoint(pkStone);
  Mgr().ShowRangeEffectAtInstallPoint(pkStone);
  EXPECT_EQ(world.placed, (std::vector<std::string>{"eff_range 2 1 10,0,0 20/4", "eff_range 2 1 10,0,0 20/4"}))
      << "detection range 700 over size 350";
  // The first circle got slot 0, so code that took 0 to mean "no effect" would leave it standing.
  // The second got slot 1, which the script's clear call then detaches.
  EXPECT_EQ(world.detached, std::vector<int32_t>{0}) << "slot 0 is a real slot";
  ASSERT_EQ(Run("ClearGuardianDetectRangeEffect()"), "");
  EXPECT_EQ(world.detached, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(world.placed.size(), 2u);
  // From here on each call lacks one thing: a class number, then a known point, then a usable
  // size. Size 0 has to be caught before it divides the range.
  Mgr().ShowRangeEffectAtInstallPoint(Choice(GuardianDefsFixture::kStoneKey, 0));
  Mgr().SetCurInstallPoint(L"Guardian_05");
  Mgr().ShowRangeEffectAtInstallPoint(pkStone);
  ASSERT_EQ(Run("function GuardianDetectRangeEffectSize() return 0 end"), "");
  Mgr().SetCurInstallPoint(L"Guardian_00");
  Mgr().ShowRangeEffectAtInstallPoint(pkStone);
  EXPECT_EQ(world.placed.size(), 2u) << "no class, no such point, no size: no circle";
  EXPECT_EQ(Run("assert(type(ViewGuardianDetectRangeEffect) == 'function')"), "");
}

// The clock is installed as a plain function pointer, which cannot carry state, so the time it
// reports sits in a global that the test moves by hand.
float g_fRangeTimerNow = 0.0f;
float RangeTimerClock() { return g_fRangeTimerNow; }

// A guardian the player installs shows its detection range on its actor,
// over the ground of its point, and a timer takes it off after five
// seconds; another's guardian or an unchanged one shows nothing.
TEST_F(GuardianPurchasesTest, TheInstallersNewGuardianShowsItsRangeForFiveSeconds) {
  ASSERT_EQ(Run("function GuardianDetectRangeEffectName() return 'eff_range' end "
                "function GuardianDetectRangeEffectSize() return 350 end"),
            "");
  // Timers other cases' guardians left behind.
  QdEventTimer::Instance().DelAllTimer();
  g_fRangeTimerNow = 100.0f;
  QdEventTimer::SetClock(&RangeTimerClock);
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}, {"Guardian_01", NiPoint3(30, 0, 0)}};
  Mgr().Init();
  // The installer GUID 11... is the player's own, which is what makes the range appear; the effect
  // is attached to the guardian's unit, 22....
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey)));
  EXPECT_EQ(world.attached, std::vector<std::string>{"463743 eff_range 2 10,0,0 20/4"})
      << "detection range 700 over size 350";
  ASSERT_EQ(world.attachedTo.size(), 1u);
  EXPECT_EQ(world.attachedTo.front(), friendtest::GuidOf(L'2'));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
  // The same guardian again, and a guardian somebody else installed.
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey)));
  ASSERT_TRUE(Offer(13498, GuidHex("33") + "01 00 00 00 " + WideHex("Guardian_01") +
                               missiontest::Int32Hex(GuardianDefsFixture::kStoneKey) + " " + GuidHex("22")));
  // Neither the repeated packet nor the one with installer 33... may add a second effect.
  EXPECT_EQ(world.attached.size(), 1u);
  // Installed at 100, the effect is due off at 105. Looking at 104.9 and 105.1 brackets the five
  // seconds without resting on how an exact tie of floats falls.
  g_fRangeTimerNow = 104.9f;
  QdEventTimer::Instance().Update(QdEventTimer::Now());
  EXPECT_TRUE(world.detachedFrom.empty());
  g_fRangeTimerNow = 105.1f;
  QdEventTimer::Instance().Update(QdEventTimer::Now());
  EXPECT_EQ(world.detachedFrom, std::vector<std::string>{"463743"});
  ASSERT_EQ(world.detachedFromActors.size(), 1u);
  EXPECT_EQ(world.detachedFromActors.front(), friendtest::GuidOf(L'2'));
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
  // The clock is shared by the program, so the override has to be undone before other tests use
  // timers.
  QdEventTimer::SetClock(nullptr);
}

// Without an effect the scripts name and size nothing is attached, so no
// timer waits to take it off.
TEST_F(GuardianPurchasesTest, AnInstalledGuardianWhoseRangeCannotBeShownSetsNoTimer) {
  // Each case takes away one thing the effect needs. The first sets the name function to nil
  // outright, so it does not matter whether an earlier script defined it.
  const struct {
    const char* what;
    const char* scripts;
  } kCases[] = {
      {"no name", "GuardianDetectRangeEffectName = nil function GuardianDetectRangeEffectSize() return 350 end"},
      {"an empty name",
       "function GuardianDetectRangeEffectName() return '' end function GuardianDetectRangeEffectSize() return 350 end"},
      {"size 0",
       "function GuardianDetectRangeEffectName() return 'eff_range' end "
       "function GuardianDetectRangeEffectSize() return 0 end"},
  };
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}};
  for (const auto& kCase : kCases) {
    ASSERT_EQ(Run(kCase.scripts), "") << kCase.what;
    QdEventTimer::Instance().DelAllTimer();
    world.attached.clear();
    // Starts the mission over, so the same packet brings a new guardian in each round; a repeated
    // one would show nothing anyway and prove nothing.
    Mgr().Init();
    ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_00", GuardianDefsFixture::kStoneKey))) << kCase.what;
    EXPECT_TRUE(world.attached.empty()) << kCase.what;
    EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u) << kCase.what;
  }
}

// Each mouse-over replaces the preview: one stands at a time, its range
// circle around where it stands; the mouse-out removes the last one.
TEST_F(GuardianPurchasesTest, PointingAtAGuardianPreviewsOneAtTheNearestFreePoint) {
  // The hundred calls make a leftover easy to see: 100 previews made must leave exactly 99
  // removed, with the last still standing. The circles follow the same count.
  ASSERT_EQ(Run("function GuardianDetectRangeEffectName() return 'eff_range' end "
                "function GuardianDetectRangeEffectSize() return 350 end"),
            "");
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}, {"Guardian_01", NiPoint3(500, 0, 0)}};
  Mgr().Init();
  PlacePlayer(NiPoint3(0, 0, 0));
  world.placed.clear();
  world.detached.clear();
  XUI::CXUI_Wnd* pkStone = Choice(GuardianDefsFixture::kStoneKey, 1200);
  for (int i = 0; i < 100; ++i) Mgr().ShowGuardianPreview(pkStone);
  EXPECT_EQ(Mgr().GetCurInstallPoint(), L"Guardian_00");
  ASSERT_EQ(world.previews.size(), 100u);
  EXPECT_EQ(world.previews.front(), "1200 8 2.5") << "the red team's preview looks down, growing to its class's scale";
  // A set drops duplicates, so its size shows that no preview reused the GUID of another, even of
  // one already removed.
  EXPECT_EQ(std::set<Kt::GUID>(world.previewGuids.begin(), world.previewGuids.end()).size(), 100u);
  // Compares with all but the last GUID in order of creation, so each preview is removed as its
  // successor arrives and not in a batch.
  EXPECT_EQ(world.removed, std::vector<Kt::GUID>(world.previewGuids.begin(), world.previewGuids.end() - 1));
  ASSERT_EQ(world.placed.size(), 100u);
  // The height is 1 where the install point has 0, so the circle takes the preview's position and
  // not the trigger's.
  EXPECT_EQ(world.placed.back(), "eff_range 2 1 10,0,1 20/4") << "around where the preview stands";
  EXPECT_EQ(world.detached.size(), 99u);
  ASSERT_EQ(Run("OnDefenceGuardianMouseOut()"), "");
  EXPECT_EQ(world.removed.size(), 100u);
  EXPECT_EQ(world.removed.back(), world.previewGuids.back());
  EXPECT_EQ(world.detached.size(), 100u);
  // A second mouse-out finds nothing to take off, so the counts must stay as they are.
  ASSERT_EQ(Run("OnDefenceGuardianMouseOut()"), "");
  EXPECT_EQ(world.detached.size(), 100u) << "no effect left to detach";
  // A new world forgets the preview and its circle: nothing of the old one
  // is removed or detached there.
  Mgr().ShowGuardianPreview(pkStone);
  // The preview is still standing when the mission starts over, so the counts taken next tell
  // forgetting it apart from removing it.
  Mgr().Init();
  const size_t uiRemoved = world.removed.size();
  const size_t uiDetached = world.detached.size();
  ASSERT_EQ(Run("OnDefenceGuardianMouseOut()"), "");
  EXPECT_EQ(world.removed.size(), uiRemoved);
  EXPECT_EQ(world.detached.size(), uiDetached);
}

// Walks through the ways a preview can fail: the nearest point is taken, the world makes no
// preview, or the choice has no class. No circle may be left behind in any of them.
TEST_F(GuardianPurchasesTest, ATakenOrUnmadePreviewShowsNothing) {
  world.level = 8;
  world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}, {"Guardian_01", NiPoint3(500, 0, 0)}};
  Mgr().Init();
  // From x = 490 Guardian_01 is 10 away and Guardian_00 is 480, so the nearest point is the one
  // about to be taken.
  PlacePlayer(NiPoint3(490, 0, 0));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_01", GuardianDefsFixture::kStoneKey)));
  world.placed.clear();
  Mgr().ShowGuardianPreview(Choice(GuardianDefsFixture::kStoneKey, 1200));
  EXPECT_EQ(Mgr().GetCurInstallPoint(), L"Guardian_01") << "the nearest point is still taken as current";
  EXPECT_TRUE(world.previews.empty());
  // Back at the start the nearest point is Guardian_00, which is free, so the next two calls get
  // past the taken-point check.
  PlacePlayer(NiPoint3(0, 0, 0));
  world.makePreview = false;
  Mgr().ShowGuardianPreview(Choice(GuardianDefsFixture::kStoneKey, 1200));
  Mgr().ShowGuardianPreview(Choice(GuardianDefsFixture::kStoneKey, 0));
  EXPECT_EQ(Mgr().GetCurInstallPoint(), L"Guardian_00");
  EXPECT_TRUE(world.placed.empty()) << "no preview, no range circle";
}

TEST_F(GuardianPurchasesTest, TheScriptFunctionsReachThePurchases) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  ASSERT_TRUE(Offer(13498, GuardianAtHex("Guardian_03", GuardianDefsFixture::kStoneKey)));
  // The GUID in its text form is the unit 22.... Opening its window also makes Guardian_03 the
  // current point, so CallRemoveGuardian below finds a guardian without being told one.
  ASSERT_EQ(Run("CallGuardianUI(GUID('22222222-2222-2222-2222-222222222222'))"), "");
  EXPECT_NE(manager->FindOpen(L"SFRM_UPGRADE_GUARDIAN"), nullptr);
  ASSERT_EQ(Run("CallRemoveGuardian()"), "");
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, 68);
  // These three are checked for presence only; the methods that do the purchases have their own
  // tests above.
  for (const char* pcName : {"CallDefenceSkillLearn", "CallInstallGuardian", "CallUpgradeGuardian"}) {
    EXPECT_EQ(Run(std::string("assert(type(") + pcName + ") == 'function')"), "") << pcName;
  }
}

// The icons act only for a player unit.
class PlayerServices : public QdUIScriptServices {
 public:
  // Registers itself for as long as it lives, and the destructor takes it out again, so a local
  // object covers one test and leaves no dangling pointer. It would displace services already set.
  explicit PlayerServices(CUnit* pkUnit) : m_pkUnit(pkUnit) { SetUIScriptServices(this); }
  ~PlayerServices() override { SetUIScriptServices(nullptr); }
  CUnit* PlayerUnit() override { return m_pkUnit; }

 private:
  // Not owned; the unit must outlive this object.
  CUnit* m_pkUnit;
};

// A guardian choice (group 231) asks to install, a defence skill (232)
// learns; a slot of another group with the same data does nothing.
TEST_F(GuardianPurchasesTest, UsingAGuardianOrSkillIconAsksOrLearns) {
  ASSERT_NO_FATAL_FAILURE(SetStrategyPoints(30));
  PlayerServices kServices(&me->unit);
  friendtest::Sent().clear();
  const GuardianPanels::SChoiceData kChoice{GuardianDefsFixture::kStoneKey, 1200};
  XUI::CXUI_Wnd* pkOther = manager->Activate(L"ICN_OTHER", false, L"");
  pkOther->SetCustomData(&kChoice, sizeof(kChoice));
  lwUIWnd kOtherIcon(pkOther);
  // All three uses return 0, so the return value does not tell them apart; the box and the sent
  // packets do.
  EXPECT_EQ(UIIconAction::IconDoAction(kOtherIcon), 0);
  EXPECT_EQ(Box(), nullptr);
  XUI::CXUI_Wnd* pkChoice = manager->Activate(L"ICN_CHOICE", false, L"");
  pkChoice->SetCustomData(&kChoice, sizeof(kChoice));
  lwUIWnd kChoiceIcon(pkChoice);
  EXPECT_EQ(UIIconAction::IconDoAction(kChoiceIcon), 0);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, 63);
  XUI::CXUI_Wnd* pkLearn = manager->Activate(L"ICN_LEARN", false, L"");
  // Key 0 finds the zero row, where the skill costs nothing, so 30 points are enough although
  // Stone would charge 40 for it. The packet therefore carries guardian key 0, skill 56 78 =
  // 30806, and a zero GUID, as no guardian stands at a current point.
  const GuardianPanels::SSkillData kSkill{0, GuardianDefsFixture::kPlainSkill, Kt::GUID()};
  pkLearn->SetCustomData(&kSkill, sizeof(kSkill));
  lwUIWnd kLearnIcon(pkLearn);
  EXPECT_EQ(UIIconAction::IconDoAction(kLearnIcon), 0);
  EXPECT_EQ(friendtest::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes(
                                    "BD 34 00 00 00 00 56 78 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}));
}

}  // namespace
