// The crafting window: the recipe's needs compacted into the need frames,
// source slots filled from the bags, the count changes of the scripts, the
// arrows and OK, the registered materials, and the creation history the
// server sends (20040).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillHistory.h"
#include "client/features/jobskill/JobSkillInstall.h"
#include "client/features/jobskill/JobSkillNeedSlots.h"
#include "client/features/jobskill/tests/JobSkillTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using jobskilltest::FillJobSkillTables;

// Each test begins with the window open and nothing selected. Bag contents and tables are set up
// before the window is activated, and a test selects the entry itself.
class JobSkillCreateWindowTest : public jobskilltest::JobSkillTest {
 protected:
  void SetUp() override {
    JobSkillTest::SetUp();
    // The patterns make a need's line readable in one comparison: 3 held of 5 gives "[lack]3/5",
    // where the word between the brackets is text 799553, or 799552 once the need is met.
    texts.SetText(799820, L"[#COLOR#]#HAVE#/#NEED#");
    texts.SetText(799821, L"grade #GRADE#");
    texts.SetText(799552, L"ok");
    texts.SetText(799553, L"lack");
    // Recipe 900: 5 of item 7001 in place 0, nothing in place 1, 10 of
    // group 3 from grade 2 in place 2. Group 3: 7003 (grade 2), 7004 (3),
    // 7005 (1, too low), 7006 (never offered), 7007 (5), 7008 (4).
    FillJobSkillTables({{31, 200, 0, 1, 900}, {32, 200, 0, 1, 0}, {33, 200, 0, 1, 0}},
                       {{900, {{7001, 0, 5}, {0, 0, 0}, {3, 2, 10}}}},
                       {{7003, 2, 3}, {7004, 3, 3}, {7005, 1, 3}, {7006, 2, 3, 1}, {7007, 5, 3}, {7008, 4, 3}});
    // The amounts make both limits matter: 7001 falls short of its need of 5, 7007 has fewer
    // pieces than the grade need asks for, and 7003 has more.
    Hold(7001, 3, 0);
    Hold(7003, 20, 1);
    Hold(7007, 4, 2);
    window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_JL3_ITEM_CREATE", false, L"");
    ASSERT_NE(window, nullptr);
  }
  XUI::CXUI_Wnd* Need(int i) const { return window->GetControl(L"FRM_NEED_SLOT" + std::to_wstring(i)); }
  XUI::CXUI_Wnd* Source(int i, int j) const { return SourceSlot(Need(i), j); }
  // Starts from -1, a value no expectation uses, so a copy that wrote nothing would be noticed.
  // The icon's data is read as the packed pair of 8 bytes.
  static SJobSkillSourceItem SourceData(XUI::CXUI_Wnd* pkSlot) {
    SJobSkillSourceItem kSource{-1, -1};
    SourceIcon(pkSlot)->CopyCustomDataTo(&kSource, sizeof kSource);
    return kSource;
  }
  // Puts the visible buttons into one string, "+" for registering and "-" for taking back, so that
  // a single comparison also proves the other button hidden.
  static std::string Buttons(XUI::CXUI_Wnd* pkSlot) {
    return std::string(pkSlot->GetControl(L"BTN_REG")->VIsVisible() ? "+" : "") +
           (pkSlot->GetControl(L"BTN_DEREG")->VIsVisible() ? "-" : "");
  }
  static int32_t IntData(XUI::CXUI_Wnd* pkWnd) {
    int32_t iValue = -1;
    pkWnd->CopyCustomDataTo(&iValue, sizeof iValue);
    return iValue;
  }
  // Goes through the script function, so the binding is tested along with the selection. Extra
  // pieces that should count from the start are put into the bags before this call.
  void Select() { Run("SetJobSkill3CreateItem(GetUIWnd('SFRM_JL3_ITEM_CREATE'), 31)"); }
  // The button and both arrows have to agree. A false result does not tell which of the three
  // differed, so it only proves that creation is not fully offered.
  bool CanCreate() const {
    return window->GetControl(L"BTN_OK")->IsEnable() && window->GetControl(L"IMG_ARROW_USE")->VIsVisible() &&
           !window->GetControl(L"IMG_ARROW_INIT")->VIsVisible();
  }

  XUI::CXUI_Wnd* window = nullptr;
};

TEST_F(JobSkillCreateWindowTest, NeedsMoveToTheFrontAndSourcesComeFromTheBags) {
  Select();
  EXPECT_EQ(IntData(window), 31);
  // The selected entry's icon holds 5000 plus the save index, 5031 for 31, while the window itself
  // keeps the plain index.
  EXPECT_EQ(IntData(window->GetControl(L"ICN_SELECT")), 5031);
  EXPECT_EQ(IntData(Need(0)->GetControl(L"ICN_NEED")), 7001);
  EXPECT_EQ(IntData(Need(1)->GetControl(L"ICN_NEED")), 3) << "the need of place 2 shows in frame 1";
  EXPECT_EQ(IntData(Need(2)->GetControl(L"ICN_NEED")), 0);
  // The exact need takes what the bags hold, short of its count.
  EXPECT_EQ(SourceData(Source(0, 0)).iItemNo, 7001);
  EXPECT_EQ(SourceData(Source(0, 0)).iCount, 3);
  EXPECT_EQ(Need(0)->Text(), L"M1[lack]3/5");
  // An exact need is filled from the bags, so its slot offers neither button.
  EXPECT_EQ(Buttons(Source(0, 0)), "");
  // The grade need offers its first three candidates in item order.
  const int32_t aiCandidates[] = {7003, 7004, 7007};
  // 7005 is below grade 2 and 7006 is not offered, which leaves 7003, 7004, 7007 and 7008. With
  // three slots to fill the last one drops out, although its grade of 4 would do.
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(SourceData(Source(1, j)).iItemNo, aiCandidates[j]) << j;
    EXPECT_EQ(SourceData(Source(1, j)).iCount, 0) << j;
  }
  EXPECT_FALSE(SourceIcon(Source(1, 0))->GrayScale());
  EXPECT_TRUE(SourceIcon(Source(1, 1))->GrayScale()) << "none of 7004 held";
  // Twenty held and none registered leave only the way up. With nothing held, as for 7004, there
  // is no button at all.
  EXPECT_EQ(Buttons(Source(1, 0)), "+");
  EXPECT_EQ(Buttons(Source(1, 1)), "");
  EXPECT_EQ(Need(1)->Text(), L"grade 2[lack]0/10");
  EXPECT_EQ(Need(2)->Text(), L"");
  // The icon of an unused frame carries no data at all, which is different from a pair of zeros.
  EXPECT_EQ(SourceIcon(Source(2, 0))->GetCustomDataSize(), 0u);
  EXPECT_FALSE(CanCreate());
  EXPECT_EQ(JS3RecipeNo(), 900);
}

TEST_F(JobSkillCreateWindowTest, CountChangesStayWithinTheNeedAndTheBags) {
  Select();
  // These are Lua expressions that look up the real controls, so the script functions receive the
  // same windows as in play.
  const std::string kGrade = "GetUIWnd('SFRM_JL3_ITEM_CREATE'):GetControl('FRM_NEED_SLOT1')";
  const std::string kSlot7003 = kGrade + ":GetControl('FRM_SRC_SLOT0')";
  const std::string kSlot7007 = kGrade + ":GetControl('FRM_SRC_SLOT2')";
  // Each call with true adds one piece, and six calls stop at the four held.
  Run("for i = 1, 6 do JobSkillItem3_SetResItemSlot(" + kSlot7007 + ", true) end");
  EXPECT_EQ(SourceData(Source(1, 2)).iCount, 4) << "only four held";
  // Filling and clearing take the icon inside the slot, while the count change by one takes the
  // slot window.
  Run("JobSkillItem3_FullResItemSlot(" + kSlot7003 + ":GetControl('ICON_SRC_SLOT'))");
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 6) << "need 10, 4 elsewhere, 20 held";
  EXPECT_EQ(Need(1)->Text(), L"grade 2[ok]10/10");
  // The need of ten is met, so the way up is gone and only the way down remains.
  EXPECT_EQ(Buttons(Source(1, 0)), "-");
  Run("JobSkillItem3_SetResItemSlot(" + kSlot7003 + ", true)");
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 6) << "the need is met";
  // With false the same function takes one piece back, from 4 to 3.
  Run("JobSkillItem3_SetResItemSlot(" + kSlot7007 + ", false)");
  EXPECT_EQ(SourceData(Source(1, 2)).iCount, 3);
  Run("JobSkillItem3_ClearResItemSlot(" + kSlot7003 + ":GetControl('ICON_SRC_SLOT')) "
      "JobSkillItem3_SetResItemSlot(" + kSlot7003 + ", false)");
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 0) << "down at 0 stays 0";
  Run("JobSkillItem3_FullResItemSlot(GetUIWnd('SFRM_JL3_ITEM_CREATE'):GetControl('FRM_NEED_SLOT0')"
      ":GetControl('FRM_SRC_SLOT0'):GetControl('ICON_SRC_SLOT'))");
  EXPECT_EQ(SourceData(Source(0, 0)).iCount, 3) << "an exact need is not counted by hand";
  // The visible play arrow is what marks a running creation. Three pieces are registered at this
  // point, so seven of 7003 would still fit; the count of 0 below is due to the arrow alone.
  window->GetControl(L"IMG_ARROW_PLAY")->VVisible(true);
  Run("JobSkillItem3_FullResItemSlot(" + kSlot7003 + ":GetControl('ICON_SRC_SLOT'))");
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 0) << "nothing changes while the creation plays";
}

TEST_F(JobSkillCreateWindowTest, EnoughOfEveryNeedEnablesCreationAndListsTheMaterials) {
  // A second stack brings 7001 to 3 + 2 = 5, so the exact need counts pieces over several bag
  // slots.
  Hold(7001, 2, 3);
  Select();
  // Registers all four of 7007, which leaves six of the ten open. The fill of 7003 below supplies
  // those six and completes the need.
  JobSkillItem3FullResItemSlot(SourceIcon(Source(1, 2)));
  EXPECT_FALSE(CanCreate());
  JobSkillItem3FullResItemSlot(SourceIcon(Source(1, 0)));
  EXPECT_TRUE(CanCreate());
  CONT_JS_SOURCE_ITEM kSources;
  ASSERT_TRUE(CollectSourceItems(window, kSources));
  std::vector<std::pair<int32_t, int32_t>> kListed;
  for (const SJobSkillSourceItem& kSource : kSources) kListed.emplace_back(kSource.iItemNo, kSource.iCount);
  // The list runs frame by frame and slot by slot. An offered item with nothing registered is
  // listed as well, with count 0.
  EXPECT_EQ(kListed, (std::vector<std::pair<int32_t, int32_t>>{{7001, 5}, {7003, 6}, {7004, 0}, {7007, 4}}));
  // Empties the slots but leaves the OK button and the arrows as they were. That stale state is
  // what lets the next check prove that a refresh during a creation was skipped.
  ResetNeedSlots(window);
  kSources.clear();
  EXPECT_FALSE(CollectSourceItems(window, kSources));
  EXPECT_EQ(Buttons(Source(1, 0)), "");
  g_bJS3Busy = true;
  RefreshNeedSlots();
  EXPECT_TRUE(CanCreate()) << "nothing is refreshed while a creation is out";
  // With the flag down the same call does its work and finds the grade need unmet again.
  g_bJS3Busy = false;
  RefreshNeedSlots();
  EXPECT_FALSE(CanCreate());
}

// A bag stack put into a grade need's source slot: a stack the need takes
// whole is registered at once; of a larger one the excess is split off
// first (14124 through the player actor), and the stack left comes into
// the slot when its change arrives. Another item or an exact need is not
// taken.
TEST_F(JobSkillCreateWindowTest, ABagStackPutIntoASourceSlotIsRegisteredOrSplitFirst) {
  InstallJobSkill();
  std::vector<std::string> kSent;
  // Records the request in place of sending it, as "bag/slot item xcount".
  ActorServices::Get().sendItemCreate = [&kSent](const SItemPos& kPos, int32_t iItemNo, const Kt::GUID&, int32_t iValue) {
    kSent.push_back(std::to_string(kPos.x) + "/" + std::to_string(kPos.y) + " " + std::to_string(iItemNo) + " x" +
                    std::to_string(iValue));
  };
  // The actor and its pilot are linked both ways, and the fixture's pilot is given the actor too,
  // so that the split request can go out through it.
  ActorTestPilot kActorPilot(&player);
  NiPointer<QdActor> pkActor = new QdActor;
  kActorPilot.SetWorldObject(pkActor);
  pkActor->SetPilot(&kActorPilot);
  pilot.actor = pkActor;
  // Twenty of 7003 at bag slot 1 again, with a GUID the split names.
  QdBase_Item kStack;
  kStack.SetItemNo(7003);
  kStack.SetCount(20);
  // The later notice names the stack by this GUID alone, so the stack in the bag has to carry it.
  kStack.Guid(Kt::GUID::Create());
  ASSERT_EQ(player.GetInven()->SetItemDirect(kStack, SItemPos(1, 1)), 0);
  Select();

  // Four pieces are within the ten still needed, so the whole stack is registered without a
  // request.
  EXPECT_TRUE(JobSkillItem3DropSourceStack(SourceIcon(Source(1, 2)), SItemPos(1, 2)));
  EXPECT_EQ(SourceData(Source(1, 2)).iCount, 4) << "the four of 7007 fit the need of ten";
  EXPECT_TRUE(kSent.empty());
  EXPECT_FALSE(JobSkillItem3DropSourceStack(SourceIcon(Source(1, 2)), SItemPos(1, 1))) << "7003 is not that slot's";
  EXPECT_FALSE(JobSkillItem3DropSourceStack(SourceIcon(Source(0, 0)), SItemPos(1, 0))) << "an exact need";
  // Four of the ten are registered, so six are needed and 20 - 6 = 14 are split off. True means
  // that the drop was taken, not that anything is registered yet.
  EXPECT_TRUE(JobSkillItem3DropSourceStack(SourceIcon(Source(1, 0)), SItemPos(1, 1)));
  EXPECT_EQ(kSent, std::vector<std::string>{"1/1 7003 x14"}) << "six still needed of the twenty";
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 0) << "nothing registered before the split";

  // The server split the stack: six stay at the place.
  kStack.SetCount(6);
  // The smaller stack must be in the bag before the notice below, which passes only the GUID and
  // not the count.
  ASSERT_EQ(player.GetInven()->SetItemDirect(kStack, SItemPos(1, 1)), 0);
  pkActor->OnItemCreated(kStack.Guid());
  EXPECT_EQ(SourceData(Source(1, 0)).iCount, 6);
  EXPECT_EQ(Need(1)->Text(), L"grade 2[ok]10/10");
  EXPECT_EQ(Buttons(Source(1, 0)), "-");
  // Cuts the links to the local actor and pilot before they go out of scope, since the fixture's
  // pilot lives on into TearDown.
  pilot.actor = nullptr;
  pkActor->SetPilot(nullptr);
}

TEST_F(JobSkillCreateWindowTest, TheHistoryNoticeFillsTheStripAndScrollsWithinTenPositions) {
  InstallJobSkill();
  // Count 3, then save indices 31, 32 and 33.
  vtest::Bytes kBody = vtest::HexBytes("03 00 00 00 1F 00 00 00 20 00 00 00 21 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kBody.data(), kBody.size());
  ASSERT_TRUE(ForwardPacket(EPacketReceiver::JobSkillWindowUpdate, PT_M_C_NFY_JOBSKILL3_HISTORYITEM, kPacket));
  EXPECT_EQ(g_kJS3History, (std::deque<int32_t>{31, 32, 33}));
  // Reads the strip's five save indices from the hidden child of each icon, and checks on the way
  // that the icon's own data is 5000 plus the index, or 0 for an empty place.
  auto kShown = [this] {
    std::vector<int32_t> kSlots;
    for (int i = 0; i < 5; ++i) {
      XUI::CXUI_Wnd* pkIcon = window->GetControl(L"ICN_HISTORY" + std::to_wstring(i));
      kSlots.push_back(IntData(pkIcon->GetControl(L"DMY_SAVEIDX")));
      EXPECT_EQ(IntData(pkIcon), kSlots.back() == 0 ? 0 : 5000 + kSlots.back()) << i;
    }
    return kSlots;
  };
  EXPECT_EQ(kShown(), (std::vector<int32_t>{31, 32, 33, 0, 0}));
  EXPECT_FALSE(window->GetControl(L"BTN_PAGE_L")->IsEnable());
  EXPECT_TRUE(window->GetControl(L"BTN_PAGE_R")->IsEnable());
  // The argument is added to the offset: 0 + 2 puts the third entry first, and the 3 that follows
  // gives 5. Five icons from there end at position ten, so one step more is refused. An argument
  // of 0 goes back to the start.
  Run("OnHistoryItemChangePage(GetUIWnd('SFRM_JL3_ITEM_CREATE'), 2)");
  EXPECT_EQ(kShown(), (std::vector<int32_t>{33, 0, 0, 0, 0}));
  Run("OnHistoryItemChangePage(GetUIWnd('SFRM_JL3_ITEM_CREATE'), 3)");
  EXPECT_EQ(g_iJS3HistoryOffset, 5);
  EXPECT_FALSE(window->GetControl(L"BTN_PAGE_R")->IsEnable());
  Run("OnHistoryItemChangePage(GetUIWnd('SFRM_JL3_ITEM_CREATE'), 1)");
  EXPECT_EQ(g_iJS3HistoryOffset, 5) << "no position past ten";
  Run("OnHistoryItemChangePage(GetUIWnd('SFRM_JL3_ITEM_CREATE'), 0)");
  EXPECT_EQ(g_iJS3HistoryOffset, 0);
  EXPECT_EQ(kShown(), (std::vector<int32_t>{31, 32, 33, 0, 0}));
}

TEST_F(JobSkillCreateWindowTest, AHistoryNoticeThatDoesNotHoldItsCountChangesNothing) {
  // A marker that none of the bodies contains, so a list touched by mistake would show.
  g_kJS3History = {7};
  // The three bodies are a count of 0x80000000 with no entries, a count of 2 with a single entry,
  // and three bytes that do not even hold the count.
  for (const char* pcBody : {"00 00 00 80", "02 00 00 00 1F 00 00 00", "01 00 00"}) {
    vtest::Bytes kBody = vtest::HexBytes(pcBody);
    Kt::Stream kPacket;
    kPacket.Push(kBody.data(), kBody.size());
    // Calls the handler directly, so this test has no need to install the feature.
    OnRecvCreateHistory(kPacket);
    EXPECT_EQ(g_kJS3History, std::deque<int32_t>{7}) << pcBody;
  }
  // A count of 0 is a valid notice, unlike the bodies above, and empties the list.
  vtest::Bytes kEmpty = vtest::HexBytes("00 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kEmpty.data(), kEmpty.size());
  OnRecvCreateHistory(kPacket);
  EXPECT_TRUE(g_kJS3History.empty());
}

}  // namespace
