/*
 * Drives the pilot registry with local keys and with packets built byte by byte, and checks the
 * actions, queues and outgoing requests that result. The fixture owns a registry, a small skill
 * table and a list of characters, each a unit, a pilot and an actor linked together. A key runs
 * from the pilot's slot to an action, which the actor enters and the registry sends as a request;
 * a packet runs the other way, from its bytes to the target actor's queue. Time, sending, floor
 * and random draws come from replaceable services, so tests set them before the step that uses
 * them.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ScopedItemDefs.h"
#include "client/app/QdInput.h"
#include "client/app/QdOption.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// The common prefix Act_Ok is the script name in the action XML that AddSkill writes. The entry
// check and the handlers answer true, so no script stands in the way of an action.
constexpr const char* kPilotScripts = R"(
function Act_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Ok_OnEnter(actor, action) return true end
function Act_Ok_OnLeave(actor, action, cancel) return true end
function Act_Ok_OnTargetListModified(actor, action, flag) end
function Act_Ok_OnCleanUp(actor, action) return true end
)";

// The arrows and the attack key, with the key codes the options give them.
constexpr int32_t kRight = 1124;
// A slot of the shared definition uses this key, but the fixture binds no option to it, so the
// slot must not be found.
constexpr int32_t kUnboundLowKey = 1100;
// Carried by two slots that differ in weapon type, which makes it the key for the weapon tests.
constexpr int32_t kHighKey = 3001;
constexpr int32_t kCharge = 1044;

// Leaves the packet unset: a test that wants a key with bytes adds them itself.
QdInput KeyInput(const Kt::GUID& pilot, uint32_t ukey, bool pressed) {
  QdInput input;
  input.SetPilotGuid(pilot);
  input.SetUKey(ukey);
  input.SetPressed(pressed);
  return input;
}

// A unit and actor of its own, its pilot owned by the registry once
// registered.
struct RegisteredCharacter {
  // The unit is declared first because the pilot takes its address. A given actor is taken over by
  // the smart pointer; without one a plain actor is made.
  explicit RegisteredCharacter(EUnitType type, QdActor* kind = nullptr)
      : unit(type), pilot(new ActorTestPilot(&unit)), actor(kind != nullptr ? kind : new QdActor) {
    // The link is needed in both directions, pilot to actor and actor to pilot.
    pilot->SetWorldObject(actor);
    actor->SetPilot(pilot);
  }
  const Kt::GUID& Guid() const { return unit.GetID(); }

  ActorTestUnit unit;
  // Not deleted here. Once inserted, the pilot belongs to the registry and this pointer is dead
  // after the registry goes.
  ActorTestPilot* pilot;
  NiPointer<QdActor> actor;
};

// An actor without a character controller that keeps where it was put.
class PlacedActor : public QdActor {
 public:
  // Records the request and answers success without moving the actor, so a test can tell a snap
  // from no snap.
  bool SetPosition(const NiPoint3& position) override {
    placed.push_back(position);
    return true;
  }
  std::vector<NiPoint3> placed;
};

// An actor that notes the number of each action handed to it and takes
// none.
class NotingActor : public QdActor {
 public:
  bool ProcessAction(QdAction* action, bool mine, bool start) override {
    // The values are copied before the base class handles the action, so they show what was handed
    // over whatever becomes of the action afterwards.
    handed.push_back(action->GetActionNo());
    lastInstance = action->GetActionInstanceID();
    lastStart = action->GetActionStartPos();
    lastCaster = action->GetTargetList().GetCasterGUID();
    return QdActor::ProcessAction(action, mine, start);
  }
  std::vector<int32_t> handed;
  int32_t lastInstance = 0;
  NiPoint3 lastStart;
  Kt::GUID lastCaster;
};

// Moves the scene node directly rather than through SetPosition, so a PlacedActor notes nothing.
// The update carries the new translation into the world transform; without it the old place would
// still be read.
void PlaceAt(QdActor& actor, const NiPoint3& position) {
  actor.NiAVObject::SetTranslate(position);
  actor.NiAVObject::Update(0.0f, true);
}

void PushF(std::vector<uint8_t>& bytes, float value) {
  uint8_t raw[4];
  std::memcpy(raw, &value, 4);
  bytes.insert(bytes.end(), raw, raw + 4);
}

void PushU32(std::vector<uint8_t>& bytes, uint32_t value) {
  // Writes the low byte first whatever the host's order: 250 goes out as FA 00 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PushGuid(std::vector<uint8_t>& bytes, const Kt::GUID& guid) {
  uint8_t raw[16];
  std::memcpy(raw, &guid, 16);
  bytes.insert(bytes.end(), raw, raw + 16);
}

// A 13112 body as the map server writes it: header fields 1 to 10, extra
// value, unit position, the results (none, or one target left at the HP)
// and no action packet.
std::vector<uint8_t> ActionNotifyBytes(const Kt::GUID& unit, uint32_t actionNo, uint8_t param, const float (&start)[3],
                                       const Kt::GUID* target = nullptr, int32_t remainHP = 0) {
  // Packet types are low byte first too: 0x38, 0x33 is 0x3338, which is 13112. Deliver takes these
  // two bytes off before the registry sees the rest.
  std::vector<uint8_t> bytes = {0x38, 0x33};  // 13112
  PushGuid(bytes, unit);
  bytes.push_back(1);     // enable
  // The high four bits hold the facing and the low four the moving direction.
  bytes.push_back(0x21);  // facing 2, moving 1
  for (float component : start) PushF(bytes, component);
  PushU32(bytes, 0);         // term
  PushU32(bytes, actionNo);  // action number
  PushU32(bytes, 7);         // instance id
  bytes.push_back(param);
  PushU32(bytes, 1000);  // time stamp
  PushU32(bytes, 3);     // unit state
  PushU32(bytes, 99);    // extra value
  for (int i = 0; i < 3; ++i) PushF(bytes, 0.0f);  // no unit position
  // The count of results. With 0 nothing of a result may follow, so the next byte is already the
  // action packet mark.
  bytes.push_back(target != nullptr ? 1 : 0);
  if (target != nullptr) {
    PushGuid(bytes, *target);
    // Bit 7 of this two-byte flag field announces the remaining HP, which is written after the
    // value below.
    bytes.push_back(0x80);  // has remaining HP
    bytes.push_back(0x00);
    PushU32(bytes, 0);  // no 32-bit abilities
    PushU32(bytes, 0);  // no 64-bit abilities
    PushU32(bytes, 50);  // value
    PushU32(bytes, static_cast<uint32_t>(remainHP));
    PushU32(bytes, 0);  // no effects
    bytes.push_back(0);
    PushU32(bytes, 0);
    bytes.push_back(0);
  }
  bytes.push_back(0);  // no action packet
  return bytes;
}

class PilotInput : public ActorTest {
 protected:
  PilotInput() {
    // Placed before the registry is built, so that a class list asked for during construction is
    // there and empty.
    services.files["ClassNo.xml"] = "<CLASS/>";
    pilots = std::make_unique<QdPilotMan>();
    // World objects learn through this seam who the local player is; the registry is looked up at
    // the time of the call.
    worldobject::Seams().isMyPlayer = [this](const Kt::GUID& guid) { return pilots->IsMyPlayer(guid); };
    QdOption::Instance().BindKey(kRight, 205);
    QdOption::Instance().BindKey(1123, 203);
    AddSkill("a_run", 100);
    AddSkill("a_hit", 200);
    AddSkill("a_hit2", 201);
    AddSkill("a_ride", 300);
    // Skills of the player's skill tree, at two levels each.
    for (int32_t level = 0; level < 2; ++level) {
      // Neighbouring levels get neighbouring numbers: a_cast0 is 400 and a_cast1 is 401, so going
      // up a level adds one.
      AddSkill("a_cast" + std::to_string(level), 400 + level, 2);
      AddSkill("a_key" + std::to_string(level), 500 + level, 4);
    }
    // Comes after the last Add, when the table is complete.
    skills.Build();
  }
  ~PilotInput() override {
    // Actors must let go of their pilots before the registry deletes them, or they would be left
    // with dangling pointers. The units are still alive at that point, since the characters are
    // destroyed later.
    for (auto& character : characters) character->actor->SetPilot(nullptr);
    pilots.reset();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  void AddSkill(const std::string& name, int32_t skillNo, uint8_t type = 0) {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = skillNo;
    skill.byType = type;
    // Widens character by character, which is right for plain ASCII names such as those used here.
    skill.kActionName = std::wstring(name.begin(), name.end());
    skills.Add(skill);
    AddActionXml(name, "<ACTION ID=\"" + name + "\" TYPE=\"MOVE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
  }

  RegisteredCharacter& Add(EUnitType type, QdActor* kind = nullptr) {
    // Held through a pointer so that the character stays where it is when the list grows; its
    // pilot keeps the address of its unit and tests keep references to it.
    characters.push_back(std::make_unique<RegisteredCharacter>(type, kind));
    RegisteredCharacter& character = *characters.back();
    // Raised just around the insertion and put back to 0, so later calls run with the flag down.
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(pilots->InsertPilot(character.Guid(), character.pilot));
    g_iUseAddUnitThread = 0;
    return character;
  }

  // The local player, with the slots of the definition and an idle action.
  RegisteredCharacter& AddPlayer(const std::string& definition, QdActor* kind = nullptr) {
    RegisteredCharacter& player = Add(UT_PLAYER, kind);
    player.unit.Set(2, 1);  // a class the skills allow
    // The slots must be loaded before the pilot becomes the player, because that step registers
    // the keys of the slots it finds.
    LoadDefinition(*player.pilot, definition);
    EXPECT_TRUE(pilots->SetPlayerPilot(player.Guid()));
    QdAction* idle = QdActionPool::Instance().CreateAction("a_ride");
    idle->SetEnable(true);
    // Entering the idle action already sends a request. Tests that count requests clear the sent
    // list after this or allow for that one.
    EXPECT_TRUE(player.actor->DoAction(idle, true));
    return player;
  }

  static void LoadDefinition(QdPilot& pilot, const std::string& xml) {
    TiXmlDocument document;
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(Kt::ParseXmlText(xml, document));
    pilot.ParseXml(document.FirstChild());
  }

  bool Deliver(const std::vector<uint8_t>& bytes) {
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    uint16_t type = 0;
    // Taking the type off leaves the read position at the body. The type travels in the key code
    // instead: 13112 arrives as key 113112.
    packet.Pop(type);
    QdInput input;
    input.SetUKey(100000u + type);
    input.SetPacket(&packet);
    return pilots->ProcessInput(&input);
  }

  ActionScripts scripts{kPilotScripts};
  std::unique_ptr<QdPilotMan> pilots;
  // Declared after the registry and therefore destroyed first by the language's order; the
  // destructor body resets the registry before that, while the characters still exist.
  std::vector<std::unique_ptr<RegisteredCharacter>> characters;
};

// Key 1124 has a slot on foot and one when mounted, and key 3001 has one for weapon type 4 and one
// for type 8. Four slots land in the ordinary list and one in the mounted list.
constexpr const char* kSlots = R"(<PILOT NAME="p">
  <INPUT>
    <SLOT ACTION-ID="a_run" INPUT="1124" USERDATA="DIR_RIGHT"/>
    <SLOT ACTION-ID="a_hit" INPUT="1100"/>
    <SLOT ACTION-ID="a_hit" INPUT="3001" WEAPON_TYPE="4"/>
    <SLOT ACTION-ID="a_hit2" INPUT="3001" WEAPON_TYPE="8"/>
    <SLOT ACTION-ID="a_ride" INPUT="1124" MOUNTEDPET="TRUE"/>
  </INPUT>
</PILOT>)";

}  // namespace

TEST_F(PilotInput, KeysFindTheSlotOfTheirBindingAndMount) {
  std::vector<int32_t> registered;
  // Installed before the player is added, because the registration happens inside AddPlayer.
  ActorServices::Get().registerInputKeys = [&registered](const std::vector<int32_t>& keys) { registered = keys; };
  RegisteredCharacter& player = AddPlayer(kSlots);
  // Becoming the player registers the keys of its enabled slots.
  EXPECT_EQ(registered, (std::vector<int32_t>{1124, 1100, 3001, 3001}));
  EXPECT_EQ(world.npcEventRefreshes, 1) << "the NPCs show as the new player's events say";
  QdPilot& pilot = *player.pilot;
  // A low key needs a binding of the options; a high one does not.
  EXPECT_EQ(pilot.FindInputSlot(kUnboundLowKey), nullptr);
  ASSERT_NE(pilot.FindInputSlot(kRight), nullptr);
  EXPECT_EQ(pilot.FindInputSlot(kRight)->kActionID, "a_run");
  // No weapon equipped (type 0): the first slot of the key, whatever its
  // weapon.
  ASSERT_NE(pilot.FindInputSlot(kHighKey), nullptr);
  EXPECT_EQ(pilot.FindInputSlot(kHighKey)->kActionID, "a_hit");
  // The mount state changes which list is searched, so the same key now leads to another action.
  pilot.SetRiding(true);
  EXPECT_EQ(pilot.FindInputSlot(kRight)->kActionID, "a_ride");
  EXPECT_STREQ(pilot.GetActionNameByKey(kRight), "a_ride");
  pilot.SetRiding(false);

  // The key's action, enabled while pressed, with the slot's direction.
  QdAction* action = pilot.CreateAction(KeyInput(player.Guid(), kRight, true));
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->GetEnable());
  // DIR_RIGHT in the slot is direction 2; the action carries it both as its direction and as its
  // parameter.
  EXPECT_EQ(action->GetDirection(), 2);
  EXPECT_EQ(action->GetActionParam(), 2);
  // The same address, not an equal copy: the action points at the pilot's own slot, which must
  // stay in place as long as the action uses it.
  EXPECT_EQ(action->GetInputSlotInfo(), pilot.FindInputSlot(kRight));
  // CreateAction hands the action to the caller. Nothing entered it, so the test gives it back to
  // the pool.
  QdActionPool::Instance().ReleaseAction(action);
  // A release of an action that does not loop makes none.
  EXPECT_EQ(pilot.CreateAction(KeyInput(player.Guid(), kRight, false)), nullptr);
  EXPECT_EQ(pilot.CreateAction(KeyInput(player.Guid(), kUnboundLowKey, true)), nullptr);
}

// A player actor of a twin class whose second character the test chooses.
class TwinActor : public QdActor {
 public:
  IActionActor* GetSubPlayer() const override { return sub; }
  // Not owned. The test holds the sub-player and clears this before letting it go.
  IActionActor* sub = nullptr;
};

// A slot meant for the sub-player makes no action of the player's: its
// action is asked of the sub-player, in the player's facing, and only when
// there is one.
TEST_F(PilotInput, ASubPlayersSlotAsksItsActionOfTheSubPlayer) {
  // The seams are global, so a copy is kept here and put back at the end; otherwise later tests
  // would call a lambda whose captured list is gone.
  const SkillFuncSeams saved = SkillFuncSeams::Get();
  std::vector<std::string> asked;
  SkillFuncSeams::Get().tryMustChangeSubPlayerAction = [&asked](IActionActor* actor, const std::string& name,
                                                                uint8_t direction, int32_t coolTime, bool allowSame) {
    asked.push_back(name + " " + std::to_string(direction) + " " + std::to_string(coolTime) + " " +
                    (allowSame ? "same" : "new") + (actor != nullptr ? "" : " nobody"));
  };
  auto* twin = new TwinActor;
  // TARGET_TYPE 1 marks the slot as the sub-player's. Key 3002 is a high key and needs no binding.
  RegisteredCharacter& player = AddPlayer(
      R"(<PILOT NAME="p"><INPUT><SLOT ACTION-ID="a_hit" INPUT="3002" TARGET_TYPE="1"/></INPUT></PILOT>)", twin);
  EXPECT_EQ(player.pilot->CreateAction(KeyInput(player.Guid(), 3002, true)), nullptr);
  EXPECT_TRUE(asked.empty()) << "no sub-player";
  NiPointer<QdActor> sub = new QdActor;
  twin->sub = sub;
  // A facing that differs from the default shows where the direction comes from: the request reads
  // a_hit 8 0 new, with the 8 taken from the player.
  twin->SetDirection(8);
  EXPECT_EQ(player.pilot->CreateAction(KeyInput(player.Guid(), 3002, true)), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"a_hit 8 0 new"}));
  twin->sub = nullptr;
  SkillFuncSeams::Get() = saved;
}

// The weapon in the equipment's weapon slot chooses the slot of its type;
// a type no slot names falls back to the key's first slot.
TEST_F(PilotInput, TheEquippedWeaponChoosesItsSlotAndAnUnknownOneTheFirst) {
  RegisteredCharacter& player = AddPlayer(kSlots);
  // The third number is the weapon type: item 9008 is of type 8, which a slot names, and item 9005
  // of type 5, which none does.
  const ScopedItemDefs defs({{9008, 5011, 8}, {9005, 5011, 5}});
  QdBaseItemContainer* equipment = nullptr;
  ASSERT_EQ(player.unit.GetInven()->GetContainer(7, equipment), 0);
  for (const auto& [itemNo, action] : {std::pair<int32_t, const char*>{9008, "a_hit2"}, {9005, "a_hit"}}) {
    QdBase_Item weapon;
    weapon.SetItemNo(itemNo);
    weapon.SetCount(1);
    // Place 6 of container 7 is the weapon slot. The second pass overwrites the first weapon, so
    // one character serves both cases.
    ASSERT_EQ(equipment->SetItemDirect(weapon, SItemPos(7, 6)), 0);
    ASSERT_NE(player.pilot->FindInputSlot(kHighKey), nullptr);
    EXPECT_EQ(player.pilot->FindInputSlot(kHighKey)->kActionID, action) << itemNo;
  }
}

TEST_F(PilotInput, ChargeKeysTurnTheirPressTimeIntoADuration) {
  QdPilot pilot;
  // With nothing held both answers have to be read together: no charge key is present, yet the
  // released question is answered true.
  EXPECT_TRUE(pilot.HasReleasedChargeKey());  // nothing held
  EXPECT_FALSE(pilot.HasChargeKey());
  pilot.UpdateInputKeyState(kRight, 0.5f, true);
  pilot.UpdateInputKeyState(kCharge, 1.0f, true);
  // The entry is updated, not added again. Its time becomes the new time less the stored one: 1.5
  // - 1.0 = 0.5, and at the release below 2.5 - 0.5 = 2.0.
  pilot.UpdateInputKeyState(kCharge, 1.5f, true);  // pressed again
  ASSERT_EQ(pilot.GetInputKeys().size(), 2u);
  EXPECT_EQ(pilot.GetInputKeys()[1].iState, QdPilot::STATE_PRESSED);
  EXPECT_FLOAT_EQ(pilot.GetInputKeys()[1].fTime, 0.5f);
  EXPECT_EQ(pilot.GetChargeKey(), kCharge);
  EXPECT_FALSE(pilot.HasReleasedChargeKey());
  pilot.UpdateInputKeyState(kCharge, 2.5f, false);
  EXPECT_EQ(pilot.GetInputKeys()[1].iState, QdPilot::STATE_RELEASED);
  EXPECT_FLOAT_EQ(pilot.GetInputKeys()[1].fTime, 2.0f);
  EXPECT_TRUE(pilot.HasReleasedChargeKey());
  // Other keys are only appended, and a release of one adds nothing.
  pilot.UpdateInputKeyState(kRight, 3.0f, false);
  EXPECT_EQ(pilot.GetInputKeys().size(), 2u);
}

TEST_F(PilotInput, CombosFollowTheHeldKeysAndTheSkillsTheUnitMayUse) {
  DefTables tables;
  for (int32_t skillNo : {200, 201, 202}) {
    // The class masks are left alone, so the level limit alone decides which skill the unit may
    // use.
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m94 = skillNo == 202 ? 99 : 1;  // 202 asks a level the unit lacks
    tabletest::At<25>(tables)[tagTBL_KEY<int>(skillNo)] = row;
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  ActorCharacter character;
  // Ability 1 is the level: 10 meets the limit 1 of skills 200 and 201 but not the 99 of 202.
  character.unit.Set(1, 10);
  LoadDefinition(character.pilot, R"(<COMBO_LIST>
    <ACTION SKILL_NO="200" TRANSIT_ACTION="202"><KEY U_KEY="1044" U_KEY_STATE="1"/></ACTION>
    <ACTION SKILL_NO="200" TRANSIT_ACTION="201" SC_TRANSIT_ACTION="7" FUSION_TRANSIT_ACTION="300">
      <KEY U_KEY="1044" U_KEY_STATE="1"/><KEY U_KEY="1124" U_KEY_STATE="1"/></ACTION>
    <ACTION SKILL_NO="201" TRANSIT_ACTION="200"><KEY U_KEY="1045" U_KEY_STATE="2" U_KEY_TIME="1500"/></ACTION>
  </COMBO_LIST>)");
  QdPilot& pilot = character.pilot;
  int32_t sc = 0;
  EXPECT_EQ(pilot.GetNextComboAction(200, true, sc), 0);  // nothing held
  pilot.UpdateInputKeyState(kCharge, 1.0f, true);
  // Transit 202 stands first and its key is held, but its level refuses it, so the search goes on
  // to 201. That one also lists key 1124, which is not held yet: meeting its first condition is
  // enough here.
  EXPECT_EQ(pilot.GetNextComboAction(200, true, sc), 201);  // 202 is out of reach
  // The second result comes from SC_TRANSIT_ACTION of the same combo that was chosen.
  EXPECT_EQ(sc, 7);
  character.unit.Set(3811, 1);  // fused: the fusion transit
  // The fusion transit replaces the ordinary one of the same combo. Skill 300 has no row in the
  // tables filled above and is still returned.
  EXPECT_EQ(pilot.GetNextComboAction(200, true, sc), 300);

  // A charge condition of 1.5 s: met by a hold of 2 s, not of 1 s.
  pilot.ClearInputKeys();
  pilot.UpdateInputKeyState(1045, 0.0f, true);
  pilot.UpdateInputKeyState(1045, 1.0f, false);
  // Pressed at 0.0 and released at 1.0, the key counts 1.0 s, short of the 1.5 s that U_KEY_TIME
  // 1500 asks.
  EXPECT_EQ(pilot.GetNextComboAction(201, true, sc), 0);
  pilot.UpdateInputKeyState(1045, 1.0f, true);
  pilot.UpdateInputKeyState(1045, 3.0f, false);
  EXPECT_EQ(pilot.GetNextComboAction(201, true, sc), 200);
  // The condition of 201 has key state 2, the released one; those of 200 have state 1, so they are
  // no charge conditions.
  EXPECT_TRUE(pilot.HasChargeCondition(201));
  EXPECT_FALSE(pilot.HasChargeCondition(200));
  std::list<int32_t> next;
  EXPECT_TRUE(pilot.GetComboNextSkills(200, next));
  // In the order of the definition, and without the level test: 202 is listed although the unit
  // cannot use it.
  EXPECT_EQ(next, (std::list<int32_t>{202, 201}));
  EXPECT_FALSE(pilot.GetChargeComboNextSkills(200, next));
  EXPECT_TRUE(pilot.IsHaveComboAction(202));  // as a transit
  EXPECT_FALSE(pilot.IsHaveComboAction(999));
}

TEST_F(PilotInput, AttackKeysAndTheCombosThatBindAKey) {
  ActorCharacter character;
  LoadDefinition(character.pilot, R"(<COMBO_LIST>
    <ACTION SKILL_NO="200" TRANSIT_ACTION="201"><KEY U_KEY="1044" U_KEY_STATE="1"/></ACTION>
    <ACTION SKILL_NO="200" TRANSIT_ACTION="203"><KEY U_KEY="1044" U_KEY_STATE="1"/><KEY U_KEY="1124" U_KEY_STATE="1"/></ACTION>
    <ACTION SKILL_NO="201" TRANSIT_ACTION="202"><KEY U_KEY="1045" U_KEY_STATE="1"/></ACTION>
  </COMBO_LIST>)");
  QdPilot& pilot = character.pilot;
  EXPECT_EQ(pilot.GetInputAttackKey(), 0);
  EXPECT_FALSE(pilot.IsInputAttackKey());
  EXPECT_TRUE(pilot.HasReleasedAttackKey()) << "an empty history";
  EXPECT_EQ(pilot.GetNextComboActionByKey(1044), 0) << "no attack key pressed";

  ASSERT_NE(pilot.FindComboAction(1124), nullptr);
  // The search looks past the first condition: key 1124 is the second one of transit 203.
  EXPECT_EQ(pilot.FindComboAction(1124)->iTransitAction, 203);
  EXPECT_EQ(pilot.FindComboAction(1044)->iTransitAction, 201) << "the first that binds it";
  EXPECT_EQ(pilot.FindComboAction(1057), nullptr);
  EXPECT_TRUE(pilot.IsInComboList(1124, 203));
  EXPECT_FALSE(pilot.IsInComboList(1124, 201));
  EXPECT_TRUE(pilot.IsInComboList(1045, 202));

  // Starts with one blank entry to show that the list is replaced, not added to. A skill without
  // combos empties it again below.
  QdPilot::CONT_TRANSIT transits(1);
  EXPECT_TRUE(pilot.GetNextComboList(200, transits));
  ASSERT_EQ(transits.size(), 2u);
  EXPECT_EQ(transits.front().iTransitAction, 201);
  EXPECT_EQ(transits.back().iTransitAction, 203);
  EXPECT_FALSE(pilot.GetNextComboList(999, transits));
  EXPECT_TRUE(transits.empty());

  pilot.UpdateInputKeyState(kRight, 0.5f, true);
  pilot.UpdateInputKeyState(1045, 1.0f, true);
  // The arrow pressed earlier is passed over; the attack key is found behind it in the history.
  EXPECT_EQ(pilot.GetInputAttackKey(), 1045);
  EXPECT_TRUE(pilot.IsInputAttackKey());
  EXPECT_FALSE(pilot.HasReleasedAttackKey());
  // The history begins with the arrow while the combo to 202 begins with 1045. After the clearing
  // below, the same key gives 202.
  EXPECT_EQ(pilot.GetNextComboActionByKey(1045), 0) << "the held keys start with another";
  pilot.ClearInputKeys();
  pilot.UpdateInputKeyState(1045, 1.0f, true);
  EXPECT_EQ(pilot.GetNextComboActionByKey(1045), 202);
  EXPECT_EQ(pilot.GetNextComboActionByKey(1044), 0);
  // Marks the held key released without a key event, which is what the attack key question then
  // sees.
  pilot.SetInputKeyState_Release();
  EXPECT_TRUE(pilot.HasReleasedAttackKey());
}

TEST_F(PilotInput, APressedArrowSendsTheActionRequestOfThatFrame) {
  RegisteredCharacter& player = AddPlayer(kSlots);
  PlaceAt(*player.actor, NiPoint3(10.0f, 20.0f, 130.0f));
  // Drops the request of the idle action, so what is found below comes from the key.
  services.sent.clear();
  QdInput input = KeyInput(player.Guid(), kRight, true);
  // The key is consumed here and the action entered within the same call: nothing has to be
  // updated before the checks.
  EXPECT_TRUE(pilots->ProcessInput(&input));
  ASSERT_NE(player.actor->GetAction(), nullptr);
  EXPECT_EQ(player.actor->GetAction()->GetActionNo(), 100);
  EXPECT_EQ(pilots->GetDirectionSlot(QdPilotMan::DIR_RIGHT), 1);
  // Entering it sent the request of the run.
  ASSERT_FALSE(services.sent.empty());
  // The bytes 0x36, 0x33 are type 13110.
  EXPECT_EQ(services.sent.back()[0], 0x36);
  EXPECT_EQ(services.sent.back()[1], 0x33);
  EXPECT_EQ(services.sent.back()[2 + 16], 1);  // enabled
  // Type 2, GUID 16, enable 1, directions 1, moving vector 3, position 12, path normal 2 and term
  // 4 add up to 41, where the action number starts. Its low byte is enough for 100.
  EXPECT_EQ(services.sent.back()[2 + 16 + 1 + 1 + 3 + 12 + 2 + 4], 100);  // the run's number

  // A key with no slot changes nothing and is left to others.
  services.sent.clear();
  QdInput unbound = KeyInput(player.Guid(), kUnboundLowKey, true);
  EXPECT_FALSE(pilots->ProcessInput(&unbound));
  EXPECT_TRUE(services.sent.empty());
}

TEST_F(PilotInput, ABroadcastCarriesTheActorStateAndMovesTheTermWhateverTheSendAnswers) {
  Kt::ManualClock clock;
  // 10000 is the time of the first request and the base for the first term. The clock must be in
  // place before the player is added.
  clock.SetTick(10000);
  // Entering its idle action sends the player's first request.
  RegisteredCharacter& player = AddPlayer(kSlots);
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0][37] | services.sent[0][38] | services.sent[0][39] | services.sent[0][40], 0)
      << "the first request's term is 0";
  PlaceAt(*player.actor, NiPoint3(10.0f, 20.0f, 130.0f));
  ActorServices::Get().serverTime = [] { return 0x01020304u; };
  QdAction* action = QdActionPool::Instance().CreateAction("a_hit");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  action->SetActionParam(2);
  // Appears in the log line below as 1286, which is 5 * 256 + 6.
  action->SetActionInstanceID(0x0506);
  // The flag keeps the target added next out of the packet, so the count byte at the end must be
  // 0.
  action->SetNoBroadCastTargetList(true);
  action->AddTarget(player.Guid(), 0, nullptr);
  action->SetCasterStamp(0x0A0B0C0Du);

  services.sent.clear();
  clock.SetTick(10250);
  // The send now answers failure. The term base moves to 10250 all the same, as the next request
  // shows.
  services.sendResult = false;
  const int noted = services.sendTimesNoted;
  EXPECT_TRUE(pilots->Broadcast(player.pilot, action, false)) << "the send's answer is not consulted";
  EXPECT_EQ(services.sendTimesNoted, noted + 1);
  services.sent.clear();
  clock.SetTick(10400);
  services.sendResult = true;
  ActorServices::Get().frameNumber = [] { return 7; };
  {
    // The request is logged with the frame and the state it was sent from.
    EngineLogCapture log(12);
    // 10400 - 10250 gives the term 150 in the log and in the packet. Had the refused request left
    // the base alone, it would be 400.
    ASSERT_TRUE(pilots->Broadcast(player.pilot, action, false));
    EXPECT_TRUE(log.Saw("PT_C_M_REQ_ACTION(7) ActionNo : 200 byActionParam : 2 byTargetNum : 0 InstanceID : 1286 "
                        "ActionPos:10.000000,20.000000,105.000000 ActionTerm  : 150 \n"))
        << log.Text();
  }
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sendTimesNoted, noted + 2) << "the remote manager notes the request sent";
  const std::vector<uint8_t>& bytes = services.sent[0];

  std::vector<uint8_t> expected = {0x36, 0x33};  // 13110
  PushGuid(expected, player.Guid());
  expected.push_back(1);  // enable
  // The expected directions are asked of the actor itself with no movement, so the test follows
  // its axes instead of repeating them.
  const NiPoint3 moving = player.actor->GetDirectionVector(player.actor->GetDirFromMovingVector(NiPoint3::ZERO));
  const uint8_t movingCode = player.actor->GetDirFromMovingVector(NiPoint3::ZERO);
  expected.push_back(static_cast<uint8_t>((player.actor->GetLookingDirection() << 4) | movingCode));
  for (float component : {moving.x, moving.y, moving.z}) {
    // A component between -1 and 1 is scaled by 120 to fit a signed byte: 1.0 becomes 120, and
    // -0.5 becomes -60, sent as 196.
    expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(component * 120.0f)));
  }
  PushF(expected, 10.0f);
  PushF(expected, 20.0f);
  // The actor's origin lies 25 above its feet: 130 - 25 = 105.
  PushF(expected, 105.0f);  // at the feet
  const NiPoint3 normal = player.actor->GetPathNormal();
  expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(normal.x * 120.0f)));
  expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(normal.y * 120.0f)));
  PushU32(expected, 150);  // since the refused request
  PushU32(expected, 200);  // action number
  PushU32(expected, 0x0506);
  expected.push_back(2);
  PushU32(expected, 0x01020304);  // server time
  PushU32(expected, 0);           // unit state
  // Guards the iterator ranges below, which would run past the end of a shorter packet.
  ASSERT_GE(bytes.size(), expected.size() + 4 + 4 + 2);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(expected.size())), expected);
  // Sync time and find value, then no targets (the action keeps them) and
  // no extra data.
  EXPECT_EQ(bytes.size(), expected.size() + 4 + 4 + 1 + 1);
  // After the sync time, the action's stamp, low byte first.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(expected.size()) + 4,
                                 bytes.begin() + static_cast<long>(expected.size()) + 8),
            (std::vector<uint8_t>{0x0D, 0x0C, 0x0B, 0x0A}))
      << "the request carries the action's stamp";
  EXPECT_EQ(bytes[bytes.size() - 2], 0);
  EXPECT_EQ(bytes.back(), 0);

  // A disabled action leaves the term where it is; fresh sends 0.
  auto termOf = [](const std::vector<uint8_t>& packet) {
    // Bytes 37 to 40 hold the term, low byte first, just before the action number at 41.
    return static_cast<uint32_t>(packet[37] | packet[38] << 8 | packet[39] << 16 | packet[40] << 24);
  };
  clock.SetTick(10500);
  action->SetEnable(false);
  ASSERT_TRUE(pilots->Broadcast(player.pilot, action, false));
  // 10500 - 10400. This request does not move the base, since the action is disabled.
  EXPECT_EQ(termOf(services.sent.back()), 100u);
  clock.SetTick(10600);
  ASSERT_TRUE(pilots->Broadcast(player.pilot, action, true));
  EXPECT_EQ(termOf(services.sent.back()), 0u);
  ASSERT_TRUE(pilots->Broadcast(player.pilot, action, false));
  // 10600 - 10400: the fresh request sent 0 but left the base at 10400 as well.
  EXPECT_EQ(termOf(services.sent.back()), 200u);
  pilots->ClearPlayer();
  EXPECT_FALSE(pilots->Broadcast(player.pilot, action, false));  // no longer the player's
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(PilotInput, RefusedBroadcastsSendNothing) {
  RegisteredCharacter& player = AddPlayer(kSlots);
  RegisteredCharacter& other = Add(UT_PLAYER);
  QdAction* action = QdActionPool::Instance().CreateAction("a_hit");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  // The idle action's request is dropped, so an empty list at the end proves that none of the four
  // calls sent anything.
  services.sent.clear();
  EXPECT_FALSE(pilots->Broadcast(nullptr, action, false));
  EXPECT_FALSE(pilots->Broadcast(player.pilot, nullptr, false));
  // Being of the player type is not enough: this pilot was never made the player's.
  EXPECT_FALSE(pilots->Broadcast(other.pilot, action, false));  // not under the player's control
  action->SetActionNo(0);
  // An action without a number is refused even for the player's own pilot.
  EXPECT_FALSE(pilots->Broadcast(player.pilot, action, false));
  EXPECT_TRUE(services.sent.empty());
  QdActionPool::Instance().ReleaseAction(action);
}

// The remote action waits in the actor's queue, which brings the actor to
// its start before it is entered.
TEST_F(PilotInput, ANotificationQueuesTheRemoteActionAndMarksDeadTargets) {
  AddPlayer(kSlots);
  RegisteredCharacter& monster = Add(UT_MONSTER);
  RegisteredCharacter& victim = Add(UT_MONSTER);
  const float start[3] = {1.0f, 2.0f, 3.0f};
  EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 200, 2, start, &victim.unit.GetID(), 0)));
  // Nothing is entered during delivery; the action stays in the queue until the actor is updated.
  EXPECT_EQ(monster.actor->GetAction(), nullptr);
  ASSERT_EQ(monster.actor->GetActionQueue().size(), 1u);
  QdAction* action = monster.actor->GetActionQueue().front().pkAction;
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 200);
  EXPECT_EQ(action->GetActionInstanceID(), 7);
  EXPECT_EQ(action->GetNotificationValue(), 99u);
  // The facing half of 0x21, not the moving half.
  EXPECT_EQ(action->GetDirection(), 2);
  EXPECT_EQ(action->GetActionStartPos(), NiPoint3(1.0f, 2.0f, 28.0f));  // raised back from the feet
  EXPECT_TRUE(action->HasFlag(QdAction::FLAG_IGNORE_NOT_ACTION_SHIFT));
  ASSERT_EQ(action->GetTargetList().size(), 1);
  const QdActionTargetInfo* target = action->GetTargetList().GetTargetInfo(0);
  EXPECT_EQ(target->iRemainHP, 0);
  // The packet carried no effects. The dying effect is added on arrival because the remaining HP
  // is 0.
  EXPECT_EQ(target->kResult.GetEffectNum(), 1);
  EXPECT_EQ(target->kResult.GetEffect(0), QdActionTargetList::ACTIONEFFECT_DIE);
  // The step is told by the action parameter 2 in the packet.
  EXPECT_EQ(monster.unit.GetState(), 25u);  // a step
}

// A notification cut inside its result list still brings its action, with
// no targets; one cut inside its header is refused and brings nothing.
TEST_F(PilotInput, ANotificationCutInItsResultsStillBringsItsAction) {
  AddPlayer(kSlots);
  RegisteredCharacter& monster = Add(UT_MONSTER);
  RegisteredCharacter& victim = Add(UT_MONSTER);
  const float start[3] = {1.0f, 2.0f, 3.0f};
  std::vector<uint8_t> whole = ActionNotifyBytes(monster.Guid(), 200, 2, start, &victim.unit.GetID(), 0);
  // Type, header (16 + 1 + 1 + 12 + 4 + 4 + 4 + 1 + 4 + 4), extra value,
  // position, the count 1 and half the target's GUID.
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + 2 + 51 + 4 + 12 + 1 + 8);
  EXPECT_TRUE(Deliver(cut));
  ASSERT_EQ(monster.actor->GetActionQueue().size(), 1u);
  QdAction* action = monster.actor->GetActionQueue().front().pkAction;
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 200);
  EXPECT_EQ(action->GetNotificationValue(), 99u);
  // Half a GUID cannot name a target, so the announced result is dropped while the values read
  // before it are kept.
  EXPECT_EQ(action->GetTargetList().size(), 0);

  // The header is 51 bytes; 40 of them end two bytes into the instance id.
  std::vector<uint8_t> header(whole.begin(), whole.begin() + 2 + 40);
  // Consumed although refused, so no other handler is offered the damaged packet.
  EXPECT_TRUE(Deliver(header));
  EXPECT_EQ(monster.actor->GetActionQueue().size(), 1u) << "a cut header brings nothing";
  EXPECT_TRUE(ClientServicesRecorder::Has(services.errors,
                                          "QdPilotMan::ProcessInput: action notification shorter than its header"));
}

TEST_F(PilotInput, AMonsterTalksInTheStateItsNotificationGivesIt) {
  // Every draw is 0: a monster always talks when its state has a group.
  class ZeroRandom : public Kt::RandomSource {
   public:
    uint32_t Next() override { return 0; }
  } zero;
  // The previous source is put back at the end, because this one is a local object and must not
  // stay installed after the test.
  Kt::RandomSource* previous = Kt::InstallRandomSource(&zero);
  AddPlayer(kSlots);
  RegisteredCharacter& monster = Add(UT_MONSTER, new QdActorMonster);
  monster.unit.Set(6024, 4);  // the talk group of state 3
  int32_t said = 0;
  // Supplies a text for the group; sayLine then counts how often a line is spoken.
  ActorServices::Get().monsterTalkLine = [](int32_t group) { return L"line of " + std::to_wstring(group); };
  ActorServices::Get().sayLine = [&](QdActor*, const std::wstring&, const std::wstring&) { ++said; };
  const float start[3] = {0.0f, 0.0f, 0.0f};
  // A step puts the monster in state 25, which has no talk group.
  EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 200, 2, start)));
  EXPECT_EQ(monster.unit.GetState(), 25u);
  EXPECT_EQ(said, 0);
  // Parameter 1 instead of 2 gives state 3, whose talk group is set, so one line is said. The
  // state must be set before the talk is drawn, or the old state's group would be asked.
  EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 200, 1, start)));
  EXPECT_EQ(monster.unit.GetState(), 3u);
  EXPECT_EQ(said, 1);
  Kt::InstallRandomSource(previous);
}

TEST_F(PilotInput, TheOwnNotificationOnlyUpdatesTargets) {
  RegisteredCharacter& player = AddPlayer(kSlots);
  QdAction* before = player.actor->GetAction();
  const float start[3] = {0.0f, 0.0f, 0.0f};
  EXPECT_TRUE(Deliver(ActionNotifyBytes(player.Guid(), 200, 2, start)));
  // The packet names action 200, yet the idle action is still the current one: the player's own
  // notification does not start it again.
  EXPECT_EQ(player.actor->GetAction(), before);
}

TEST_F(PilotInput, ADriftOfMoreThanSixtySnapsUnlessTheActionKeepsItsPlace) {
  AddPlayer(kSlots);
  // Puts the floor 5 below the asked point, so a snap onto the floor shows in the height.
  ActorServices::Get().floorBelow = [](const NiPoint3& point) { return point - NiPoint3(0.0f, 0.0f, 5.0f); };
  for (bool keepsPlace : {false, true}) {
    // Made anew on both passes, so that no recorded position carries over from one to the other.
    auto* placed = new PlacedActor;
    RegisteredCharacter& monster = Add(UT_MONSTER, placed);
    QdAction* current = QdActionPool::Instance().CreateAction("a_run");
    current->SetEnable(true);
    current->SetFlag(QdAction::FLAG_NO_CHANGE_TELEPORT_ACTOR_POS, keepsPlace);
    ASSERT_TRUE(monster.actor->DoAction(current, true));
    // Height 25 puts the feet at 0, level with the start position in the packets; the drift is
    // then purely sideways.
    PlaceAt(*placed, NiPoint3(0.0f, 0.0f, 25.0f));
    if (!keepsPlace) {
      // 60 away across the floor is close enough.
      const float near[3] = {60.0f, 0.0f, 0.0f};
      EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 100, 2, near)));
      EXPECT_TRUE(placed->placed.empty());
    }
    const float far[3] = {61.0f, 0.0f, 0.0f};
    EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 100, 2, far)));
    // The packet's height 0 is raised by 25 from the feet to the origin, and the floor takes off
    // 5, which gives 20. With the flag set no position is asked for.
    const std::vector<NiPoint3> expected =
        keepsPlace ? std::vector<NiPoint3>{} : std::vector<NiPoint3>{NiPoint3(61.0f, 0.0f, 20.0f)};
    EXPECT_EQ(placed->placed, expected) << keepsPlace;
  }
}

TEST_F(PilotInput, PacketsOfFrozenPilotsAreDroppedAndOfReservedUnitsKept) {
  AddPlayer(kSlots);
  RegisteredCharacter& monster = Add(UT_MONSTER);
  monster.pilot->SetFrozen(true);
  const float start[3] = {0.0f, 0.0f, 0.0f};
  // A dropped packet still counts as consumed.
  EXPECT_TRUE(Deliver(ActionNotifyBytes(monster.Guid(), 200, 2, start)));
  EXPECT_EQ(monster.actor->GetAction(), nullptr);

  Kt::GUID coming = Kt::GUID::Create();
  ASSERT_TRUE(pilots->InsertReservedPilot(coming, UT_MONSTER));
  EXPECT_TRUE(Deliver(ActionNotifyBytes(coming, 200, 2, start)));
  services.queued.clear();
  EXPECT_TRUE(pilots->FlushReservedPilotPacket(coming));
  ASSERT_EQ(services.queued.size(), 1u);
  // The packet comes back whole, including the type that Deliver had already read off, so it can
  // be processed again from its start.
  EXPECT_EQ(services.queued[0], ActionNotifyBytes(coming, 200, 2, start));

  // A local key of the player is never kept for a unit still coming.
  QdInput key = KeyInput(coming, kRight, true);
  services.queued.clear();
  pilots->ProcessInput(&key);
  // Holds if the flush answers false or if it queues nothing; which of the two happens is left
  // open.
  EXPECT_FALSE(pilots->FlushReservedPilotPacket(coming) && !services.queued.empty());
}

// Without a player pilot a key that carries bytes is kept for a unit still
// being built, and handed on with its packets once it is placed.
TEST_F(PilotInput, WithoutAPlayerALocalKeyWithBytesIsKeptForAUnitStillComing) {
  const Kt::GUID coming = Kt::GUID::Create();
  ASSERT_TRUE(pilots->InsertReservedPilot(coming, UT_PLAYER));
  // The stream is given a packet type, so the key has bytes that can be kept.
  Kt::Stream bytes(13112);
  QdInput key = KeyInput(coming, kRight, true);
  key.SetPacket(&bytes);
  EXPECT_TRUE(pilots->ProcessInput(&key)) << "consumed when buffered";
  services.queued.clear();
  EXPECT_TRUE(pilots->FlushReservedPilotPacket(coming));
  EXPECT_EQ(services.queued.size(), 1u);
  EXPECT_TRUE(pilots->RemoveReservedPilot(coming));
}

TEST_F(PilotInput, ADirectionUpdateQueuesTheMoveOfItsPilot) {
  AddPlayer(kSlots);
  RegisteredCharacter& monster = Add(UT_MONSTER);
  // Low byte first, 0x333D is 13117.
  std::vector<uint8_t> bytes = {0x3D, 0x33};  // 13117
  PushGuid(bytes, monster.Guid());
  bytes.push_back(0x18);  // facing 1, moving 8
  PushU32(bytes, 250);
  PushF(bytes, 4.0f);
  PushF(bytes, 5.0f);
  PushF(bytes, 6.0f);
  EXPECT_TRUE(Deliver(bytes));
  ASSERT_EQ(monster.actor->GetActionQueue().size(), 1u);
  const QdActor::SActionQueueInfo& move = monster.actor->GetActionQueue().front();
  // An entry without an action is a bare move; direction, term and position are then what counts.
  EXPECT_EQ(move.pkAction, nullptr);
  EXPECT_EQ(move.byDirection, 1);
  EXPECT_EQ(move.dwTerm, 250u);
  // Taken as sent: unlike the start of an action, the height is not raised from the feet.
  EXPECT_EQ(move.kPosition, NiPoint3(4.0f, 5.0f, 6.0f));
  // Cut short: refused, nothing queued.
  bytes.pop_back();
  // One byte of the last float is missing. The packet is consumed, but the queue keeps its single
  // entry.
  EXPECT_TRUE(Deliver(bytes));
  EXPECT_EQ(monster.actor->GetActionQueue().size(), 1u);
}

TEST_F(PilotInput, TreeSkillsOfThePlayerActAtTheLevelTheTreeHolds) {
  auto* playerActor = new NotingActor;
  auto* monsterActor = new NotingActor;
  RegisteredCharacter& player = AddPlayer(kSlots, playerActor);
  RegisteredCharacter& monster = Add(UT_MONSTER, monsterActor);
  std::vector<int32_t> asked;
  ActorServices::Get().learnedSkillOfAction = [&asked](const QdAction& action) {
    asked.push_back(action.GetActionNo());
    // The next number stands for the next level: 400 becomes 401.
    return action.GetActionNo() + 1;
  };
  const struct {
    RegisteredCharacter* who;
    NotingActor* actor;
    const char* name;
    bool fromServer;
    int32_t expected;
  } cases[] = {
      {&player, playerActor, "a_cast0", false, 401},  // type 2
      {&player, playerActor, "a_key0", false, 501},   // type 4
      {&player, playerActor, "a_hit", false, 200},    // type 0: the tree is not asked
      {&player, playerActor, "a_cast0", true, 400},   // the server's number stands
      {&monster, monsterActor, "a_cast0", false, 400},
  };
  for (const auto& entry : cases) {
    asked.clear();
    entry.actor->handed.clear();
    QdAction* action = entry.who->pilot->CreateAction(std::string(entry.name));
    ASSERT_NE(action, nullptr) << entry.name;
    // Read before the action is handed over, since its number is changed on the way.
    const int32_t before = action->GetActionNo();
    entry.who->pilot->ProcessAction(action, entry.fromServer);
    EXPECT_EQ(entry.actor->handed, std::vector<int32_t>{entry.expected}) << entry.name << entry.fromServer;
    // Where the number changed, the tree was asked exactly once and with the original number; in
    // the other cases it was not asked at all.
    EXPECT_EQ(asked, entry.expected != before ? std::vector<int32_t>{before} : std::vector<int32_t>{}) << entry.name;
  }
  // A tree without the skill leaves the number.
  ActorServices::Get().learnedSkillOfAction = [](const QdAction&) { return 0; };
  playerActor->handed.clear();
  QdAction* action = player.pilot->CreateAction(std::string("a_key0"));
  ASSERT_NE(action, nullptr);
  player.pilot->ProcessAction(action, false);
  EXPECT_EQ(playerActor->handed, std::vector<int32_t>{500});
}

TEST_F(PilotInput, APlayersNotificationIsKeptAsItsLastAction) {
  // A player unit of its own, registered like the others.
  QdPlayer unit;
  unit.SetID(Kt::GUID::Create());
  // The speed the move information must report for this unit.
  unit.SetAbil(7083, 150, false, false);
  auto* pilot = new ActorTestPilot(&unit);
  NiPointer<QdActor> actor = new QdActor;
  pilot->SetWorldObject(actor);
  actor->SetPilot(pilot);
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(pilots->InsertPilot(unit.GetID(), pilot));
  g_iUseAddUnitThread = 0;
  const float start[3] = {0.0f, 0.0f, 0.0f};
  // Facing 2, moving 1.
  EXPECT_TRUE(Deliver(ActionNotifyBytes(unit.GetID(), 200, 2, start)));
  // The move state keeps the number of the notified action.
  EXPECT_EQ(unit.GetMoveState(), 200);
  EXPECT_EQ(unit.GetMoveInfo().iSpeed, 150);
  // Mode 1 takes the low half of the direction byte and mode 2 the high half: 0x21 gives 1 and 2.
  EXPECT_EQ(unit.GetMoveMode1(), 1);
  EXPECT_EQ(unit.GetMoveMode2(), 2);
  // The state of a player unit is its own.
  EXPECT_EQ(unit.GetState(), 0u);
  // The fixture does not know this actor, so it is unlinked here, before the registry removes the
  // pilot and while the unit still lives.
  actor->SetPilot(nullptr);
  pilots->RemovePilot(unit.GetID());
}

TEST_F(PilotInput, ABroadcastIsActedOutByTheLinkedActors) {
  RegisteredCharacter& player = AddPlayer(kSlots);
  auto* partnerActor = new NotingActor;
  RegisteredCharacter& partner = Add(UT_PLAYER, partnerActor);
  RegisteredCharacter& frozen = Add(UT_PLAYER);
  frozen.pilot->SetFrozen(true);
  PlaceAt(*player.actor, NiPoint3(10.0f, 20.0f, 130.0f));
  player.actor->AddLinkedActor(partner.Guid());
  player.actor->AddLinkedActor(partner.Guid());  // once only
  player.actor->AddLinkedActor(frozen.Guid());
  player.actor->AddLinkedActor(Kt::GUID::Create());  // gone: skipped
  // The partner, the frozen one and the GUID nobody has: links are kept by GUID and looked up when
  // acting.
  EXPECT_EQ(player.actor->GetLinkedActors().size(), 3u);
  // Linked both ways: each acts once.
  partner.actor->AddLinkedActor(player.Guid());
  for (RegisteredCharacter* character : {&player, &partner, &frozen}) {
    // Makes the links resolvable. The frozen character is entered as well, so its standing still
    // is due to being frozen and not to a failed lookup.
    registry.pilots[character->Guid()] = character->pilot;
  }
  QdAction* action = QdActionPool::Instance().CreateAction("a_hit");
  ASSERT_NE(action, nullptr);
  action->SetEnable(true);
  action->SetActionInstanceID(9);
  ASSERT_TRUE(pilots->Broadcast(player.pilot, action, false));
  // The partner once, as the player's action, standing where the player does.
  EXPECT_EQ(partnerActor->handed, std::vector<int32_t>{200});
  EXPECT_EQ(partnerActor->lastInstance, 9);
  // The actor's own height of 130, not the 105 at the feet that the request carries.
  EXPECT_EQ(partnerActor->lastStart, NiPoint3(10.0f, 20.0f, 130.0f));
  // The partner is the caster of its own copy of the act, although the instance number is the
  // player's.
  EXPECT_EQ(partnerActor->lastCaster, partner.Guid());
  EXPECT_EQ(frozen.actor->GetAction(), nullptr);
  // Unlinked, it acts no more.
  player.actor->RemoveLinkedActor(partner.Guid());
  EXPECT_EQ(player.actor->GetLinkedActors().size(), 2u);
  ASSERT_TRUE(pilots->Broadcast(player.pilot, action, false));
  // Still the one entry of the first broadcast.
  EXPECT_EQ(partnerActor->handed.size(), 1u);
  QdActionPool::Instance().ReleaseAction(action);
}

TEST_F(PilotInput, ADefinitionsPilotHasOneOwnerAtATime) {
  services.files["own.xml"] = kSlots;
  auto readActor = [] {
    NiPointer<QdActor> actor = new QdActor;
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><PILOTPATH>own.xml</PILOTPATH></ACTOR>", document));
    // Follows PILOTPATH to the file placed above, which gives the actor a pilot that it owns for
    // now.
    actor->ParseXml(document.RootElement(), nullptr);
    return actor;
  };
  // Registered, the registry deletes it and the actor does not again.
  NiPointer<QdActor> registered = readActor();
  QdPilot* pilot = registered->GetQdPilot();
  ASSERT_NE(pilot, nullptr);
  EXPECT_EQ(pilot->GetInputSlots().size(), 4u);
  EXPECT_EQ(pilot->GetWorldObject(), registered);
  const Kt::GUID guid = Kt::GUID::Create();
  g_iUseAddUnitThread = 1;
  // Ownership passes to the registry here; from now on the actor must not delete the pilot.
  ASSERT_TRUE(pilots->InsertPilot(guid, pilot));
  g_iUseAddUnitThread = 0;
  // Unlinked before the removal, which deletes the pilot, so the actor is not left pointing at it.
  registered->SetPilot(nullptr);
  EXPECT_TRUE(pilots->RemovePilot(guid));
  registered = nullptr;
  // Never registered, it goes with its actor.
  NiPointer<QdActor> alone = readActor();
  EXPECT_NE(alone->GetQdPilot(), nullptr);
  // Without a registration the actor is still the owner and releases the pilot along with itself.
  alone = nullptr;
}

TEST_F(PilotInput, ADirectionBroadcastTurnsTheActorAndQueuesNothing) {
  Kt::ManualClock clock;
  clock.SetTick(5000);
  RegisteredCharacter& player = AddPlayer(kSlots);
  PlaceAt(*player.actor, NiPoint3(10.0f, 20.0f, 130.0f));
  services.sent.clear();
  EXPECT_FALSE(pilots->BroadcastDirection(nullptr, 2));
  clock.SetTick(5300);
  // Captures the log from here on, so the absence of a SetPosition line speaks for the broadcast
  // alone.
  EngineLogCapture asserts(16);
  ASSERT_TRUE(pilots->BroadcastDirection(player.pilot, 2));
  EXPECT_EQ(player.actor->GetDirection(), 2);
  EXPECT_FALSE(asserts.Saw("QdActor::SetPosition")) << "the record puts it where it stands: no move";
  EXPECT_TRUE(player.actor->GetActionQueue().empty()) << "nothing comes back through the queue";
  ASSERT_EQ(services.sent.size(), 1u);
  const NiPoint3 right = player.actor->GetDirectionVector(2);
  std::vector<uint8_t> expected = {0x3C, 0x33};  // 13116
  // Facing 2 in the high half, with the moving direction worked out from that facing's vector in
  // the low half. This request carries no GUID.
  expected.push_back(static_cast<uint8_t>(0x20 | player.actor->GetDirFromMovingVector(right)));
  for (float component : {right.x, right.y, right.z}) {
    expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(component * 120.0f)));
  }
  const NiPoint3 normal = player.actor->GetPathNormal();
  expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(normal.x * 120.0f)));
  expected.push_back(static_cast<uint8_t>(static_cast<int8_t>(normal.y * 120.0f)));
  // Since the idle's request at 5000: the term does not move.
  PushU32(expected, 300);
  PushF(expected, 10.0f);
  PushF(expected, 20.0f);
  // The origin's height is sent as it is, while an action request sends the height of the feet.
  PushF(expected, 130.0f);
  EXPECT_EQ(services.sent[0], expected);
  clock.SetTick(5400);
  ASSERT_TRUE(pilots->BroadcastDirection(player.pilot, 1));
  // Type 2, directions 1, vector 3 and normal 2 put the term at byte 8. 400 is 0x190, whose low
  // byte is 0x90, or 144.
  EXPECT_EQ(services.sent[1][2 + 1 + 3 + 2], 144) << "400 since the same request";
  services.sendResult = false;
  EXPECT_TRUE(pilots->BroadcastDirection(player.pilot, 2)) << "the send's answer is not consulted";
  services.sendResult = true;
}

// The local player's actor plays the skill sets the player's unit keeps.
TEST_F(PilotInput, TheLocalPlayersActorTakesTheUnitsSkillSets) {
  RegisteredCharacter& player = Add(UT_PLAYER);
  SSkillSet set;
  set.bySetNo = 2;
  set.byDelay[0] = 4;
  // Written straight into the unit's sets, under the same index as its set number.
  player.unit.GetMySkill().GetSkillSet()[2] = set;
  // The actor has no sets before its pilot becomes the player's; the next call is what brings them
  // over.
  EXPECT_EQ(player.actor->GetSkillSetPlayer().FindSkillSet(2), nullptr);
  ASSERT_TRUE(pilots->SetPlayerPilot(player.Guid()));
  const SSkillSet* taken = player.actor->GetSkillSetPlayer().FindSkillSet(2);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->byDelay[0], 4);
}

// Without a player pilot a key that carries a packet waits in the
// reservation of a unit still being built; without a packet, or for a GUID
// nobody reserved, it is only logged. Either way it is consumed.
TEST_F(PilotInput, AKeyWithoutAPlayerPilotWaitsForAReservedPilot) {
  const Kt::GUID reserved = Kt::GUID::Create();
  ASSERT_TRUE(pilots->InsertReservedPilot(reserved, UT_PLAYER));
  Kt::Stream packet;
  packet.Push(uint16_t{13110});
  struct Case {
    Kt::GUID guid;
    Kt::Stream* packet;
    bool buffered;
  };
  // The buffered case comes last, because the reservation keeps what it was given and would make
  // the earlier checks read a packet time.
  for (const Case& key : {Case{reserved, nullptr, false}, Case{Kt::GUID::Create(), &packet, false},
                          Case{reserved, &packet, true}}) {
    QdInput input = KeyInput(key.guid, kUnboundLowKey, true);
    input.SetPacket(key.packet);
    EXPECT_TRUE(pilots->ProcessInput(&input));
    // A reservation with nothing in it reports a negative time.
    EXPECT_EQ(pilots->GetReservedPacketTime(reserved) >= 0.0f, key.buffered);
  }
  EXPECT_TRUE(pilots->RemoveReservedPilot(reserved));
}
