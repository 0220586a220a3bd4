#pragma once
// Description an actor is created from.
#include <vector>

#include "platform/physics/NxTypes.h"

struct NxBodyDesc;
struct NxShapeDesc;

struct NxActorDesc {
  // A dynamic actor needs a positive density or a body mass; shapes are
  // required.
  bool isValid() const;

  const char* name = nullptr;
  NxMat34 globalPose;
  const NxBodyDesc* body = nullptr;
  NxReal density = 0;
  NxU32 flags = 0;
  NxActorGroup group = 0;
  std::vector<NxShapeDesc*> shapes;
  void* userData = nullptr;
};
