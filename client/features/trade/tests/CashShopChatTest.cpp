/*
 * Enters the cash shop through a dispatched answer packet and leaves it again, checking which
 * station, mode and input type the chat ends up with. One loop runs the round trip for four
 * places, from no world at all to a house whose flag is 1, and only that last one expects station
 * 3 on leaving. The fixture works on process-wide singletons, so it records the chat's state at
 * construction and puts it back in TearDown. Script stubs record the party redraw that leaving
 * triggers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/NeutralDispatchRegistry.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Dispatch;

constexpr const char* kLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="400" H="300"><CHECK_BUTTON ID="CBTN_TAB0" W="10" H="10"/></FORM>
  <FORM ID="FRM_CASH_SHOP_BG" W="10" H="10"/>
</XUI>)";

// A field the shop may open on.
class FieldRegistry : public NeutralDispatchRegistry {
 public:
  bool HasWorld() override { return true; }
  bool IsGroundAttr(uint32_t) override { return false; }
};

// A house unit read from its hand-made head-and-tail bytes: flag byte 1.
void ReadFlaggedHouse(QdMyHome& kHouse) {
  const vtest::Bytes kBytes = vtest::Fixture("rules/player/tests/data/home_head_tail.hex");
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  kHouse.ReadFromPacket(kStream);
}

class CashShopChatTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    ASSERT_TRUE(markettest::DispatchReady());
    trade.emplace();
    boxes.Start();
    // Both stubs append a word to the script's boxes table, so boxes.Shown() can tell that each
    // function ran and in which order. They must exist before the shop is left, since leaving
    // calls them.
    boxes.RunScript(
        "function SetPartyIcon(w) boxes[#boxes + 1] = 'icon' end "
        "function ActivatePremiumUI() boxes[#boxes + 1] = 'premium' end");
    QdCashShop::Instance().Clear();
    Ports().registry = &field;
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    lwCashShop::ReleaseInputLock();
    QdHomeListMgr::Instance().SetCashShopOpen(false);
    QdCashShop::Instance().Clear();
    QdChatMgrClient& kChat = QdChatMgrClient::Instance();
    kChat.ArrangeChatWindows(savedInputType);
    kChat.SetChatMode(savedMode);
    // Setting a station turns the one it replaces into the previous station. The saved previous
    // station therefore goes in first and the saved current one second, which restores the pair;
    // the other order would leave them swapped.
    kChat.SetChatStation(savedPrevStation);
    kChat.SetChatStation(savedStation);
    boxes.Stop();
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }
  // Enters the shop from a content screen (station 1), the player chatting
  // to friends (mode 5), through a successful enter answer.
  void Enter() {
    QdChatMgrClient::Instance().SetChatStation(1);
    QdChatMgrClient::Instance().SetChatMode(5);
    QdHomeListMgr::Instance().SetCashShopOpen(true);
    Dispatch(16221, "00 00 00 00 00 00 00 00 00 00 00 00");
  }

  // These initialisers run while the fixture is constructed, ahead of SetUp and Enter, so they
  // hold the values from before the test changed anything.
  const uint32_t savedMode = QdChatMgrClient::Instance().GetChatMode();
  const int32_t savedStation = QdChatMgrClient::Instance().GetChatStation();
  const int32_t savedPrevStation = QdChatMgrClient::Instance().GetPreviousChatStation();
  const uint32_t savedInputType = QdChatMgrClient::Instance().GetChatInputType();
  std::optional<markettest::TradeInstallScope> trade;
  markettest::ScriptBoxes boxes;
  PacketCapture capture;
  markettest::LocalPlayer local;
  FieldRegistry field;
};

// The chat serves the shop's screen and, leaving, the place's; the mode the
// player chats in is never touched, so his lines are sent as before.
TEST_F(CashShopChatTest, TheShopChatsOnItsOwnScreenAndLeavingRestoresThePlacesScreen) {
  enum class Place { NoWorld, WorldWithoutHouse, UnflaggedHouse, FlaggedHouse };
  struct Case {
    Place place;
    int32_t leavingStation;
  } const cases[] = {{Place::NoWorld, 0}, {Place::WorldWithoutHouse, 0}, {Place::UnflaggedHouse, 0},
                     {Place::FlaggedHouse, 3}};
  for (const Case& c : cases) {
    std::unique_ptr<QdWorld> world;
    QdMyHome house;
    if (c.place == Place::FlaggedHouse) ReadFlaggedHouse(house);
    // A default-constructed house has flag 0 and the fixture bytes give 1. Checking it here keeps
    // the last two cases from silently testing the same house.
    ASSERT_EQ(house.GetHomeFlag(), c.place == Place::FlaggedHouse ? 1 : 0);
    if (c.place != Place::NoWorld) world = std::make_unique<QdWorld>();
    if (c.place == Place::UnflaggedHouse || c.place == Place::FlaggedHouse) world->CreateHome()->SetMyHome(&house);

    QdChatMgrClient& kChat = QdChatMgrClient::Instance();
    // Starts from an input type other than the shop's, so that the 1 expected after entering can
    // only come from the entry itself.
    kChat.ArrangeChatWindows(4);
    Enter();
    ASSERT_NE(manager->FindActive(L"FRM_CASH_SHOP"), nullptr) << int(c.place);
    EXPECT_EQ(kChat.GetChatStation(), 2) << int(c.place);
    EXPECT_EQ(kChat.GetPreviousChatStation(), 1) << "the screen before the shop is kept; " << int(c.place);
    EXPECT_EQ(kChat.GetChatMode(), 5u) << int(c.place);
    EXPECT_EQ(kChat.GetChatInputType(), 1u) << "the shop lays the chat out for \"/s\"; " << int(c.place);

    // Drops what was recorded so far and moves the input type from 1 to 3. The "icon premium" and
    // the 3 expected below then belong to the exit alone.
    boxes.Clear();
    kChat.ArrangeChatWindows(3);
    lwCashShop::ExitCashShop();
    EXPECT_EQ(kChat.GetChatStation(), c.leavingStation) << int(c.place);
    EXPECT_EQ(kChat.GetPreviousChatStation(), 2) << "the shop's screen is the one replaced; " << int(c.place);
    EXPECT_EQ(kChat.GetChatMode(), 5u) << int(c.place);
    EXPECT_EQ(kChat.GetChatInputType(), 3u) << "leaving keeps the input type the chat holds; " << int(c.place);
    EXPECT_EQ(boxes.Shown(), "icon premium") << "the party windows are redrawn; " << int(c.place);

    if (XUI::CXUI_Wnd* shop = manager->FindActive(L"FRM_CASH_SHOP")) shop->Close(false);
    // house is declared after world and so is destroyed first. The home must let go of its pointer
    // before the pass ends, or the world would be torn down while still pointing at a dead house.
    if (world != nullptr && world->GetHome() != nullptr) world->GetHome()->SetMyHome(nullptr);
  }
}

}  // namespace
