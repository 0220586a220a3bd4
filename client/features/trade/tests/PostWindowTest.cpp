// The post window's counts, category pages, checked rows and mailbox
// requests, and the minimap's letter alarm.
#include "client/features/trade/PostWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/LetterAlarm.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/tests/RecordingOverlayPort.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/SEnchantInfo.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The four items differ only in the abilities that BuildItemDefs gives them, which decide whether
// and how mail may carry them.
constexpr int32_t kPostPlainItem = 101;
constexpr int32_t kPostBoundItem = 102;
constexpr int32_t kPostSealedItem = 103;
constexpr int32_t kPostBulkItem = 104;

// Four category pages of 72 slots, each slot an item image and its check button.
std::string PostLayout() {
  // The pages are gathered first because they go into INV_PAGES, a form of its own that the list
  // LST_INV names as its element.
  std::string kPages;
  for (int iPage = 0; iPage < 4; ++iPage) {
    kPages += "<FORM ID=\"FRM_INVEN" + std::to_string(iPage) + "\" W=\"300\" H=\"300\">";
    for (int iCell = 0; iCell < 72; ++iCell) {
      kPages += "<FORM ID=\"SFRM_ITEM" + std::to_string(iCell) + "\" W=\"10\" H=\"10\">"
                "<IMG ID=\"IMG_INV\" W=\"40\" H=\"40\"/><CHECK_BUTTON ID=\"CBTN_CHECK\" W=\"10\" H=\"10\"/></FORM>";
    }
    kPages += "</FORM>";
  }
  std::string kRows;
  // Eight letter rows, numbered 0 to 7; RowCheck relies on these names.
  for (int i = 0; i < 8; ++i) {
    kRows += "<FORM ID=\"FRM_LETTER" + std::to_string(i) + "\" W=\"300\" H=\"20\">"
             "<CHECK_BUTTON ID=\"CBTN_CHECK\" W=\"10\" H=\"10\"/></FORM>";
  }
  std::string kTabs;
  for (int i = 0; i < 4; ++i) kTabs += "<CHECK_BUTTON ID=\"CBTN_CATEGORY" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
  return "<XUI><FORM ID=\"INV_PAGES\" W=\"300\" H=\"300\">" + kPages +
         "</FORM><FORM ID=\"SFRM_POST\" W=\"400\" H=\"400\"><FORM ID=\"FRM_POST0\" W=\"400\" H=\"300\">" + kRows +
         "</FORM><FORM ID=\"FRM_POST1\" W=\"10\" H=\"10\"><ICON ID=\"ICN_ITEM\" W=\"40\" H=\"40\" ICON_GRP=\"7\"/>"
         "</FORM><FORM ID=\"FRM_POST2\" W=\"400\" H=\"300\">" + kTabs +
         "<FORM ID=\"FRM_POSTAGE0\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_POSTAGE1\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_POSTAGE2\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_COUNT\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_AVAILABLE\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_LIST_BG\" W=\"10\" H=\"10\"/>"
         "<LIST ID=\"LST_INV\" W=\"300\" H=\"300\" ELEMENT_ID=\"INV_PAGES\"/></FORM></FORM>"
         "<MSG_BOX ID=\"OK_CANCEL_BOX\" W=\"200\" H=\"108\"><FORM ID=\"FRM_MESSAGE\" W=\"180\" H=\"20\"/></MSG_BOX></XUI>";
}

// Sets up the post window with the local player's bag behind it. A test puts items in the bag with
// Give, calls PostWindow or the mail manager, and then reads the counters, the window's texts or
// the captured packets. The mail manager is shared by the process, so SetUp and TearDown both
// reset it.
class PostWindowTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(PostLayout()));
    ASSERT_TRUE(markettest::DispatchReady());
    trade.emplace();
    boxes.Start();
    texts.SetText(925, L"%d items");
    texts.SetText(926, L"%d available");
    texts.SetText(961, L"Take all?");
    g_pkTT = &texts;
    BuildItemDefs();
    // Letters, counters and the last request of an earlier test are dropped before the window
    // opens.
    mail.Init();
    post = manager->Activate(L"SFRM_POST", false, L"");
    ASSERT_NE(post, nullptr);
    mass = post->GetControl(L"FRM_POST2");
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(mass->GetControl(L"LST_INV"));
    // The list makes its own copy of INV_PAGES when an item is added. The pages must be looked up
    // in that copy, not in the layout's form.
    pages = pkList->AddItem(L"", 0)->pWnd;
    for (int32_t iPage = 0; iPage < 4; ++iPage) {
      XUI::CXUI_Wnd* pkPage = Page(iPage);
      // Pages count from 0 and bag categories from 1, so page 2 shows category 3.
      const int32_t iCategory = iPage + 1;
      pkPage->SetCustomData(&iCategory, sizeof(iCategory));
      for (int32_t iSlot = 0; iSlot < 72; ++iSlot) {
        XUI::CXUI_Wnd* pkImage = Image(iPage, iSlot);
        // The category and the build index together name the bag position a slot shows: page 2,
        // slot 5 gets category 3 and index 5.
        pkImage->SetCustomData(&iCategory, sizeof(iCategory));
        pkImage->SetBuildIndex(iSlot);
      }
    }
    // Whatever opening the window sent is dropped, so the tests count from zero.
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    mail.Init();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    boxes.Stop();
    g_pkTT = nullptr;
    // Reset by hand, because as a member it would otherwise live on until after the windows are
    // torn down.
    trade.reset();
    XuiTest::TearDown();
  }
  static void BuildItemDefs() {
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (int32_t iItemNo : {kPostPlainItem, kPostBoundItem, kPostSealedItem, kPostBulkItem}) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      kRow.abilRows[0] = iItemNo;
      kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    }
    // The plain item has no ability 5009, so nothing in its definition forbids sending it.
    kAbils[tagTBL_KEY<int>(kPostPlainItem)] = AbilRowOf<tagTblDefItemAbil>(kPostPlainItem, {{5014, 99}});
    // The bit 0x2 in ability 5009 is what makes this item untradable.
    kAbils[tagTBL_KEY<int>(kPostBoundItem)] = AbilRowOf<tagTblDefItemAbil>(kPostBoundItem, {{5014, 1}, {5009, 0x2}});
    // The value is 0x9 and lacks the bit 0x2, so this item has to be refused for another reason
    // than the bound one.
    kAbils[tagTBL_KEY<int>(kPostSealedItem)] = AbilRowOf<tagTblDefItemAbil>(kPostSealedItem, {{5014, 1}, {5009, 0x8 | 0x1}});
    kAbils[tagTBL_KEY<int>(kPostBulkItem)] = AbilRowOf<tagTblDefItemAbil>(kPostBulkItem, {{5014, 100000000}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  }
  // Builds a new item on each call and writes it straight to the position, even if one lies there
  // already. The kind is the bag category, one more than the page index: Give(item, 3, 0) fills
  // slot 0 of page 2.
  void Give(int32_t iItemNo, uint8_t byKind, uint8_t bySlot, uint16_t wCount = 1) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(wCount);
    ASSERT_EQ(local.player.GetInven()->SetItemDirect(kItem, SItemPos(byKind, bySlot)), Kt::S_OK);
  }
  XUI::CXUI_Wnd* Page(int32_t iPage) { return pages->GetControl(L"FRM_INVEN" + std::to_wstring(iPage)); }
  XUI::CXUI_Wnd* Slot(int32_t iPage, int32_t iSlot) {
    return Page(iPage)->GetControl(L"SFRM_ITEM" + std::to_wstring(iSlot));
  }
  XUI::CXUI_Wnd* Image(int32_t iPage, int32_t iSlot) { return Slot(iPage, iSlot)->GetControl(L"IMG_INV"); }
  // The indexes must exist in the layout, 0 to 3 for the page and 0 to 71 for the slot, since the
  // controls on the way are not checked for null.
  XUI::CXUI_CheckButton* Check(int32_t iPage, int32_t iSlot) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Slot(iPage, iSlot)->GetControl(L"CBTN_CHECK"));
  }
  XUI::CXUI_CheckButton* RowCheck(int32_t iRow) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        post->GetControl(L"FRM_POST0")->GetControl(L"FRM_LETTER" + std::to_wstring(iRow))->GetControl(L"CBTN_CHECK"));
  }
  // Joins the three places with bars, so one comparison covers them all; untouched places give
  // "||", while a postage of zero gives "0|0|0".
  std::wstring Postage() {
    return mass->GetControl(L"FRM_POSTAGE0")->Text() + L"|" + mass->GetControl(L"FRM_POSTAGE1")->Text() + L"|" +
           mass->GetControl(L"FRM_POSTAGE2")->Text();
  }
  std::wstring MassText(const wchar_t* pcId) { return mass->GetControl(pcId)->Text(); }

  // Optional, so that it can be made after the layout is loaded and ended before the windows go.
  std::optional<markettest::TradeInstallScope> trade;
  markettest::ScriptBoxes boxes;
  QdMailMgr& mail = QdMailMgr::Instance();
  QdTextLookup texts;
  markettest::LocalPlayer local;
  PacketCapture capture;
  XUI::CXUI_Wnd* post = nullptr;
  XUI::CXUI_Wnd* mass = nullptr;
  XUI::CXUI_Wnd* pages = nullptr;
};

TEST_F(PostWindowTest, ThePostageIsThirtyAnItemInThreeTwoDigitPlaces) {
  struct Case {
    std::array<int32_t, 4> counts;
    const wchar_t* postage;
    const wchar_t* count;
  };
  // Ten items cost 300, which is 3 in the middle place and 0 in the last. The full 288 cost 8640,
  // or 86 and 40, so even then the first place stays 0. The places have no leading zeros.
  const Case kCases[] = {
      {{0, 0, 0, 0}, L"0|0|0", L"0 items"},
      {{3, 0, 0, 0}, L"0|0|90", L"3 items"},
      {{1, 2, 3, 4}, L"0|3|0", L"10 items"},
      {{72, 72, 72, 72}, L"0|86|40", L"288 items"},
  };
  for (const Case& c : kCases) {
    // The counters are set directly, so the result depends on them alone and not on any check
    // button.
    mail.m_aiMassCheckCount = c.counts;
    PostWindow::UpdatePostage();
    EXPECT_EQ(Postage(), c.postage) << c.count;
    EXPECT_EQ(MassText(L"FRM_COUNT"), c.count);
  }
}

TEST_F(PostWindowTest, ASlotsCheckMovesItsCategorysCounterWithinZeroAndSeventyTwo) {
  XUI::CXUI_CheckButton* pkCheck = Check(2, 5);
  // The button is unchecked while the counter rises: the handler goes by the state it finds and
  // does not change it. Of the 80 calls the last eight must leave the counter at 72, and 72 times
  // 30 is 2160.
  for (int i = 0; i < 80; ++i) PostWindow::CheckMassItem(pkCheck);
  EXPECT_EQ(mail.m_aiMassCheckCount[2], 72);
  EXPECT_EQ(Postage(), L"0|21|60");
  // With the button checked the same call counts down, and again eight calls are left over at the
  // limit, here 0.
  pkCheck->SetCheckState(true);
  for (int i = 0; i < 80; ++i) PostWindow::CheckMassItem(pkCheck);
  EXPECT_EQ(mail.m_aiMassCheckCount[2], 0);
  EXPECT_EQ(Postage(), L"0|0|0");
  EXPECT_EQ(mail.GetMassItemCount(), 0);
}

TEST_F(PostWindowTest, APageOffersTheItemsThatMaySendAndRecountsItsCheckedOnes) {
  Give(kPostPlainItem, 1, 0);
  Give(kPostBoundItem, 1, 1);
  Give(kPostSealedItem, 1, 2);
  Give(kPostBulkItem, 1, 3, 5);
  // Slots 1 and 2 hold items that may not be sent, and slot 4 is empty. Slot 3 is sendable but
  // left unchecked.
  for (int32_t iSlot : {0, 1, 2, 4}) Check(0, iSlot)->SetCheckState(true);
  // The 40 is a stale count that the page must replace with its own. The 2 belongs to another
  // category and must survive.
  mail.m_aiMassCheckCount = {40, 2, 0, 0};
  ASSERT_TRUE(PostWindow::CanAddToMail(Page(0)));
  // Only slot 0 is both checked and sendable, so the first counter falls from 40 to 1.
  EXPECT_EQ(mail.m_aiMassCheckCount, (std::array<int32_t, 4>{1, 2, 0, 0}));
  // The check button is shown only for the two sendable items.
  const bool kShown[] = {true, false, false, true, false};
  // Unsendable items lose their check. The empty slot 4 keeps its check but was not counted above.
  const bool kChecked[] = {true, false, false, false, true};
  for (int32_t iSlot = 0; iSlot < 5; ++iSlot) {
    EXPECT_EQ(Check(0, iSlot)->VIsVisible(), kShown[iSlot]) << iSlot;
    EXPECT_EQ(Check(0, iSlot)->GetCheckState(), kChecked[iSlot]) << iSlot;
  }
  EXPECT_EQ(Image(0, 3)->Text(), L"5") << "stackable";
  EXPECT_EQ(Image(0, 0)->Text(), L"");
  // This text counts the items that lie in the category, so the two that may not be sent are
  // included.
  EXPECT_EQ(MassText(L"FRM_AVAILABLE"), L"4 available");
  // The sum runs over all categories: 1 recounted here and 2 left from the second one, at 30 each.
  EXPECT_EQ(MassText(L"FRM_COUNT"), L"3 items");
  EXPECT_EQ(Postage(), L"0|0|90");
}

// Each slot's image gets its item's overlay layers (an item without any
// loses the old ones; an empty slot keeps them) and its marks are refreshed
// for the item, or for none.
TEST_F(PostWindowTest, APageGivesEverySlotItsItemsOverlayAndMarks) {
  Give(kPostPlainItem, 1, 0);
  Give(kPostBoundItem, 1, 2);
  // Slot 0 has an item and slot 1 has none; both begin with one old layer, so the difference
  // afterwards comes from the item.
  for (int32_t iSlot : {0, 1}) {
    auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(Image(0, iSlot));
    ASSERT_NE(pkImage, nullptr);
    pkImage->AddImage(L"old.tga", 64, 32, 4, 2, 1);
  }
  icontest::OverlayRecorder kMarks;
  // The port is a global pointer and the recorder a local object, so the former port is kept and
  // put back before the results are read.
  IUIEnhanceItemPort* pkBefore = FeaturePorts().enhanceItems;
  FeaturePorts().enhanceItems = &kMarks;
  ASSERT_TRUE(PostWindow::CanAddToMail(Page(0)));
  FeaturePorts().enhanceItems = pkBefore;
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_Image*>(Image(0, 0))->Layers().empty()) << "the item has no layers";
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Image*>(Image(0, 1))->Layers().size(), 1u) << "no item there";
  // One mark per slot, the empty ones included. The size is asserted because the entries are then
  // read by index.
  ASSERT_EQ(kMarks.drawn.size(), 72u);
  EXPECT_EQ(kMarks.drawn[0], L"IMG_INV 101 toggle");
  EXPECT_EQ(kMarks.drawn[1], L"IMG_INV 0 toggle");
  EXPECT_EQ(kMarks.drawn[2], L"IMG_INV 102 toggle") << "marks also for an item that may not be sent";
  EXPECT_EQ(kMarks.drawn[71], L"IMG_INV 0 toggle");
}

TEST_F(PostWindowTest, AHiddenPageCountsButLeavesTheTextsAlone) {
  Give(kPostPlainItem, 2, 7);
  Check(1, 7)->SetCheckState(true);
  // Only visibility differs from a normal page: the recount must still happen, but the window's
  // texts belong to the page on show.
  Page(1)->VVisible(false);
  ASSERT_TRUE(PostWindow::CanAddToMail(Page(1)));
  EXPECT_EQ(mail.m_aiMassCheckCount[1], 1);
  // The texts were never written in this test, so they are still empty and not "0 items" or
  // "0|0|0".
  EXPECT_EQ(MassText(L"FRM_AVAILABLE"), L"");
  EXPECT_EQ(Postage(), L"||");
  EXPECT_FALSE(PostWindow::CanAddToMail(nullptr));
}

TEST_F(PostWindowTest, ACategoryTabShowsAndRefreshesItsPageAlone) {
  Give(kPostPlainItem, 3, 0);
  Check(2, 0)->SetCheckState(true);
  // The stale 9 shows whether opening the tab recounts the page: one checked item gives 1 and a
  // postage of 30.
  mail.m_aiMassCheckCount = {0, 0, 9, 0};
  XUI::CXUI_Wnd* pkTab = mass->GetControl(L"CBTN_CATEGORY2");
  // The tab carries its category in its build index, which has to be set before the call.
  pkTab->SetBuildIndex(2);
  PostWindow::CategoryBtnInit(pkTab);
  for (int32_t k = 0; k < 4; ++k) {
    auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(mass->GetControl(L"CBTN_CATEGORY" + std::to_wstring(k)));
    EXPECT_EQ(pkButton->GetCheckState(), k == 2) << k;
    EXPECT_EQ(Page(k)->VIsVisible(), k == 2) << k;
  }
  EXPECT_FALSE(mass->GetControl(L"SFRM_LIST_BG")->VIsVisible());
  EXPECT_EQ(mail.m_aiMassCheckCount[2], 1);
  EXPECT_EQ(Postage(), L"0|0|30");
}

TEST_F(PostWindowTest, EmptiedFormsShowNoAttachmentAndTheFirstCategory) {
  Give(kPostPlainItem, 1, 0);
  ASSERT_TRUE(mail.SetPostSendItem(SItemPos(1, 0)));
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(post->GetControl(L"FRM_POST1")->GetControl(L"ICN_ITEM"));
  ASSERT_NE(pkIcon, nullptr);
  // The icon gets a key and an item number first, so that the reset has something to clear.
  XUI::tagIconRecord kShown = pkIcon->IconInfo();
  kShown.key = 5;
  kShown.icon = kPostPlainItem;
  pkIcon->SetIconInfo(kShown);
  // Tab 1 is the single letter. Its reset clears the icon's item and the remembered position, but
  // the key 5 and the group 7 from the layout stay.
  mail.ResetPostTab(1, post);
  const XUI::tagIconRecord kEmptied = pkIcon->IconInfo();
  const int32_t iIcon = kEmptied.icon;
  const int32_t iGroup = kEmptied.group;
  const uint32_t uiKey = kEmptied.key;
  EXPECT_EQ(iIcon, 0);
  EXPECT_EQ(iGroup, 7);
  EXPECT_EQ(uiKey, 5u);
  EXPECT_EQ(mail.m_kSendItemPos, SItemPos::NullData());

  // Starts from the opposite of the wanted state: the third tab is checked, the first page hidden
  // and two counters are above zero.
  dynamic_cast<XUI::CXUI_CheckButton*>(mass->GetControl(L"CBTN_CATEGORY2"))->SetCheckState(true);
  Page(0)->VVisible(false);
  mail.m_aiMassCheckCount = {3, 0, 9, 0};
  // The call is made without a window, and the pages and tabs must be reset all the same.
  mail.ResetPostTab(2, nullptr);
  for (int32_t k = 0; k < 4; ++k) {
    auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(mass->GetControl(L"CBTN_CATEGORY" + std::to_wstring(k)));
    EXPECT_EQ(pkButton->GetCheckState(), k == 0) << k;
    EXPECT_EQ(Page(k)->VIsVisible(), k == 0) << k;
  }
  EXPECT_EQ(mail.GetMassItemCount(), 0);
}

TEST_F(PostWindowTest, TheAttachmentSlotTakesOnlyAnItemThatMayLeaveThePlayer) {
  markettest::WarningRecorder warned;
  SetUIScriptServices(&warned);
  texts.SetText(959, L"<959>");
  Give(kPostPlainItem, 1, 0);
  // Has the plain item's number, so its definition would allow sending; only the mark on this one
  // item forbids it.
  QdBase_Item kBound;
  kBound.SetItemNo(kPostPlainItem);
  kBound.SetCount(1);
  kBound.EnchantInfo().Set(SEnchantInfo::kBound, 1);
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kBound, SItemPos(1, 1)), Kt::S_OK);
  Give(kPostBoundItem, 1, 2);
  Give(kPostSealedItem, 1, 3);
  // The number 999 is not among the definitions that BuildItemDefs makes.
  Give(999, 1, 4);
  struct Case {
    uint8_t slot;
    bool taken;
    bool warned;
  };
  const Case kCases[] = {
      {0, true, false},   // plain
      {1, false, true},   // bound to the player
      {2, false, true},   // untradable by its definition
      {3, false, true},   // a kind that mail does not carry
      {4, false, false},  // no definition: refused without a word
      {9, false, true},   // nothing there
  };
  for (const Case& c : kCases) {
    // Emptied for each case, so a warning of the case before cannot count for this one.
    warned.warnings.clear();
    EXPECT_EQ(mail.SetPostSendItem(SItemPos(1, c.slot)), c.taken) << int{c.slot};
    EXPECT_EQ(warned.warnings, c.warned ? std::vector<std::wstring>{L"<959>"} : std::vector<std::wstring>{})
        << int{c.slot};
    // A refused item must not become the remembered position. Slot 0 is taken first, so the later
    // cases run with an attachment already set.
    EXPECT_EQ(mail.m_kSendItemPos == SItemPos(1, c.slot), c.taken) << int{c.slot};
  }
  // The recorder is local to this test, so the global pointer to it is taken back at the end.
  SetUIScriptServices(nullptr);
}

TEST_F(PostWindowTest, CheckedRowsAreCountedOnlyOnTheShownList) {
  EXPECT_EQ(PostWindow::CheckedMailCount(post), 0);
  RowCheck(1)->SetCheckState(true);
  // Row 7 is the last of the eight, so the count has to reach the end of the list.
  RowCheck(7)->SetCheckState(true);
  EXPECT_EQ(PostWindow::CheckedMailCount(post), 2);
  post->GetControl(L"FRM_POST0")->VVisible(false);
  // Both rows are still checked; the list being hidden is what makes the count 0.
  EXPECT_EQ(PostWindow::CheckedMailCount(post), 0);
  EXPECT_EQ(PostWindow::CheckedMailCount(nullptr), 0);
}

// 16006 asks the list from a key with count -8; 16034 is the type alone.
TEST_F(PostWindowTest, OpeningAsksTheListOnlyWhenTheLastRequestReachedPastTheLetters) {
  // A page other than the first, to show that opening the window goes back to page 0.
  mail.m_iPage = 3;
  PostWindow::InitMailUI(post);
  EXPECT_EQ(mail.m_iPage, 0);
  ASSERT_EQ(PacketCapture::Sent().size(), 2u);
  EXPECT_EQ(PacketCapture::Sent()[0], vtest::HexBytes("A2 3E"));
  // The type 16006 is 0x3E86, written 86 3E. Eight bytes of key follow, and F8 is -8 in one signed
  // byte. With no letters held, the list is asked from key 0.
  EXPECT_EQ(PacketCapture::Sent()[1], vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8"));
  PacketCapture::Sent().clear();
  mail.m_kLetters[5] = tagMailLetterEx();
  // The last request's key belongs to a letter that is held, so the list needs no further request
  // and only 16034 goes out.
  mail.m_i64LastReqKey = 5;
  PostWindow::InitMailUI(post);
  EXPECT_EQ(PacketCapture::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("A2 3E")}) << "all held";
  PacketCapture::Sent().clear();
  // No letter has the key 9, so the request did reach past the held ones and is repeated from that
  // key.
  mail.m_i64LastReqKey = 9;
  PostWindow::InitMailUI(post);
  ASSERT_EQ(PacketCapture::Sent().size(), 2u);
  EXPECT_EQ(PacketCapture::Sent()[1], vtest::HexBytes("86 3E 09 00 00 00 00 00 00 00 F8"));
}

TEST_F(PostWindowTest, TheScriptsReloadTheMailboxAndAskToTakeEveryAttachment) {
  // A letter, a total and four counters are set, so each emptied value below was not empty before.
  mail.m_kLetters[5] = tagMailLetterEx();
  mail.m_iTotalCount = 5;
  mail.m_aiMassCheckCount = {1, 1, 1, 1};
  boxes.RunScript("REQ_MAIL_RECV()");
  EXPECT_TRUE(mail.m_kLetters.empty());
  EXPECT_EQ(mail.m_iTotalCount, 0);
  EXPECT_EQ(mail.GetMassItemCount(), 0);
  ASSERT_EQ(PacketCapture::Sent().size(), 2u);
  // The reload asks the list first and sends 16034 second, the reverse of InitMailUI; the order is
  // part of the check.
  EXPECT_EQ(PacketCapture::Sent()[0], vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8"));
  EXPECT_EQ(PacketCapture::Sent()[1], vtest::HexBytes("A2 3E"));
  boxes.RunScript("GetAnnexAll()");
  // The manager's name for the open box is the template's ID with a 0 appended.
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"Take all?");
  // The box's record says what its answer is for, so the kind and the owner are checked along with
  // the text.
  EXPECT_EQ(pkBox->Record().kind, 12);
  EXPECT_EQ(pkBox->Record().owner, local.player.GetID());
}

// The letter's item counts while it still lies where it was put: moved away
// or replaced by another item there, the window keeps 0.
TEST_F(PostWindowTest, TheLettersItemIsShownOnlyWhileItLiesWhereItWasPut) {
  icontest::OverlayRecorder marks;
  IUIEnhanceItemPort* const pkKept = FeaturePorts().enhanceItems;
  FeaturePorts().enhanceItems = &marks;
  XUI::CXUI_Wnd* pkIcon = post->GetControl(L"FRM_POST1");
  // The value starts at -1, which differs from an empty slot's 0, so a call that stores nothing
  // would be noticed.
  const auto Shown = [&] {
    int32_t iValue = -1;
    PostWindow::DisplayMailSrcIcon(pkIcon);
    pkIcon->CopyCustomDataTo(&iValue, sizeof(iValue));
    return iValue;
  };
  const int32_t iNothingPut = Shown();
  Give(kPostBulkItem, 1, 3, 5);
  const bool bPut = mail.SetPostSendItem(SItemPos(1, 3));
  const int32_t iPut = Shown();
  // Same number, position and count as before, but a new item, so comparing only those three would
  // wrongly still show 104.
  Give(kPostBulkItem, 1, 3, 5);
  const int32_t iReplaced = Shown();
  // Without a window the call must do nothing: the recorder ends with three marks although the
  // function was called four times.
  PostWindow::DisplayMailSrcIcon(nullptr);
  FeaturePorts().enhanceItems = pkKept;
  // Asks the script state whether the function is registered there, since the calls above went to
  // it directly from C++.
  boxes.RunScript("function MailSrcIconRegistered() return type(DisplayMailSrcIcon) == 'function' end");
  EXPECT_TRUE(CallScriptBool("MailSrcIconRegistered")) << "the post window's script calls it";
  EXPECT_TRUE(bPut);
  EXPECT_EQ(iNothingPut, 0);
  EXPECT_EQ(iPut, kPostBulkItem);
  EXPECT_EQ(iReplaced, 0) << "another item of the same number took the place";
  EXPECT_EQ(marks.drawn,
            (std::vector<std::wstring>{L"FRM_POST1 0 toggle", L"FRM_POST1 104 toggle", L"FRM_POST1 0 toggle"}));
}

// The minimap's letter icons: a sub-menu with the plain letter and the alarm.
constexpr const char* kLetterMinimapLayout = R"(<XUI><FORM ID="FRM_MINIMAP" W="100" H="100">
  <FORM ID="SFRM_SUB_MENU" W="50" H="20"><FORM ID="IMG_LETTER" W="10" H="10"/>
  <FORM ID="IMG_LETTER_ALARM" W="10" H="10"/></FORM></FORM></XUI>)";

// The minimap shows either the plain letter or the alarm in its sub-menu. The tests set the
// mailbox totals by hand and read which one is visible, with the alarm's image and text number.
class LetterAlarmTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The mailbox is one for the process: other suites may leave letters.
    mail.Init();
    ASSERT_TRUE(Load(kLetterMinimapLayout));
    XUI::CXUI_Wnd* pkMenu = manager->Activate(L"FRM_MINIMAP", false, L"")->GetControl(L"SFRM_SUB_MENU");
    letter = pkMenu->GetControl(L"IMG_LETTER");
    alarm = pkMenu->GetControl(L"IMG_LETTER_ALARM");
  }
  void TearDown() override {
    mail.Init();
    XuiTest::TearDown();
  }
  int32_t AlarmText() {
    int32_t iText = 0;
    // The alarm keeps the number of its text as custom data. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    EXPECT_TRUE(alarm->CopyCustomDataTo(&iText, sizeof(iText)));
    return iText;
  }
  QdMailMgr& mail = QdMailMgr::Instance();
  XUI::CXUI_Wnd* letter = nullptr;
  XUI::CXUI_Wnd* alarm = nullptr;
};

TEST_F(LetterAlarmTest, TheAlarmsLevelFollowsTheUnreadLettersAndHowFullTheMailboxIs) {
  struct Case {
    int32_t total;
    uint8_t unread;
    bool letterShown;
    int32_t level;
  };
  // The plain letter needs both no unread letter and a total below 75, hence the pair 74 and 75.
  // The level rises only with unread letters: 80 without any stays at 2, but with one it is 3, and
  // from 100 it is 4. A single unread letter in a mailbox of 10 shows the alarm at level 2.
  const Case kCases[] = {
      {10, 0, true, 2}, {74, 0, true, 2}, {75, 0, false, 2}, {80, 0, false, 2},
      {80, 1, false, 3}, {99, 4, false, 3}, {100, 1, false, 4}, {120, 1, false, 4}, {10, 1, false, 2},
  };
  for (const Case& c : kCases) {
    mail.m_iTotalCount = c.total;
    mail.m_byUnreadCount = c.unread;
    LetterAlarm::UpdateLetterAlarm();
    const std::string kCase = std::to_string(c.total) + "/" + std::to_string(c.unread);
    EXPECT_EQ(letter->VIsVisible(), c.letterShown) << kCase;
    EXPECT_EQ(alarm->VIsVisible(), !c.letterShown) << kCase;
    // The level picks both the image and the text: level 3 gives mnLT03.tga and text 983. Both are
    // set even while the alarm is hidden.
    EXPECT_EQ(alarm->ImgName(), L"../Data/6_ui/main/mnLT0" + std::to_wstring(c.level) + L".tga") << kCase;
    EXPECT_EQ(AlarmText(), 980 + c.level) << kCase;
  }
}

TEST_F(LetterAlarmTest, ANewLetterShowsTheAlarmInThePlainLettersPlace) {
  // The mailbox is empty after SetUp, so this gives the starting state with the plain letter on
  // show.
  LetterAlarm::UpdateLetterAlarm();
  ASSERT_TRUE(letter->VIsVisible());
  // The unread count is still 0 here, so the alarm appears because of the call itself and not
  // because of the counts.
  LetterAlarm::ShowLetterAlarm();
  EXPECT_FALSE(letter->VIsVisible());
  EXPECT_TRUE(alarm->VIsVisible());
  EXPECT_EQ(alarm->ImgName(), L"../Data/6_ui/main/mnLT02.tga");
}

}  // namespace
