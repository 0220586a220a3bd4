#pragma once
// Where world objects reach parts of the client that are built on them: the
// effect instances (their finished and depth-test flags, following a node,
// their own update, making one by id), the actor-manager pool and the pilot
// registry. Those parts set the hooks through
// Kt::TSingleton<WorldObjectSeams>::Instance(); a hook left empty answers
// as if nothing were there (no effect, no model, no pilot).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/objects/EffectOptions.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiActorManager;
class NiAVObject;
class QdActionSlot;
class QdIWorldObject;
class QdPilot;
class TiXmlNode;

struct WorldObjectSeams {
  // The object is an effect instance.
  std::function<bool(NiAVObject* object)> isEffect;
  std::function<bool(NiAVObject* effect)> isEffectFinished;
  std::function<bool(NiAVObject* effect)> isEffectZTest;
  // The effect follows the node every frame.
  std::function<void(NiAVObject* effect, NiAVObject* node)> followNode;
  std::function<void(NiAVObject* effect, float time, float frameTime)> updateEffect;
  // Switches the particle emission below the object on or off.
  std::function<void(NiAVObject* object, bool generate)> setEffectGeneration;
  // A new effect instance with the options applied; null when the id is
  // unknown.
  std::function<NiPointer<NiAVObject>(const std::string& id, const EffectOptions& options)> makeEffect;
  // Fade processors of an effect: a fade-in, a fade-out that finishes it,
  // and whether it fades out already.
  std::function<void(NiAVObject* effect, float time)> addFadeIn;
  std::function<void(NiAVObject* effect, float time)> addFadeOut;
  std::function<bool(NiAVObject* effect)> isFadingOut;
  // Plays a sound of the kind at the object; true when it plays.
  std::function<bool(int32_t kind, const std::string& id, float volume, float minDistance, float maxDistance,
                     NiAVObject* object)>
      playSound;
  // Takes every sound source below the object out of the scene.
  std::function<void(NiAVObject* object)> detachSounds;
  // A scene file from the NIF cache (a camera animation), or null.
  std::function<NiPointer<NiAVObject>(const std::string& path)> loadNif;
  // An actor manager of a KFM file from the pool, or null.
  std::function<NiPointer<NiActorManager>(const std::string& kfmPath)> loadActorManager;
  std::function<void(NiActorManager* manager)> returnActorManager;
  // An action slot read from its element with the model's actor manager;
  // null when it cannot be read. The copy of a slot.
  std::function<std::shared_ptr<QdActionSlot>(const TiXmlNode* element, NiActorManager* manager)> readActionSlot;
  std::function<std::shared_ptr<QdActionSlot>(const QdActionSlot& slot)> copyActionSlot;
  // The add-unit mode the scripts set; with 2 definitions load no model.
  std::function<int32_t()> addUnitMode;
  // The unit GUID of a pilot.
  std::function<Kt::GUID(const QdPilot* pilot)> pilotGuid;
  // The GUID is the local player's.
  std::function<bool(const Kt::GUID& guid)> isMyPlayer;
  // The local player's actor position; false without a player pilot.
  std::function<bool(NiPoint3& position)> playerPosition;
  // A global script function called with a world object; its answer.
  std::function<bool(const std::string& function, QdIWorldObject* object)> callObjectScript;
  // The actor that called a pet actor, or null for any other object.
  std::function<QdIWorldObject*(QdIWorldObject* object)> petCaller;
  // The render side: every geometry of the subtree chooses its shader again
  // (false: its default material too), after a light or alpha change.
  std::function<void(NiAVObject* root, bool value)> updateGeometryFlags;
  // The render side: every geometry of the subtree is grouped anew on its
  // next draw, after its lights changed.
  std::function<void(NiAVObject* root)> regroupGeometry;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

namespace worldobject {

WorldObjectSeams& Seams();
bool IsEffect(NiAVObject* object);

}  // namespace worldobject
