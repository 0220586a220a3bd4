/*
 * Tests the shop balloons over actors, and the name stack that hangs texts and marks under an
 * actor's name node and makes its balloons. The balloon tests draw through the vendor manager,
 * then read the plate's screen rectangle or send a click at it, so a draw comes before each click.
 * The stack tests mostly count and inspect the children of the name node, often letting the stack
 * go out of scope to see what it takes with it. Balloons live in the managers' lists and not under
 * the name node, so they are checked there.
 */
#include <gtest/gtest.h>

#include "client/ui/QdActorOverlays.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdActorNameStack.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/QdVendorBalloonMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Shop balloons over owners whose name node stands at world (10, 0, -52),
// 12 units under the plate's anchor at screen (64, 88).
class VendorBalloonTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Chat", uitest::kDejaVuSansFont, 12), nullptr);
    ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_Name", uitest::kDejaVuSansFont, 12), nullptr);
    Image("6_UI/shop/shnoTitlebg.dds", 64, 64);
    Image("6_UI/shop/shnoTitleImg.tga", 64, 64);
    // The %s takes the shop owner's name in the question asked on a click.
    texts_.SetText(799443, L"Visit %s?");
    previous_ = g_pkTT;
    // The global is a plain pointer to a member of this fixture, so TearDown must restore the
    // previous one before the fixture is destroyed.
    g_pkTT = &texts_;
    // A fresh id makes the player a stranger to the shops' owners; the click test relies on it.
    player_.SetID(Kt::GUID::Create());
    services_.player = &player_;
  }
  void TearDown() override {
    g_pkTT = previous_;
    QdVendorBalloonMgr::Instance().Clear();
    XUI::Globals().mousePos = POINT3INT();
    OverlayTest::TearDown();
  }
  // Counts the draws of the manager alone: the log is emptied after the frame has begun and read
  // before it ends. Zero means that no plate was shown.
  size_t DrawnByManager() {
    BeginFrame();
    renderer_.Log().Forget();
    QdVendorBalloonMgr::Instance().Draw(&renderer_.Wrapper(), 0.0f);
    const size_t draws = renderer_.Log().Draws().size();
    EndFrame();
    return draws;
  }
  // The world's click, as the world hands it on.
  bool Click(int x, int y) {
    // The click handler takes no arguments and finds the point in the shared globals, which is why
    // TearDown resets it.
    XUI::Globals().mousePos = POINT3INT(x, y, 0);
    return OfferWorldClickToBalloons();
  }
  // The manager keeps the balloon until its Clear in TearDown, so a test must not delete the
  // pointer it gets.
  QdVendorBalloon* Shop(FakeActor& owner, const std::wstring& title) {
    QdVendorBalloon* balloon = QdVendorBalloonMgr::Instance().CreateNode();
    balloon->SetActor(&owner);
    balloon->SetNewTitle(title, owner.guid);
    return balloon;
  }

  QdTextLookup texts_;
  QdTextLookup* previous_ = nullptr;
  uitest::OverlayPlayer player_;
};

TEST_F(VendorBalloonTest, TheShopPlateCarriesTheShopIconAndHidesOnItsOwnGrounds) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  QdVendorBalloon* balloon = Shop(owner, L"Cheap");
  EXPECT_FALSE(balloon->SetNewTitle(L"Cheap", owner.guid)) << "nothing changed";
  EXPECT_GT(DrawnByManager(), 0u);
  const POINT2 text = balloon->Text()->GetSize();
  // The plate is 96 wider than the text and centred on x 64, with its top 57 plus the text's
  // height above y 88. A text of 30 by 14 gives x = 64 - 63 = 1 and y = 88 - 71 = 17, which puts
  // the icon at (27, 29).
  const int32_t x = 64 - (text.x + 96) / 2, y = 88 - (text.y + 57);
  const NiScreenTexture::ScreenRect& icon = balloon->Icon()->GetScreenRect(0);
  EXPECT_EQ(icon.m_sPixLeft, x + 26);
  EXPECT_EQ(icon.m_sPixTop, y + 12);
  EXPECT_EQ(icon.m_usPixWidth, 35);
  EXPECT_EQ(icon.m_usPixHeight, 33);

  // The last row shows that a set attribute does not hide the plate by itself; it takes particular
  // bits.
  const struct {
    int32_t attr;
    bool drawn;
  } grounds[] = {{0x00040000, false}, {0x00000001, false}, {0x00008000, false}, {0x00080000, true}};
  for (const auto& ground : grounds) {
    world_.attr = ground.attr;
    EXPECT_EQ(DrawnByManager() > 0u, ground.drawn) << std::hex << ground.attr;
  }
  // With the attribute back at 0, only the empty title can keep the plate from being drawn.
  world_.attr = 0;
  balloon->SetNewTitle(L"", Kt::GUID());
  EXPECT_EQ(DrawnByManager(), 0u) << "an empty title";
}

TEST_F(VendorBalloonTest, ThePlateIsTheTitlePlusNinetySixWideAndShowsWithinSevenHundredUnits) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  QdVendorBalloon* balloon = Shop(owner, L"Cheap and good");
  Qd2DString* text = balloon->Text();
  EXPECT_FALSE(balloon->SetNewTitle(L"Cheap and good", owner.guid));
  // Comparing the pointers shows that the text object was kept, not replaced by an equal one.
  EXPECT_EQ(balloon->Text(), text) << "the same title is built once";
  ASSERT_GT(DrawnByManager(), 0u);
  const POINT2 size = text->GetSize();
  const win32::RECT& plate = balloon->GetScreenRect();
  EXPECT_EQ(plate.right - plate.left, size.x + 96);
  EXPECT_EQ(plate.bottom - plate.top, 57);
  // The plate keeps its height of 57 for any title, but sits higher by the height of the text: a
  // text 14 high gives a top of 17 and a bottom of 74.
  EXPECT_EQ(plate.top, 88 - (size.y + 57));
  // The plate's left edge moves by half its width in whole pixels, also
  // for a title of odd width.
  bool bOddSeen = false;
  for (const wchar_t* pcTitle : {L"Cheap", L"Cheapo", L"Cheap!", L"I", L"Il", L"Ill", L"W", L"WW"}) {
    balloon->SetNewTitle(pcTitle, owner.guid);
    ASSERT_GT(DrawnByManager(), 0u);
    const int32_t iWidth = balloon->Text()->GetSize().x;
    // Widths depend on the font, so the loop notes whether an odd one turned up; without one the
    // rounding would go untested.
    bOddSeen = bOddSeen || iWidth % 2 != 0;
    // The halving drops the remainder: a title 31 wide gives 127 / 2 = 63 and a left edge of 1,
    // the same as a title 30 wide.
    EXPECT_EQ(balloon->GetScreenRect().left, 64 - (iWidth + 96) / 2) << iWidth;
  }
  EXPECT_TRUE(bOddSeen) << "no title of odd width was tried";
  // The limit is inclusive: 700 still shows the plate and 700.5 does not.
  const struct {
    float distance;
    bool drawn;
  } distances[] = {{700.0f, true}, {700.5f, false}};
  for (const auto& at : distances) {
    owner.position = NiPoint3(at.distance, 0, 0);
    EXPECT_EQ(DrawnByManager() > 0u, at.drawn) << at.distance;
  }
}

TEST_F(VendorBalloonTest, AClickAsksToVisitOnlyForAPlayerFreeToShop) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52), L"Ann{1}");
  QdVendorBalloon* balloon = Shop(owner, L"Cheap");
  ASSERT_GT(DrawnByManager(), 0u);
  const win32::RECT area = balloon->GetScreenRect();
  // The right edge does not belong to the plate, so a click at exactly that x misses. The later
  // clicks go one pixel inside the top left corner.
  EXPECT_FALSE(Click(area.right, area.top + 1)) << "outside";
  // Being in a party turns the click down with a message box. Each obstacle is removed before the
  // next is set, so every refusal has a single cause.
  player_.party = Kt::GUID::Create();
  EXPECT_FALSE(Click(area.left + 1, area.top + 1));
  EXPECT_EQ(services_.messageBoxes, std::vector<int32_t>{799444});
  player_.party = Kt::GUID();
  services_.runsShop = true;
  EXPECT_FALSE(Click(area.left + 1, area.top + 1)) << "running a shop";
  services_.runsShop = false;
  // Neither refusal may have asked the question, so the one counted below comes from the accepted
  // click.
  EXPECT_TRUE(services_.shopQuestions.empty());
  EXPECT_TRUE(Click(area.left + 1, area.top + 1));
  ASSERT_EQ(services_.shopQuestions.size(), 1u);
  // Braces mark tags in these texts, as in {T=Font_Name/}, so the opening brace of the name comes
  // back doubled while the closing one stays single.
  EXPECT_EQ(services_.shopQuestions[0].first, L"Visit Ann{{1}?");
  EXPECT_EQ(services_.shopQuestions[0].second, owner.guid);

  balloon->SetNewTitle(L"Mine", player_.GetID());
  // A new title changes the plate's width, so it is drawn again and its rectangle read afresh
  // instead of using the copy taken above.
  ASSERT_GT(DrawnByManager(), 0u);
  EXPECT_FALSE(Click(balloon->GetScreenRect().left + 1, balloon->GetScreenRect().top + 1)) << "the player's own";
}

TEST_F(VendorBalloonTest, TheNameStackHangsItsObjectsUnderTheNameNodeAndTakesThemAway) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  NiNode* node = owner.nameRoot;
  {
    // The stack lives in an inner scope so that its destructor has run before the last checks,
    // while the owner and its name node are still there.
    QdActorNameStack stack(owner);
    const float width = stack.SetNameLine(L"{T=Font_Name/}Bo", 7.0f);
    ASSERT_NE(stack.NameText(), nullptr);
    EXPECT_EQ(stack.NameText()->GetParent(), node);
    EXPECT_EQ(stack.NameText()->GetTranslate().z, 7.0f);
    EXPECT_GT(width, 0.0f);
    // The returned width is that of the laid-out text; callers use it to place what follows the
    // name, as the guardian mark below does with a gap of 2.
    EXPECT_EQ(width, static_cast<float>(stack.NameText()->Text()->GetSize().x));
    EXPECT_TRUE(stack.HasFont("Font_Name"));
    EXPECT_FALSE(stack.HasFont("GIFTitleFont"));

    stack.SetGuardianMark(2, width + 2.0f, 7.0f);
    stack.SetCountDown(5, 26.0f);
    EXPECT_TRUE(stack.SetCustomCount(L"{T=Font_Name/}7", 3.0f, 49.0f));
    ASSERT_NE(stack.CustomCount(), nullptr);
    EXPECT_EQ(stack.CustomCount()->GetTranslate(), NiPoint3(3.0f, 0.0f, 49.0f));
    EXPECT_EQ(stack.CustomCount()->GetScale(), 5.0f);
    // The name, the guardian mark, the countdown and the custom count.
    EXPECT_EQ(node->GetChildCount(), 4u);

    stack.SetHidden(true);
    // The array count covers empty slots as well as children, so each slot has to be tested for
    // null.
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
      if (node->GetAt(i)) EXPECT_TRUE(node->GetAt(i)->GetAppCulled()) << i;
    stack.SetHidden(false);
    EXPECT_FALSE(stack.NameText()->GetAppCulled());

    // A mark or countdown of 0 and an empty custom count remove their objects, which leaves the
    // name as the only child.
    stack.SetGuardianMark(0, 0.0f, 7.0f);
    stack.SetCountDown(0, 26.0f);
    EXPECT_TRUE(stack.SetCustomCount(L"", 0.0f, 0.0f));
    EXPECT_FALSE(stack.SetCustomCount(L"", 0.0f, 0.0f)) << "nothing left to remove";
    EXPECT_EQ(node->GetChildCount(), 1u);

    stack.SetShopTitle(L"", Kt::GUID());
    EXPECT_EQ(stack.ShopBalloon(), nullptr) << "a closed shop makes no balloon";
    stack.SetShopTitle(L"Cheap", owner.guid);
    ASSERT_NE(stack.ShopBalloon(), nullptr);
    EXPECT_EQ(stack.ShopBalloon()->GetActor(), &owner);
    // The balloon is listed in the manager and is no child of the name node.
    EXPECT_EQ(QdVendorBalloonMgr::Instance().Nodes().size(), 1u);
  }
  EXPECT_EQ(node->GetChildCount(), 0u);
  // The destructor also removes the stack's balloon from the manager, without any call to Clear.
  EXPECT_TRUE(QdVendorBalloonMgr::Instance().Nodes().empty());
}

TEST_F(VendorBalloonTest, TheElementMarkHangsUnderTheNameNodeAndHidesOnlyByItsOwnRule) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  NiNode* node = owner.nameRoot;
  {
    QdActorNameStack stack(owner);
    EXPECT_FALSE(stack.HasElementMark());
    // Before the name line the mark is made but not yet placed.
    stack.SetElementMark(4, 9.0f);
    ASSERT_NE(stack.ElementMark(), nullptr);
    EXPECT_TRUE(stack.HasElementMark());
    EXPECT_EQ(stack.ElementMark()->GetParent(), node);
    // Cell 4 and height 9 were asked for, yet both stay 0 until a name line exists and the mark is
    // set again.
    EXPECT_EQ(stack.ElementMark()->GetCell(), 0);
    EXPECT_EQ(stack.ElementMark()->GetTranslate().z, 0.0f);
    stack.SetNameLine(L"{T=Font_Name/}Wolf", 7.0f);
    stack.SetElementMark(4, 9.0f);
    EXPECT_EQ(stack.ElementMark()->GetCell(), 4);
    EXPECT_EQ(stack.ElementMark()->GetTranslate().z, 9.0f);
    // The name and one mark: setting the mark a second time does not add another.
    EXPECT_EQ(node->GetChildCount(), 2u);

    // The stack's hiding and the mark's own are separate switches. Hiding the stack leaves the
    // mark visible, and showing the stack again does not bring back a mark that was hidden by its
    // own call.
    stack.SetHidden(true);
    EXPECT_FALSE(stack.ElementMark()->GetAppCulled());
    stack.SetElementMarkHidden(true);
    EXPECT_TRUE(stack.ElementMark()->GetAppCulled());
    stack.SetHidden(false);
    EXPECT_TRUE(stack.ElementMark()->GetAppCulled());
    stack.SetElementMarkHidden(false);
    EXPECT_FALSE(stack.ElementMark()->GetAppCulled());
  }
  EXPECT_EQ(node->GetChildCount(), 0u);
}

TEST_F(VendorBalloonTest, TheNameStackMakesAGroupBalloonOnItsFirstTitleAndKeepsItCleared) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  const Kt::GUID party = Kt::GUID::Create();
  {
    QdActorNameStack stack(owner);
    stack.SetGroupTitle(IActorNameStack::GROUP_PARTY, L"", Kt::GUID(), true);
    EXPECT_EQ(stack.PartyBalloon(), nullptr) << "no leader, no balloon";
    stack.SetGroupTitle(IActorNameStack::GROUP_PARTY, L"Wolves 2/4", party, true);
    ASSERT_NE(stack.PartyBalloon(), nullptr);
    EXPECT_EQ(stack.PartyBalloon()->GetActor(), &owner);
    EXPECT_EQ(stack.PartyBalloon()->GetTitle(), L"Wolves 2/4");
    EXPECT_EQ(stack.PartyBalloon()->GetGroup(), party);
    EXPECT_EQ(stack.ExpeditionBalloon(), nullptr);
    // The same empty title and group made no balloon at the start; now that one exists, they only
    // empty it.
    stack.SetGroupTitle(IActorNameStack::GROUP_PARTY, L"", Kt::GUID(), true);
    ASSERT_NE(stack.PartyBalloon(), nullptr) << "cleared, not destroyed";
    EXPECT_TRUE(stack.PartyBalloon()->GetTitle().empty());
    stack.SetGroupTitle(IActorNameStack::GROUP_EXPEDITION, L"Raid 5/30", party, false);
    // Party and expedition titles have a balloon each, and the last argument decides whether it is
    // shown: it exists here but stays hidden.
    ASSERT_NE(stack.ExpeditionBalloon(), nullptr);
    EXPECT_FALSE(stack.ExpeditionBalloon()->IsShown());
  }
  // The stack removes its balloons from both managers when it goes, including the party one with
  // no title.
  EXPECT_TRUE(QdPartyBalloonMgr::Instance().Nodes().empty());
  EXPECT_TRUE(QdExpeditionBalloonMgr::Instance().Nodes().empty());
}

// A map change releases every balloon while actors live on, and the shut-down
// releases them before the actors go: a stack then finds none of its own.
TEST_F(VendorBalloonTest, TheNameStackOutlivesTheReleaseOfItsBalloons) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  {
    QdActorNameStack stack(owner);
    stack.SetShopTitle(L"Cheap", owner.guid);
    stack.SetGroupTitle(IActorNameStack::GROUP_PARTY, L"Wolves 2/4", Kt::GUID::Create(), true);
    ASSERT_NE(stack.ShopBalloon(), nullptr);
    ASSERT_NE(stack.PartyBalloon(), nullptr);
    QdVendorBalloonMgr::Instance().Clear();
    QdPartyBalloonMgr::Instance().Clear();
    // The balloons were released behind the stack's back, so its accessors must answer null and
    // not a stale pointer.
    EXPECT_EQ(stack.ShopBalloon(), nullptr);
    EXPECT_EQ(stack.PartyBalloon(), nullptr);

    stack.SetShopTitle(L"Cheaper", owner.guid);
    ASSERT_NE(stack.ShopBalloon(), nullptr) << "the next update makes it anew";
    EXPECT_EQ(stack.ShopBalloon()->GetActor(), &owner);
    EXPECT_EQ(stack.ShopBalloon()->GetTitle(), L"Cheaper");
    EXPECT_EQ(QdVendorBalloonMgr::Instance().Nodes().size(), 1u);
    // Cleared once more so that the stack's destructor runs with its shop balloon already gone.
    QdVendorBalloonMgr::Instance().Clear();
  }
  EXPECT_TRUE(QdVendorBalloonMgr::Instance().Nodes().empty());
  EXPECT_TRUE(QdPartyBalloonMgr::Instance().Nodes().empty());
}

TEST_F(VendorBalloonTest, TheNameStackCarriesTheGuildLineAndTheAchievementTitle) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_GuildName", uitest::kDejaVuSansFont, 12), nullptr);
  ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"Font_TitleName", uitest::kDejaVuSansFont, 12), nullptr);
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  NiNode* node = owner.nameRoot;
  {
    QdActorNameStack stack(owner);
    const float width = stack.SetGuildName(L"Wolves", NiColorA(1, 0, 0, 1), 13.0f);
    ASSERT_NE(stack.GuildName(), nullptr);
    EXPECT_EQ(width, static_cast<float>(stack.GuildName()->Text()->GetSize().x));
    EXPECT_EQ(stack.GuildName()->GetTranslate().z, 13.0f);
    stack.SetGuildMark(3, 2, width + 2.0f, 9.0f);
    ASSERT_NE(stack.GuildMark(), nullptr);
    EXPECT_EQ(stack.GuildMark()->GetTranslate().z, 9.0f);

    IActorNameStack::SAchievementTitle title;
    title.kText = L"Slayer";
    title.uiText = 0xFF66CCFF;
    title.uiOutline = 0xFF111111;
    stack.SetAchievementTitle(title, 19.0f);
    ASSERT_NE(stack.AchievementTitle(), nullptr);
    EXPECT_TRUE(stack.AchievementTitle()->IsReady());
    // The colour is read as alpha, red, green, blue: 0xFF66CCFF gives red 102/255 = 0.4, green
    // 204/255 = 0.8, and blue and alpha 1.
    EXPECT_EQ(stack.AchievementTitle()->TextColour(), NiColorA(0x66 / 255.0f, 0xCC / 255.0f, 1.0f, 1.0f));
    EXPECT_EQ(stack.AchievementTitle()->GetTranslate().z, 19.0f);
    // The guild name, the guild mark and the achievement title.
    EXPECT_EQ(node->GetChildCount(), 3u);

    // A glyph title without its font is made and placed, left unset.
    title.usGlyph = 0xE001;
    // The plain title is taken away first, so the glyph title is made from nothing and cannot pass
    // for ready through the old object.
    stack.RemoveAchievementTitle();
    stack.SetAchievementTitle(title, 26.0f);
    ASSERT_NE(stack.AchievementTitle(), nullptr);
    EXPECT_FALSE(stack.AchievementTitle()->IsReady());

    stack.SetHidden(true);
    EXPECT_TRUE(stack.GuildName()->GetAppCulled());
    EXPECT_TRUE(stack.GuildMark()->GetAppCulled());
    EXPECT_TRUE(stack.AchievementTitle()->GetAppCulled());

    stack.RemoveGuild();
    stack.RemoveAchievementTitle();
    // Removing the guild takes the name and the mark together, so two calls clear all three
    // children.
    EXPECT_EQ(node->GetChildCount(), 0u);

    // The custom count sets its font to mode 1 before it lays out.
    XUI::CXUI_Font* font = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Name");
    // Set to 0 first, so the 1 checked below can only come from the custom count.
    font->SetMode(0);
    EXPECT_TRUE(stack.SetCustomCount(L"{T=Font_Name/}7", 3.0f, 49.0f));
    EXPECT_EQ(font->Mode(), 1);
  }
}

}  // namespace

namespace {

TEST_F(VendorBalloonTest, TheNameStackMovesItsObjectsToTheOwnersNameNodeOfNow) {
  FakeActor& owner = Actor(NiPoint3(10, 0, -52));
  // This reference keeps the old node alive after the owner takes a new one, so its children can
  // still be counted.
  NiPointer<NiNode> before = owner.nameRoot;
  QdActorNameStack stack(owner);
  stack.SetNameLine(L"{T=Font_Name/}Bo", 7.0f);
  stack.SetCountDown(5, 26.0f);
  ASSERT_EQ(before->GetChildCount(), 2u);
  // The owner's model changed: its name node is another one.
  owner.nameRoot = new NiNode;
  // Both objects, the name and the countdown, move over: the old node goes from 2 children to 0
  // and the new one from 0 to 2. The name keeps its height of 7 under the new parent.
  stack.Rehang();
  EXPECT_EQ(before->GetChildCount(), 0u);
  EXPECT_EQ(owner.nameRoot->GetChildCount(), 2u);
  EXPECT_EQ(stack.NameText()->GetParent(), owner.nameRoot);
  EXPECT_EQ(stack.NameText()->GetTranslate().z, 7.0f);
}

}  // namespace
