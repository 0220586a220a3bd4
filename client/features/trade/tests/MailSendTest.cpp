/*
 * Tests letters from the typed text to the bytes sent: coin amounts, the layout of the send
 * request, single letters, mass mail and replies. The form tests fill real controls from a small
 * layout, call QdMailMgr and read the captured packets or the recorded warnings. The wallet is
 * ability 513, and a letter's postage of 30 comes on top of the money it carries. Text numbers are
 * resolved through g_pkTT, which each fixture points at its own table and resets before that table
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/CoinAmount.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/tagMailSendReq.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Guid;
using markettest::GuidOf;
using markettest::Packet;

// The market's coin edits hold digits only; a letter's coins are read as
// the C runtime reads a number (leading digits count, a text without them is
// 0). Both refuse a negative coin and a sum past 64 bits.
TEST(CoinAmountTest, ThreeEditsMakeOneAmountOrNone) {
  struct Case {
    const wchar_t* gold;
    const wchar_t* silver;
    const wchar_t* copper;
    // What CoinAmount gives for the digits-only reading; nullopt is a refusal and differs from 0,
    // the amount of three empty edits.
    std::optional<int64_t> plain;
    // What TypedCoinAmount gives for the same three texts.
    std::optional<int64_t> typed;
  };
  // Gold counts 10000, silver 100 and copper 1, so 1, 2, 3 make 10203, and the typed " 7", "3 4",
  // "09" make 70000 + 300 + 9 = 70309. The last row reaches INT64_MAX exactly (922337203685477 *
  // 10000 + 5800 + 7); one more gold, as in the row with 922337203685478, no longer fits and has
  // to be refused instead of wrapping.
  const Case kCases[] = {
      {L"1", L"2", L"3", 10203, 10203},
      {L"12", L"34", L"56", 123456, 123456},
      {L"", L"", L"", 0, 0},
      {L"", L"", L"70", 70, 70},
      {L"-5", L"", L"", std::nullopt, std::nullopt},
      {L"", L"5x", L"", std::nullopt, 500},
      {L"12x", L"", L"", std::nullopt, 120000},
      {L"x12", L"5", L"", std::nullopt, 500},
      {L" 7", L"3 4", L"09", std::nullopt, 70309},
      {L"922337203685478", L"", L"", std::nullopt, std::nullopt},
      {L"99999999999999999999", L"", L"", std::nullopt, std::nullopt},
      {L"922337203685477", L"58", L"07", INT64_MAX, INT64_MAX},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CoinAmount(c.gold, c.silver, c.copper), c.plain) << c.gold << "|" << c.silver;
    EXPECT_EQ(TypedCoinAmount(c.gold, c.silver, c.copper), c.typed) << c.gold << "|" << c.silver;
  }
}

TEST(MailSendReqTest, TheRequestBytes) {
  tagMailSendReq kReq;
  // Receiver, title and text stay empty, so each appears in the packet as nothing but a four-byte
  // length of 0.
  kReq.m_kPostBoxGuid = GuidOf("B0");
  kReq.m_kItemPos = SItemPos(1, 4);
  kReq.m_i64Money = 10203;
  kReq.m_byPayment = 1;
  Kt::Stream kPacket;
  kReq.WriteSendReq(kPacket);
  EXPECT_EQ(vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()),
            vtest::HexBytes("82 3E " + Guid("B0") + "00 00 00 00  00 00 00 00  00 00 00 00  01 04 "
                            "DB 27 00 00 00 00 00 00  01"));
  // 2 bytes of type, 16 of mailbox, 12 for three empty strings, 2 of item position, 8 of money and
  // 1 of payment make 41.
  EXPECT_EQ(kPacket.Size(), 41u);
}

TEST(MailSendReqTest, MassCountersStayWithinASeventyTwoCellPage) {
  QdMailMgr kMail;
  // The call returns the page's new count, held between 0 and 72: 10 + 80 gives 72, and 72 - 100
  // gives 0. Pages 4 and -1 do not exist, so they return 0 and leave the total alone. Adding
  // INT32_MAX to the 3 on page 1 must not overflow before the limit is applied.
  EXPECT_EQ(kMail.AddMassItemCount(2, 10), 10);
  EXPECT_EQ(kMail.AddMassItemCount(2, 80), 72);
  EXPECT_EQ(kMail.AddMassItemCount(1, 3), 3);
  EXPECT_EQ(kMail.GetMassItemCount(), 75);
  EXPECT_EQ(kMail.AddMassItemCount(2, -100), 0);
  EXPECT_EQ(kMail.AddMassItemCount(4, 1), 0);
  EXPECT_EQ(kMail.AddMassItemCount(-1, 1), 0);
  EXPECT_EQ(kMail.AddMassItemCount(1, INT32_MAX), 72);
  EXPECT_EQ(kMail.GetMassItemCount(), 72);
}

constexpr const char* kWriteLayout = R"(<XUI><FORM ID="SFRM_POST" W="400" H="400">
  <FORM ID="FRM_POST1" W="400" H="300">
    <EDIT ID="EDT_TO" W="100" H="20"/><EDIT ID="EDT_TITLE" W="100" H="20"/><EDIT ID="MEDT_CONTENTS" W="100" H="20"/>
    <CHECK_BUTTON ID="CBTN_SEND_MONEY" W="10" H="10"/><CHECK_BUTTON ID="CBTN_REQ_MONEY" W="10" H="10"/>
    <EDIT ID="EDT_COIN0" W="30" H="20"/><EDIT ID="EDT_COIN1" W="30" H="20"/><EDIT ID="EDT_COIN2" W="30" H="20"/>
  </FORM></FORM></XUI>)";

// Fixture for the single letter form. SendMail is given the inner FRM_POST1 and finds its edits
// and check buttons there by id.
class MailSendTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kWriteLayout));
    // Each text is its own number in angle brackets, so a recorded warning such as "<985>" tells
    // which text was chosen.
    for (int32_t iText : {941, 942, 951, 985, 995}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    player.SetName(L"Me");
    mail.m_kPostBoxGuid = GuidOf("B0");
    form = manager->Activate(L"SFRM_POST", false, L"")->GetControl(L"FRM_POST1");
  }
  void TearDown() override {
    // The globals point at members of this fixture and must be cleared before those are destroyed.
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  void Type(const wchar_t* pcEdit, const std::wstring& kText) {
    dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(pcEdit))->SetEditText(kText, false);
  }
  // Sets receiver, title, copper and the payment box but leaves gold, silver and the letter's text
  // as they are. SendMail empties the form on success, so fill it again before each letter.
  void Fill(const std::wstring& kTo, const std::wstring& kCopper, bool bAskPayment) {
    Type(L"EDT_TO", kTo);
    Type(L"EDT_TITLE", L"hi");
    Type(L"EDT_COIN2", kCopper);
    dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"CBTN_REQ_MONEY"))->SetCheckState(bAskPayment);
  }

  QdMailMgr mail;
  QdTextLookup texts;
  markettest::WarningRecorder services;
  markettest::LocalPlayer local;
  // Bound to the unit inside local, so it has to be declared after it.
  FakeUnit& player = local.player;
  PacketCapture capture;
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(MailSendTest, MoneyAndPostageMustBothBeAffordable) {
  player.SetAbil64(513, 100, false, false);
  // 71 copper and 30 postage make 101, one more than the wallet holds; 70 and 30 make exactly 100
  // and pass.
  Fill(L"You", L"71", false);
  EXPECT_FALSE(mail.SendMail(form));
  EXPECT_EQ(services.warnings, std::vector<std::wstring>{L"<985>"});
  Fill(L"You", L"70", false);
  EXPECT_TRUE(mail.SendMail(form));
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // "You", "hi", no text, no item, 70 copper sent.
  EXPECT_EQ(PacketCapture::Sent()[0],
            vtest::HexBytes("82 3E " + Guid("B0") + "03 00 00 00 59 00 6F 00 75 00  02 00 00 00 68 00 69 00 "
                            "00 00 00 00  00 00  46 00 00 00 00 00 00 00  00"));
  // The form is emptied once the letter leaves.
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"EDT_TO"))->EditText(), L"");
}

// "12x" sends 12 copper, a text without leading digits none.
TEST_F(MailSendTest, ACoinTextSendsItsLeadingDigits) {
  player.SetAbil64(513, 100, false, false);
  const std::pair<const wchar_t*, const char*> kCases[] = {{L"12x", "0C"}, {L"x12", "00"}};
  for (const auto& [pcCopper, pcByte] : kCases) {
    PacketCapture::Sent().clear();
    // Filled on every pass, because the letter sent in the previous one emptied the form.
    Fill(L"You", pcCopper, false);
    EXPECT_TRUE(mail.SendMail(form)) << pcCopper;
    ASSERT_EQ(PacketCapture::Sent().size(), 1u);
    EXPECT_EQ(PacketCapture::Sent()[0],
              vtest::HexBytes("82 3E " + Guid("B0") + "03 00 00 00 59 00 6F 00 75 00  02 00 00 00 68 00 69 00 "
                              "00 00 00 00  00 00 " + std::string(pcByte) + " 00 00 00 00 00 00 00  00"))
        << pcCopper;
  }
}

TEST_F(MailSendTest, RefusedLettersSendNothing) {
  struct Case {
    int64_t wallet;
    const wchar_t* to;
    const wchar_t* copper;
    bool askPayment;
    const wchar_t* warning;
  };
  // In order: a wallet of 29 cannot pay the postage of 30; the receiver is the player; payment is
  // asked without an item; the amount is negative; the amount does not fit into 64 bits. The last
  // two give the same warning as too little money.
  const Case kCases[] = {
      {29, L"You", L"", false, L"<942>"},
      {100, L"Me", L"", false, L"<951>"},
      {100, L"You", L"5", true, L"<941>"},      // payment on delivery needs an item
      {100, L"You", L"-5", false, L"<985>"},
      {100, L"You", L"99999999999999999999", false, L"<985>"},
  };
  for (const Case& c : kCases) {
    services.warnings.clear();
    player.SetAbil64(513, c.wallet, false, false);
    Fill(c.to, c.copper, c.askPayment);
    EXPECT_FALSE(mail.SendMail(form)) << c.copper;
    EXPECT_EQ(services.warnings, std::vector<std::wstring>{c.warning}) << c.copper;
  }
  // Checked after the loop, so a packet from any of the cases would show up here.
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

}  // namespace

namespace {

// The mass-mail form: four pages of 72 cells in the inventory list's element.
std::string MassLayout() {
  std::string kPages;
  // Page and cell numbers are part of the control ids, so page 2, cell 5 is FRM_INVEN2 /
  // SFRM_ITEM5. Each cell has its own CBTN_CHECK, which is found through the cell and not through
  // the page.
  for (int iPage = 0; iPage < 4; ++iPage) {
    kPages += "<FORM ID=\"FRM_INVEN" + std::to_string(iPage) + "\" W=\"300\" H=\"300\">";
    for (int iCell = 0; iCell < 72; ++iCell) {
      kPages += "<FORM ID=\"SFRM_ITEM" + std::to_string(iCell) + "\" W=\"10\" H=\"10\">"
                "<CHECK_BUTTON ID=\"CBTN_CHECK\" W=\"10\" H=\"10\"/></FORM>";
    }
    kPages += "</FORM>";
  }
  return "<XUI><FORM ID=\"INV_PAGES\" W=\"300\" H=\"300\">" + kPages +
         "</FORM><FORM ID=\"SFRM_POST\" W=\"400\" H=\"400\">"
         "<CHECK_BUTTON ID=\"CBTN_POST0\" W=\"10\" H=\"10\"/><CHECK_BUTTON ID=\"CBTN_POST1\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_POST0\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_POST1\" W=\"400\" H=\"300\"><EDIT ID=\"EDT_TO\" W=\"100\" H=\"20\"/>"
         "<EDIT ID=\"EDT_TITLE\" W=\"100\" H=\"20\"/></FORM>"
         "<FORM ID=\"FRM_POST2\" W=\"400\" H=\"300\"><EDIT ID=\"EDT_TO\" W=\"100\" H=\"20\"/>"
         "<EDIT ID=\"EDT_TITLE\" W=\"100\" H=\"20\"/><LIST ID=\"LST_INV\" W=\"300\" H=\"300\" ELEMENT_ID=\"INV_PAGES\"/>"
         "</FORM></FORM>"
         "<FORM ID=\"SFRM_LETTER\" W=\"300\" H=\"300\"><FORM ID=\"FRM_FROM\" W=\"100\" H=\"10\"/></FORM></XUI>";
}

// Fixture for the form with both writing pages: FRM_POST1 for a single letter or a reply and
// FRM_POST2 for mass mail.
class MassMailTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(MassLayout()));
    texts.SetText(930, L"Re: ");
    g_pkTT = &texts;
    player.SetName(L"Me");
    // Enough for the postage of many letters, so that money plays no part in these tests.
    player.SetAbil64(513, 100000, false, false);
    post = manager->Activate(L"SFRM_POST", false, L"");
    form = post->GetControl(L"FRM_POST2");
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(form->GetControl(L"LST_INV"));
    // The list creates its element per item, so one item has to be added before the four inventory
    // pages exist at all.
    pages = pkList->AddItem(L"", 0)->pWnd;
  }
  void TearDown() override {
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  // Ticks the cell and raises the page's counter. The manager keeps that count apart from the
  // check buttons, so both have to change together.
  void Check(int iPage, int iCell) {
    XUI::CXUI_Wnd* pkCell = pages->GetControl(L"FRM_INVEN" + std::to_wstring(iPage))
                                ->GetControl(L"SFRM_ITEM" + std::to_wstring(iCell));
    dynamic_cast<XUI::CXUI_CheckButton*>(pkCell->GetControl(L"CBTN_CHECK"))->SetCheckState(true);
    mail.AddMassItemCount(iPage, 1);
  }
  // Takes the form as a parameter because FRM_POST1 and FRM_POST2 hold edits with the same ids.
  void Type(XUI::CXUI_Wnd* pkForm, const wchar_t* pcEdit, const std::wstring& kText) {
    dynamic_cast<XUI::CXUI_Edit*>(pkForm->GetControl(pcEdit))->SetEditText(kText, false);
  }
  // The title of a sent request: after the type, the mailbox and the receiver "You".
  static std::wstring SentTitle(const vtest::Bytes& kBytes) {
    Kt::Stream kPacket;
    kPacket.Push(kBytes.data(), kBytes.size());
    uint16_t wType = 0;
    Kt::GUID kBox;
    std::wstring kTo;
    std::wstring kTitle;
    // Pops in the order in which the request is written; each string's length decides where the
    // next field starts, so none can be skipped. What follows the title is left unread.
    kPacket.Pop(wType);
    kPacket.Pop(kBox);
    kPacket.Pop(kTo);
    kPacket.Pop(kTitle);
    return kTitle;
  }

  QdMailMgr mail;
  QdTextLookup texts;
  markettest::LocalPlayer local;
  FakeUnit& player = local.player;
  PacketCapture capture;
  XUI::CXUI_Wnd* post = nullptr;
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* pages = nullptr;
};

TEST_F(MassMailTest, EachCheckedItemGoesAsALetterNumberedWithinTwentyFourUnits) {
  Type(form, L"EDT_TO", L"You");
  // Longer than the limit of 24 units, so room for the number has to be cut from the title: "(1)"
  // leaves 21 units and "(10)" leaves 20.
  Type(form, L"EDT_TITLE", std::wstring(30, L't'));
  for (int iCell = 0; iCell < 9; ++iCell) Check(0, iCell);
  Check(2, 5);
  ASSERT_TRUE(mail.SendMassMail(form));
  ASSERT_EQ(PacketCapture::Sent().size(), 10u);
  EXPECT_EQ(SentTitle(PacketCapture::Sent()[0]), std::wstring(21, L't') + L"(1)");
  EXPECT_EQ(SentTitle(PacketCapture::Sent()[2]), std::wstring(21, L't') + L"(3)");
  EXPECT_EQ(SentTitle(PacketCapture::Sent()[9]), std::wstring(20, L't') + L"(10)");
  // The tenth is category 2, cell 5: inventory kind 3, slot 5.
  const vtest::Bytes& kLast = PacketCapture::Sent()[9];
  // The packet ends with kind, slot, eight bytes of money and one of payment, so the kind is 11
  // bytes from the end and the slot 10. Category 2 becomes kind 3, one higher.
  EXPECT_EQ(kLast[kLast.size() - 11], 3);
  EXPECT_EQ(kLast[kLast.size() - 10], 5);
  // Sending also clears the counters, so the next mass mail starts from nothing checked.
  EXPECT_EQ(mail.GetMassItemCount(), 0);
}

TEST_F(MassMailTest, NothingCheckedSendsNothingButResetsTheForm) {
  Type(form, L"EDT_TO", L"You");
  Type(form, L"EDT_TITLE", L"t");
  // No checked item is not a failure: the call answers true and empties the edits just as after a
  // real send.
  EXPECT_TRUE(mail.SendMassMail(form));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"EDT_TO"))->EditText(), L"");
}

TEST_F(MassMailTest, AReplyAddressesTheSenderUnderACutTitle) {
  // A list with one letter, whose sender is "S" and whose title is 30 times "a": 1E is the length
  // 30, and the lambda writes each character as 61 00.
  Kt::Stream kList = Packet("00 01 00 01 00 00 00 " + Guid("07") + "07 00 00 00 00 00 00 00 01 00 00 00 53 00 " +
                            "1E 00 00 00 " + [] {
                              std::string kHex;
                              for (int i = 0; i < 30; ++i) kHex += "61 00 ";
                              return kHex;
                            }() + "00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + Guid("00") + Guid("00") +
                            "00 00 00 00 00 00 00 00 00 00 00 00");
  mail.ProcessPacket(16009, kList);
  // Shown first so that the check further down, that the reply hides this page, has something to
  // prove.
  post->GetControl(L"FRM_POST0")->VVisible(true);
  mail.MakeMailList(nullptr, true);
  XUI::CXUI_Wnd* pkLetter = manager->Activate(L"SFRM_LETTER", false, L"");
  pkLetter->GetControl(L"FRM_FROM")->VSetText(L"S");
  // The letter window carries the index of its letter as custom data. With a single letter in the
  // list, 1 is already past the end and 0 is the valid one.
  int32_t iIndex = 1;
  pkLetter->SetCustomData(&iIndex, sizeof(iIndex));
  mail.ReplyMail(pkLetter);
  EXPECT_FALSE(pkLetter->IsClosed()) << "an index past the letters does nothing";
  iIndex = 0;
  pkLetter->SetCustomData(&iIndex, sizeof(iIndex));
  mail.ReplyMail(pkLetter);
  XUI::CXUI_Wnd* pkWrite = post->GetControl(L"FRM_POST1");
  // The title is cut to its first 21 units and the text 930 is put in front, so the edit holds 25
  // units in all.
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(pkWrite->GetControl(L"EDT_TITLE"))->EditText(), L"Re: " + std::wstring(21, L'a'));
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(pkWrite->GetControl(L"EDT_TO"))->EditText(), L"S");
  // A reply also switches the post window from the list page to the writing page, moves the check
  // to the matching tab and closes the letter.
  EXPECT_TRUE(pkWrite->VIsVisible());
  EXPECT_FALSE(post->GetControl(L"FRM_POST0")->VIsVisible());
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(post->GetControl(L"CBTN_POST1"))->GetCheckState());
  EXPECT_TRUE(pkLetter->IsClosed());
}

}  // namespace
