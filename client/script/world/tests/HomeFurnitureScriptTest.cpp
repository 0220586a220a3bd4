/*
 * Runs Lua snippets against a real home and checks the native home, the packets recorded as sent
 * and the values the scripts get back. The fixture builds a world with a home, ties it to a house
 * unit owned by the local player, and publishes it to Lua as the global home, so script and native
 * calls act on the same object. Tests that place a piece first call AddWall from Lua to build the
 * surfaces. The later tests make loose pieces from XML through a recording factory and follow how
 * long they live.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/script/world/lwWorld.h"
#include "client/script/world/tests/WorldScriptFixture.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/tests/FurnitureFixture.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Only the table can be placed as furniture here: AddFurniture with the wall tile's number gives a
// nil value. The tiles are handed to SetWallTile in the fixture instead.
constexpr int32_t kWallTile = 70000540, kFloorTile = 70000550, kTable = 82001;

// A piece that counts the pieces alive.
class CountedPiece : public QdFurniture {
 public:
  // The count falls in the virtual destructor, so a piece deleted through a base pointer is
  // counted too. The count is static and shared, so a test compares it with a value read at its
  // start.
  CountedPiece() { ++live; }
  ~CountedPiece() override { --live; }
  static inline int live = 0;
};

// The object factory records what it is asked to make: the root element's
// name, or the file's path.
class PlayerServices : public QdWorldServices {
 public:
  bool IsMyPlayer(const Kt::GUID& kGuid) override { return kGuid == player; }
  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override {
    // Recorded before the kind is judged, so a refused request leaves a trace as well. An empty
    // list therefore means the factory was not asked at all.
    made.push_back(kElement.Value());
    return made.back() == "FURNITURE" ? new CountedPiece : nullptr;
  }
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override {
    made.push_back(kPath);
    return kPath == "piece.xml" ? new CountedPiece : nullptr;
  }
  // The fixture makes this guid the owner of the house unit, which is what makes the house the
  // local player's own.
  Kt::GUID player = Kt::GUID::Create();
  std::vector<std::string> made;
};

class HomeFurnitureScript : public WorldScriptFixture {
 protected:
  void SetUp() override {
    InstallWorldScriptClass();
    WorldScriptFixture::SetUp();
    QdWorldServices::Set(&services);
    world = std::make_unique<QdWorld>();
    world->SetID("w_home");
    // The tests treat 0x80 as a house interior. One of them switches to 0x800 to see the calls for
    // the chosen piece refused.
    world->SetAttr(0x80);
    items.Define({{kWallTile, {{5040, 3}}}, {kFloorTile, {{5040, 5}}}, {kTable, {{5040, 1}}}});
    home = world->CreateHome();
    unit.SetID(Kt::GUID::Create());
    unit.SetOwnerGuid(services.player);
    home->SetMyHome(&unit);
    ASSERT_TRUE(home->SetWallTile(kWallTile));
    ASSERT_TRUE(home->SetWallTile(kFloorTile));
    Put("world", lwWorld(world.get()));
    Run("home = world:GetHome()");
    // Replaces the message box function with one that appends the text number to shown, so a test
    // can read which boxes came up.
    Run("shown = {} function CommonMsgBoxByTextTable(n, b) shown[#shown + 1] = n end");
  }
  void TearDown() override {
    // The world goes while the services are still set. The pointer is cleared afterwards because
    // the services are a member of the fixture and die with it.
    world.reset();
    QdWorldServices::Set(nullptr);
    WorldScriptFixture::TearDown();
  }
  // The leading :: picks the free helper that takes the unit; without it the name would find this
  // member again.
  Kt::GUID PutInHouse(int32_t iItemNo, uint8_t bySlot) { return ::PutInHouse(unit, iItemNo, bySlot); }
  // A placed table whose item is in the house's bag, chosen for moving.
  QdFurniture* ChooseTable() {
    // The same guid goes to the bag item and to the placed piece. That link is what lets the piece
    // be moved: a piece with a fresh guid is refused.
    const Kt::GUID kGuid = PutInHouse(kTable, 2);
    QdFurniture* pkTable = home->AddFurniture(kTable, NiPoint3(0, 0, 0), 0, kGuid, true, Kt::GUID(), 0);
    home->SetMovingFurniture(pkTable);
    return pkTable;
  }

  PlayerServices services;
  FurnitureItems items;
  std::unique_ptr<QdWorld> world;
  QdMyHome unit;
  // Owned by the world, so it must not be used after ReleaseHome or once the world is reset.
  QdHome* home = nullptr;
};

}  // namespace

TEST_F(HomeFurnitureScript, ScriptsBuildTheSurfacesAndPlaceAndClearPieces) {
  Run("home:AddWall(Point3(0, 0, 0), 4)");
  ASSERT_NE(home->GetWall(QdWall::TYPE_FLOOR), nullptr);
  // The last argument, 1, places the table with one quarter turn, 1.5707964. The later
  // IncRotate(0.5) brings it to about 2.0708.
  Run("table = home:AddFurniture(" + std::to_string(kTable) + ", Point3(50, 60, 0), 1)");
  EXPECT_TRUE(Is("not table:IsNil()"));
  EXPECT_EQ(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().size(), 1u);
  EXPECT_TRUE(Is("home:AddFurniture(" + std::to_string(kWallTile) + ", Point3(0, 0, 0), 0):IsNil()"));
  Run("table:IncRotate(0.5)");
  // Added to the quarter turn it was placed with.
  EXPECT_FLOAT_EQ(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().front()->GetRotateAngle(), 1.5707964f + 0.5f);
  EXPECT_TRUE(Is("home:GetArrangingFurniture():IsNil()"));

  // The client-only removal empties the floor's list but sends nothing, which the last check of
  // the test relies on.
  Run("home:RemoveAllFurnitureOnlyClient()");
  EXPECT_TRUE(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().empty());
  EXPECT_TRUE(Is("table:IsNil()")) << "the piece went";
  // The script value outlives its piece, so a method called on it must cope with having nothing to
  // turn.
  Run("table:IncRotate(1)");
  Run("home:RemoveWall()");
  EXPECT_EQ(home->GetWall(QdWall::TYPE_FLOOR), nullptr);
  EXPECT_TRUE(items.recorder.sent.empty());
}

TEST_F(HomeFurnitureScript, MovingAndRemovingTheChosenPieceWorkOnlyInAHouseMap) {
  Run("home:AddWall(Point3(0, 0, 0), 4)");
  QdFurniture* pkTable = ChooseTable();
  ASSERT_NE(pkTable, nullptr);
  // The piece is still chosen; only the world's attribute changes. Both calls must then leave the
  // arranging state and the packet list untouched.
  world->SetAttr(0x800);
  Run("home:SetMovingFurniture() home:RemoveFurniture()");
  EXPECT_EQ(home->GetArrangingFurniture(), nullptr);
  EXPECT_TRUE(items.recorder.sent.empty()) << "outside a house interior";

  world->SetAttr(0x80);
  Run("home:SetMovingFurniture()");
  EXPECT_EQ(home->GetArrangingFurniture(), pkTable);
  EXPECT_TRUE(home->IsArrangeMode());
  EXPECT_TRUE(Is("not home:GetArrangingFurniture():IsNil()"));

  Run("home:RemoveFurniture()");
  // The first two bytes are 17233, low byte first (0x51, 0x43). The last of the 20 bytes is slot
  // 2, where ChooseTable put the item.
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0][0], 0x51);
  EXPECT_EQ(items.recorder.sent[0][1], 0x43);
  EXPECT_EQ(items.recorder.sent[0].size(), 20u);
  EXPECT_EQ(items.recorder.sent[0][19], 2) << "the table's slot";
}

TEST_F(HomeFurnitureScript, APieceWhoseItemIsNotInTheHouseCannotBeMoved) {
  Run("home:AddWall(Point3(0, 0, 0), 4)");
  // The piece stands in the home, but its fresh guid matches no item in the bag, so the script
  // gets box 201511 and arranging does not start.
  home->SetMovingFurniture(home->AddFurniture(kTable, NiPoint3(0, 0, 0), 0, Kt::GUID::Create(), true, Kt::GUID(), 0));
  Run("home:SetMovingFurniture()");
  EXPECT_TRUE(Is("#shown == 1 and shown[1] == 201511"));
  EXPECT_EQ(home->GetArrangingFurniture(), nullptr);
}

TEST_F(HomeFurnitureScript, RemovingEverythingFromAScript) {
  Run("home:AddWall(Point3(0, 0, 0), 4)");
  // No piece is placed, only an item put in slot 5, and still one packet goes out. The removal
  // works from the house's bag, not from the pieces standing in the home.
  PutInHouse(kTable, 5);
  Run("home:RemoveAllFurniture()");
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0][19], 5);
}

TEST_F(HomeFurnitureScript, FurnitureValuesComeOnlyFromPieces) {
  EXPECT_TRUE(Is("ToFurniture(1):IsNil()")) << "a number is no piece";
  Run("home:AddWall(Point3(0, 0, 0), 4)");
  QdFurniture* pkTable = ChooseTable();
  Put("piece", lua_tinker::Handle<QdIWorldObject>{pkTable});
  EXPECT_TRUE(Is("not ToFurniture(piece):IsNil()"));
  EXPECT_TRUE(Is("NewFurnitureFromFile('nothing.xml'):IsNil() and NewFurniture('nothing'):IsNil()"));
  // The constructor raises an error for a number, while ToFurniture(1) above answers with a nil
  // value.
  EXPECT_TRUE(Is("not pcall(Furniture, 1)"));
}

TEST_F(HomeFurnitureScript, OnlyAPiecesDescriptionIsMadeIntoAPiece) {
  // The root element decides: WORLD and TRIGGER documents must be turned away before the factory
  // is called, both from a named document and from a file.
  items.recorder.AddDocument("a_world", "<WORLD ID='w_other'/>");
  items.recorder.files["world.xml"] = "<WORLD ID='w_other'/>";
  items.recorder.AddDocument("a_trigger", "<TRIGGER ID='t'/>");
  items.recorder.AddDocument("a_piece", "<FURNITURE NAME='p'/>");
  items.recorder.files["piece.xml"] = "<FURNITURE NAME='p'/>";
  EXPECT_TRUE(Is("NewFurniture('a_world'):IsNil() and NewFurnitureFromFile('world.xml'):IsNil()"));
  EXPECT_TRUE(Is("NewFurniture('a_trigger'):IsNil()"));
  EXPECT_TRUE(services.made.empty()) << "another kind is not even parsed";
  EXPECT_TRUE(Is("not NewFurniture('a_piece'):IsNil() and not NewFurnitureFromFile('piece.xml'):IsNil()"));
  // One entry for each accepted call, in call order: the root's name for the document, the path
  // for the file.
  EXPECT_EQ(services.made, (std::vector<std::string>{"FURNITURE", "piece.xml"}));
}

TEST_F(HomeFurnitureScript, APieceMadeForAScriptGoesWhenTheScriptDropsIt) {
  items.recorder.AddDocument("a_piece", "<FURNITURE NAME='p'/>");
  const int iBefore = CountedPiece::live;
  // None of the hundred values is kept, so one full collection must bring the count back to where
  // it began.
  Run("for i = 1, 100 do NewFurniture('a_piece') end collectgarbage()");
  EXPECT_EQ(CountedPiece::live, iBefore);
  Run("kept = NewFurniture('a_piece') collectgarbage()");
  EXPECT_EQ(CountedPiece::live, iBefore + 1) << "a value still holds it";
  Run("kept = nil collectgarbage()");
  EXPECT_EQ(CountedPiece::live, iBefore);
}

TEST_F(HomeFurnitureScript, AHomeWithoutItsInteriorDoesNothing) {
  // The Lua global home stays behind without an interior. Each call below must give a nil value or
  // do nothing, and no packet may go out.
  world->ReleaseHome();
  EXPECT_TRUE(Is("home:AddFurniture(" + std::to_string(kTable) + ", Point3(0, 0, 0), 0):IsNil()"));
  EXPECT_TRUE(Is("home:GetArrangingFurniture():IsNil()"));
  Run("home:AddWall(Point3(0, 0, 0), 1) home:RemoveWall() home:RemoveAllFurniture() home:SetMovingFurniture()");
  Run("home:RemoveFurniture() home:RemoveAllFurnitureOnlyClient() home:SetArrangingFurniture(ToFurniture(1))");
  EXPECT_TRUE(items.recorder.sent.empty());
}
