#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdSkillTree.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiNode.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/tests/FurnitureFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

Kt::GUID PlacedGuid(uint8_t uiLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = uiLast;
  return kGuid;
}

// A world whose spawn root holds "char_spawn_1" at (40, 50, 60) (or no
// spawn node), the floor at z = -5; the registry makes name-recording
// actors of classes 1 and 7.
class WorldPlacing : public WorldFixture {
 protected:
  WorldPlacing() {
    RegisterUnitKinds(Kt::TSingleton<QdTotalObjectMgr>::Instance());
    clientServices.files["ClassNo.xml"] = "<CLASS><ITEM NO='1' ID='fighter'/><ITEM NO='7' ID='wolf'/><ITEM NO='1000' ID='house'/><ITEM NO='10000' ID='double'/></CLASS>";
    Pilots().ReadClassID("ClassNo.xml");
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
      made.push_back(new NameRecordingActor);
      return made.back();
    };
    services.floorZ = -5.0f;
  }
  ~WorldPlacing() override {
    world.reset();
    for (NameRecordingActor* pkActor : made) pkActor->SetPilot(nullptr);
    made.clear();
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  void LoadWithSpawn(bool bSpawn) {
    Load("<WORLD/>");
    NiPointer<NiNode> spRoot = new NiNode;
    auto* pkSpawns = new NiNode;
    pkSpawns->SetName("char_spawns");
    spRoot->AttachChild(pkSpawns);
    if (bSpawn) {
      auto* pkSpawn = new NiNode;
      pkSpawn->SetName("char_spawn_1");
      pkSpawn->SetTranslate(NiPoint3(40.0f, 50.0f, 60.0f));
      pkSpawns->AttachChild(pkSpawn);
    }
    spRoot->Update(0.0f, true);
    world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  }

  // A unit of the factory; the pilot that takes it gives it back.
  static CUnit* Unit(EUnitType eType, uint8_t uiId, int32_t iClassNo, const POINT3& kPos) {
    CUnit* pkUnit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(eType, PlacedGuid(uiId));
    // A player's class goes through its class table, which no test loads.
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(pkUnit)) {
      pkPlayer->SetClassOrLevelRaw(2, iClassNo);
    } else {
      pkUnit->SetAbil(2, iClassNo, false, false);
    }
    pkUnit->SetAbil(101, 100, false, false);
    pkUnit->SetPos(kPos);
    return pkUnit;
  }

  std::vector<NiPointer<NameRecordingActor>> made;
};

TEST_F(WorldPlacing, ANewUnitStandsOnTheFloorUnderItsPositionAndTakesItsKind) {
  LoadWithSpawn(true);
  QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, 1, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
  ASSERT_NE(pkObject, nullptr);
  EXPECT_EQ(world->FindObject(PlacedGuid(1)), pkObject);
  EXPECT_EQ(pkObject->GetTranslate(), NiPoint3(1.0f, 2.0f, -5.0f));
  EXPECT_EQ(pkObject->GetObjectGroup(), QdWorld::OGT_MONSTER);
  EXPECT_EQ(pkObject->GetObjectKind(), 4);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->names, std::vector<std::wstring>{L""}) << "the name plate is built once";
}

TEST_F(WorldPlacing, AUnitAtTheOriginGoesToTheFirstSpawnPoint) {
  EngineLogCapture failures(8);
  for (const bool bSpawn : {true, false}) {
    SCOPED_TRACE(bSpawn);
    LoadWithSpawn(bSpawn);
    QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, bSpawn ? 2 : 3, 7, POINT3(0.0f, 0.0f, 0.0f)),
                                              nullptr, 0.0f);
    ASSERT_NE(pkObject, nullptr);
    const NiPoint3 kExpected = bSpawn ? NiPoint3(40.0f, 50.0f, -5.0f) : NiPoint3(0.0f, 0.0f, -5.0f);
    EXPECT_EQ(pkObject->GetTranslate(), kExpected);
  }
  EXPECT_TRUE(failures.Saw("can't find spawn char_spawn_1 name in"));
}

TEST_F(WorldPlacing, ASecondAddMovesTheObjectPlacedBefore) {
  LoadWithSpawn(true);
  QdIWorldObject* pkObject = world->AddUnit(Unit(UT_MONSTER, 4, 7, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f);
  ASSERT_NE(pkObject, nullptr);
  CUnit* pkAgain = Unit(UT_MONSTER, 4, 7, POINT3(9.0f, 8.0f, 7.0f));
  EXPECT_EQ(world->AddUnit(pkAgain, nullptr, 0.0f), pkObject);
  EXPECT_EQ(Pilots().FindPilot(PlacedGuid(4))->GetUnit(), pkAgain);
  EXPECT_EQ(made.size(), 1u) << "no second actor";
  EXPECT_EQ(made[0]->names.size(), 2u) << "its name plate built again";
}

// A sub-player placed after its player links the two; placed before, it
// stays alone.
TEST_F(WorldPlacing, ASubPlayerArrivingAfterItsPlayerIsLinkedToIt) {
  LoadWithSpawn(true);
  struct Case {
    bool bPlayerFirst;
    bool bLinked;
  };
  uint8_t uiId = 20;
  for (const Case& kCase : {Case{true, true}, Case{false, false}}) {
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Unit(UT_PLAYER, uiId, 1, POINT3(1.0f, 1.0f, 1.0f)));
    auto* pkSub = dynamic_cast<QdSubPlayer*>(Unit(UT_SUB_PLAYER, uiId + 1, 10000, POINT3(2.0f, 1.0f, 1.0f)));
    ASSERT_NE(pkPlayer, nullptr);
    ASSERT_NE(pkSub, nullptr);
    // A sub-player's class is its own record's, which a packet would bring.
    pkSub->CUnit::SetAbil(2, QdSubPlayer::kClass, false, false);
    pkSub->SetCaller(pkPlayer->GetID());
    for (CUnit* pkUnit : kCase.bPlayerFirst ? std::vector<CUnit*>{pkPlayer, pkSub} : std::vector<CUnit*>{pkSub, pkPlayer}) {
      ASSERT_NE(world->AddUnit(pkUnit, nullptr, 0.0f), nullptr);
    }
    EXPECT_EQ(pkPlayer->GetSubPlayerGuid() == pkSub->GetID(), kCase.bLinked);
    EXPECT_EQ(pkSub->GetOwner() == pkPlayer, kCase.bLinked);
    uiId += 2;
  }
}

TEST_F(WorldPlacing, TheLocalPlayerArrivesOnce) {
  EngineLogCapture information(12);
  // The skill tree tells its pet view each time it is rebuilt.
  std::vector<CUnit*> analysed;
  QdSkillTree::PetSkillViewRefresh() = [&analysed](CUnit* pkUnit) { analysed.push_back(pkUnit); };
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  QdIWorldObject* pkPlayer = world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f);
  ASSERT_NE(pkPlayer, nullptr);
  EXPECT_EQ(Pilots().GetPlayerActor(), pkPlayer) << "the registry's player is the placed actor";
  EXPECT_EQ(analysed, std::vector<CUnit*>{Pilots().GetPlayerUnit()}) << "the skill tree is the player's";
  EXPECT_EQ(pkPlayer->GetObjectKind(), 1);
  CUnit* pkAgain = Unit(UT_PLAYER, 5, 1, POINT3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(world->AddUnit(pkAgain, nullptr, 0.0f), nullptr);
  EXPECT_TRUE(information.Saw("[QdWorld] My Unit Recv AddUnit!!"));
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(pkAgain);
  EXPECT_EQ(world->AddUnit(nullptr, nullptr, 0.0f), nullptr);
  EXPECT_EQ(analysed.size(), 1u);
  QdSkillTree::PetSkillViewRefresh() = nullptr;
  g_kSkillTree.ClearNodes();
}

}  // namespace

TEST_F(WorldPlacing, AnInteriorsHouseUnitIsHandedToTheInterior) {
  LoadWithSpawn(true);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkOtherHouse = Unit(UT_MYHOME, 20, 1, POINT3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(world->AddUnit(pkOtherHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(pkHome->GetMyHome(), nullptr) << "a house of the town is not the interior's";
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(pkHome->GetMyHome(), pkHouse);
  EXPECT_EQ(pkHome->GetHomeGuid(), PlacedGuid(21));
}

TEST_F(WorldPlacing, TheInteriorLetsGoOfItsHouseUnitWhenTheUnitLeaves) {
  // Removing the unit alone, and the whole map's teardown.
  for (const bool bTeardown : {false, true}) {
    SCOPED_TRACE(bTeardown ? "teardown" : "removal");
    const int32_t iHouse = bTeardown ? 22 : 21;
    LoadWithSpawn(true);
    QdHome* pkHome = world->CreateHome();
    ASSERT_NE(world->AddUnit(Unit(UT_MYHOME, iHouse, 1000, POINT3(1.0f, 2.0f, 3.0f)), nullptr, 0.0f), nullptr);
    ASSERT_NE(pkHome->GetMyHome(), nullptr);
    if (bTeardown) {
      world->RemoveAllObject(false);
    } else {
      EXPECT_TRUE(world->RemoveObject(PlacedGuid(iHouse), false));
    }
    EXPECT_EQ(pkHome->GetMyHome(), nullptr);
    pkHome->CancelArrange();
    pkHome->RemoveAllFurniture();
    EXPECT_FALSE(pkHome->IsMyHome());
  }
}

TEST_F(WorldPlacing, TheArrivingHouseUnitBuildsItsInteriorFromItsBag) {
  using Bytes = std::vector<uint8_t>;
  constexpr int32_t kTable = 83001, kVase = 83002;
  FurnitureItems items;
  // The floor's tiles: blocks of 40 x 40 facing up.
  NiPointer<NiNode> spFloorBlock = new NiNode;
  spFloorBlock->AttachChild(UpQuad(20.0f, 0.0f));
  items.Define({{70000540, {{5040, 3}}}, {70000550, {{5040, 5}}}, {kTable, {{5040, 1}}}, {kVase, {{5040, 2}}}},
               {{70000550, "<FURNITURE NAME='floor'><MESH>" + items.WriteMesh("floor.nif", spFloorBlock) +
                               "</MESH></FURNITURE>"}});
  // Placement records by item number: a table, and a vase on a host that is not there.
  const Bytes kTableRecord = {0x03, 0x00, 0, 0, 0x48, 0xC2, 0, 0, 0x70, 0xC2, 0, 0, 0, 0, 0x0E, 0x01,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  Bytes kVaseRecord = kTableRecord;
  kVaseRecord[16] = 0x77;  // some other piece's GUID
  kVaseRecord[32] = 1;
  HomeServices::Get().itemInfoBytes = [&](const QdBase_Item& kItem, int16_t iKind, Bytes& kOut) {
    if (iKind != 3) return false;
    kOut = kItem.ItemNo() == kTable ? kTableRecord : kVaseRecord;
    return true;
  };
  LoadWithSpawn(true);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  auto* pkMyHome = dynamic_cast<QdMyHome*>(pkHouse);
  ASSERT_NE(pkMyHome, nullptr);
  services.myPlayer = Kt::GUID::Create();
  pkMyHome->SetOwnerGuid(services.myPlayer);
  const Kt::GUID kTableGuid = PutInHouse(*pkMyHome, kTable, 0);
  PutInHouse(*pkMyHome, kVase, 2);
  std::vector<std::string> scripts;
  HomeServices::Get().callScript = [&](const char* pcFunction) { scripts.push_back(pcFunction); };
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  EXPECT_EQ(scripts, std::vector<std::string>{"OnCallHomeInOwnerAndUserUI"}) << "the house window opens once built";

  ASSERT_NE(pkHome->GetWall(QdWall::TYPE_FLOOR), nullptr) << "the default tiles";
  EXPECT_EQ(pkHome->GetFloorTile()->GetItemNo(), 70000550);
  EXPECT_EQ(pkHome->GetRoomSize().x, 200);
  auto* pkTable = dynamic_cast<QdFurniture*>(pkHome->FindFurniture(kTableGuid));
  ASSERT_NE(pkTable, nullptr);
  EXPECT_EQ(pkTable->GetParent(), pkHome->GetWall(QdWall::TYPE_FLOOR)->GetRoot());
  // It stands on the floor under its record's (-50, -60, 0), a unit above the tiles.
  EXPECT_NEAR(pkTable->GetWorldTranslate().x, -50.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().y, -60.0f, 1e-3f);
  EXPECT_NEAR(pkTable->GetWorldTranslate().z, 1.0f, 1e-3f);
  // 270 degrees in the record: three of the engine's quarter turns.
  NiMatrix3 kThreeQuarters;
  kThreeQuarters.SetAxisRotation(3.0f * 1.5707964f, 0.0f, 0.0f, 1.0f);
  const NiPoint3 kTurned = pkTable->GetWorldRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  const NiPoint3 kExpected = kThreeQuarters * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kTurned.x, kExpected.x, 1e-4f);
  EXPECT_NEAR(kTurned.y, kExpected.y, 1e-4f);
  EXPECT_NEAR(std::fabs(kTurned.y), 1.0f, 1e-4f);
  // The vase's host is missing: its removal is the first request.
  ASSERT_EQ(items.recorder.sent.size(), 1u);
  EXPECT_EQ(items.recorder.sent[0].size(), 20u);
  EXPECT_EQ(items.recorder.sent[0][19], 2);
  EXPECT_TRUE(pkHome->GetWaitList().empty());
  HomeServices::Get() = HomeServices();
}

TEST_F(WorldPlacing, ANewPieceIsAskedForFromThePlayersBagWhereItIsHeld) {
  using Bytes = std::vector<uint8_t>;
  constexpr int32_t kLamp = 83003;
  FurnitureItems items;
  items.Define({{70000540, {{5040, 3}}}, {70000550, {{5040, 5}}}, {kLamp, {{5040, 1}}}});
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  CUnit* pkPlayer = Pilots().GetPlayerUnit();
  ASSERT_NE(pkPlayer, nullptr);
  QdHome* pkHome = world->CreateHome();
  CUnit* pkHouse = Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f));
  auto* pkMyHome = dynamic_cast<QdMyHome*>(pkHouse);
  ASSERT_NE(pkMyHome, nullptr);
  services.myPlayer = PlacedGuid(5);
  pkMyHome->SetOwnerGuid(services.myPlayer);
  ASSERT_NE(world->AddUnit(pkHouse, nullptr, 0.0f), nullptr);
  ASSERT_EQ(pkHome->GetMyHome(), pkHouse);

  // The lamp lies in the player's bag 2, slot 7.
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(pkPlayer->GetInven()->GetContainer(2, pkBag), 0);
  QdBase_Item kItem;
  kItem.SetItemNo(kLamp);
  kItem.SetCount(1);
  kItem.Guid(Kt::GUID::Create());
  ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(2, 7)), 0);
  ASSERT_TRUE(pkHome->BeginArrangeNewFurniture(kLamp, kItem.Guid()));
  QdFurniture* pkHeld = pkHome->GetArrangingFurniture();
  ASSERT_NE(pkHeld, nullptr);
  pkHeld->SetRotate(3);
  const size_t uiBefore = items.recorder.sent.size();
  ASSERT_TRUE(pkHome->SendPlaceFurniture(pkHeld, Kt::GUID(), 0));
  ASSERT_EQ(items.recorder.sent.size(), uiBefore + 1);

  // 17231: house GUID, the item's (bag, slot), x, y, z, degrees, parent, attach point.
  Bytes kExpected = {0x4F, 0x43};
  const Kt::GUID kHouse = PlacedGuid(21);
  kExpected.insert(kExpected.end(), reinterpret_cast<const uint8_t*>(&kHouse),
                   reinterpret_cast<const uint8_t*>(&kHouse) + 16);
  kExpected.insert(kExpected.end(), {2, 7});
  const NiPoint3 kAt = pkHeld->GetWorldTranslate();
  for (const float fAxis : {kAt.x, kAt.y, kAt.z}) {
    const auto* pbyAxis = reinterpret_cast<const uint8_t*>(&fAxis);
    kExpected.insert(kExpected.end(), pbyAxis, pbyAxis + 4);
  }
  kExpected.insert(kExpected.end(), {0x0E, 0x01});  // 270 degrees
  kExpected.insert(kExpected.end(), 17, 0x00);
  EXPECT_EQ(items.recorder.sent.back(), kExpected);

  // A piece whose item is not in the player's bag is never asked for.
  ASSERT_EQ(pkBag->SetItemDirect(QdBase_Item(), SItemPos(2, 7)), 0);
  EXPECT_FALSE(pkHome->SendPlaceFurniture(pkHeld, Kt::GUID(), 0));
  EXPECT_EQ(items.recorder.sent.size(), uiBefore + 1);
  pkHome->CancelArrange();
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, ABagItemDroppedInTheHouseIsAppliedHeldOrRefused) {
  constexpr int32_t kWallTile = 70000540, kFloorTile = 70000550, kTable = 83004, kVase = 83005;
  constexpr int32_t kSmallHouse = 83006, kBigHouse = 83007, kSameSizeHouse = 83008;
  FurnitureItems items;
  items.Define({{kWallTile, {{5040, 3}}},
                {kFloorTile, {{5040, 5}}},
                {kTable, {{5040, 1}}},
                {kVase, {{5040, 2}}},
                {kSmallHouse, {{6103, 200}, {6104, 200}}},
                {kBigHouse, {{6103, 300}, {6104, 300}}},
                {kSameSizeHouse, {{6103, 200}, {6104, 200}}}});
  std::vector<int32_t> boxes;
  std::vector<std::string> closed, called;
  HomeServices& kHooks = HomeServices::Get();
  kHooks.textTableBox = [&](int32_t iText) { boxes.push_back(iText); };
  kHooks.closeWindow = [&](const char* pcWindow) { closed.push_back(pcWindow); };
  kHooks.callWindow = [&](const char* pcWindow) { called.push_back(pcWindow); };
  kHooks.exteriorItemNo = [&](const QdMyHome&, int32_t iPosition) {
    return iPosition == 22 ? kWallTile : (iPosition == 1 ? kSmallHouse : 0);
  };
  LoadWithSpawn(true);
  Pilots().SetPlayerPilot(PlacedGuid(5));
  ASSERT_NE(world->AddUnit(Unit(UT_PLAYER, 5, 1, POINT3(1.0f, 1.0f, 1.0f)), nullptr, 0.0f), nullptr);
  CUnit* pkPlayer = Pilots().GetPlayerUnit();
  ASSERT_NE(pkPlayer, nullptr);
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(pkPlayer->GetInven()->GetContainer(2, pkBag), 0);
  uint8_t bySlot = 0;
  for (const int32_t iItemNo : {kWallTile, kFloorTile, kTable, kVase, kBigHouse, kSameSizeHouse}) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    kItem.Guid(Kt::GUID::Create());
    ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(2, bySlot++)), 0);
  }
  const SItemPos kWallTileAt(2, 0), kFloorTileAt(2, 1), kTableAt(2, 2), kVaseAt(2, 3), kBigAt(2, 4), kSameAt(2, 5);
  QdHome* pkHome = world->CreateHome();
  EXPECT_FALSE(pkHome->DropBagItem(kTableAt)) << "no house unit: an ordinary drop";
  auto* pkMyHome = dynamic_cast<QdMyHome*>(Unit(UT_MYHOME, 21, 1000, POINT3(1.0f, 2.0f, 3.0f)));
  ASSERT_NE(pkMyHome, nullptr);
  pkMyHome->SetOwnerGuid(Kt::GUID::Create());
  ASSERT_NE(world->AddUnit(pkMyHome, nullptr, 0.0f), nullptr);
  EXPECT_FALSE(pkHome->DropBagItem(SItemPos(2, 9))) << "an empty slot";

  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  EXPECT_EQ(boxes, std::vector<int32_t>{405173}) << "someone else's house";
  services.myPlayer = PlacedGuid(5);
  pkMyHome->SetOwnerGuid(services.myPlayer);
  pkMyHome->SetAbil(6106, 1);
  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  EXPECT_EQ(boxes.back(), 799789) << "a house for sale";
  pkMyHome->SetAbil(6106, 0);

  // House parts: the one applied already and a house of another size are
  // refused; the others are asked for (17271) and the bag closes.
  const size_t uiSent = items.recorder.sent.size();
  EXPECT_TRUE(pkHome->DropBagItem(kWallTileAt));
  EXPECT_EQ(boxes.back(), 405171);
  EXPECT_TRUE(pkHome->DropBagItem(kBigAt));
  EXPECT_EQ(boxes.back(), 405172);
  EXPECT_EQ(items.recorder.sent.size(), uiSent);
  EXPECT_TRUE(closed.empty());
  for (const SItemPos& kPart : {kFloorTileAt, kSameAt}) {
    EXPECT_TRUE(pkHome->DropBagItem(kPart));
    ASSERT_FALSE(items.recorder.sent.empty());
    const std::vector<uint8_t>& kSent = items.recorder.sent.back();
    ASSERT_GE(kSent.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(kSent.begin(), kSent.begin() + 4),
              (std::vector<uint8_t>{0x77, 0x43, kPart.x, kPart.y}));
  }
  EXPECT_EQ(items.recorder.sent.size(), uiSent + 2);
  EXPECT_EQ(closed, (std::vector<std::string>{"Inv", "Inv"}));
  EXPECT_EQ(pkHome->GetArrangingFurniture(), nullptr);

  // A decoration needs a piece to stand on; a piece is held for placing.
  EXPECT_TRUE(pkHome->DropBagItem(kVaseAt));
  EXPECT_EQ(boxes.back(), 405170);
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(pkHome->DropBagItem(kTableAt));
  ASSERT_NE(pkHome->GetArrangingFurniture(), nullptr);
  EXPECT_EQ(pkHome->GetArrangingFurniture()->GetItemNo(), kTable);
  EXPECT_EQ(called, std::vector<std::string>{"FRM_MYHOME_EDIT_MODE"});
  EXPECT_EQ(closed.size(), 3u);
  // In arrange mode a drop only closes the bag.
  const size_t uiBoxes = boxes.size();
  EXPECT_TRUE(pkHome->DropBagItem(kVaseAt));
  EXPECT_EQ(closed.size(), 4u);
  EXPECT_EQ(boxes.size(), uiBoxes);
  EXPECT_EQ(pkHome->GetArrangingFurniture()->GetItemNo(), kTable);
  pkHome->CancelArrange();
  HomeServices::Get() = HomeServices();
  g_kSkillTree.ClearNodes();
}

TEST_F(WorldPlacing, AWalkingMonsterStartsAsFarAlongAsItCameSinceItWasAnnounced) {
  ActionSkillTable kSkills;
  ActionSkillTable::SSkill kWalk;
  kWalk.iSkillNo = 500;
  kWalk.kActionName = L"a_walk_right";
  kSkills.Add(kWalk);
  kSkills.Build();
  LoadWithSpawn(true);
  // Speed 100 and half a second since the announcement: 50 along.
  services.seconds = 100.5f;
  const struct {
    float fTargetX;
    bool bWalks;
    float fStandX;
  } kCases[] = {{40.0f, false, 10.0f}, {90.0f, true, 60.0f}};
  uint8_t uiId = 20;
  for (const auto& kCase : kCases) {
    CUnit* pkUnit = Unit(UT_MONSTER, ++uiId, 7, POINT3(10.0f, 0.0f, 3.0f));
    pkUnit->SetAbil(7081, 100, false, false);
    pkUnit->SetOpeningSkillNo(500);
    pkUnit->SetGoalPos(POINT3(kCase.fTargetX, 0.0f, 3.0f));
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 100.0f));
    ASSERT_NE(pkActor, nullptr);
    EXPECT_FLOAT_EQ(pkActor->GetTranslate().x, kCase.fStandX) << kCase.fTargetX;
    EXPECT_EQ(pkActor->GetWalkingToTarget(), kCase.bWalks) << kCase.fTargetX;
    if (kCase.bWalks) EXPECT_EQ(pkActor->GetWalkingTargetLoc(), NiPoint3(90.0f, 0.0f, 3.0f));
  }
  // Announced without a time, nothing has been walked.
  CUnit* pkUnit = Unit(UT_MONSTER, 30, 7, POINT3(10.0f, 0.0f, 3.0f));
  pkUnit->SetAbil(7081, 100, false, false);
  pkUnit->SetOpeningSkillNo(500);
  pkUnit->SetGoalPos(POINT3(40.0f, 0.0f, 3.0f));
  auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 0.0f));
  ASSERT_NE(pkActor, nullptr);
  EXPECT_TRUE(pkActor->GetWalkingToTarget());
  EXPECT_FLOAT_EQ(pkActor->GetTranslate().x, 10.0f);
}

TEST_F(WorldPlacing, AMonsterWhosePacketsWereHeldBeforeItsAnnouncementStartsWhereItStands) {
  ActionSkillTable kSkills;
  ActionSkillTable::SSkill kWalk;
  kWalk.iSkillNo = 500;
  kWalk.kActionName = L"a_walk_right";
  kSkills.Add(kWalk);
  kSkills.Build();
  LoadWithSpawn(true);
  // The announcement came at 10000; the first held packet at the clock's start.
  services.seconds = 10000.5f;
  const struct {
    float fTargetX;
    bool bWalks;
  } kCases[] = {{10.0f, false}, {90.0f, true}};
  uint8_t uiId = 40;
  for (const auto& kCase : kCases) {
    const Kt::GUID kGuid = PlacedGuid(++uiId);
    ASSERT_TRUE(Pilots().InsertReservedPilot(kGuid, UT_MONSTER));
    const Kt::Stream kHeld(1);
    ASSERT_TRUE(Pilots().BufferReservedPilotPacket(kGuid, &kHeld, 0));
    ASSERT_LT(Pilots().GetReservedPacketTime(kGuid), 10000.0f);
    CUnit* pkUnit = Unit(UT_MONSTER, uiId, 7, POINT3(10.0f, 0.0f, 3.0f));
    pkUnit->SetAbil(7081, 100, false, false);
    pkUnit->SetOpeningSkillNo(500);
    pkUnit->SetGoalPos(POINT3(kCase.fTargetX, 0.0f, 3.0f));
    auto* pkActor = dynamic_cast<QdActor*>(world->AddUnit(pkUnit, nullptr, 10000.0f));
    Pilots().RemoveReservedPilot(kGuid);
    Pilots().FlushReservedPilotPacket(kGuid);
    ASSERT_NE(pkActor, nullptr);
    const NiPoint3 kAt = pkActor->GetTranslate();
    EXPECT_TRUE(std::isfinite(kAt.x) && std::isfinite(kAt.y) && std::isfinite(kAt.z)) << kCase.fTargetX;
    EXPECT_FLOAT_EQ(kAt.x, 10.0f) << kCase.fTargetX;
    EXPECT_EQ(pkActor->GetWalkingToTarget(), kCase.bWalks) << kCase.fTargetX;
  }
}
