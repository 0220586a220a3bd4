// A union meets another volume when one of its children does; the first
// child in slot order that meets it answers.
#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiUnionBV.h"

namespace NiPairTests {

// kBV0 must be the union, since the cast is unchecked. The child stands in for it under the same
// kV0.
NI_PAIR_TEST(UnionOtherTest) {
  NiUnionBV& kUnion = static_cast<NiUnionBV&>(kBV0);
  for (uint32_t i = 0; i < kUnion.GetSize(); ++i) {
    NiBoundingVolume* pkChild = kUnion.GetBoundingVolume(i);
    if (pkChild && NiBoundingVolume::TestIntersect(fTime, *pkChild, kV0, kBV1, kV1)) {
      // Set on a hit alone; after a miss the index still names the child of an earlier hit, or 0,
      // so read it after a true result.
      kUnion.SetHitChildIndex(i);
      return true;
    }
  }
  return false;
}

// Time, point and normals come from the first child in slot order that hits, so with children
// hitting at 0.8 and 0.3 in slots 0 and 1 the answer is 0.8.
NI_PAIR_FIND(UnionOtherFind) {
  NiUnionBV& kUnion = static_cast<NiUnionBV&>(kBV0);
  for (uint32_t i = 0; i < kUnion.GetSize(); ++i) {
    NiBoundingVolume* pkChild = kUnion.GetBoundingVolume(i);
    if (pkChild && NiBoundingVolume::FindIntersect(fTime, *pkChild, kV0, kBV1, kV1, fIntrTime, kIntrPt, bCalcNormals,
                                                   kNormal0, kNormal1)) {
      kUnion.SetHitChildIndex(i);
      return true;
    }
  }
  return false;
}

// Pairs run through the slots of kUnion1 before the next child of kUnion0: if (0, 2) and (1, 0)
// both meet, (0, 2) is recorded.
NI_PAIR_TEST(UnionUnionTest) {
  NiUnionBV& kUnion0 = static_cast<NiUnionBV&>(kBV0);
  NiUnionBV& kUnion1 = static_cast<NiUnionBV&>(kBV1);
  for (uint32_t i = 0; i < kUnion0.GetSize(); ++i) {
    NiBoundingVolume* pkChild0 = kUnion0.GetBoundingVolume(i);
    // An empty slot in kUnion0 fails the condition at once, so pkChild0 is not dereferenced.
    for (uint32_t j = 0; pkChild0 && j < kUnion1.GetSize(); ++j) {
      NiBoundingVolume* pkChild1 = kUnion1.GetBoundingVolume(j);
      if (pkChild1 && NiBoundingVolume::TestIntersect(fTime, *pkChild0, kV0, *pkChild1, kV1)) {
        kUnion0.SetHitChildIndex(i);
        kUnion1.SetHitChildIndex(j);
        return true;
      }
    }
  }
  return false;
}

NI_PAIR_FIND(UnionUnionFind) {
  NiUnionBV& kUnion0 = static_cast<NiUnionBV&>(kBV0);
  NiUnionBV& kUnion1 = static_cast<NiUnionBV&>(kBV1);
  for (uint32_t i = 0; i < kUnion0.GetSize(); ++i) {
    NiBoundingVolume* pkChild0 = kUnion0.GetBoundingVolume(i);
    for (uint32_t j = 0; pkChild0 && j < kUnion1.GetSize(); ++j) {
      NiBoundingVolume* pkChild1 = kUnion1.GetBoundingVolume(j);
      if (pkChild1 && NiBoundingVolume::FindIntersect(fTime, *pkChild0, kV0, *pkChild1, kV1, fIntrTime, kIntrPt,
                                                      bCalcNormals, kNormal0, kNormal1)) {
        // Both unions learn their own half of the pair, so the caller can find the two children
        // that met.
        kUnion0.SetHitChildIndex(i);
        kUnion1.SetHitChildIndex(j);
        return true;
      }
    }
  }
  return false;
}

NI_TRI_TEST(UnionTriTest) {
  NiUnionBV& kUnion = static_cast<NiUnionBV&>(kBV);
  for (uint32_t i = 0; i < kUnion.GetSize(); ++i) {
    NiBoundingVolume* pkChild = kUnion.GetBoundingVolume(i);
    if (pkChild && NiBoundingVolume::TestTriIntersect(fTime, *pkChild, kV, kVert0, kVert1, kVert2, kTriV)) {
      kUnion.SetHitChildIndex(i);
      return true;
    }
  }
  return false;
}

// As with volume pairs, the search ends at the first child that hits, and the outputs are that
// child's.
NI_TRI_FIND(UnionTriFind) {
  NiUnionBV& kUnion = static_cast<NiUnionBV&>(kBV);
  for (uint32_t i = 0; i < kUnion.GetSize(); ++i) {
    NiBoundingVolume* pkChild = kUnion.GetBoundingVolume(i);
    if (pkChild && NiBoundingVolume::FindTriIntersect(fTime, *pkChild, kV, kVert0, kVert1, kVert2, kTriV, fIntrTime,
                                                      kIntrPt, bCalcNormals, kNormal0, kNormal1)) {
      kUnion.SetHitChildIndex(i);
      return true;
    }
  }
  return false;
}

}  // namespace NiPairTests
