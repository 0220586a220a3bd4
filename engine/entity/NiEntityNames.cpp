/*
 * Defines the shared name handles and gives the fifteen type names their text, which the ASCII
 * reader matches against the Class of each property. CreateTypeNames has to run before types are
 * compared. It and ReleaseTypeNames leave the three handles defined on their own lines untouched.
 */
#include "engine/entity/NiEntityNames.h"

NiFixedString NiEntityNames::FLOAT, NiEntityNames::BOOLEAN, NiEntityNames::INTEGER, NiEntityNames::UNSIGNED_INTEGER,
    NiEntityNames::SHORT, NiEntityNames::UNSIGNED_SHORT, NiEntityNames::STRING, NiEntityNames::POINT2,
    NiEntityNames::POINT3, NiEntityNames::QUATERNION, NiEntityNames::MATRIX3, NiEntityNames::COLOR,
    NiEntityNames::COLORA, NiEntityNames::NIOBJECT_POINTER, NiEntityNames::ENTITY_POINTER;
NiFixedString NiEntityNames::ENTITY_INTERFACE;
NiFixedString NiEntityNames::COMPONENT_INTERFACE;
NiFixedString NiEntityNames::SCENE_ROOT_POINTER;

void NiEntityNames::CreateTypeNames() {
  FLOAT = "Float";
  BOOLEAN = "Boolean";
  INTEGER = "Integer";
  UNSIGNED_INTEGER = "Unsigned Integer";
  SHORT = "Short";
  UNSIGNED_SHORT = "Unsigned Short";
  STRING = "String";
  POINT2 = "Point2";
  POINT3 = "Point3";
  QUATERNION = "Quaternion";
  MATRIX3 = "Matrix3";
  COLOR = "Color (RGB)";
  COLORA = "Color (RGBA)";
  NIOBJECT_POINTER = "NiObject Pointer";
  ENTITY_POINTER = "Entity Pointer";
}

void NiEntityNames::ReleaseTypeNames() {
  // The list holds addresses because the elements of a braced list are const; the loop has to
  // write to the statics themselves.
  for (NiFixedString* name : {&FLOAT, &BOOLEAN, &INTEGER, &UNSIGNED_INTEGER, &SHORT, &UNSIGNED_SHORT, &STRING, &POINT2,
                              &POINT3, &QUATERNION, &MATRIX3, &COLOR, &COLORA, &NIOBJECT_POINTER, &ENTITY_POINTER})
    *name = NiFixedString();
}
