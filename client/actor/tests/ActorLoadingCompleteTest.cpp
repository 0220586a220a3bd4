// Loading completion's steps beyond showing and fading the character: its
// log lines, part hiding, the helper, party and couple notices, glow and
// render flags, the battle-square mark, the enchant effects and riding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/files/XmlText.h"
#include "base/util/ClockService.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/StandInItemModels.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiSystemClock.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/player/QdPet.h"

namespace {

// A part at one limit whose hiding is recorded.
class ActorLoadingCompleteTest : public ActorTest {
 protected:
  // Effects need no files here: a request for one is answered with an empty node, and its id and
  // scale go into effects while its mask goes into masks, so both lists share one index.
  ActorLoadingCompleteTest() {
    clock.SetTick(50000);
    worldobject::Seams().makeEffect = [this](const std::string& id, const EffectOptions& options) -> NiPointer<NiAVObject> {
      const float scale = options.fScale;
      effects.emplace_back(id, scale);
      masks.push_back(options.uiMask);
      return new NiNode;
    };
    // Whatever path a definition names, the manager comes from the test's own KFM file; the path
    // in a model's XML therefore only has to be present.
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
  }
  // The test model, with named nodes for effects to hang on.
  void GiveModel(QdActor& actor, std::initializer_list<const char*> names) {
    // ASSERT_ macros leave only the function they stand in, so a failure here is reported but does
    // not stop the test that called GiveModel.
    TiXmlDocument document;
    ASSERT_TRUE(Kt::ParseXmlText(
        "<ACTOR NAME=\"model\"><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>", document));
    // Parsing is what gives the actor its model, so the root can only be asked for after this.
    ASSERT_TRUE(actor.ParseXml(document.RootElement(), nullptr));
    auto* root = NiDynamicCast<NiNode>(actor.GetNIFRoot());
    ASSERT_NE(root, nullptr);
    for (const char* name : names) {
      auto* node = new NiNode;
      node->SetName(name);
      // The parent holds the node from here on; nothing else keeps a reference to it.
      root->AttachChild(node);
    }
  }

  ActorManagerFiles files;

  Kt::ManualClock clock;
  std::vector<std::pair<std::string, float>> effects;
  // Which options each effect took: these marks keep their definition's
  // looping.
  std::vector<uint32_t> masks;
};

}  // namespace

TEST_F(ActorLoadingCompleteTest, TheLoadingTimeRunsFromTheFirstEquipByPosition) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  // Read once before time moves, for the call alone; the result is dropped.
  NiSystemSeconds();
  clock.Advance(1000);
  EXPECT_TRUE(actor.EquipItemByPos(7, 0, false));
  clock.Advance(2500);
  // Had this equip restarted the measurement, only the last 500 ms would count and the line would
  // say 0.5. Kept from the first one it is 2500 + 500 = 3000 ms, the 3.0 checked below.
  EXPECT_TRUE(actor.EquipItemByPos(7, 0, false)) << "a later equip keeps the start";
  clock.Advance(500);
  EngineLogCapture log(12);
  // Output is switched on just around the completion, so the capture is not filled by the equips
  // before it.
  NiLogger::SetOutputToDebugger(0, true);
  actor.DoLoadingComplete();
  NiLogger::SetOutputToDebugger(0, false);
  // The engine clock goes on from earlier tests' time, so the float
  // difference may miss 3 by a rounding step.
  const std::string kLine = " actor loading all items, ";
  const std::string text = log.Text();
  const size_t at = text.find(kLine);
  ASSERT_NE(at, std::string::npos) << text;
  // stod reads the number right after the fixed text and stops at the first character that cannot
  // belong to it, so the words that follow do no harm.
  EXPECT_NEAR(std::stod(text.substr(at + kLine.size())), 3.0, 1e-4) << text;
  EXPECT_NE(text.find(" time elasped\n", at), std::string::npos) << text;
  const std::string guid = Narrow(character.pilot.GetGuid().str());
  EXPECT_TRUE(log.Saw("[QdActor::Update] Unhide Parts because Loading Completed Actor : " + guid + "\n")) << log.Text();
}

// Parts attached before completion take the hide counts kept meanwhile.
TEST_F(ActorLoadingCompleteTest, EveryPartTakesTheHideCountOfItsLimit) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  ActorDresser dresser;
  dresser.Dress(actor);
  HidingPart hat(0x8);
  HidingPart cape(0x10);
  HidingPart boots(0x20);
  ASSERT_TRUE(actor.EquipItem(&hat, 5008, false));
  ASSERT_TRUE(actor.EquipItem(&cape, 5016, false));
  ASSERT_TRUE(actor.EquipItem(&boots, 5032, false));
  // The three limits cover three histories: 0x8 is hidden once and stays hidden, 0x10 is hidden
  // and shown again and ends at none, 0x20 is never touched.
  actor.HideLimitParts(0x8, true);
  actor.HideLimitParts(0x10, true);
  actor.HideLimitParts(0x10, false);
  // The calls above may already have reached the attached parts. Clearing the records leaves only
  // what completion itself sends, one call for each part.
  hat.hidden.clear();
  cape.hidden.clear();
  actor.DoLoadingComplete();
  EXPECT_EQ(hat.hidden, std::vector<bool>{true});
  EXPECT_EQ(cape.hidden, std::vector<bool>{false});
  EXPECT_EQ(boots.hidden, std::vector<bool>{false});
  // The parts are locals declared after the character, so they are destroyed before it. They are
  // detached while they still exist.
  for (int32_t limit : {0x8, 0x10, 0x20}) actor.DetachParts(limit);
}

// The helper and the low-health warning are the local player's; the party
// marker only a member's of the local player's party; the couple client
// hears of every loaded pilot.
TEST_F(ActorLoadingCompleteTest, TheHelperPartyAndCoupleHearOfTheLoadedCharacter) {
  const Kt::GUID party = Kt::GUID::Create();
  std::vector<std::string> heard;
  ActorServices& services = ActorServices::Get();
  services.mapNo = [] { return 9010; };
  // The answer depends on the map number, and the record keeps both arguments, so the check shows
  // that the current map and a real player were handed over.
  services.canAutoAddHelper = [&heard](int32_t mapNo, CUnit* player) {
    heard.push_back("ask " + std::to_string(mapNo) + (player != nullptr ? " player" : " none"));
    return mapNo == 9010;
  };
  services.createHelper = [&heard] { heard.push_back("helper"); };
  services.partyGuid = [&party] { return party; };
  services.markPartyMember = [&heard](const Kt::GUID&) { heard.push_back("party"); };
  services.coupleLoaded = [&heard](const Kt::GUID&) { heard.push_back("couple"); };
  services.lowHealthWarning = [&heard](int32_t, int32_t hp) { heard.push_back("low " + std::to_string(hp)); };

  // This actor shares the local player's party but is not the local player, so neither the helper
  // question nor the health warning may appear.
  PlayerActorCharacter member;
  member.unit.SetPartyGuid(party);
  member.actor->DoLoadingComplete();
  EXPECT_EQ(heard, (std::vector<std::string>{"party", "couple"}));

  heard.clear();
  // No party is set on this unit, so its party GUID differs from the one the service returns and
  // "party" stays out of the list.
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.actor->DoLoadingComplete();
  EXPECT_EQ(heard, (std::vector<std::string>{"ask 9010 player", "helper", "couple", "low 1000"}))
      << "a player of no party is not marked; the local player's warning takes its HP";

  heard.clear();
  // A monster is neither the local player nor a party member, which leaves the couple notice
  // alone.
  ActorCharacter monster(UT_MONSTER);
  monster.actor->DoLoadingComplete();
  EXPECT_EQ(heard, std::vector<std::string>{"couple"});
}

TEST_F(ActorLoadingCompleteTest, GlowFollowsTheWorldOrTheActorAndRenderFlagsAreRefreshed) {
  bool worldGlow = false;
  std::vector<std::pair<NiAVObject*, bool>> glows;
  std::vector<NiAVObject*> refreshed;
  ActorServices& services = ActorServices::Get();
  // The world's setting is read through the reference at each completion, so changing the variable
  // between two actors is enough to give them different answers.
  services.worldGlowMap = [&worldGlow] { return worldGlow; };
  services.setGlowMap = [&glows](NiAVObject* object, bool on) { glows.emplace_back(object, on); };
  services.refreshRenderFlags = [&refreshed](NiAVObject* object) { refreshed.push_back(object); };
  ActorCharacter plain;
  plain.actor->DoLoadingComplete();
  worldGlow = true;
  ActorCharacter lit;
  lit.actor->DoLoadingComplete();
  // Comparing whole lists also proves that each actor is set once and that no other object is
  // touched.
  EXPECT_EQ(glows, (std::vector<std::pair<NiAVObject*, bool>>{{plain.actor, false}, {lit.actor, true}}));
  EXPECT_EQ(refreshed, (std::vector<NiAVObject*>{plain.actor, lit.actor}));
}

// Monsters and bosses on a battle-square ground get the mark; players not.
TEST_F(ActorLoadingCompleteTest, TheBattleSquareMarksMonstersAndBosses) {
  // The same model and unit types are used with this attribute and, at the end, with 0, so the
  // ground alone accounts for the difference.
  world.attr = 8192;
  for (EUnitType type : {UT_MONSTER, UT_BOSSMONSTER, UT_PLAYER}) {
    effects.clear();
    masks.clear();
    ActorCharacter character(type);
    // The player gets the node too; its missing mark then comes from its type and not from having
    // nowhere to attach.
    GiveModel(*character.actor, {"p_ef_star"});
    character.actor->DoLoadingComplete();
    // The mark is kept under the fixed key 121212, which is how it can be told from the actor's
    // other attached objects.
    const bool marked = character.actor->GetAttachedObjects().count(121212) == 1;
    EXPECT_EQ(marked, type != UT_PLAYER) << type;
    if (type != UT_PLAYER) EXPECT_EQ(effects, (std::vector<std::pair<std::string, float>>{{"hero_certificate_mon", 1.0f}}));
    if (type != UT_PLAYER) EXPECT_EQ(masks, std::vector<uint32_t>{0u}) << "the definition unchanged";
  }
  world.attr = 0;
  ActorCharacter elsewhere(UT_MONSTER);
  GiveModel(*elsewhere.actor, {"p_ef_star"});
  elsewhere.actor->DoLoadingComplete();
  EXPECT_EQ(elsewhere.actor->GetAttachedObjects().count(121212), 0u);
}

// A row whose second node is empty attaches the first and third effects.
TEST_F(ActorLoadingCompleteTest, EnchantLevelEffectsHangOnTheirNodes) {
  std::vector<int32_t> keys;
  // The rows are returned through the out parameter, and the return value tells whether the key
  // has a row at all.
  ActorServices::Get().enchantLevelEffects = [&keys](int32_t key, std::vector<std::pair<std::string, std::string>>& out) {
    keys.push_back(key);
    if (key != 7) return false;
    out = {{"ef_glow_a", "p_ef_a"}, {"ef_glow_b", ""}, {"ef_glow_c", "p_ef_c"}};
    return true;
  };
  ActorCharacter character;
  GiveModel(*character.actor, {"p_ef_a", "p_ef_c"});
  // Field 4011 of the unit carries the key that is looked up.
  character.unit.Set(4011, 7);
  character.actor->DoLoadingComplete();
  EXPECT_EQ(keys, std::vector<int32_t>{7});
  const auto& attached = character.actor->GetAttachedObjects();
  // The attach key is 200000 plus the position in the row. An empty node leaves a gap: the third
  // effect stays at 200002 and does not move up to 200001.
  EXPECT_EQ(attached.count(200000), 1u);
  EXPECT_EQ(attached.count(200001), 0u);
  EXPECT_EQ(attached.count(200002), 1u);
  // Two creations for three entries: the entry without a node is skipped before its effect is
  // made, not made and then dropped.
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].first, "ef_glow_a");
  EXPECT_EQ(effects[1].first, "ef_glow_c");
  EXPECT_EQ(masks, (std::vector<uint32_t>{1u, 1u})) << "the scale alone";

  ActorCharacter plain;
  plain.actor->DoLoadingComplete();
  EXPECT_EQ(keys, std::vector<int32_t>{7}) << "a key of 0 asks nothing";
}

// A player whose ridable pet is there mounts it again when it loads.
TEST_F(ActorLoadingCompleteTest, ALoadedPlayerMountsItsRidablePetAgain) {
  ActorCharacter rider;
  GiveModel(*rider.actor, {"char_root"});

  QdPet petUnit;
  petUnit.SetID(Kt::GUID::Create());
  petUnit.ApplyClassDef(QdClassPetDef(PetClassRowOf(30, 0, 2, 1), nullptr));
  ActorTestPilot petPilot(&petUnit);
  NiPointer<QdActorPet> pet = new QdActorPet;
  petPilot.SetWorldObject(pet);
  pet->SetPilot(&petPilot);
  pet->SetLoadingDone(true);
  auto* ridePoint = new NiNode;
  ridePoint->SetName("p_pt_Ride");
  pet->AttachChild(ridePoint);
  // The rider carries only the pet's GUID. The pet's actor is reached by looking up this pilot, so
  // it has to be registered before the rider completes.
  registry.pilots[petUnit.GetID()] = &petPilot;
  rider.CarryPet(petUnit.GetID());

  rider.actor->DoLoadingComplete();
  EXPECT_FALSE(rider.actor->IsRidingPet()) << "a pet without ability 815 is not ridden";
  petUnit.SetAbil(815, 1);
  // Completion does its work once per loading. Without taking the flag back the second call would
  // do nothing and the ability just set would never be looked at.
  rider.actor->SetLoadingDone(false);
  rider.actor->DoLoadingComplete();
  EXPECT_TRUE(rider.actor->IsRidingPet());
  EXPECT_EQ(pet->GetMountActor(), rider.actor);
  // The mount and the pilot link are undone while the rider, the pet and its pilot all still
  // exist.
  rider.actor->UnmountPet();
  pet->SetPilot(nullptr);
}

// The NPC and pet kinds add their own steps around the common completion,
// which still runs whole for them, once.
// Effects, then the loaded notices, glow, render flags, enchant effects and
// the last announced action: each once, in that order.
TEST_F(ActorLoadingCompleteTest, EachStepRunsOnceInItsOrder) {
  ActorCharacter character(UT_PLAYER);
  QdActor& actor = *character.actor;
  // A key other than 0 is needed, or the enchant step would ask nothing and be absent from the
  // list.
  character.unit.Set(4011, 7);
  std::vector<std::string> steps;
  ActorServices& services = ActorServices::Get();
  services.applyReservedEffects = [&steps](QdActor*) { steps.emplace_back("reserved effects"); };
  services.reAddEveryEffect = [&steps](QdActor*) { steps.emplace_back("effects"); };
  services.coupleLoaded = [&steps](const Kt::GUID&) { steps.emplace_back("couple"); };
  services.setGlowMap = [&steps](NiAVObject*, bool) { steps.emplace_back("glow"); };
  services.refreshRenderFlags = [&steps](NiAVObject*) { steps.emplace_back("render flags"); };
  services.enchantLevelEffects = [&steps](int32_t, std::vector<std::pair<std::string, std::string>>&) {
    steps.emplace_back("enchant");
    // False means no row was found, so no effect is created and only the step's place in the order
    // is recorded.
    return false;
  };
  services.lastAnnouncedAction = [&steps](const CUnit&, int32_t&, uint8_t&) {
    steps.emplace_back("last action");
    return false;
  };
  actor.DoLoadingComplete();
  // The second call must add nothing; the list below would otherwise hold repeated steps.
  actor.DoLoadingComplete();
  EXPECT_EQ(steps, (std::vector<std::string>{"effects", "reserved effects", "couple", "glow", "render flags", "enchant",
                                      "last action"}));
}

TEST_F(ActorLoadingCompleteTest, TheNpcAndPetKindsRunEveryCommonStep) {
  for (const bool npc : {true, false}) {
    // The two branches have unrelated pointer types, so one is cast to the common base to give the
    // conditional expression a type.
    ActorCharacter character(npc ? UT_NPC : UT_PET, npc ? static_cast<QdActor*>(new QdActorNpc) : new QdActorPet);
    QdActor& actor = *character.actor;
    std::vector<std::string> steps;
    ActorServices& services = ActorServices::Get();
    services.refreshRenderFlags = [&](NiAVObject* object) {
      // Other objects may be refreshed as well; only calls for the actor itself are counted.
      if (object == &actor) steps.emplace_back("render flags");
    };
    actor.DoLoadingComplete();
    actor.DoLoadingComplete();
    EXPECT_TRUE(actor.IsLoadingDone());
    EXPECT_EQ(steps, std::vector<std::string>{"render flags"}) << (npc ? "npc" : "pet");
    // The callback refers to locals of this pass, while the services outlive it, so it is removed
    // before they go out of scope.
    services.refreshRenderFlags = nullptr;
  }
}
