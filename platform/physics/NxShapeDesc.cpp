/*
 * Judges whether a shape description is usable, each kind adding its own size or mesh test to the
 * shared density test.
 */
#include "platform/physics/NxShapeDesc.h"

bool NxShapeDesc::isValid() const { return density >= 0; }
bool NxPlaneShapeDesc::isValid() const { return NxShapeDesc::isValid() && normal.magnitudeSquared() > 0; }
bool NxSphereShapeDesc::isValid() const { return NxShapeDesc::isValid() && radius > 0; }
// Zero half extents pass, so a flat box is valid, while a sphere needs a radius above zero.
bool NxBoxShapeDesc::isValid() const {
  return NxShapeDesc::isValid() && dimensions.x >= 0 && dimensions.y >= 0 && dimensions.z >= 0;
}
bool NxCapsuleShapeDesc::isValid() const { return NxShapeDesc::isValid() && radius > 0 && height >= 0; }
bool NxConvexShapeDesc::isValid() const { return NxShapeDesc::isValid() && meshData != nullptr; }
bool NxTriangleMeshShapeDesc::isValid() const { return NxShapeDesc::isValid() && meshData != nullptr; }
