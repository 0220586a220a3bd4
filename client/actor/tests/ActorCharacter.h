#pragma once
// A real actor with its pilot and a test unit, registered with the fake
// pilot registry of the action tests; the local player is the one the
// fixture names. Warning and chat lines go to a record as "warn <text>"
// and "chat <text>", texts being "t<number>".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/tests/ActorTestPilot.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/system/NiPointer.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdControlUnit.h"

// A controlled unit whose abilities are stored as set and whose skill
// filter passes unless a test names a refused skill.
class ActorTestUnit : public QdControlUnit {
 public:
  explicit ActorTestUnit(EUnitType type) : m_eType(type) { SetID(Kt::GUID::Create()); }
  EUnitType UnitType() const override { return m_eType; }
  int32_t GetAbil(uint16_t type) const override { return CAbilObject::GetAbil(type); }
  bool SetAbil(uint16_t type, int32_t value, bool, bool) override { return CAbilObject::SetAbil(type, value); }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  void Set(uint16_t type, int32_t value) { CAbilObject::SetAbil(type, value); }
  const Kt::GUID& GetGuildGuid() const override { return guild; }
  const Kt::GUID& GetPartyGuid() const override { return party; }
  const Kt::GUID& GetExpeditionGuid() const override { return expedition; }
  const Kt::GUID& GetCoupleGuid() const override { return couple; }
  uint8_t GetCoupleState() const override { return coupleState; }

  Kt::GUID guild;
  Kt::GUID party;
  Kt::GUID expedition;
  Kt::GUID couple;
  uint8_t coupleState = 0;

 private:
  EUnitType m_eType;
};

struct ActorCharacter {
  // The actor, when given, is one of the actor kinds.
  explicit ActorCharacter(EUnitType type = UT_PLAYER, QdActor* kind = nullptr)
      : unit(type), pilot(&unit), actor(kind != nullptr ? kind : new QdActor) {
    pilot.SetWorldObject(actor);
    actor->SetPilot(&pilot);
    unit.Set(101, 1000);
  }
  ~ActorCharacter() { actor->SetPilot(nullptr); }
  ActorCharacter(const ActorCharacter&) = delete;
  ActorCharacter& operator=(const ActorCharacter&) = delete;

  const Kt::GUID& Guid() const { return unit.GetID(); }
  // As a player's record leaves it: its inventory owned by itself, the pet
  // item in the pet slot.
  void CarryPet(const Kt::GUID& pet) {
    unit.GetInven()->SetOwnerGuid(unit.GetID());
    QdBase_Item item;
    item.SetItemNo(1);
    item.SetCount(1);
    item.Guid(pet);
    EXPECT_EQ(unit.GetInven()->SetItemDirect(item, QdInventory::kPetSlot), Kt::S_OK);
  }

  ActorTestUnit unit;
  ActorTestPilot pilot;
  NiPointer<QdActor> actor;
};

// An actor of a unit of its own kind (a real player with its look record,
// inventory and display options; a ground box).
template <typename TUnit>
struct UnitActorCharacter {
  UnitActorCharacter() : pilot(&unit), actor(new QdActor) {
    unit.SetID(Kt::GUID::Create());
    pilot.SetWorldObject(actor);
    actor->SetPilot(&pilot);
  }
  ~UnitActorCharacter() { actor->SetPilot(nullptr); }
  UnitActorCharacter(const UnitActorCharacter&) = delete;
  UnitActorCharacter& operator=(const UnitActorCharacter&) = delete;

  TUnit unit;
  ActorTestPilot pilot;
  NiPointer<QdActor> actor;
};
using PlayerActorCharacter = UnitActorCharacter<QdPlayer>;

class ActorTest : public ActionTest {
 protected:
  ActorTest() {
    worldobject::Seams().pilotGuid = [](const QdPilot* pilot) { return pilot->GetGuid(); };
    worldobject::Seams().isMyPlayer = [this](const Kt::GUID& guid) { return registry.IsMyPlayer(guid); };
    ActorServices& services = ActorServices::Get();
    services.text = [](int32_t textNo) { return L"t" + std::to_wstring(textNo); };
    services.warnLine = [this](const std::wstring& line, int32_t kind, bool) {
      lines.push_back("warn " + Narrow(line));
      warnKinds.push_back(kind);
    };
    services.chatLogLine = [this](const std::wstring& line) { lines.push_back("chat " + Narrow(line)); };
    services.chatLogNote = [this](uint8_t mode, const std::wstring& line) {
      lines.push_back("note " + std::to_string(mode) + " " + Narrow(line));
    };
    services.isActivitySkill = [] { return true; };
    // The tests' effect nodes stand for particles.
    services.isEffectParticle = [](NiAVObject*) { return true; };
  }
  ~ActorTest() override {
    worldobject::Seams() = WorldObjectSeams();
    ActorServices::Get() = ActorServices();
    QdActor::ResetPlayerFollowing();
  }

  void Register(ActorCharacter& character) { registry.pilots[character.Guid()] = &character.pilot; }
  void MakeLocalPlayer(ActorCharacter& character) {
    Register(character);
    registry.player = &character.pilot;
  }
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

  std::vector<std::string> lines;
  std::vector<int32_t> warnKinds;  // the kind of each warning line, in order
};
