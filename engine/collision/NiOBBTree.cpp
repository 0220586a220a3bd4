/*
 * Builds a tree of oriented boxes over a triangle mesh and passes queries to its root. The
 * constructor takes each triangle's area and centroid, then BuildNode fits a box to a range of
 * triangles, parts the range by the side of the box centre on which the centroids lie, and
 * recurses until a range fits the bin size or is a single triangle, which becomes a leaf. Boxes
 * are fitted in model space and carry a world copy. SetWorldTransform only raises the revision
 * passed along with each query, so it must run before the query that is to see the new placement.
 */
#include "engine/collision/NiOBBTree.h"

#include <memory>
#include <vector>

#include "engine/collision/NiOBBTreeLeaf.h"
#include "engine/system/NiMatrix3.h"

namespace {

// What the build knows of the mesh.
struct Mesh {
  const uint16_t* pusIndices;
  const NiPoint3* pkModel;
  NiPoint3* pkWorld;
  std::vector<float> kArea;
  std::vector<NiPoint3> kCentroid;
  uint32_t uiBinSize;
  NiOBBTree* pkTree;

  const NiPoint3& Vertex(int32_t iTriangle, int i) const { return pkModel[pusIndices[3 * iTriangle + i]]; }
};

// Centre and extents of a box over points, its axes given: the projections
// relative to the origin, widened from 0.
void FitAlongAxes(NiBox& kBox, const NiPoint3& kOrigin, const std::vector<NiPoint3>& kPoints) {
  kBox.m_kCenter = kOrigin;
  for (int k = 0; k < 3; ++k) {
    // Both callers pass an origin within the hull of the points, so starting from 0 does not
    // enlarge the box beyond rounding. Projections from -1 to 3 give a half-length of 2 and shift
    // the centre by 1 along the axis.
    float fLow = 0.0f, fHigh = 0.0f;
    for (const NiPoint3& kP : kPoints) {
      float fProj = kBox.m_akAxis[k].Dot(kP - kOrigin);
      fLow = fProj < fLow ? fProj : fLow;
      fHigh = fProj > fHigh ? fProj : fHigh;
    }
    kBox.m_afExtent[k] = 0.5f * (fHigh - fLow);
    kBox.m_kCenter += kBox.m_akAxis[k] * (0.5f * (fHigh + fLow));
  }
}

// The world box starts as a copy of the model box. That matches the identity transform a new tree
// holds, and revision 0, at which a node's stamp also starts.
void FinishBox(NiOrientedBox& kBox, NiOBBTree* pkTree) {
  kBox.m_kWorld = kBox.m_kModel;
  kBox.m_pkOwner = pkTree;
}

// The area-weighted principal axes of the triangles.
void FitBox(const Mesh& kMesh, const int32_t* piIdx, int32_t iStart, int32_t iEnd, NiOrientedBox& kBox) {
  float fTotal = 0.0f;
  for (int32_t p = iStart; p <= iEnd; ++p) fTotal += kMesh.kArea[piIdx[p]];
  int32_t iCount = iEnd - iStart + 1;
  // Triangles without area weigh alike.
  auto Weight = [&](int32_t iTriangle) { return fTotal > 0.0f ? kMesh.kArea[iTriangle] / fTotal : 1.0f / iCount; };
  NiPoint3 kMean;
  for (int32_t p = iStart; p <= iEnd; ++p) kMean += kMesh.kCentroid[piIdx[p]] * Weight(piIdx[p]);
  float afCov[3][3] = {};
  std::vector<NiPoint3> kPoints;
  for (int32_t p = iStart; p <= iEnd; ++p) {
    int32_t iTriangle = piIdx[p];
    // The three vertices and the centroid share the triangle's weight. Their average is the
    // centroid itself, so kMean is also the mean of these points, and subtracting its products
    // below turns the second moments into a covariance.
    float fQuarter = Weight(iTriangle) * 0.25f;
    const NiPoint3 akFour[4] = {kMesh.Vertex(iTriangle, 0), kMesh.Vertex(iTriangle, 1), kMesh.Vertex(iTriangle, 2),
                                kMesh.kCentroid[iTriangle]};
    for (const NiPoint3& kP : akFour) {
      const float af[3] = {kP.x, kP.y, kP.z};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) afCov[i][j] += fQuarter * af[i] * af[j];
      }
    }
    for (int i = 0; i < 3; ++i) kPoints.push_back(kMesh.Vertex(iTriangle, i));
  }
  const float afMean[3] = {kMean.x, kMean.y, kMean.z};
  NiMatrix3 kCov;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) kCov.SetEntry(i, j, afCov[i][j] - afMean[i] * afMean[j]);
  }
  float afValues[3];
  NiMatrix3 kVectors;
  kCov.SymmetricEigenSystem(afValues, kVectors);
  NiBox& kModel = kBox.m_kModel;
  for (int k = 0; k < 3; ++k) kModel.m_akAxis[k] = kVectors.GetCol(k);
  // The pair tests rely on right-handed axes.
  if (kModel.m_akAxis[0].Dot(kModel.m_akAxis[1].Cross(kModel.m_akAxis[2])) < 0.0f) kModel.m_akAxis[2] = -kModel.m_akAxis[2];
  FitAlongAxes(kModel, kMean, kPoints);
}

// Axis 0 follows the first edge, axis 1 is the part of the second edge perpendicular to it, and
// axis 2 is the face normal by the winding. The box therefore has almost no thickness along axis
// 2, which lets GetNormalAt return the face normal.
NiOBBTreeLeaf* MakeLeaf(const Mesh& kMesh, int32_t iTriangle) {
  auto* pkLeaf = new NiOBBTreeLeaf;
  NiBox& kModel = pkLeaf->m_kBox.m_kModel;
  const NiPoint3& kV0 = kMesh.Vertex(iTriangle, 0);
  kModel.m_akAxis[0] = kMesh.Vertex(iTriangle, 1) - kV0;
  kModel.m_akAxis[0].Unitize();
  NiPoint3 kSecond = kMesh.Vertex(iTriangle, 2) - kV0;
  kModel.m_akAxis[1] = kSecond - kModel.m_akAxis[0] * kSecond.Dot(kModel.m_akAxis[0]);
  kModel.m_akAxis[1].Unitize();
  kModel.m_akAxis[2] = kModel.m_akAxis[0].Cross(kModel.m_akAxis[1]);
  kModel.m_akAxis[2].Unitize();
  FitAlongAxes(kModel, kMesh.kCentroid[iTriangle], {kV0, kMesh.Vertex(iTriangle, 1), kMesh.Vertex(iTriangle, 2)});
  FinishBox(pkLeaf->m_kBox, kMesh.pkTree);
  for (int i = 0; i < 3; ++i) pkLeaf->m_apkVertex[i] = kMesh.pkWorld + kMesh.pusIndices[3 * iTriangle + i];
  return pkLeaf;
}

NiOBBTreeNode* BuildNode(const Mesh& kMesh, int32_t* piCurrent, int32_t* piScratch, int32_t iStart, int32_t iEnd) {
  auto* pkNode = new NiOBBTreeNode;
  FitBox(kMesh, piCurrent, iStart, iEnd, pkNode->m_kBox);
  FinishBox(pkNode->m_kBox, kMesh.pkTree);
  // The difference is one less than the count, so a range of up to uiBinSize triangles stays a
  // node without children: with a bin size of 4, the range 0 to 3 stops here and 0 to 4 is split.
  if (static_cast<uint32_t>(iEnd - iStart) < kMesh.uiBinSize) return pkNode;

  int32_t iMid = (iStart + iEnd) / 2, iSplit = -1;
  const NiBox& kBox = pkNode->m_kBox.m_kModel;
  // Tries the box axes in order until one leaves triangles on both sides. Each try refills the
  // scratch range from scratch, the front part growing up from iStart and the back part down from
  // iEnd.
  for (int k = 0; k < 3 && iSplit < 0; ++k) {
    int32_t iFront = iStart, iBack = iEnd;
    for (int32_t p = iStart; p <= iEnd; ++p) {
      float fX = kBox.m_akAxis[k].Dot(kMesh.kCentroid[piCurrent[p]] - kBox.m_kCenter);
      // Centroids exactly on the dividing plane go by position, so that a range lying wholly on it
      // is still halved.
      if (fX > 0.0f || (fX == 0.0f && p <= iMid)) {
        piScratch[iFront++] = piCurrent[p];
      } else {
        piScratch[iBack--] = piCurrent[p];
      }
    }
    // iFront is one past the last front entry. With range 0 to 3 and three triangles in front it
    // ends at 3, the split is 2, and the right part is the single entry 3.
    if (iFront > iStart && iFront <= iEnd) iSplit = iFront - 1;
  }
  if (iSplit < 0) {
    // No axis separates the centroids: split by position.
    for (int32_t p = iStart; p <= iEnd; ++p) piScratch[p] = piCurrent[p];
    iSplit = iMid;
  }
  auto Part = [&](int32_t iFrom, int32_t iTo) -> NiOBBTreeNode* {
    if (iFrom == iTo) return MakeLeaf(kMesh, piScratch[iFrom]);
    // The buffers swap roles: the child reads the order just written and uses the old one as
    // scratch. The two parts cover disjoint ranges, so building the left one leaves the right
    // one's entries intact.
    return BuildNode(kMesh, piScratch, piCurrent, iFrom, iTo);
  };
  pkNode->m_pkLeft = Part(iStart, iSplit);
  pkNode->m_pkRight = Part(iSplit + 1, iEnd);
  return pkNode;
}

}  // namespace

NiOBBTree::NiOBBTree(uint16_t usTriangles, const uint16_t* pusIndices, const NiPoint3* pkModelVertices,
                     NiPoint3* pkWorldVertices, uint32_t uiBinSize) {
  m_kWorldTransform.MakeIdentity();
  Mesh kMesh{pusIndices, pkModelVertices, pkWorldVertices, {}, {}, uiBinSize, this};
  for (int32_t j = 0; j < usTriangles; ++j) {
    const NiPoint3 &kV0 = kMesh.Vertex(j, 0), &kV1 = kMesh.Vertex(j, 1), &kV2 = kMesh.Vertex(j, 2);
    kMesh.kArea.push_back(0.5f * (kV1 - kV0).Cross(kV2 - kV0).Length());
    kMesh.kCentroid.push_back((kV0 + kV1 + kV2) * 0.33333334f);
  }
  if (usTriangles < 2) {
    m_pkRoot = MakeLeaf(kMesh, 0);
    return;
  }
  std::vector<int32_t> kIdx(usTriangles), kScratch(usTriangles);
  for (int32_t j = 0; j < usTriangles; ++j) kIdx[j] = j;
  m_pkRoot = BuildNode(kMesh, kIdx.data(), kScratch.data(), 0, usTriangles - 1);
}

NiOBBTree::~NiOBBTree() { delete m_pkRoot; }

void NiOBBTree::SetWorldTransform(const NiTransform& kTransform) {
  // An equal transform keeps the revision, so boxes already refreshed are not computed again.
  if (!(kTransform != m_kWorldTransform)) return;
  m_kWorldTransform = kTransform;
  ++m_iRevision;
}

bool NiOBBTree::TestIntersect(NiOBBTree& kOther, NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iMaxDepth0,
                              int32_t iMaxDepth1) {
  if (&kOther == this) return false;
  // The roots are null because only the callbacks run by FindIntersect read them.
  return m_pkRoot->TestIntersect(kOther.m_pkRoot, {nullptr, pkObject0, iMaxDepth0, m_iRevision},
                                 {nullptr, pkObject1, iMaxDepth1, kOther.m_iRevision});
}

int32_t NiOBBTree::FindIntersect(NiOBBTree& kOther, NiAVObject* pkRoot0, NiAVObject* pkRoot1, NiAVObject* pkObject0,
                                 NiAVObject* pkObject1, int32_t iMaxDepth0, int32_t iMaxDepth1, bool& bCollided) {
  return m_pkRoot->FindIntersect(kOther.m_pkRoot, {pkRoot0, pkObject0, iMaxDepth0, m_iRevision},
                                 {pkRoot1, pkObject1, iMaxDepth1, kOther.m_iRevision}, bCollided);
}

void NiOBBTree::PickRay(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPick& kPick, bool& bHit, NiAVObject* pkObject) {
  m_pkRoot->PickRay(kOrigin, kDir, kPick, bHit, pkObject, m_iRevision);
}
