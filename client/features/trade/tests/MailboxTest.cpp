/*
 * Builds server packets as hex text, feeds them to the mail manager through the packet dispatcher,
 * and checks the result in three places: the letters of the current page, the controls of the mail
 * window and the packets sent back. The string helpers nest, with letters inside a list, and the
 * layout supplies the control names that the manager and the fixture look up. The manager is a
 * singleton, so SetUp initialises it and lends it texts and script services, and TearDown takes
 * those global pointers away again. Pages run newest first, so row 0 holds the highest key.
 */
#include "client/features/trade/QdMailMgr.h"

#include <gtest/gtest.h>

#include <optional>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/QdBase_Item.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using markettest::DispatchReady;
using markettest::Guid;
using markettest::HexByte;
using markettest::GuidOf;
using markettest::Dispatch;
using markettest::Packet;

// Writes the value low byte first: 150 gives 96 and then seven zero bytes. The cast to unsigned
// keeps sign bits out of the shift. HexByte is handed the whole shifted number, so the result
// depends on it printing the low eight bits.
std::string Le64(int64_t i64Value) {
  std::string kHex;
  for (int i = 0; i < 8; ++i) kHex += HexByte(static_cast<int>(static_cast<uint64_t>(i64Value) >> (8 * i)));
  return kHex;
}

// A title of n letters "a".
std::string Title(int n) {
  // The length is one byte padded to a 32-bit count, so n has to stay below 256. A character takes
  // two bytes, low byte first.
  std::string kHex = HexByte(n) + "00 00 00 ";
  for (int i = 0; i < n; ++i) kHex += "61 00 ";
  return kHex;
}

// GUID bytes of the key, the key, sender "S", the title, no text, the
// flags, the payment byte, the money, a zero expiry and the item (number,
// count; no date, no blocks).
std::string Letter(int iKey, const std::string& kTitle = Title(1), int iFlags = 0, int iPayment = 0,
                   int64_t i64Money = 0, int iItemNo = 0) {
  // The GUID is the key's byte sixteen times over, which lets a test write Guid("05") for the
  // letter of key 5. Keys have to fit one byte for that.
  const std::string kGuid = HexByte(iKey);
  std::string kHex;
  for (int i = 0; i < 16; ++i) kHex += kGuid;
  kHex += Le64(iKey) + "01 00 00 00 53 00 " + kTitle + "00 00 00 00 " + HexByte(iFlags) + HexByte(iPayment) +
          Le64(i64Money) + Guid("00");
  // A non-zero item number, again one byte wide, also sets the 16-bit count to 1; zero writes an
  // empty item.
  kHex += Guid("00") + HexByte(iItemNo) + "00 00 00 " + (iItemNo != 0 ? "01 00 " : "00 00 ") + "00 00 00 00 00 00";
  return kHex;
}

// Result 0, total, unread, the letters of keys first..last.
std::string MailList(int iTotal, int iUnread, int iFirst, int iLast) {
  // Total and unread are single bytes, while the number of letters is 32 bits wide. The letters go
  // out in rising key order, so a page that reads newest first shows the manager's sorting and not
  // the order of arrival.
  std::string kHex = "00 " + HexByte(iTotal) + HexByte(iUnread) + HexByte(iLast - iFirst + 1) + "00 00 00 ";
  for (int i = iFirst; i <= iLast; ++i) kHex += Letter(i);
  return kHex;
}

std::string Row(int i) {
  return "<FORM ID=\"FRM_LETTER" + std::to_string(i) + "\" W=\"300\" H=\"20\">"
         "<FORM ID=\"IMG_LETTER\" W=\"10\" H=\"10\"/><CHECK_BUTTON ID=\"CBTN_CHECK\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_TITLE\" W=\"100\" H=\"10\"/><FORM ID=\"IMG_ARROW_RETURN\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_COIN0\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_COIN1\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_COIN2\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_DATE\" W=\"10\" H=\"10\"/></FORM>";
}

// The eight rows, FRM_LETTER0 to FRM_LETTER7, match the eight places of a page.
std::string Layout() {
  std::string kRows;
  for (int i = 0; i < 8; ++i) kRows += Row(i);
  return "<XUI><FORM ID=\"SFRM_POST\" W=\"400\" H=\"400\"><FORM ID=\"FRM_POST0\" W=\"400\" H=\"300\">" + kRows +
         "<FORM ID=\"SFRM_PAGE\" W=\"20\" H=\"10\"/></FORM><FORM ID=\"FRM_POST1\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_POST2\" W=\"10\" H=\"10\"/></FORM>"
         "<FORM ID=\"SFRM_LETTER\" W=\"300\" H=\"300\"><FORM ID=\"SFRM_TITLE_TEXT\" W=\"100\" H=\"10\"/>"
         "<FORM ID=\"SFRM_SDW\" W=\"100\" H=\"10\"/></FORM></XUI>";
}

class MailboxTest : public xuitest::XuiTest {
 protected:
  // Optional so that it can be made in SetUp, once the layout and the dispatcher are ready.
  // TearDown does not reset it; it goes with the fixture object.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(Layout()));
    ASSERT_TRUE(DispatchReady());
    trade.emplace();
    // Each text is its own number in angle brackets, so an expectation such as <956> names the
    // text that was looked up.
    for (int32_t iText : {906, 908, 956, 968, 980, 972, 998}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    mail.Init();
    // Letter requests carry this GUID first; it is the Guid("B0") of the expected bytes below.
    mail.m_kPostBoxGuid = GuidOf("B0");
    manager->Activate(L"SFRM_POST", false, L"");
  }
  void TearDown() override {
    // The services and the texts are members of this fixture, so both global pointers have to go
    // before the object does.
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    mail.m_kPostBoxGuid = Kt::GUID();
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  XUI::CXUI_Wnd* RowWnd(int i) {
    return manager->FindActive(L"SFRM_POST")->GetControl(L"FRM_POST0")->GetControl(L"FRM_LETTER" + std::to_wstring(i));
  }
  std::wstring RowText(int i, const wchar_t* pcChild) { return RowWnd(i)->GetControl(pcChild)->Text(); }
  std::wstring PageLabel() {
    return manager->FindActive(L"SFRM_POST")->GetControl(L"FRM_POST0")->GetControl(L"SFRM_PAGE")->Text();
  }
  // Asks the eight places of the current page in order and skips those without a letter, so a
  // short last page gives a short vector.
  std::vector<int64_t> PageKeys() {
    std::vector<int64_t> kKeys;
    for (int i = 0; i < 8; ++i) {
      tagMailLetterEx kLetter;
      if (mail.GetPageLetter(i, kLetter)) kKeys.push_back(kLetter.m_i64Key);
    }
    return kKeys;
  }
  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  QdMailMgr& mail = QdMailMgr::Instance();
  QdTextLookup texts;
  markettest::WarningRecorder services;
  markettest::LocalPlayer local;
  FakeUnit& player = local.player;
  PacketCapture capture;
};

using LetterKeys = std::vector<int64_t>;

TEST_F(MailboxTest, TheListThroughTheDispatcherShowsEightNewestFirstAndPagesLocallyWhenAllIsLoaded) {
  // Key 1 is named the oldest letter and the list below brings it, so nothing is left to fetch and
  // paging sends no request.
  mail.m_i64OldestKey = 1;
  Dispatch(16009, MailList(20, 20, 1, 20));
  EXPECT_EQ(PageKeys(), (LetterKeys{20, 19, 18, 17, 16, 15, 14, 13}));
  EXPECT_EQ(mail.GetPageLetterCount(), 8u);
  // Twenty letters at eight a page round up to three pages: 20 to 13, 12 to 5 and 4 to 1.
  EXPECT_EQ(PageLabel(), L"1/3");
  mail.NextMailPage();
  mail.NextMailPage();
  EXPECT_EQ(PageKeys(), (LetterKeys{4, 3, 2, 1}));
  EXPECT_EQ(PageLabel(), L"3/3");
  // Row 4 is the first past the page's four letters, and its title is blank.
  EXPECT_EQ(RowText(4, L"SFRM_TITLE"), L"");
  EXPECT_TRUE(Sent().empty());
  // Two of the page leave: the page keeps its last two.
  Dispatch(16013, "00 " + Le64(2) + "02 " + Guid("00"));
  Dispatch(16013, "00 " + Le64(1) + "02 " + Guid("00"));
  EXPECT_EQ(mail.m_iPage, 2);
  // Eighteen letters remain, and page 2 starts at the seventeenth, which is key 4.
  EXPECT_EQ(PageKeys(), (LetterKeys{4, 3}));
  EXPECT_EQ(mail.m_iTotalCount, 18);
  EXPECT_EQ(mail.m_byUnreadCount, 18);
  // Four more gone: sixteen letters, page 2 holds none and falls back.
  for (int iKey : {3, 4, 5, 6}) Dispatch(16013, "00 " + Le64(iKey) + "02 " + Guid("00"));
  // Keys 20 to 7 are left. Page 2 would start at a seventeenth letter that does not exist, so page
  // 1 shows the ninth onwards, key 12 down to 7.
  EXPECT_EQ(mail.m_iPage, 1);
  EXPECT_EQ(PageKeys(), (LetterKeys{12, 11, 10, 9, 8, 7}));
}

TEST_F(MailboxTest, PageLabelsUseTheServersTotal) {
  Dispatch(16009, "00 00 00 00 00 00 00");
  EXPECT_EQ(PageLabel(), L"1/1");
  mail.m_i64OldestKey = 1;
  Dispatch(16009, MailList(9, 0, 1, 9));
  EXPECT_EQ(PageLabel(), L"1/2");
  mail.NextMailPage();
  EXPECT_EQ(PageLabel(), L"2/2");
  EXPECT_EQ(PageKeys(), (LetterKeys{1}));
  mail.PrevMailPage();
  EXPECT_EQ(PageKeys().front(), 9);
}

TEST_F(MailboxTest, AListWhoseCountCannotFitIsRefusedWholeAndCountsDoNotWrap) {
  Dispatch(16009, MailList(2, 1, 1, 2));
  // 2^31 letters announced, one present.
  Dispatch(16009, "00 05 05 00 00 00 80 " + Letter(3));
  // The refused packet also said total 5 and unread 5. Neither is taken over, so the counts are
  // still those of the first list.
  EXPECT_EQ(PageKeys(), (LetterKeys{2, 1}));
  EXPECT_EQ(mail.m_iTotalCount, 2);
  EXPECT_EQ(mail.m_byUnreadCount, 1);
  // A repeated key keeps the stored letter.
  Dispatch(16009, "00 02 01 01 00 00 00 " + Letter(2, Title(3)));
  tagMailLetterEx kLetter;
  ASSERT_TRUE(mail.FindLetter(2, kLetter));
  EXPECT_EQ(kLetter.m_kTitle, L"a");
  // Unread 0 stays 0 when an unread letter is read; 255 stays 255 with a new one.
  mail.m_byUnreadCount = 0;
  Dispatch(16013, "00 " + Le64(2) + "01 " + Guid("00"));
  EXPECT_EQ(mail.m_byUnreadCount, 0);
  mail.m_byUnreadCount = 255;
  // Packet 16033 brings one letter without a result byte. The total goes from 2 to 3 although the
  // unread count is held at its ceiling.
  Dispatch(16033, Letter(7));
  EXPECT_EQ(mail.m_byUnreadCount, 255);
  EXPECT_EQ(mail.m_i64LastReqKey, 7);
  EXPECT_EQ(mail.m_iTotalCount, 3);
}

TEST_F(MailboxTest, RequestsOfTheListAndOfALetter) {
  mail.RequestMailList(0, -8);
  Dispatch(16009, MailList(1, 1, 5, 5));
  mail.OpenMail(0, RowWnd(0));
  ASSERT_EQ(Sent().size(), 2u);
  // Type 16006 low byte first, the 64-bit key, then -8 as the signed byte F8.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8"));
  // Mailbox, letter, action 1 (read).
  EXPECT_EQ(Sent()[1], vtest::HexBytes("8A 3E " + Guid("B0") + Guid("05") + "01"));
  EXPECT_EQ(manager->FindActive(L"SFRM_LETTER")->GetControl(L"SFRM_TITLE_TEXT")->Text(), L"a");
  // With letters loaded a key of 0 asks from the newest.
  mail.RequestMailList(0, -8);
  EXPECT_EQ(Sent()[2], vtest::HexBytes("86 3E 05 00 00 00 00 00 00 00 F8"));
}

TEST_F(MailboxTest, CoinsTitlesAndTheReturnedMark) {
  const std::string kList = "00 04 04 04 00 00 00 " + Letter(1, Title(15), 0, 0, 150) +
                            Letter(2, Title(16), 0x08, 0, 150) + Letter(3, Title(21), 0x14, 1, 10000) +
                            Letter(4, Title(2), 0x04);
  // Newest first puts key 4 in row 0 and key 1 in row 3, so the row is 4 minus the key.
  Dispatch(16009, kList);
  // Row 3 is key 1: 150 copper.
  EXPECT_EQ(RowText(3, L"FRM_COIN2"), L"50");
  EXPECT_EQ(RowText(3, L"FRM_COIN1"), L"1");
  EXPECT_EQ(RowText(3, L"FRM_COIN0"), L"0");
  EXPECT_TRUE(RowWnd(3)->GetControl(L"FRM_COIN0")->VIsVisible());
  // Fifteen characters still pass whole; the cut starts at sixteen.
  EXPECT_EQ(RowText(3, L"SFRM_TITLE"), std::wstring(15, L'a'));
  // Key 2: taken, so no coins; a 16-letter title is cut to 14.
  EXPECT_FALSE(RowWnd(2)->GetControl(L"FRM_COIN2")->VIsVisible());
  EXPECT_EQ(RowText(2, L"FRM_COIN2"), L"");
  EXPECT_EQ(RowText(2, L"SFRM_TITLE"), std::wstring(14, L'a') + L"...");
  // Key 3: returned and paid, both prefixes, the paid colour.
  EXPECT_EQ(RowText(1, L"FRM_COIN0").rfind(L"{C=", 0), 0u);
  // The two prefixes are five characters each, so the first ten hold both and the title behind
  // them stays out of the check.
  EXPECT_EQ(RowText(1, L"SFRM_TITLE").substr(0, 10), L"<980><906>");
  // Rows 0 and 1 have flags 0x04 and 0x14; the 0x04 they share is what brings the arrow.
  EXPECT_TRUE(RowWnd(0)->GetControl(L"IMG_ARROW_RETURN")->VIsVisible());
  EXPECT_TRUE(RowWnd(1)->GetControl(L"IMG_ARROW_RETURN")->VIsVisible());
  EXPECT_FALSE(RowWnd(3)->GetControl(L"IMG_ARROW_RETURN")->VIsVisible());
}

TEST_F(MailboxTest, AttachmentsAreTakenAndLettersWithThemAreNotDeleted) {
  // Key 1 money only; key 2 returned with a payment asked; key 3 paid on delivery.
  Dispatch(16009, "00 03 03 03 00 00 00 " + Letter(1, Title(1), 0, 0, 100) + Letter(2, Title(1), 0x04, 1, 500) +
                      Letter(3, Title(1), 0, 1, 500));
  // Row 2 is key 1, whose 100 copper is still attached, so the call returns -1, warns and sends
  // nothing.
  EXPECT_EQ(mail.DeleteMail(2), -1);
  EXPECT_EQ(services.warnings, std::vector<std::wstring>{L"<956>"});
  EXPECT_TRUE(Sent().empty());
  XUI::CXUI_Wnd* pkLetter = manager->Activate(L"SFRM_LETTER", false, L"");
  // The returned letter comes back without payment or question.
  int32_t iIndex = 1;
  // The letter window carries its place on the page as custom data, and GetAnnex works from that:
  // 1 is key 2 here, 0 is key 3.
  pkLetter->SetCustomData(&iIndex, sizeof(iIndex));
  mail.GetAnnex(pkLetter);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("8A 3E " + Guid("B0") + Guid("02") + "08"));
  // Paying 500 with no money is refused.
  iIndex = 0;
  pkLetter->SetCustomData(&iIndex, sizeof(iIndex));
  mail.GetAnnex(pkLetter);
  EXPECT_EQ(services.warnings.back(), L"<968>");
  EXPECT_EQ(Sent().size(), 1u);
  // Taken: the money-only letter may go.
  Dispatch(16013, "00 " + Le64(1) + "09 " + Guid("00"));
  // The same call as at the start now returns 1, since the answer with action 09 has marked the
  // attachment as taken.
  EXPECT_EQ(mail.DeleteMail(2), 1);
  EXPECT_EQ(Sent().back(), vtest::HexBytes("8A 3E " + Guid("B0") + Guid("01") + "02"));
}

// The window layer's letter icons read the page letters' attachments,
// newest letter first; a place past the page has none.
TEST_F(MailboxTest, TheIconsOfThePageReadItsLettersAttachments) {
  Dispatch(16009, "00 02 02 02 00 00 00 " + Letter(1, Title(1), 0, 0, 0, 77) + Letter(2));
  ASSERT_NE(FeaturePorts().shops, nullptr);
  QdBase_Item kItem;
  // Place 1 is the older letter, key 1, which has the item. Place 0 has a letter without one and
  // returns true with an empty item, while false means that no letter is there.
  ASSERT_TRUE(FeaturePorts().shops->PageLetterItem(1, kItem));
  EXPECT_EQ(kItem.ItemNo(), 77);
  EXPECT_EQ(kItem.Count(), 1);
  ASSERT_TRUE(FeaturePorts().shops->PageLetterItem(0, kItem));
  EXPECT_TRUE(kItem.IsEmpty());
  EXPECT_FALSE(FeaturePorts().shops->PageLetterItem(2, kItem));
  EXPECT_FALSE(FeaturePorts().shops->PageLetterItem(-1, kItem));
}

TEST_F(MailboxTest, CheckedRowsAreDeletedAndTheListAskedAgainWhenFewStay) {
  Dispatch(16009, MailList(3, 0, 1, 3));
  XUI::CXUI_Wnd* pkList = manager->FindActive(L"SFRM_POST")->GetControl(L"FRM_POST0");
  // Rows 0 and 2 of the three letters are keys 3 and 1.
  for (int i : {0, 2}) {
    dynamic_cast<XUI::CXUI_CheckButton*>(pkList->GetControl(L"FRM_LETTER" + std::to_wstring(i))->GetControl(L"CBTN_CHECK"))
        ->SetCheckState(true);
  }
  // Behind the write or mass-mail tab the letter list is hidden: nothing goes.
  pkList->VVisible(false);
  mail.DeleteCheckedMail();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(pkList->GetControl(L"FRM_LETTER0")->GetControl(L"CBTN_CHECK"))
                  ->GetCheckState());
  pkList->VVisible(true);
  mail.DeleteCheckedMail();
  // Two deletions and then one list request. The boxes kept their checks while the list was
  // hidden, so the second call finds them.
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("8A 3E " + Guid("B0") + Guid("03") + "02"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("8A 3E " + Guid("B0") + Guid("01") + "02"));
  // The last deleted key, eight letters.
  EXPECT_EQ(Sent()[2], vtest::HexBytes("86 3E 01 00 00 00 00 00 00 00 F8"));
}

}  // namespace
