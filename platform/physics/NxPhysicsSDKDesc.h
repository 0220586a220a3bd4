#pragma once
// Creation settings of the SDK.
#include "platform/physics/NxTypes.h"

struct NxPhysicsSDKDesc {
  NxU32 hwPageSize = 65536;
  NxU32 hwPageMax = 256;
  NxU32 hwConvexMax = 2048;
  NxU32 flags = 0;
};

// Number of SDK parameters (0 to 77).
constexpr NxU32 NX_PARAMS_NUM_VALUES = 78;
