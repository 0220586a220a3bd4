#include "engine/collision/NiPairRoutines.h"

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiBound.h"

namespace {

NiCollisionData* DataOf(NiAVObject* pkObject) {
  return pkObject ? NiDynamicCast<NiCollisionData>(pkObject->GetCollisionObject()) : nullptr;
}

// The two volumes to test, or false when neither object has one.
bool ChooseVolumes(NiAVObject& kObject0, NiCollisionData& kData0, NiAVObject& kObject1, NiCollisionData& kData1,
                   NiBoundingVolume*& pkBV0, NiBoundingVolume*& pkBV1) {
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
  return pkBV0 && pkBV1;
}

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
  NiCollisionData* pkData0 = DataOf(pkObject0);
  NiCollisionData* pkData1 = DataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiCollisionData::CollisionMode eMode0 = pkData0->GetCollisionMode();
  bool bVolumeFirst = eMode0 != NiCollisionData::USE_TRI && eMode0 != NiCollisionData::USE_OBB;
  kSides = bVolumeFirst ? VolumeAndTriangles{pkObject0, pkData0, pkObject1, pkData1, false}
                        : VolumeAndTriangles{pkObject1, pkData1, pkObject0, pkData0, true};
  NiBoundingVolume* pkModel = kSides.pkVolume->GetModelSpaceABV();
  if (!pkModel || !kSides.pkVolume->GetWorldSpaceABV()) return false;
  if (!kSides.pkTriangles->GetWorldVertices()) kSides.pkTriangles->CreateWorldVertices();
  kSides.pkTriangles->UpdateWorldVertices();
  kSides.pkVolume->GetWorldSpaceABV()->UpdateWorldData(*pkModel, kSides.pkVolumeObject->GetWorldTransform());
  return true;
}

}  // namespace

bool NiFindABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, float& fIntrTime,
                        NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0, NiPoint3& kNormal1) {
  NiCollisionData* pkData0 = DataOf(pkObject0);
  NiCollisionData* pkData1 = DataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiBoundingVolume *pkBV0 = nullptr, *pkBV1 = nullptr;
  if (!ChooseVolumes(*pkObject0, *pkData0, *pkObject1, *pkData1, pkBV0, pkBV1)) {
    if (pkData0->GetModelSpaceABV() || pkData1->GetModelSpaceABV()) return false;
    return NiBound::FindMovingIntersect(fTime, pkObject0->GetWorldBound(), pkData0->GetWorldVelocity(),
                                        pkObject1->GetWorldBound(), pkData1->GetWorldVelocity(), fIntrTime, kIntrPt,
                                        bCalcNormals, kNormal0, kNormal1);
  }
  return NiBoundingVolume::FindIntersect(fTime, *pkBV0, pkData0->GetWorldVelocity(), *pkBV1, pkData1->GetWorldVelocity(),
                                         fIntrTime, kIntrPt, bCalcNormals, kNormal0, kNormal1);
}

bool NiTestABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1) {
  NiCollisionData* pkData0 = DataOf(pkObject0);
  NiCollisionData* pkData1 = DataOf(pkObject1);
  if (!pkData0 || !pkData1) return false;
  NiBoundingVolume *pkBV0 = nullptr, *pkBV1 = nullptr;
  if (!ChooseVolumes(*pkObject0, *pkData0, *pkObject1, *pkData1, pkBV0, pkBV1)) {
    if (pkData0->GetModelSpaceABV() || pkData1->GetModelSpaceABV()) return false;
    return NiBound::TestMovingIntersect(fTime, pkObject0->GetWorldBound(), pkData0->GetWorldVelocity(),
                                        pkObject1->GetWorldBound(), pkData1->GetWorldVelocity());
  }
  return NiBoundingVolume::TestIntersect(fTime, *pkBV0, pkData0->GetWorldVelocity(), *pkBV1, pkData1->GetWorldVelocity());
}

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
    if (kSides.pkTriangles->NeedsCallbacks(kSides.pkTriangles->GetPropagationMode(), kSides.pkVolume->GetPropagationMode())) {
      return 1;
    }
  }
  return 0;
}
