#pragma once
// Character controllers: a capsule that moves by sweeping and sliding
// against the scene's shapes, standing upright along +z.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/physics/NxTypes.h"

class NxActor;
class NxController;
class NxScene;
class NxShape;
struct NxCapsule;

struct NxExtendedVec3 {
  double x = 0, y = 0, z = 0;
};

enum NxControllerAction : NxU32 { NX_ACTION_NONE = 0, NX_ACTION_PUSH = 1 };

enum NxControllerFlag : NxU32 { NXCC_COLLISION_SIDES = 1, NXCC_COLLISION_UP = 2, NXCC_COLLISION_DOWN = 4 };

struct NxControllerShapeHit {
  NxController* controller = nullptr;
  NxShape* shape = nullptr;
  NxExtendedVec3 worldPos;
  NxVec3 worldNormal;
  NxU32 id = 0;
  NxVec3 dir;
  NxF32 length = 0;
};

struct NxControllersHit {
  NxController* controller = nullptr;
  NxController* other = nullptr;
};

class NxUserControllerHitReport {
 public:
  virtual ~NxUserControllerHitReport() = default;
  virtual NxControllerAction onShapeHit(const NxControllerShapeHit& hit) = 0;
  virtual NxControllerAction onControllerHit(const NxControllersHit& hit) = 0;
};

struct NxCapsuleControllerDesc {
  NxExtendedVec3 position;
  NxReal radius = 5.0f;
  NxReal height = 40.0f;  // between the centres of the two caps
  NxU32 upDirection = 2;  // z
  NxReal slopeLimit = 0.57357644f;  // cos 55 degrees
  NxReal skinWidth = 0.1f;
  NxReal stepOffset = 10.0f;
  NxUserControllerHitReport* callback = nullptr;
  void* userData = nullptr;
};

// A quarter turn about x: a capsule along y stands along z.
NxMat33 NxUprightCapsuleRotation();

class NxController {
 public:
  // A pass longer than this many half radii goes in this many longer steps.
  static constexpr int MAX_SWEEP_STEPS = 256;

  NxController(NxScene& scene, const NxCapsuleControllerDesc& desc, NxActor* actor);

  // Moves by the displacement in three passes: up by the upward part (and
  // the step offset when it moves sideways), sideways sliding along what it
  // meets, then down by the downward part (and the step taken up). Each pass
  // goes in steps no longer than half the radius and stops against what it
  // meets; a pass that cannot go its whole way raises its collision flag
  // (sides, up, down), so a capsule resting on a floor reports down for any
  // downward move. Contacts are reported with the pass's direction, the
  // downward one as exactly (0, 0, -1) with the surface normal under the
  // capsule. A displacement whose length is no finite float is refused
  // (reported; nothing moves).
  void move(const NxVec3& displacement, NxU32 activeGroups, NxF32 minDistance, NxU32& collisionFlags,
            NxF32 sharpness = 1.0f, const NxGroupsMask* groupsMask = nullptr);
  bool setPosition(const NxExtendedVec3& position);
  const NxExtendedVec3& getPosition() const { return m_position; }
  // The point the last move (or placement) reached.
  const NxExtendedVec3& getDebugPosition() const { return m_debugPosition; }
  NxActor* getActor() const { return m_actor; }
  NxReal getRadius() const { return m_desc.radius; }
  NxReal getHeight() const { return m_desc.height; }
  void setInteraction(bool on) { m_interaction = on; }
  bool getInteraction() const { return m_interaction; }

  void* userData = nullptr;

 private:
  NxCapsule CapsuleAt(const NxExtendedVec3& position) const;
  // The shapes that may block the capsule anywhere from its place to the
  // step's end.
  std::vector<NxShape*> Near(const NxVec3& step, NxU32 activeGroups, const NxGroupsMask* groupsMask) const;
  // The first of those the capsule at the position overlaps.
  NxShape* Blocker(const NxExtendedVec3& position, const std::vector<NxShape*>& near) const;
  void Report(NxShape& shape, const NxVec3& direction, NxF32 length, const NxVec3& normal);
  // The normal a contact in the direction reports.
  NxVec3 HitNormal(NxShape& shape, const NxVec3& direction) const;
  // Moves along the displacement until blocked, closing in on the contact;
  // false when blocked. With slide, a blocked step keeps its free axis.
  bool Sweep(const NxVec3& displacement, NxU32 activeGroups, const NxGroupsMask* groupsMask, bool slide);
  // What one step of a sweep from a place met and where it ended, kept
  // with the scene's version it saw: a controller standing still asks the
  // same each frame, and a scene that did not change answers the same.
  struct StepKey {
    NxExtendedVec3 from;
    NxVec3 step, direction;
    NxU32 activeGroups = 0;
    bool masked = false, slide = false;
    NxGroupsMask mask;
    unsigned long long version = 0;
    bool operator==(const StepKey& other) const;
  };
  struct StepMemo {
    StepKey key;
    bool known = false;
    NxShape* blocker = nullptr;
    NxVec3 normal;
    NxExtendedVec3 to;
    bool closedIn = false;
  };
  StepKey KeyOf(const NxVec3& step, const NxVec3& direction, NxU32 activeGroups, const NxGroupsMask* groupsMask,
                bool slide) const;
  // The blocked step's end, from the scene as it is now.
  NxExtendedVec3 Blocked(const NxVec3& step, NxU32 activeGroups, const NxGroupsMask* groupsMask, bool slide,
                         bool& closedIn) const;
  const StepMemo* Recall(const StepKey& key) const;
  void Keep(StepMemo memo);
  // The last free position before the blocked one, found by halving.
  NxExtendedVec3 CloseIn(const NxVec3& step, const std::vector<NxShape*>& near) const;
  NxVec3 NormalBelow(NxShape& shape) const;

  NxScene& m_scene;
  NxCapsuleControllerDesc m_desc;
  NxActor* m_actor;
  NxExtendedVec3 m_position;
  NxExtendedVec3 m_debugPosition;
  bool m_interaction = true;
  std::array<StepMemo, 4> m_memos;
  size_t m_nextMemo = 0;
};
