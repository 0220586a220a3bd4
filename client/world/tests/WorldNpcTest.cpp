// NPC elements of a map description placed in the world: unit, pilot,
// actor, its say lines and flags, and what a failed placing leaves.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdNpc.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr int32_t kSmithName = 954001;
const char kSmithGuid[] = "5417A001-0000-0000-0000-000000000001";

// Class 900 is the smith's actor; the registry makes NPC actors (or, when
// asked, plain objects) and the smith's name has a text.
class WorldNpc : public WorldFixture {
 protected:
  WorldNpc() {
    RegisterUnitKinds(Kt::TSingleton<QdTotalObjectMgr>::Instance());
    clientServices.files["ClassNo.xml"] = "<CLASS><ITEM NO='900' ID='npc_smith'/></CLASS>";
    Pilots().ReadClassID("ClassNo.xml");
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
      if (!makeActors) return new WorldTestObject;
      made.push_back(new QdActorNpc);
      return made.back();
    };
    TiXmlDocument kStrings;
    kStrings.Parse(("<TEXT ID='" + std::to_string(kSmithName) + "' Text='Smith'/>").c_str());
    Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild());
    services.placeNpcs = true;
  }
  ~WorldNpc() override {
    world.reset();
    for (const NiPointer<QdActorNpc>& spActor : made) spActor->SetPilot(nullptr);
    made.clear();
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    // Objects handed to the delete queue, which no thread runs here.
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }
  static Kt::GUID SmithGuid() { return Kt::GUID(UNI(kSmithGuid)); }

  // A map with the smith; the attributes after the GUID as given.
  void LoadSmith(const std::string& kAttributes, const std::string& kSay = "") {
    Load(std::string("<WORLD ID='w'><NPC NAME='954001' KID='900' GUID='") + kSmithGuid + "' ACTOR='npc_smith' " +
         kAttributes + ">" + kSay + "</NPC></WORLD>");
  }
  QdActorNpc* Smith() const {
    QdPilot* pkPilot = Pilots().FindPilot(SmithGuid());
    return pkPilot != nullptr ? dynamic_cast<QdActorNpc*>(pkPilot->GetWorldObject()) : nullptr;
  }

  bool makeActors = true;
  // Kept past the world, which lets its objects go.
  std::vector<NiPointer<QdActorNpc>> made;
};

TEST_F(WorldNpc, AnNpcElementPlacesTheNpcWithItsLinesAndAbilities) {
  LoadSmith("SCRIPT='npc_click' LOCATION='10, 20, 5' DIRECTION='10, 120, 5' PARAM='7' MINIMAP_ICON='3' "
            "IGNORE_CAMERA_CULLING='true'",
            "<SAY TYPE='TALK' TEXT='11'/>");
  QdPilot* pkPilot = Pilots().FindPilot(SmithGuid());
  ASSERT_NE(pkPilot, nullptr);
  QdActorNpc* pkActor = Smith();
  ASSERT_NE(pkActor, nullptr);
  EXPECT_EQ(world->FindObject(SmithGuid()), pkActor) << "placed in the world";

  auto* pkUnit = dynamic_cast<QdNpc*>(pkPilot->GetUnit());
  ASSERT_NE(pkUnit, nullptr) << "the pilot carries the NPC's unit";
  EXPECT_EQ(pkUnit->GetName(), L"Smith");
  EXPECT_EQ(pkUnit->GetAbil(2), 900) << "the kind is the class";
  EXPECT_EQ(pkUnit->GetActorName(), L"npc_smith");
  EXPECT_FLOAT_EQ(pkUnit->GetPos().z, 35.0f) << "a fixed NPC stands 30 above its point";
  EXPECT_EQ(pkPilot->GetAbil(2061), 7);
  EXPECT_EQ(pkPilot->GetAbil(50701), 3);
  EXPECT_TRUE(pkActor->HaveTalk());
  EXPECT_TRUE(pkActor->IsIgnoreCameraCulling());
  EXPECT_FALSE(pkActor->IsHide());
  EXPECT_FALSE(pkActor->IsHideMinimap());
}

TEST_F(WorldNpc, HiddenAndMinimapFlags) {
  struct SCase {
    const char* pcAttributes;
    bool bHidden;
    bool bHideMinimap;
  } kCases[] = {
      {"SCRIPT='npc_click' LOCATION='1, 2, 3' HIDDEN='true'", true, false},
      {"SCRIPT='npc_click' LOCATION='1, 2, 3' HIDE_MINIMAP='1'", false, true},
      // A creature is made dead: below 1 HP it hides whatever HIDDEN says.
      {"SCRIPT='npc_click' LOCATION='1, 2, 3' TYPE='CREATURE'", true, false},
  };
  for (const SCase& kCase : kCases) {
    LoadSmith(kCase.pcAttributes);
    QdActorNpc* pkActor = Smith();
    ASSERT_NE(pkActor, nullptr) << kCase.pcAttributes;
    EXPECT_EQ(pkActor->IsHide(), kCase.bHidden) << kCase.pcAttributes;
    EXPECT_EQ(pkActor->IsHideMinimap(), kCase.bHideMinimap) << kCase.pcAttributes;
    EXPECT_FALSE(pkActor->IsIgnoreCameraCulling()) << kCase.pcAttributes;
    world.reset();
    Pilots().ClearAllPilots();
  }
}

// The progress map lists the placed NPCs by their object's id and their
// name; one kept off the minimap is left out, and so is what is no NPC.
TEST_F(WorldNpc, TheNpcListLeavesOutNpcsKeptOffTheMinimap) {
  Load(std::string("<WORLD ID='w'><NPC NAME='954001' KID='900' GUID='") + kSmithGuid +
       "' ACTOR='npc_smith' SCRIPT='npc_click' LOCATION='1, 2, 3'/>"
       "<NPC NAME='954001' KID='900' GUID='5417A001-0000-0000-0000-000000000002' ACTOR='npc_smith' "
       "SCRIPT='npc_click' LOCATION='4, 5, 6' HIDE_MINIMAP='1'/></WORLD>");
  ASSERT_EQ(world->GetObjects(1).size(), 2u);
  Place(Kt::GUID::Create(), QdWorld::OGT_MONSTER, 4);
  std::vector<tagMiniMapEntry> kList;
  world->GetNpcList(kList);
  ASSERT_EQ(kList.size(), 1u);
  EXPECT_EQ(kList[0].iKind, tagMiniMapEntry::KIND_NPC);
  EXPECT_EQ(kList[0].kID, Smith()->GetID());
  EXPECT_EQ(kList[0].kName, L"Smith");
}

TEST_F(WorldNpc, ADynamicNpcStandsAtItsPoint) {
  LoadSmith("SCRIPT='npc_click' LOCATION='1, 2, 3' TYPE='DYNAMIC'");
  QdPilot* pkPilot = Pilots().FindPilot(SmithGuid());
  ASSERT_NE(pkPilot, nullptr);
  EXPECT_FLOAT_EQ(pkPilot->GetUnit()->GetPos().z, 3.0f);
}

// A failed NPC places nothing of its own; a pilot made before the failure
// stays registered, the NPC's own unit (never registered) goes back to the
// factory, and the registry keeps the unit it held under that GUID: the kept
// pilot's own, or that of the NPC placed before under the same GUID.
TEST_F(WorldNpc, AFailedPlacingKeepsWhatItMadeRegistered) {
  struct SCase {
    const char* pcName;
    const char* pcXml;
    bool bActors;
    const char* pcLog;
    bool bPlaced;
    bool bPilotKept;
    // Units given back to the factory.
    unsigned uiReleased;
  } kCases[] = {
      {"no GUID", "<WORLD ID='w'><NPC NAME='954001' KID='900' SCRIPT='npc_click'/></WORLD>", true, nullptr, false, false,
       0},
      {"no name text",
       "<WORLD ID='w'><NPC NAME='954999' KID='900' SCRIPT='npc_click' GUID='5417A001-0000-0000-0000-000000000001'/>"
       "</WORLD>",
       true, "npc Can't Get NpcName NameNo[954999]", false, false, 0},
      {"no class",
       "<WORLD ID='w'><NPC NAME='954001' KID='901' SCRIPT='npc_click' GUID='5417A001-0000-0000-0000-000000000001'/>"
       "</WORLD>",
       true, nullptr, false, false, 1},
      {"not an actor",
       "<WORLD ID='w'><NPC NAME='954001' KID='900' SCRIPT='npc_click' GUID='5417A001-0000-0000-0000-000000000001'/>"
       "</WORLD>",
       false, nullptr, false, true, 1},
      {"the GUID twice",
       "<WORLD ID='w'><NPC NAME='954001' KID='900' SCRIPT='npc_click' GUID='5417A001-0000-0000-0000-000000000001' "
       "LOCATION='1, 2, 3'/><NPC NAME='954001' KID='900' SCRIPT='npc_click' "
       "GUID='5417A001-0000-0000-0000-000000000001' LOCATION='4, 5, 6'/></WORLD>",
       // The first NPC's unit took the place of its pilot's own, which went
       // back; then the second NPC's.
       true, "but already exists", true, true, 2},
  };
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  kUnits.ReleaseFlush();
  for (const SCase& kCase : kCases) {
    EngineLogCapture kLog({9, 12});
    makeActors = kCase.bActors;
    Load(kCase.pcXml);
    EXPECT_EQ(world->FindObject(SmithGuid()) != nullptr, kCase.bPlaced) << kCase.pcName;
    QdPilot* pkKept = Pilots().FindPilot(SmithGuid());
    EXPECT_EQ(pkKept != nullptr, kCase.bPilotKept) << kCase.pcName;
    CUnit* pkRegistered = kUnits.FindUnit(SmithGuid());
    if (pkKept != nullptr) {
      EXPECT_NE(pkRegistered, nullptr) << kCase.pcName;
      EXPECT_EQ(pkRegistered, pkKept->GetUnit()) << kCase.pcName << ": the pilot's unit stays registered";
    } else {
      EXPECT_EQ(pkRegistered, nullptr) << kCase.pcName;
    }
    EXPECT_EQ(kUnits.GetReleaseCount(), kCase.uiReleased) << kCase.pcName;
    if (kCase.pcLog != nullptr) EXPECT_TRUE(kLog.Saw(kCase.pcLog)) << kCase.pcName;
    world.reset();
    // The kept pilot's object was never placed: nothing but the test holds it.
    if (QdPilot* pkPilot = Pilots().FindPilot(SmithGuid())) {
      const NiPointer<QdIWorldObject> spObject(pkPilot->GetWorldObject());
      if (spObject != nullptr) spObject->SetPilot(nullptr);
      Pilots().ClearAllPilots();
    }
    kUnits.ReleaseFlush();
  }
}

}  // namespace
