/*
 * Finds what a ray hits in a scene tree and writes the hits to the pick's results. PickObject
 * drops culled objects and those whose bounding sphere the ray misses, then sends nodes, switch
 * nodes and triangle geometry to their own routines, which call back into it for children. At a
 * geometry the ray is taken into model space, tested against each triangle, and each recorded hit
 * gets its surface values from FillSurface. The pick object is shared by the whole recursion: it
 * holds the settings, collects the records and says when to stop.
 */
#include "engine/collision/NiCollisionWalk.h"

#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/collision/NiRayTests.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/system/NiDebugOutput.h"

namespace {

const char* const MISSING_GEOMETRY =
    "Warning:  Geometry for NiPick operation is missing.\n"
    "  May need to:\n"
    "  a) Use KEEP flags with NiGeometryData::SetKeepFlags()\n"
    "     to keep the generic NiGeometryData attributes needed\n"
    "     for picking,\n"
    "       or\n"
    "  b) Export the data to keep the NiGeometryData members in\n"
    "     the Nif file.\n";

NiPoint3 UnitOrZero(NiPoint3 kVector) {
  kVector.Unitize();
  return kVector;
}

// The values the pick asks for at the hit, weighted over the triangle.
void FillSurface(const NiPick& kPick, const NiGeometryData& kData, const NiMatrix3& kRotate, const uint16_t* pusIndex,
                 float fU, float fV, NiPickRecord& kRecord) {
  // The weights add up to 1, with fU belonging to the second vertex and fV to the third. For fU
  // 0.25 and fV 0.5 they are 0.25, 0.25 and 0.5, so texture x values of 0, 1 and 1 give 0.75.
  const float afWeight[3] = {1.0f - (fU + fV), fU, fV};
  const NiPoint2* pkTextures = kData.GetTextureSet(0);
  // Each value gets a default first, so a record never keeps old contents when the pick did not
  // ask for it or the mesh lacks it.
  kRecord.m_kTexture = NiPoint2(0.0f, 0.0f);
  if (kPick.m_bWantTexture && pkTextures) {
    for (int i = 0; i < 3; ++i) {
      kRecord.m_kTexture.x += afWeight[i] * pkTextures[pusIndex[i]].x;
      kRecord.m_kTexture.y += afWeight[i] * pkTextures[pusIndex[i]].y;
    }
  }
  kRecord.m_kNormal = NiPoint3::ZERO;
  if (kPick.m_bWantNormal) {
    const NiPoint3* pkVertex = kData.GetVertices();
    const NiPoint3* pkNormals = kData.GetNormals();
    NiPoint3 kNormal;
    if (kPick.m_bWantSmoothNormal && pkNormals) {
      for (int i = 0; i < 3; ++i) kNormal += pkNormals[pusIndex[i]] * afWeight[i];
    } else {
      // Face normal from the two edges leaving the first vertex; its direction follows the order
      // of the indices. It also serves when smooth normals are wanted but the mesh has none.
      kNormal = (pkVertex[pusIndex[1]] - pkVertex[pusIndex[0]]).Cross(pkVertex[pusIndex[2]] - pkVertex[pusIndex[0]]);
    }
    kNormal = UnitOrZero(kNormal);
    // The rotation is enough for a direction of unit length; translation and scale would spoil it.
    kRecord.m_kNormal = kPick.m_eResultSpace == NiPick::WORLD_COORDINATES ? kRotate * kNormal : kNormal;
  }
  kRecord.m_kColor = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  const NiColorA* pkColors = kData.GetColors();
  if (kPick.m_bWantColor && pkColors) {
    // The sum must start from zero, or the white default would be added to it.
    kRecord.m_kColor = NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
      const NiColorA& kC = pkColors[pusIndex[i]];
      kRecord.m_kColor = NiColorA(kRecord.m_kColor.r + kC.r * afWeight[i], kRecord.m_kColor.g + kC.g * afWeight[i],
                                  kRecord.m_kColor.b + kC.b * afWeight[i], kRecord.m_kColor.a + kC.a * afWeight[i]);
    }
  }
}

}  // namespace

namespace NiCollisionWalk {

bool PickObject(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiAVObject* pkObject) {
  if (!pkObject || (kPick.m_bSkipAppCulled && pkObject->GetAppCulled())) return false;
  // A miss here rules out the whole subtree, which relies on a node's bound enclosing its
  // children.
  if (!NiRayHitsBoundSphere(*pkObject, kOrigin, kDir)) return false;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    // When bounds are enough and one hit will do, the node itself is the result and its children
    // are not looked at.
    if (kPick.m_eTestLevel == NiPick::TEST_BOUNDS && kPick.m_eHitMode == NiPick::FIND_FIRST) {
      kPick.GetResults().AddResult(pkNode);
      return true;
    }
    // A switch node is a NiNode too, so it has to be recognised before the general case, which
    // would visit its inactive children.
    if (auto* pkSwitch = NiDynamicCast<NiSwitchNode>(pkNode)) return PickSwitchNode(kOrigin, kDir, kPick, *pkSwitch);
    return PickNode(kOrigin, kDir, kPick, *pkNode);
  }
  if (auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(pkObject)) return PickTriangles(kOrigin, kDir, kPick, *pkGeometry);
  return false;
}

bool PickNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiNode& kNode) {
  bool bHit = false;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    if (kPick.StopsEarly()) return true;
    // PickObject stands before the or, so later children are still picked after an earlier one was
    // hit.
    if (NiAVObject* pkChild = kNode.GetAt(i)) bHit = PickObject(kOrigin, kDir, kPick, pkChild) || bHit;
  }
  return bHit;
}

bool PickSwitchNode(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiSwitchNode& kSwitch) {
  int32_t iIndex = kSwitch.GetIndex();
  // A negative index means that no child is active.
  if (iIndex < 0) return false;
  if (kPick.StopsEarly()) return true;
  NiAVObject* pkChild = kSwitch.GetAt(static_cast<uint32_t>(iIndex));
  return pkChild && PickObject(kOrigin, kDir, kPick, pkChild);
}

bool PickTriangles(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, NiTriBasedGeom& kGeometry) {
  NiPickResults& kResults = kPick.GetResults();
  if (kPick.m_eTestLevel == NiPick::TEST_BOUNDS) kResults.AddResult(&kGeometry);
  const NiTransform& kWorld = kGeometry.GetWorldTransform();
  // The inverse of rotation and uniform scale is the transposed rotation divided by the scale,
  // which must not be zero.
  NiMatrix3 kInverse = kWorld.m_Rotate.Transpose() * (1.0f / kWorld.m_fScale);
  // The direction is scaled but not made unit length again, so a ray parameter means the same in
  // both spaces. With scale 2, a triangle at world x 10 lies at model x 5; direction 1 becomes
  // 0.5, and both give 10.
  NiPoint3 kModelOrigin = kInverse * (kOrigin - kWorld.m_Translate), kModelDir = kInverse * kDir;

  auto* pkData = NiDynamicCast<NiTriBasedGeomData>(kGeometry.GetModelData());
  const NiPoint3* pkVertex = pkData ? pkData->GetVertices() : nullptr;
  if (!pkVertex) {
    NiDebugOutput(MISSING_GEOMETRY);
    return false;
  }
  bool bHit = false;
  for (uint16_t usTriangle = 0; usTriangle < pkData->GetActiveTriangleCount(); ++usTriangle) {
    uint16_t ausIndex[3];
    // Indices outside the vertices are no triangle.
    if (!pkData->GetTriangleIndices(usTriangle, ausIndex[0], ausIndex[1], ausIndex[2])) continue;
    NiPoint3 kPoint;
    float fT, fU, fV;
    if (!NiRayTriangleIntersect(kModelOrigin, kModelDir, pkVertex[ausIndex[0]], pkVertex[ausIndex[1]],
                                pkVertex[ausIndex[2]], kPick.m_bFrontOnly, kPoint, fT, fU, fV)) {
      continue;
    }
    bHit = true;
    NiPickRecord* pkRecord = kResults.AddResult(&kGeometry);
    // Without a record there is nothing to fill, but the ray did hit, so the answer is still true.
    if (!pkRecord) return true;
    pkRecord->m_kIntersect = kPick.m_eResultSpace == NiPick::WORLD_COORDINATES ? kWorld * kPoint : kPoint;
    pkRecord->m_fDistance = fT;
    pkRecord->m_usTriangle = usTriangle;
    for (int i = 0; i < 3; ++i) pkRecord->m_ausVertex[i] = ausIndex[i];
    FillSurface(kPick, *pkData, kWorld.m_Rotate, ausIndex, fU, fV, *pkRecord);
    if (kPick.StopsEarly()) return true;
  }
  return bHit;
}

}  // namespace NiCollisionWalk
