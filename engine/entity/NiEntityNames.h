#pragma once
// The entity library's shared names, created at its start-up and reset to
// the null handle at its shutdown.
#include "engine/system/NiFixedString.h"

struct NiEntityNames {
  // The fifteen property types, in creation order.
  static NiFixedString FLOAT, BOOLEAN, INTEGER, UNSIGNED_INTEGER, SHORT, UNSIGNED_SHORT, STRING, POINT2, POINT3,
      QUATERNION, MATRIX3, COLOR, COLORA, NIOBJECT_POINTER, ENTITY_POINTER;
  static NiFixedString ENTITY_INTERFACE;
  static NiFixedString COMPONENT_INTERFACE;
  static NiFixedString SCENE_ROOT_POINTER;

  static void CreateTypeNames();
  static void ReleaseTypeNames();
};
