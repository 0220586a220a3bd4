// The basic skill sets: building them slot by slot, copying them over the
// player's sets, the learned checks, and the help window that announces a
// set once.
#include <gtest/gtest.h>

#include "client/features/skillset/BasicSkillSets.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/skillset/tests/SkillSetTestSupport.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/player/QdPlayer.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using skillsettest::SkillSetTest;

// The window services' packets, as bytes, installed while it lives.
class SentPackets : public QdUIScriptServices {
 public:
  // Registers itself as the global services object, and the destructor takes it out again so that
  // no pointer to a dead object remains. Only one should live at a time, as the first to end
  // clears the registration.
  SentPackets() { SetUIScriptServices(this); }
  ~SentPackets() override { SetUIScriptServices(nullptr); }
  // A copy would clear the registration in its destructor while the first object is still in use.
  SentPackets(const SentPackets&) = delete;
  SentPackets& operator=(const SentPackets&) = delete;
  bool SendPacket(const Kt::Stream& kPacket) override {
    // Copies the bytes out, so the record stays valid after the caller's stream is gone.
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }
  std::vector<vtest::Bytes> sent;
};

class BasicSkillSetsTest : public SkillSetTest {
 protected:
  BasicSkillSetsTest() {
    // These are the skills the tests can learn or leave unlearned; all have to be added before
    // Build is called.
    for (int32_t iSkillNo : {101001, 102001, 103001, 104001}) {
      ActionSkillTable::SSkill kSkill;
      kSkill.iSkillNo = iSkillNo;
      kSkill.byType = 2;  // an active skill, learned into group 2
      skills.Add(kSkill);
    }
    skills.Build();
    // The scripts' shown flags and the tooltip they would open.
    Run("shown = {} tips = {} "
        "function GetLearnBasicSkill(s) return shown['l' .. s] == 1 end "
        "function GetReadyBasicSkill(s) return shown['r' .. s] == 1 end "
        "function SetLearnBasicSkill(s, v) shown['l' .. s] = v end "
        "function SetReadyBasicSkill(s, v) shown['r' .. s] = v end");
  }
  // Sets made by SetBasicSkillSet wait here. They reach the player's own sets only through
  // ApplyBasicSkillSetToSkillSet.
  const CONT_USER_SKILLSET& Basic() const { return player.actor->GetSkillSetPlayer().GetPendingSkillSets(); }
  void Learn(int32_t iSkillNo) {
    player.unit.GetMySkill().AddSkill(iSkillNo, 0);
    // A failed ASSERT in a helper leaves only the helper, so the test goes on; the skill number in
    // the message shows which call failed.
    ASSERT_TRUE(player.unit.GetMySkill().IsExist(iSkillNo, false)) << iSkillNo;
  }
  // Each pair is a slot's skill and its check skill, where 0 means there is none. The list must
  // not be longer than the set's ten slots.
  static SSkillSet SetOf(uint8_t bySetNo, std::vector<std::pair<int32_t, int32_t>> kSlots) {
    SSkillSet kSet;
    kSet.bySetNo = bySetNo;
    for (size_t i = 0; i < kSlots.size(); ++i) {
      kSet.iSkillNo[i] = kSlots[i].first;
      kSet.iCheckSkillNo[i] = kSlots[i].second;
    }
    return kSet;
  }
  // Null while the help window is not active.
  XUI::CXUI_Wnd* Help() const { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_HELP_BASIC_SKILLSET"); }
};

TEST_F(BasicSkillSetsTest, SlotsAreAppendedAfterTheUsedOnes) {
  // The last two arguments are the delay and the repeat count. The first call fills slots 0 to 2
  // and the second continues at 3 to 5; only the first slot of each run gets the delay of 5.
  Run("assert(SetBasicSkillSet(31, 101001, 0, 5, 3)) assert(SetBasicSkillSet(31, 102001, 7, 5, 3))");
  ASSERT_EQ(Basic().count(31), 1u);
  const SSkillSet& kSet = Basic().at(31);
  EXPECT_EQ(kSet.bySetNo, 31);
  const int32_t aiSkills[] = {101001, 101001, 101001, 102001, 102001, 102001, 0, 0, 0, 0};
  const int32_t aiDelays[] = {5, 0, 0, 5, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    // Adding 0 passes a plain int value to the macro instead of a reference to the array element.
    EXPECT_EQ(kSet.iSkillNo[i] + 0, aiSkills[i]) << i;
    EXPECT_EQ(kSet.byDelay[i], aiDelays[i]) << i;
    // Only the second call named a check skill, so 7 is expected in slots 3 to 5 and 0 elsewhere.
    EXPECT_EQ(kSet.iCheckSkillNo[i] + 0, i >= 3 && i < 6 ? 7 : 0) << i;
  }
  Run("assert(SetBasicSkillSet(32, 101001, 0, 5, 0))");
  EXPECT_TRUE(Basic().at(32).IsEmpty()) << "a count of 0 still makes the set";
  // Six slots are taken, so of the 20 asked for only four fit, in slots 6 to 9. The next call
  // finds no room but still returns true.
  Run("assert(SetBasicSkillSet(31, 103001, 0, 1, 20)) assert(SetBasicSkillSet(31, 104001, 0, 1, 1))");
  EXPECT_EQ(Basic().at(31).iSkillNo[9] + 0, 103001) << "a full set takes no more";
  Run("ClearBasicSkillSet()");
  EXPECT_TRUE(Basic().empty());
}

TEST_F(BasicSkillSetsTest, ApplyingReplacesOnlyTheSetsOfTheSameNumber) {
  // Set 31 will be replaced, set 40 has no basic counterpart and must survive, and 33 is new,
  // which makes three sets in the end.
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, SetOf(31, {{1, 0}})}, {40, SetOf(40, {{2, 0}})}});
  Run("SetBasicSkillSet(31, 101001, 0, 5, 1) SetBasicSkillSet(33, 102001, 0, 5, 1) ApplyBasicSkillSetToSkillSet()");
  const CONT_USER_SKILLSET& kSets = player.actor->GetSkillSetPlayer().GetSkillSets();
  ASSERT_EQ(kSets.size(), 3u);
  EXPECT_EQ(kSets.at(31).iSkillNo[0] + 0, 101001);
  EXPECT_EQ(kSets.at(33).iSkillNo[0] + 0, 102001);
  EXPECT_EQ(kSets.at(40).iSkillNo[0] + 0, 2);
}

TEST_F(BasicSkillSetsTest, LearnedChecksTestTheEffectiveSkillsUpToTheFirstEmptySlot) {
  Learn(101001);
  Learn(103001);
  // In set 31 the third slot's skill 102001 is not learned, but its check skill 103001 is, and
  // that one decides.
  player.actor->GetSkillSetPlayer().SetSkillSets({
      {31, SetOf(31, {{101001, 0}, {kSkillSetPauseSkill, 0}, {102001, 103001}})},  // all learned
      {32, SetOf(32, {{101001, 0}, {102001, 0}})},                                 // one of two
      {33, SetOf(33, {{0, 0}, {102001, 0}})},                                      // first slot empty
      {34, SetOf(34, {{kSkillSetPauseSkill, 0}})},
      {35, SetOf(35, {{102001, 0}, {0, 0}, {101001, 0}})},                         // none before the gap
  });
  // With bAll true the script asks whether all skills are learned, with false whether at least one
  // is.
  struct Case {
    int32_t iSetNo;
    bool bAll;
    bool bAnswer;
  };
  // The pause skill never blocks "all" but does not count as a learned skill either, so set 34
  // answers true and then false. Set 33 ends at its empty first slot with the same pair of
  // answers. Set 35 stops at the gap and never sees the learned 101001. Set 36 does not exist and
  // fails both ways.
  const Case akCases[] = {{31, true, true},  {31, false, true}, {32, true, false}, {32, false, true},
                          {33, true, true},  {33, false, false}, {34, true, true},  {34, false, false},
                          {35, true, false}, {35, false, false}, {36, true, false}, {36, false, false}};
  for (const Case& kCase : akCases) {
    Run(std::string("answer = CheckUseSkillSetNo(") + std::to_string(kCase.iSetNo) + ", " +
        (kCase.bAll ? "true" : "false") + ")");
    // Global returns the Lua value as text, hence the comparison with words.
    EXPECT_EQ(Global("answer"), kCase.bAnswer ? "true" : "false") << kCase.iSetNo << " " << kCase.bAll;
  }
}

TEST_F(BasicSkillSetsTest, TheHelpWindowAnnouncesALearnedSetOnce) {
  // One text takes a single number and the other takes two. The expected results show 3 for set 33
  // in every place.
  texts.SetText(799403, L"Set %d learned");
  texts.SetText(799409, L"Set %d: use set %d");
  Learn(101001);
  player.actor->GetSkillSetPlayer().SetSkillSets({{33, SetOf(33, {{101001, 0}})}});
  Run("first = CallHelpBasicSkillSet(33, true)");
  EXPECT_EQ(Global("first"), "true");
  ASSERT_NE(Help(), nullptr);
  EXPECT_EQ(Help()->GetControl(L"FRM_HELP_TITLE")->Text(), L"Set 3 learned");
  EXPECT_EQ(Help()->GetControl(L"FRM_HELP_CONTENTS")->Text(), L"Set 3: use set 3");
  auto* pkAuto = dynamic_cast<XUI::CXUI_CheckButton*>(Help()->GetControl(L"FRM_HELP_AUTOSET"));
  auto* pkCall = dynamic_cast<XUI::CXUI_CheckButton*>(Help()->GetControl(L"FRM_HELP_CALL_SKILLSET"));
  // The learned notice offers the auto-set box, checked and visible, and hides the call box. The
  // ready notice further down swaps the two.
  EXPECT_TRUE(pkAuto->GetCheckState() && pkAuto->VIsVisible());
  EXPECT_FALSE(pkCall->GetCheckState() || pkCall->VIsVisible());
  Run("helped = GetHelpSkillSetNo(GetUIWnd('FRM_HELP_BASIC_SKILLSET'))");
  EXPECT_EQ(Global("helped"), "33");
  // The first call stored the learned flag through the stub script functions, and that flag
  // suppresses the repeat.
  Run("again = CallHelpBasicSkillSet(33, true)");
  EXPECT_EQ(Global("again"), "false") << "shown once";
  // The ready notice asks for any learned skill and has its own flag.
  texts.SetText(799411, L"Ready");
  Run("ready = CallHelpBasicSkillSet(33, false) readyAgain = CallHelpBasicSkillSet(33, false)");
  // Joining both answers checks them at once: the notice opens the first time and not the second.
  EXPECT_EQ(Global("ready") + Global("readyAgain"), "truefalse");
  EXPECT_EQ(Help()->GetControl(L"FRM_HELP_TITLE")->Text(), L"Ready");
  EXPECT_FALSE(pkAuto->VIsVisible());
  EXPECT_TRUE(pkCall->GetCheckState() && pkCall->VIsVisible());
  // Set 34 holds only 102001, which was never learned, so the refusal comes from the skills and
  // not from a shown flag.
  player.actor->GetSkillSetPlayer().SetSkillSets({{34, SetOf(34, {{102001, 0}})}});
  Run("unlearned = CallHelpBasicSkillSet(34, false)");
  EXPECT_EQ(Global("unlearned"), "false") << "no skill of the set learned";
}

TEST_F(BasicSkillSetsTest, AHelpTextThatDoesNotMatchItsArgumentsIsEmpty) {
  // Both texts use %s where a number is passed. The window must still open, with empty texts,
  // rather than format a number as a string.
  texts.SetText(799403, L"Set %s");
  texts.SetText(799409, L"Set %s %d");
  Learn(101001);
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, SetOf(31, {{101001, 0}})}});
  Run("assert(CallHelpBasicSkillSet(31, true))");
  EXPECT_EQ(Help()->GetControl(L"FRM_HELP_TITLE")->Text(), L"");
  EXPECT_EQ(Help()->GetControl(L"FRM_HELP_CONTENTS")->Text(), L"");
}

TEST_F(BasicSkillSetsTest, TheSetIconGreysUnlessEverySkillIsLearnedAndKnown) {
  Learn(101001);
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, SetOf(31, {{101001, 0}})}, {32, SetOf(32, {{102001, 0}})}});
  XUI::CXUI_Wnd* pkHelp = XUI::CXUI_Manager::Instance().Activate(L"FRM_HELP_BASIC_SKILLSET", false, L"");
  ASSERT_NE(pkHelp, nullptr);
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkHelp->GetControl(L"SFRM_SKILLSET")->GetControl(L"ICN_SKILLSET"));
  ASSERT_NE(pkIcon, nullptr);
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  // 0x120 is 288; its low byte 0x20 is 32, the set whose skill is not learned.
  kRecord.key = 0x120;  // the low byte names the set
  pkIcon->SetIconInfo(kRecord);
  // Neither skill has a node in the skill tree: the icon greys.
  pkIcon->SetGrayScale(false);
  EXPECT_FALSE(CheckUseSkillSetWnd(pkIcon, true));
  EXPECT_TRUE(pkIcon->GrayScale());
  // Set 33 is not among the player's sets. The grey state is reset to false first, so the check
  // below can tell "left alone" from "greyed".
  kRecord.key = 33;  // no such set: the grey state stays
  pkIcon->SetIconInfo(kRecord);
  pkIcon->SetGrayScale(false);
  EXPECT_FALSE(CheckUseSkillSetWnd(pkIcon, true));
  EXPECT_FALSE(pkIcon->GrayScale());
  // The test window is not a CXUI_Icon, so it has no set number to read.
  EXPECT_FALSE(CheckUseSkillSetWnd(Window(), true)) << "not an icon";
}

// The simple tooltip form opens beside the point with the text centred.
TEST_F(BasicSkillSetsTest, TheTooltipNamesTheTwoLetteredSets) {
  texts.SetText(799404, L"Set %s");
  // Only 31 and 32 have a letter; 33 stands for the remaining sets and must give an empty text,
  // not the pattern without its letter.
  const std::pair<int32_t, std::wstring> kCases[] = {{31, L"Set A"}, {32, L"Set S"}, {33, L""}};
  for (const auto& [iSetNo, kText] : kCases) {
    Run("CallHelpSkillSetToolTip(" + std::to_string(iSetNo) + ", Point2(10, 20))");
    XUI::CXUI_Wnd* pkTip = XUI::CXUI_Manager::Instance().FindActive(L"M_ToolTip");
    ASSERT_NE(pkTip, nullptr) << iSetNo;
    EXPECT_EQ(pkTip->Text(), kText) << iSetNo;
    // The tooltip sits 2 pixels right of and below the given point: (10, 20) becomes (12, 22).
    EXPECT_EQ(pkTip->Location().x, 12) << iSetNo;
    EXPECT_EQ(pkTip->Location().y, 22) << iSetNo;
    EXPECT_NE(pkTip->FontFlags() & XUI::FONT_CENTER, 0u) << iSetNo;
    // Closed after each round, so that the next FindActive cannot pick up the previous set's
    // tooltip.
    pkTip->VClose();
  }
}

// A script's set number beyond a byte names no set; a delay beyond a byte
// keeps its top.
TEST_F(BasicSkillSetsTest, ANumberOrDelayBeyondAByteIsNotCutToItsLowByte) {
  // 287 is 256 + 31, so cutting it to a byte would hit set 31. Lua's "or" makes the second call
  // only if the first gave false, so a final false proves that both numbers were refused.
  Run("refused = SetBasicSkillSet(287, 101001, 0, 5, 1) or SetBasicSkillSet(-1, 101001, 0, 5, 1)");
  EXPECT_EQ(Global("refused"), "false");
  EXPECT_TRUE(Basic().empty()) << "287 is not set 31";
  // The two calls fill slots 0 and 1: 300 is held at 255 and -4 is raised to 0.
  Run("assert(SetBasicSkillSet(31, 101001, 0, 300, 1)) assert(SetBasicSkillSet(31, 101001, 0, -4, 1))");
  EXPECT_EQ(Basic().at(31).byDelay[0], 255);
  EXPECT_EQ(Basic().at(31).byDelay[1], 0);
}

}  // namespace

namespace {

// The help window's set goes onto the quick-slot bar at the position's slot
// of the shown page (page 2: position 3 is slot 19; position 9 the fixed
// slot 49), as the help icon's group and the set number.
TEST_F(BasicSkillSetsTest, TheHelpedSetGoesOntoTheBarSlotOfThePosition) {
  SentPackets services;
  // The fixture's own player has no quick-slot bar, so a second character that has one is
  // registered and made the current player.
  PlayerActorCharacter owner;
  registry.pilots[owner.unit.GetID()] = &owner.pilot;
  registry.player = &owner.pilot;
  owner.unit.GetQuickSlot().SetPage(2);
  XUI::CXUI_Wnd* pkHelp = XUI::CXUI_Manager::Instance().Activate(L"FRM_HELP_BASIC_SKILLSET", false, L"");
  ASSERT_NE(pkHelp, nullptr);
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkHelp->GetControl(L"SFRM_SKILLSET")->GetControl(L"ICN_SKILLSET"));
  ASSERT_NE(pkIcon, nullptr);
  // Changes only the key and keeps the icon's group and picture as the window set them up.
  const auto kHelpSet = [pkIcon](uint32_t uiSetNo) {
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.key = uiSetNo;
    pkIcon->SetIconInfo(kRecord);
  };
  // Key 0 names no set, so the call must not send anything.
  kHelpSet(0);
  Run("SetQuickInvBasicSkillSet(3, 0)");
  EXPECT_TRUE(services.sent.empty()) << "no set helped";
  kHelpSet(33);
  Run("SetQuickInvBasicSkillSet(3, 0) SetQuickInvBasicSkillSet(9, 7)");
  const std::vector<vtest::Bytes> kExpected = {vtest::HexBytes("44 30 13 00 00 00 B2 21 00 00 00"),
                                               vtest::HexBytes("44 30 31 00 00 00 B2 21 00 00 00")};
  // Comparing the whole list also fixes count and order: one packet per call, position 3 first.
  EXPECT_EQ(services.sent, kExpected);
  // Emptied so that the last check sees only what the final call sends.
  services.sent.clear();
  // The registry holds pointers into the local owner. Both are withdrawn before it goes out of
  // scope, and the fixture's player takes its place for the last case.
  registry.player = &player.pilot;
  registry.pilots.erase(owner.unit.GetID());
  Run("SetQuickInvBasicSkillSet(3, 0)");
  EXPECT_TRUE(services.sent.empty()) << "the player's unit has no quick-slot bar";
}

}  // namespace
