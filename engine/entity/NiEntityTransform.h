#pragma once
// Moves a scene object to its entity's "Translation", "Rotation" and
// "Scale", as the components that build scene objects do every frame.
#include "engine/entity/NiPropertyInterface.h"

class NiAVObject;
class NiEntityErrorInterface;
class NiPropertyInterface;

struct NiEntityTransform {
  enum Result { MISSING, UNCHANGED, CHANGED };
  // All three are read; when one is missing nothing is applied, and each
  // missing one is reported when a receiver is given. The scale is stored as
  // its absolute value.
  static Result Apply(NiPropertyInterface& entity, NiAVObject& object, NiEntityErrorInterface* errors = nullptr);
  // "Translation", "Rotation", "Scale": what such components require.
  static void AddNames(PropertyNameList& names);
};
