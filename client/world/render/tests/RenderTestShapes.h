#pragma once
// Small geometry for the render helpers' tests.
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiTexturingProperty;

namespace rendertest {

// One triangle around the point, with normals.
NiPointer<NiTriShape> Triangle(const char* pcName, const NiPoint3& kAt = NiPoint3::ZERO);
// A texturing property whose base map shows a texture of that file name
// (not loaded).
NiPointer<NiTexturingProperty> NamedTexturing(const char* pcFileName);

}  // namespace rendertest
