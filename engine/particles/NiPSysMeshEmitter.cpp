/*
 * Starts particles on the vertices, edges or faces of one or more meshes, skinned or not.
 * ComputeStartState picks a mesh, lets one of the Emit functions fill a Sample in the mesh's
 * space, and has MeshToSystem turn it into a position and velocity in the particle system's space.
 * Skinned meshes go through a skin partition, built on first use, and SkinVertex poses the picked
 * vertices with the current bones. Meshes and partition records sit in two arrays with matching
 * indices, which AddEmitterMesh extends together.
 */
#include "engine/particles/NiPSysMeshEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysRandom.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysMeshEmitter, NiPSysEmitter);

namespace {

// The arrays the emitter reads keep living on the CPU once the renderer
// has the data: positions, normals, indices and bone data.
constexpr uint8_t MESH_EMITTER_KEEP_FLAGS = 0x33;

// i of n from one draw: trunc(u n), n - 1 for u = 1.
uint32_t PickOfMesh(uint32_t uiCount) {
  // The count must be above 0, since count - 1 would wrap around otherwise; the callers check this
  // first. With 4 entries a draw of 0.6 gives trunc(2.4) = 2.
  const auto uiPicked = static_cast<uint32_t>(NiPSysRandom::Unit() * static_cast<float>(uiCount));
  return uiPicked >= uiCount ? uiCount - 1 : uiPicked;
}

// trunc((n - 1) u): the last of n only for u = 1.
uint32_t PickVertexOfMesh(uint32_t uiCount) {
  // Needs at least one vertex, for the same reason as PickOfMesh. With 5 vertices a draw of 0.6
  // gives trunc(2.4) = 2.
  return static_cast<uint32_t>(static_cast<float>(uiCount - 1) * NiPSysRandom::Unit());
}

float FloatOfBits(uint32_t uiBits) {
  float fValue;
  // Copying the bytes is the defined way to reread them as another type; a pointer cast would
  // break the aliasing rules.
  std::memcpy(&fValue, &uiBits, sizeof(fValue));
  return fValue;
}

uint32_t BitsOfFloat(float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  return uiBits;
}

// sqrt(1 + k / 128) for even exponents (entries 0-127), sqrt(2 + k / 64)
// for odd ones (128-255).
struct FastRootTable {
  float afRoot[256];
  FastRootTable() {
    // k stands for the top 7 mantissa bits. An odd exponent leaves a factor of 2 under the root,
    // and 2 * (1 + k / 128) is 2 + k / 64.
    for (uint32_t k = 0; k < 128; ++k) {
      afRoot[k] = static_cast<float>(std::sqrt(1.0 + k / 128.0));
      afRoot[128 + k] = static_cast<float>(std::sqrt(2.0 + k / 64.0));
    }
  }
};

// The three positions (and normals) of a triangle's vertices, meaned.
NiPoint3 MeanOfThree(const NiPoint3* pkArray, const uint16_t (&ausIndex)[3]) {
  return (pkArray[ausIndex[0]] + pkArray[ausIndex[1]] + pkArray[ausIndex[2]]) * 0.33333334f;
}

}  // namespace

NiPSysMeshEmitter::NiPSysMeshEmitter() = default;

NiPSysMeshEmitter::NiPSysMeshEmitter(const char* pcName, NiGeometry* pkEmitterMesh, EmissionType eEmissionType,
                                     InitVelocityType eVelocityType, const NiPoint3& kEmissionAxis, float fSpeed,
                                     float fSpeedVar, float fDeclination, float fDeclinationVar, float fPlanarAngle,
                                     float fPlanarAngleVar, const NiColorA& kInitialColor, float fInitialRadius,
                                     float fLifeSpan, float fLifeSpanVar, float fRadiusVar)
    : NiPSysEmitter(pcName, ORDER_EMITTER, fSpeed, fSpeedVar, fDeclination, fDeclinationVar, fPlanarAngle,
                    fPlanarAngleVar, kInitialColor, fInitialRadius, fLifeSpan, fLifeSpanVar, fRadiusVar),
      m_eInitVelocityType(eVelocityType),
      m_eEmissionType(eEmissionType),
      m_kEmissionAxis(kEmissionAxis) {
  // A null mesh is ignored, which leaves an emitter without meshes that starts no particle.
  AddEmitterMesh(pkEmitterMesh);
}

NiPSysMeshEmitter::~NiPSysMeshEmitter() = default;

NiGeometry* NiPSysMeshEmitter::GetGeometryEmitter(uint32_t uiIndex) const {
  return uiIndex < m_kMeshes.size() ? m_kMeshes[uiIndex] : nullptr;
}

NiSkinPartition* NiPSysMeshEmitter::GetPartitionRecord(uint32_t uiIndex) const {
  // Null both for an index out of range and for a mesh whose partition is not there yet.
  return uiIndex < m_kPartitions.size() && m_kPartitions[uiIndex] ? m_kPartitions[uiIndex]->GetPartition() : nullptr;
}

void NiPSysMeshEmitter::AddEmitterMesh(NiGeometry* pkMesh) {
  if (!pkMesh) return;
  m_kMeshes.emplace_back(pkMesh);
  NiSkinInstance* pkSkin = pkMesh->GetSkinInstance();
  // Each mesh gets a record, even an unskinned one, so that the indices of both arrays stay in
  // step. The record may start out empty and be filled by PrepareSkinPartition.
  m_kPartitions.emplace_back(new NiPSysMeshEmitterPartition(pkSkin ? pkSkin->GetSkinPartition() : nullptr));
  KeepArraysOf(*pkMesh);
}

void NiPSysMeshEmitter::KeepArraysOf(NiGeometry& kMesh) {
  if (NiGeometryData* pkData = kMesh.GetModelData()) {
    // The bits are added to those already set, so what others asked to keep stays kept.
    pkData->SetKeepFlags(static_cast<uint8_t>(pkData->GetKeepFlags() | MESH_EMITTER_KEEP_FLAGS));
  }
}

NiPoint3 NiPSysMeshEmitter::FastUnitize(const NiPoint3& kVector) {
  // Built once, on the first call.
  static const FastRootTable s_kTable;
  const float fLengthSquared = kVector.SqrLength();
  if (fLengthSquared == 0.0f) return NiPoint3::ZERO;
  const uint32_t uiBits = BitsOfFloat(fLengthSquared);
  // Splits the squared length into exponent and top mantissa bits. For (3, 4, 0) it is 25 = 1.5625
  // * 2^4, so the exponent is 4 and the table index 72.
  const int iExponent = static_cast<int>((uiBits >> 23) & 0xFF) - 127;
  const uint32_t uiTop = (uiBits >> 16) & 0x7F;
  // Halves the exponent rounding down, also below zero: 4 gives 2, -1 gives -1, -3 gives -2. Plain
  // division would round -1 to 0 and no longer fit the odd half of the table.
  const int iHalf = iExponent >= 0 ? iExponent / 2 : -((1 - iExponent) / 2);
  // For 25 the entry is 1.25 and 1.25 * 2^2 = 5, the exact length. In general the dropped mantissa
  // bits make the root slightly small, so the result can be up to about 0.4 percent longer than 1.
  const float fRoot = std::ldexp(s_kTable.afRoot[(iExponent & 1) * 128 + uiTop], iHalf);
  return kVector * (1.0f / fRoot);
}

float NiPSysMeshEmitter::FastSqrt(float fValue) {
  if (fValue == 0.0f) return 0.0f;
  // The well-known bit trick for a first guess at 1 / sqrt(x); the next line refines it with one
  // Newton step and multiplies by x, which gives sqrt(x) to within about 0.2 percent.
  const float fY = FloatOfBits(0x5F3759DFu - (BitsOfFloat(fValue) >> 1));
  return fValue * fY * (1.5f - 0.5f * fValue * fY * fY);
}

void NiPSysMeshEmitter::ComputeStartState(NiPoint3& kPosition, NiParticleRecord& kInfo) {
  // Each early return in this method leaves position and velocity as the caller passed them in.
  if (m_kMeshes.empty()) return;
  // Every mesh has about the same chance, whatever its size or number of triangles.
  const uint32_t uiMesh = PickOfMesh(GetGeometryEmitterCount());
  NiGeometry* pkMesh = m_kMeshes[uiMesh];
  NiPSysMeshEmitterPartition* pkRecord = uiMesh < m_kPartitions.size() ? m_kPartitions[uiMesh] : nullptr;
  if (!pkMesh) return;
  const bool bSkinned = pkMesh->GetSkinInstance() != nullptr;
  if (bSkinned && pkRecord) PrepareSkinPartition(*pkMesh, *pkRecord);
  // Read only after PrepareSkinPartition, which may just have filled the record.
  const NiSkinPartition* pkSkin = pkRecord ? pkRecord->GetPartition() : nullptr;
  if (bSkinned && !pkSkin) return;

  Sample kSample;
  bool bProduced = false;
  switch (m_eEmissionType) {
    case NI_EMIT_FROM_FACE_CENTER:
    case NI_EMIT_FROM_FACE_SURFACE:
      bProduced = bSkinned ? EmitFromSkinnedFace(*pkMesh, *pkSkin, kSample) : EmitFromFace(*pkMesh, kSample);
      break;
    case NI_EMIT_FROM_EDGE_CENTER:
    case NI_EMIT_FROM_EDGE_SURFACE:
      bProduced = bSkinned ? EmitFromSkinnedEdge(*pkMesh, *pkSkin, kSample) : EmitFromEdge(*pkMesh, kSample);
      break;
    // Vertex emission also serves any type value not listed above.
    default:
      bProduced = bSkinned ? EmitFromSkinnedVertex(*pkMesh, *pkSkin, kSample) : EmitFromVertex(*pkMesh, kSample);
      break;
  }
  if (!bProduced) return;
  // Only the length of the incoming velocity is kept and the normal gives the direction. If the
  // sample has no normal, the incoming direction stays too.
  if (m_eInitVelocityType == NI_VELOCITY_USE_NORMALS && kSample.bHasNormal) {
    kInfo.m_kVelocity = kSample.kNormal * kInfo.m_kVelocity.Length();
  }
  MeshToSystem(*pkMesh, kSample, kPosition, kInfo.m_kVelocity);
}

// A partition that fails to build is dropped; the next particle tries again.
void NiPSysMeshEmitter::PrepareSkinPartition(NiGeometry& kMesh, NiPSysMeshEmitterPartition& kRecord) {
  if (kRecord.GetPartition() || !NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh)) return;
  NiSkinInstance* pkSkin = kMesh.GetSkinInstance();
  // The skin may have gained a partition after the mesh was added; it is then shared instead of
  // building another.
  if (pkSkin->GetSkinPartition()) {
    kRecord.SetPartition(pkSkin->GetSkinPartition());
    return;
  }
  auto* pkData = NiDynamicCast<NiTriBasedGeomData>(kMesh.GetModelData());
  NiSkinData* pkSkinData = pkSkin->GetSkinData();
  if (!pkData || !pkSkinData) return;
  // The smart pointer frees the new partition if building fails. On success it goes into this
  // emitter's record only, and the skin instance is left as it was.
  NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
  // The bone count is held between 4 and 255, the most a uint8_t can carry: 2 bones give 4, 300
  // give 255.
  const auto ucBones = static_cast<uint8_t>(std::min<uint32_t>(std::max<uint32_t>(pkSkinData->GetBoneCount(), 4), 255));
  if (spPartition->BuildPartitions(*pkData, *pkSkinData, ucBones, 4, false)) kRecord.SetPartition(spPartition);
}

bool NiPSysMeshEmitter::EmitFromVertex(const NiGeometry& kMesh, Sample& kSample) const {
  const NiGeometryData* pkData = kMesh.GetModelData();
  if (!pkData || !pkData->GetVertices() || pkData->GetVertexCount() == 0) return false;
  const uint32_t uiVertex = PickVertexOfMesh(pkData->GetVertexCount());
  kSample.kPoint = pkData->GetVertices()[uiVertex];
  // The normal is passed on as stored, without being brought to unit length, and without asking
  // whether the velocity type will use it.
  if (const NiPoint3* pkNormals = pkData->GetNormals()) {
    kSample.kNormal = pkNormals[uiVertex];
    kSample.bHasNormal = true;
  }
  return true;
}

bool NiPSysMeshEmitter::PickTriangle(const NiGeometry& kMesh, uint16_t (&ausIndex)[3]) {
  const auto* pkData = NiDynamicCast<const NiTriBasedGeomData>(kMesh.GetModelData());
  const uint32_t uiTriangles = pkData ? pkData->GetTriangleCount() : 0;
  if (uiTriangles == 0) return false;
  uint32_t uiTriangle = PickOfMesh(uiTriangles);
  // Triangles with a repeated index, as strips use to join their parts, have no area, so up to six
  // neighbours in a row are tried, wrapping from the last to the first. If all six are such
  // triangles, the last one read is used.
  for (uint32_t uiTry = 0; uiTry < 6; ++uiTry) {
    if (!pkData->GetTriangleIndices(static_cast<uint16_t>(uiTriangle), ausIndex[0], ausIndex[1], ausIndex[2])) {
      return false;
    }
    if (ausIndex[0] != ausIndex[1] && ausIndex[1] != ausIndex[2] && ausIndex[0] != ausIndex[2]) break;
    uiTriangle = (uiTriangle + 1) % uiTriangles;
  }
  return true;
}

bool NiPSysMeshEmitter::EmitFromEdge(const NiGeometry& kMesh, Sample& kSample) const {
  const NiGeometryData* pkData = kMesh.GetModelData();
  if (!pkData || !pkData->GetVertices()) return false;
  uint16_t usE = 0, usF = 0;
  if (NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh)) {
    uint16_t ausIndex[3];
    if (!PickTriangle(kMesh, ausIndex)) return false;
    const int iEdge = NiPSysRandom::Rand() % 3;
    // Edge 0 joins corners 0 and 1, edge 1 joins 1 and 2, and edge 2 joins 0 and 2.
    usE = ausIndex[iEdge == 1 ? 1 : 0];
    usF = ausIndex[iEdge == 0 ? 1 : 2];
  } else if (NiIsKindOf(&NiLines::ms_kTypeRecord, &kMesh)) {
    const uint32_t uiVertices = pkData->GetVertexCount();
    if (uiVertices < 2) return false;
    // The start is held to the last but one vertex so that its successor exists: with 5 vertices a
    // pick of 4 becomes 3, giving the pair 3 and 4.
    usE = static_cast<uint16_t>(std::min(PickVertexOfMesh(uiVertices), uiVertices - 2));
    usF = static_cast<uint16_t>(usE + 1);
  } else {
    return false;
  }
  const NiPoint3* pkPositions = pkData->GetVertices();
  const NiPoint3& kE = pkPositions[usE];
  const NiPoint3& kF = pkPositions[usF];
  kSample.kPoint = (kE + kF) * 0.5f;
  if (m_eInitVelocityType == NI_VELOCITY_USE_NORMALS && pkData->GetNormals()) {
    kSample.kNormal = FastUnitize((pkData->GetNormals()[usE] + pkData->GetNormals()[usF]) * 0.5f);
    kSample.bHasNormal = true;
  }
  // Replaces the midpoint with an even spread along the edge; the normal stays the mean of both
  // ends.
  if (m_eEmissionType == NI_EMIT_FROM_EDGE_SURFACE) kSample.kPoint = kE + (kF - kE) * NiPSysRandom::Unit();
  return true;
}

bool NiPSysMeshEmitter::EmitFromFace(const NiGeometry& kMesh, Sample& kSample) const {
  // Lines have no faces. The emission type is still a face type inside EmitFromEdge, so the
  // particle starts at the middle of the segment.
  if (NiIsKindOf(&NiLines::ms_kTypeRecord, &kMesh)) return EmitFromEdge(kMesh, kSample);
  const NiGeometryData* pkData = kMesh.GetModelData();
  if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh) || !pkData || !pkData->GetVertices()) return false;
  uint16_t ausIndex[3];
  if (!PickTriangle(kMesh, ausIndex)) return false;
  const NiPoint3* pkPositions = pkData->GetVertices();
  kSample.kPoint = MeanOfThree(pkPositions, ausIndex);
  if (m_eInitVelocityType == NI_VELOCITY_USE_NORMALS && pkData->GetNormals()) {
    kSample.kNormal = FastUnitize(MeanOfThree(pkData->GetNormals(), ausIndex));
    kSample.bHasNormal = true;
  }
  if (m_eEmissionType == NI_EMIT_FROM_FACE_SURFACE) {
    // Spread evenly over the triangle.
    const float fS = FastSqrt(NiPSysRandom::Unit());
    // The corners get the weights S * (1 - V), 1 - S and V * S, which add up to 1. Draws of 0.25
    // and 0.5 give S = 0.5 and weights 0.25, 0.5 and 0.25. Without the root the points would crowd
    // together instead of covering the area evenly.
    const float fV = NiPSysRandom::Unit();
    const NiPoint3& kA = pkPositions[ausIndex[0]];
    kSample.kPoint = kA + (pkPositions[ausIndex[1]] - kA) * (1.0f - fS) + (pkPositions[ausIndex[2]] - kA) * (fV * fS);
  }
  return true;
}

bool NiPSysMeshEmitter::EmitFromSkinnedVertex(const NiGeometry& kMesh, const NiSkinPartition& kSkin,
                                              Sample& kSample) const {
  if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh) || kSkin.GetPartitionCount() == 0) return false;
  // Partitions are equally likely, whatever number of vertices they hold.
  const NiSkinPartition::Partition& kPartition = kSkin.GetPartitions()[PickOfMesh(kSkin.GetPartitionCount())];
  if (kPartition.m_usVertices == 0) return false;
  const auto usVertex = static_cast<uint16_t>(PickVertexOfMesh(kPartition.m_usVertices));
  if (!SkinVertex(kMesh, kPartition, usVertex, kSample.kPoint, kSample.kNormal)) return false;
  // SkinVertex fills in a normal even for a mesh that has none, so the mesh itself is asked here.
  kSample.bHasNormal = kMesh.GetModelData()->GetNormals() != nullptr;
  return true;
}

// Strip triangles are taken three entries apart from t on, across strips.
bool NiPSysMeshEmitter::PickPartitionTriangle(const NiSkinPartition::Partition& kPartition, uint16_t (&ausIndex)[3]) {
  const uint32_t uiTriangle = PickOfMesh(kPartition.m_usTriangles);
  // In a list, triangle 2 takes entries 6 to 8; in strips it takes entries 2 to 4.
  const uint32_t uiFirst = kPartition.m_usStrips ? uiTriangle : 3 * uiTriangle;
  if (!kPartition.m_pusTriList || uiFirst + 3 > kPartition.GetIndexCount()) return false;
  for (uint32_t i = 0; i < 3; ++i) {
    ausIndex[i] = kPartition.m_pusTriList[uiFirst + i];
    // Indices count the partition's own vertices, not those of the mesh; SkinVertex maps them on.
    if (ausIndex[i] >= kPartition.m_usVertices) return false;
  }
  return true;
}

bool NiPSysMeshEmitter::EmitFromSkinnedEdge(const NiGeometry& kMesh, const NiSkinPartition& kSkin,
                                            Sample& kSample) const {
  if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh) || kSkin.GetPartitionCount() == 0) return false;
  const NiSkinPartition::Partition& kPartition = kSkin.GetPartitions()[PickOfMesh(kSkin.GetPartitionCount())];
  // The fallback draws a partition anew, so the vertex need not come from this one.
  if (kPartition.m_usTriangles == 0) return EmitFromSkinnedVertex(kMesh, kSkin, kSample);
  uint16_t ausIndex[3];
  if (!PickPartitionTriangle(kPartition, ausIndex)) return false;
  const int iEdge = NiPSysRandom::Rand() % 3;
  NiPoint3 kE, kF, kNE, kNF;
  // Both ends are posed first and averaged afterwards, so the point lies on the edge as the bones
  // currently bend it.
  if (!SkinVertex(kMesh, kPartition, ausIndex[iEdge == 1 ? 1 : 0], kE, kNE) ||
      !SkinVertex(kMesh, kPartition, ausIndex[iEdge == 0 ? 1 : 2], kF, kNF)) {
    return false;
  }
  kSample.kPoint = (kE + kF) * 0.5f;
  kSample.kNormal = FastUnitize((kNE + kNF) * 0.5f);
  kSample.bHasNormal = true;
  if (m_eEmissionType == NI_EMIT_FROM_EDGE_SURFACE) kSample.kPoint = kE + (kF - kE) * NiPSysRandom::Unit();
  return true;
}

bool NiPSysMeshEmitter::EmitFromSkinnedFace(const NiGeometry& kMesh, const NiSkinPartition& kSkin,
                                            Sample& kSample) const {
  if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kMesh) || kSkin.GetPartitionCount() == 0) return false;
  const NiSkinPartition::Partition& kPartition = kSkin.GetPartitions()[PickOfMesh(kSkin.GetPartitionCount())];
  // As for edges, a partition without triangles leads to a vertex of a newly drawn partition.
  if (kPartition.m_usTriangles == 0) return EmitFromSkinnedVertex(kMesh, kSkin, kSample);
  uint16_t ausIndex[3];
  if (!PickPartitionTriangle(kPartition, ausIndex)) return false;
  NiPoint3 akPoint[3], akNormal[3];
  for (uint32_t i = 0; i < 3; ++i) {
    if (!SkinVertex(kMesh, kPartition, ausIndex[i], akPoint[i], akNormal[i])) return false;
  }
  kSample.kPoint = (akPoint[0] + akPoint[1] + akPoint[2]) * 0.33333334f;
  kSample.kNormal = FastUnitize((akNormal[0] + akNormal[1] + akNormal[2]) * 0.33333334f);
  kSample.bHasNormal = true;
  if (m_eEmissionType == NI_EMIT_FROM_FACE_SURFACE) {
    // Uses the same corner weights as EmitFromFace, but on the posed corners.
    const float fS = FastSqrt(NiPSysRandom::Unit());
    const float fV = NiPSysRandom::Unit();
    kSample.kPoint = akPoint[0] + (akPoint[1] - akPoint[0]) * (1.0f - fS) + (akPoint[2] - akPoint[0]) * (fV * fS);
  }
  return true;
}

// Every index of the partition is checked against what it points into.
bool NiPSysMeshEmitter::SkinVertex(const NiGeometry& kMesh, const NiSkinPartition::Partition& kPartition,
                                   uint16_t usVertex, NiPoint3& kPoint, NiPoint3& kNormal) {
  // A false result can leave the outputs partly summed; the callers then drop the sample.
  const NiSkinInstance* pkSkin = kMesh.GetSkinInstance();
  const NiGeometryData* pkData = kMesh.GetModelData();
  const NiSkinData* pkSkinData = pkSkin ? pkSkin->GetSkinData() : nullptr;
  if (!pkSkinData || !pkSkin->GetRootParent() || !pkData || !pkData->GetVertices()) return false;
  if (usVertex >= kPartition.m_usVertices || !kPartition.m_pusVertexMap || !kPartition.m_pusBones ||
      !kPartition.m_pfWeights) {
    return false;
  }
  const uint16_t usMeshVertex = kPartition.m_pusVertexMap[usVertex];
  if (usMeshVertex >= pkData->GetVertexCount()) return false;
  NiTransform kInverseRoot;
  pkSkin->GetRootParent()->GetWorldTransform().Invert(kInverseRoot);
  // Takes a world position through the skeleton's root parent into the skin's space.
  const NiTransform kRootToSkin = pkSkinData->GetRootParentToSkin() * kInverseRoot;
  const NiPoint3& kBindPoint = pkData->GetVertices()[usMeshVertex];
  // A mesh without normals gets a fixed x direction, so that the blending below needs no second
  // path.
  const NiPoint3 kBindNormal = pkData->GetNormals() ? pkData->GetNormals()[usMeshVertex] : NiPoint3(1.0f, 0.0f, 0.0f);
  kPoint = kNormal = NiPoint3::ZERO;
  const uint32_t uiPerVertex = kPartition.m_usBonesPerVertex;
  for (uint32_t i = 0; i < uiPerVertex; ++i) {
    const uint32_t uiWeight = usVertex * uiPerVertex + i;
    // With 4 bones per vertex, slot 1 of vertex 3 is entry 13. The palette names a bone of the
    // partition there; without a palette the slot number is the bone.
    const uint32_t uiPartitionBone = kPartition.m_pucBonePalette ? kPartition.m_pucBonePalette[uiWeight] : i;
    if (uiPartitionBone >= kPartition.m_usBones) return false;
    const uint16_t usBone = kPartition.m_pusBones[uiPartitionBone];
    if (usBone >= pkSkinData->GetBoneCount() || !pkSkin->GetBones()[usBone]) return false;
    // Read from right to left: skin to bone, bone to world, world back to skin. The result stays
    // in mesh space, where MeshToSystem expects it.
    const NiTransform kM =
        kRootToSkin * pkSkin->GetBones()[usBone]->GetWorldTransform() * pkSkinData->GetBoneData()[usBone].m_kSkinToBone;
    const float fWeight = kPartition.m_pfWeights[uiWeight];
    // The weights are used as stored and not rescaled, so they have to add up to 1 for the point
    // to land correctly.
    kPoint += (kM * kBindPoint) * fWeight;
    kNormal += (kM.m_Rotate * kBindNormal) * fWeight;
  }
  // Blending directions that differ shortens the sum, so the length is restored.
  kNormal.Unitize();
  return true;
}

void NiPSysMeshEmitter::MeshToSystem(const NiGeometry& kMesh, const Sample& kSample, NiPoint3& kPosition,
                                     NiPoint3& kVelocity) const {
  NiTransform kInverseSystem;
  if (GetSystem()) {
    GetSystem()->GetWorldTransform().Invert(kInverseSystem);
  } else {
    // Without a particle system the results are in world space.
    kInverseSystem.MakeIdentity();
  }
  const NiTransform kMeshToSystem = kInverseSystem * kMesh.GetWorldTransform();
  kPosition = kMeshToSystem * kSample.kPoint;
  NiPoint3 kDirection;
  switch (m_eInitVelocityType) {
    case NI_VELOCITY_USE_NORMALS:
      // The speed was set in ComputeStartState, and rotating alone leaves it unchanged by any
      // scale of the mesh.
      kVelocity = kMeshToSystem.m_Rotate * kVelocity;
      return;
    case NI_VELOCITY_USE_RANDOM: {
      // The three draws are separate statements because function arguments may be evaluated in any
      // order, which would make the sequence of random numbers depend on the compiler.
      const float fX = NiPSysRandom::Unit();
      const float fY = NiPSysRandom::Unit();
      const float fZ = NiPSysRandom::Unit();
      kDirection = NiPoint3(2.0f * fX - 1.0f, 2.0f * fY - 1.0f, 2.0f * fZ - 1.0f);
      break;
    }
    case NI_VELOCITY_USE_DIRECTION:
      // The axis is given in the mesh's space and turns with it; its length is dropped by the
      // Unitize below.
      kDirection = kMeshToSystem.m_Rotate * m_kEmissionAxis;
      break;
    default:
      return;
  }
  // The spread is centred on the speed: speed 10 with variation 4 gives 8 to 12. The incoming
  // velocity is replaced altogether.
  const float fSpeed = GetSpeed() + (NiPSysRandom::Unit() - 0.5f) * GetSpeedVar();
  kDirection.Unitize();
  kVelocity = kDirection * fSpeed;
}

NiObject* NiPSysMeshEmitter::CreateClone(NiCloneContext& kContext) {
  // The meshes are left out here and added in ProcessClone, where their own clones can be looked
  // up.
  auto* pkClone = new NiPSysMeshEmitter;
  CopyMembers(pkClone, kContext);
  pkClone->m_eInitVelocityType = m_eInitVelocityType;
  pkClone->m_eEmissionType = m_eEmissionType;
  pkClone->m_kEmissionAxis = m_kEmissionAxis;
  return pkClone;
}

void NiPSysMeshEmitter::ProcessClone(NiCloneContext& kContext) {
  NiPSysEmitter::ProcessClone(kContext);
  auto* pkClone = static_cast<NiPSysMeshEmitter*>(kContext.GetClone(this));
  if (!pkClone) return;
  // Adding through AddEmitterMesh gives the clone partition records of its own. It also appends,
  // so a second run for the same clone would list each mesh twice.
  for (const NiPointer<NiGeometry>& spMesh : m_kMeshes)
    pkClone->AddEmitterMesh(NiPSysCloneOrSame(kContext, static_cast<NiGeometry*>(spMesh)));
}

void NiPSysMeshEmitter::LoadFromStream(NiNIFStream& kStream) {
  NiPSysEmitter::LoadFromStream(kStream);
  // Matches the count and IDs that SaveToStream writes ahead of the enums and the axis.
  kStream.ReadMultipleLinkIDs();
  kStream.ReadEnum(m_eInitVelocityType);
  kStream.ReadEnum(m_eEmissionType);
  NiLoadPoint(kStream, m_kEmissionAxis);
}

void NiPSysMeshEmitter::LinkFromStream(NiNIFStream& kStream) {
  NiPSysEmitter::LinkFromStream(kStream);
  const uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  // Links that resolve to null are skipped by AddEmitterMesh, so the list holds no null entries
  // and may be shorter than the count read.
  for (uint32_t i = 0; i < uiCount; ++i) AddEmitterMesh(kStream.ResolveLinkIDAs<NiGeometry>());
}

void NiPSysMeshEmitter::PostLink(NiNIFStream& kStream) {
  NiPSysEmitter::PostLink(kStream);
  // During linking a mesh may not have had its model data yet, and KeepArraysOf then did nothing;
  // this second pass reaches those meshes. Repeating it for the others changes nothing.
  for (const NiPointer<NiGeometry>& spMesh : m_kMeshes) KeepArraysOf(*spMesh);
}

void NiPSysMeshEmitter::SaveToStream(NiNIFStream& kStream) {
  NiPSysEmitter::SaveToStream(kStream);
  kStream.WriteValue(GetGeometryEmitterCount());
  for (const NiPointer<NiGeometry>& spMesh : m_kMeshes) kStream.SaveLinkID(spMesh);
  kStream.WriteEnum(m_eInitVelocityType);
  kStream.WriteEnum(m_eEmissionType);
  NiSavePoint(kStream, m_kEmissionAxis);
}

bool NiPSysMeshEmitter::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysEmitter::IsEqual(pkOther)) return false;
  const auto* pkEmitter = static_cast<const NiPSysMeshEmitter*>(pkOther);
  if (m_kMeshes.size() != pkEmitter->m_kMeshes.size()) return false;
  // Meshes are compared pair by pair, so the same meshes in another order count as different.
  // Partition records are left out because they derive from the meshes.
  for (size_t i = 0; i < m_kMeshes.size(); ++i) {
    if (!NiSameObjects(m_kMeshes[i], pkEmitter->m_kMeshes[i])) return false;
  }
  return m_eInitVelocityType == pkEmitter->m_eInitVelocityType && m_eEmissionType == pkEmitter->m_eEmissionType &&
         m_kEmissionAxis == pkEmitter->m_kEmissionAxis;
}

void NiPSysMeshEmitter::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysEmitter::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  for (const NiPointer<NiGeometry>& spMesh : m_kMeshes) {
    kLines.Add(NiMakeDebugString("Emitter Object", spMesh ? static_cast<const char*>(spMesh->GetName()) : nullptr));
  }
  // The names have to stand in the order of the enum values that select them.
  static const char* const s_apcEmissionTypes[] = {"NI_EMIT_FROM_VERTICES", "NI_EMIT_FROM_FACE_CENTER",
                                                   "NI_EMIT_FROM_EDGE_CENTER", "NI_EMIT_FROM_FACE_SURFACE",
                                                   "NI_EMIT_FROM_EDGE_SURFACE"};
  static const char* const s_apcVelocityTypes[] = {"NI_VELOCITY_USE_NORMALS", "NI_VELOCITY_USE_RANDOM",
                                                   "NI_VELOCITY_USE_DIRECTION"};
  kLines.Add(NiMakeDebugEnumString("m_eEmissionType", m_eEmissionType, s_apcEmissionTypes));
  kLines.Add(NiMakeDebugEnumString("m_eInitVelocityType", m_eInitVelocityType, s_apcVelocityTypes));
  kLines.Add(NiMakeDebugText(64, "%s = %g", "m_kEmissionAxis.x", static_cast<double>(m_kEmissionAxis.x)));
  kLines.Add(NiMakeDebugText(64, "%s = %g", "m_kEmissionAxis.y", static_cast<double>(m_kEmissionAxis.y)));
  kLines.Add(NiMakeDebugText(64, "%s = %g", "m_kEmissionAxis.z", static_cast<double>(m_kEmissionAxis.z)));
}
