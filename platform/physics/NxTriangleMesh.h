#pragma once
// A triangle mesh made by the SDK from cooked bytes, shared by its shapes.
#include "platform/physics/NxCookedMesh.h"

class NxTriangleMesh : public NxCookedMesh {};
