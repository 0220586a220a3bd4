// Asking another player for a duel: the ground, both players' refusals
// and the distance are checked before the ask-out box opens and the
// request goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/pvp/PvPDuel.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The tests ask for a duel through the chat seam that InstallPvP fills, then look at three
// results: the warnings told, the packets sent and the ask-out box. SetUp builds a case that is
// accepted, with player D asking player E on permitted ground, and the refusal test changes one
// condition at a time from there. Pilots, units and windows live in singletons, so TearDown
// removes them before the base fixture goes down.
class PvPDuelTest : public PvPFixture {
 protected:
  SendServiceScope sendScope_;  // first made, last gone
  void SetUp() override {
    PvPFixture::SetUp();
    static const bool kLoaded = ReadLayouts(
        "<XUI><FORM ID=\"BOX_PVP_ASKOUT\" W=\"100\" H=\"50\"><FORM ID=\"FRM_MESSAGE\" W=\"90\" H=\"10\"/>"
        "<FORM ID=\"SFRM_BG\" W=\"100\" H=\"40\"><FORM ID=\"SFRM_BG_COLOR\" W=\"100\" H=\"30\"/></FORM>"
        "<BUTTON ID=\"BTN_OK\" W=\"1\" H=\"1\"/><BUTTON ID=\"BTN_CANCEL\" W=\"1\" H=\"1\"/>"
        "<BUTTON ID=\"BTN_CANCEL2\" W=\"1\" H=\"1\"/></FORM></XUI>");
    ASSERT_TRUE(kLoaded);
    // Each warning's text is its own number, so the recorded line shows which warning was given.
    for (int32_t text : {201213, 201204, 201219, 201203, 201220}) texts_.SetText(text, std::to_wstring(text));
    // Filled with the name, the class text and the level, this gives "Bo Fighter 30?" in the box.
    texts_.SetText(200121, L"%s %s %d?");
    texts_.SetText(30001, L"Fighter");
    Ports().report = &report_;
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    // Ground on which a duel may be asked for; the refusal cases replace it with 0x01 and 0x2000.
    world_.attr = 0x11;
    mine_ = AddPlayer('D');
    theirs_ = AddPlayer('E');
    ASSERT_NE(mine_, nullptr);
    ASSERT_NE(theirs_, nullptr);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('D')));
    mine_->SetAbil(101, 100, false, false);
    // The cast to a reference throws if the unit is not a QdPlayer, so a wrong unit type stops the
    // setup here.
    auto& other = dynamic_cast<QdPlayer&>(*theirs_);
    other.SetClassOrLevelRaw(2, 1);
    other.SetClassOrLevelRaw(1, 30);
    theirs_->SetName(L"Bo");
  }
  void TearDown() override {
    // The box is called in front: the closing of every window leaves it,
    // and a closed window goes at the next display.
    XUI::CXUI_Manager::Instance().Close(L"BOX_PVP_ASKOUT");
    XUI::CXUI_Manager::Instance().VDisplay();
    QdPilotMan::Get().ClearPlayer();
    // Only after ClearPlayer, as D is the current player's pilot. The units are flushed next, and
    // mine_ and theirs_ must not be used from then on.
    for (char n : {'D', 'E'}) QdPilotMan::Get().RemovePilot(GuidNo(n));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    PvPFixture::TearDown();
  }
  // Joins the recorded lines without a separator and empties the recorder, so every case is judged
  // on its own warnings; two warnings would run together and fail the comparison. Narrowing
  // character by character suits the plain ASCII texts used here.
  std::string Told() {
    std::string text;
    for (const std::wstring& line : report_.lines) text += std::string(line.begin(), line.end());
    report_.lines.clear();
    return text;
  }

  FakeWorld world_;
  ReportRecorder report_;
  std::vector<std::string> sent_;
  // Borrowed from the pilots that AddPlayer inserted; the fixture never deletes them.
  CUnit* mine_ = nullptr;
  CUnit* theirs_ = nullptr;
};

TEST_F(PvPDuelTest, ARefusingGroundOrPlayerIsToldAndNothingIsAsked) {
  struct Case {
    uint32_t attr;
    int32_t theirRefusal;
    int32_t myRefusal;
    const char* told;
  };
  // The first two cases fail on the ground alone. In the others the ground is good and one player
  // refuses, where 1 and -1 lead to different warnings and each side has its own pair.
  const Case cases[] = {
      {0x01, 0, 0, "warn 201213"}, {0x2000, 0, 0, "warn 201213"}, {0x11, 1, 0, "warn 201204"},
      {0x11, -1, 0, "warn 201219"}, {0x11, 0, 1, "warn 201203"}, {0x11, 0, -1, "warn 201220"},
  };
  for (const Case& c : cases) {
    world_.attr = c.attr;
    // Both refusals are written every time, zeros included, so nothing carries over from the case
    // before.
    theirs_->SetAbil(1103, c.theirRefusal, false, false);
    mine_->SetAbil(1103, c.myRefusal, false, false);
    ChatSeams::Get().requestDuel(GuidNo('E'));
    EXPECT_EQ(Told(), c.told) << c.attr << " " << c.theirRefusal << " " << c.myRefusal;
    // sent_ is not cleared between cases, so one stray request also fails all the cases after it.
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"BOX_PVP_ASKOUT"), nullptr);
  }
}

TEST_F(PvPDuelTest, AnAcceptedRequestOpensTheBoxWithItsWithdrawalReady) {
  ChatSeams::Get().requestDuel(GuidNo('E'));
  EXPECT_EQ(Told(), "");
  // Exactly one packet, its two type bytes followed by the GUID of E, the player asked.
  ASSERT_EQ(sent_, std::vector<std::string>{"8877" "0E" + std::string(30, '0')});
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"BOX_PVP_ASKOUT");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Bo Fighter 30?");
  XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE");
  // The band is SFRM_BG_COLOR, 30 high in the layout. A text 12 high would sit at (30 - 12) / 2 =
  // 9.
  EXPECT_EQ(message->Location().y, (30 - message->StyleTextSize().y) / 2) << "in the middle of the 30-high band";
  // The asking side has nothing to accept, so OK is hidden and BTN_CANCEL2 offers the withdrawal.
  EXPECT_FALSE(box->GetControl(L"BTN_OK")->VIsVisible());
  XUI::CXUI_Wnd* withdraw = box->GetControl(L"BTN_CANCEL2");
  EXPECT_TRUE(withdraw->VIsVisible());
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(withdraw->GetCustomDataVector(bytes));
  // The button already holds the complete withdrawal packet, type and GUID; the single entry in
  // sent_ shows it has not gone out.
  EXPECT_EQ(Hex(bytes.data(), bytes.size()), "8977" "0E" + std::string(30, '0'));

  // The box is still open from the first request, so the count stays at 1.
  ChatSeams::Get().requestDuel(GuidNo('E'));
  EXPECT_EQ(sent_.size(), 1u) << "an open box asks nothing more";
}

}  // namespace
