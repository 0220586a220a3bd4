// The apartment buildings' name boards as the program fills them: the
// default tags, the owners of the house list on a map with apartments, the
// tag a board's town and house name, and the textures made at the next
// scene draw.
#include <gtest/gtest.h>

#include <string>

#include "client/app/QdStartUpRegistry.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeServices.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

using housingtest::HouseBytes;

// Fills a board manager with names and checks which tags of a small scene wait for a texture and
// get one. A name set for a town and house is queued when the scene has that tag; a draw with a
// renderer turns the queue into textures, and a draw with null just empties it. Two managers are
// in play: the fixture's own, driven by direct calls, and the program's shared one, which packets,
// scripts and the world's draw reach. The shared one outlives a test, so its queue has to be
// emptied between them.
constexpr int32_t kAptMap = 9018100;

NiTriShape* TagQuad(const char* name) {
  auto* shape = new NiTriShape(new NiTriShapeData(4, new NiPoint3[4]{}, nullptr, nullptr, nullptr, 0, 0, 1,
                                                  new uint16_t[3]{0, 1, 2}));
  shape->SetName(name);
  return shape;
}

// All three values are hex bytes, low byte first: the town takes 16 bits, the house 32, and the
// name is a 32-bit length before its UTF-16 units. "01 00 00 00 5A 00" is the one-letter name "Z".
HouseBytes Owned(const char* town, const char* house, const char* nameHex) {
  HouseBytes home;
  home.town = town;
  home.house = house;
  home.ownerName = nameHex;
  return home;
}

class MyhomeBoardNamesTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    world->SetMapNo(kAptMap);
    // Town 2's building: tag 1 a quad, tag 3 a node holding its quad.
    NiNode* root = new NiNode;
    NiNode* board = new NiNode;
    board->SetName("Myhome_Board1001_01 02");
    // The pointer is kept while the quad is attached, so that a test can look at the quad's
    // texture later without searching the scene.
    board->AttachChild(tagOne = TagQuad("NameTag01"));
    NiNode* three = new NiNode;
    three->SetName("NameTag03");
    // The quad under tag 3 has a name of its own, so a texture on it shows that the tag's node was
    // found by name and its child shape used.
    three->AttachChild(tagThree = TagQuad("quad"));
    board->AttachChild(three);
    root->AttachChild(board);
    world->SetSceneRoots(root, nullptr, nullptr, nullptr);
    // The defaults start-up gives the program's manager, and this one's.
    QdHomeRenew::Instance().Init();
    renew.Init();
  }
  void TearDown() override {
    // A null renderer makes no texture and drops the names still queued, before the base fixture
    // is torn down.
    renew.DrawBoardTextures(nullptr);
    HouseMapTest::TearDown();
  }
  static NiRenderedTexture* TextureOf(NiTriShape* shape) {
    auto* texturing = static_cast<NiTexturingProperty*>(shape->FindProperty(NiProperty::TEXTURING));
    // Null stands for both cases: no texturing property yet, or a base texture that is not a
    // rendered one. The tests read it as "not drawn".
    return texturing != nullptr ? NiDynamicCast<NiRenderedTexture>(texturing->GetBaseTexture()) : nullptr;
  }
  void DrawScene() {
    // A failed ASSERT leaves this helper only; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(gpu.Wrapper().BeginFrame());
    world->DrawContent(QdDrawWorld::TEXT_BOARDS, &gpu.Wrapper(), nullptr, 0.0f);
    gpu.Wrapper().EndFrame();
  }

  // Declared before the manager, so the renderer is destroyed after it.
  vtest::ClientRenderer gpu{64, 64, false};
  QdHomeRenew renew;
  NiTriShape* tagOne = nullptr;
  NiTriShape* tagThree = nullptr;
};

// The program's start-up fills the defaults right after the house list;
// before it the program's manager holds none.
TEST_F(MyhomeBoardNamesTest, TheStartUpFillsTheProgramsBoardDefaults) {
  // SetUp has already filled the shared manager; a fresh one takes its place so that the 60 names
  // can come from the start-up step alone.
  QdHomeRenew::Instance() = QdHomeRenew();
  EXPECT_TRUE(QdHomeRenew::Instance().BoardNames().empty());
  ASSERT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_EXTRAS, "test"));
  EXPECT_EQ(QdHomeRenew::Instance().BoardNames().size(), 60u);
}

TEST_F(MyhomeBoardNamesTest, EveryTagStartsEmptyAndOwnersReplaceTheirsButNeverLeave) {
  ASSERT_EQ(renew.BoardNames().size(), 60u);
  // The keys are ordered by town, then house: towns 1 to 6 with ten houses each make the 60 tags,
  // and the last key is {6, 10}.
  EXPECT_EQ(renew.BoardNames().begin()->first.town, 1);
  EXPECT_EQ(renew.BoardNames().rbegin()->first.town, 6);
  EXPECT_EQ(renew.BoardNames().rbegin()->first.house, 10);
  for (const auto& tag : renew.BoardNames()) ASSERT_EQ(tag.second, L"") << "drawn as the empty-board text";
  // House 0x00010003 is tag 3 by its low 16 bits; house 12 is a new tag.
  ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({Owned("02 00", "03 00 01 00", "01 00 00 00 5A 00"),
                                                      Owned("02 00", "0C 00 00 00", "01 00 00 00 59 00")},
                                                     "04")));
  EXPECT_EQ(renew.BoardNames().size(), 60u) << "the program's own manager took the list";
  // The packet changed the house list but not this manager's names; the update reads that list.
  // Tag {2, 3} is overwritten and {2, 12} added, which makes 61.
  renew.UpdateBoardNames();
  ASSERT_EQ(renew.BoardNames().size(), 61u);
  EXPECT_EQ(renew.BoardNames().at({2, 3}), L"Z");
  EXPECT_EQ(renew.BoardNames().at({2, 12}), L"Y");
  ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({}, "04")));
  renew.UpdateBoardNames();
  EXPECT_EQ(renew.BoardNames().at({2, 3}), L"Z") << "a home gone from the list keeps its last name";
}

TEST_F(MyhomeBoardNamesTest, TheTownsBoardGetsItsTagsAtTheNextSceneDraw) {
  // No owners are listed here, yet tags with empty names are queued too: of the 60 names, the two
  // with a tag in the scene.
  renew.UpdateBoardNames();
  EXPECT_EQ(renew.PendingBoardTexts(), 2u) << "town 2's tags 1 and 3; the other towns have no board here";
  renew.SetBoardName(2, 5, L"no such tag");
  renew.SetBoardName(4, 1, L"no such board");
  EXPECT_EQ(renew.PendingBoardTexts(), 2u);
  EXPECT_EQ(TextureOf(tagOne), nullptr);
  ASSERT_TRUE(gpu.Wrapper().BeginFrame());
  // The textures are made between BeginFrame and EndFrame, and the queue is empty afterwards.
  renew.DrawBoardTextures(gpu.Renderer());
  gpu.Wrapper().EndFrame();
  EXPECT_EQ(renew.PendingBoardTexts(), 0u);
  for (NiTriShape* tag : {tagOne, tagThree}) {
    NiRenderedTexture* texture = TextureOf(tag);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 256u);
    EXPECT_EQ(texture->GetHeight(), 32u);
  }
}

TEST_F(MyhomeBoardNamesTest, TheProgramsSceneDrawRendersThePendingTags) {
  ASSERT_TRUE(static_cast<bool>(HomeServices::Get().drawTextBoards));
  QdHomeRenew& program = QdHomeRenew::Instance();
  // Set on the shared manager, because the world's draw goes through the program's hook and not
  // through the fixture's manager.
  program.SetBoardName(2, 1, L"Z");
  ASSERT_EQ(program.PendingBoardTexts(), 1u);
  DrawScene();
  EXPECT_EQ(program.PendingBoardTexts(), 0u);
  EXPECT_NE(TextureOf(tagOne), nullptr);
}

TEST_F(MyhomeBoardNamesTest, AHouseThatBecomesThePlayersTakesTheirNameOnItsBoard) {
  QdHomeRenew& program = QdHomeRenew::Instance();
  // Start-up or an earlier test may have left names queued; the counts below need an empty queue.
  program.DrawBoardTextures(nullptr);
  ASSERT_TRUE(Dispatch(17278, "02 00 01 00 00 00"));
  EXPECT_EQ(program.PendingBoardTexts(), 1u) << "town 2, tag 1";
  ASSERT_TRUE(Dispatch(17278, "04 00 01 00 00 00"));
  EXPECT_EQ(program.PendingBoardTexts(), 1u) << "town 4 has no board here";
  // Three bytes hold the town but not the whole 32-bit house number, so the notice changes
  // nothing.
  ASSERT_TRUE(Dispatch(17278, "02 00 01"));
  EXPECT_EQ(program.PendingBoardTexts(), 1u) << "a notice that ends early";
  DrawScene();
  EXPECT_NE(TextureOf(tagOne), nullptr);
  EXPECT_EQ(TextureOf(tagThree), nullptr);
}

TEST_F(MyhomeBoardNamesTest, ScriptsRequestTheOwnersOnlyOnAMapWithApartments) {
  ASSERT_EQ(Run("OnSendBuild_HomeList()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("43 43 04"));
  ASSERT_EQ(Run("SetBoardNameTag(2, 3, 'W')"), "");
  EXPECT_EQ(QdHomeRenew::Instance().PendingBoardTexts(), 1u);
  QdHomeRenew::Instance().DrawBoardTextures(nullptr);
  // Unlike the fixture's manager, the program's one updates its names as the list arrives, with no
  // further call. Both tags are queued though the list names just house 1.
  ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({Owned("02 00", "01 00 00 00", "01 00 00 00 5A 00")}, "04")));
  EXPECT_EQ(QdHomeRenew::Instance().PendingBoardTexts(), 2u) << "the owners' list puts town 2's tags 1 and 3 up";
  EXPECT_EQ(QdHomeRenew::Instance().BoardNames().at({2, 1}), L"Z");
  QdHomeRenew::Instance().DrawBoardTextures(nullptr);
  // The next map number has no apartments: neither script call sends or queues anything, so the
  // one request from above stays the only one.
  world->SetMapNo(kAptMap + 1);
  ASSERT_EQ(Run("OnSendBuild_HomeList()"), "");
  ASSERT_EQ(Run("SetBuildNameBoard()"), "");
  EXPECT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(QdHomeRenew::Instance().PendingBoardTexts(), 0u);
}

TEST_F(MyhomeBoardNamesTest, AnOptionChangeSetsTheBoardsNowAndOnceAgainAMomentLater) {
  ASSERT_FALSE(QdEventTimer::Instance().IsGlobalTimer("SetBuildNameBoard"));
  ASSERT_EQ(Run("SetBuildNameBoardforOptionChange()"), "");
  EXPECT_EQ(QdHomeRenew::Instance().PendingBoardTexts(), 2u);
  EXPECT_TRUE(QdEventTimer::Instance().IsGlobalTimer("SetBuildNameBoard"));
  // A deletion waits for the timer's tick: the timer goes at once, or a
  // repeat of the test would find it still set.
  QdEventTimer::Instance().DelAllTimer();
  // The shared queue must be empty for the next test, which counts from zero.
  QdHomeRenew::Instance().DrawBoardTextures(nullptr);
}

}  // namespace
