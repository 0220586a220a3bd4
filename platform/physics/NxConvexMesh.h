#pragma once
// A convex mesh made by the SDK from cooked bytes, shared by its shapes.
#include "platform/physics/NxCookedMesh.h"

class NxConvexMesh : public NxCookedMesh {};
