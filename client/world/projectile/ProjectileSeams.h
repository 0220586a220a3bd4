#pragma once
// Where projectiles reach the client's effects, sounds and scene building:
// the scene-file cache, the engine's texture search path, trails, circular
// shadows, sounds, equipment-set particles and particle emitters. Those
// parts set the hooks at start-up; a hook left empty finds nothing and does
// nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class IActionActor;
class NiAVObject;
class NiAudioSource;
class NiNode;
class QdTrailNode;

struct ProjectileSeams {
  // A clone of a cached scene file (loaded once per path); null when it
  // cannot be loaded.
  std::function<NiPointer<NiNode>(const std::string& path)> getNif;
  // Sets (null: clears) a slot of the engine's texture search paths.
  std::function<void(const char* path, int slot)> setTextureSearchPath;
  // A trail that follows a node of the scene: texture, total and bright
  // time in seconds, width. Finishing marks it finished without detaching.
  std::function<QdTrailNode*(NiNode* scene, const std::string& attachNode, const std::string& texture,
                             float totalTime, float brightTime, float width)>
      makeTrail;
  std::function<void(QdTrailNode* trail)> finishTrail;
  // A circular ground shadow under the scene.
  std::function<void(NiNode* scene, float size, float alpha)> attachCircleShadow;
  // A sound of the sound table attached to the scene; distances of 0 are
  // the table's.
  std::function<NiAudioSource*(const std::string& soundID, float minDistance, float maxDistance, NiNode* scene)>
      playSound;
  // The actor's equipment-set particle of a kind (2: projectiles) under the
  // node.
  std::function<void(IActionActor* actor, int kind, NiNode* node)> attachEquipParticle;
  // Switches every particle-system emitter of the tree.
  std::function<void(NiAVObject* tree, bool on)> setParticleEmitters;

  static ProjectileSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
