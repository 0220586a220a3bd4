/*
 * Accepts a description with at least one shape, all of them valid, no negative density and, for a
 * body that is not kinematic, a positive mass or density.
 */
#include "platform/physics/NxActorDesc.h"

#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxShapeDesc.h"

bool NxActorDesc::isValid() const {
  if (shapes.empty() || density < 0) return false;
  for (const NxShapeDesc* shape : shapes)
    if (shape == nullptr || !shape->isValid()) return false;
  if (body == nullptr) return true;
  bool kinematic = (body->flags & NX_BF_KINEMATIC) != 0;
  return kinematic || body->mass > 0 || density > 0;
}
