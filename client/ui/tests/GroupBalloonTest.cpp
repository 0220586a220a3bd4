/*
 * Checks the title balloons over the leaders of parties and expeditions: their layout, when they
 * are hidden, what a click on them does and who owns them. A test takes a balloon from its
 * manager, gives it a leader and a title, and draws it. Drawing computes the screen area that the
 * layout checks and the clicks then use, so it has to come first. Join requests end up in the
 * recorded services, where the tests count them.
 */
#include <gtest/gtest.h>

#include "client/app/QdInput.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdActorOverlays.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Party title balloons over leaders whose name node stands at world
// (10, 0, -52), 12 units under the plate's anchor at screen (64, 88).
class GroupBalloonTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // The title is measured in this font, and the width of the plate depends on that measure.
    ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Chat", uitest::kDejaVuSansFont, 12), nullptr);
    Image("6_UI/community/PartyTitleBalloon.dds", 64, 64);
    Image("6_UI/community/PartyIcon.tga", 64, 64);
    Image("6_UI/expedition/epTitlebg.dds", 64, 64);
    Image("6_UI/expedition/epTitleImg.tga", 64, 64);
    services_.player = &player_;
  }
  void TearDown() override {
    // Both managers are singletons, and their balloons point at actors of the fixture, so they are
    // emptied before the base fixture is torn down. The mouse position is global as well.
    QdPartyBalloonMgr::Instance().Clear();
    QdExpeditionBalloonMgr::Instance().Clear();
    XUI::Globals().mousePos = POINT3INT();
    OverlayTest::TearDown();
  }
  // Gives 1 when the balloon was drawn and 0 when it was hidden.
  uint32_t Draw(QdPartyBalloon& balloon) {
    BeginFrame();
    const int32_t drawn = balloon.Draw(&renderer_.Wrapper(), world_.camera);
    EndFrame();
    return static_cast<uint32_t>(drawn);
  }
  // The position goes in through the global mouse state and only the key through the input. The
  // result tells whether the balloon took the click.
  bool Click(QdPartyBalloon& balloon, int x, int y, uint32_t key = QdPartyBalloon::CLICK_KEY) {
    XUI::Globals().mousePos = POINT3INT(x, y, 0);
    QdInput input;
    input.SetUKey(key);
    return balloon.ProcessInput(input);
  }
  uitest::OverlayPlayer player_;
};

TEST_F(GroupBalloonTest, ThePlateStretchesOneSliceAcrossTheTitle) {
  FakeActor& leader = Actor(NiPoint3(10, 0, -52));
  QdPartyBalloon* balloon = QdPartyBalloonMgr::Instance().CreateNode();
  balloon->SetActor(&leader);
  const Kt::GUID party = Kt::GUID::Create();
  EXPECT_TRUE(balloon->SetNewTitle(L"Go", party, true));
  EXPECT_FALSE(balloon->SetNewTitle(L"Go", party, true)) << "nothing changed";
  const POINT2 text = balloon->Text()->GetSize();
  ASSERT_EQ(Draw(*balloon), 1u);
  // The plate is centred on column 64, and its lower edge ends one text height above the anchor at
  // row 88.
  const int32_t x = 64 - (text.x + 96) / 2, y = 88 - (text.y + 57);
  const win32::RECT& area = balloon->GetScreenRect();
  EXPECT_EQ(area.left, x);
  EXPECT_EQ(area.top, y);
  EXPECT_EQ(area.right - area.left, text.x + 96);
  EXPECT_EQ(area.bottom - area.top, 57);
  NiScreenTexture* plate = balloon->Plate();
  // Each cap is 28 pixels wide, with slices of one pixel between them. A title 20 pixels wide
  // gives 60 slices, 62 rectangles and a plate of 28 + 60 + 28 = 116 pixels, which is 20 + 96.
  ASSERT_EQ(plate->GetNumScreenRects(), static_cast<uint32_t>(text.x + 42)) << "two caps and tw + 40 slices";
  const NiScreenTexture::ScreenRect& slice = plate->GetScreenRect(1);
  EXPECT_EQ(slice.m_sPixLeft, x + 28);
  EXPECT_EQ(slice.m_usPixWidth, 1);
  // Every slice comes from texture column 28, just after the left cap; the right cap begins at
  // column 29.
  EXPECT_EQ(slice.m_usTexLeft, 28);
  const NiScreenTexture::ScreenRect& cap = plate->GetScreenRect(plate->GetNumScreenRects() - 1);
  EXPECT_EQ(cap.m_sPixLeft, x + text.x + 68);
  EXPECT_EQ(cap.m_usTexLeft, 29);
  const NiScreenTexture::ScreenRect& icon = balloon->Icon()->GetScreenRect(0);
  EXPECT_EQ(icon.m_sPixLeft, x + 26);
  EXPECT_EQ(icon.m_sPixTop, y + 12);
  EXPECT_EQ(icon.m_usPixWidth, 39);
  EXPECT_EQ(icon.m_usPixHeight, 33);
}

TEST_F(GroupBalloonTest, BalloonsHideOverHidingGroundsAndFarLeaders) {
  FakeActor& leader = Actor(NiPoint3(10, 0, -52));
  QdPartyBalloonMgr& manager = QdPartyBalloonMgr::Instance();
  QdPartyBalloon* balloon = manager.CreateNode();
  balloon->SetActor(&leader);
  balloon->SetNewTitle(L"Come along", Kt::GUID::Create(), true);
  // Going through the manager includes the checks it makes for all balloons at once, the ground
  // and the quest dialog. The later checks draw the balloon directly.
  auto drawnByManager = [&] {
    BeginFrame();
    renderer_.Log().Forget();
    manager.Draw(&renderer_.Wrapper(), 0.0f);
    const size_t draws = renderer_.Log().Draws().size();
    EndFrame();
    return draws;
  };
  EXPECT_GT(drawnByManager(), 0u);
  world_.attr = 0x00008000;
  EXPECT_EQ(drawnByManager(), 0u) << "a ground of the mask";
  // Each hiding cause is undone before the next is tried, so that every zero has a single
  // explanation.
  world_.attr = 0;
  services_.questDialog = true;
  EXPECT_EQ(drawnByManager(), 0u);
  services_.questDialog = false;
  leader.abils[1003] = 1;
  EXPECT_EQ(Draw(*balloon), 0u);
  leader.abils[1003] = 0;
  leader.position = NiPoint3(701, 0, 0);
  EXPECT_EQ(Draw(*balloon), 0u) << "beyond 700 units";
  leader.position = NiPoint3(10, 0, -52);
  // Same title and same group, with just the last argument changed: this is how a balloon is
  // switched off without being destroyed.
  balloon->SetNewTitle(L"Come along", balloon->GetGroup(), false);
  EXPECT_EQ(Draw(*balloon), 0u) << "not shown";
}

TEST_F(GroupBalloonTest, AClickAsksToJoinOnlyAnOpenPartyWithRoom) {
  FakeActor& leader = Actor(NiPoint3(10, 0, -52));
  QdPartyBalloon* balloon = QdPartyBalloonMgr::Instance().CreateNode();
  balloon->SetActor(&leader);
  const Kt::GUID party = Kt::GUID::Create();
  balloon->SetNewTitle(L"Come along", party, true);
  ASSERT_EQ(Draw(*balloon), 1u);
  // One pixel inside the corner is enough to hit, and one pixel left of the edge misses further
  // down, which pins the border of the clickable area.
  const win32::RECT area = balloon->GetScreenRect();
  const int inX = area.left + 1, inY = area.top + 1;
  struct Case {
    uint8_t members, maxMembers;
    uint32_t option;
    bool inParty, joins;
  } cases[] = {
      {2, 4, 0x01000000, false, true},
      {2, 4, 0x01000000, true, false},   // already in a party
      {4, 4, 0x01000000, false, false},  // full
      {2, 4, 0x02000000, false, false},  // not open to anyone
      {2, 4, 0x010000FF, false, true},   // only the top byte counts
  };
  for (const Case& c : cases) {
    services_.partyJoins.clear();
    services_.parties[party] = SListedGroup{c.members, c.maxMembers, c.option};
    player_.party = c.inParty ? Kt::GUID::Create() : Kt::GUID();
    EXPECT_EQ(Click(*balloon, inX, inY), c.joins);
    EXPECT_EQ(services_.partyJoins.size(), c.joins ? 1u : 0u);
  }
  // The last row left an open party with room in the list, and the player has no party again. The
  // next two clicks therefore fail only for their position and their button.
  player_.party = Kt::GUID();
  services_.partyJoins.clear();
  EXPECT_FALSE(Click(*balloon, area.left - 1, inY)) << "outside the plate";
  EXPECT_FALSE(Click(*balloon, inX, inY, 2002)) << "another button";
  services_.parties.clear();
  EXPECT_FALSE(Click(*balloon, inX, inY)) << "a party no longer listed";
  EXPECT_TRUE(services_.partyJoins.empty());
}

TEST_F(GroupBalloonTest, ExpeditionBalloonsUseTheirOwnPlacesAndClient) {
  FakeActor& leader = Actor(NiPoint3(10, 0, -52));
  QdExpeditionBalloonMgr& manager = QdExpeditionBalloonMgr::Instance();
  QdExpeditionBalloon* balloon = manager.CreateNode();
  balloon->SetActor(&leader);
  const Kt::GUID expedition = Kt::GUID::Create();
  balloon->SetNewTitle(L"Raid", expedition, true);
  ASSERT_EQ(Draw(*balloon), 1u);
  const win32::RECT area = balloon->GetScreenRect();
  const NiScreenTexture::ScreenRect& icon = balloon->Icon()->GetScreenRect(0);
  // The expedition's icon sits 17 pixels down and measures 42 x 30, against 12 pixels and 39 x 33
  // for a party's.
  EXPECT_EQ(icon.m_sPixTop, area.top + 17);
  EXPECT_EQ(icon.m_usPixWidth, 42);
  EXPECT_EQ(icon.m_usPixHeight, 30);
  services_.expeditions[expedition] = SListedGroup{3, 30, 0x01000000};
  // This would stop a party join, as the party test shows, but must not stop the click on an
  // expedition.
  player_.party = Kt::GUID::Create();
  // The world's click reaches it past the shop and party balloons.
  XUI::Globals().mousePos = POINT3INT(area.left + 1, area.top + 1, 0);
  EXPECT_TRUE(OfferWorldClickToBalloons()) << "a party does not keep one from an expedition";
  ASSERT_EQ(services_.expeditionJoins.size(), 1u);
  EXPECT_EQ(services_.expeditionJoins[0], expedition);
  // The click must reach one client only; a join recorded for both would ask for a party under the
  // expedition's identifier.
  EXPECT_TRUE(services_.partyJoins.empty());
}

TEST_F(GroupBalloonTest, AfterTheLeftEdgeThePlateIsCutAndItsAreaStays) {
  FakeActor& leader = Actor(NiPoint3(10, 0, -60));
  QdPartyBalloon* balloon = QdPartyBalloonMgr::Instance().CreateNode();
  balloon->SetActor(&leader);
  balloon->SetNewTitle(L"Come along", Kt::GUID::Create(), true);
  ASSERT_EQ(Draw(*balloon), 1u);
  const win32::RECT& area = balloon->GetScreenRect();
  // The plate is centred on column 64, so any title wider than 32 pixels pushes it past the edge:
  // at 40 pixels it is 136 wide and starts at 64 - 68 = -4.
  ASSERT_LT(area.left, 0);
  const NiScreenTexture::ScreenRect& first = balloon->Plate()->GetScreenRect(0);
  // What is drawn starts at column 0 and further into the texture by the part cut off, while the
  // balloon's area keeps its negative left side.
  EXPECT_EQ(first.m_sPixLeft, 0);
  EXPECT_GT(first.m_usTexLeft, 0u);
}

TEST_F(GroupBalloonTest, TheNodeManagerFreesOnlyItsOwnNodes) {
  QdPartyBalloonMgr& manager = QdPartyBalloonMgr::Instance();
  EXPECT_EQ(manager.Pool().GetName(), "class QdPartyBalloon");
  QdPartyBalloon* mine = manager.CreateNode();
  EXPECT_EQ(manager.Pool().GetUseCount(), 1);
  // This balloon is on the stack and not from the pool. Releasing it there would upset the pool's
  // count, so the manager must recognise its own nodes first.
  QdPartyBalloon stranger;
  QdPartyBalloon* foreign = &stranger;
  manager.DestroyNode(foreign);
  EXPECT_EQ(foreign, nullptr) << "a foreign pointer is nulled and left alone";
  EXPECT_EQ(manager.Nodes().size(), 1u);
  QdPartyBalloon* none = nullptr;
  // A null pointer is accepted and leaves the manager's nodes as they are.
  manager.DestroyNode(none);
  manager.DestroyNode(mine);
  // DestroyNode takes the pointer by reference and nulls it, so the caller is not left holding a
  // released node.
  EXPECT_EQ(mine, nullptr);
  EXPECT_TRUE(manager.Nodes().empty());
  EXPECT_EQ(manager.Pool().GetUseCount(), 0);
}

}  // namespace
