// The crafting window's creation: the rate images, the request sent once
// 0.9 s after the OK action, and the server's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/tests/ModelViewRecorder.h"
#include "client/features/jobskill/JobSkillCreateCycle.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillInstall.h"
#include "client/features/jobskill/JobSkillNeedSlots.h"
#include "client/features/jobskill/tests/JobSkillTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventoryViews.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using jobskilltest::FillJobSkillTables;

// Kept outside the fixture because the sender given to SetSender is a free function and has no
// fixture to write to. SetUp empties the list, so packets of an earlier test are never counted.
std::vector<vtest::Bytes>& SentCrafting() {
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

// The packet is only lent for the call, so its bytes are copied out. The session key plays no part
// in what the tests compare.
bool CaptureCraftingPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  SentCrafting().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

class JobSkillCreateCycleTest : public jobskilltest::JobSkillTest {
 protected:
  void SetUp() override {
    JobSkillTest::SetUp();
    // Each text is its own number after a "t", so an expectation such as "warn t1501" names the
    // very text that was looked up.
    for (int32_t iText : {799819, 799823, 50601, 2200, 1501, 799550, 799551}) {
      texts.SetText(iText, L"t" + std::to_wstring(iText));
    }
    // Recipe 900: 5 of item 7001, 10 of group 3 from grade 2.
    FillJobSkillTables({{31, 200, 0, 1, 900}}, {{900, {{7001, 0, 5}, {3, 2, 10}}}}, {{7003, 2, 3}, {7004, 3, 3}},
                       {{900, 10000}, {901, 100}, {902, 3}});
    // Five of 7001 meet the exact need by themselves and twenty of 7003 exceed the ten of the
    // grade need, so registering the grade pieces is all a test has left to do before OK is
    // enabled.
    Hold(7001, 5, 0);
    Hold(7003, 20, 1);
    // Points at a fixture member, which goes away with the test; TearDown therefore sets the port
    // back to null.
    Ports().report = &report;
    SentCrafting().clear();
    QdClientNetwork::SetSender(&CaptureCraftingPacket);
    savedFlags = g_kNetwork.GetFlags();
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    // Comes last in SetUp: gtest runs TearDown even after a failed assertion here, and by now
    // savedFlags holds the real flags to put back.
    window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_JL3_ITEM_CREATE", false, L"");
    ASSERT_NE(window, nullptr);
  }
  // Undoes the process-wide state that SetUp and the tests change (clock, redraw request, report
  // port, network flags, sender) before the base fixture is torn down, the reverse of the order in
  // SetUp.
  void TearDown() override {
    RuntimeGlobals::SetApplicationClock(nullptr);
    UIInventoryViews::SetReqInvWearableUpdate(false);
    Ports().report = nullptr;
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    JobSkillTest::TearDown();
  }
  // Entry 31 with all ten grade pieces of 7003 registered.
  void SelectReady() {
    // The selection has to come first, since it puts 7003 into source slot 0 of frame 1; filling
    // that slot then registers ten of the twenty held. Frame 0 needs no call, as an exact need
    // takes its pieces from the bags itself.
    SetJobSkill3CreateItem(window, 31);
    JobSkillItem3FullResItemSlot(SourceIcon(SourceSlot(window->GetControl(L"FRM_NEED_SLOT1"), 0)));
  }
  // Null when the result area has no first slot, which the tests use to see that the window was
  // emptied. The area itself must exist, as it is used without a check.
  XUI::CXUI_Wnd* ResultSlot() const {
    return window->GetControl(L"DMY_TRG_ITEM")->GetControl(L"FMA_JS3_TRG_SLOT0");
  }
  // Delivers an answer by way of ForwardPacket, as the receiver would get it, and not by calling
  // the handler. A whole body is 20 bytes; the body of 15 bytes used below is the short one.
  static void Result(const char* pcBody) {
    const vtest::Bytes kBody = vtest::HexBytes(pcBody);
    Kt::Stream kPacket;
    kPacket.Push(kBody.data(), kBody.size());
    ForwardPacket(EPacketReceiver::JobSkillItemResult, PT_M_C_ANS_JOBSKILL3_CREATEITEM, kPacket);
  }

  nettest::ReportLog report;
  XUI::CXUI_Wnd* window = nullptr;
  uint8_t savedFlags = 0;
};

TEST_F(JobSkillCreateCycleTest, TheRateImageFollowsTheShareOfTheTotal) {
  // This script function records each argument in asked and returns whatever answer holds, so the
  // test sees the share the client computes and also picks the image number that comes back.
  Run("asked = {} answer = 2 function Get_JS3ResultRateUVIdx(v) asked[#asked + 1] = v return answer end");
  struct Case {
    int32_t iRecipeNo;
    int32_t iRate;
    const char* pcAsked;
  };
  // The share is scaled to ten thousand and rounded down: 2500 of 10000 gives 2500, 57 of 100
  // gives 5700 and 1 of 3 gives 3333. Recipe 903 has no total in the table, and the script is then
  // asked with 0 instead of a division by nothing.
  const Case akCases[] = {{900, 2500, "2500"}, {901, 57, "5700"}, {902, 1, "3333"}, {903, 7, "0"}};
  for (const Case& kCase : akCases) {
    FillJobSkillTables({}, {{900, {}}, {901, {}}, {902, {}}, {903, {}}}, {}, {{900, 10000}, {901, 100}, {902, 3}});
    EXPECT_EQ(GetResultRateImage(kCase.iRecipeNo, kCase.iRate), L"../Data/6_ui/tech/tcBoxLine02.tga");
    // Takes the newest argument only, so what earlier cases recorded does not matter.
    Run("last = asked[#asked]");
    EXPECT_EQ(Global("last"), kCase.pcAsked) << kCase.iRecipeNo;
  }
  Run("answer = 9");
  EXPECT_EQ(GetResultRateImage(900, 1), L"../Data/6_ui/tech/tcBoxLine06.tga") << "capped at 6";
}

TEST_F(JobSkillCreateCycleTest, TheRequestGoesOutOnceAfterNineTenthsOfASecond) {
  SelectReady();
  ASSERT_TRUE(window->GetControl(L"BTN_OK")->IsEnable());
  // The OK action only starts the creation: it disables the button, plays the animation and the
  // sound. The request is left to the update calls that follow.
  JobSkillItem3DoActionCreateItem(window);
  EXPECT_FALSE(window->GetControl(L"BTN_OK")->IsEnable());
  EXPECT_TRUE(IsCreateAnimationPlaying());
  EXPECT_EQ(report.log, std::vector<std::string>{"sound Enchant"});
  // Elapsed times add up over the calls. 0.5 and 0.4 only reach the limit, the next 0.1 passes it
  // and sends, and the last 0.5 shows that no second request follows.
  JobSkillItem3UpdateSendCreateItem(window, 0.5f);
  JobSkillItem3UpdateSendCreateItem(window, 0.4f);
  EXPECT_TRUE(SentCrafting().empty()) << "0.9 s is not past 0.9 s";
  JobSkillItem3UpdateSendCreateItem(window, 0.1f);
  JobSkillItem3UpdateSendCreateItem(window, 0.5f);
  // Asserted so that the first packet can be read below. Its numbers are little-endian: 4A 4E is
  // 0x4E4A, or 20042, then come 31 and a count of 3 ahead of three pairs of 8 bytes. The count
  // includes 7004, which is offered in a slot but has 0 pieces registered.
  ASSERT_EQ(SentCrafting().size(), 1u);
  // Type 20042, save index 31, two materials: (7001, 5) and (7003, 10),
  // then (7004, 0) of the grade need's second slot.
  EXPECT_EQ(SentCrafting()[0], vtest::HexBytes("4A 4E 1F 00 00 00 03 00 00 00 59 1B 00 00 05 00 00 00 "
                                                "5B 1B 00 00 0A 00 00 00 5C 1B 00 00 00 00 00 00"));
  // Sending does not end the creation; the flag stays set while the answer is awaited.
  EXPECT_TRUE(g_bJS3Busy);
}

TEST_F(JobSkillCreateCycleTest, WithoutAnEntryNothingIsSentUntilTheNextSelection) {
  // Save index 0 selects no entry. The delay still runs out and sets the busy flag, although there
  // is nothing to send.
  SetJobSkill3CreateItem(window, 0);
  JobSkillItem3DoActionCreateItem(window);
  JobSkillItem3UpdateSendCreateItem(window, 1.0f);
  EXPECT_TRUE(SentCrafting().empty());
  EXPECT_TRUE(g_bJS3Busy);
  // What the OK action does depends on g_bJS3Busy: while it is clear a creation starts, while it
  // is set the window is emptied and the flag cleared.
  JobSkillItem3DoActionCreateItem(window);
  EXPECT_FALSE(g_bJS3Busy) << "the next OK action empties the window";
  SelectReady();
  EXPECT_FALSE(g_bJS3Busy);
}

TEST_F(JobSkillCreateCycleTest, ARefusalWarnsAndSelectsTheEntryAnew) {
  // Each test that delivers an answer through ForwardPacket installs the feature first.
  InstallJobSkill();
  SelectReady();
  JobSkillItem3DoActionCreateItem(window);
  JobSkillItem3UpdateSendCreateItem(window, 1.0f);
  // Drops the "sound Enchant" entry of the OK action, so that the log holds only what the answer
  // causes.
  report.log.clear();
  // AF 4C 00 80 is the answer's code 0x80004CAF, little-endian, for which text 1501 is shown. The
  // code 1 sent further down has no warning.
  Result("AF 4C 00 80 00 00 00 00 1F 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn t1501"});
  EXPECT_TRUE(UIInventoryViews::GetReqInvWearableUpdate()) << "a refusal too has the bag's icons drawn anew";
  EXPECT_FALSE(g_bJS3Busy);
  EXPECT_EQ(JS3RecipeNo(), 900);
  CONT_JS_SOURCE_ITEM kSources;
  // Collecting still succeeds after the reselection, because the exact need fills itself from the
  // bags again. Index 0 is therefore 7001, and index 1 is 7003, the first slot of the grade need.
  ASSERT_TRUE(CollectSourceItems(window, kSources));
  EXPECT_EQ(kSources[1].iCount, 0) << "the registrations start again";
  report.log.clear();
  Result("01 00 00 00 00 00 00 00 1F 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(report.log.empty()) << "a code without a warning only reselects";
  // Put down by hand, so that the check at the end can tell whether the short answer raised it
  // again.
  UIInventoryViews::SetReqInvWearableUpdate(false);
  Result("AF 4C 00 80 00 00 00 00 1F 00 00 00 00 00 00");
  EXPECT_TRUE(report.log.empty()) << "a short answer is dropped";
  EXPECT_FALSE(UIInventoryViews::GetReqInvWearableUpdate());
}

// The window layer's services with the creation's effect view only.
class EffectViewServices : public QdUIScriptServices {
 public:
  // Only the creation's effect is known here; a lookup of another view gets null.
  UIModelView* FindUIModel(const std::string& kName) override {
    return kName == "JS3_CREATE_ITEM_EFFECT" ? &effect : nullptr;
  }
  // Writes the calls made on the view to ops as text, so the test can compare both the calls and
  // their order.
  enhancetest::RecordingView effect;
};

TEST_F(JobSkillCreateCycleTest, AnAnswerShowsTheMadeItemOrTheFailure) {
  InstallJobSkill();
  EffectViewServices kServices;
  SetUIScriptServices(&kServices);
  struct Case {
    const char* pcBody;
    const char* pcSound;
    bool bClosed;
    const wchar_t* pwcBottom;
  };
  // Both bodies carry code 0, so a failed creation is not a refusal. They differ only in the last
  // two numbers, 100 and 2 against 0 and 0, and the very last one is what IMG_COUNT shows.
  const Case akCases[] = {{"00 00 00 00 00 00 00 00 1F 00 00 00 64 00 00 00 02 00 00 00", "sound EnchantSuccess", false, L"t799819"},
                          {"00 00 00 00 00 00 00 00 1F 00 00 00 00 00 00 00 00 00 00 00", "sound EnchantFail", true, L"t799823"}};
  for (const Case& kCase : akCases) {
    SelectReady();
    JobSkillItem3DoActionCreateItem(window);
    JobSkillItem3UpdateSendCreateItem(window, 1.0f);
    report.log.clear();
    Result(kCase.pcBody);
    EXPECT_EQ(report.log, std::vector<std::string>{kCase.pcSound});
    EXPECT_EQ(ResultSlot()->GetControl(L"IMG_CLOSED")->VIsVisible(), kCase.bClosed);
    // The centre of the area is at 150 and a slot is 40 wide, so its left edge lies at 150 - 20 =
    // 130.
    EXPECT_EQ(ResultSlot()->Location().x, 130) << "centred in the 300 wide area";
    EXPECT_EQ(window->GetControl(L"IMG_BOTTOM_BG")->Text(), kCase.pwcBottom);
    // The button's text is put together from two texts, 50601 followed by 2200.
    EXPECT_EQ(window->GetControl(L"BTN_OK")->Text(), L"t50601t2200");
    EXPECT_TRUE(window->GetControl(L"BTN_OK")->IsEnable());
    EXPECT_FALSE(IsCreateAnimationPlaying());
    EXPECT_TRUE(g_bJS3Busy) << "the next OK action resets the window";
    EXPECT_EQ(ResultSlot()->GetControl(L"IMG_COUNT")->Text(), kCase.bClosed ? L"0" : L"2");
    EXPECT_EQ(kServices.effect.ops, (std::vector<std::string>{"show Success", "start Success", "update on"}))
        << "the flash plays for a failure too";
    // The view serves both passes of the loop, so its record is emptied before the next one.
    kServices.effect.ops.clear();
    EXPECT_TRUE(UIInventoryViews::GetReqInvWearableUpdate()) << "the bag's icons are drawn anew";
    UIInventoryViews::SetReqInvWearableUpdate(false);
    // The window is still busy with the shown result, so this OK action empties it, and the next
    // pass can start from a fresh selection.
    JobSkillItem3DoActionCreateItem(window);
    EXPECT_EQ(ResultSlot(), nullptr) << "the emptied window shows no result";
  }
}

// The field f2 is the number of pieces made: the 2 given for item 8002 below comes out as the text
// of IMG_COUNT.
tagTblDefTable184Elem ResultOf(int32_t iItemNo, int32_t iCount, int32_t iWeight) {
  tagTblDefTable184Elem kResult;
  kResult.resultItemNo = iItemNo;
  kResult.f2 = iCount;
  kResult.weight = iWeight;
  return kResult;
}

// Where each created result slot's move ends: its centre, by id.
std::vector<std::pair<std::wstring, int32_t>> SlotCentres(XUI::CXUI_Wnd* pkArea) {
  std::vector<std::pair<std::wstring, int32_t>> kCentres;
  for (size_t i = 0; pkArea->GetChildAt(i) != nullptr; ++i) {
    auto* pkSlot = dynamic_cast<QdMoveAnimateWnd*>(pkArea->GetChildAt(i));
    // The area has other children too. Only moving windows marked as temporary are the result
    // slots made at run time.
    if (pkSlot == nullptr || !pkSlot->IsTemporaryChild()) continue;
    // Uses the end of the move, not the present position, so the result does not depend on how far
    // the animation has come. Half the width turns the left edge into the centre.
    kCentres.emplace_back(pkSlot->ID(), static_cast<int32_t>(pkSlot->GetEndPoint().x) + pkSlot->Width() / 2);
  }
  return kCentres;
}

TEST_F(JobSkillCreateCycleTest, ResultSlotsFanOutToEqualParts) {
  Run("function Get_JS3ResultRateUVIdx(v) return math.floor(v / 1000) end");
  // Two results within the total; then three past a total of 5000: the
  // second is cut, the third dropped, and the extra slot shows.
  FillJobSkillTables({{31, 200, 0, 1, 900}}, {{900, {{7001, 0, 5}}}}, {}, {{900, 10000}},
                     {{900, {ResultOf(8001, 1, 6000), ResultOf(8002, 2, 4000)}}});
  SetJobSkill3CreateItem(window, 31);
  // Called directly, which skips the tick and its wait for an older row to collapse.
  BuildResultSlots(window, 900);
  XUI::CXUI_Wnd* pkArea = window->GetControl(L"DMY_TRG_ITEM");
  // Two slots split the width of 300 into three equal parts, which puts the centres at 100 and
  // 200.
  EXPECT_EQ(SlotCentres(pkArea), (std::vector<std::pair<std::wstring, int32_t>>{{L"FMA_JS3_TRG_SLOT0", 100},
                                                                               {L"FMA_JS3_TRG_SLOT1", 200}}));
  XUI::CXUI_Wnd* pkSecond = pkArea->GetControl(L"FMA_JS3_TRG_SLOT1");
  EXPECT_EQ(pkSecond->GetControl(L"IMG_COUNT")->Text(), L"2");
  // A weight of 4000 in a total of 10000 asks the script with 4000, which the function above turns
  // into image 4.
  EXPECT_EQ(pkSecond->GetControl(L"IMG_SLOT_ANI")->ImgName(), L"../Data/6_ui/tech/tcBoxLine04.tga");
  EXPECT_FALSE(pkSecond->GetControl(L"IMG_CLOSED")->VIsVisible());
  // Of the total of 5000 the first result takes 3000, so the second keeps 2000 of its 4000 and
  // nothing is left for the third. With the extra slot there are three in the row, at 75, 150 and
  // 225.
  FillJobSkillTables({{31, 200, 0, 1, 900}}, {{900, {{7001, 0, 5}}}}, {}, {{900, 5000}},
                     {{900, {ResultOf(8001, 1, 3000), ResultOf(8002, 2, 4000), ResultOf(8003, 1, 1000)}}});
  // Building again replaces the earlier row: the list below holds each slot once.
  BuildResultSlots(window, 900);
  EXPECT_EQ(SlotCentres(pkArea), (std::vector<std::pair<std::wstring, int32_t>>{
                                     {L"FMA_JS3_TRG_SLOT0", 75}, {L"FMA_JS3_TRG_SLOT1", 150}, {L"FMA_JS3_TRG_SLOT_REMAIN", 225}}));
  EXPECT_TRUE(pkArea->GetControl(L"FMA_JS3_TRG_SLOT_REMAIN")->GetControl(L"IMG_REMAIN")->VIsVisible());
}

// The application's clock of the slot moves, in seconds.
float g_fCycleNow = 10.0f;
// Lets the test move time by changing g_fCycleNow; TearDown takes the clock away again.
float CycleNow() { return g_fCycleNow; }

TEST_F(JobSkillCreateCycleTest, AChangeCollapsesTheRowBeforeTheNewOneIsBuilt) {
  RuntimeGlobals::SetApplicationClock(&CycleNow);
  FillJobSkillTables({{31, 200, 0, 1, 900}}, {{900, {{7001, 0, 5}}}}, {}, {{900, 10000}},
                     {{900, {ResultOf(8001, 1, 10000)}}});
  SetJobSkill3CreateItem(window, 31);
  // A selection only notes the recipe as pending. The slots are made by a later tick, and with no
  // older row in the way the first tick does it at once.
  EXPECT_EQ(g_iJS3PendingRecipe, 900);
  Run("JobSkillItem3_Tick(GetUIWnd('SFRM_JL3_ITEM_CREATE'))");
  XUI::CXUI_Wnd* pkArea = window->GetControl(L"DMY_TRG_ITEM");
  auto* pkFirst = dynamic_cast<QdMoveAnimateWnd*>(pkArea->GetControl(L"FMA_JS3_TRG_SLOT0"));
  ASSERT_NE(pkFirst, nullptr);
  EXPECT_EQ(g_iJS3PendingRecipe, 0);
  g_fCycleNow += 0.1f;
  // Makes the recipe pending again while a row exists, so the next tick collapses that row instead
  // of building.
  RefreshNeedSlots();
  JobSkillItem3Tick(window);
  EXPECT_TRUE(g_bJS3Collapsed);
  EXPECT_EQ(static_cast<int32_t>(pkFirst->GetEndPoint().x), 150 - 20) << "back to the centre";
  // The clock has not moved since the collapse began, so this tick must leave the recipe pending.
  JobSkillItem3Tick(window);
  EXPECT_EQ(g_iJS3PendingRecipe, 900) << "waiting for the first slot to arrive";
  g_fCycleNow += 0.1f;
  // Ends the move of the first slot. That slot's arrival is what the tick waits for before it
  // builds the new row and clears both the pending recipe and the collapsed flag.
  pkFirst->FinishMove();
  JobSkillItem3Tick(window);
  EXPECT_EQ(g_iJS3PendingRecipe, 0);
  EXPECT_FALSE(g_bJS3Collapsed);
  EXPECT_EQ(SlotCentres(pkArea), (std::vector<std::pair<std::wstring, int32_t>>{{L"FMA_JS3_TRG_SLOT0", 150}}));
}

}  // namespace
