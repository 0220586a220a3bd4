// The collision walks over two subtrees and the subtree operations.
#include <functional>
#include <initializer_list>

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiPairRoutines.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/system/NiBound.h"

namespace {

using CD = NiCollisionData;
constexpr uint16_t FITTED_BOX_VERTICES = 26;

CD* DataOf(NiAVObject* pkObject) {
  return pkObject ? NiDynamicCast<CD>(pkObject->GetCollisionObject()) : nullptr;
}

// The children of a node in slot order; with bActiveOnly a switch node
// gives its active child alone.
template <class Visit>
int32_t ForChildren(NiAVObject* pkObject, bool bActiveOnly, Visit fnVisit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return 0;
  auto* pkSwitch = bActiveOnly ? NiDynamicCast<NiSwitchNode>(pkNode) : nullptr;
  if (pkSwitch) {
    NiAVObject* pkActive = pkSwitch->GetIndex() < 0 ? nullptr : pkSwitch->GetAt(static_cast<uint32_t>(pkSwitch->GetIndex()));
    return pkActive ? fnVisit(pkActive) : 0;
  }
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (pkChild && fnVisit(pkChild) == CD::COLLIDE_STOP_ALL) return CD::COLLIDE_STOP_ALL;
  }
  return 0;
}

bool PassesLevel(NiAVObject* pkObject, bool bCollided) {
  if (!NiDynamicCast<NiNode>(pkObject)) return false;
  CD* pkData = DataOf(pkObject);
  if (!pkData) return true;
  if (pkData->GetCollisionMode() == CD::NOTEST) return pkData->GetPropagationMode() == CD::PROPAGATE_ALWAYS;
  return NiCollisionWalk::ShouldPropagate(pkData->GetPropagationMode(), bCollided);
}

// The two sides of a walk: the find walk and the test walk differ only in
// the pair step.
struct Walk {
  float fTime;
  std::function<int32_t(NiCollisionWalkRecord&, NiCollisionWalkRecord&)> fnPairs;

  int32_t Descend(NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) const {
    if (!DataOf(kRecord0.pkObject) && NiDynamicCast<NiNode>(kRecord0.pkObject)) return Side0(kRecord0, kRecord1, true);
    if (!DataOf(kRecord1.pkObject) && NiDynamicCast<NiNode>(kRecord1.pkObject)) return Side1(kRecord0, kRecord1, true);
    return 0;
  }
  int32_t Side0(NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bActiveOnly) const {
    return ForChildren(kRecord0.pkObject, bActiveOnly, [&](NiAVObject* pkChild) {
      NiCollisionWalkRecord kChild = kRecord0.Child(pkChild);
      return fnPairs(kChild, kRecord1);
    });
  }
  int32_t Side1(NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bActiveOnly) const {
    return ForChildren(kRecord1.pkObject, bActiveOnly, [&](NiAVObject* pkChild) {
      NiCollisionWalkRecord kChild = kRecord1.Child(pkChild);
      return fnPairs(kRecord0, kChild);
    });
  }
  int32_t Propagate(NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bCollided) const {
    if (kRecord0.bDescending) return PassesLevel(kRecord1.pkObject, bCollided) ? Side1(kRecord0, kRecord1, false) : 0;
    CD::PropagationMode eMode = DataOf(kRecord0.pkObject)->GetPropagationMode();
    if ((eMode == CD::PROPAGATE_ON_SUCCESS && bCollided) || (eMode == CD::PROPAGATE_ON_FAILURE && !bCollided)) {
      return Side0(kRecord0, kRecord1, false);
    }
    kRecord0.bDescending = true;
    int32_t iResult = Propagate(kRecord0, kRecord1, bCollided);
    kRecord0.bDescending = false;
    if (iResult == CD::COLLIDE_STOP_ALL) return iResult;
    return PassesLevel(kRecord0.pkObject, bCollided) ? Side0(kRecord0, kRecord1, false) : 0;
  }
};

void PrepareVertices(CD& kData0, CD& kData1, bool bCreate = true) {
  for (CD* pkData : {&kData0, &kData1}) {
    if (bCreate && !pkData->GetWorldVertices()) pkData->CreateWorldVertices();
    pkData->UpdateWorldVertices();
  }
}

// The box trees of both sides, world vertices made first when asked.
void PrepareTrees(const NiCollisionWalkRecord& kRecord0, CD& kData0, const NiCollisionWalkRecord& kRecord1, CD& kData1,
                  bool bCreateVertices) {
  PrepareVertices(kData0, kData1, bCreateVertices);
  kData0.CreateOBBTree(static_cast<uint32_t>(kRecord0.iBinSize));
  kData1.CreateOBBTree(static_cast<uint32_t>(kRecord1.iBinSize));
}

int32_t FindByKind(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided) {
  bCollided = false;
  NiAVObject* pkObject0 = kRecord0.pkObject;
  NiAVObject* pkObject1 = kRecord1.pkObject;
  kIntersect.pkRoot0 = kRecord0.pkRoot;
  kIntersect.pkObject0 = pkObject0;
  kIntersect.pkRoot1 = kRecord1.pkRoot;
  kIntersect.pkObject1 = pkObject1;
  CD& kData0 = *DataOf(pkObject0);
  CD& kData1 = *DataOf(pkObject1);
  int32_t iKind = CD::GetPairKind(kData0, kData1);
  if (iKind == CD::PAIR_NOTEST || !NiCollisionWalk::PreTestBounds(fTime, pkObject0, pkObject1, iKind)) return 0;
  bool bBothVertices = kData0.GetWorldVertices() && kData1.GetWorldVertices();
  switch (iKind) {
    case 0:
    case 1:
    case 2:
      if (iKind == 2 && !bBothVertices) return NiFindABVTriCollision(fTime, pkObject0, pkObject1, true, kIntersect, bCollided);
      PrepareTrees(kRecord0, kData0, kRecord1, kData1, iKind != 2);
      return kData0.FindOBBCollisions(fTime, kData1, kRecord0.pkRoot, kRecord1.pkRoot, pkObject0, pkObject1,
                                      kRecord0.iMaxDepth, kRecord1.iMaxDepth, bCollided);
    case 5:
    case 6:
      return NiFindABVTriCollision(fTime, pkObject0, pkObject1, true, kIntersect, bCollided);
    case 3:
    case 7:
    case 8:
    case 9:
      if (!NiFindABVCollision(fTime, pkObject0, pkObject1, kIntersect.fTime, kIntersect.kPoint, true, kIntersect.kNormal0,
                              kIntersect.kNormal1)) {
        return 0;
      }
      bCollided = true;
      return kData0.HandleCollision(kIntersect, kData0.GetPropagationMode(), kData1.GetPropagationMode());
    case 4:
      PrepareVertices(kData0, kData1);
      return NiFindTriTriCollision(fTime, pkObject0, pkObject1, true, kIntersect, bCollided);
    default:
      return 0;
  }
}

int32_t TestByKind(float fTime, const NiCollisionWalkRecord& kRecord0, const NiCollisionWalkRecord& kRecord1,
                   bool& bCollided) {
  NiAVObject* pkObject0 = kRecord0.pkObject;
  NiAVObject* pkObject1 = kRecord1.pkObject;
  CD& kData0 = *DataOf(pkObject0);
  CD& kData1 = *DataOf(pkObject1);
  int32_t iKind = CD::GetPairKind(kData0, kData1);
  if (iKind == CD::PAIR_NOTEST || !NiCollisionWalk::PreTestBounds(fTime, pkObject0, pkObject1, iKind)) return 0;
  bool bBothVertices = kData0.GetWorldVertices() && kData1.GetWorldVertices();
  switch (iKind) {
    case 0:
    case 1:
    case 2:
      if (iKind == 2 && !bBothVertices) return NiTestABVTriCollision(fTime, pkObject0, pkObject1, bCollided);
      PrepareTrees(kRecord0, kData0, kRecord1, kData1, iKind != 2);
      if (!kData0.TestOBBCollisions(fTime, kData1, pkObject0, pkObject1, kRecord0.iMaxDepth, kRecord1.iMaxDepth)) {
        return 0;
      }
      bCollided = true;
      return 1;
    case 5:
    case 6:
      return NiTestABVTriCollision(fTime, pkObject0, pkObject1, bCollided);
    case 3:
    case 7:
    case 8:
    case 9:
      if (!NiTestABVCollision(fTime, pkObject0, pkObject1)) return 0;
      bCollided = true;
      return kData0.NeedsCallbacks(kData0.GetPropagationMode(), kData1.GetPropagationMode()) ? 1 : 0;
    case 4:
      PrepareVertices(kData0, kData1);
      return NiTestTriTriCollision(fTime, pkObject0, pkObject1, bCollided);
    default:
      return 0;
  }
}

bool IsTestedMode(CD::CollisionMode eMode, CD::CollisionMode eA, CD::CollisionMode eB) {
  return eMode == eA || eMode == eB;
}

// The model sphere of a bound-tested object: its world bound taken back
// into model space.
void GiveModelSphere(NiAVObject& kObject, CD& kData) {
  const NiTransform& kWorld = kObject.GetWorldTransform();
  NiTransform kInverse;
  kWorld.Invert(kInverse);
  NiSphere kSphere;
  kSphere.m_kCenter = kInverse * kObject.GetWorldBound().m_kCenter;
  kSphere.m_fRadius = kObject.GetWorldBound().m_fRadius * kInverse.m_fScale;
  if (auto* pkSphere = dynamic_cast<NiSphereBV*>(kData.GetModelSpaceABV())) {
    pkSphere->SetSphere(kSphere);
    return;
  }
  kData.SetModelSpaceABV(new NiSphereBV(kSphere.m_fRadius, kSphere.m_kCenter));
}

template <class Visit>
void VisitSubtree(NiAVObject* pkObject, Visit fnVisit) {
  if (!pkObject) return;
  fnVisit(*pkObject);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) VisitSubtree(pkNode->GetAt(i), fnVisit);
  }
}

template <class Visit>
void VisitData(NiAVObject* pkObject, Visit fnVisit) {
  VisitSubtree(pkObject, [&](NiAVObject& kObject) {
    if (CD* pkData = DataOf(&kObject)) fnVisit(*pkData);
  });
}

int32_t InnerTestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided);

Walk TestWalk(float fTime, bool& bCollided) {
  return Walk{fTime, [fTime, &bCollided](NiCollisionWalkRecord& kR0, NiCollisionWalkRecord& kR1) {
                return InnerTestPairs(fTime, kR0, kR1, bCollided);
              }};
}

int32_t InnerTestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  Walk kWalk = TestWalk(fTime, bCollided);
  CD* pkData0 = DataOf(kRecord0.pkObject);
  CD* pkData1 = DataOf(kRecord1.pkObject);
  if (!pkData0 || !pkData1) return kWalk.Descend(kRecord0, kRecord1);
  bCollided = false;
  if (pkData0->GetCollisionMode() == CD::NOTEST || pkData1->GetCollisionMode() == CD::NOTEST) {
    bCollided = true;
  } else if (TestByKind(fTime, kRecord0, kRecord1, bCollided) == 1) {
    return 1;
  }
  return kWalk.Propagate(kRecord0, kRecord1, bCollided);
}

}  // namespace

namespace NiCollisionWalk {

bool ShouldPropagate(uint32_t uiMode, bool bCollided) {
  switch (uiMode) {
    case CD::PROPAGATE_ON_SUCCESS:
      return bCollided;
    case CD::PROPAGATE_ON_FAILURE:
      return !bCollided;
    case CD::PROPAGATE_ALWAYS:
      return true;
    default:
      return false;
  }
}

int32_t FindPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  Walk kWalk{fTime, [fTime](NiCollisionWalkRecord& kR0, NiCollisionWalkRecord& kR1) { return FindPairs(fTime, kR0, kR1); }};
  CD* pkData0 = DataOf(kRecord0.pkObject);
  CD* pkData1 = DataOf(kRecord1.pkObject);
  if (!pkData0 || !pkData1) return kWalk.Descend(kRecord0, kRecord1);
  auto Skips = [](const CD& kData) {
    return kData.GetPropagationMode() == CD::PROPAGATE_ALWAYS && kData.GetCollisionMode() == CD::NOTEST;
  };
  bool bSkip0 = Skips(*pkData0), bSkip1 = Skips(*pkData1);
  if (bSkip0 && NiDynamicCast<NiNode>(kRecord0.pkObject)) return kWalk.Side0(kRecord0, kRecord1, true);
  if (bSkip0 || bSkip1) {
    return bSkip1 && NiDynamicCast<NiNode>(kRecord1.pkObject) ? kWalk.Side1(kRecord0, kRecord1, true) : 0;
  }
  if (pkData0->GetPropagationMode() != CD::PROPAGATE_ON_FAILURE &&
      pkData1->GetPropagationMode() == CD::PROPAGATE_ON_FAILURE) {
    return FindPairs(fTime, kRecord1, kRecord0);
  }
  bool bCollided = false;
  if (pkData0->GetCollisionMode() == CD::NOTEST || pkData1->GetCollisionMode() == CD::NOTEST) {
    bCollided = true;
  } else {
    NiCollisionIntersect kIntersect;
    if (FindByKind(fTime, kRecord0, kRecord1, kIntersect, bCollided) == CD::COLLIDE_STOP_ALL) return CD::COLLIDE_STOP_ALL;
  }
  return kWalk.Propagate(kRecord0, kRecord1, bCollided);
}

bool TestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  bool bCollided = false;
  InnerTestPairs(fTime, kRecord0, kRecord1, bCollided);
  return bCollided;
}

bool PreTestBounds(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iKind) {
  NiAVObject* apkObject[2] = {pkObject0, pkObject1};
  CD* apkData[2] = {DataOf(pkObject0), DataOf(pkObject1)};
  if (!apkData[0] || !apkData[1]) return false;
  int iVolumes = 0;
  if (iKind == 6) {
    int iBound = apkData[0]->GetCollisionMode() == CD::USE_NIBOUND ? 0 : 1;
    GiveModelSphere(*apkObject[iBound], *apkData[iBound]);
    ++iVolumes;
  }
  if (iKind == 7 || iKind > CD::PAIR_NOTEST) return true;
  if (iKind == CD::PAIR_NOTEST) return false;
  for (int i = 0; i < 2; ++i) {
    CD& kData = *apkData[i];
    CD::CollisionMode eMode = kData.GetCollisionMode();
    if (IsTestedMode(eMode, CD::USE_OBB, CD::USE_TRI)) {
      if (!kData.GetModelSpaceABV()) {
        auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(apkObject[i]);
        if (!pkGeometry) return false;
        NiGeometryData* pkModel = pkGeometry->GetModelData();
        if (pkModel && pkModel->GetVertexCount() >= FITTED_BOX_VERTICES) {
          kData.SetModelSpaceABV(NiBoundingVolume::CreateBoxBV(pkModel->GetVertexCount(), pkModel->GetVertices()));
        }
      }
      if (kData.GetModelSpaceABV()) ++iVolumes;
    } else if (eMode == CD::USE_ABV && kData.GetModelSpaceABV()) {
      ++iVolumes;
    }
  }
  return iVolumes < 2 || NiTestABVCollision(fTime, pkObject0, pkObject1);
}

bool HasCollisionData(NiAVObject* pkObject, bool bRecursive) {
  if (!pkObject) return false;
  if (pkObject->GetCollisionObject()) return true;
  auto* pkNode = bRecursive ? NiDynamicCast<NiNode>(pkObject) : nullptr;
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i) {
    if (HasCollisionData(pkNode->GetAt(i), true)) return true;
  }
  return false;
}

void SetVelocity(NiAVObject* pkObject, const NiPoint3& kVelocity) {
  VisitData(pkObject, [&](CD& kData) {
    kData.SetLocalVelocity(kVelocity);
    kData.SetWorldVelocity(kVelocity);
  });
}

void CreateCollisionData(NiAVObject* pkObject, uint32_t uiCollisionMode) {
  VisitSubtree(pkObject, [&](NiAVObject& kObject) {
    if (!NiDynamicCast<NiTriBasedGeom>(&kObject) || kObject.GetCollisionObject()) return;
    CD* pkData = new CD(&kObject);
    pkData->SetPropagationMode(CD::PROPAGATE_NEVER);
    pkData->SetCollisionMode(static_cast<CD::CollisionMode>(uiCollisionMode));
  });
}

namespace {

CD* DataOrNew(NiAVObject& kObject) {
  if (CD* pkData = DataOf(&kObject)) return pkData;
  if (!NiDynamicCast<NiGeometry>(&kObject) || kObject.GetCollisionObject()) return nullptr;
  return new CD(&kObject);
}

}  // namespace

void CreateWorldNormals(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    if (CD* pkData = DataOrNew(kObject)) pkData->CreateWorldNormals();
  });
}

void CreateWorldVertices(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    if (CD* pkData = DataOrNew(kObject)) pkData->CreateWorldVertices();
  });
}

void CreateOBBTrees(NiAVObject* pkObject, uint32_t uiBinSize) {
  VisitSubtree(pkObject, [uiBinSize](NiAVObject& kObject) {
    if (!NiDynamicCast<NiTriBasedGeom>(&kObject)) return;
    CD* pkData = DataOf(&kObject);
    if (!pkData && !kObject.GetCollisionObject()) pkData = new CD(&kObject);
    if (pkData) pkData->CreateOBBTree(uiBinSize);
  });
}

void DestroyOBBTrees(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.DestroyOBBTree(); }); }

void DestroyWorldNormals(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.DestroyWorldNormals(); }); }
void DestroyWorldVertices(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.DestroyWorldVertices(); }); }
void UpdateWorldNormals(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.UpdateWorldNormals(); }); }
void UpdateWorldVertices(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.UpdateWorldVertices(); }); }

void UpdateWorldData(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    if (NiCollisionObject* pkCollision = kObject.GetCollisionObject()) pkCollision->UpdateWorldData();
  });
}

}  // namespace NiCollisionWalk
