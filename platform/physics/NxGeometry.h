#pragma once
// Query volumes and results of the SDK interface.
#include "platform/physics/NxTypes.h"

class NxShape;

struct NxRay {
  NxVec3 orig;
  NxVec3 dir;  // unit length
};

struct NxSphere {
  NxVec3 center;
  NxReal radius = 0;
};

// An oriented box: centre, half extents and rotation.
struct NxBox {
  NxVec3 center;
  NxVec3 extents;
  NxMat33 rot;
};

struct NxSegment {
  NxVec3 p0, p1;
};

struct NxCapsule : NxSegment {
  NxReal radius = 0;
};

enum NxShapesType : NxU32 { NX_STATIC_SHAPES = 1, NX_DYNAMIC_SHAPES = 2, NX_ALL_SHAPES = 3 };

enum NxRaycastBit : NxU32 {
  NX_RAYCAST_SHAPE = 1,
  NX_RAYCAST_IMPACT = 2,
  NX_RAYCAST_NORMAL = 4,
  NX_RAYCAST_FACE_INDEX = 8,
  NX_RAYCAST_DISTANCE = 16,
  NX_RAYCAST_UV = 32,
  NX_RAYCAST_FACE_NORMAL = 64,
  NX_RAYCAST_MATERIAL = 128,
};

struct NxRaycastHit {
  NxShape* shape = nullptr;
  NxVec3 worldImpact;
  NxVec3 worldNormal;
  NxU32 faceID = 0;
  NxU32 internalFaceID = 0;
  NxReal distance = 0;
  NxReal u = 0;
  NxReal v = 0;
  NxMaterialIndex materialIndex = 0;
  NxU32 flags = 0;
};

// Receives the hits of an all-shapes ray cast; false stops the cast.
class NxUserRaycastReport {
 public:
  virtual ~NxUserRaycastReport() = default;
  virtual bool onHit(const NxRaycastHit& hit) = 0;
};

// Receives overlap results in batches; false stops the query.
template <typename T>
class NxUserEntityReport {
 public:
  virtual ~NxUserEntityReport() = default;
  virtual bool onEvent(NxU32 count, T* entities) = 0;
};
