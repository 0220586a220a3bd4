/*
 * Answers whether two moving scene objects touch within a time step, choosing the geometry by what
 * each object's collision data holds. The volume routines make a single call on two world volumes
 * or, when neither object has a volume, on the two world bounds. The volume-against-triangles
 * routines first refresh the world data of both sides and then run through the triangles, while
 * the triangle-pair routines read the world vertices as they stand. The triangle find forms hand
 * each hit to HandleCollision, whose answer steers the loop. The triangle routines only ever set
 * bCollided to true, so the caller has to clear it beforehand.
 */
#include "engine/collision/NiPairRoutines.h"

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiMovingTrianglePair.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiBound.h"

namespace {

// Null for a null object and for a collision object of another class, so callers need just one
// check on the result.
NiCollisionData* CollisionDataOf(NiAVObject* pkObject) {
  return pkObject ? NiDynamicCast<NiCollisionData>(pkObject->GetCollisionObject()) : nullptr;
}

// The two volumes to test, or false when neither object has one.
bool ChooseVolumes(NiAVObject& kObject0, NiCollisionData& kData0, NiAVObject& kObject1, NiCollisionData& kData1,
                   NiBoundingVolume*& pkBV0, NiBoundingVolume*& pkBV1) {
  // The model-space volume is the sign that a side has a volume of its own; the world-space one is
  // what gets tested. At most one side falls back to the shared sphere, because with no volume on
  // either side the function returns false, so the two results never both stand on that one
  // sphere.
  if (kData0.GetModelSpaceABV()) {
    pkBV0 = kData0.GetWorldSpaceABV();
    pkBV1 = kData1.GetModelSpaceABV() ? kData1.GetWorldSpaceABV()
                                      : NiBoundingVolume::GetSharedSphereBV(kObject1.GetWorldBound());
  } else if (kData1.GetModelSpaceABV()) {
    pkBV1 = kData1.GetWorldSpaceABV();
    pkBV0 = NiBoundingVolume::GetSharedSphereBV(kObject0.GetWorldBound());
  } else {
    return false;
  }
  // A missing world volume gives false as well, so false alone does not mean that both sides lack
  // a volume. The callers look at the model volumes again to tell the two cases apart.
  return pkBV0 && pkBV1;
}

// One pair sorted by role instead of by argument order. bTrianglesFirst remembers that the
// triangles came in as object 0, which later decides the triangle slot of the record that is
// filled.
struct VolumeAndTriangles {
  NiAVObject* pkVolumeObject;
  NiCollisionData* pkVolume;
  NiAVObject* pkTriangleObject;
  NiCollisionData* pkTriangles;
  bool bTrianglesFirst;
};

// Sorts out the two sides and brings both up to date; false when the volume
// side has no volume.
bool Prepare(NiAVObject* pkObject0, NiAVObject* pkObject1, VolumeAndTriangles& kSides) {
  NiCollisionData* pkData0 = CollisionDataOf(pkObject0);
  NiCollisionData* pkData1 = CollisionDataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiCollisionData::CollisionMode eMode0 = pkData0->GetCollisionMode();
  // Only the mode of object 0 is looked at. With USE_TRI or USE_OBB object 1 becomes the volume
  // side, whatever its own mode is; with any other mode object 0 does.
  bool bVolumeFirst = eMode0 != NiCollisionData::USE_TRI && eMode0 != NiCollisionData::USE_OBB;
  kSides = bVolumeFirst ? VolumeAndTriangles{pkObject0, pkData0, pkObject1, pkData1, false}
                        : VolumeAndTriangles{pkObject1, pkData1, pkObject0, pkData0, true};
  NiBoundingVolume* pkModel = kSides.pkVolume->GetModelSpaceABV();
  if (!pkModel || !kSides.pkVolume->GetWorldSpaceABV()) return false;
  // The vertices must exist before they can be updated, so they are created here if the triangle
  // side has none yet.
  if (!kSides.pkTriangles->GetWorldVertices()) kSides.pkTriangles->CreateWorldVertices();
  kSides.pkTriangles->UpdateWorldVertices();
  // The world volume is computed from the model volume, so the caller's loop sees both sides at
  // their current place.
  kSides.pkVolume->GetWorldSpaceABV()->UpdateWorldData(*pkModel, kSides.pkVolumeObject->GetWorldTransform());
  return true;
}

}  // namespace

// Uses the world volumes as they are, without the refresh that Prepare does, so they must be
// current before the call. No callback is run here.
bool NiFindABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, float& fIntrTime,
                        NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0, NiPoint3& kNormal1) {
  NiCollisionData* pkData0 = CollisionDataOf(pkObject0);
  NiCollisionData* pkData1 = CollisionDataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiBoundingVolume *pkBV0 = nullptr, *pkBV1 = nullptr;
  if (!ChooseVolumes(*pkObject0, *pkData0, *pkObject1, *pkData1, pkBV0, pkBV1)) {
    // A side with a model volume but no usable world volume counts as no collision; the bounds are
    // tried only when neither side has a volume.
    if (pkData0->GetModelSpaceABV() || pkData1->GetModelSpaceABV()) return false;
    return NiBound::FindMovingIntersect(fTime, pkObject0->GetWorldBound(), pkData0->GetWorldVelocity(),
                                        pkObject1->GetWorldBound(), pkData1->GetWorldVelocity(), fIntrTime, kIntrPt,
                                        bCalcNormals, kNormal0, kNormal1);
  }
  return NiBoundingVolume::FindIntersect(fTime, *pkBV0, pkData0->GetWorldVelocity(), *pkBV1, pkData1->GetWorldVelocity(),
                                         fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

// Makes the same choices as the find form. A change to the choice in one has to be made in the
// other too, or they will disagree about which pairs touch.
bool NiTestABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1) {
  NiCollisionData* pkData0 = CollisionDataOf(pkObject0);
  NiCollisionData* pkData1 = CollisionDataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiBoundingVolume *pkBV0 = nullptr, *pkBV1 = nullptr;
  if (!ChooseVolumes(*pkObject0, *pkData0, *pkObject1, *pkData1, pkBV0, pkBV1)) {
    if (pkData0->GetModelSpaceABV() || pkData1->GetModelSpaceABV()) return false;
    return NiBound::TestMovingIntersect(fTime, pkObject0->GetWorldBound(), pkData0->GetWorldVelocity(),
                                        pkObject1->GetWorldBound(), pkData1->GetWorldVelocity());
  }
  return NiBoundingVolume::TestIntersect(fTime, *pkBV0, pkData0->GetWorldVelocity(), *pkBV1, pkData1->GetWorldVelocity());
}

// Goes on after a hit, so one call can report several contacts, in triangle order and not by time.
// Each hit overwrites the values of the last one in kIntersect.
int32_t NiFindABVTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool bCalcNormals,
                              NiCollisionIntersect& kIntersect, bool& bCollided) {
  VolumeAndTriangles kSides;
  if (!Prepare(pkObject0, pkObject1, kSides)) return 0;
  NiBoundingVolume& kVolume = *kSides.pkVolume->GetWorldSpaceABV();
  const NiPoint3& kVolumeV = kSides.pkVolume->GetWorldVelocity();
  const NiPoint3& kTriangleV = kSides.pkTriangles->GetWorldVelocity();
  NiPoint3* apkTriangle[3];
  for (uint16_t usTriangle = 0; usTriangle < kSides.pkTriangles->GetNumTriangles(); ++usTriangle) {
    if (!kSides.pkTriangles->GetWorldTriangle(usTriangle, apkTriangle[0], apkTriangle[1], apkTriangle[2])) continue;
    if (!NiBoundingVolume::FindTriIntersect(fTime, kVolume, kVolumeV, *apkTriangle[0], *apkTriangle[1], *apkTriangle[2],
                                            kTriangleV, kIntersect.fTime, kIntersect.kPoint, bCalcNormals,
                                            kIntersect.kNormal0, kIntersect.kNormal1)) {
      continue;
    }
    (kSides.bTrianglesFirst ? kIntersect.ppkTriangle0 : kIntersect.ppkTriangle1) = apkTriangle;
    bCollided = true;
    int32_t iResult = kSides.pkTriangles->HandleCollision(kIntersect, kSides.pkTriangles->GetPropagationMode(),
                                                          kSides.pkVolume->GetPropagationMode());
    // The triangle lives in this routine only.
    (kSides.bTrianglesFirst ? kIntersect.ppkTriangle0 : kIntersect.ppkTriangle1) = nullptr;
    // Both stops leave bCollided true, but only COLLIDE_STOP_ALL returns 1. If triangles 0 to 4
    // all touch and the answer at triangle 1 is COLLIDE_STOP_PAIR, triangles 2 to 4 are not tested
    // and the result is 0.
    if (iResult == NiCollisionData::COLLIDE_STOP_ALL) return 1;
    if (iResult == NiCollisionData::COLLIDE_STOP_PAIR) return 0;
  }
  return 0;
}

int32_t NiTestABVTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool& bCollided) {
  VolumeAndTriangles kSides;
  if (!Prepare(pkObject0, pkObject1, kSides)) return 0;
  NiBoundingVolume& kVolume = *kSides.pkVolume->GetWorldSpaceABV();
  NiPoint3* apkTriangle[3];
  for (uint16_t usTriangle = 0; usTriangle < kSides.pkTriangles->GetNumTriangles(); ++usTriangle) {
    if (!kSides.pkTriangles->GetWorldTriangle(usTriangle, apkTriangle[0], apkTriangle[1], apkTriangle[2])) continue;
    if (!NiBoundingVolume::TestTriIntersect(fTime, kVolume, kSides.pkVolume->GetWorldVelocity(), *apkTriangle[0],
                                            *apkTriangle[1], *apkTriangle[2], kSides.pkTriangles->GetWorldVelocity())) {
      continue;
    }
    bCollided = true;
    // A hit ends the loop only when the two propagation modes call for callbacks. Otherwise the
    // remaining triangles are still tested and the result is 0 with bCollided set.
    if (kSides.pkTriangles->NeedsCallbacks(kSides.pkTriangles->GetPropagationMode(), kSides.pkVolume->GetPropagationMode())) {
      return 1;
    }
  }
  return 0;
}

namespace {

// Runs the visit on every pair of good triangles until it asks to stop.
template <class Visit>
void ForTrianglePairs(NiCollisionData& kData0, NiCollisionData& kData1, Visit fnVisit) {
  // Both arrays are refilled from pair to pair and end with this function, so a visit must not
  // keep the pointers it is given.
  NiPoint3* apkTriangle0[3];
  NiPoint3* apkTriangle1[3];
  for (uint16_t i = 0; i < kData0.GetNumTriangles(); ++i) {
    if (!kData0.GetWorldTriangle(i, apkTriangle0[0], apkTriangle0[1], apkTriangle0[2])) continue;
    for (uint16_t j = 0; j < kData1.GetNumTriangles(); ++j) {
      if (!kData1.GetWorldTriangle(j, apkTriangle1[0], apkTriangle1[1], apkTriangle1[2])) continue;
      NiMovingTrianglePair kPair;
      kPair.Set(apkTriangle0, kData0.GetWorldVelocity(), apkTriangle1, kData1.GetWorldVelocity());
      // Leaves both loops at once. Without a stop, 10 good triangles against 20 make 200 visits.
      if (fnVisit(kPair, apkTriangle0, apkTriangle1)) return;
    }
  }
}

}  // namespace

int32_t NiFindTriTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool bCalcNormals,
                              NiCollisionIntersect& kIntersect, bool& bCollided) {
  NiCollisionData* pkData0 = CollisionDataOf(pkObject0);
  NiCollisionData* pkData1 = CollisionDataOf(pkObject1);
  if (!pkData0 || !pkData1) return 0;
  int32_t iResult = 0;
  ForTrianglePairs(*pkData0, *pkData1, [&](NiMovingTrianglePair& kPair, NiPoint3** ppkTri0, NiPoint3** ppkTri1) {
    if (!kPair.FindIntersect(fTime, kIntersect.fTime, kIntersect.kPoint, bCalcNormals, kIntersect.kNormal0,
                             kIntersect.kNormal1)) {
      return false;
    }
    kIntersect.ppkTriangle0 = ppkTri0;
    kIntersect.ppkTriangle1 = ppkTri1;
    bCollided = true;
    int32_t iAnswer = pkData0->HandleCollision(kIntersect, pkData0->GetPropagationMode(), pkData1->GetPropagationMode());
    // The triangles live in this routine only.
    kIntersect.ppkTriangle0 = kIntersect.ppkTriangle1 = nullptr;
    // Any answer but COLLIDE_CONTINUE ends the loops, yet only COLLIDE_STOP_ALL reaches the caller
    // as 1.
    if (iAnswer == NiCollisionData::COLLIDE_STOP_ALL) iResult = 1;
    return iAnswer != NiCollisionData::COLLIDE_CONTINUE;
  });
  return iResult;
}

// A hit is told through bCollided alone, so the 0 returned must not be read as a miss.
int32_t NiTestTriTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool& bCollided) {
  NiCollisionData* pkData0 = CollisionDataOf(pkObject0);
  NiCollisionData* pkData1 = CollisionDataOf(pkObject1);
  if (!pkData0 || !pkData1) return 0;
  ForTrianglePairs(*pkData0, *pkData1, [&](NiMovingTrianglePair& kPair, NiPoint3**, NiPoint3**) {
    if (!kPair.TestIntersect(fTime)) return false;
    bCollided = true;
    return true;
  });
  return 0;
}
