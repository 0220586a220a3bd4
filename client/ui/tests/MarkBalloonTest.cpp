/*
 * Checks the mark balloon manager at two levels: the entries it keeps by player GUID, and the
 * balloon nodes that draw a mark over an actor. SetMark and RemoveMark change an entry and pass
 * the kind on to the fake actor, whose record shows what reached it. The mask of kinds decides
 * which marks get in at all. The manager is a singleton shared by the tests, so the fixture clears
 * it after each one.
 */
#include <gtest/gtest.h>

#include "client/script/QdTextLookup.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/tests/OverlayTestSupport.h"

namespace {

// Marks kept by player GUID; the actors show them through their own mark
// balloons (recorded by the fake actor: a kind shown, 0 hidden).
class MarkBalloonTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    Image("6_UI/war/wrBlnR.tga", 16, 8);
    Image("6_UI/war/wrBlnY.tga", 16, 8);
    table_.SetText(70098, L"Red");
    table_.SetText(70099, L"Yellow");
    // The global text table is swapped for the test's own and put back in TearDown; table_ dies
    // with the fixture, so the pointer would otherwise dangle.
    previous_ = g_pkTT;
    g_pkTT = &table_;
  }
  void TearDown() override {
    // Cleared first, while the actors and the swapped text table still exist.
    QdMarkBalloonMan::Instance().Clear();
    g_pkTT = previous_;
    OverlayTest::TearDown();
  }
  QdMarkBalloonMan& Man() { return QdMarkBalloonMan::Instance(); }
  QdTextLookup table_;
  QdTextLookup* previous_ = nullptr;
};

TEST_F(MarkBalloonTest, CountsAddUpForOneKindAndAnotherKindReplacesThem) {
  FakeActor& player = Actor(NiPoint3(10, 0, 0));
  Man().SetMark(player.guid, 1, 1);
  EXPECT_TRUE(Man().Entries().empty()) << "no kind is accepted yet";
  // Mask 3 lets in kinds 1 and 2; mask 2, used further down, lets in kind 2 alone.
  Man().SetKindMask(3);
  Man().SetMark(player.guid, 1, 1);
  Man().SetMark(player.guid, 1, 2);
  // 1 + 2: the mark refused before the mask was set added nothing.
  EXPECT_EQ(Man().Entries().at(player.guid).count, 3);
  Man().SetMark(player.guid, 2, 1);
  EXPECT_EQ(Man().Entries().at(player.guid).kind, 2);
  EXPECT_EQ(Man().Entries().at(player.guid).count, 1);
  // One record for each accepted SetMark, including the one that only raised the count.
  EXPECT_EQ(player.marks, (std::vector<uint16_t>{1, 1, 2}));

  // A count of 0 keeps the entry without showing it.
  const Kt::GUID absent = Kt::GUID::Create();
  Man().SetMark(absent, 1, 0);
  EXPECT_FALSE(Man().Entries().at(absent).IsShown());
  Man().SetMark(absent, 1, 1);
  EXPECT_TRUE(Man().Entries().at(absent).IsShown()) << "kept while the player's actor is away";
  FakeActor& returning = Actor(NiPoint3(10, 0, 0));
  // Actor() registered this actor under a fresh GUID, so a lookup by the absent GUID still finds
  // nobody. The mark therefore arrives through the pointer given to ReapplyMark.
  returning.guid = absent;
  Man().ReapplyMark(&returning);
  EXPECT_EQ(returning.marks, (std::vector<uint16_t>{1}));
}

TEST_F(MarkBalloonTest, ANarrowerMaskClearsTheKindsItLeavesOut) {
  FakeActor& red = Actor(NiPoint3(10, 0, 0));
  FakeActor& yellow = Actor(NiPoint3(10, 0, 0));
  Man().SetKindMask(3);
  Man().SetMark(red.guid, 1, 1);
  Man().SetMark(yellow.guid, 2, 1);
  // The fake actor only records kinds, so real balloon nodes are made by hand to see what the mask
  // does to them.
  QdMarkBalloon* redMark = Man().CreateNode();
  redMark->SetOwner(&red);
  redMark->SetKind(1);
  QdMarkBalloon* yellowMark = Man().CreateNode();
  yellowMark->SetOwner(&yellow);
  yellowMark->SetKind(2);
  // Dropping kind 1 erases the red entry and also sets its balloon back to kind 0 without an
  // image.
  Man().SetKindMask(2);
  EXPECT_EQ(Man().Entries().count(red.guid), 0u);
  EXPECT_EQ(Man().Entries().count(yellow.guid), 1u);
  EXPECT_EQ(redMark->GetKind(), 0);
  EXPECT_EQ(redMark->Image(), nullptr);
  EXPECT_EQ(yellowMark->GetKind(), 2);
  Man().SetMark(red.guid, 1, 1);
  EXPECT_EQ(Man().Entries().count(red.guid), 0u);
  // Preparing resources resets the mask to 0 and drops the entries, so a mask has to be set after
  // it, not before.
  Man().PrepareResources();
  EXPECT_EQ(Man().KindMask(), 0u);
  EXPECT_TRUE(Man().Entries().empty());
}

TEST_F(MarkBalloonTest, RemovingAnotherKindEndsTheCountButLeavesTheMarkShown) {
  FakeActor& player = Actor(NiPoint3(10, 0, 0));
  Man().SetKindMask(3);
  Man().SetMark(player.guid, 1, 2);
  Man().RemoveMark(player.guid, 2);
  EXPECT_EQ(Man().Entries().count(player.guid), 0u);
  // No 0 was recorded: the entry is gone, but the actor was not told to hide kind 1. Only a
  // removal naming the shown kind does that, as the last check shows.
  EXPECT_EQ(player.marks, (std::vector<uint16_t>{1}));
  Man().SetMark(player.guid, 1, 1);
  ASSERT_EQ(Man().Entries().count(player.guid), 1u);
  EXPECT_EQ(Man().Entries().at(player.guid).count, 1) << "the count starts again";
  Man().RemoveMark(player.guid, 1);
  EXPECT_EQ(Man().Entries().count(player.guid), 0u);
  EXPECT_EQ(player.marks, (std::vector<uint16_t>{1, 1, 0}));
}

TEST_F(MarkBalloonTest, TheMarkStandsAboveTheAnchorWithItsCaptionOnTheVisiblePart) {
  ASSERT_NE(XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text"), nullptr);
  // The anchor lands at (8, 88): the 16 x 8 image at (0, 18); moved left
  // by 4, its left quarter is cut.
  FakeActor& player = Actor(NiPoint3(10, 56, -40));
  QdMarkBalloon* mark = Man().CreateNode();
  mark->SetOwner(&player);
  mark->SetKind(7);
  EXPECT_EQ(mark->Image(), nullptr) << "kinds other than 1 and 2 show nothing";
  mark->SetKind(2);
  ASSERT_NE(mark->Caption(), nullptr);
  BeginFrame();
  Man().Draw(&renderer_.Wrapper(), 0.0f);
  EndFrame();
  const NiScreenTexture::ScreenRect& whole = mark->Image()->GetScreenRect(0);
  EXPECT_EQ(whole.m_sPixLeft, 0);
  EXPECT_EQ(whole.m_sPixTop, 18);
  EXPECT_EQ(whole.m_usPixWidth, 16);
  // The anchor moves to x = 64 - 60 = 4, so the image would start at 4 - 8 = -4. Four texels are
  // cut and 12 pixels remain.
  player.nameRoot->SetTranslate(NiPoint3(10, 60, -40));
  player.nameRoot->Update(0.0f);
  BeginFrame();
  mark->Draw(&renderer_.Wrapper(), world_.camera);
  EndFrame();
  const NiScreenTexture::ScreenRect& cut = mark->Image()->GetScreenRect(0);
  EXPECT_EQ(cut.m_sPixLeft, 0);
  EXPECT_EQ(cut.m_usPixWidth, 12);
  EXPECT_EQ(cut.m_usTexLeft, 4);
  const POINT2 caption = mark->Caption()->GetSize();
  const auto& segment = *mark->Caption()->Segments().front();
  // The caption is centred on the 12 pixels left, not on the full 16, and sits 8 pixels above the
  // image's vertical centre.
  EXPECT_EQ(static_cast<int32_t>(segment.drawnX), (12 - caption.x) / 2);
  EXPECT_EQ(static_cast<int32_t>(segment.drawnY), 18 + (8 - caption.y) / 2 - 8);
}

}  // namespace
