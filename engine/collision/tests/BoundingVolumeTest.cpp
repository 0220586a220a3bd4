/*
 * Checks bounding volumes in two groups: their byte records, and their behaviour in memory. The
 * stream tests load bytes through LoadVolume, look at the volume and the number of bytes consumed,
 * and in the round-trip cases save again and compare bytes. The others build volumes directly and
 * compare world updates, copies, fitted boxes and debug text with values worked out by hand.
 * Volumes made on the heap are held by VolumePtr or handed to a union, which then deletes them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "CollisionStreamSupport.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiTransform.h"

using scenetest::PutF32;
using collisiontest::RunLoad;

namespace {

using VolumePtr = std::unique_ptr<NiBoundingVolume>;

// Owns the loaded volume together with the outcome of the load. The pointer is null when
// CreateFromStream gave nothing, so check the result before using it.
struct Loaded {
  VolumePtr spVolume;
  collisiontest::LoadResult kResult;
};

// Reads one record, kind id included, as a file of the current version. A failed load does not
// throw; it shows in kResult.
Loaded LoadVolume(const vtest::Bytes& kBytes) {
  Loaded kLoaded;
  kLoaded.kResult = RunLoad(kBytes, NiNIFStream::CURRENT_VERSION,
                            [&](NiNIFStream& kStream) { kLoaded.spVolume.reset(NiBoundingVolume::CreateFromStream(kStream)); });
  return kLoaded;
}

vtest::Bytes SaveVolume(const NiBoundingVolume& kVolume) {
  return scenetest::Written([&](NiNIFStream& kStream) { kVolume.SaveToStream(kStream); });
}

// Copies the lines into strings while kLines is still alive, with "bv" as the prefix of the
// outermost volume.
std::vector<std::string> DebugLines(const NiBoundingVolume& kVolume) {
  NiDebugStringArray kLines;
  kVolume.AddDebugStrings("bv", kLines);
  std::vector<std::string> kText;
  for (uint32_t i = 0; i < kLines.GetSize(); ++i) kText.push_back(kLines.GetAt(i));
  return kText;
}

}  // namespace

// The size adds up as 8 for the union's kind and count, 20 for the sphere (kind, centre, radius)
// and 64 for the box (kind, centre, three axes, three extents), 92 in all.
TEST(NiBoundingVolumeStream, UnionOfSphereAndBoxIsNinetyTwoBytes) {
  vtest::Bytes kBytes = vtest::Fixture("engine/collision/tests/data/union-sphere-box.hex");
  ASSERT_EQ(kBytes.size(), 92u);
  Loaded kLoaded = LoadVolume(kBytes);
  ASSERT_FALSE(kLoaded.kResult.bFailed);
  EXPECT_EQ(kLoaded.kResult.uiConsumed, 92u);
  ASSERT_EQ(kLoaded.spVolume->GetType(), NiBoundingVolume::UNION_BV);
  // The downcasts here are unchecked, which is why the type is asserted first and why the children
  // are expected in file order.
  auto& kUnion = static_cast<NiUnionBV&>(*kLoaded.spVolume);
  ASSERT_EQ(kUnion.GetSize(), 2u);
  const NiSphere& kSphere = static_cast<NiSphereBV*>(kUnion.GetBoundingVolume(0))->GetSphere();
  EXPECT_EQ(kSphere.m_kCenter, NiPoint3(0, 0, 1));
  EXPECT_EQ(kSphere.m_fRadius, 2.5f);
  const NiBox& kBox = static_cast<NiBoxBV*>(kUnion.GetBoundingVolume(1))->GetBox();
  EXPECT_EQ(kBox.m_kCenter, NiPoint3(1, 2, 3));
  EXPECT_EQ(kBox.m_akAxis[1], NiPoint3(0, 1, 0));
  EXPECT_EQ(kBox.m_afExtent[2], 2.0f);
  EXPECT_EQ(SaveVolume(kUnion), kBytes);
}

// The reserved kind has a 48-byte record after its id, though a sphere needs 16. The whole record
// has to be consumed, or whatever follows would be read from the middle of it.
TEST(NiBoundingVolumeStream, ReservedKindLoadsAsASphereAndConsumesItsRecord) {
  Loaded kLoaded = LoadVolume(vtest::Fixture("engine/collision/tests/data/reserved-kind.hex"));
  ASSERT_FALSE(kLoaded.kResult.bFailed);
  EXPECT_EQ(kLoaded.kResult.uiConsumed, 4u + 48u);
  ASSERT_EQ(kLoaded.spVolume->GetType(), NiBoundingVolume::SPHERE_BV);
  const NiSphere& kSphere = static_cast<NiSphereBV&>(*kLoaded.spVolume).GetSphere();
  EXPECT_EQ(kSphere.m_kCenter, NiPoint3(1, 2, 3));
  EXPECT_EQ(kSphere.m_fRadius, 12.0f);
}

TEST(NiBoundingVolumeStream, UnionsNestedTooDeepFailTheLoad) {
  // Each level: kind union, one child; the innermost is a sphere.
  auto Nested = [](uint32_t uiLevels) {
    vtest::Bytes kBytes;
    // Kind 4 and count 1 as little-endian 32-bit values, 8 bytes a level.
    for (uint32_t i = 0; i < uiLevels; ++i) kBytes.insert(kBytes.end(), {4, 0, 0, 0, 1, 0, 0, 0});
    // Twenty zero bytes make the sphere: kind 0, centre at the origin, radius 0.
    kBytes.insert(kBytes.end(), 4 + 16, 0);
    return kBytes;
  };
  Loaded kShallow = LoadVolume(Nested(8));
  EXPECT_FALSE(kShallow.kResult.bFailed);
  // Eight levels of 8 bytes and the 20-byte sphere give 84, so the load read every level and the
  // sphere.
  EXPECT_EQ(kShallow.kResult.uiConsumed, 8u * 8u + 20u);
  // Far past the limit of 64 levels in NiUnionBV. The load must come back with a failure instead
  // of recursing 100000 deep.
  Loaded kDeep = LoadVolume(Nested(100000));
  EXPECT_TRUE(kDeep.kResult.bFailed);
}

// Reads two records back to back from one stream: a capsule that consumed the wrong number of
// bytes would spoil the half-space after it.
TEST(NiBoundingVolumeStream, CapsuleAndHalfSpaceRecords) {
  vtest::Bytes kBytes = vtest::Fixture("engine/collision/tests/data/capsule-halfspace.hex");
  VolumePtr spCapsule, spHalf;
  auto kResult = RunLoad(kBytes, NiNIFStream::CURRENT_VERSION, [&](NiNIFStream& kStream) {
    spCapsule.reset(NiBoundingVolume::CreateFromStream(kStream));
    spHalf.reset(NiBoundingVolume::CreateFromStream(kStream));
  });
  ASSERT_FALSE(kResult.bFailed);
  EXPECT_EQ(kResult.uiConsumed, kBytes.size());
  const NiCapsule& kCapsule = static_cast<NiCapsuleBV&>(*spCapsule).GetCapsule();
  EXPECT_EQ(kCapsule.m_kSegment, NiSegment(NiPoint3(-2, 0, 0), NiPoint3(4, 0, 0)));
  EXPECT_EQ(kCapsule.m_fRadius, 1.0f);
  const NiHalfSpaceBV& kHalf = static_cast<NiHalfSpaceBV&>(*spHalf);
  // The normal has length 2, so loading keeps a plane as stored and does not normalise it. The
  // byte comparison at the end depends on that.
  EXPECT_EQ(kHalf.GetPlane(), NiPlane(NiPoint3(0, 2, 0), 4.0f));
  EXPECT_EQ(kHalf.GetCenter(), NiPoint3(1, 2, 3));
  vtest::Bytes kSaved = SaveVolume(*spCapsule);
  vtest::Bytes kHalfBytes = SaveVolume(*spHalf);
  kSaved.insert(kSaved.end(), kHalfBytes.begin(), kHalfBytes.end());
  EXPECT_EQ(kSaved, kBytes);
}

// Each case is built to get past the checks before the one it aims at, so that the failure has the
// intended cause.
TEST(NiBoundingVolumeStream, BadRecordsFailTheLoad) {
  struct Case {
    const char* pcName;
    vtest::Bytes kBytes;
  };
  vtest::Bytes kBadChild, kHugeCount, kBadKind;
  vtest::PutU32(kBadChild, 4);
  vtest::PutU32(kBadChild, 2);
  vtest::PutU32(kBadChild, 6);  // no such kind: its record length is unknown
  // With these 16 bytes the stream is long enough for a count of 2, so the count check passes and
  // the child's kind is what fails.
  for (int i = 0; i < 4; ++i) PutF32(kBadChild, 1.0f);
  vtest::PutU32(kHugeCount, 4);
  // At 4 bytes a child this count needs almost 16 GiB, while 4 bytes follow. The product does not
  // fit 32 bits either.
  vtest::PutU32(kHugeCount, 0xFFFFFFFF);
  vtest::PutU32(kHugeCount, 0);
  vtest::PutU32(kBadKind, 9);
  // One sphere more than the union's array holds.
  vtest::Bytes kTooMany;
  vtest::PutU32(kTooMany, 4);
  // The records really are in the stream, 20 bytes each, so the check against the file size passes
  // and the capacity check has to refuse the count.
  vtest::PutU32(kTooMany, 65536);
  for (int i = 0; i < 65536; ++i) {
    vtest::PutU32(kTooMany, 0);
    for (int j = 0; j < 4; ++j) PutF32(kTooMany, 1.0f);
  }
  const Case akCases[] = {{"union child of kind 6", kBadChild},
                          {"union count beyond the file", kHugeCount},
                          {"unknown kind", kBadKind},
                          {"union of 65536 children", kTooMany}};
  for (const Case& kCase : akCases) {
    Loaded kLoaded = LoadVolume(kCase.kBytes);
    EXPECT_TRUE(kLoaded.kResult.bFailed) << kCase.pcName;
  }
  // An unknown kind gives no volume at all. For the union cases just the failure is checked, not
  // what the pointer holds.
  EXPECT_EQ(LoadVolume(kBadKind).spVolume, nullptr);
}

// The corners of a 4 x 2 x 1 box turned 30 degrees about z and centred on
// (1, 2, 3): the fitted box has the box's own axes (either sign, in any
// order) with half extents 2, 1 and 0.5 along them, and its centre.
TEST(NiBoundingVolume, FitsARotatedBoxToItsCorners) {
  const float fCos = 0.8660254f, fSin = 0.5f;
  const NiPoint3 akAxes[3] = {NiPoint3(fCos, fSin, 0), NiPoint3(-fSin, fCos, 0), NiPoint3(0, 0, 1)};
  const float afHalf[3] = {2.0f, 1.0f, 0.5f};
  const NiPoint3 kCenter(1, 2, 3);
  std::vector<NiPoint3> kCorners;
  for (int i = 0; i < 8; ++i) {
    NiPoint3 kCorner = kCenter;
    // Bit a of i picks the side along axis a: i = 5 is binary 101, which gives +2 on axis 0, -1 on
    // axis 1 and +0.5 on axis 2.
    for (int a = 0; a < 3; ++a) kCorner += akAxes[a] * ((i >> a) & 1 ? afHalf[a] : -afHalf[a]);
    kCorners.push_back(kCorner);
  }
  NiBox kFit;
  kFit.CreateFromPoints(static_cast<uint16_t>(kCorners.size()), kCorners.data());
  EXPECT_NEAR((kFit.m_kCenter - kCenter).Length(), 0.0f, 1e-4f);
  for (int a = 0; a < 3; ++a) {
    SCOPED_TRACE(a);
    int iMatch = -1;
    for (int f = 0; f < 3; ++f) {
      // The absolute dot product of two unit axes is 1 when they are parallel, whichever way they
      // point, so sign and order do not matter.
      if (std::fabs(std::fabs(kFit.m_akAxis[f].Dot(akAxes[a])) - 1.0f) < 1e-4f) iMatch = f;
    }
    // Must stop the test when no axis matched, because iMatch would be -1 and is used as an index
    // next.
    ASSERT_GE(iMatch, 0);
    EXPECT_NEAR(kFit.m_afExtent[iMatch], afHalf[a], 1e-4f);
  }
}

// Carries a volume of each kind through one transform that scales by 2, turns, then moves by 10
// along x. The world volume starts out different from the model volume, so the expected values can
// come from the update alone.
TEST(NiBoundingVolume, WorldUpdateCarriesEachKind) {
  NiTransform kTransform;
  kTransform.m_Rotate.SetRotationAboutZ(1.5707964f);  // (1, 0, 0) -> (0, -1, 0)
  kTransform.m_Translate = NiPoint3(10, 0, 0);
  kTransform.m_fScale = 2.0f;
  auto Near = [](const NiPoint3& kA, const NiPoint3& kB) { return (kA - kB).Length() < 1e-5f; };

  NiSphereBV kSphere(1.5f, NiPoint3(1, 0, 0)), kWorldSphere;
  kWorldSphere.UpdateWorldData(kSphere, kTransform);
  // The centre (1, 0, 0) scales to (2, 0, 0), turns to (0, -2, 0) and moves to (10, -2, 0); the
  // radius 1.5 doubles to 3.
  EXPECT_TRUE(Near(kWorldSphere.GetSphere().m_kCenter, NiPoint3(10, -2, 0)));
  EXPECT_EQ(kWorldSphere.GetSphere().m_fRadius, 3.0f);

  NiBoxBV kBox(NiPoint3(1, 2, 3), NiPoint3(1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)), kWorldBox;
  kWorldBox.UpdateWorldData(kBox, kTransform);
  EXPECT_TRUE(Near(kWorldBox.GetBox().m_kCenter, NiPoint3(10, -2, 0)));
  // Axes turn but stay unit length; the scale goes into the extents, 3 becoming 6.
  EXPECT_TRUE(Near(kWorldBox.GetBox().m_akAxis[0], NiPoint3(0, -1, 0)));
  EXPECT_EQ(kWorldBox.GetBox().m_afExtent[2], 6.0f);

  // Radius 1 and extent 3 leave a half segment of 2, from (-2, 0, 0) with direction (4, 0, 0).
  // Doubled and turned, the origin becomes (0, 4, 0) plus the move, and the direction (0, -8, 0).
  NiCapsuleBV kCapsule(1.0f, 3.0f, NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)), kWorldCapsule;
  kWorldCapsule.UpdateWorldData(kCapsule, kTransform);
  EXPECT_EQ(kWorldCapsule.GetRadius(), 2.0f);
  EXPECT_TRUE(Near(kWorldCapsule.GetCapsule().m_kSegment.m_kOrigin, NiPoint3(10, 4, 0)));
  EXPECT_TRUE(Near(kWorldCapsule.GetCapsule().m_kSegment.m_kDirection, NiPoint3(0, -8, 0)));

  NiHalfSpaceBV kHalf(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)), kWorldHalf(NiPoint3(7, 7, 7), NiPoint3(0, 0, 1));
  kWorldHalf.UpdateWorldData(kHalf, kTransform);
  EXPECT_TRUE(Near(kWorldHalf.GetPlane().m_kNormal, NiPoint3(0, -1, 0)));
  // The plane moved along x, at right angles to its new normal (0, -1, 0), so the constant stays
  // 0.
  EXPECT_NEAR(kWorldHalf.GetPlane().m_fConstant, 0.0f, 1e-5f);
  EXPECT_EQ(kWorldHalf.GetCenter(), NiPoint3(7, 7, 7));  // the reference point stays

  NiUnionBV kUnion;
  // The union deletes its children, so it gets a heap clone and not the sphere on the stack.
  kUnion.AddBoundingVolume(kSphere.Clone());
  // Create supplies a child of the same kind in the same slot, which UpdateWorldData needs in
  // order to have something to fill.
  VolumePtr spWorldUnion(kUnion.Create());
  spWorldUnion->UpdateWorldData(kUnion, kTransform);
  EXPECT_EQ(*static_cast<NiUnionBV&>(*spWorldUnion).GetBoundingVolume(0), kWorldSphere);
}

TEST(NiBoundingVolume, CopyCloneAndEquality) {
  NiUnionBV kUnion;
  kUnion.AddBoundingVolume(new NiSphereBV(2.0f));
  kUnion.AddBoundingVolume(new NiCapsuleBV(1.0f, 1.0f));
  VolumePtr spClone(kUnion.Clone());
  EXPECT_TRUE(*spClone == kUnion);
  // Were the copy not refused, the union would lose its children and differ from the clone made
  // before.
  kUnion.Copy(NiSphereBV(5.0f));  // another kind: ignored
  EXPECT_TRUE(*spClone == kUnion);
  NiUnionBV kCopy;
  kCopy.Copy(kUnion);
  EXPECT_TRUE(kCopy == kUnion);
  EXPECT_FALSE(kCopy == NiSphereBV(2.0f));

  // A capsule whose extent equals its radius has no segment length.
  const NiCapsuleBV& kBall = *static_cast<NiCapsuleBV*>(kUnion.GetBoundingVolume(1));
  EXPECT_EQ(kBall.GetCapsule().m_kSegment.m_kDirection, NiPoint3::ZERO);

  NiHalfSpaceBV kHalf;
  // The direction (0, 0, 2) is normalised by this constructor, giving the constant 3 at (0, 0, 3).
  // Copy takes the plane but leaves the centre of kHalf alone.
  kHalf.Copy(NiHalfSpaceBV(NiPoint3(0, 0, 3), NiPoint3(0, 0, 2)));
  EXPECT_EQ(kHalf.GetPlane(), NiPlane(NiPoint3(0, 0, 1), 3.0f));
  EXPECT_EQ(kHalf.GetCenter(), NiPoint3::ZERO);
  EXPECT_TRUE(kHalf == NiHalfSpaceBV(NiPoint3(5, 5, 3), NiPoint3(0, 0, 1)));  // the centre does not count
}

// Adding the same pointer twice and adding null must both leave the size alone. pkA is deleted by
// its removal and must not be touched afterwards.
TEST(NiUnionBV, SlotsFillAndEmpty) {
  NiUnionBV kUnion;
  NiBoundingVolume* pkA = new NiSphereBV;
  NiBoundingVolume* pkB = new NiSphereBV(2.0f);
  NiBoundingVolume* pkC = new NiSphereBV(3.0f);
  kUnion.AddBoundingVolume(pkA);
  kUnion.AddBoundingVolume(pkA);
  kUnion.AddBoundingVolume(nullptr);
  kUnion.AddBoundingVolume(pkB);
  EXPECT_EQ(kUnion.GetSize(), 2u);
  kUnion.RemoveBoundingVolume(pkA);
  EXPECT_EQ(kUnion.GetSize(), 2u);
  // The new volume goes into the hole in slot 0 instead of a third slot, so an index can come to
  // mean another volume after a removal.
  kUnion.AddBoundingVolume(pkC);
  EXPECT_EQ(kUnion.GetBoundingVolume(0), pkC);
  EXPECT_EQ(kUnion.GetSize(), 2u);
}

TEST(NiBoundingVolume, DebugLines) {
  // 1.239 appears as 1.23: the text is cut after two decimals, not rounded to 1.24.
  EXPECT_EQ(DebugLines(NiSphereBV(1.239f, NiPoint3(1, 2, 3))),
            (std::vector<std::string>{"bv = SPHERE_BV", "     center = (1,2,3)", "     radius = 1.23"}));
  NiUnionBV kUnion;
  EXPECT_EQ(DebugLines(kUnion), std::vector<std::string>{"bv = UNION_BV"});
  kUnion.AddBoundingVolume(new NiBoxBV);
  kUnion.AddBoundingVolume(new NiHalfSpaceBV);
  EXPECT_EQ(DebugLines(kUnion),
            (std::vector<std::string>{"bv = UNION_BV", "   child 0 = BOX_BV", "   child 1 = HALFSPACE_BV"}));
  EXPECT_EQ(DebugLines(NiCapsuleBV()), std::vector<std::string>{"bv = CAPSULE_BV"});
}

TEST(NiBoxBV, FeatureNormals) {
  NiBoxBV kBox;
  // One sign per box axis picks the feature: one non-zero sign a face, two an edge, three a
  // corner.
  struct Case {
    int aiSign[3];
    NiPoint3 kDir, kNormal;
  };
  const float fR = 0.70710677f;
  const Case akCases[] = {
      {{1, 0, 0}, NiPoint3(1, 0, 0), NiPoint3(1, 0, 0)},
      {{1, -1, 0}, NiPoint3(1, 1, 0), NiPoint3(fR, -fR, 0)},
      {{1, -1, 0}, NiPoint3(1, 0, 0), NiPoint3(1, 0, 0)},  // axis 1 is perpendicular to the direction
      {{1, 1, 1}, NiPoint3(0, 0, 0), NiPoint3(0.57735026f, 0.57735026f, 0.57735026f)},
      {{0, 0, 0}, NiPoint3(1, 1, 1), NiPoint3(0, 0, 0)},
  };
  for (const Case& kCase : akCases) {
    // Signs (1, -1, 0) sum to x minus y, normalised to 0.7071 each. With the direction along x,
    // the y axis drops out and x remains. A zero direction drops nothing, and three zero signs
    // give a zero normal.
    NiPoint3 kNormal = kBox.GetFeatureNormal(kCase.aiSign[0], kCase.aiSign[1], kCase.aiSign[2], kCase.kDir);
    EXPECT_NEAR((kNormal - kCase.kNormal).Length(), 0.0f, 1e-6f);
  }
}

TEST(NiBoundingVolume, Conversions) {
  NiBound kBound;
  kBound.m_kCenter = NiPoint3(1, 2, 3);
  kBound.m_fRadius = 4.0f;
  VolumePtr spSphere(NiBoundingVolume::CreateSphereBV(kBound));
  EXPECT_EQ(*spSphere, NiSphereBV(4.0f, NiPoint3(1, 2, 3)));
  NiBoundingVolume* pkShared = NiBoundingVolume::GetSharedSphereBV(kBound);
  EXPECT_EQ(*pkShared, *spSphere);
  kBound.m_fRadius = 1.0f;
  // One shared volume answers both calls, so its contents had to be compared before this line. Do
  // not keep the pointer across calls.
  EXPECT_EQ(NiBoundingVolume::GetSharedSphereBV(kBound), pkShared);
  EXPECT_EQ(NiBoundingVolume::CreateBoxBV(0, &kBound.m_kCenter), nullptr);

  // Flat in z: world axes, centred on the middle of the ranges.
  const NiPoint3 akFlat[] = {NiPoint3(0, 0, 5), NiPoint3(4, 0, 5), NiPoint3(0, 2, 5), NiPoint3(0, 0.5f, 5)};
  VolumePtr spFlat(NiBoundingVolume::CreateBoxBV(4, akFlat));
  const NiBox& kFlat = static_cast<NiBoxBV&>(*spFlat).GetBox();
  // The x range 0 to 4 gives centre 2 and half extent 2. The z range is empty, yet its extent
  // below is 0.1, so a flat set still gets a box with some thickness.
  EXPECT_EQ(kFlat.m_kCenter, NiPoint3(2, 1, 5));
  EXPECT_EQ(kFlat.m_akAxis[2], NiPoint3(0, 0, 1));
  EXPECT_EQ(kFlat.m_afExtent[0], 2.0f);
  EXPECT_EQ(kFlat.m_afExtent[2], 0.1f);

  // A solid point set: every point lies in the fitted box, some on each face.
  std::vector<NiPoint3> kPoints;
  // Bits of i choose between two values on each coordinate, giving the eight corners; the extra
  // point after them lies inside and must not change the box.
  for (int i = 0; i < 8; ++i) kPoints.push_back(NiPoint3(i & 1 ? 3.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 0.5f : 0.0f));
  kPoints.push_back(NiPoint3(0.2f, 0.1f, 0.3f));
  NiBox kFit;
  kFit.CreateFromPoints(static_cast<uint16_t>(kPoints.size()), kPoints.data());
  for (int i = 0; i < 3; ++i) {
    float fLow = 1e30f, fHigh = -1e30f;
    for (const NiPoint3& kP : kPoints) {
      // Measured from the box's centre, the projections must reach exactly one extent each way. A
      // box too large or off centre fails as surely as one too small.
      float fProj = kFit.m_akAxis[i].Dot(kP - kFit.m_kCenter);
      fLow = std::min(fLow, fProj);
      fHigh = std::max(fHigh, fProj);
    }
    EXPECT_NEAR(fLow, -kFit.m_afExtent[i], 1e-4f);
    EXPECT_NEAR(fHigh, kFit.m_afExtent[i], 1e-4f);
  }
}
