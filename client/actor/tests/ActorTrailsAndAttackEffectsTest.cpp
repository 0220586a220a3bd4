/*
 * Exercises the trails, attached effects and weapon sounds of an actor against recording hooks
 * instead of real managers. The fixture gives the actor a model with the bones the tests hang
 * things on, and the hooks write down what they were asked for. A test then arms the actor if it
 * needs the weapon, calls the actor, and compares the recorded strings, whose order is part of
 * what is checked. Trails are told apart by the order in which they were made, attached effects by
 * their slot number.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/IActorItemModel.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/script/values/QdAttackEffect.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiNode.h"
#include "rules/skills/QdActionResult.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// A weapon with one attack effect ("swing"), two damage effects and a
// trail record, hanging nowhere.
class TrailWeapon : public IActorItemModel {
 public:
  TrailWeapon() : root(new NiNode) {
    root->SetName("weapon_root");
    auto* dummy = new NiNode;
    dummy->SetName("p_wp_r_hand");
    root->AttachChild(dummy);
    swing.kEffectName = "ef_swing";
    swing.kNodeName = "char_root";
    swing.fScale = 1.5f;
  }
  int32_t GetItemNo() const override { return 7001; }
  int32_t GetEquipLimit() const override { return 64; }
  uint32_t GetPlusLevel() const override { return 0; }
  bool IsSameItem(const IActorItemModel&) const override { return false; }
  std::string GetPath() const override { return "weapon.nif"; }
  int32_t GetHairType() const override { return 1; }
  int32_t GetWeaponType() const override { return 3; }
  uint8_t GetAnimFolderNum() const override { return 1; }
  void SelectHairNode(const std::string&) override {}
  const QdAttackEffect* GetAttackEffect(const std::string& name) const override {
    return name == "swing" ? &swing : nullptr;
  }
  std::string GetDamageEffectID(bool critical) const override { return critical ? "ef_crit" : "ef_hit"; }
  // The record's times are in milliseconds while the trail hook takes seconds: 400 and 200 arrive
  // there as 0.40 and 0.20.
  bool GetTrail(STrail& trail) const override {
    trail = {"weapon_trail.dds", 400, 200};
    return true;
  }
  NiAVObject* GetModelRoot() const override { return root; }
  NiAVObject* GetMeshRoot() const override { return root; }
  std::string GetAttachTo() const override { return "p_wp_r_hand"; }
  bool IsWeapon() const override { return true; }

  // The counted pointer keeps the nodes alive for the weapon, whether or not they hang on an actor
  // at the time.
  NiPointer<NiNode> root;
  QdAttackEffect swing;
};

// An actor with a model ("Root" > "Bone0", "char_root", "p_wp_r_hand") and
// recording trail, effect and sound hooks.
class ActorTrailsTest : public ActorTest {
 protected:
  ActorTrailsTest() {
    // The path asked for is ignored: any definition gets the model from the fixture's files.
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    // Scales are recorded as the first four characters of their decimal text, so 1.5 becomes
    // "1.500000" and then "1.50". Both lists are written before the result is chosen, so an effect
    // that cannot be made still leaves its entries.
    worldobject::Seams().makeEffect = [this](const std::string& id, const EffectOptions& options) -> NiPointer<NiAVObject> {
      const float scale = options.fScale;
      calls.push_back("effect " + id + " " + std::to_string(scale).substr(0, 4));
      settings.push_back(std::to_string(options.uiMask) + " " + std::to_string(options.iLoop) + " " +
                         std::to_string(options.iZTest) + " " + std::to_string(options.iSpare) + " " +
                         std::to_string(options.iAutoGround) + " " + std::to_string(options.bUseAppAccumTime) + " " +
                         std::to_string(options.bNoFollowParentRotation));
      return id == "missing" ? nullptr : new NiNode;
    };
    ActorServices& services = ActorServices::Get();
    services.makeTrail = [this](NiAVObject* node, const std::string& texture, float total, float bright) {
      calls.push_back("trail " + std::string(node->GetName()) + " " + texture + " " +
                      std::to_string(total).substr(0, 4) + " " + std::to_string(bright).substr(0, 4));
      // Keeping a pointer to each trail gives it a lasting index, which "finish N" reports. It
      // also keeps ended trails alive, so a later trail cannot reuse the address of an earlier one
      // and be mistaken for it.
      trails.push_back(new NiNode);
      return trails.back();
    };
    services.finishTrail = [this](NiAVObject* trail) {
      for (size_t i = 0; i < trails.size(); ++i) {
        if (trails[i] == trail) calls.push_back("finish " + std::to_string(i));
      }
    };
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>", document));
    EXPECT_TRUE(actor->ParseXml(document.RootElement(), nullptr));
    auto* root = NiDynamicCast<NiNode>(actor->GetNIFRoot());
    EXPECT_NE(root, nullptr);
    // These are the nodes the cases need beyond the loaded model. No foot bone is added, and the
    // refused start on slot 3 depends on that.
    for (const char* name : {"char_root", "p_wp_r_hand"}) {
      auto* node = new NiNode;
      node->SetName(name);
      // A failed EXPECT does not leave the constructor, so a missing root must be stepped over
      // here.
      if (root != nullptr) root->AttachChild(node);
    }
  }
  // Refused particles wait on the deletion worker, which tests never run.
  ~ActorTrailsTest() override { QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true); }
  // A failed ASSERT returns from this helper alone; the calling test carries on and fails at its
  // own checks. The weapon stays a member of the fixture, and the actor is handed its address.
  void Arm() { ASSERT_TRUE(actor->EquipItem(&weapon, 7001, false)); }

  ActorManagerFiles files;
  NiPointer<QdActor> actor = new QdActor;
  TrailWeapon weapon;
  std::vector<NiPointer<NiAVObject>> trails;
  std::vector<std::string> calls;
  // Mask, the four ints and the two flags of each effect made.
  std::vector<std::string> settings;
};

}  // namespace

TEST_F(ActorTrailsTest, TrailsStartOnTheirSlotsNodeOnly) {
  struct Case {
    int32_t slot;
    const char* texture;
    bool hidden;
    bool started;
    const char* call;
  };
  const Case cases[] = {
      {0, "body.dds", false, true, "trail Root body.dds 1.50 0.50"},
      {1, "hand.dds", false, true, "trail p_wp_r_hand hand.dds 1.50 0.50"},
      {3, "boot.dds", false, false, nullptr},  // the model has no such bone
      {6, "body.dds", false, false, nullptr},
      {-1, "body.dds", false, false, nullptr},
      {0, "", false, false, nullptr},
      {0, "body.dds", true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    calls.clear();
    // Set for each case, so the hidden case cannot affect another one.
    actor->SetHide(c.hidden);
    // Times go in as milliseconds and come out as seconds: 1500 and 500 are recorded as 1.50 and
    // 0.50.
    EXPECT_EQ(actor->StartTrail(c.slot, c.texture, 1500, 500), c.started);
    if (c.call != nullptr) {
      EXPECT_EQ(calls, std::vector<std::string>{c.call});
      EXPECT_NE(actor->GetTrail(c.slot), nullptr);
      // The slot is emptied again for the cases that follow. A trail left in slot 0 would be
      // finished by the hidden start in the last case, and its "finish" entry would break the
      // check that nothing was called.
      EXPECT_TRUE(actor->EndTrail(c.slot));
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_EQ(actor->GetTrail(c.slot), nullptr);
    }
  }
}

TEST_F(ActorTrailsTest, AStartEndsTheSlotsTrailAndAnEndOnlyLetsItFade) {
  // A body trail lives in slot 0, which is why the plain start on slot 0 below ends it.
  actor->StartBodyTrail("a.dds", 100, 50);
  EXPECT_TRUE(actor->StartTrail(0, "b.dds", 100, 50));
  // The entries are start, finish, start: the old trail is let go before the new one is made.
  // Trail 0 is the body trail, and trails[1] is the one that now holds the slot.
  EXPECT_EQ(calls[1], "finish 0");
  EXPECT_EQ(actor->GetTrail(0), trails[1]);
  // An ended trail is still the manager's: it stays alive to fade.
  EXPECT_TRUE(actor->EndTrail(0));
  EXPECT_EQ(calls.back(), "finish 1");
  EXPECT_EQ(actor->GetTrail(0), nullptr);
  // The slot is already empty, so a second end has nothing to do and says so.
  EXPECT_FALSE(actor->EndTrail(0));
  // A hidden actor's start still ends the slot's trail.
  EXPECT_TRUE(actor->StartTrail(1, "c.dds", 100, 50));
  actor->SetHide(true);
  EXPECT_FALSE(actor->StartTrail(1, "c.dds", 100, 50));
  // The trail on slot 1 was the third one made, hence index 2. The refused start made no trail of
  // its own.
  EXPECT_EQ(calls.back(), "finish 2");
}

TEST_F(ActorTrailsTest, WithoutATrailManagerNothingStartsOrEnds) {
  // With the hooks empty, starts and ends must be refused without calling them, since calling an
  // empty std::function throws.
  ActorServices::Get().makeTrail = nullptr;
  ActorServices::Get().finishTrail = nullptr;
  EXPECT_FALSE(actor->StartTrail(0, "a.dds", 100, 50));
  EXPECT_FALSE(actor->EndTrail(0));
  Arm();
  actor->StartWeaponTrail();
  EXPECT_EQ(actor->GetWeaponTrail(), nullptr);
}

TEST_F(ActorTrailsTest, TheWeaponTrailFollowsTheWeaponsRootWithItsRecord) {
  actor->StartWeaponTrail();
  EXPECT_TRUE(calls.empty());  // no weapon
  Arm();
  actor->StartWeaponTrail();
  actor->StartWeaponTrail();
  // The second start finishes the first trail before making its own, as the slots do. The node is
  // the weapon's root and not the hand bone it hangs from, and the texture and times come from the
  // weapon's record.
  EXPECT_EQ(calls, (std::vector<std::string>{"trail weapon_root weapon_trail.dds 0.40 0.20", "finish 0",
                                             "trail weapon_root weapon_trail.dds 0.40 0.20"}));
  actor->EndWeaponTrail();
  EXPECT_EQ(calls.back(), "finish 1");
  EXPECT_EQ(actor->GetWeaponTrail(), nullptr);
}

TEST_F(ActorTrailsTest, CleanUpLetsEveryLiveTrailFade) {
  Arm();
  actor->StartWeaponTrail();
  ASSERT_TRUE(actor->StartTrail(0, "a.dds", 100, 50));
  ASSERT_TRUE(actor->StartTrail(1, "b.dds", 100, 50));
  calls.clear();
  actor->BeforeCleanUp();
  // Numbers follow the order of making: the weapon's trail is 0, slot 0 has 1 and slot 1 has 2.
  // Comparing the whole list also fixes the order of the clean-up, weapon first and then the slots
  // upward.
  EXPECT_EQ(calls, (std::vector<std::string>{"finish 0", "finish 1", "finish 2"}));
  for (int32_t slot = 0; slot < 6; ++slot) EXPECT_EQ(actor->GetTrail(slot), nullptr);
}

TEST_F(ActorTrailsTest, AttackEffectsComeFromTheWeaponsRecords) {
  EXPECT_FALSE(actor->AttachAttackEffect("swing", 5));  // no weapon
  EXPECT_EQ(actor->GetDamageEffectID(true), "");
  Arm();
  EXPECT_FALSE(actor->AttachAttackEffect("thrust", 5));
  // A null name is refused just like a name the weapon does not know.
  EXPECT_FALSE(actor->AttachAttackEffect(nullptr, 5));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(actor->AttachAttackEffect("swing", 5));
  EXPECT_EQ(calls, std::vector<std::string>{"effect ef_swing 1.50"});
  // The effect is filed under the slot the caller gave, which is how it can be found again.
  EXPECT_EQ(actor->GetAttachedObjects().count(5), 1u);
  // Comparing addresses shows that the actor passes on the weapon's own record and not a copy.
  EXPECT_EQ(actor->GetAttackEffect("swing"), &weapon.swing);
  EXPECT_EQ(actor->GetDamageEffectID(true), "ef_crit");
  EXPECT_EQ(actor->GetDamageEffectID(false), "ef_hit");
}

// Named particles and the two marks set every option (and so loop only when
// told); an attack effect takes its scale alone and keeps its definition's.
TEST_F(ActorTrailsTest, NamedParticlesSetEveryOptionAndAttackEffectsOnlyTheirScale) {
  Arm();
  ASSERT_TRUE(actor->AttachAttackEffect("swing", 5));
  actor->AttachAwakeMaxEffect();
  actor->SetMagicSelectEffect(true);
  ASSERT_TRUE(actor->AttachNamedParticle("ef_a", 9, "char_root", 1.0f, 1, 0, 7, 1, true, true));
  EXPECT_FALSE(actor->AttachNamedParticle("missing", 10, "char_root", 1.0f, 1));
  // Each text reads mask, loop, depth test, spare, auto ground, application time, no parent
  // rotation. The attack effect has mask 1, the others 255. The fourth entry traces the arguments
  // after the scale: 1, 0, 7, 1, true, true become "1 0 7 1 1 1". The fifth belongs to "missing",
  // recorded although nothing was attached.
  const std::vector<std::string> expected = {"1 0 1 0 0 0 0", "255 0 1 0 0 0 0", "255 0 1 0 0 0 0",
                                             "255 1 0 7 1 1 1", "255 1 1 0 0 0 0"};
  EXPECT_EQ(settings, expected);
}

TEST_F(ActorTrailsTest, SlotZeroPicksARandomSlotBelowOneHundredThousand) {
  Arm();
  ASSERT_TRUE(actor->AttachAttackEffect("swing", 0));
  ASSERT_EQ(actor->GetAttachedObjects().size(), 1u);
  // With exactly one object attached, the first key is the slot that was drawn.
  const int32_t slot = actor->GetAttachedObjects().begin()->first;
  EXPECT_GE(slot, 0);
  EXPECT_LT(slot, 100000);
}

// A random attack slot that a mark or a live effect holds passes on to the
// next free one: nothing is put out of its place.
TEST_F(ActorTrailsTest, ARandomAttackSlotNeverTakesAHeldOne) {
  Arm();
  actor->AttachAwakeMaxEffect();
  ASSERT_TRUE(actor->AttachNamedParticle("ef_a", QdActor::kAwakeMaxSlot + 1, "char_root", 1.0f));
  const NiAVObject* pkMark = actor->GetAttachedObjects().at(QdActor::kAwakeMaxSlot);
  // Forces the draw onto the mark's slot, so the outcome no longer depends on chance. Slot 8386
  // holds the mark and 8387 the named particle, so the search ends at 8388.
  ScriptedRandom kDraw({QdActor::kAwakeMaxSlot});
  ASSERT_TRUE(actor->AttachAttackEffect("swing", 0));
  EXPECT_EQ(actor->GetAttachedObjects().at(QdActor::kAwakeMaxSlot), pkMark);
  EXPECT_EQ(actor->GetAttachedObjects().count(QdActor::kAwakeMaxSlot + 2), 1u) << "past the mark and the live effect";
}

// The awake mark and the item repair effect (put up by the item-change
// handler) share slot 8386: the later one holds it.
TEST_F(ActorTrailsTest, TheAwakeMarkAndTheRepairEffectShareTheirSlot) {
  EXPECT_EQ(QdActor::kAwakeMaxSlot, 8386);
  NiPointer<NiAVObject> spRepair;
  ASSERT_TRUE(actor->AttachNamedParticle("ef_repair_item", 8386, "char_root", 1.0f));
  // The counted pointer keeps the replaced effect alive. Otherwise the mark's node could be given
  // the same address, and the comparison below would prove nothing.
  spRepair = actor->GetAttachedObjects().at(8386);
  actor->AttachAwakeMaxEffect();
  ASSERT_EQ(actor->GetAttachedObjects().count(8386), 1u);
  const NiAVObject* pkHeld = actor->GetAttachedObjects().at(8386);
  EXPECT_NE(pkHeld, static_cast<NiAVObject*>(spRepair)) << "the mark took the slot";
}

// The magic-selection mark comes and goes without touching the three
// enchant-level effects.
TEST_F(ActorTrailsTest, TheMagicSelectionMarkLeavesTheEnchantEffectsAlone) {
  for (int32_t iSlot : {200000, 200001, 200002}) ASSERT_TRUE(actor->AttachNamedParticle("ef_a", iSlot, "char_root", 1.0f));
  actor->SetMagicSelectEffect(true);
  actor->SetMagicSelectEffect(false);
  for (int32_t iSlot : {200000, 200001, 200002}) EXPECT_EQ(actor->GetAttachedObjects().count(iSlot), 1u) << iSlot;
}

TEST_F(ActorTrailsTest, NamedParticlesNeedTheirNodeAndTheMarksTheirSlots) {
  // One call lacks the node and the other lacks the effect; neither may leave an entry in the slot
  // map.
  EXPECT_FALSE(actor->AttachNamedParticle("ef_a", 9, "no_such_node", 1.0f));
  EXPECT_FALSE(actor->AttachNamedParticle("missing", 9, "char_root", 1.0f));
  EXPECT_TRUE(actor->GetAttachedObjects().empty());
  actor->SetMagicSelectEffect(true);
  EXPECT_EQ(actor->GetAttachedObjects().count(QdActor::kMagicSelectSlot), 1u);
  actor->SetMagicSelectEffect(false);
  EXPECT_EQ(actor->GetAttachedObjects().count(QdActor::kMagicSelectSlot), 0u);
  actor->AttachAwakeMaxEffect();
  EXPECT_EQ(actor->GetAttachedObjects().count(QdActor::kAwakeMaxSlot), 1u);
}

TEST_F(ActorTrailsTest, WeaponSoundsPlayOnTheHitActorForTheAttackersWeapon) {
  struct Played {
    std::string id;
    float volume = 0.0f;
    float maxDistance = 0.0f;
    bool offset = false;
  };
  std::vector<Played> played;
  ActorServices& services = ActorServices::Get();
  // The hook joins its arguments into the sound's id, so the id that is played shows what the
  // actor asked for.
  services.weaponSound = [](int32_t kind, int32_t weaponType, const std::string& text, int32_t weaponNo) {
    return std::to_string(kind) + "/" + std::to_string(weaponType) + "/" + text + "/" + std::to_string(weaponNo);
  };
  services.playSoundAt = [&played](const std::string& id, float volume, float, float maxDistance, NiAVObject*,
                                   const NiPoint3* offset) {
    played.push_back({id, volume, maxDistance, offset != nullptr});
  };
  // The attacker needs a model and a hand bone of its own, because the weapon is equipped on it.
  // The actor that is hit stays unarmed, so weapon type 3 and number 7001 in the ids can come from
  // the attacker alone.
  NiPointer<QdActor> attacker = new QdActor;
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>", document));
  ASSERT_TRUE(attacker->ParseXml(document.RootElement(), nullptr));
  auto* hand = new NiNode;
  hand->SetName("p_wp_r_hand");
  NiDynamicCast<NiNode>(attacker->GetNIFRoot())->AttachChild(hand);
  ASSERT_TRUE(attacker->EquipItem(&weapon, 7001, false));
  // Without an attacker there is no weapon to ask about, so nothing is played.
  actor->PlayWeaponSound(1, nullptr, "a_hit", 0.5f, nullptr);
  EXPECT_TRUE(played.empty());
  actor->PlayWeaponSound(1, attacker, "a_hit", 0.5f, nullptr);
  QdActionResult result;
  // Passing an action result is what makes the sound carry an offset; the call before it passed
  // none.
  actor->PlayWeaponSound(2, attacker, "a_guard", 1.0f, &result);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].id, "1/3/a_hit/7001");
  EXPECT_EQ(played[0].volume, 0.5f);
  EXPECT_EQ(played[0].maxDistance, 330.0f);
  EXPECT_FALSE(played[0].offset);
  EXPECT_EQ(played[1].id, "2/3/a_guard/7001");
  EXPECT_TRUE(played[1].offset);
}
