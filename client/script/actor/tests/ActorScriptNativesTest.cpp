/*
 * Calls actor methods from short scripts and checks either the text a call returns or the state it
 * leaves in the C++ actor. Each test builds characters through the fixture, wraps their actors in
 * lwActor and binds them to script names with Put; Run, Eval and ExpectValues then execute script
 * text against those names. Each test also binds "none", an lwActor without an actor, to show that
 * calls on it do no harm. World, quest and player data come through process-wide hooks that tests
 * fill with lambdas, so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorSubPlayer.h"
#include "client/actor/tests/DressedActor.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/values/lwActor.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiTriShape.h"
#include "testing/TempDir.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdNpc.h"
#include "rules/units/tests/EffectDefRows.h"

namespace {

// A weapon that shoots "arrow_01", hanging on "dummy".
class Bow : public IActorItemModel {
 public:
  Bow() : mesh(new NiNode) {
    auto* dummy = new NiNode;
    dummy->SetName("dummy");
    mesh->AttachChild(dummy);
  }
  NiAVObject* GetMeshRoot() const override { return mesh; }
  std::string GetAttachTo() const override { return "dummy"; }
  bool IsWeapon() const override { return true; }
  int32_t GetItemNo() const override { return 7001; }
  // The weapon test passes this same 64 to DetachParts to take the bow off again, so the two
  // numbers have to change together.
  int32_t GetEquipLimit() const override { return 64; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel&) const override { return false; }
  std::string GetPath() const override { return "bow.nif"; }
  int32_t GetHairType() const override { return 1; }
  int32_t GetWeaponType() const override { return 5; }
  uint8_t GetAnimFolderNum() const override { return 1; }
  void SelectHairNode(const std::string&) override {}
  std::string GetProjectileID() const override { return "arrow_01"; }

  NiPointer<NiNode> mesh;
};

// The quest layer's hooks and the player hook, put back after each test.
class ActorScriptNativesTest : public ActorScriptFixture {
 protected:
  // The quest hooks capture locals of a test body by reference. Left in place, they would let a
  // later test call into a stack frame that no longer exists. The base class tears down last,
  // after the hooks are reset.
  void TearDown() override {
    NpcServices::Get() = NpcServices();
    worldobject::Seams().pilotGuid = nullptr;
    worldobject::Seams().playerPosition = nullptr;
    ActorServices::Get().playerUnit = nullptr;
    // The definition manager is a singleton that outlives the test, so rows 500 and 600 of the
    // status effect test would otherwise still be there for the next one.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
    ActorScriptFixture::TearDown();
  }

  // A character of the kind whose actor is of the given class.
  template <typename Actor>
  Actor* AddKind(uint8_t id, EUnitType type) {
    // The unit type and the actor class are chosen independently, which lets the queue test put a
    // QdActorSubPlayer on a UT_PLAYER unit. Pilot and actor must be linked in both directions, and
    // the new actor goes into the fixture's list because nothing here deletes it.
    QdPilot* pilot = AddCharacter(id, type, false);
    auto* actor = new Actor;
    actors.push_back(actor);
    actor->SetPilot(pilot);
    pilot->SetWorldObject(actor);
    return actor;
  }

  // The key tells instances apart while the effect number may repeat. The value passed as save
  // lands in iSetEffectID, which is what GetStartEffectSave hands back to the script.
  static QdActor::SStatusEffect Effect(int32_t key, int32_t effectNo, const char* startAction, const char* param,
                                       int32_t save) {
    QdActor::SStatusEffect effect;
    effect.iKey = key;
    effect.iEffectNo = effectNo;
    effect.kStartActionID = startAction;
    effect.kParamValue = param;
    effect.iSetEffectID = save;
    return effect;
  }
};

TEST_F(ActorScriptNativesTest, StatusEffectQueriesReadTheActorsInstances) {
  UnitEffectDefRows defs;
  // Effect 500 is of type 1 and effect 600 of type 2. The type check below has to look the type up
  // through these definitions, since an instance carries just the number.
  defs.Add(500, 1, {});
  defs.Add(600, 2, {});
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(defs.rows, defs.abilRows));
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  EXPECT_EQ(Eval("a:CheckStatusEffectTypeExist(2)"), "false");
  actor->AddStatusEffect(Effect(1, 500, "a_burn", "burn_param", 11));
  // A second instance with the same number and start action but other values. The lookups by
  // action must answer from the first one, so "burn_param" and 11 are expected and not "second"
  // and 22.
  actor->AddStatusEffect(Effect(2, 500, "a_burn", "second", 22));
  EXPECT_EQ(Eval("a:CheckStatusEffectTypeExist(2)"), "false") << "500 is of type 1";
  actor->AddStatusEffect(Effect(3, 600, "a_hold", "hold_param", 33));
  // Only the first call has a usable target. The others pass a nil name, a number that no instance
  // has, and a value without an actor; each has to be accepted without an error.
  Run("a:SetStatusEffectParam(500, 'stack', '3') a:SetStatusEffectParam(500, nil, 'x')"
      " a:SetStatusEffectParam(700, 'stack', '9') none:SetStatusEffectParam(500, 'stack', '4')");
  // Start actions are compared with case, so 'A_BURN' finds nothing. A miss gives an empty string
  // or 0 and not a script error, and a nil argument is treated as a miss.
  ExpectValues({
      {"a:GetStartParamID('a_burn')", "burn_param"},
      {"a:GetStartEffectSave('a_burn')", "11"},
      {"a:GetStartParamID('a_hold')", "hold_param"},
      {"a:GetStartParamID('A_BURN')", ""},
      {"a:GetStartEffectSave('a_none')", "0"},
      {"a:GetStartParamID(nil)", ""},
      {"a:GetStatusEffectParam(500, 'stack'):GetStr()", "3"},
      {"a:GetStatusEffectParam(500, 'never'):GetStr()", ""},
      {"a:GetStatusEffectParam(700, 'stack'):GetStr()", ""},
      {"a:GetStatusEffectParam(500, nil):GetStr()", ""},
      // The type asked takes no part: any argument finds the type-2 effect.
      {"a:CheckStatusEffectTypeExist(2)", "true"},
      {"a:CheckStatusEffectTypeExist(9)", "true"},
      {"none:CheckStatusEffectTypeExist(2)", "false"},
      {"none:GetStartParamID('a_burn')", ""},
      {"none:GetStartEffectSave('a_burn')", "0"},
      {"none:GetStatusEffectParam(500, 'stack'):GetStr()", ""},
  });
  // Only the first instance of the number holds the parameter.
  EXPECT_EQ(actor->GetStatusEffects().back().kParams.count("stack"), 0u);
  actor->SetPilot(nullptr);
  EXPECT_EQ(Eval("a:GetStartParamID('a_burn')"), "") << "without a pilot";
}

TEST_F(ActorScriptNativesTest, MenuTextOfAnNpcOnly) {
  QdPilot* npc = AddCharacter(1, UT_NPC);
  // Create returns false with these arguments, yet the unit still answers with its menu text
  // afterwards. The script gets it in capitals: "no_such_menu" comes back as "NO_SUCH_MENU".
  ASSERT_FALSE(static_cast<QdNpc*>(npc->GetUnit())->Create(Guid(1), L"Smith", L"npc_smith", L"no_such_menu",
                                                            POINT3(), 10, 0, 1, 0));
  Put("n", lwActor(ActorOf(npc)));
  Put("p", lwActor(ActorOf(AddCharacter(2, UT_PLAYER))));
  Put("none", lwActor());
  ExpectValues({
      {"n:GetNpcMenuStr():GetStr()", "NO_SUCH_MENU"},
      {"p:GetNpcMenuStr():GetStr()", ""},
      {"none:GetNpcMenuStr():GetStr()", ""},
  });
}

TEST_F(ActorScriptNativesTest, QuestMarksAskTheQuestLayerAndThePlayersQuests) {
  QdActor* npc = ActorOf(AddCharacter(1, UT_NPC));
  QdPilot* player = AddCharacter(2, UT_PLAYER);
  Put("n", lwActor(npc));
  Put("none", lwActor());
  // The quest hooks receive the object's id and not the pilot, and this hook supplies it.
  // Character 1 is therefore asked about as Guid(1).
  worldobject::Seams().pilotGuid = [](const QdPilot* pilot) { return pilot->GetGuid(); };
  NpcServices& quests = NpcServices::Get();
  std::vector<Kt::GUID> asked;
  int32_t offered = 0;
  // Both the record and the count are captured by reference, so the test can change the answer
  // between two script calls without installing a new hook.
  quests.offeredQuestCount = [&](const Kt::GUID& object) {
    asked.push_back(object);
    return offered;
  };
  EXPECT_EQ(Eval("n:HaveQuest()"), "false");
  offered = 2;
  EXPECT_EQ(Eval("n:HaveQuest()"), "true");
  EXPECT_EQ(Eval("none:HaveQuest()"), "false");
  // Three calls but two entries: the value without an actor answers false before the quest layer
  // is asked.
  EXPECT_EQ(asked, (std::vector<Kt::GUID>{Guid(1), Guid(1)}));

  // Daily quests 31 (running, state 2), 32 (offered, state 0), 33 (neither).
  std::vector<int32_t> daily = {31, 32, 33};
  quests.dailyQuests = [&](const Kt::GUID&) { return daily; };
  uint8_t offeredState = 0;
  quests.npcQuests = [&](const Kt::GUID&) {
    return std::vector<NpcServices::SQuestEntry>{{32, offeredState, 0}};
  };
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "false") << "no player unit";
  ActorServices::Get().playerUnit = [player]() -> const CUnit* { return player->GetUnit(); };
  QdMyQuest* mine = static_cast<QdPlayer*>(player->GetUnit())->GetMyQuest();
  ASSERT_NE(mine->AddIngQuest(31, 6), nullptr);
  ASSERT_TRUE(mine->UpdateIngQuest(tagUserQuestState(31, 2)));
  // With 31 at state 2, 32 at state 0 and 33 in neither list the answer is no. The following steps
  // bring in 255, 3 and 1 in turn, and each of these makes it yes; one such quest in the daily
  // list is enough.
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "false");
  mine->AddEndQuest(33, L"test");
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "true") << "a done daily quest counts as 255";
  // The finished quest is taken out again before the offered state changes, so that each "true"
  // has exactly one possible cause.
  mine->DeEndQuest(33, L"test");
  offeredState = 3;
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "true");
  ASSERT_TRUE(mine->UpdateIngQuest(tagUserQuestState(31, 1)));
  offeredState = 0;
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "true") << "the running quest's own state";
  // Quest 31 is still running in state 1 here. The answer turns to false because only quests named
  // in the daily list are looked at.
  daily.clear();
  EXPECT_EQ(Eval("n:HaveDailyQuest()"), "false");
  EXPECT_EQ(Eval("none:HaveDailyQuest()"), "false");
}

TEST_F(ActorScriptNativesTest, KindSwitchesReachOnlyTheirKind) {
  QdActorPet* pet = AddKind<QdActorPet>(1, UT_PET);
  QdActorMonster* monster = AddKind<QdActorMonster>(2, UT_MONSTER);
  Put("pet", lwActor(pet));
  Put("mob", lwActor(monster));
  Put("p", lwActor(ActorOf(AddCharacter(3, UT_PLAYER))));
  Put("none", lwActor());
  // Looking at the target is on from the start, so finding it off below proves that the script's
  // call arrived.
  ASSERT_TRUE(monster->IsLookAtTarget());
  // The calls on the wrong kind come after the real ones and carry other values. If one of them
  // reached the pet or the monster, 3 would become 4 or 5, or the switch would be back on.
  Run("pet:SetAttackState(3) p:SetAttackState(4) none:SetAttackState(5)"
      " mob:SetLookTarget(false) p:SetLookTarget(true) none:SetLookTarget(true)");
  EXPECT_EQ(pet->GetAttackState(), 3);
  EXPECT_FALSE(monster->IsLookAtTarget());
  ExpectValues({
      {"pet:GetAttackState()", "3"},
      {"p:GetAttackState()", "0"},
      {"none:GetAttackState()", "0"},
      {"mob:GetAttackState()", "0"},
  });
}

// The script's time steps the queue; the unit's type, not the actor's
// class, says whose queue it is.
TEST_F(ActorScriptNativesTest, TheQueueStepsToTheScriptsTimeForASubPlayersUnit) {
  QdActorSubPlayer* sub = AddKind<QdActorSubPlayer>(1, UT_SUB_PLAYER);
  QdActorSubPlayer* posing = AddKind<QdActorSubPlayer>(2, UT_PLAYER);
  Put("sub", lwActor(sub));
  Put("posing", lwActor(posing));
  Put("none", lwActor());
  // The world's clock stays at 0 throughout, so only the number passed by the script can move the
  // queue on.
  world.accumTime = 0.0f;
  // The first call fills the queue with entries for 10, 20, 30, 40, 50 and 60 seconds. Time 9.5 is
  // short of the first, so six remain; time 25 has passed 10 and 20, so four remain. The return
  // value is 0 whether or not anything was dropped.
  EXPECT_EQ(Eval("sub:UpdatePetActionQueue(5)"), "0");
  EXPECT_EQ(sub->GetActionQueue().GetEntries().size(), 6u) << "rebuilt from 10 to 60 seconds";
  EXPECT_EQ(Eval("sub:UpdatePetActionQueue(9.5)"), "0");
  EXPECT_EQ(sub->GetActionQueue().GetEntries().size(), 6u);
  EXPECT_EQ(Eval("sub:UpdatePetActionQueue(25)"), "0");
  EXPECT_EQ(sub->GetActionQueue().GetEntries().size(), 4u) << "the entries of 10 and 20 seconds are over";
  ExpectValues({{"posing:UpdatePetActionQueue(25)", "0"}, {"none:UpdatePetActionQueue(25)", "0"}});
  EXPECT_TRUE(posing->GetActionQueue().GetEntries().empty()) << "a player's unit has no queue";
}

TEST_F(ActorScriptNativesTest, PlacesSwitchesAndTheWeaponsProjectile) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  // The qualified calls run the scene node's own versions whatever QdActor declares under these
  // names. Update then carries the local translation into the world transform, which gives the
  // script's call a known state to change.
  actor->NiAVObject::SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  actor->NiAVObject::Update(0.0f);
  Run("a:SetWorldTranslate(Point3(40, 50, 60)) none:SetWorldTranslate(Point3(1, 1, 1))");
  EXPECT_EQ(actor->GetWorldTranslate(), NiPoint3(40.0f, 50.0f, 60.0f));
  EXPECT_EQ(actor->NiAVObject::GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f)) << "the node stays";

  ASSERT_TRUE(actor->IsUseLOD());
  Run("a:SetUseLOD(false) none:SetUseLOD(true)");
  EXPECT_FALSE(actor->IsUseLOD());

  EXPECT_EQ(Eval("a:GetEquippedWeaponProjectileID()"), "");
  ActorDresser dresser;
  dresser.Dress(*actor);
  Bow bow;
  // The projectile comes from the equipped item itself: the script gets whatever GetProjectileID
  // of the bow returns, and an empty string while no weapon is worn.
  ASSERT_TRUE(actor->EquipItem(&bow, 7001, false));
  EXPECT_EQ(Eval("a:GetEquippedWeaponProjectileID()"), "arrow_01");
  EXPECT_EQ(Eval("none:GetEquippedWeaponProjectileID()"), "");
  // The bow is a local that is destroyed at the end of this body, before TearDown runs, so it
  // comes off the actor while it still exists.
  ASSERT_TRUE(actor->DetachParts(64));
}

TEST_F(ActorScriptNativesTest, TheSpotLightTakesTheColourInTwoHundredFiftyFifths) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  Run("a:SetSpotLightColor(255, 0, 0)");  // no light to colour
  NiPointer<NiNode> light = new NiNode;
  actor->SetSpotLight(light);
  Run("a:SetSpotLightColor(255, 51, 0) none:SetSpotLightColor(0, 0, 255)");
  // 255 / 255 is 1 and 51 / 255 is 0.2, with alpha set to 1. The comparisons are exact, so a
  // conversion that rounds differently, such as multiplying by a rounded 1 / 255, could fail here.
  // Blue at 0 also shows that the call on "none" coloured nothing.
  EXPECT_EQ(light->GetLocalTint().r, 1.0f);
  EXPECT_EQ(light->GetLocalTint().g, 0.2f);
  EXPECT_EQ(light->GetLocalTint().b, 0.0f);
  EXPECT_EQ(light->GetLocalTint().a, 1.0f);
}

// The player's base look (slot 1 is position 1) becomes the copy's
// default items, and positions without a look item are cleared.
TEST_F(ActorScriptNativesTest, ALookIsCopiedOnlyFromAPlayersActor) {
  QdPilot* player = AddCharacter(1, UT_PLAYER);
  ASSERT_TRUE(static_cast<QdPlayer*>(player->GetUnit())->SetLookSlot(1, 7001));
  Put("player", lwActor(ActorOf(player)));
  Put("monster", lwActor(ActorOf(AddCharacter(2, UT_MONSTER))));
  Put("copy", lwActor(ActorOf(AddCharacter(3, UT_PLAYER))));
  Put("none", lwActor());
  // SetDefaultItem takes a position's index while GetDefaultItem takes its bit: index 4 is read
  // back as 1 << 4 = 16, and look slot 1 as 1 << 1 = 2. Item 4444 is put there first because a
  // refused copy must leave it alone, while a real copy clears it.
  Run("copy:SetDefaultItem(4, 4444) copy:CopyEquipItem(monster) copy:CopyEquipItem(none) none:CopyEquipItem(player)");
  EXPECT_EQ(Eval("copy:GetDefaultItem(16)"), "4444");
  Run("copy:CopyEquipItem(player)");
  ExpectValues({
      {"copy:GetDefaultItem(2)", "7001"},
      {"copy:GetDefaultItem(16)", "0"},
  });
}

// The camera at the origin looks along x (up y, right z) with a view of
// 90 degrees: the tested plane lies at x = 201 and spans -100.5 .. 100.5.
TEST_F(ActorScriptNativesTest, AThrownActorCrossingTheViewHitsTheScreen) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  // Moves the actor's node and updates it at once, so that the world position is current before
  // the next check.
  auto place = [actor](float x, float y, float z) {
    actor->NiAVObject::SetTranslate(NiPoint3(x, y, z));
    actor->NiAVObject::Update(0.0f);
  };
  place(250.0f, 0.0f, 0.0f);
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetX()"), "-1") << "no world";
  FakeWorld world;
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetZ()"), "-1") << "no camera";
  world.camera = new NiCamera;
  // The side limits of 0.5 apply at distance 1, so at x = 201 the view reaches 0.5 * 201 = 100.5
  // to each side.
  world.camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
  world.camera->Update(0.0f);
  // After this call the next check only notes on which side of the plane the actor is. A hit needs
  // a later check from the other side.
  Run("a:SetThrowStart()");
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetX()"), "-1") << "the first test takes the side";
  // The path from (250, 0, 0) to (150, 50.25, 0) meets x = 201 after 49 / 100 of its length, at y
  // = 24.6225. Screen y runs downwards, so it is 0.5 - 24.6225 / 201 = 0.3775; z stays 0, which is
  // the middle, 0.5.
  place(150.0f, 50.25f, 0.0f);
  Run("hit = a:CheckCollWithCamera()");
  EXPECT_TRUE(Is("math.abs(hit:GetX() - 0.5) < 1e-4 and math.abs(hit:GetY() - 0.3775) < 1e-4"))
      << Eval("hit:GetX()") << " " << Eval("hit:GetY()");
  place(100.0f, 0.0f, 0.0f);
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetX()"), "-1") << "on the same side";
  // From (100, 0, 0) the plane is crossed at z = 0.505 * 500 = 252.5, far outside the 100.5 that
  // is visible.
  place(300.0f, 0.0f, 500.0f);
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetX()"), "-1") << "crossing beside the view";
  // This check finds nothing but still moves the start of the next path to (300, 0, 0), on which
  // the last crossing depends.
  place(300.0f, 0.0f, 0.0f);
  EXPECT_EQ(Eval("a:CheckCollWithCamera():GetX()"), "-1");
  place(100.0f, 0.0f, -90.0f);
  Run("hit = a:CheckCollWithCamera()");
  // Crossing at z = -44.55, y = 0: left of the middle, half way down.
  EXPECT_TRUE(Is("math.abs(hit:GetX() - 55.95 / 201) < 1e-4 and math.abs(hit:GetY() - 0.5) < 1e-4"));
  // A value without an actor gives 0 here, not the -1 that an actor without a hit gives.
  EXPECT_EQ(Eval("none:CheckCollWithCamera():GetX()"), "0");
}

// An effect "ef_root" > "ef_node" > (a textured triangle, a plain node).
TEST_F(ActorScriptNativesTest, AnEffectsChildGeometryTakesANewTexture) {
  vtest::ClientRenderer renderer(64, 48, false);
  ASSERT_TRUE(renderer.IsReady());
  vtest::TempDir dir;
  const std::string glow = dir / "glow.dds";
  // Four by four pixels at four bytes each make the 64 bytes of image data.
  vtest::WriteFile(glow, vtest::DdsBytes(4, 4, std::string(64, '\x40')));
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  NiPointer<QdNifParticle> effect = new QdNifParticle;
  effect->SetName("ef_root");
  auto* node = new NiNode;
  node->SetName("ef_node");
  effect->AttachChild(node);
  NiPointer<NiTriShape> triangle = new NiTriShape(3, new NiPoint3[3]{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, nullptr,
                                                  nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  auto* texturing = new NiTexturingProperty;
  triangle->AttachProperty(texturing);
  node->AttachChild(triangle);
  // A second child that is no geometry. It gives index 1 below something to find that cannot take
  // a texture.
  node->AttachChild(new NiNode);
  FakeWorld world;
  world.sceneRoot = new NiNode;
  worldobject::Seams().playerPosition = [](NiPoint3& position) {
    position = NiPoint3::ZERO;
    return true;
  };
  ASSERT_TRUE(actor->AttachToPoint(5, NiPoint3::ZERO, effect));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  Put("path", std::string(glow));
  // Gives null both when the property has no shader map yet and when the map has no texture, so a
  // refused call can be checked without caring which.
  auto shaderTexture = [texturing]() -> NiTexture* {
    const NiTexturingProperty::ShaderMap* map = texturing->GetShaderMapAt(0);
    return map != nullptr ? map->GetTexture() : nullptr;
  };
  ChannelLines asserts(16);
  // Each call spoils one argument: the effect's name, the attach point, the node's name, then the
  // child index. Index 1 is the plain node and index 2 is past the last child. None of them may
  // create a shader map.
  Run("a:ChangeParticleTexture(5, 'ef_root', 'ef_node', 0, path)"  // the effect's own name finds nothing
      " a:ChangeParticleTexture(6, '', 'ef_node', 0, path)"
      " a:ChangeParticleTexture(5, '', 'no_node', 0, path)"
      " a:ChangeParticleTexture(5, '', 'ef_node', 1, path)"
      " a:ChangeParticleTexture(5, '', 'ef_node', 2, path)");
  EXPECT_EQ(shaderTexture(), nullptr);
  Run("a:ChangeParticleTexture(5, '', 'ef_node', 0, 'missing.dds')");
  EXPECT_EQ(shaderTexture(), QdNifMan::Instance().GetTexture("missing.dds")) << "the error image";
  Run("a:ChangeParticleTexture(5, '', 'ef_node', 0, path)");
  // The manager hands out the same texture object for the same path, which is why comparing
  // pointers is enough to tell which file was applied.
  NiPointer<NiSourceTexture> loaded = QdNifMan::Instance().GetTexture(glow);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(shaderTexture(), loaded);
  const NiTexturingProperty::ShaderMap* first = texturing->GetShaderMapAt(0);
  vtest::WriteFile(dir / "dark.dds", vtest::DdsBytes(4, 4, std::string(64, '\x10')));
  Run("a:ChangeParticleTexture(5, '', 'ef_node', 0, '" + dir / "dark.dds" + "')");
  EXPECT_EQ(texturing->GetShaderMapAt(0), first) << "the map is kept, its texture changed";
  EXPECT_EQ(shaderTexture(), QdNifMan::Instance().GetTexture(dir / "dark.dds"));
  Run("none:ChangeParticleTexture(5, '', 'ef_node', 0, path)");
  // Counts over all the calls since the collector was made: exactly one of them may report an
  // assertion, and the other refusals are silent.
  EXPECT_EQ(asserts.Count("[ASSERT](lwActor::ChangeParticleTexture-"), 1);
}

// A controller that only keeps its state; it is never updated here.
class StillController : public NiTimeController {
 public:
  void Update(float) override {}
  // The test hangs these controllers on an effect, a node and a property, so no target type may be
  // refused.
  bool TargetIsRequiredType() const override { return true; }
};

// An effect with a controller on its root, on a child node and on that
// node's property: each ran out or was stopped in application time.
TEST_F(ActorScriptNativesTest, AnEffectsAnimationStartsAgainFromItsOwnStart) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  NiPointer<QdNifParticle> effect = new QdNifParticle;
  effect->SetName("ef_root");
  auto* node = new NiNode;
  effect->AttachChild(node);
  auto* alpha = new NiAlphaProperty;
  node->AttachProperty(alpha);
  std::vector<NiPointer<StillController>> controllers = {new StillController, new StillController,
                                                         new StillController};
  controllers[0]->SetTarget(effect);
  controllers[1]->SetTarget(node);
  controllers[2]->SetTarget(alpha);
  // Both settings are the opposite of what the script call must leave, so the call has to change
  // the timing mode as well as start each controller.
  for (StillController* controller : controllers) {
    controller->SetAnimType(NiTimeController::APP_TIME);
    controller->Stop();
  }
  FakeWorld world;
  world.sceneRoot = new NiNode;
  worldobject::Seams().playerPosition = [](NiPoint3& position) {
    position = NiPoint3::ZERO;
    return true;
  };
  ASSERT_TRUE(actor->AttachToPoint(5, NiPoint3::ZERO, effect));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  // The clock is set after the effect is attached. Start times of 12.5 therefore show that they
  // were taken at the script's call.
  world.accumTime = 12.5f;
  ExpectValues({
      {"a:ParticleStartAnimation(6, '')", "false"},
      {"none:ParticleStartAnimation(5, '')", "false"},
  });
  // Neither a point without an effect nor a value without an actor may start anything.
  for (StillController* controller : controllers) EXPECT_FALSE(controller->GetActive());
  EXPECT_EQ(Eval("a:ParticleStartAnimation(5, '')"), "true");
  for (size_t i = 0; i < controllers.size(); ++i) {
    EXPECT_EQ(controllers[i]->GetAnimType(), NiTimeController::APP_INIT) << i;
    EXPECT_TRUE(controllers[i]->GetActive()) << i;
    EXPECT_FLOAT_EQ(controllers[i]->GetStartTime(), 12.5f) << i;
  }
}

// A ladder: one triangle facing the actor across y = 20 (x -5 .. 5, z up
// to 30), under the world's "ladders".
TEST_F(ActorScriptNativesTest, LaddersAheadOrAlongThePathNormal) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  Put("a", lwActor(actor));
  Put("none", lwActor());
  EXPECT_EQ(Eval("a:ClimbUpLadder()"), "false") << "no world";
  FakeWorld world;
  world.sceneRoot = new NiNode;
  EXPECT_EQ(Eval("a:ClimbUpLadder()"), "false") << "no ladders";
  auto* ladders = new NiNode;
  ladders->SetName("ladders");
  world.sceneRoot->AttachChild(ladders);
  world.ladderRoot = ladders;
  NiPointer<NiTriShape> ladder = new NiTriShape(3, new NiPoint3[3]{{-5, 20, 0}, {5, 20, 0}, {0, 20, 30}}, nullptr,
                                                nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  ladders->AttachChild(ladder);
  // The triangle's own points lie at y = 20, so it is shifted by y - 20: moveLadder(9) moves it by
  // -11. The update is needed for the new place to reach the world transform.
  auto moveLadder = [&](float y) {
    ladder->SetTranslate(NiPoint3(0.0f, y - 20.0f, 0.0f));
    world.sceneRoot->Update(0.0f);
  };
  moveLadder(20.0f);
  // The actor has no looking direction yet, so the first ladder can be found only by way of the
  // path normal.
  ASSERT_EQ(actor->GetLookingDir(), NiPoint3::ZERO);
  ChannelLines asserts(16);
  ExpectValues({{"a:ClimbUpLadder()", "true"}, {"none:ClimbUpLadder()", "false"}});
  // Found along the path normal only: the actor turns to it (front turns
  // need the bidirection lock off) and is placed 10 from it (refused here:
  // no controller to move).
  Run("a:LockBidirection(false) a:SeeLadder() none:SeeLadder()");
  EXPECT_EQ(actor->GetLookingDir(), NiPoint3(0.0f, 1.0f, 0.0f));
  // With no controller the move itself cannot be seen, so the assertion it raises stands in for
  // it: one line means one attempt to place the actor. The later checks expect the count to stay
  // at 1.
  EXPECT_EQ(asserts.Count("[ASSERT](QdActor::SetPosition-"), 1);
  moveLadder(9.0f);
  Run("a:SeeLadder()");
  EXPECT_EQ(asserts.Count("[ASSERT](QdActor::SetPosition-"), 1) << "8 .. 10 away: it stays";
  moveLadder(40.0f);
  EXPECT_EQ(Eval("a:ClimbUpLadder()"), "false") << "too far";
  // The actor faces along +y since SeeLadder turned it, which is what puts a ladder at y = -20
  // behind it.
  moveLadder(-20.0f);
  ExpectValues({{"a:ClimbUpLadder()", "false"}});
  Run("a:SeeLadder()");
  EXPECT_EQ(asserts.Count("[ASSERT](QdActor::SetPosition-"), 1) << "behind: nothing seen";
}

}  // namespace
