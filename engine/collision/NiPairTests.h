/*
 * Declares the test and find functions for pairs of volume kinds and for a volume against a
 * triangle. Four macros hold the signatures, so that functions of one form share one type. The
 * test forms only answer, while the find forms also give the time, the point and, on request, the
 * normals of the contact.
 */
#pragma once
// The pair routines the library start-up puts into the dispatch tables; the
// first volume is of the first kind named. Their arguments are those of the
// dispatchers of NiBoundingVolume.
#include "engine/collision/NiBoundingVolume.h"

// Serves for a declaration when a semicolon follows and for a definition when a body follows. The
// bodies use the parameter names given here, so renaming one means changing the bodies as well.
#define NI_PAIR_TEST(name) \
  bool name(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1, const NiPoint3& kV1)
#define NI_PAIR_FIND(name)                                                                                     \
  bool name(float fTime, NiBoundingVolume& kBV0, const NiPoint3& kV0, NiBoundingVolume& kBV1, const NiPoint3& kV1, \
            float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0, NiPoint3& kNormal1)
// The three vertices share the one velocity kTriV, so the triangle moves without turning or
// changing shape.
#define NI_TRI_TEST(name)                                                                                \
  bool name(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0, const NiPoint3& kVert1, \
            const NiPoint3& kVert2, const NiPoint3& kTriV)
#define NI_TRI_FIND(name)                                                                                \
  bool name(float fTime, NiBoundingVolume& kBV, const NiPoint3& kV, const NiPoint3& kVert0, const NiPoint3& kVert1, \
            const NiPoint3& kVert2, const NiPoint3& kTriV, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, \
            NiPoint3& kNormal0, NiPoint3& kNormal1)

namespace NiPairTests {

NI_PAIR_TEST(UnionOtherTest);
NI_PAIR_FIND(UnionOtherFind);
NI_PAIR_TEST(UnionUnionTest);
NI_PAIR_FIND(UnionUnionFind);
NI_TRI_TEST(UnionTriTest);
NI_TRI_FIND(UnionTriFind);

NI_PAIR_TEST(HalfSpaceSphereTest);
NI_PAIR_FIND(HalfSpaceSphereFind);
NI_PAIR_TEST(HalfSpaceBoxTest);
NI_PAIR_FIND(HalfSpaceBoxFind);
NI_PAIR_TEST(HalfSpaceCapsuleTest);
NI_PAIR_FIND(HalfSpaceCapsuleFind);
NI_PAIR_TEST(HalfSpaceHalfSpaceTest);
NI_PAIR_FIND(HalfSpaceHalfSpaceFind);
NI_TRI_TEST(HalfSpaceTriTest);
NI_TRI_FIND(HalfSpaceTriFind);

NI_PAIR_TEST(SphereSphereTest);
NI_PAIR_FIND(SphereSphereFind);
NI_TRI_TEST(SphereTriTest);
NI_TRI_FIND(SphereTriFind);
// The capsule has to be kBV0 and the sphere kBV1: the body casts them to these classes without a
// check.
NI_PAIR_TEST(CapsuleSphereTest);
NI_PAIR_FIND(CapsuleSphereFind);
NI_PAIR_TEST(CapsuleCapsuleTest);
NI_PAIR_FIND(CapsuleCapsuleFind);
NI_TRI_TEST(CapsuleTriTest);
NI_TRI_FIND(CapsuleTriFind);

NI_PAIR_TEST(BoxSphereTest);
NI_PAIR_FIND(BoxSphereFind);
NI_PAIR_TEST(BoxCapsuleTest);
NI_PAIR_FIND(BoxCapsuleFind);
NI_PAIR_TEST(BoxBoxTest);
NI_PAIR_FIND(BoxBoxFind);
NI_TRI_TEST(BoxTriTest);
NI_TRI_FIND(BoxTriFind);

}  // namespace NiPairTests
