/*
 * Picks the collision routine for a pair of bounding volumes, or for a volume and a triangle, from
 * tables indexed by the volumes' kinds. It also makes volumes from streams, bounds and point sets.
 * The tables start out empty and must be filled before use; a missing entry means no intersection,
 * not an error. A pair needs only one entry, because the lookup also tries the reversed order and
 * swaps the arguments to match.
 */
#include "engine/collision/NiBoundingVolume.h"

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiBound.h"

// The first volume's kind picks the row and the second's the column. The empty initializer makes
// every entry null, which the lookups test for.
NiBoundingVolume::TestFunction NiBoundingVolume::ms_aTestTable[KIND_COUNT * KIND_COUNT] = {};
NiBoundingVolume::FindFunction NiBoundingVolume::ms_aFindTable[KIND_COUNT * KIND_COUNT] = {};
NiBoundingVolume::TriTestFunction NiBoundingVolume::ms_aTriTestTable[KIND_COUNT] = {};
NiBoundingVolume::TriFindFunction NiBoundingVolume::ms_aTriFindTable[KIND_COUNT] = {};
NiBoundingVolume::LoadFunction NiBoundingVolume::ms_aLoadTable[KIND_COUNT] = {};

namespace {

// The sign is checked before the cast, as a negative kind would turn into a large unsigned number.
bool IsKind(int iKind) { return iKind >= 0 && static_cast<uint32_t>(iKind) < NiBoundingVolume::KIND_COUNT; }

}  // namespace

// The kind must come first in the stream, because CreateFromStream reads it to choose the loader
// for the rest.
void NiBoundingVolume::SaveToStream(NiNIFStream& kStream) const { kStream.WriteValue(static_cast<uint32_t>(GetType())); }

NiBoundingVolume* NiBoundingVolume::CreateFromStream(NiNIFStream& kStream) {
  uint32_t uiKind = 0;
  if (!kStream.ReadValue(uiKind)) return nullptr;
  // The number comes from the file, so it is checked against the table size before it is used as
  // an index. A kind in range without a registered loader is refused in the same way.
  LoadFunction pfnLoad = uiKind < KIND_COUNT ? ms_aLoadTable[uiKind] : nullptr;
  if (!pfnLoad) {
    kStream.SetDamaged("Unknown bounding volume kind.");
    return nullptr;
  }
  return pfnLoad(kStream);
}

NiBoundingVolume* NiBoundingVolume::CreateSphereBV(const NiBound& kBound) {
  // No volume is made unless the collision library is running, so callers must be ready for null.
  if (!NiCollisionLibraryIsStarted()) return nullptr;
  return new NiSphereBV(kBound.m_fRadius, kBound.m_kCenter);
}

NiBoundingVolume* NiBoundingVolume::GetSharedSphereBV(const NiBound& kBound) {
  // There is one shared sphere, and each call overwrites it. The result holds only until the next
  // call, so it must not be kept, nor can two results be tested against each other.
  NiSphereBV* pkShared = NiCollisionLibrarySharedSphere();
  if (!pkShared) return nullptr;
  NiSphere kSphere;
  kSphere.m_kCenter = kBound.m_kCenter;
  kSphere.m_fRadius = kBound.m_fRadius;
  pkShared->SetSphere(kSphere);
  return pkShared;
}

NiBoundingVolume* NiBoundingVolume::CreateBoxBV(uint16_t usCount, const NiPoint3* pkPoints) {
  // An empty point set has no box, so it gives null instead of reaching CreateFromPoints.
  if (!NiCollisionLibraryIsStarted() || usCount == 0 || !pkPoints) return nullptr;
  NiBox kBox;
  kBox.CreateFromPoints(usCount, pkPoints);
  NiBoxBV* pkBox = new NiBoxBV;
  pkBox->SetBox(kBox);
  return pkBox;
}

bool NiBoundingVolume::TestIntersect(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1,
                                     const NiPoint3& kV1) {
  int iKind0 = kBV0.GetType(), iKind1 = kBV1.GetType();
  if (!IsKind(iKind0) || !IsKind(iKind1)) return false;
  if (TestFunction pfnTest = ms_aTestTable[iKind0 * KIND_COUNT + iKind1]) return pfnTest(fTime, kBV0, kV0, kBV1, kV1);
  // Tries the same pair the other way round. For kinds 0 and 1 the first lookup used entry 1 and
  // this one uses entry KIND_COUNT. Each velocity moves together with its volume.
  if (TestFunction pfnTest = ms_aTestTable[iKind1 * KIND_COUNT + iKind0]) return pfnTest(fTime, kBV1, kV1, kBV0, kV0);
  return false;
}

bool NiBoundingVolume::TestIntersect(NiBoundingVolume& kBV0, NiBoundingVolume& kBV1) {
  // Time zero and no velocity make this a test of the volumes where they stand.
  return TestIntersect(0.0f, kBV0, NiPoint3::ZERO, kBV1, NiPoint3::ZERO);
}

bool NiBoundingVolume::FindIntersect(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1,
                                     const NiPoint3& kV1, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals,
                                     NiPoint3& kNormal0, NiPoint3& kNormal1) {
  int iKind0 = kBV0.GetType(), iKind1 = kBV1.GetType();
  if (!IsKind(iKind0) || !IsKind(iKind1)) return false;
  if (FindFunction pfnFind = ms_aFindTable[iKind0 * KIND_COUNT + iKind1]) {
    return pfnFind(fTime, kBV0, kV0, kBV1, kV1, fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
  }
  if (FindFunction pfnFind = ms_aFindTable[iKind1 * KIND_COUNT + iKind0]) {
    // The two normals are swapped as well, so kNormal0 still belongs to kBV0 whichever order the
    // routine was registered in.
    return pfnFind(fTime, kBV1, kV1, kBV0, kV0, fIntrTime, kIntrPt, bCalcNormals, kNormal1, kNormal0);
  }
  // With no routine for the pair, the output arguments stay as the caller left them, so they mean
  // something only after a true result.
  return false;
}

bool NiBoundingVolume::TestTriIntersect(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0,
                                        const NiPoint3& kVert1, const NiPoint3& kVert2, const NiPoint3& kTriV) {
  int iKind = kBV.GetType();
  TriTestFunction pfnTest = IsKind(iKind) ? ms_aTriTestTable[iKind] : nullptr;
  // The null check comes first, so a kind that is out of range or has no routine gives false
  // without a call.
  return pfnTest && pfnTest(fTime, kBV, kV, kVert0, kVert1, kVert2, kTriV);
}

bool NiBoundingVolume::FindTriIntersect(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0,
                                        const NiPoint3& kVert1, const NiPoint3& kVert2, const NiPoint3& kTriV,
                                        float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                                        NiPoint3& kNormal1) {
  int iKind = kBV.GetType();
  // Only the volume has a kind, so a single index is enough and no reversed order has to be tried.
  TriFindFunction pfnFind = IsKind(iKind) ? ms_aTriFindTable[iKind] : nullptr;
  return pfnFind &&
         pfnFind(fTime, kBV, kV, kVert0, kVert1, kVert2, kTriV, fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}
