/*
 * Drives a world object's animation callback by hand and checks what each event causes: effects
 * attached, fades started, sounds played. The fixture adds seams that record fades and sounds to
 * the ones it inherits. A test builds an event, passes it to Fire, which calls the object's
 * registered callback directly, and then reads the recorded lists or the object's maps. No
 * animation has to be played for this.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/world/objects/tests/WorldObjectFixture.h"
#include "engine/animation/NiAnimationEventEffect.h"
#include "engine/animation/NiAnimationEventFadeOutEffect.h"
#include "engine/animation/NiAnimationEventSound.h"
#include "engine/scene/NiFloatExtraData.h"

namespace {

class WorldObjectEvents : public WorldObjectFixture {
 protected:
  // The base constructor has already installed its seams, so these only add to them. The base
  // destructor resets them all, which matters because the lambdas capture this object.
  WorldObjectEvents() {
    worldobject::Seams().addFadeOut = [this](NiAVObject* effect, float time) { fadeOuts.push_back({effect, time}); };
    // Answers from the recorded fades, so an effect counts as fading from the moment addFadeOut
    // was called for it.
    worldobject::Seams().isFadingOut = [this](NiAVObject* effect) {
      for (const auto& fade : fadeOuts) {
        if (fade.first == effect) return true;
      }
      return false;
    };
    worldobject::Seams().playSound = [this](int32_t kind, const std::string& id, float, float, float, NiAVObject*) {
      // Stored as kind, colon and id, for example "0:step"; the position and the node are not
      // recorded.
      sounds.push_back(std::to_string(kind) + ":" + id);
      return true;
    };
  }

  static NiPointer<NiAnimationEvent> EffectEvent(const char* node, const char* key, bool atPoint = false,
                                                 bool fadeOnChange = false) {
    NiPointer<NiAnimationEvent> event = NiAnimationEvent::CreateAnimationEvent(NiAnimationEvent::EFFECT);
    // The cast is valid because an event created with the EFFECT type is of this class.
    auto* effect = static_cast<NiAnimationEventEffect*>(event.operator->());
    effect->m_kParticleID = "fx_hit";
    effect->m_kNodeName = node;
    effect->m_bAttachToPoint = atPoint;
    effect->m_bFadeOutOnSequenceChange = fadeOnChange;
    effect->m_fFadeOutTime = 0.7f;
    // The key's text is what FindAttachedByTextKey later matches, so tests give different keys to
    // tell effects apart.
    event->SetKey(NiTextKey(0.0f, key));
    return event;
  }

  // A failed ASSERT leaves only this helper, not the calling test, so the test goes on to its own
  // checks.
  void Fire(QdIWorldObject& object, NiActorManager::EventType type, NiAnimationEvent* event) {
    ASSERT_NE(object.GetEventCallback(), nullptr);
    object.GetEventCallback()->AnimationEvent(object.GetActorManager(), type, 0, 0.0f, 0.0f, event);
  }

  std::vector<std::pair<NiAVObject*, float>> fadeOuts;
  std::vector<std::string> sounds;
};

}  // namespace

// After a second manager is set, the test compares it with the object's current callback and no
// longer uses the first pointer, since that callback is freed with the change. Unregistering must
// clear both sides, or the manager would keep a pointer to a callback that is gone.
TEST_F(WorldObjectEvents, EachManagerGetsOneCallbackAndAnEarlierOneIsFreed) {
  NiPointer<TestWorldObject> object = MakeObject();
  QdIWorldObject::EventCallbackObject* first = object->GetEventCallback();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(object->GetActorManager()->GetCallbackAVObject(), first);
  NiPointer<NiActorManager> second = MakeModel();
  ASSERT_TRUE(object->GetWorldObjectBase()->SetActorManager(second, object, 1.0f, false, NiQuaternion(1, 0, 0, 0)));
  EXPECT_EQ(second->GetCallbackAVObject(), object->GetEventCallback());
  object->UnregisterEventCallback();
  EXPECT_EQ(object->GetEventCallback(), nullptr);
  EXPECT_EQ(second->GetCallbackAVObject(), nullptr);
}

TEST_F(WorldObjectEvents, EffectsOfOneAnimationTakeDistinctSlots) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAnimationEvent> first = EffectEvent("Bone0", "hit1");
  NiPointer<NiAnimationEvent> second = EffectEvent("Bone0", "hit2");
  Fire(*object, NiActorManager::EFFECT_EVENT, first);
  Fire(*object, NiActorManager::EFFECT_EVENT, second);
  ASSERT_EQ(object->GetAttachedObjects().size(), 2u);
  const int32_t firstSlot = object->GetAttachedObjects().begin()->first;
  EXPECT_GE(firstSlot, QdIWorldObject::kFirstEffectSlot);
  // Both events name the same bone and the same particle, yet the second must not replace the
  // first: it takes the next slot, one higher.
  ASSERT_EQ(object->GetAttachedObjects().count(firstSlot + 1), 1u);
  EXPECT_EQ(object->FindAttachedByTextKey("hit2"), object->GetAttachedObjects().at(firstSlot + 1));
}

TEST_F(WorldObjectEvents, APointEffectAtAMissingNodeIsDropped) {
  NiPointer<TestWorldObject> object = MakeObject();
  // The fourth argument's default applies here; true asks for a point attachment, which needs the
  // node's position. With no such node there is no position to use, so neither map gets an entry
  // and a debug line reports it.
  NiPointer<NiAnimationEvent> event = EffectEvent("NoSuchNode", "hit", true);
  Fire(*object, NiActorManager::EFFECT_EVENT, event);
  EXPECT_TRUE(object->GetAttachedObjects().empty());
  EXPECT_TRUE(object->GetAttachedObjectsNoZTest().empty());
  EXPECT_TRUE(ClientServicesRecorder::Has(services.debugLines,
                                          "DoEffectEvent Cannot Find Node Name NoSuchNode ParticleID : fx_hit\n"));
}

TEST_F(WorldObjectEvents, FadeOutsFindTheirEffectAndASequenceChangeFadesOnce) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAnimationEvent> effect = EffectEvent("Bone0", "swing", false, true);
  Fire(*object, NiActorManager::EFFECT_EVENT, effect);
  NiPointer<NiAnimationEvent> fade = NiAnimationEvent::CreateAnimationEvent(NiAnimationEvent::FADE_OUT_EFFECT);
  // The id differs from the effect's "fx_hit", so this fade-out event must find nothing to fade.
  static_cast<NiAnimationEventFadeOutEffect*>(fade.operator->())->m_kParticleID = "nothing";
  Fire(*object, NiActorManager::FADE_OUT_EFFECT_EVENT, fade);
  EXPECT_TRUE(fadeOuts.empty());

  Fire(*object, NiActorManager::ANIM_ACTIVATED, nullptr);
  // The effect is still attached but already fading after the first activation, so the second must
  // not add another fade. The 0.7 checked below comes from the event itself.
  Fire(*object, NiActorManager::ANIM_ACTIVATED, nullptr);
  ASSERT_EQ(fadeOuts.size(), 1u);
  EXPECT_FLOAT_EQ(fadeOuts[0].second, 0.7f);
}

TEST_F(WorldObjectEvents, SoundEventsPlayAtTheObject) {
  NiPointer<TestWorldObject> object = MakeObject();
  NiPointer<NiAnimationEvent> sound = NiAnimationEvent::CreateAnimationEvent(NiAnimationEvent::SOUND);
  static_cast<NiAnimationEventSound*>(sound.operator->())->m_kSoundID = "step";
  Fire(*object, NiActorManager::SOUND_EVENT, sound);
  // The same sound event under another event type must stay silent: the type passed to the
  // callback decides, not the class of the event.
  Fire(*object, NiActorManager::END_OF_SEQUENCE, sound);
  EXPECT_EQ(sounds, std::vector<std::string>{"0:step"});
}
