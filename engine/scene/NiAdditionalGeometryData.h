#pragma once
// Further per-vertex streams of a geometry data object, beyond the standard
// arrays. The streams themselves belong to the concrete data; the geometry
// data only holds, streams and compares the object.
#include "engine/scene/NiObject.h"

class NiAdditionalGeometryData : public NiObject {
  NiDeclareTypeRecord
};
