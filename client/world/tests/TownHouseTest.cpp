#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdInput.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHouse.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/FurnitureFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kTownRoof = 70000680, kTownWalls = 70000770, kTownYardGround = 70000650;
constexpr int32_t kYardBench = 82001, kYardStatue = 82002, kTownRedRoof = 82003, kYardFountain = 82004;

// Placement records: kind 3, (-50, -60, 0), the rotation, no host, point 0.
Bytes YardPlacement(uint8_t byLow, uint8_t byHigh) {
  Bytes kRecord = {0x03, 0x00, 0x00, 0x00, 0x48, 0xC2, 0x00, 0x00, 0x70, 0xC2, 0x00, 0x00, 0x00, 0x00, byLow, byHigh};
  kRecord.insert(kRecord.end(), 17, 0x00);
  return kRecord;
}

QdInput YardKey(uint32_t uiKey) {
  QdInput kInput;
  kInput.SetUKey(uiKey);
  kInput.SetPressed(true);
  return kInput;
}

QdTotalObjectMgr& TownUnits() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

// The house's pilot owns its unit and gives it back to the factory.
class TownHouse : public WorldFixture {
 protected:
  TownHouse()
      : pilot(std::make_unique<QdPilot>()),
        unit(*dynamic_cast<QdMyHome*>(TownUnits().CreateUnit(UT_MYHOME, Kt::GUID::Create()))) {
    Load("<WORLD ID='w_town'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    world->InitNodeGroups(world->GetSceneRoot());
    // Equip positions: 0x2 is slot 1, 0x4 slot 2, 0x200000 slot 21; the
    // parts are furniture of the tile kinds.
    items.Define({{kTownRoof, {{5040, 3}, {5002, 0x2}}},
                  {kTownWalls, {{5040, 3}, {5002, 0x4}}},
                  {kTownYardGround, {{5040, 5}, {5002, 0x200000}}},
                  {kTownRedRoof, {{5040, 3}, {5002, 0x2}}},
                  {kYardBench, {{5040, 1}}},
                  {kYardFountain, {{5040, 6}}},
                  {kYardStatue, {{5040, 7}}}},
                 {{kTownYardGround, "<FURNITURE NAME='ground'><MESH>" + GroundMesh() + "</MESH></FURNITURE>"},
                  {kYardBench, "<FURNITURE NAME='bench'><MESH>" + BenchMesh() + "</MESH></FURNITURE>"}});
    HomeServices::Get().textTableBox = [this](int32_t iTextNo) { boxes.push_back(iTextNo); };
    HomeServices::Get().callScript = [this](const char* pcFunction) { scripts.push_back(pcFunction); };
    services.myPlayer = Kt::GUID::Create();
    unit.SetOwnerGuid(services.myPlayer);
    pilot->SetUnit(&unit);
    house = new QdHouse;
    house->SetGuid(unit.GetID());
    house->SetPilot(pilot.get());
  }
  ~TownHouse() override {
    house->SetPilot(nullptr);
    house = nullptr;
    pilot.reset();
    Kt::TSingleton<QdPilotMan>::Instance().ClearAllPilots();
    TownUnits().ReleaseFlush();
    HomeServices::Get() = HomeServices();
  }

  // The yard's ground: one up-facing square over the whole yard.
  std::string GroundMesh() {
    NiPointer<NiNode> spMesh = new NiNode;
    spMesh->AttachChild(UpQuad(200.0f, 0.0f));
    return WriteScene("ground.nif", {spMesh});
  }
  // A bench: an 8 x 8 seat 5 units up.
  std::string BenchMesh() {
    NiPointer<NiNode> spMesh = new NiNode;
    spMesh->AttachChild(UpQuad(4.0f, 5.0f));
    return WriteScene("bench.nif", {spMesh});
  }
  void SetPlacementRecord(const Bytes& kRecord) {
    placement = kRecord;
    HomeServices::Get().itemInfoBytes = [this](const QdBase_Item&, int16_t iKind, Bytes& kOut) {
      kOut = placement;
      return iKind == 3;
    };
  }
  // The house dressed, its bag's bench unturned at (-50, -60).
  QdFurniture* DressWithBenchAt(const Kt::GUID& kGuid) {
    SetPlacementRecord(YardPlacement(0x00, 0x00));
    house->ApplyOwnerExterior();
    return house->GetYard().FindFurnitureByGuid(kGuid);
  }
  // The bag's bench chosen through the menu and held over (-95, -95); null
  // when any step fails.
  QdFurniture* HoldBenchAway(const Kt::GUID& kGuid) {
    QdFurniture* pkBench = DressWithBenchAt(kGuid);
    world->GetCameraMan().SetCamera(HomeCameraAbove(-49.0f, -61.0f));
    if (pkBench == nullptr || !house->OpenFurnitureMenu()) return nullptr;
    house->SetEditMode(true);
    if (!house->StartMovingPicked()) return nullptr;
    world->GetCameraMan().SetCamera(HomeCameraAbove(-95.0f, -95.0f));
    house->UpdateEdit(1.0f, 0.1f);
    return pkBench;
  }
  // An answer of the type with the body as the server sends it.
  void Answer(uint16_t usType, const Bytes& kBody) {
    Kt::Stream kAnswer(usType);
    kAnswer.Push(kBody.data(), kBody.size());
    uint16_t usRead = 0;
    ASSERT_TRUE(kAnswer.Pop(usRead));
    house->OnAnswer(usRead, kAnswer);
  }
  // The last request sent, from its rotation on (17231/17269).
  Bytes SentTail() const {
    const Bytes& kLast = items.recorder.sent.back();
    return Bytes(kLast.begin() + 32, kLast.end());
  }

  FurnitureItems items;
  std::unique_ptr<QdPilot> pilot;
  // The local player's unit under its own pilot; null when it cannot be set.
  QdPlayer* MakeLocalPlayer() {
    auto* pkPlayer = dynamic_cast<QdPlayer*>(TownUnits().CreateUnit(UT_PLAYER, services.myPlayer));
    QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(pkPlayer);
    if (!kPilots.InsertPilot(services.myPlayer, pkPilot)) {
      delete pkPilot;
      return nullptr;
    }
    return kPilots.SetPlayerPilot(services.myPlayer) ? pkPlayer : nullptr;
  }

  QdMyHome& unit;
  NiPointer<QdHouse> house;
  std::vector<int32_t> boxes;
  std::vector<std::string> scripts;
  Bytes placement;
};

}  // namespace

TEST_F(TownHouse, AnEmptyExteriorRecordWearsTheDefaultPartsAndItsGroundMakesTheYard) {
  house->ApplyOwnerExterior();
  EXPECT_EQ(house->GetExteriorCount(), 3u);
  EXPECT_EQ(house->GetExterior(0), nullptr);
  ASSERT_NE(house->GetExterior(1), nullptr);
  EXPECT_EQ(house->GetExterior(1)->GetItemNo(), kTownRoof);
  EXPECT_EQ(house->GetExterior(1)->GetParent(), house) << "parts other than the ground hang on the house";
  EXPECT_EQ(house->GetExterior(2)->GetItemNo(), kTownWalls);
  EXPECT_EQ(house->GetExterior(21)->GetItemNo(), kTownYardGround);

  // A house at the origin: 40 by 20 cells from (-195, -5) to (195, -195),
  // ringed by 120 border marks, under the furniture root.
  const QdWall& kYard = house->GetYard();
  EXPECT_EQ(kYard.GetRowCount(), 40);
  EXPECT_EQ(kYard.GetColCount(), 20);
  ASSERT_EQ(kYard.GetCells().size(), 800u);
  const NiPoint3& kFirst = kYard.GetCells().front().spNode->GetTranslate();
  const NiPoint3& kSecond = kYard.GetCells()[1].spNode->GetTranslate();
  const NiPoint3& kLast = kYard.GetCells().back().spNode->GetTranslate();
  EXPECT_EQ(kFirst, NiPoint3(-195.0f, -5.0f, 0.0f));
  EXPECT_EQ(kSecond, NiPoint3(-195.0f, -15.0f, 0.0f)) << "the inner count runs along y";
  EXPECT_EQ(kLast, NiPoint3(195.0f, -195.0f, 0.0f));
  EXPECT_EQ(kYard.GetBorder(1).size(), 120u);
  EXPECT_EQ(kYard.GetBorder(1).front()->GetTranslate(), NiPoint3(-195.0f, 5.0f, 0.0f));
  EXPECT_EQ(kYard.GetBorder(1).back()->GetTranslate(), NiPoint3(205.0f, -195.0f, 0.0f));
  EXPECT_EQ(kYard.GetRoot()->GetParent(), house->GetFurnitureRoot());
  // The yard is drawn with the world's objects, in their house group.
  ASSERT_NE(world->GetObjectGroup(QdWorld::OGT_HOME), nullptr);
  EXPECT_EQ(house->GetFurnitureRoot()->GetParent(), world->GetObjectGroup(QdWorld::OGT_HOME));
  EXPECT_STREQ(kYard.GetCellObject()->GetName(), "wallCell");

  // A second part in a taken slot replaces the first.
  QdFurniture* pkOldRoof = house->GetExterior(1);
  EXPECT_TRUE(house->EquipExteria(kTownRedRoof, NiPoint3(0.0f, 0.0f, 10.0f), 90.0f));
  EXPECT_EQ(house->GetExteriorCount(), 3u);
  ASSERT_NE(house->GetExterior(1), pkOldRoof);
  EXPECT_EQ(house->GetExterior(1)->GetItemNo(), kTownRedRoof);
  EXPECT_NEAR(house->GetExterior(1)->GetWorldTranslate().z, 10.0f, 1e-5f);
  const NiPoint3 kTurned = house->GetExterior(1)->GetWorldRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kTurned.x, 0.0f, 1e-5f) << "a quarter turn about up";
  EXPECT_NEAR(std::fabs(kTurned.y), 1.0f, 1e-5f);

  EXPECT_FALSE(house->EquipExteria(99999, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f));
  EXPECT_EQ(house->GetExteriorCount(), 3u);
}

TEST_F(TownHouse, TheExteriorRecordNamesTheParts) {
  unit.SetPartItem(1, kTownRedRoof);
  house->ApplyOwnerExterior();
  ASSERT_NE(house->GetExterior(1), nullptr);
  EXPECT_EQ(house->GetExterior(1)->GetItemNo(), kTownRedRoof);
  EXPECT_EQ(house->GetExterior(2)->GetItemNo(), kTownWalls);
}

TEST_F(TownHouse, OnlyYardFurnitureStandsInTheYard) {
  house->ApplyOwnerExterior();
  const struct {
    int32_t iItemNo;
    bool bMade;
  } kCases[] = {{kYardBench, true}, {kYardFountain, true}, {kYardStatue, false}, {kTownRoof, false}, {99999, false}};
  for (const auto& kCase : kCases) {
    const Kt::GUID kGuid = Kt::GUID::Create();
    QdFurniture* pkPiece = house->AddFurniture(kCase.iItemNo, NiPoint3(-50.0f, -60.0f, 0.0f), 0, kGuid, true);
    EXPECT_EQ(pkPiece != nullptr, kCase.bMade) << kCase.iItemNo;
    EXPECT_EQ(house->GetYard().FindFurnitureByGuid(kGuid) != nullptr, kCase.bMade) << kCase.iItemNo;
  }
  EXPECT_EQ(house->GetYard().GetFurnitureList().size(), 2u);
  // New flooring rebuilds the yard as a yard: still 40 by 20 cells.
  EXPECT_NE(house->AddFurniture(kTownYardGround, NiPoint3(0.0f, -100.0f, 0.0f), 0, Kt::GUID::Create(), false), nullptr);
  EXPECT_EQ(house->GetYard().GetCells().size(), 800u);
  EXPECT_EQ(house->GetYard().GetCells().front().spNode->GetTranslate(), NiPoint3(-195.0f, -5.0f, 0.0f));
  const std::vector<std::string>& kErrors = items.recorder.errors;
  EXPECT_TRUE(ClientServicesRecorder::Has(
      kErrors, "QdHouse::AddFurniture: [QdHouse::AddFurniture] 82002 furniture has invalid type(7)\n"));
  EXPECT_TRUE(ClientServicesRecorder::Has(kErrors, "QdHouse::AddFurniture: [QdHouse::AddFurniture]can't create 99999 Item\n"));
}

TEST_F(TownHouse, TheBagsFurnitureStandsWhereItsRecordSaysAndHoldsItsCells) {
  // 270 degrees: three quarter turns.
  SetPlacementRecord(YardPlacement(0x0E, 0x01));
  const Kt::GUID kGuid = PutInHouse(unit, kYardBench, 0);
  house->ApplyOwnerExterior();
  QdFurniture* pkBench = house->GetYard().FindFurnitureByGuid(kGuid);
  ASSERT_NE(pkBench, nullptr);
  EXPECT_EQ(pkBench->GetRotate(), 3);
  EXPECT_NEAR(pkBench->GetWorldTranslate().x, -50.0f, 1e-3f);
  EXPECT_NEAR(pkBench->GetWorldTranslate().y, -60.0f, 1e-3f);
  EXPECT_FALSE(house->GetYard().AreCellsFree(pkBench)) << "a loaded piece holds its cells";
  EXPECT_EQ(pkBench->GetLocalTint().r, 1.0f);
}

TEST_F(TownHouse, ThePickedPieceMovesAndIsAskedForWithItsTurnsInDegrees) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  const Kt::GUID kGuid = PutInHouse(unit, kYardBench, 0);
  QdFurniture* pkBench = DressWithBenchAt(kGuid);
  ASSERT_NE(pkBench, nullptr);

  // The menu key over the bench chooses it; a house for sale refuses.
  world->GetCameraMan().SetCamera(HomeCameraAbove(-49.0f, -61.0f));
  unit.SetAbil(6106, 1);
  QdInput kMenu = YardKey(2003);
  EXPECT_FALSE(house->ProcessInput(&kMenu));
  EXPECT_EQ(boxes, std::vector<int32_t>{70097});
  EXPECT_EQ(house->GetPicked(), nullptr);
  unit.SetAbil(6106, 0);
  EXPECT_FALSE(house->ProcessInput(&kMenu));
  EXPECT_EQ(scripts, std::vector<std::string>{"CallMyHomeFurnitureMenu"});
  EXPECT_EQ(house->GetPicked(), pkBench);

  EXPECT_FALSE(house->StartMovingPicked()) << "only in edit mode";
  house->SetEditMode(true);
  ASSERT_TRUE(house->StartMovingPicked());
  EXPECT_EQ(house->GetSelected(), pkBench);
  EXPECT_EQ(pkBench->GetLocalTint().r, 3.0f);

  // It follows the mouse: (-75, -85) snaps to (-70, -80).
  world->GetCameraMan().SetCamera(HomeCameraAbove(-75.0f, -85.0f));
  house->UpdateEdit(1.0f, 0.1f);
  EXPECT_NEAR(pkBench->GetWorldTranslate().x, -70.0f, 1e-3f);
  EXPECT_NEAR(pkBench->GetWorldTranslate().y, -80.0f, 1e-3f);
  EXPECT_EQ(pkBench->GetLocalTint().g, 2.0f);

  // 17269: house, the bag place (8, 0), x, y, z, degrees, null GUID, 0.
  QdInput kTurn = YardKey(2003), kConfirm = YardKey(2001);
  EXPECT_TRUE(house->ProcessInput(&kTurn));
  EXPECT_EQ(pkBench->GetRotate(), 1);
  EXPECT_TRUE(house->ProcessInput(&kConfirm));
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  const Bytes& kSent = items.recorder.sent[0];
  ASSERT_EQ(kSent.size(), 51u);
  Bytes kHead = {0x75, 0x43};
  const Kt::GUID kHouseGuid = unit.GetID();
  kHead.insert(kHead.end(), reinterpret_cast<const uint8_t*>(&kHouseGuid),
               reinterpret_cast<const uint8_t*>(&kHouseGuid) + 16);
  kHead.insert(kHead.end(), {8, 0});
  EXPECT_EQ(Bytes(kSent.begin(), kSent.begin() + 20), kHead);
  float afAt[2] = {};
  std::memcpy(afAt, kSent.data() + 20, 8);
  EXPECT_NEAR(afAt[0], -70.0f, 1e-3f);
  EXPECT_NEAR(afAt[1], -80.0f, 1e-3f);
  Bytes kTail = {0x5A, 0x00};
  kTail.insert(kTail.end(), 17, 0x00);
  EXPECT_EQ(SentTail(), kTail);
  // A turn below none keeps its sign: -90 degrees.
  pkBench->SetRotate(-1);
  EXPECT_TRUE(house->ProcessInput(&kConfirm));
  const Bytes kBackTurn = SentTail();
  EXPECT_EQ(Bytes(kBackTurn.begin(), kBackTurn.begin() + 2), (Bytes{0xA6, 0xFF}));

  // The server's item change settles it where the record now says.
  SetPlacementRecord(YardPlacement(0x5A, 0x00));
  house->OnFurnitureItemChanged(kGuid);
  EXPECT_EQ(house->GetSelected(), nullptr);
  EXPECT_FALSE(house->IsEditMode());
  EXPECT_EQ(pkBench->GetRotate(), 1);
  EXPECT_EQ(pkBench->GetLocalTint().r, 1.0f);
  EXPECT_NEAR(pkBench->GetWorldTranslate().x, -50.0f, 1e-3f);
}

TEST_F(TownHouse, ARefusedMovePutsThePieceBackAndARemovedItemIsForgotten) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  const Kt::GUID kGuid = PutInHouse(unit, kYardBench, 0);
  QdFurniture* pkBench = HoldBenchAway(kGuid);
  ASSERT_NE(pkBench, nullptr);

  // 17270 refused (a result the interior names by a message): back at
  // (-50, -60), settled, nothing chosen, and no message in the town.
  Answer(17270, {0x74, 0x44, 0x00, 0x80});
  EXPECT_EQ(house->GetSelected(), nullptr);
  EXPECT_EQ(house->GetPicked(), nullptr);
  EXPECT_FALSE(house->IsEditMode());
  EXPECT_TRUE(boxes.empty());
  EXPECT_NEAR(pkBench->GetWorldTranslate().x, -50.0f, 1e-3f);

  // The removal of the chosen piece: 17233 with the house and (8, 0); its
  // item leaving the bag takes the piece, and nothing points at it.
  world->GetCameraMan().SetCamera(HomeCameraAbove(-49.0f, -61.0f));
  ASSERT_TRUE(house->OpenFurnitureMenu());
  house->RemovePicked();
  Bytes kRemoval = {0x51, 0x43};
  const Kt::GUID kHouseGuid = unit.GetID();
  kRemoval.insert(kRemoval.end(), reinterpret_cast<const uint8_t*>(&kHouseGuid),
                  reinterpret_cast<const uint8_t*>(&kHouseGuid) + 16);
  kRemoval.insert(kRemoval.end(), {8, 0});
  ASSERT_FALSE(items.recorder.sent.empty());
  EXPECT_EQ(items.recorder.sent.back(), kRemoval);
  house->SetEditMode(true);
  ASSERT_TRUE(house->StartMovingPicked());
  QdBase_Item kItem;
  ASSERT_EQ(unit.GetInven()->GetItemByGuid(kGuid, kItem, false), 0);
  house->OnFurnitureItemRemoved(kItem);
  EXPECT_EQ(house->GetYard().FindFurnitureByGuid(kGuid), nullptr);
  EXPECT_EQ(house->GetSelected(), nullptr);
  EXPECT_EQ(house->GetPicked(), nullptr);
  QdInput kConfirm = YardKey(2001), kTurn = YardKey(2003);
  EXPECT_TRUE(house->ProcessInput(&kConfirm));
  EXPECT_TRUE(house->ProcessInput(&kTurn));
  house->UpdateEdit(1.0f, 0.1f);
}

// The answer to an item used on the house holds no piece: refused or cut,
// it leaves the piece in hand, the chosen one and edit mode as they are.
TEST_F(TownHouse, ARefusedItemUseOnTheHouseLeavesTheHeldPieceAlone) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  const Kt::GUID kGuid = PutInHouse(unit, kYardBench, 0);
  QdFurniture* pkBench = HoldBenchAway(kGuid);
  ASSERT_NE(pkBench, nullptr);
  // Held at the cursor, away from its settled place at (-50, -60).
  const float fHeldX = pkBench->GetWorldTranslate().x;
  ASSERT_NEAR(fHeldX, -90.0f, 1e-3f);

  struct Case {
    const char* pcName;
    Bytes kBody;
  };
  const Case kCases[] = {
      {"refused", {0x74, 0x44, 0x00, 0x80}},
      {"cut short", {0x01, 0x00}},
  };
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    Answer(17272, kCase.kBody);
    EXPECT_EQ(house->GetSelected(), pkBench);
    EXPECT_EQ(house->GetPicked(), pkBench);
    EXPECT_TRUE(house->IsEditMode());
    EXPECT_NEAR(pkBench->GetWorldTranslate().x, fHeldX, 1e-3f);
  }
  EXPECT_TRUE(boxes.empty());

  // The player's cancel still puts it back and ends the arranging.
  QdInput kCancel = YardKey(1001);
  EXPECT_TRUE(house->ProcessInput(&kCancel));
  EXPECT_EQ(house->GetSelected(), nullptr);
  EXPECT_FALSE(house->IsEditMode());
  EXPECT_NEAR(pkBench->GetWorldTranslate().x, -50.0f, 1e-3f);
}

TEST_F(TownHouse, AVisitorNeitherArrangesNorAsks) {
  SetPlacementRecord(YardPlacement(0x00, 0x00));
  const Kt::GUID kGuid = PutInHouse(unit, kYardBench, 0);
  house->ApplyOwnerExterior();
  services.myPlayer = Kt::GUID::Create();
  house->SetEditMode(true);
  EXPECT_FALSE(house->IsEditMode());
  EXPECT_FALSE(house->SendMoveFurniture(house->GetYard().FindFurnitureByGuid(kGuid)));
  // An item change the visitor sees settles at once.
  house->OnFurnitureItemChanged(kGuid);
  EXPECT_EQ(house->GetSelected(), nullptr);
  EXPECT_TRUE(items.recorder.sent.empty());
}

TEST_F(TownHouse, ABagItemUsedOnTheHouseIsAskedForAsAPartOrHeldAsYardFurniture) {
  std::vector<std::string> closed;
  HomeServices::Get().closeWindow = [&](const char* pcWindow) { closed.push_back(pcWindow); };
  // Housing items carry the type bit 8192; the fountain does not.
  items.Define({{kTownRoof, {{5040, 3}, {5002, 0x2}}, 8192},
                {kTownYardGround, {{5040, 5}, {5002, 0x200000}}},
                {kYardBench, {{5040, 1}}, 8192},
                {kYardFountain, {{5040, 6}}}},
               {{kYardBench, "<FURNITURE NAME='bench'><MESH>" + BenchMesh() + "</MESH></FURNITURE>"},
                {kTownYardGround, "<FURNITURE NAME='ground'><MESH>" + GroundMesh() + "</MESH></FURNITURE>"}});
  house->ApplyOwnerExterior();
  QdPlayer* pkPlayer = MakeLocalPlayer();
  ASSERT_NE(pkPlayer, nullptr);
  PutInBag(*pkPlayer, 1, kYardFountain, 0);
  PutInBag(*pkPlayer, 1, kTownRoof, 1);
  const Kt::GUID kBenchGuid = PutInBag(*pkPlayer, 1, kYardBench, 2);

  house->UseBagItem(SItemPos(1, 0));
  EXPECT_EQ(boxes, std::vector<int32_t>{405175}) << "not a housing item";
  // A part: 17271 with the item's place, the server's time, the house.
  house->UseBagItem(SItemPos(1, 1));
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  const Bytes& kSent = items.recorder.sent[0];
  ASSERT_EQ(kSent.size(), 2u + 2 + 4 + 16);
  EXPECT_EQ(Bytes(kSent.begin(), kSent.begin() + 4), (Bytes{0x77, 0x43, 1, 1}));
  // Yard furniture is held for placing, and the bag closes.
  house->UseBagItem(SItemPos(1, 2));
  ASSERT_NE(house->GetSelected(), nullptr);
  EXPECT_EQ(house->GetSelected()->GetGuid(), kBenchGuid);
  EXPECT_TRUE(house->IsEditMode());
  EXPECT_EQ(closed, std::vector<std::string>{"Inv"});
  house->UseBagItem(SItemPos(1, 2));
  EXPECT_EQ(closed.size(), 2u) << "in edit mode the bag only closes";
}

// A house item may not replace one that is wider or deeper than itself; a
// larger or an equal one is sent.
TEST_F(TownHouse, AHouseItemSmallerThanThePresentOneIsRefused) {
  struct Case {
    int32_t iItemNo, iBox;
  };
  // The present roof is 40 by 20.
  const Case kCases[] = {
      {83101, 0},       // 60 by 20: wider
      {83102, 0},       // 40 by 30: deeper
      {83103, 0},       // 40 by 20: the same size
      {83104, 405172},  // 30 by 20: narrower
      {83105, 405172},  // 60 by 10: wider but shallower
  };
  items.Define({{kTownRoof, {{5040, 3}, {5002, 0x2}, {6103, 40}, {6104, 20}}, 8192},
                {83101, {{5040, 3}, {5002, 0x2}, {6103, 60}, {6104, 20}}, 8192},
                {83102, {{5040, 3}, {5002, 0x2}, {6103, 40}, {6104, 30}}, 8192},
                {83103, {{5040, 3}, {5002, 0x2}, {6103, 40}, {6104, 20}}, 8192},
                {83104, {{5040, 3}, {5002, 0x2}, {6103, 30}, {6104, 20}}, 8192},
                {83105, {{5040, 3}, {5002, 0x2}, {6103, 60}, {6104, 10}}, 8192}},
               {});
  house->ApplyOwnerExterior();
  unit.SetPartItem(1, kTownRoof);
  QdPlayer* pkPlayer = MakeLocalPlayer();
  ASSERT_NE(pkPlayer, nullptr);
  uint8_t bySlot = 0;
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.iItemNo);
    boxes.clear();
    items.recorder.sent.clear();
    PutInBag(*pkPlayer, 1, kCase.iItemNo, bySlot);
    house->UseBagItem(SItemPos(1, bySlot++));
    if (kCase.iBox != 0) {
      EXPECT_EQ(boxes, std::vector<int32_t>{kCase.iBox});
      EXPECT_TRUE(items.recorder.sent.empty());
    } else {
      EXPECT_TRUE(boxes.empty());
      ASSERT_EQ(items.recorder.sent.size(), 1u);
      EXPECT_EQ(Bytes(items.recorder.sent[0].begin(), items.recorder.sent[0].begin() + 4),
                (Bytes{0x77, 0x43, 1, static_cast<uint8_t>(bySlot - 1)}));
    }
  }
}

// On the house ground, the player's house is found through his pilot.
TEST_F(TownHouse, ABagItemUsedWithoutThePlayersPilotIsRefused) {
  world->SetAttr(0x800);
  items.Define({{kTownRoof, {{5040, 3}, {5002, 0x2}}, 8192}}, {});
  house->ApplyOwnerExterior();
  EXPECT_TRUE(QdHouse::UseBagItemInTown(SItemPos(1, 0)));
  EXPECT_EQ(boxes, std::vector<int32_t>{201809});
  EXPECT_TRUE(items.recorder.sent.empty());

  // Off the house ground the use is not the house's.
  QdPlayer* pkPlayer = MakeLocalPlayer();
  ASSERT_NE(pkPlayer, nullptr);
  PutInBag(*pkPlayer, 1, kTownRoof, 0);
  world->SetAttr(0);
  EXPECT_FALSE(QdHouse::UseBagItemInTown(SItemPos(1, 0)));
  EXPECT_TRUE(items.recorder.sent.empty());
}

// The exterior is put on afresh: whatever hung on the house is taken off,
// and a player unit other than a house wears the default parts.
TEST_F(TownHouse, TheOwnersExteriorTakesOffWhatHungOnTheHouse) {
  NiPointer<NiNode> spOther = new NiNode;
  house->AttachChild(spOther, true);
  house->ApplyOwnerExterior();
  EXPECT_EQ(spOther->GetParent(), nullptr);
  ASSERT_NE(house->GetExterior(1), nullptr);
  EXPECT_EQ(house->GetExterior(1)->GetParent(), house);

  auto* pkPlayer = dynamic_cast<QdPlayer*>(TownUnits().CreateUnit(UT_PLAYER, Kt::GUID::Create()));
  ASSERT_NE(pkPlayer, nullptr);
  auto spPlayerPilot = std::make_unique<QdPilot>();
  spPlayerPilot->SetUnit(pkPlayer);
  house->SetPilot(spPlayerPilot.get());
  house->EquipExteria(kTownRedRoof, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
  house->ApplyOwnerExterior();
  ASSERT_NE(house->GetExterior(1), nullptr);
  EXPECT_EQ(house->GetExterior(1)->GetItemNo(), kTownRoof) << "an empty record: the default roof";
  EXPECT_EQ(house->GetExterior(2)->GetItemNo(), kTownWalls);
  house->SetPilot(pilot.get());
}

TEST_F(TownHouse, APartTheHouseAlreadyWearsIsRefused) {
  items.Define({{kTownRoof, {{5040, 3}, {5002, 0x2}}, 8192}}, {});
  house->ApplyOwnerExterior();
  unit.SetPartItem(1, kTownRoof);
  QdPlayer* pkPlayer = MakeLocalPlayer();
  ASSERT_NE(pkPlayer, nullptr);
  PutInBag(*pkPlayer, 1, kTownRoof, 0);
  house->UseBagItem(SItemPos(1, 0));
  EXPECT_EQ(boxes, std::vector<int32_t>{405171});
  EXPECT_TRUE(items.recorder.sent.empty());
}

