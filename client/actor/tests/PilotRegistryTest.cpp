/*
 * Exercises the pilot manager through a fixture that replaces the outside world with recorders and
 * fakes, then checks how a pilot made or refused under a GUID shows up in the lookups. Tests fill
 * the registry either with NewPilot, which goes through the class table and the hooks in
 * PilotSeams, or with the fixture's Place, which builds unit and object by hand. The hooks, the
 * unit pool and g_iUseAddUnitThread are shared by the whole process, so the fixture sets them up
 * and resets them around each test. The two PilotUnitCreation tests need no registry and drive
 * QdPilot::SetUnit directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/actions/QdAction.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/actor/tests/ScopedPetClass.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// The smallest world object that can be instantiated. It is not a QdActor, so it also serves as
// the object that searches for actors must not accept.
class ShownObject : public QdIWorldObject {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return false; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
};

// GUIDs made here differ only in their last byte, so their order follows the number given: 9 comes
// before 10. The range search test depends on that order.
Kt::GUID RegistryGuid(uint8_t last) {
  Kt::GUID guid;
  guid.Data4[7] = last;
  return guid;
}

// A registry with a class table of classes 1 (pilot file "p1") and 2, and a
// pool that keeps the objects it makes.
class PilotRegistry : public ::testing::Test {
 protected:
  // The class table text is stored before the manager is made, because tests calling NewPilot use
  // classes 1 and 2 without reading the table themselves.
  PilotRegistry() {
    RegisterUnitKinds(Units());
    recorder.files["ClassNo.xml"] = "<CLASS><ITEM NO='1' ID='fighter' PILOT_PATH='p1'/><ITEM NO='2' ID='mage'/></CLASS>";
    pilots = std::make_unique<QdPilotMan>();
    PilotSeams& seams = Kt::TSingleton<PilotSeams>::Instance();
    // The vector takes a reference before the raw pointer goes out, so a test can still inspect
    // the object whatever the manager does with it. With failObjects set nothing is added to the
    // vector.
    seams.createWorldObject = [this](const std::string& id, int32_t, const char*) -> QdIWorldObject* {
      if (failObjects) return nullptr;
      made.push_back(new ShownObject);
      made.back()->SetID(id);
      return made.back();
    };
    // Giving an object back only counts here; the reference in made keeps it alive until the
    // fixture goes.
    seams.releaseWorldObject = [this](QdIWorldObject*) { ++released; };
    // Returns no pilot for each path, so what a test sees in a new pilot comes from NewPilot's
    // arguments and the class table, not from a pilot file.
    seams.loadPilot = [this](const std::string& path) -> QdPilot* {
      loadedPaths.push_back(path);
      return nullptr;
    };
  }
  // The order matters. The manager goes first, while the hooks it may call and the unit pool still
  // exist; then the pool is flushed. The hooks capture this fixture, so they are replaced before
  // it is gone, and the thread flag is lowered for a test that left it raised.
  ~PilotRegistry() override {
    pilots.reset();
    Units().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
    g_iUseAddUnitThread = 0;
  }
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

  // A registered pilot of a unit of the type whose actor (or, when asked,
  // a world object that is no actor) stands at the point.
  QdPilot* Place(uint8_t id, EUnitType type, const NiPoint3& at, bool withObject = true, bool asActor = true) {
    auto* pilot = new QdPilot;
    pilot->SetUnit(Units().CreateUnit(type, RegistryGuid(id)));
    if (withObject) {
      // The two arms have unrelated pointer types, so one is cast to the common base to give the
      // conditional a type the other can convert to.
      made.push_back(asActor ? static_cast<QdIWorldObject*>(new QdActor) : new ShownObject);
      made.back()->SetTranslate(at);
      // The qualified call bypasses overrides and brings the world transform in line with the
      // translation just set, so that a search by position finds the object at the point.
      made.back()->NiAVObject::Update(0.0f, true);
      pilot->SetWorldObject(made.back());
    }
    // Raised only around the insertion, which then runs as it does for a worker's pilot. Lowering
    // it again lets a later NewPilot in the same test register its pilot at once.
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(pilots->InsertPilot(RegistryGuid(id), pilot));
    g_iUseAddUnitThread = 0;
    return pilot;
  }

  ClientServicesRecorder recorder;
  FakeWorld world;
  std::unique_ptr<QdPilotMan> pilots;
  // Holds a reference to each object made by the hook or by Place. As a later member it would be
  // destroyed before pilots, which is why the destructor resets pilots explicitly.
  std::vector<NiPointer<QdIWorldObject>> made;
  std::vector<std::string> loadedPaths;
  // While true, the createWorldObject hook returns null, which makes NewPilot fail after the class
  // was found.
  bool failObjects = false;
  int released = 0;
};

}  // namespace

TEST_F(PilotRegistry, ANewPilotJoinsObjectAndPlayerUnit) {
  RuleLogCapture log;
  QdPilot* pilot = pilots->NewPilot(RegistryGuid(1), 1, 2, "PLAYER");
  ASSERT_NE(pilot, nullptr);
  // The unit knows its class and gender, and no level yet: the class is not
  // looked up at level 0, where no class has a row.
  ASSERT_NE(pilot->GetUnit(), nullptr);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(2), 1);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(3), 2);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(1), 0);
  // Counts of zero prove something only once the log has been awaited; a line arriving late would
  // otherwise be missed.
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_EQ(log.Count(L"ClassDef"), 0);
  EXPECT_EQ(log.Count(L"GetAbil failed"), 0);
  EXPECT_EQ(pilots->FindPilot(RegistryGuid(1)), pilot);
  // Class 1 has the path "p1" and gender 2 adds "_female", giving "p1_female.xml". The object's ID
  // below is formed the same way from "fighter".
  EXPECT_EQ(loadedPaths, std::vector<std::string>{"p1_female.xml"});
  ASSERT_NE(pilot->GetUnit(), nullptr);
  EXPECT_EQ(pilot->GetUnit()->UnitType(), UT_PLAYER);
  EXPECT_EQ(pilot->GetGuid(), RegistryGuid(1));
  EXPECT_EQ(pilot->GetObjectKind(), 1);
  // The manager's FindActor returns the pilot's world object even though it is a ShownObject. The
  // FindActor of IPilotRegistry is stricter and returns null for such an object.
  ASSERT_EQ(pilots->FindActor(RegistryGuid(1)), made.back());
  EXPECT_EQ(made.back()->GetPilot(), pilot);
  EXPECT_EQ(made.back()->GetObjectKind(), 1);
  EXPECT_EQ(made.back()->GetID(), "fighter_female");

  // The same GUID again: nothing new, nothing kept.
  EXPECT_EQ(pilots->NewPilot(RegistryGuid(1), 2, 1, nullptr), nullptr);
  EXPECT_EQ(pilots->FindPilot(RegistryGuid(1)), pilot);
  // Still one object, so the repeated GUID is refused without a second world object being made,
  // although class 2 is valid.
  EXPECT_EQ(made.size(), 1u);
}

TEST_F(PilotRegistry, APilotThatCannotBeCompletedIsNotKept) {
  // Class 9 has no row in the table. The error text carries the class and gender that were asked
  // for.
  EXPECT_EQ(pilots->NewPilot(RegistryGuid(2), 9, 1, nullptr), nullptr);
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdPilotMan::NewPilot: [QdPilotMan] GetClassID failed(9,1)\n"));
  failObjects = true;
  // Class 2 exists, so this time the failure comes from the object hook. The half-built pilot must
  // not stay findable under its GUID.
  EXPECT_EQ(pilots->NewPilot(RegistryGuid(2), 2, 1, nullptr), nullptr);
  EXPECT_EQ(pilots->FindPilot(RegistryGuid(2)), nullptr);

  // A worker's pilot waits for InsertPilot; a second one for the GUID is
  // refused and stays the caller's.
  failObjects = false;
  // With the flag up NewPilot returns the pilot without registering it. The flag stays up to the
  // end of the test and the fixture lowers it.
  g_iUseAddUnitThread = 1;
  QdPilot* built = pilots->NewPilot(RegistryGuid(3), 2, 1, nullptr);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(pilots->FindPilot(RegistryGuid(3)), nullptr);
  EXPECT_TRUE(pilots->InsertPilot(RegistryGuid(3), built));
  // Lives on the stack, which works only because a refused insertion takes no ownership; a
  // registry that kept it would later delete memory that was never allocated with new.
  QdPilot other;
  EXPECT_FALSE(pilots->InsertPilot(RegistryGuid(3), &other));
  EXPECT_EQ(pilots->FindPilot(RegistryGuid(3)), built);
}

TEST_F(PilotRegistry, TheRemovedPlayerStaysThePlayersGuid) {
  QdPilot* pilot = pilots->NewPilot(RegistryGuid(4), 1, 1, nullptr);
  ASSERT_NE(pilot, nullptr);
  // No player GUID has been stored yet, so a null GUID has nothing to fall back on.
  EXPECT_FALSE(pilots->SetPlayerPilot(Kt::GUID::NullData()));
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(4)));
  EXPECT_EQ(pilots->GetPlayerPilot(), pilot);
  EXPECT_EQ(pilots->GetPlayerActor(), made.back());
  EXPECT_EQ(pilots->GetPlayerWorld(), &world);
  EXPECT_TRUE(pilots->IsMyPlayer(RegistryGuid(4)));

  // A null GUID goes on with the stored one: the player is set again.
  EXPECT_TRUE(pilots->SetPlayerPilot(Kt::GUID::NullData()));
  EXPECT_EQ(pilots->GetPlayerPilot(), pilot);
  EXPECT_TRUE(pilots->IsMyPlayer(RegistryGuid(4)));

  // Removal drops the player's pilot and unit but not the stored GUID. IsMyPlayer therefore still
  // holds, while SetPlayerPilot with the same GUID fails because no pilot is registered under it.
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(4)));
  EXPECT_FALSE(pilots->RemovePilot(RegistryGuid(4)));
  EXPECT_EQ(pilots->GetPlayerPilot(), nullptr);
  EXPECT_EQ(pilots->GetPlayerUnit(), nullptr);
  EXPECT_TRUE(pilots->IsMyPlayer(RegistryGuid(4)));
  EXPECT_FALSE(pilots->SetPlayerPilot(RegistryGuid(4)));

  Kt::GUID guid;
  // The stored GUID alone is not enough: GetPlayerPilotGuid fails while the player has no pilot.
  // Inserting a reserved pilot under that GUID makes it succeed without another SetPlayerPilot.
  EXPECT_FALSE(pilots->GetPlayerPilotGuid(guid));
  ASSERT_TRUE(pilots->InsertReservedPilot(RegistryGuid(4), UT_PLAYER));
  EXPECT_TRUE(pilots->GetPlayerPilotGuid(guid));
  EXPECT_EQ(guid, RegistryGuid(4));
  // Unlike RemovePilot, this also resets the stored GUID to null, so from here on the null GUID
  // compares equal to the player's.
  pilots->ClearPlayer();
  EXPECT_FALSE(pilots->IsMyPlayer(RegistryGuid(4)));
  EXPECT_TRUE(pilots->IsMyPlayer(Kt::GUID::NullData())) << "equal to the null GUID stored";
  EXPECT_FALSE(pilots->SetPlayerPilot(Kt::GUID::NullData())) << "nothing stored to go on with";
}

// Forgetting the player but keeping its name: the pilot, the locks and the
// input lock go as with ClearPlayer, the GUID stays the player's, and the
// pilot made later under it becomes the player without a second naming.
TEST_F(PilotRegistry, APlayerForgottenWithItsNameKeptIsFoundWhenItsPilotComes) {
  ASSERT_NE(pilots->NewPilot(RegistryGuid(7), 1, 1, nullptr), nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(7)));
  pilots->LockPlayerInput({10, false});
  ASSERT_TRUE(pilots->IsInputLocked());
  // The pilot is removed first, so the clearing that follows has to cope with a player whose pilot
  // is already gone.
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(7)));
  pilots->ClearPlayerKeepingName();
  EXPECT_TRUE(pilots->IsMyPlayer(RegistryGuid(7)));
  EXPECT_FALSE(pilots->IsInputLocked());
  EXPECT_EQ(pilots->GetPlayerPilot(), nullptr);
  EXPECT_EQ(pilots->GetPlayerUnit(), nullptr);
  // The lock set was emptied: locking again locks the input again.
  pilots->LockPlayerInput({10, false});
  EXPECT_TRUE(pilots->IsInputLocked());
  pilots->UnlockPlayerInput({10, false});

  // GUID 7 is free again because the first pilot was removed; otherwise NewPilot would return
  // null.
  QdPilot* again = pilots->NewPilot(RegistryGuid(7), 1, 1, nullptr);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(7)));
  EXPECT_EQ(pilots->GetPlayerPilot(), again);
  pilots->ClearPlayer();
  EXPECT_FALSE(pilots->IsMyPlayer(RegistryGuid(7)));
}

// A new player GUID whose pilot is not registered yet: the GUID is the
// player's, the members stay those of the previous player (and say so).
TEST_F(PilotRegistry, APlayerGuidWithoutItsPilotKeepsThePreviousMembers) {
  QdPilot* before = pilots->NewPilot(RegistryGuid(5), 1, 1, nullptr);
  ASSERT_NE(before, nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(5)));
  // Capturing starts after GUID 5 was set successfully, so the message below belongs to the call
  // for GUID 6.
  EngineLogCapture log(8);
  // False does not mean that nothing changed: the stored GUID has already moved to 6, and only the
  // pilot behind GetPlayerPilot is still the old one.
  EXPECT_FALSE(pilots->SetPlayerPilot(RegistryGuid(6)));
  EXPECT_TRUE(log.Saw("[QdPilotMan] SetPlayerPilot: player is not exit("));
  EXPECT_TRUE(pilots->IsMyPlayer(RegistryGuid(6)));
  EXPECT_FALSE(pilots->IsMyPlayer(RegistryGuid(5)));
  EXPECT_EQ(pilots->GetPlayerPilot(), before);

  QdPilot* later = pilots->NewPilot(RegistryGuid(6), 1, 1, nullptr);
  ASSERT_NE(later, nullptr);
  // The same call that failed before now succeeds, since the pilot is registered, and replaces the
  // members left from GUID 5.
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(6)));
  EXPECT_EQ(pilots->GetPlayerPilot(), later);
}

// A pilot of the type without an actor ends the range searches where it
// stands in GUID order: nothing after it is found.
TEST_F(PilotRegistry, RangeFindersMatchTheTypeExactlyAndEndAtAPilotWithoutActor) {
  // In GUID order: a boss at distance 1, a monster without an object, monsters at 3 and 50, an NPC
  // whose object is no actor, and an NPC with an actor at 1.
  Place(10, UT_BOSSMONSTER, NiPoint3(1.0f, 0.0f, 0.0f));
  Place(11, UT_MONSTER, NiPoint3(0.0f, 0.0f, 0.0f), false);
  QdPilot* near = Place(12, UT_MONSTER, NiPoint3(0.0f, 3.0f, 0.0f));
  Place(13, UT_MONSTER, NiPoint3(0.0f, 50.0f, 0.0f));
  Place(14, UT_NPC, NiPoint3(0.0f, 1.0f, 0.0f), true, false);
  Place(15, UT_NPC, NiPoint3(0.0f, 1.0f, 0.0f));

  struct EndCase {
    uint8_t ending;  // the pilot without actor, 0 for none
    uint32_t type;
    bool found;
    size_t collected;
  };
  std::vector<CUnit*> units;
  // Pilot 11 stands before monsters 12 and 13, and pilot 14 before NPC 15, so both searches end
  // empty although matches lie within 100. Boss 10 comes earlier still, but its type is not
  // exactly UT_MONSTER.
  for (const EndCase& end : {EndCase{11, UT_MONSTER, false, 0}, EndCase{14, UT_NPC, false, 0}}) {
    EXPECT_EQ(pilots->FindPilotInRange(end.type, NiPoint3::ZERO, 100.0f) != nullptr, end.found) << int(end.ending);
    units.clear();
    EXPECT_EQ(pilots->CollectUnitsInRange(end.type, NiPoint3::ZERO, 100.0f, units), end.collected != 0);
    EXPECT_EQ(units.size(), end.collected) << int(end.ending);
  }
  // A monster collected before the one without actor stays collected.
  Place(9, UT_MONSTER, NiPoint3(0.0f, 1.0f, 0.0f));
  units.clear();
  EXPECT_TRUE(pilots->CollectUnitsInRange(UT_MONSTER, NiPoint3::ZERO, 100.0f, units));
  // The search takes 9, then ends at 11, so 12 and 13 are missed although they are in range.
  EXPECT_EQ(units.size(), 1u);
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(9)));
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(11)));
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(14)));
  // With 9, 11 and 14 gone, no pilot of either type lacks an actor and the searches run to the
  // end.
  EXPECT_NE(pilots->FindPilotInRange(UT_NPC, NiPoint3::ZERO, 100.0f), nullptr);

  // The monster is 3 away. Radius 10 finds it and radius 3 does not, so the limit itself is
  // outside the range.
  EXPECT_EQ(pilots->FindPilotInRange(UT_MONSTER, NiPoint3::ZERO, 10.0f), near);
  EXPECT_EQ(pilots->FindPilotInRange(UT_MONSTER, NiPoint3::ZERO, 3.0f), nullptr);
  units.clear();
  EXPECT_TRUE(pilots->CollectUnitsInRange(UT_MONSTER, NiPoint3::ZERO, 100.0f, units));
  // Monsters 12 and 13, at 3 and 50. The boss at 1 is nearer but does not match the exact type.
  EXPECT_EQ(units.size(), 2u);
  units.clear();
  // A boss has the monster bit: the mask finds it, the exact type does not.
  EXPECT_TRUE(pilots->CollectUnits(UT_MONSTER, units));
  // Boss 10 and monsters 12 and 13; CollectUnits takes no range.
  EXPECT_EQ(units.size(), 3u);
  near->GetUnit()->SetName(L"Orc");
  EXPECT_EQ(pilots->FindPilotByName(L"Orc", false), near);
  EXPECT_EQ(pilots->FindPilotByName(L"Elf", false), nullptr);
}

TEST_F(PilotRegistry, FindersByClassNpcNameAndSummon) {
  pilots->ReadClassID("ClassNo.xml");
  QdPilot* fighter = Place(1, UT_PLAYER, NiPoint3(0.0f, 0.0f, 0.0f));
  fighter->GetWorldObject()->SetID("fighter");
  QdPilot* npc = Place(2, UT_NPC, NiPoint3(0.0f, 0.0f, 0.0f));
  npc->GetUnit()->SetName(L"Ann");
  Place(3, UT_SUMMONED, NiPoint3(0.0f, 0.0f, 0.0f));
  // The number leads to an ID through the table, and the ID to the object bearing it: 1 gives
  // "fighter", set on the object above. Class 2 is listed as "mage" but no object has that ID, and
  // 9 is not listed at all.
  EXPECT_EQ(pilots->FindActorByClassNo(1), fighter->GetWorldObject());
  EXPECT_EQ(pilots->FindActorByClassNo(2), nullptr);
  EXPECT_EQ(pilots->FindActorByClassNo(9), nullptr);
  EXPECT_EQ(pilots->FindNpcActor(L"Ann"), npc->GetWorldObject());
  EXPECT_EQ(pilots->FindNpcActor(L"Bo"), nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(1)));
  // Being a UT_SUMMONED unit is not enough; the player's unit must also list the GUID, which
  // AddSummonUnit does next.
  EXPECT_FALSE(pilots->IsMySummon(RegistryGuid(3)));
  fighter->GetUnit()->AddSummonUnit(RegistryGuid(3), 7, 0, 4);
  EXPECT_TRUE(pilots->IsMySummon(RegistryGuid(3)));
  EXPECT_FALSE(pilots->IsMySummon(Kt::GUID()));
  EXPECT_TRUE(pilots->IsMySummonUnit(pilots->FindPilot(RegistryGuid(3))->GetUnit()));
  EXPECT_FALSE(pilots->IsMySummonUnit(npc->GetUnit()));
  // Made outside the fixture's list, so this local pointer is the test's own reference to the
  // actor.
  NiPointer<QdActor> actor = new QdActor;
  Place(4, UT_PLAYER, NiPoint3(0.0f, 0.0f, 0.0f), false)->SetWorldObject(actor);
  pilots->SetHideBalloon(true);
  EXPECT_TRUE(pilots->IsHideBalloon());
  EXPECT_TRUE(actor->IsHideBalloon());
  // The local pointer ends with the test body, before the fixture destroys the manager. The pilot
  // lets go of the actor here so that teardown does not meet it.
  pilots->FindPilot(RegistryGuid(4))->SetWorldObject(nullptr);
}

TEST_F(PilotRegistry, PremiumServiceAndJumpingEvent) {
  EXPECT_EQ(pilots->GetPremiumServiceNo(), 0);
  // The first four bytes are read with the lowest first: 0x07 + 0x01 * 256 = 263. The fifth byte,
  // 0xFF, does not change the result.
  pilots->SetPremiumRecord({0x07, 0x01, 0x00, 0x00, 0xFF});
  EXPECT_EQ(pilots->GetPremiumServiceNo(), 263);
  // Two bytes are too short for the number. The result is 0, not the 263 left from the longer
  // record.
  pilots->SetPremiumRecord({0x07, 0x01});
  EXPECT_EQ(pilots->GetPremiumServiceNo(), 0);
  pilots->NotUseJumpingEvent(true);
  EXPECT_FALSE(pilots->GetUseJumpingEvent());  // no event
  pilots->SetJumpingEvent(12, 3);
  // The same call had no effect while there was no event; after event 12 with 3 remaining is set,
  // the use is reported as on.
  pilots->NotUseJumpingEvent(true);
  EXPECT_TRUE(pilots->GetUseJumpingEvent());
  EXPECT_EQ(pilots->GetJumpingEventRemaining(), 3);
}

TEST_F(PilotRegistry, ActsAsTheActionCoresRegistryWhileItExists) {
  // The fixture's manager is reached here through the interface, without being passed in; it is
  // the current registry from its construction until it is destroyed.
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  ASSERT_NE(registry, nullptr);
  QdPilot* shown = Place(1, UT_MONSTER, NiPoint3(0.0f, 2.0f, 0.0f), true, false);
  NiPointer<QdActor> actor = new QdActor;
  QdPilot* player = Place(2, UT_PLAYER, NiPoint3::ZERO, false);
  player->SetWorldObject(actor);
  EXPECT_EQ(registry->FindPilot(RegistryGuid(1)), shown);
  EXPECT_EQ(registry->FindPilot(RegistryGuid(9)), nullptr);
  // Only actors act: a plain world object has no action side.
  EXPECT_EQ(registry->FindActor(RegistryGuid(1)), nullptr);
  // The first cast takes the QdActor out of the smart pointer, the second converts it to the
  // interface base, whose address may differ from the actor's own.
  EXPECT_EQ(registry->FindActor(RegistryGuid(2)), static_cast<IActionActor*>(static_cast<QdActor*>(actor)));
  Kt::GUID guid;
  EXPECT_FALSE(registry->GetPlayerPilotGuid(guid));
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(2)));
  EXPECT_EQ(registry->GetPlayerPilot(), player);
  EXPECT_EQ(registry->GetPlayerActor(), static_cast<IActionActor*>(static_cast<QdActor*>(actor)));
  EXPECT_TRUE(registry->GetPlayerPilotGuid(guid));
  EXPECT_EQ(guid, RegistryGuid(2));
  EXPECT_TRUE(registry->IsMyPlayer(RegistryGuid(2)));
  player->GetUnit()->AddSummonUnit(RegistryGuid(1), 7, 0, 4);
  EXPECT_FALSE(registry->IsMySummon(shown->GetUnit()));  // a monster, not a summoned unit
  UNIT_PTR_ARRAY units;
  EXPECT_FALSE(registry->FindUnitsInRange(UT_MONSTER, NiPoint3::ZERO, 10.0f, units)) << "a monster that is no actor";
  // GUID 3 comes after 1, so the monster with the plain object has to be removed before the search
  // can get this far.
  QdPilot* monster = Place(3, UT_MONSTER, NiPoint3(0.0f, 2.0f, 0.0f));
  EXPECT_TRUE(pilots->RemovePilot(RegistryGuid(1)));
  EXPECT_TRUE(registry->FindUnitsInRange(UT_MONSTER, NiPoint3::ZERO, 10.0f, units));
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units.front().m_pkUnit, monster->GetUnit());
  pilots->SetHideBalloon(true);
  EXPECT_TRUE(registry->IsHideBalloon());

  // The manager is destroyed while the local pointer still holds the actor, and only then is the
  // actor released. The fixture's own reset later finds an empty pointer and does nothing.
  pilots.reset();
  EXPECT_EQ(IPilotRegistry::GetCurrent(), nullptr);
  actor = nullptr;
}

TEST_F(PilotRegistry, BroadcastNeedsAnActorUnderThePlayersControl) {
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  QdPilot* player = Place(2, UT_PLAYER, NiPoint3::ZERO, false);
  QdAction action;
  // The action gets a number and is enabled, so that the last refusal below is due to the pilot
  // having no actor and not to an empty action.
  action.SetActionNo(100);
  action.SetEnable(true);
  EXPECT_FALSE(registry->Broadcast(player, nullptr, true));
  EXPECT_FALSE(registry->Broadcast(nullptr, &action, true));
  EXPECT_FALSE(registry->Broadcast(player, &action, true));  // no actor
  EXPECT_TRUE(recorder.sent.empty());
}

TEST_F(PilotRegistry, HousesAreFoundByTheirOwnerAndASubPlayerIsPartedFromItsPlayer) {
  Place(1, UT_PLAYER, NiPoint3::ZERO);
  QdPilot* home = Place(2, UT_MYHOME, NiPoint3::ZERO);
  EXPECT_EQ(pilots->FindHomePilot(RegistryGuid(1)), nullptr);  // a house of nobody
  dynamic_cast<QdMyHome*>(home->GetUnit())->SetOwnerGuid(RegistryGuid(1));
  EXPECT_EQ(pilots->FindHomePilot(RegistryGuid(1)), home);
  EXPECT_EQ(pilots->FindHomePilot(RegistryGuid(2)), nullptr) << "the house's own GUID owns nothing";
  EXPECT_EQ(pilots->FindHomePilot(RegistryGuid(9)), nullptr);

  // Starts as a GUID that is not null, so the check after the failed call shows that
  // DetachSubPlayer resets its output even when there is nothing to part.
  Kt::GUID parted = RegistryGuid(7);
  EXPECT_FALSE(pilots->DetachSubPlayer(RegistryGuid(1), parted));  // no sub-player
  EXPECT_TRUE(parted.IsNull());
  QdPilot* sub = Place(3, UT_SUB_PLAYER, NiPoint3::ZERO);
  auto* player = dynamic_cast<QdPlayer*>(pilots->FindPilot(RegistryGuid(1))->GetUnit());
  auto* subUnit = dynamic_cast<QdSubPlayer*>(sub->GetUnit());
  ASSERT_NE(player, nullptr);
  ASSERT_NE(subUnit, nullptr);
  subUnit->SetOwner(player);
  // The player now names a sub-player, but no pilot is registered under GUID 4, so there is no
  // unit to part from it.
  player->SetSubPlayerGuid(RegistryGuid(4));  // registered under no pilot
  EXPECT_FALSE(pilots->DetachSubPlayer(RegistryGuid(1), parted));
  player->SetSubPlayerGuid(RegistryGuid(3));
  // Both directions are cut: the sub-player loses its owner and the player forgets the GUID, which
  // is handed out through parted.
  ASSERT_TRUE(pilots->DetachSubPlayer(RegistryGuid(1), parted));
  EXPECT_EQ(parted, RegistryGuid(3));
  EXPECT_EQ(subUnit->GetOwner(), nullptr);
  EXPECT_TRUE(player->GetSubPlayerGuid().IsNull());
  EXPECT_FALSE(pilots->DetachSubPlayer(RegistryGuid(2), parted));  // a house is no player
}

TEST(PilotUnitCreation, AnEntityTakesItsClassFromTheCreationRecord) {
  FakeUnitDefinitions defs;
  CAbilObject classAbil;
  classAbil.SetAbil(7001, 400);
  // The view only points at classAbil, so that object has to live as long as the definitions are
  // looked up.
  SClassDefView view;
  view.pkAbil = &classAbil;
  view.wMaxMP = 50;
  // Keyed by class and level, the same pair 33 and 3 that SetUnit is given below.
  defs.classes[{33, 3}] = view;
  const Kt::GUID guid = Kt::GUID::Create();
  {
    QdPilot pilot;
    pilot.SetUnit(guid, UT_ENTITY, 33, 3, 1);
    CUnit* unit = pilot.GetUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetID(), guid);
    // The class of level 3: its HP (7001 as 7003) and MP.
    EXPECT_EQ(unit->GetAbil(7003), 400);
    EXPECT_EQ(unit->GetAbil(7021), 50);
    EXPECT_EQ(unit->GetAbil(2), 33);
    EXPECT_EQ(unit->GetAbil(1), 3);
  }
  // The pilot gave its unit back to the factory's pool.
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

TEST(PilotUnitCreation, APetTakesTheClassAndLevelItsDefinitionsHold) {
  // Pet class 42 is defined at level 3 only: neither class 42 at level 0 nor
  // class 0 at level 3 exists.
  const ScopedPetClass petClass(PetClassRowOf(42, 0, 2, 3), 3, 3);
  // If the definitions were not built, the checks below would say nothing about SetUnit, so the
  // test stops here.
  ASSERT_TRUE(petClass.IsBuilt());
  {
    QdPilot pilot;
    pilot.SetUnit(Kt::GUID::Create(), UT_PET, 42, 3, 1);
    CUnit* unit = pilot.GetUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetAbil(2), 42);
    EXPECT_EQ(unit->GetAbil(1), 3);
    EXPECT_EQ(unit->GetAbil(3), 1);
  }
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// A death heard by the local player's pilot tries the automatic revive
// unless a mission's result screen shows, and opens the dead dialog when it
// fails; every death is passed on, other notices are not.
TEST_F(PilotRegistry, ThePlayersDeathTriesTheReviveAndOpensTheDeadDialogWhenItFails) {
  // The services are one shared object, and the hooks set below capture locals by reference. The
  // copy is put back at the end, before those locals go.
  const ActorServices saved = ActorServices::Get();
  std::vector<std::string> heard;
  int32_t mission = 0;
  bool reviveWorks = false;
  ActorServices& services = ActorServices::Get();
  services.missionResultState = [&mission] { return mission; };
  services.revivePlayer = [&](int32_t kind) {
    heard.push_back("revive " + std::to_string(kind));
    return reviveWorks;
  };
  services.openDeadDialog = [&heard] { heard.push_back("dialog"); };
  services.unitDied = [&heard](const Kt::GUID&, bool local) { heard.push_back(local ? "died me" : "died other"); };
  QdPilot* player = Place(4, UT_PLAYER, NiPoint3(0.0f, 0.0f, 0.0f));
  QdPilot* monster = Place(5, UT_MONSTER, NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(pilots->SetPlayerPilot(RegistryGuid(4)));
  // Sends a notice holding nothing but its 16-bit code, with no sender, straight to the pilot's
  // Update.
  const auto notify = [](QdPilot* pilot, uint16_t code) {
    Kt::Stream notice;
    notice.Push(code);
    pilot->Update(nullptr, &notice);
  };
  // Mission states 0 and 15 let the revive run, while 3 suppresses both revive and dialog. A
  // successful revive leaves out the dialog. The lists are compared in order, so "died me" must
  // come last.
  const struct {
    QdPilot* pilot;
    uint16_t code;
    int32_t mission;
    bool reviveWorks;
    std::vector<std::string> heard;
  } cases[] = {
      {player, UM_DIED, 0, false, {"revive 4", "dialog", "died me"}},
      {player, UM_DIED, 15, true, {"revive 4", "died me"}},
      {player, UM_DIED, 3, false, {"died me"}},
      {monster, UM_DIED, 0, false, {"died other"}},
      {player, 60002, 0, false, {}},
  };
  for (const auto& c : cases) {
    // The hooks read mission and reviveWorks by reference when called, so both are set before the
    // notice goes out, and the record is emptied to keep the cases apart.
    heard.clear();
    mission = c.mission;
    reviveWorks = c.reviveWorks;
    notify(c.pilot, c.code);
    EXPECT_EQ(heard, c.heard) << c.code << " mission " << c.mission;
  }
  ActorServices::Get() = saved;
}
