#pragma once
// Shape descriptions: the common part and one record per kind.
#include "platform/physics/NxTypes.h"

class NxConvexMesh;
class NxTriangleMesh;

enum NxShapeType : NxU32 {
  NX_SHAPE_PLANE = 0,
  NX_SHAPE_SPHERE = 1,
  NX_SHAPE_BOX = 2,
  NX_SHAPE_CAPSULE = 3,
  NX_SHAPE_WHEEL = 4,
  NX_SHAPE_CONVEX = 5,
  NX_SHAPE_MESH = 6,
};

// Shape flags the callers use.
enum NxShapeFlag : NxU32 {
  NX_TRIGGER_ON_ENTER = 1,
  NX_TRIGGER_ON_LEAVE = 2,
  NX_TRIGGER_ON_STAY = 4,
  NX_TRIGGER_ENABLE = 7,
  NX_SF_DISABLE_COLLISION = 16,
  NX_SF_DISABLE_RAYCASTING = 64,
};

struct NxCCDSkeleton;

struct NxShapeDesc {
  explicit NxShapeDesc(NxShapeType kind) : type(kind) {}
  virtual ~NxShapeDesc() = default;
  // Sizes and meshes a shape of this kind can be made from.
  virtual bool isValid() const;

  NxShapeType type;
  NxMat34 localPose;
  NxU32 shapeFlags = 0x8;  // visualisation on
  NxCollisionGroup group = 0;
  NxMaterialIndex materialIndex = 0;
  NxCCDSkeleton* ccdSkeleton = nullptr;
  NxReal density = 1.0f;
  NxReal mass = -1.0f;
  NxReal skinWidth = -1.0f;
  const char* name = nullptr;
  NxGroupsMask groupsMask;
  void* userData = nullptr;
};

struct NxPlaneShapeDesc : NxShapeDesc {
  NxPlaneShapeDesc() : NxShapeDesc(NX_SHAPE_PLANE) {}
  NxVec3 normal{0, 1, 0};
  NxReal d = 0;
  bool isValid() const override;
};

struct NxSphereShapeDesc : NxShapeDesc {
  NxSphereShapeDesc() : NxShapeDesc(NX_SHAPE_SPHERE) {}
  NxReal radius = 1.0f;
  bool isValid() const override;
};

struct NxBoxShapeDesc : NxShapeDesc {
  NxBoxShapeDesc() : NxShapeDesc(NX_SHAPE_BOX) {}
  NxVec3 dimensions{1, 1, 1};  // half extents
  bool isValid() const override;
};

// A capsule along its local y axis: height between the two sphere centres.
struct NxCapsuleShapeDesc : NxShapeDesc {
  NxCapsuleShapeDesc() : NxShapeDesc(NX_SHAPE_CAPSULE) {}
  NxReal radius = 1.0f;
  NxReal height = 1.0f;
  NxU32 flags = 0;
  bool isValid() const override;
};

struct NxConvexShapeDesc : NxShapeDesc {
  NxConvexShapeDesc() : NxShapeDesc(NX_SHAPE_CONVEX) {}
  NxConvexMesh* meshData = nullptr;
  NxU32 meshFlags = 0;
  bool isValid() const override;
};

struct NxTriangleMeshShapeDesc : NxShapeDesc {
  NxTriangleMeshShapeDesc() : NxShapeDesc(NX_SHAPE_MESH) {}
  NxTriangleMesh* meshData = nullptr;
  NxU32 meshFlags = 0;
  bool isValid() const override;
};
