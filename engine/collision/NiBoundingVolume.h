#pragma once
// The space an object occupies for collision: a sphere, an oriented box, a
// capsule, a union of volumes or a half-space. Every pair question goes
// through the static tests, which pick the routine for the two kinds from
// tables the library start-up fills.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiBound;
class NiDebugStringArray;
class NiNIFStream;
class NiPoint3;
class NiTransform;

class NiBoundingVolume : public NiMemObject {
 public:
  enum Kind : int { SPHERE_BV = 0, BOX_BV = 1, CAPSULE_BV = 2, RESERVED_BV = 3, UNION_BV = 4, HALFSPACE_BV = 5 };
  static constexpr uint32_t KIND_COUNT = 6;

  virtual ~NiBoundingVolume() = default;

  // The kind's record after its kind id.
  virtual void LoadFromStream(NiNIFStream&) {}
  // The kind id, then the kind's record.
  virtual void SaveToStream(NiNIFStream& kStream) const;
  virtual int GetType() const { return -1; }
  // The slot of a union's child that made its last successful test.
  virtual uint32_t GetHitChildIndex() const { return 0; }
  // Becomes the model volume carried through the transform.
  virtual void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) = 0;
  // A default volume of the same kind (a union: of the same children).
  virtual NiBoundingVolume* Create() const = 0;
  virtual NiBoundingVolume* Clone() const = 0;
  // Takes the values of a volume of the same kind.
  virtual void Copy(const NiBoundingVolume& kOther) = 0;
  virtual bool operator==(const NiBoundingVolume& kOther) const = 0;
  bool operator!=(const NiBoundingVolume& kOther) const { return !(*this == kOther); }
  virtual void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const = 0;

  // Reads a kind id and the kind's record. An unknown kind gives null and
  // fails the load: what follows it cannot be read.
  static NiBoundingVolume* CreateFromStream(NiNIFStream& kStream);
  // Null until the library has started.
  static NiBoundingVolume* CreateSphereBV(const NiBound& kBound);
  // One sphere kept by the library, overwritten by every call; the caller
  // neither keeps nor deletes it.
  static NiBoundingVolume* GetSharedSphereBV(const NiBound& kBound);
  // The box fitted to the points; null for no points.
  static NiBoundingVolume* CreateBoxBV(uint16_t usCount, const NiPoint3* pkPoints);

  // Moving tests over the step fTime: each volume moves with its velocity.
  // A find gives the first contact time (0 when already touching), a contact
  // point and, when asked, the outward normals of each side. A pair without
  // a routine (or before the library starts) answers false.
  static bool TestIntersect(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1,
                            const NiPoint3& kV1);
  // Two volumes at rest, as they are now.
  static bool TestIntersect(NiBoundingVolume& kBV0, NiBoundingVolume& kBV1);
  static bool FindIntersect(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1,
                            const NiPoint3& kV1, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals,
                            NiPoint3& kNormal0, NiPoint3& kNormal1);
  // The volume against a triangle; normal 0 is the volume's.
  static bool TestTriIntersect(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0,
                               const NiPoint3& kVert1, const NiPoint3& kVert2, const NiPoint3& kTriV);
  static bool FindTriIntersect(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0,
                               const NiPoint3& kVert1, const NiPoint3& kVert2, const NiPoint3& kTriV,
                               float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                               NiPoint3& kNormal1);

  using TestFunction = bool (*)(float, NiBoundingVolume&, const NiPoint3&, NiBoundingVolume&, const NiPoint3&);
  using FindFunction = bool (*)(float, NiBoundingVolume&, const NiPoint3&, NiBoundingVolume&, const NiPoint3&,
                                float&, NiPoint3&, bool, NiPoint3&, NiPoint3&);
  using TriTestFunction = bool (*)(float, NiBoundingVolume&, const NiPoint3&, const NiPoint3&, const NiPoint3&,
                                   const NiPoint3&, const NiPoint3&);
  using TriFindFunction = bool (*)(float, NiBoundingVolume&, const NiPoint3&, const NiPoint3&, const NiPoint3&,
                                   const NiPoint3&, const NiPoint3&, float&, NiPoint3&, bool, NiPoint3&,
                                   NiPoint3&);
  using LoadFunction = NiBoundingVolume* (*)(NiNIFStream&);

  // The tables, filled by the library start-up and cleared by its shut-down.
  static TestFunction ms_aTestTable[KIND_COUNT * KIND_COUNT];
  static FindFunction ms_aFindTable[KIND_COUNT * KIND_COUNT];
  static TriTestFunction ms_aTriTestTable[KIND_COUNT];
  static TriFindFunction ms_aTriFindTable[KIND_COUNT];
  static LoadFunction ms_aLoadTable[KIND_COUNT];
};
