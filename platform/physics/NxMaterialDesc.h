/*
 * Describes a surface to NxMaterial::loadFromDesc, with zero friction and restitution unless set.
 */
#pragma once
// Surface material settings with an optional spring.
#include "platform/physics/NxTypes.h"

struct NxSpringDesc {
  NxReal spring = 0;
  NxReal damper = 0;
  NxReal targetValue = 0;
  bool operator==(const NxSpringDesc& o) const {
    return spring == o.spring && damper == o.damper && targetValue == o.targetValue;
  }
};

struct NxMaterialDesc {
  NxReal dynamicFriction = 0;
  NxReal staticFriction = 0;
  NxReal restitution = 0;
  NxReal dynamicFrictionV = 0;
  NxReal staticFrictionV = 0;
  NxVec3 dirOfAnisotropy{1, 0, 0};
  NxU32 flags = 0;
  NxU32 frictionCombineMode = 0;
  NxU32 restitutionCombineMode = 0;
  // Null means no spring. It is borrowed; the struct neither copies nor frees what it points at.
  const NxSpringDesc* spring = nullptr;
};
