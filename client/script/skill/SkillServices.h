#pragma once
// What the skill library asks of the parts around it that the action actor
// does not answer: the camera, the world's filters, sounds and shakes of the
// full actor, windows and the network. Start-up sets
// the real ones; tests set recorders. A hook left empty does nothing and
// answers false or 0.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class IActionActor;
class QdAction;
struct QdActionTargetInfo;
namespace Kt {
class Stream;
}

struct SkillServices {
  std::function<void(float duration, float factor, int32_t type, float frequency, int32_t count)> quakeCamera;
  std::function<void()> saveCameraPos;
  std::function<void()> restoreCameraPos;
  std::function<int32_t()> cameraMode;
  std::function<void(int32_t mode, IActionActor* actor)> setCameraMode;
  std::function<void(IActionActor* actor, const std::string& objectName)> setCameraModeByObjectName;
  std::function<void(float zoom)> setCameraZoom;
  std::function<void(int32_t color, float startAlpha, float endAlpha, float seconds, bool keep, bool on, bool flag)>
      showWorldFocusFilter;
  std::function<void()> clearWorldFocusFilter;
  // The world's set of actors drawn while it is not empty.
  std::function<void(const Kt::GUID& guid)> addDrawnActor;
  std::function<void()> clearDrawnActors;
  // Effect placements the action actor has no operation for: types 2, 3, 5,
  // 6 and 7 of the effect placer, at the point given; false when refused.
  std::function<bool(IActionActor* actor, int32_t type, int32_t slot, const std::string& node, const NiPoint3& point,
                     const std::string& id, float scale)>
      placeEffect;
  std::function<void(IActionActor* actor, float speed, int32_t milliseconds)> animSpeedInPeriod;
  std::function<void(IActionActor* actor, float strength, int32_t milliseconds)> shakeInPeriod;
  // The target plays the weapon sound of the caster's action name.
  std::function<void(IActionActor* target, IActionActor* caster, const std::string& name,
                     const QdActionTargetInfo& info)>
      playWeaponSound;
  std::function<int32_t(int32_t low, int32_t high)> randomInRange;
  std::function<void(IActionActor* actor, int32_t trail, const std::string& texture, int32_t totalMs,
                     int32_t brightMs)>
      startTrail;
  std::function<void(IActionActor* actor, int32_t trail)> endTrail;
  std::function<bool(IActionActor* actor, int32_t actionNo)> actionToggleState;
  std::function<bool(IActionActor* actor, int32_t effectNo)> hasEffect;
  std::function<void(IActionActor* actor)> clearIgnoreEffects;
  std::function<void(const std::string& soundID, const NiPoint3& position)> playSoundAt;
  std::function<void(IActionActor* actor, int32_t part, const std::string& path)> changeItemModel;
  std::function<void(IActionActor* actor, int32_t part)> restoreItemModel;
  std::function<void(IActionActor* actor, bool hide)> hideNameTitle;
  std::function<void(IActionActor* actor)> restoreNameTitle;
  std::function<void(IActionActor* actor, bool show)> seeFront;
  std::function<void(IActionActor* actor, bool locked)> lockBidirection;
  std::function<void(const Kt::Stream& packet)> send;
  std::function<void(bool reopenCursor)> closeAllUI;
  std::function<void(const std::string& windowID)> callWindow;

  std::function<void(const Kt::GUID& guid)> removeOnNextUpdate;
  std::function<bool(IActionActor* actor, int32_t skillNo)> isInCoolTime;
  // The unit vector of the direction bits.
  std::function<NiPoint3(IActionActor* actor, uint8_t bits)> directionVector;
  // The interface text of the number in the chat log (mode 2).
  std::function<void(int32_t textNo)> chatLogText;
  // The local player's combo on the pilot's side: its recorded input keys,
  // the charge gauge and the advisor's hints. Enter with the charge flag;
  // the "tat_start", "tat_end" and "combo_cancel" keys; clean-up.
  std::function<void(IActionActor* actor, QdAction* action, bool charge)> comboEnter;
  std::function<void(IActionActor* actor, QdAction* action, const std::string& key)> comboEvent;
  std::function<void(IActionActor* actor, QdAction* current, QdAction* next)> comboCleanUp;
  // One frame of the combo continuation; true when the skill handed over to
  // the next action and its update ends. A chain of the sub-player hands it
  // the rest of the frame through actor.
  std::function<bool(IActionActor*& actor, QdAction* action, bool animationDone)> comboUpdate;
  // The combo advisor's hints blink, or the chain shown is final.
  std::function<void(bool blink)> comboHintBlink;
  std::function<void(bool final)> comboFinal;
  // The local player's movement direction bits to the server.
  std::function<void(uint8_t bits)> broadcastMoveDirection;

  // Decoration actors: a new pilot of the class made an entity (null when
  // none), placed in the world (false when refused), given its caller and
  // registered; a pilot not registered is discarded.
  std::function<IActionActor*(const Kt::GUID& guid, int32_t classNo)> newEntityPilot;
  std::function<bool(IActionActor* actor, const NiPoint3& position)> addToWorld;
  std::function<void(IActionActor* actor, const Kt::GUID& caller)> setCaller;
  std::function<void(IActionActor* actor, bool mine)> setUnderMyControl;
  std::function<void(IActionActor* actor)> clearActionState;
  std::function<bool(const Kt::GUID& guid)> registerPilot;
  std::function<void(const Kt::GUID& guid)> discardPilot;

  // Skill actors of a cast: a new pilot of the class with its actor (null
  // when none), added to the world in the object group at the point with
  // its smooth show off.
  std::function<IActionActor*(const Kt::GUID& guid, int32_t classNo)> newPilot;
  std::function<bool(const Kt::GUID& guid, IActionActor* actor, const NiPoint3& position, int32_t group)>
      addObjectToWorld;
  std::function<void(const std::string& caption, const std::string& text)> messageBox;
  // The actor's node "char_root" turned as that node (hands follow it).
  std::function<void(IActionActor* hand, IActionActor* parent)> turnLikeRoot;
  std::function<bool()> singleMode;

  static SkillServices& Get();
  // A world is loaded: the current world answers the action operations.
  static bool WorldLoaded();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
