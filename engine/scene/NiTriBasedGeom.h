#pragma once
// The common base of triangle geometry: its record lets kind tests tell
// triangle shapes and strips from lines and particles.
#include <cstdint>

#include "engine/scene/NiGeometry.h"

class NiTriBasedGeom : public NiGeometry {
  NiDeclareTypeRecord

 public:
  // The three vertices of a triangle; false for a triangle the data do not
  // hold.
  bool GetTriangle(uint16_t usTriangle, NiPoint3*& pkP0, NiPoint3*& pkP1, NiPoint3*& pkP2) const;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiTriBasedGeom() = default;
  explicit NiTriBasedGeom(NiGeometryData* pkData) : NiGeometry(pkData) {}
};
