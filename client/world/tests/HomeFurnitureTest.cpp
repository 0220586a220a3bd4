/*
 * Drives a house interior through its public calls and checks the scene, the packets sent and the
 * hooks called. The fixture defines one or more items per furniture type used, creates the
 * interior in a small world and makes the player the owner of the house unit, so a test starts in
 * the player's own house. Both tiles must be set before the surfaces are built, and pieces then
 * hang on those surfaces. Client effects go through the hooks in HomeServices, global state that
 * the fixture clears, while requests to the server land in items.recorder.sent as raw bytes.
 * Removals go out one at a time, each further one sent by SendNextRemove or by the answer to the
 * one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/HomeItemPlacement.h"
#include "base/text/Stream.h"
#include "client/world/tests/FurnitureFixture.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "client/app/QdInput.h"
#include "engine/scene/NiCamera.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kWallTile = 70000540, kFloorTile = 70000550;
constexpr int32_t kTable = 81001, kShelf = 81002, kVase = 81003, kLamp = 81004, kWallTileKind10 = 81005;
constexpr int32_t kBareChair = 81006;

class HomeFurniture : public WorldFixture {
 protected:
  HomeFurniture() {
    Load("<WORLD ID='w_home'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    world->SetAttr(0x80);
    // The 5040 value decides where a piece belongs: 1 stands on the floor, 4 hangs on the wall, 2
    // is a decoration, 3 and 5 are the wall and floor tiles. Items that get no XML here use the
    // fixture's default file.
    items.Define({{kWallTile, {{5040, 3}}},
                  {kFloorTile, {{5040, 5}}},
                  {kTable, {{5040, 1}}},
                  {kShelf, {{5040, 4}}},
                  {kVase, {{5040, 2}}},
                  {kLamp, {{5040, 6}}},
                  {kWallTileKind10, {{5040, 10}}},
                  {kBareChair, {{5040, 1}}}},
                 {{kBareChair, "<FURNITURE NAME='bare'><MESH>" + BareMesh() + "</MESH></FURNITURE>"},
                  {kVase, "<FURNITURE NAME='vase'><MESH>" + BareMesh() + "</MESH></FURNITURE>"},
                  {kFloorTile, "<FURNITURE NAME='floor'><MESH>" + FloorMesh() + "</MESH></FURNITURE>"},
                  {kTable, "<FURNITURE NAME='table'><MESH>" + TableMesh() + "</MESH></FURNITURE>"}});
    // These two hooks record into the fixture's own vectors, so each test can read which text
    // boxes and window closings it caused. Tests add the other hooks they need.
    HomeServices::Get().textTableBox = [this](int32_t iTextNo) { boxes.push_back(iTextNo); };
    HomeServices::Get().closeWindow = [this](const char* pcWindow) { closed.push_back(pcWindow); };
    home = world->CreateHome();
    unit.SetID(Kt::GUID::Create());
    services.myPlayer = Kt::GUID::Create();
    // Owner and player are the same GUID, which makes this the player's own house. Tests give the
    // unit another owner to get a stranger's house.
    unit.SetOwnerGuid(services.myPlayer);
    home->SetMyHome(&unit);
  }
  ~HomeFurniture() override {
    // Hooks set by a test capture its locals, gone by now; the interior's
    // teardown would call them.
    HomeServices::Get() = HomeServices();
    // The interior was given the address of unit. Releasing it in the destructor's body comes
    // before the members are destroyed, so unit still exists during the teardown.
    world->ReleaseHome();
  }

  // A mesh without attach points.
  std::string BareMesh() {
    NiPointer<NiNode> spMesh = new NiNode;
    return WriteScene("bare.nif", {spMesh});
  }
  // A floor tile: one 40 x 40 block of cells facing up.
  std::string FloorMesh() {
    NiPointer<NiNode> spMesh = new NiNode;
    // The first argument is half the side: 20 gives a quad from -20 to 20, at height 0.
    spMesh->AttachChild(UpQuad(20.0f, 0.0f));
    return WriteScene("floor.nif", {spMesh});
  }
  // A table: an 8 x 8 top 5 units up, one attach point.
  std::string TableMesh() {
    NiPointer<NiNode> spMesh = new NiNode;
    spMesh->AttachChild(UpQuad(4.0f, 5.0f));
    NiPointer<NiNode> spSlot = new NiNode;
    // The number at the end of the name is the attach point's number: a decoration added with
    // attach point 1 ends up under this node.
    spSlot->SetName("Deco_Dummy1");
    spMesh->AttachChild(spSlot);
    return WriteScene("table.nif", {spMesh});
  }
  // Sets both tiles first, because AddWall builds nothing without them. A failed ASSERT leaves
  // this helper alone, and the calling test runs on.
  void BuildSurfaces() {
    ASSERT_TRUE(home->SetWallTile(kWallTile));
    ASSERT_TRUE(home->SetWallTile(kFloorTile));
    home->AddWall(NiPoint3(0.0f, 0.0f, 0.0f), 4);
    ASSERT_NE(home->GetWall(QdWall::TYPE_WALL), nullptr);
  }
  // The leading :: is needed because this member hides the free function of the same name. The
  // GUID returned is the one to give the piece, since the interior finds a piece's item by it.
  Kt::GUID PutInHouse(int32_t iItemNo, uint8_t bySlot) { return ::PutInHouse(unit, iItemNo, bySlot); }
  // Every item carries the given placement record (item info kind 3).
  void SetPlacementRecord(const Bytes& kRecord) {
    // The bytes are copied into the fixture because the hook reads them at each later call, when
    // the argument may be gone.
    placement = kRecord;
    HomeServices::Get().itemInfoBytes = [this](const QdBase_Item&, int16_t iKind, Bytes& kOut) {
      kOut = placement;
      return iKind == 3;
    };
  }
  // 17233: house GUID, then the item's (bag, slot).
  Bytes RemovalOf(uint8_t bySlot) const {
    // The packet type comes first, low byte first: 0x4351 is 17233. With the 16 GUID bytes, the
    // bag number 8 and the slot, a removal is 20 bytes long.
    Bytes kBytes = {0x51, 0x43};
    const Kt::GUID kHome = unit.GetID();
    const auto* pbyGuid = reinterpret_cast<const uint8_t*>(&kHome);
    kBytes.insert(kBytes.end(), pbyGuid, pbyGuid + 16);
    kBytes.push_back(8);
    kBytes.push_back(bySlot);
    return kBytes;
  }
  QdFurniture* Add(int32_t iItemNo, const Kt::GUID& kGuid, bool bPlace = true, const Kt::GUID& kParent = Kt::GUID(),
                   int32_t iAttach = 0) {
    // The place lies on the floor, and the piece starts with one quarter turn, which the turning
    // test counts on. By default there is no parent and no attach point.
    return home->AddFurniture(iItemNo, NiPoint3(-50.0f, -60.0f, 0.0f), 1, kGuid, bPlace, kParent, iAttach);
  }

  FurnitureItems items;
  QdMyHome unit;
  QdHome* home = nullptr;
  std::vector<int32_t> boxes;
  std::vector<std::string> closed;
  Bytes placement;
};

}  // namespace

TEST_F(HomeFurniture, TheTilesGiveAWallAndAFloorOfTheDefaultRoomTurnedHalfAround) {
  EXPECT_FALSE(home->SetWallTile(0));
  // The result tells that a piece could be made from the item, not that a tile was set, so true
  // here goes with a null floor tile.
  EXPECT_TRUE(home->SetWallTile(kTable)) << "made, but neither tile: dropped";
  EXPECT_EQ(home->GetFloorTile(), nullptr);
  home->AddWall(NiPoint3(0.0f, 0.0f, 0.0f), 4);
  EXPECT_EQ(home->GetWall(QdWall::TYPE_FLOOR), nullptr) << "no surfaces without both tiles";

  BuildSurfaces();
  QdWall* pkWall = home->GetWall(QdWall::TYPE_WALL);
  QdWall* pkFloor = home->GetWall(QdWall::TYPE_FLOOR);
  ASSERT_NE(pkFloor, nullptr);
  // An index below the valid types gives null instead of reading outside the surfaces.
  EXPECT_EQ(home->GetWall(-1), nullptr);
  EXPECT_EQ(pkWall->GetTileItemNo(), kWallTile);
  EXPECT_EQ(pkFloor->GetTileItemNo(), kFloorTile);
  EXPECT_EQ(pkWall->GetRoot()->GetParent(), home->GetWallRoot());
  EXPECT_EQ(pkFloor->GetRoot()->GetParent(), home->GetWallRoot());
  EXPECT_STREQ(pkFloor->GetCellObject()->GetName(), "wallCell");
  EXPECT_EQ(home->GetRoomSize().x, 200);
  EXPECT_EQ(home->GetRoomSize().z, 160);
  EXPECT_NEAR(pkFloor->GetNormal().z, 1.0f, 1e-5f) << "a floor faces up";
  // The 4 passed to AddWall counts steps of 45 degrees: 4 * 45 = 180, which takes (1, 0, 0) to
  // (-1, 0, 0).
  const NiPoint3 kTurned = home->GetWallRoot()->GetRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kTurned.x, -1.0f, 1e-5f) << "four eighth turns";

  // The table is added so that the second AddWall has something to drop. The empty furniture list
  // below shows that building again discards the pieces of the old surfaces.
  Add(kTable, Kt::GUID::Create());
  home->AddWall(NiPoint3(0.0f, 0.0f, 0.0f), 4);
  EXPECT_EQ(home->GetWallRoot()->GetChildCount(), 2u) << "built again: still one wall and one floor";
  EXPECT_TRUE(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().empty());

  home->RemoveWall();
  EXPECT_EQ(home->GetWall(QdWall::TYPE_WALL), nullptr);
  EXPECT_EQ(home->GetWallRoot()->GetChildCount(), 0u);
}

TEST_F(HomeFurniture, EachTypeHangsOnItsSurfaceAndTilesNeverBecomePieces) {
  BuildSurfaces();
  const Kt::GUID kTableGuid = Kt::GUID::Create(), kShelfGuid = Kt::GUID::Create();
  QdFurniture* pkTable = Add(kTable, kTableGuid);
  ASSERT_NE(pkTable, nullptr);
  EXPECT_EQ(pkTable->GetGuid(), kTableGuid);
  EXPECT_EQ(pkTable->GetParent(), home->GetWall(QdWall::TYPE_FLOOR)->GetRoot());
  QdFurniture* pkShelf = Add(kShelf, kShelfGuid);
  ASSERT_NE(pkShelf, nullptr);
  EXPECT_EQ(pkShelf->GetParent(), home->GetWall(QdWall::TYPE_WALL)->GetRoot());
  EXPECT_EQ(home->FindFurniture(kShelfGuid), pkShelf);
  EXPECT_EQ(home->FindFurniture(Kt::GUID::Create()), nullptr);
  // Refused are both tiles, the item of type 10 and a number without a definition. The list sizes
  // checked afterwards show that none of them was kept on a surface.
  for (int32_t iItemNo : {kWallTile, kFloorTile, kWallTileKind10, 999}) {
    EXPECT_EQ(Add(iItemNo, Kt::GUID::Create()), nullptr) << iItemNo;
  }
  EXPECT_EQ(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().size(), 1u);
  EXPECT_EQ(home->GetWall(QdWall::TYPE_WALL)->GetFurnitureList().size(), 1u);

  // Taking a piece away by GUID and clearing the rest both act on the scene alone, which is why no
  // request may have been recorded at the end.
  home->RemoveFurnitureByGuid(kTableGuid, kTable);
  EXPECT_EQ(home->FindFurniture(kTableGuid), nullptr);
  EXPECT_TRUE(home->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().empty());
  home->RemoveAllFurnitureOnlyClient();
  EXPECT_EQ(home->FindFurniture(kShelfGuid), nullptr);
  EXPECT_TRUE(items.recorder.sent.empty()) << "the client alone";
}

TEST_F(HomeFurniture, ATileWithoutMeshIsRefusedAndNotKept) {
  // This wall stands by itself, without an interior. Its cells are built successfully first, so
  // missing cells cannot be the reason for the refusal; the tile is made by hand and has no mesh.
  QdWall kWall;
  kWall.SetBox(QdWall::TYPE_WALL, NiPoint3(200.0f, 10.0f, 160.0f), NiPoint3(0.0f, 0.0f, 0.0f));
  kWall.SetCellObject(new NiNode, true);
  ASSERT_TRUE(kWall.BuildWallCells());
  NiPointer<QdFurniture> spTile = new QdFurniture;
  spTile->SetFurnitureType(QdFurniture::TYPE_WALL_TILE);
  EXPECT_FALSE(kWall.AttachFurniture(spTile, NiPoint3(0.0f, 0.0f, 0.0f), 0, Kt::GUID::Create()));
  EXPECT_TRUE(kWall.GetFurnitureList().empty());
}

TEST_F(HomeFurniture, ADecorationStandsOnItsHostsFreeAttachPointOrWaitsForRemoval) {
  BuildSurfaces();
  const Kt::GUID kTableGuid = Kt::GUID::Create();
  EXPECT_FALSE(home->HasDecoFurniture());
  // The bare chair has to come before the table: it shows that a piece in the house is not enough,
  // and that a free Deco_Dummy node is what counts.
  Add(kBareChair, Kt::GUID::Create());
  EXPECT_FALSE(home->HasDecoFurniture()) << "a piece without attach points";
  QdFurniture* pkTable = Add(kTable, kTableGuid);
  ASSERT_NE(pkTable, nullptr);
  EXPECT_TRUE(home->HasDecoFurniture());

  // Attach point 1 of the table is its Deco_Dummy1 node. The vase becomes a child of that node in
  // the scene and also keeps the table as its parent furniture; the two links are checked
  // separately.
  QdFurniture* pkVase = Add(kVase, Kt::GUID::Create(), true, kTableGuid, 1);
  ASSERT_NE(pkVase, nullptr);
  EXPECT_EQ(pkVase->GetParentFurniture(), pkTable);
  EXPECT_EQ(pkVase->GetParent(), pkTable->GetMeshRoot()->FindByName("Deco_Dummy1"));
  EXPECT_FALSE(home->HasDecoFurniture()) << "the one point is taken";

  // The host GUID is unknown to the house. The call gives null, but the item is not forgotten: it
  // goes on the wait list.
  EXPECT_EQ(Add(kVase, Kt::GUID::Create(), true, Kt::GUID::Create(), 1), nullptr) << "its host is not in the house";
  EXPECT_EQ(home->GetWaitList().size(), 1u);

  // Removing the host must not take the decoration's node along with the table's branch of the
  // scene. The vase is moved under the floor's root and stays in the floor's list, so pkVase may
  // still be used.
  home->RemoveFurnitureByGuid(kTableGuid, kTable);
  EXPECT_EQ(pkVase->GetParentFurniture(), nullptr) << "the decoration stays, off its host";
  EXPECT_EQ(pkVase->GetParent(), home->GetWall(QdWall::TYPE_FLOOR)->GetRoot()) << "still in the scene";
  EXPECT_EQ(home->GetWall(QdWall::TYPE_FLOOR)->FindFurnitureByGuid(pkVase->GetGuid()), pkVase);
}

TEST_F(HomeFurniture, APieceStandsWhereItsPlacementSaysTurnedByItsQuarterTurns) {
  BuildSurfaces();
  struct Case {
    int32_t iItemNo;
    NiPoint3 kPos;
    int32_t iQuarterTurns;
  };
  // Two floor pieces on overlapping places: each stands on the floor point
  // under its place, a unit above the tiles (the floor lies at x, y in
  // [-200, 0] after the house's half turn).
  const Case akCases[] = {{kTable, NiPoint3(-30.0f, -40.0f, 0.0f), 1},
                          {kBareChair, NiPoint3(-35.0f, -40.0f, 50.0f), 2}};
  // The given heights are 0 and 50, yet both pieces end at z = 1: the height comes from the floor
  // under the place and not from the placement.
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.iItemNo);
    QdFurniture* pkPiece =
        home->AddFurniture(kCase.iItemNo, kCase.kPos, kCase.iQuarterTurns, Kt::GUID::Create(), true, Kt::GUID(), 0);
    ASSERT_NE(pkPiece, nullptr);
    const NiPoint3 kAt = pkPiece->GetWorldTranslate();
    EXPECT_NEAR(kAt.x, kCase.kPos.x, 1e-3f);
    EXPECT_NEAR(kAt.y, kCase.kPos.y, 1e-3f);
    EXPECT_NEAR(kAt.z, 1.0f, 1e-3f);
    if (pkPiece->GetFurnitureType() != QdFurniture::TYPE_FLOOR) continue;
    // Turned about the up axis alone (the engine turns clockwise seen from
    // above): +Z stays exactly up.
    const NiPoint3 kX = pkPiece->GetWorldRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
    const NiPoint3 kZ = pkPiece->GetWorldRotate() * NiPoint3(0.0f, 0.0f, 1.0f);
    // For one turn the angle is 1.5707964 and the x axis must point to (0, -1). For two turns it
    // must point to (-1, 0).
    const float fAngle = static_cast<float>(kCase.iQuarterTurns) * 1.5707964f;
    EXPECT_NEAR(kX.x, std::cos(fAngle), 1e-5f);
    EXPECT_NEAR(kX.y, -std::sin(fAngle), 1e-5f);
    // These two are compared exactly, since even a rounding error here would mean that the piece
    // is tilted.
    EXPECT_EQ(kZ.x, 0.0f);
    EXPECT_EQ(kZ.y, 0.0f);
    EXPECT_NEAR(kZ.z, 1.0f, 1e-6f);
  }
}

TEST_F(HomeFurniture, ANewPieceIsRefusedWhileOneIsHeld) {
  BuildSurfaces();
  // The item is put in the house first because CanMoveFurniture asks for it; the lamp at the end
  // of the test has no such item and is refused.
  const Kt::GUID kGuid = PutInHouse(kTable, 0);
  QdFurniture* pkTable = Add(kTable, kGuid);
  ASSERT_NE(pkTable, nullptr);
  // Choosing a piece and holding it are two steps. SetMovingFurniture chooses it, and
  // StartMovingFurniture makes it the arranged piece if arrange mode is on and nothing is held
  // yet.
  home->SetMovingFurniture(pkTable);
  EXPECT_TRUE(home->CanMoveFurniture());
  EXPECT_FALSE(home->StartMovingFurniture()) << "picking up needs arrange mode in one's own house";
  home->SetArrangeMode(true);
  ASSERT_TRUE(home->StartMovingFurniture());
  EXPECT_EQ(home->GetArrangingFurniture(), pkTable);
  EXPECT_EQ(pkTable->GetLocalTint().r, 2.0f);
  EXPECT_EQ(pkTable->GetLocalTint().b, 2.0f);
  EXPECT_FALSE(home->StartMovingFurniture()) << "one held already";
  EXPECT_EQ(Add(kLamp, Kt::GUID::Create()), nullptr);

  // Its item's placement record: (-50, -60, 0), 90 degrees, no parent.
  const Bytes kRecord = {0x03, 0x00, 0, 0, 0x48, 0xC2, 0, 0, 0x70, 0xC2, 0, 0, 0, 0, 0x5A, 0x00,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  HomeServices::Get().itemInfoBytes = [&](const QdBase_Item&, int16_t, Bytes& kOut) {
    kOut = kRecord;
    return true;
  };
  std::vector<std::string> sounds;
  HomeServices::Get().playUiSound = [&](const char* pcSound) { sounds.push_back(pcSound); };
  pkTable->SetTranslate(NiPoint3(-70.0f, 5.0f, 0.0f));  // drawn where the mouse took it
  // Cancelling reads the item's placement record to put the piece back, so the record hook has to
  // be set before this call. It then drops the piece, clears the choice and the tint, leaves
  // arrange mode and closes the edit window.
  home->CancelArrange();
  EXPECT_EQ(home->GetArrangingFurniture(), nullptr) << "put back where its item says, and dropped";
  EXPECT_NEAR(pkTable->GetWorldTranslate().x, -50.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().y, -60.0f, 1e-3f);
  EXPECT_EQ(home->GetMovingFurniture(), nullptr);
  EXPECT_FALSE(home->IsArrangeMode());
  EXPECT_EQ(pkTable->GetLocalTint().r, 1.0f);
  EXPECT_EQ(sounds, std::vector<std::string>{"MyHome_Item_Drop"});
  EXPECT_EQ(home->FindFurniture(kGuid), pkTable) << "a placed piece stays";
  EXPECT_EQ(closed, std::vector<std::string>{"FRM_MYHOME_EDIT_MODE"});

  home->SetMovingFurniture(Add(kLamp, Kt::GUID::Create()));
  EXPECT_FALSE(home->CanMoveFurniture()) << "its item is not in the house";
}

TEST_F(HomeFurniture, ArrangeModeChangesOnlyInOnesOwnHouse) {
  // A request to enter arrange mode in a stranger's house is ignored without an error, so callers
  // have to look at IsArrangeMode afterwards.
  unit.SetOwnerGuid(Kt::GUID::Create());
  home->SetArrangeMode(true);
  EXPECT_FALSE(home->IsArrangeMode());
  unit.SetOwnerGuid(services.myPlayer);
  home->SetArrangeMode(true);
  EXPECT_TRUE(home->IsArrangeMode());
}

TEST_F(HomeFurniture, RemovingATableSendsItsDecorationsFirstOneAnswerAtATime) {
  BuildSurfaces();
  const Kt::GUID kTableGuid = PutInHouse(kTable, 4);
  std::vector<Kt::GUID> kVases;
  // The slots tell the items apart in the packets: 1 to 3 are the vases and 4 is the table.
  for (uint8_t bySlot : {1, 2, 3}) kVases.push_back(PutInHouse(kVase, bySlot));
  QdFurniture* pkTable = Add(kTable, kTableGuid);
  ASSERT_NE(pkTable, nullptr);
  for (const Kt::GUID& kVaseGuid : kVases) {
    // The table has a single attach point, too few for three vases. They are therefore made
    // without being placed and tied to the table by hand.
    QdFurniture* pkVase = Add(kVase, kVaseGuid, false);
    ASSERT_NE(pkVase, nullptr);
    pkVase->SetParentFurniture(pkTable);
  }
  home->SetMovingFurniture(pkTable);
  // This sends one request, for the first vase. The other two and the table wait, and each
  // SendNextRemove below sends one of them.
  home->RemoveFurniture();
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0], RemovalOf(1));
  // True speaks of the removal queue and not of whether something was sent: this very call sends
  // the vase of slot 2.
  EXPECT_TRUE(home->SendNextRemove()) << "the removal queue itself is empty";
  EXPECT_EQ(items.recorder.sent.back(), RemovalOf(2));
  home->SendNextRemove();
  EXPECT_EQ(items.recorder.sent.back(), RemovalOf(3));
  EXPECT_TRUE(home->SendNextRemove());
  EXPECT_EQ(items.recorder.sent.back(), RemovalOf(4)) << "the table last";
  // With nothing left to send the call is harmless, and the count stays at 1 + 3 = 4.
  EXPECT_TRUE(home->SendNextRemove());
  EXPECT_EQ(items.recorder.sent.size(), 4u);
}

TEST_F(HomeFurniture, RemovingEverythingQueuesEveryItemOfTheHouse) {
  BuildSurfaces();
  home->RemoveAllFurniture();
  EXPECT_TRUE(items.recorder.sent.empty()) << "an empty bag sends nothing";
  const Kt::GUID kGuid = PutInHouse(kTable, 0);
  // The lamp is in the house's bag but has no piece in the scene. It is still removed later,
  // because the whole removal goes by the bag.
  PutInHouse(kLamp, 3);
  Add(kTable, kGuid);

  // While ability 6106 is set, the removal stops at a text box. Nothing is sent and the table's
  // piece stays in the scene.
  unit.SetAbil(6106, 1);
  home->RemoveAllFurniture();
  EXPECT_EQ(boxes, std::vector<int32_t>{799789}) << "a house under auction";
  EXPECT_TRUE(items.recorder.sent.empty());
  EXPECT_NE(home->FindFurniture(kGuid), nullptr);
  unit.SetAbil(6106, 0);

  unit.SetOwnerGuid(Kt::GUID::Create());
  home->RemoveAllFurniture();
  EXPECT_TRUE(items.recorder.sent.empty()) << "another's house";
  unit.SetOwnerGuid(services.myPlayer);

  home->RemoveAllFurniture();
  EXPECT_EQ(home->FindFurniture(kGuid), nullptr) << "gone on the client at once";
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0], RemovalOf(0));
  // False means that the removal queue still had an entry, here slot 3, which is sent. The next
  // call finds the queue empty, returns true and sends nothing.
  EXPECT_FALSE(home->SendNextRemove());
  EXPECT_EQ(items.recorder.sent[1], RemovalOf(3));
  EXPECT_TRUE(home->SendNextRemove());
  EXPECT_EQ(items.recorder.sent.size(), 2u);
}

TEST_F(HomeFurniture, ANewInteriorStartsWithNothingWaiting) {
  BuildSurfaces();
  PutInHouse(kTable, 0);
  home->RemoveAllFurniture();
  // SendNextRemove works from the removal queue. An entry surviving Initialize could be sent as a
  // request from the next interior.
  home->Initialize();
  EXPECT_TRUE(home->GetRemoveQueue().empty());
  EXPECT_TRUE(home->GetWaitList().empty());
}

TEST(HomeItemInfo, ThePlacementRecordIsReadFromItsThirtyThreeBytes) {
  // Numbers are stored low byte first: 00 00 48 42 is the float 0x42480000, which is 50, and 0E 01
  // is 0x010E, which is 270. Divided by 90 that gives the 3 quarter turns expected below.
  const Bytes kRecord = {0x03, 0x00,                                                   // kind
                         0x00, 0x00, 0x48, 0x42, 0x00, 0x00, 0x70, 0x42, 0x00, 0x00, 0x80, 0x3F,  // 50, 60, 1
                         0x0E, 0x01,                                                   // 270 degrees
                         0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                         0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10,               // parent
                         0x02};                                                        // attach point
  SHomeItemInfo kInfo;
  ASSERT_TRUE(HomeItemPlacement::Read(kRecord, kInfo));
  EXPECT_EQ(kInfo.kind, 3);
  EXPECT_EQ(HomeItemPlacement::Position(kInfo), NiPoint3(50.0f, 60.0f, 1.0f));
  EXPECT_EQ(HomeItemPlacement::QuarterTurns(kInfo), 3);
  uint8_t abyParent[16];
  std::memcpy(abyParent, &kInfo.parentGuid, 16);
  EXPECT_EQ(abyParent[0], 0x01);
  EXPECT_EQ(abyParent[15], 0x10);
  EXPECT_EQ(kInfo.attach, 2);
  // The one record: what the reader took is the record's own bytes.
  static_assert(sizeof(SHomeItemInfo) == 33);
  // The comparison holds only if the struct has no padding: the position starts at byte 2, the
  // degrees at 14, the parent at 16 and the attach point at 32. Reordering or aligning the fields
  // would break it.
  Bytes kOwn(sizeof(SHomeItemInfo));
  std::memcpy(kOwn.data(), &kInfo, kOwn.size());
  EXPECT_EQ(kOwn, kRecord);

  SHomeItemInfo kFresh;
  EXPECT_EQ(HomeItemPlacement::QuarterTurns(kFresh), 4) << "a fresh record's 360 degrees";
  // 32 bytes are one too few, and the reader refuses them instead of filling part of the record.
  EXPECT_FALSE(HomeItemPlacement::Read(Bytes(kRecord.begin(), kRecord.end() - 1), kFresh));
  Bytes kQuarterBack = kRecord;
  // Bytes 14 and 15 hold the degrees. 0xFFA6 is -90 as a signed 16-bit number; read as unsigned it
  // would be 65446.
  kQuarterBack[14] = 0xA6;  // -90 degrees
  kQuarterBack[15] = 0xFF;
  ASSERT_TRUE(HomeItemPlacement::Read(kQuarterBack, kInfo));
  EXPECT_EQ(HomeItemPlacement::QuarterTurns(kInfo), -1) << "signed degrees";

  // A position that is NaN or an infinity is refused, whichever axis holds it.
  const struct {
    // Offsets 2, 6 and 10 are x, y and z. The patterns are, low byte first, a NaN, plus infinity,
    // minus infinity and a second NaN that differs from minus infinity in its lowest bit alone.
    size_t at;
    uint8_t bytes[4];
  } kBadAxes[] = {{2, {0x00, 0x00, 0xC0, 0x7F}}, {6, {0x00, 0x00, 0x80, 0x7F}}, {10, {0x00, 0x00, 0x80, 0xFF}},
                  {2, {0x01, 0x00, 0x80, 0xFF}}};
  for (const auto& kBad : kBadAxes) {
    Bytes kDamaged = kRecord;
    std::memcpy(kDamaged.data() + kBad.at, kBad.bytes, 4);
    // A new record starts at 360 degrees, 4 quarter turns, while the damaged bytes carry 270, or
    // 3. Seeing 4 afterwards shows that nothing was copied before the refusal.
    SHomeItemInfo kRefused;
    EXPECT_FALSE(HomeItemPlacement::Read(kDamaged, kRefused)) << kBad.at;
    EXPECT_EQ(HomeItemPlacement::QuarterTurns(kRefused), 4) << "a refused record leaves the target as it was";
  }
}

TEST_F(HomeFurniture, TheServersAnswersShowTheirRefusalsAndSendTheNextRemoval) {
  BuildSurfaces();
  PutInHouse(kTable, 0);
  PutInHouse(kLamp, 1);
  // Two items are queued and the first request goes out at once. The second has to wait for the
  // answer, so the recorded count moves from 1 to 2 when a removal is accepted.
  home->RemoveAllFurniture();
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  struct Case {
    uint16_t usType;
    Bytes kResult;
    // The count runs over all cases, since the recorder is not cleared between them, unlike the
    // boxes and the closed windows.
    size_t uiSent;
    std::vector<int32_t> kBoxes;
  };
  // The order matters: the accepted removal comes last, so that the second item is still queued
  // while the other answers are tried. A zero result for 17272 sends nothing, because it does not
  // answer a removal.
  const Case kCases[] = {
      {17234, {0x58, 0x44, 0x00, 0x80}, 1, {3074}},      // refused: nothing more sent
      {17232, {0x76, 0x44, 0x00, 0x80}, 1, {201538}},
      {17270, {0x01, 0x00, 0x00, 0x00}, 1, {}},          // an unknown refusal: silent
      {17234, {0x00, 0x00}, 1, {}},                      // cut short: a refusal
      {17272, {0x00, 0x00, 0x00, 0x00}, 1, {}},
      {17234, {0x00, 0x00, 0x00, 0x00}, 2, {}},          // removed: the next one goes
  };
  for (const Case& kCase : kCases) {
    boxes.clear();
    closed.clear();
    Kt::Stream kPacket(kCase.usType);
    kPacket.Push(kCase.kResult.data(), kCase.kResult.size());
    uint16_t usType = 0;
    // The stream begins with its packet type. It has to be taken off first so that ProcessPacket
    // starts reading at the result.
    ASSERT_TRUE(kPacket.Pop(usType));
    home->ProcessPacket(kCase.usType, kPacket);
    EXPECT_EQ(items.recorder.sent.size(), kCase.uiSent) << kCase.usType;
    EXPECT_EQ(boxes, kCase.kBoxes) << kCase.usType;
    EXPECT_EQ(closed, std::vector<std::string>{"FRM_MYHOME_EDIT_MODE"}) << "every answer closes the edit window";
  }
  EXPECT_EQ(items.recorder.sent.back(), RemovalOf(1));
  EXPECT_TRUE(QdHome::CheckResult(0));
}

namespace {

QdInput HomeKey(uint32_t uiKey, bool bPressed = true) {
  QdInput kInput;
  kInput.SetUKey(uiKey);
  kInput.SetPressed(bPressed);
  return kInput;
}

}  // namespace

TEST_F(HomeFurniture, TheHeldPieceFollowsTheMouseTurnsAndIsAskedForWhereItStands) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  BuildSurfaces();
  // The camera is set so that the floor point under the mouse is (-45, -55). Moving the camera
  // stands in for moving the mouse in this test.
  world->GetCameraMan().SetCamera(HomeCameraAbove(-45.0f, -55.0f));
  std::vector<std::string> sounds;
  HomeServices::Get().playUiSound = [&](const char* pcSound) { sounds.push_back(pcSound); };
  const Kt::GUID kGuid = PutInHouse(kTable, 0);
  QdFurniture* pkTable = Add(kTable, kGuid);
  ASSERT_NE(pkTable, nullptr);
  home->SetArrangeMode(true);
  home->SetMovingFurniture(pkTable);
  ASSERT_TRUE(home->StartMovingFurniture());

  // Each frame it stands on the cell under the mouse: (-45, -55) snaps to
  // (-40, -50), a unit above the tiles, tinted as fitting.
  home->Update(1.0f, 0.1f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().x, -40.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().y, -50.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().z, 1.0f, 1e-3f);
  EXPECT_EQ(pkTable->GetLocalTint().g, 2.0f);

  // While a piece is held, key 2003 turns it. The table was added with one quarter turn, so it now
  // has 2. The release further down is also consumed but turns nothing.
  QdInput kTurn = HomeKey(2003);
  EXPECT_TRUE(home->ProcessInput(&kTurn));
  EXPECT_EQ(pkTable->GetRotate(), 2) << "one quarter turn further";
  EXPECT_EQ(sounds, std::vector<std::string>{"MyHome_Item_Spin"});
  QdInput kReleased = HomeKey(2003, false);
  EXPECT_TRUE(home->ProcessInput(&kReleased));
  EXPECT_EQ(pkTable->GetRotate(), 2) << "a key acts when it goes down";

  // 17269: house GUID, the item's (bag, slot), x, y, z, degrees, parent, attach point.
  QdInput kConfirm = HomeKey(2001);
  EXPECT_TRUE(home->ProcessInput(&kConfirm));
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  const Bytes& kSent = items.recorder.sent[0];
  // The parts add up to 51 bytes: type, house, bag and slot take bytes 0 to 19, the position 20 to
  // 31, the degrees 32 and 33, and the parent and attach point the last 17.
  ASSERT_EQ(kSent.size(), 2u + 16 + 2 + 12 + 2 + 16 + 1);
  // 0x4375, low byte first, is 17269.
  Bytes kHead = {0x75, 0x43};
  const Kt::GUID kHome = unit.GetID();
  kHead.insert(kHead.end(), reinterpret_cast<const uint8_t*>(&kHome), reinterpret_cast<const uint8_t*>(&kHome) + 16);
  kHead.insert(kHead.end(), {8, 0});
  EXPECT_EQ(Bytes(kSent.begin(), kSent.begin() + 20), kHead);
  // The position as the turned surfaces left it: within a rounding of (-40, -50, 1).
  float afAt[3] = {};
  // The floats are copied out because the bytes need not be aligned for a float.
  std::memcpy(afAt, kSent.data() + 20, 12);
  EXPECT_NEAR(afAt[0], -40.0f, 1e-4f);
  EXPECT_NEAR(afAt[1], -50.0f, 1e-4f);
  EXPECT_NEAR(afAt[2], 1.0f, 1e-5f);
  // 0xB4 is 180, the two quarter turns. The 17 zero bytes are an empty parent GUID and attach
  // point 0.
  Bytes kTail = {0xB4, 0x00};
  kTail.insert(kTail.end(), 17, 0x00);
  EXPECT_EQ(Bytes(kSent.begin() + 32, kSent.end()), kTail);
  EXPECT_EQ(home->GetArrangingFurniture(), pkTable) << "held until its item change";
  // Five turns go as one; a turn below none, as a placement record may
  // give, keeps its sign: -90 degrees.
  const std::pair<int32_t, Bytes> kTurns[] = {{5, {0x5A, 0x00}}, {-1, {0xA6, 0xFF}}};
  for (const auto& [iTurns, kDegrees] : kTurns) {
    // 5 quarter turns leave 1 after a full circle of 4, so 90 is sent. -1 is sent as -90, bytes A6
    // FF, which the placement reader turns back into -1.
    pkTable->SetRotate(iTurns);
    // The piece is still held after the first request, so each confirmation sends another: 1 + 2
    // gives the 3 checked below.
    EXPECT_TRUE(home->ProcessInput(&kConfirm));
    ASSERT_FALSE(items.recorder.sent.empty());
    const Bytes& kLast = items.recorder.sent.back();
    EXPECT_EQ(Bytes(kLast.begin() + 32, kLast.begin() + 34), kDegrees) << iTurns;
  }
  ASSERT_EQ(items.recorder.sent.size(), 3u);

  // Off the floor nothing is asked, and the piece shows refused.
  world->GetCameraMan().SetCamera(HomeCameraAbove(400.0f, 400.0f));
  // With no floor under the mouse FollowMouse returns false, and the tint changes from green 2 to
  // red 3 with green 1.
  EXPECT_FALSE(home->FollowMouse());
  EXPECT_EQ(pkTable->GetLocalTint().g, 1.0f);
  EXPECT_EQ(pkTable->GetLocalTint().r, 3.0f);
  // The key is still consumed although no request goes out. True means that the key was handled,
  // not that something was sent.
  EXPECT_TRUE(home->ProcessInput(&kConfirm));
  EXPECT_EQ(items.recorder.sent.size(), 3u);

  QdInput kCancel = HomeKey(1001);
  EXPECT_TRUE(home->ProcessInput(&kCancel));
  EXPECT_FALSE(home->IsArrangeMode());
  EXPECT_FALSE(home->ProcessInput(&kConfirm)) << "outside arrange mode keys pass on";
}

TEST_F(HomeFurniture, TheMenuKeyChoosesThePieceUnderTheMouse) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  BuildSurfaces();
  std::vector<std::string> scripts;
  HomeServices::Get().callScript = [&](const char* pcFunction) { scripts.push_back(pcFunction); };
  // The hook captures this flag by reference, so the test opens and closes the menu by changing it
  // between key presses.
  bool bMenuOpen = false;
  HomeServices::Get().isWindowActive = [&](const char*) { return bMenuOpen; };
  QdFurniture* pkTable = Add(kTable, PutInHouse(kTable, 0));
  ASSERT_NE(pkTable, nullptr);
  // This is the key that turns a held piece. With nothing held and arrange mode off it chooses a
  // piece instead, and ProcessInput returns false each time, so the key passes on even when the
  // menu is called.
  QdInput kMenu = HomeKey(2003);

  world->GetCameraMan().SetCamera(HomeCameraAbove(-10.0f, -10.0f));
  EXPECT_FALSE(home->ProcessInput(&kMenu));
  EXPECT_TRUE(scripts.empty()) << "no piece under the mouse";
  // The table stands at (-50, -60) and its top is 8 x 8, so it covers -54 to -46 and -64 to -56.
  // The point (-49, -61) lies on it, away from the centre.
  world->GetCameraMan().SetCamera(HomeCameraAbove(-49.0f, -61.0f));
  bMenuOpen = true;
  EXPECT_FALSE(home->ProcessInput(&kMenu));
  EXPECT_TRUE(scripts.empty()) << "the menu is open already";
  bMenuOpen = false;
  EXPECT_FALSE(home->ProcessInput(&kMenu));
  EXPECT_EQ(scripts, std::vector<std::string>{"CallMyHomeFurnitureMenu"});
  EXPECT_EQ(home->GetMovingFurniture(), pkTable);

  // A house for sale refuses the choice.
  home->SetMovingFurniture(nullptr);
  unit.SetAbil(6106, 1);
  EXPECT_FALSE(home->SelectFurnitureUnderMouse(true));
  EXPECT_EQ(boxes, std::vector<int32_t>{799789});
  // The earlier choice was cleared before the call, so null shows that the refused call chose
  // nothing.
  EXPECT_EQ(home->GetMovingFurniture(), nullptr);
}

TEST_F(HomeFurniture, ANewPieceFromTheBagIsHeldButAskedForOnlyFromThePlayersBag) {
  BuildSurfaces();
  const Kt::GUID kGuid = Kt::GUID::Create();
  // Unlike StartMovingFurniture, this call needs no arrange mode beforehand: it switches the mode
  // on itself and holds the new piece at once.
  ASSERT_TRUE(home->BeginArrangeNewFurniture(kLamp, kGuid));
  ASSERT_NE(home->GetArrangingFurniture(), nullptr);
  EXPECT_EQ(home->GetArrangingFurniture()->GetGuid(), kGuid);
  EXPECT_TRUE(home->IsArrangeMode());
  EXPECT_EQ(home->GetArrangingFurniture()->GetLocalTint().r, 2.0f);
  // True does not promise that the new item is held. With a piece in hand the call succeeds and
  // changes nothing, so the GUID is compared again below.
  EXPECT_TRUE(home->BeginArrangeNewFurniture(kTable, Kt::GUID::Create())) << "one held: nothing new";
  EXPECT_EQ(home->GetArrangingFurniture()->GetGuid(), kGuid);
  EXPECT_FALSE(home->SendPlaceFurniture(home->GetArrangingFurniture(), Kt::GUID(), 0)) << "no player's bag";
  EXPECT_TRUE(items.recorder.sent.empty());
}

TEST_F(HomeFurniture, ApplyingAHousePartSendsItsBagPlaceTheTimeAndTheHouse) {
  EXPECT_TRUE(home->SendApplyInteriorItem(SItemPos(1, 5)));
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  // 0x4377 is packet 17271, low byte first. Bag 1 and slot 5 follow, then four bytes of time,
  // which is 0 in this test, and the house GUID from byte 8 on.
  Bytes kExpected = {0x77, 0x43, 1, 5, 0, 0, 0, 0};
  const Kt::GUID kHome = unit.GetID();
  kExpected.insert(kExpected.end(), reinterpret_cast<const uint8_t*>(&kHome),
                   reinterpret_cast<const uint8_t*>(&kHome) + 16);
  EXPECT_EQ(items.recorder.sent[0], kExpected);
  // Without a house unit there is no GUID to send, so the request is refused and the count stays
  // at 1.
  home->SetMyHome(nullptr);
  EXPECT_FALSE(home->SendApplyInteriorItem(SItemPos(1, 5)));
  EXPECT_EQ(items.recorder.sent.size(), 1u);
}

TEST_F(HomeFurniture, BiggerHousesMoveTheMinimapCameraFromWhereTheFirstHouseFoundIt) {
  NiPointer<NiCamera> spMinimap = new NiCamera;
  spMinimap->SetTranslate(NiPoint3(100.0f, 200.0f, 300.0f));
  HomeServices::Get().minimapCamera = [&] { return static_cast<NiCamera*>(spMinimap); };
  // The offsets are 80 for grade 3, 40 for grade 2 and 160 for grade 4, taken from x and y; z
  // keeps its 300. They count from the first position, (100, 200): grade 2 after grade 3 gives 60
  // and not 20 - 40 = -20. Grades 5 and 1 leave the camera where the case before put it.
  const struct {
    int32_t iGrade;
    NiPoint3 kAt;
  } kCases[] = {{3, NiPoint3(20.0f, 120.0f, 300.0f)},
                {2, NiPoint3(60.0f, 160.0f, 300.0f)},
                {5, NiPoint3(60.0f, 160.0f, 300.0f)},
                {1, NiPoint3(60.0f, 160.0f, 300.0f)},
                {4, NiPoint3(-60.0f, 40.0f, 300.0f)}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iGrade);
    home->OffsetMinimapCamera(kCase.iGrade);
    EXPECT_EQ(spMinimap->GetTranslate(), kCase.kAt);
  }
}

TEST_F(HomeFurniture, TheWorldsLightsReachTheInteriorAndEveryPiece) {
  std::vector<NiNode*> lit;
  HomeServices::Get().attachLights = [&](NiNode& kRoot) { lit.push_back(&kRoot); };
  BuildSurfaces();
  // The interior's root is counted by itself because other nodes may be lit as well. It must be
  // lit once, and a later piece once more by its own call.
  EXPECT_EQ(std::count(lit.begin(), lit.end(), home->GetRoot()), 1);
  QdFurniture* pkTable = Add(kTable, Kt::GUID::Create());
  ASSERT_NE(pkTable, nullptr);
  EXPECT_EQ(lit.back(), pkTable);
}

TEST_F(HomeFurniture, AnNpcsPieceNeedsThatNpc) {
  BuildSurfaces();
  // An ordinary item is in the house, so the refusals below do not come from an empty bag. None of
  // the three calls may choose a piece, enter arrange mode or send a request.
  PutInHouse(kTable, 0);
  const Kt::GUID kNobody = Kt::GUID::Create();
  EXPECT_FALSE(home->HasNpcFurniture(kNobody));
  EXPECT_FALSE(home->RemoveNpcFurniture(kNobody));
  EXPECT_FALSE(home->MoveNpcFurniture(kNobody));
  EXPECT_TRUE(items.recorder.sent.empty());
  EXPECT_EQ(home->GetMovingFurniture(), nullptr);
  EXPECT_FALSE(home->IsArrangeMode());
}

TEST_F(HomeFurniture, AnItemChangeSettlesItsPieceAlsoWhenNothingIsBeingArranged) {
  BuildSurfaces();
  // The table's placement record: (-30, -40, 0), no turn, no parent.
  const Bytes kRecord = {0x03, 0x00, 0, 0, 0xF0, 0xC1, 0, 0, 0x20, 0xC2, 0, 0, 0, 0, 0x00, 0x00,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  SetPlacementRecord(kRecord);
  const Kt::GUID kGuid = PutInHouse(kTable, 0);
  // The piece starts at the place built into Add, (-50, -60), and not at its record's place. The
  // item change below therefore has to move it.
  QdFurniture* pkTable = Add(kTable, kGuid);
  ASSERT_NE(pkTable, nullptr);
  // Gathers the world positions of the floor cells that name the table as their occupant.
  // Comparing the lists from before and after shows whether the occupied cells followed the piece.
  const auto TakenCells = [&] {
    std::vector<NiPoint3> kTaken;
    for (const QdWall::stWallCell& kCell : home->GetWall(QdWall::TYPE_FLOOR)->GetCells()) {
      if (kCell.pkOccupant == pkTable) kTaken.push_back(kCell.spNode->GetWorldTranslate());
    }
    return kTaken;
  };
  const std::vector<NiPoint3> kBefore = TakenCells();
  ASSERT_FALSE(kBefore.empty());
  ASSERT_FALSE(home->IsArrangeMode());

  // The GUID already has a piece, so that piece is moved to its record's place, and pkTable stays
  // the one to check.
  home->AddFurnitureFromItem(kGuid);
  EXPECT_EQ(home->GetArrangingFurniture(), nullptr) << "nothing is left held";
  EXPECT_FALSE(home->IsArrangeMode());
  EXPECT_NEAR(pkTable->GetWorldTranslate().x, -30.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().y, -40.0f, 1e-3f);
  const std::vector<NiPoint3> kAfter = TakenCells();
  EXPECT_FALSE(kAfter.empty());
  EXPECT_NE(kAfter, kBefore) << "the cells it left are free";

  const Kt::GUID kLampGuid = Kt::GUID::Create();
  // True alone would not prove anything, since this call also returns true when another piece is
  // held. The GUID check below is what shows that the table was let go.
  ASSERT_TRUE(home->BeginArrangeNewFurniture(kLamp, kLampGuid));
  ASSERT_NE(home->GetArrangingFurniture(), nullptr);
  EXPECT_EQ(home->GetArrangingFurniture()->GetGuid(), kLampGuid) << "a new piece can be held";
  HomeServices::Get() = HomeServices();
}

TEST_F(HomeFurniture, AnItemSettlingInOrLeavingTheHouseRefreshesTheDecorationBuffs) {
  BuildSurfaces();
  std::vector<std::string> scripts;
  HomeServices::Get().callScript = [&](const char* pcFunction) { scripts.push_back(pcFunction); };
  // Every item's placement record: (-50, -60, 0), no turn, no parent.
  const Bytes kRecord = {0x03, 0x00, 0, 0, 0x48, 0xC2, 0, 0, 0x70, 0xC2, 0, 0, 0, 0, 0x00, 0x00,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  SetPlacementRecord(kRecord);
  const Kt::GUID kTableGuid = PutInHouse(kTable, 0);
  // Item 99999 has no definition, so no piece can come of it, though the house's bag holds the
  // item.
  const Kt::GUID kUnknownGuid = PutInHouse(99999, 1);

  home->AddFurnitureFromItem(Kt::GUID::Create());
  EXPECT_TRUE(scripts.empty()) << "an item the house does not hold";
  // No piece with this GUID exists yet, so the call makes one from the item in the bag. The same
  // call moves the piece when it is already there.
  home->AddFurnitureFromItem(kTableGuid);
  EXPECT_NE(home->FindFurniture(kTableGuid), nullptr);
  EXPECT_EQ(scripts, std::vector<std::string>{"OnMyhomeBuffDisplay"});
  home->AddFurnitureFromItem(kUnknownGuid);
  EXPECT_EQ(home->FindFurniture(kUnknownGuid), nullptr);
  EXPECT_EQ(scripts.size(), 2u) << "refreshed also when no piece could be made";
  // The buffs are refreshed for each item that enters or leaves, which makes this the third call.
  // The GUID that the house does not hold added none.
  home->RemoveFurnitureByGuid(kTableGuid, kTable);
  EXPECT_EQ(home->FindFurniture(kTableGuid), nullptr);
  EXPECT_EQ(scripts, (std::vector<std::string>(3, "OnMyhomeBuffDisplay"))) << "an item leaving refreshes them too";
  HomeServices::Get() = HomeServices();
}
