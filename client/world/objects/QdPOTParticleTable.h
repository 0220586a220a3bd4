#pragma once
// An actor's equipment particles by point of time: which equipped item's
// particle shows when an action starts, when a projectile starts its flight
// and when an action reaches an event. The particle always goes into one
// slot of the actor, so an actor shows at most one of them at a time.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;
class NiNode;

struct SItemPOTParticleInfo {
  std::string kNodeName;
  std::string kSecondNodeName;
  std::string kParticleID;
  std::string kSecondParticleID;
  std::string kEventKey;
  int32_t iPOT = 0;
  float fScale = 1.0f;
  bool bDetachWhenActionEnd = false;
};

// What the table needs of an actor.
class QdPOTParticleActor {
 public:
  virtual ~QdPOTParticleActor() = default;
  virtual void AttachParticleS(int32_t iSlot, const std::string& kNode, const std::string& kParticleID,
                               float fScale) = 0;
  virtual void AttachParticleToPointWithRotate(int32_t iSlot, const NiPoint3& kPosition, const NiMatrix3& kRotation,
                                               const std::string& kParticleID, float fScale) = 0;
  // The world position of the actor's node of the name; the origin when it
  // has none.
  virtual NiPoint3 GetNodeWorldPosition(const std::string& kNode) const = 0;
  virtual NiMatrix3 GetRotation() const = 0;
  virtual void DetachFrom(int32_t iSlot) = 0;
};

class QdPOTParticleTable {
 public:
  enum POT : int32_t { ACTION_START = 1, PROJECTILE_START = 2, ACTION_EVENT = 4 };
  static constexpr int32_t PARTICLE_SLOT = 60000;
  // Makes a particle instance of an id at a scale; null when none is made.
  using ParticleMaker = std::function<NiPointer<NiAVObject>(const std::string& kParticleID, float fScale)>;

  // Each point of time of the mask that is not taken yet takes the info.
  void Register(const SItemPOTParticleInfo& kInfo);
  void Unregister(int32_t iMask);
  void Clear() { m_kInfos.clear(); }
  bool Find(int32_t iPOT, SItemPOTParticleInfo& kInfo) const;

  // An empty event key matches any info.
  bool AttachPOTParticleToActor(int32_t iPOT, QdPOTParticleActor& kActor, const std::string& kEventKey) const;
  bool AttachPOTParticleToProjectile(int32_t iPOT, NiNode& kProjectile, const ParticleMaker& kMaker) const;
  // At the end of an action: the slot is emptied for every point of time
  // whose particle asks for it.
  void DetachPOTParticles(QdPOTParticleActor& kActor) const;

 private:
  static const std::string& ParticleIDFor(int32_t iPOT, const SItemPOTParticleInfo& kInfo);

  std::map<int32_t, SItemPOTParticleInfo> m_kInfos;
};
