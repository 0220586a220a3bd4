#include <gtest/gtest.h>

#include <optional>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/CoinAmount.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/tagMailSendReq.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using markettest::Guid;
using markettest::GuidOf;

TEST(CoinAmountTest, ThreeEditsMakeOneAmountOrNone) {
  struct Case {
    const wchar_t* gold;
    const wchar_t* silver;
    const wchar_t* copper;
    std::optional<int64_t> copperTotal;
  };
  const Case kCases[] = {
      {L"1", L"2", L"3", 10203},
      {L"12", L"34", L"56", 123456},
      {L"", L"", L"", 0},
      {L"", L"", L"70", 70},
      {L"-5", L"", L"", std::nullopt},
      {L"", L"5x", L"", std::nullopt},
      {L"922337203685478", L"", L"", std::nullopt},
      {L"99999999999999999999", L"", L"", std::nullopt},
      {L"922337203685477", L"58", L"07", INT64_MAX},
  };
  for (const Case& c : kCases) EXPECT_EQ(CoinAmount(c.gold, c.silver, c.copper), c.copperTotal) << c.gold;
}

TEST(MailSendReqTest, TheRequestBytes) {
  tagMailSendReq kReq;
  kReq.m_kPostBoxGuid = GuidOf("B0");
  kReq.m_kItemPos = SItemPos(1, 4);
  kReq.m_i64Money = 10203;
  kReq.m_byPayment = 1;
  Kt::Stream kPacket;
  kReq.WriteSendReq(kPacket);
  EXPECT_EQ(vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()),
            vtest::HexBytes("82 3E " + Guid("B0") + "00 00 00 00  00 00 00 00  00 00 00 00  01 04 "
                            "DB 27 00 00 00 00 00 00  01"));
  EXPECT_EQ(kPacket.Size(), 41u);
}

TEST(MailSendReqTest, MassCountersStayWithinASeventyTwoCellPage) {
  QdMailMgr kMail;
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

class MailSendTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kWriteLayout));
    for (int32_t iText : {941, 942, 951, 985, 995}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    player.SetName(L"Me");
    pilot.unit = &player;
    registry.pilot = &pilot;
    IPilotRegistry::SetCurrent(&registry);
    mail.m_kPostBoxGuid = GuidOf("B0");
    form = manager->Activate(L"SFRM_POST", false, L"")->GetControl(L"FRM_POST1");
  }
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  void Type(const wchar_t* pcEdit, const std::wstring& kText) {
    dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(pcEdit))->SetEditText(kText, false);
  }
  void Fill(const std::wstring& kTo, const std::wstring& kCopper, bool bAskPayment) {
    Type(L"EDT_TO", kTo);
    Type(L"EDT_TITLE", L"hi");
    Type(L"EDT_COIN2", kCopper);
    dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"CBTN_REQ_MONEY"))->SetCheckState(bAskPayment);
  }

  QdMailMgr mail;
  QdTextLookup texts;
  markettest::WarningRecorder services;
  FakeUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  PacketCapture capture;
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(MailSendTest, MoneyAndPostageMustBothBeAffordable) {
  player.SetAbil64(513, 100, false, false);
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

TEST_F(MailSendTest, RefusedLettersSendNothing) {
  struct Case {
    int64_t wallet;
    const wchar_t* to;
    const wchar_t* copper;
    bool askPayment;
    const wchar_t* warning;
  };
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
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

}  // namespace
