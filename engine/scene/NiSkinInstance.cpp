/*
 * Poses a skin from the current world transforms of its bones, and carries the binding through
 * cloning, loading and saving. The bone array has no length of its own: its size is the skin
 * data's bone count, so both must change together. World-space results go back to the skin's space
 * through WorldToSkin, which ComputeSkinBound and Deform share. Loading reads link IDs, resolves
 * and checks them in LinkFromStream, and settles the partition in PostLink, when the skin data is
 * linked too.
 */
#include "engine/scene/NiSkinInstance.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiSkinInstance, NiObject);

namespace {

// From here on the partition hangs on the instance, not on the skin data.
constexpr uint32_t VERSION_OWN_PARTITION = 0x0A010065;  // 10.1.0.101

// The stride is in bytes, so index 3 with stride 32 lies 96 bytes in. Widening before the
// multiplication keeps large offsets from wrapping at 32 bits.
NiPoint3& At(NiPoint3* pkBase, uint32_t uiIndex, uint32_t uiStride) {
  return *reinterpret_cast<NiPoint3*>(reinterpret_cast<char*>(pkBase) + static_cast<size_t>(uiIndex) * uiStride);
}

void Clear(NiPoint3* pkBase, uint32_t uiVertices, uint32_t uiStride) {
  // Tightly packed points can be zeroed as one block. With any other stride the bytes between
  // points may belong to other vertex data and must stay untouched.
  if (uiStride == sizeof(NiPoint3)) {
    std::memset(static_cast<void*>(pkBase), 0, uiVertices * sizeof(NiPoint3));
    return;
  }
  for (uint32_t i = 0; i < uiVertices; ++i) At(pkBase, i, uiStride) = NiPoint3::ZERO;
}

void Unitize(NiPoint3* pkBase, uint32_t uiVertices, uint32_t uiStride) {
  for (uint32_t i = 0; i < uiVertices; ++i) At(pkBase, i, uiStride).Unitize();
}

const char* NameOf(const NiAVObject* pkObject) { return pkObject->GetName(); }

}  // namespace

NiSkinInstance::NiSkinInstance(NiSkinData* pkSkinData, NiAVObject* pkRootParent, NiAVObject* const* ppkBones)
    : m_spSkinData(pkSkinData), m_pkRootParent(pkRootParent) {
  // GetBoneCount asks the skin data, which the initialiser list has already set. Without skin data
  // the count is 0 and ppkBones is not read.
  SetBones(ppkBones, GetBoneCount());
}

NiSkinInstance::~NiSkinInstance() {
  // Comes first, while the bone array and the renderer's records on this instance are still in
  // place.
  NiRenderer::ReleaseSkinInstance(this);
  delete[] m_ppkBones;
}

void NiSkinInstance::SetBones(NiAVObject* const* ppkBones, uint32_t uiBones) {
  // The old array goes before the new one is copied, so ppkBones must not point into this
  // instance's own array.
  delete[] m_ppkBones;
  m_ppkBones = uiBones ? new NiAVObject*[uiBones] : nullptr;
  if (uiBones) std::copy(ppkBones, ppkBones + uiBones, m_ppkBones);
}

void NiSkinInstance::SetBoneMatrices(void* pvMatrices, uint32_t uiAllocSize, uint32_t uiRegisters) {
  // The old pointer is overwritten, not freed; whoever sets a new block must deal with the old one
  // first. The same holds for SetSkinToWorldWorldToSkin.
  m_pvBoneMatrices = pvMatrices;
  m_uiBoneMatrixAllocSize = uiAllocSize;
  m_uiBoneMatrixRegisters = uiRegisters;
}

void NiSkinInstance::SetSkinToWorldWorldToSkin(void* pvRecord, uint32_t uiAllocSize) {
  m_pvSkinToWorldWorldToSkin = pvRecord;
  m_uiSkinToWorldAllocSize = uiAllocSize;
}

bool NiSkinInstance::QuerySkinFeature(uint32_t uiFeature) const {
  if (!m_spSkinPartition) return false;
  // Answered before the count is looked at, so a partition object with zero partitions still
  // counts as partitioned, while every other feature is denied.
  if (uiFeature == FEATURE_PARTITIONED) return true;
  if (m_spSkinPartition->GetPartitionCount() == 0) return false;
  const NiSkinPartition::Partition& kFirst = m_spSkinPartition->GetPartitions()[0];
  // The first partition stands for all of them. Four bones give false, five give true.
  if (uiFeature == FEATURE_MORE_THAN_FOUR_BONES) return kFirst.m_usBones > 4;
  return kFirst.m_pkBuffData && kFirst.m_pkBuffData->ContainsVertexData(uiFeature);
}

NiTransform NiSkinInstance::WorldToSkin() const {
  NiTransform kWorldToRoot;
  m_pkRootParent->GetWorldTransform().Invert(kWorldToRoot);
  // The product applies right to left. With the root moved by (10, 0, 0) and a skin transform that
  // moves by (0, 0, -2), the world point (12, 0, 5) becomes (2, 0, 5) and then (2, 0, 3).
  return m_spSkinData->GetRootParentToSkin() * kWorldToRoot;
}

void NiSkinInstance::ComputeSkinBound(NiBound& kBound) const {
  uint32_t uiBones = GetBoneCount();
  if (uiBones == 0) {
    kBound = NiBound();
    return;
  }
  const NiSkinData::BoneRecord* pkBoneData = m_spSkinData->GetBoneData();
  NiBound kWorldBound;
  // Each bone's bound lies in that bone's own space, so it is brought into world space before any
  // merging.
  kWorldBound.Update(pkBoneData[0].m_kBound, m_ppkBones[0]->GetWorldTransform());
  for (uint32_t i = 1; i < uiBones; ++i) {
    if (!(m_ppkBones[i]->GetFlags() & NiAVObject::APP_CULLED_MASK)) continue;
    NiBound kBoneBound;
    kBoneBound.Update(pkBoneData[i].m_kBound, m_ppkBones[i]->GetWorldTransform());
    kWorldBound.Merge(kBoneBound);
  }
  // One conversion at the end takes the merged sphere from world space into the skin's space.
  kBound.Update(kWorldBound, WorldToSkin());
}

void NiSkinInstance::Deform(const NiPoint3* pkBindVerts, const NiPoint3* pkBindNormals, uint32_t uiVertices,
                            NiPoint3* pkDstVerts, NiPoint3* pkDstNormals, NiPoint3* pkDstBinormals,
                            NiPoint3* pkDstTangents, uint32_t uiStride) const {
  bool bNormals = pkBindNormals && pkDstNormals;
  // Binormals and tangents are written together or not at all, and need the normals as well.
  bool bFull = bNormals && pkDstBinormals && pkDstTangents;
  // The loop below adds to the outputs, so they must start at zero. This happens before the bind
  // data is read, so outputs must not overlap the inputs. A vertex no bone weights stays at zero.
  Clear(pkDstVerts, uiVertices, uiStride);
  if (bNormals) Clear(pkDstNormals, uiVertices, uiStride);
  if (bFull) {
    Clear(pkDstBinormals, uiVertices, uiStride);
    Clear(pkDstTangents, uiVertices, uiStride);
  }
  // The three streams follow each other: with 100 vertices the binormals start at element 100 and
  // the tangents at 200, so the bind array must hold 300 entries.
  const NiPoint3* pkBindBinormals = bFull ? pkBindNormals + uiVertices : nullptr;
  const NiPoint3* pkBindTangents = bFull ? pkBindNormals + 2 * static_cast<size_t>(uiVertices) : nullptr;
  NiTransform kWorldToSkin = WorldToSkin();
  for (uint32_t b = 0; b < GetBoneCount(); ++b) {
    const NiSkinData::BoneRecord& kBone = m_spSkinData->GetBoneData()[b];
    if (!kBone.m_pkBoneVertData) continue;
    // Read right to left: from the bind pose into the bone's space, out to the world with the
    // bone's current transform, then back into the skin's space.
    NiTransform kBoneToSkin = kWorldToSkin * m_ppkBones[b]->GetWorldTransform() * kBone.m_kSkinToBone;
    const NiMatrix3& kRotate = kBoneToSkin.m_Rotate;
    for (uint16_t k = 0; k < kBone.m_usVerts; ++k) {
      uint32_t i = kBone.m_pkBoneVertData[k].m_usVert;
      // The weights come from a file; a vertex the mesh lacks is skipped.
      if (i >= uiVertices) continue;
      float fWeight = kBone.m_pkBoneVertData[k].m_fWeight;
      // Weights are used as stored, not normalised. Weight 0.75 at (4, 0, 0) and 0.25 at (8, 0, 0)
      // give (5, 0, 0); weights that add up to less than 1 pull the vertex towards the origin.
      At(pkDstVerts, i, uiStride) += (kBoneToSkin * pkBindVerts[i]) * fWeight;
      if (!bNormals) continue;
      // Directions take the rotation alone, since a translation would bend them.
      At(pkDstNormals, i, uiStride) += (kRotate * pkBindNormals[i]) * fWeight;
      if (!bFull) continue;
      At(pkDstBinormals, i, uiStride) += (kRotate * pkBindBinormals[i]) * fWeight;
      At(pkDstTangents, i, uiStride) += (kRotate * pkBindTangents[i]) * fWeight;
    }
  }
  // A weighted sum of unit vectors that point different ways is shorter than one, so the length is
  // restored once all bones have been added.
  if (bNormals) Unitize(pkDstNormals, uiVertices, uiStride);
  if (bFull) {
    Unitize(pkDstBinormals, uiVertices, uiStride);
    Unitize(pkDstTangents, uiVertices, uiStride);
  }
}

bool NiSkinInstance::HasClonedBones(const NiCloneContext& kContext) const {
  // A skin whose root and bones all lie outside the cloned part gives false.
  if (m_pkRootParent && kContext.GetClone(m_pkRootParent)) return true;
  for (uint32_t i = 0; i < GetBoneCount(); ++i) {
    if (kContext.GetClone(m_ppkBones[i])) return true;
  }
  return false;
}

NiObject* NiSkinInstance::CreateClone(NiCloneContext& kContext) {
  // The constructor copies the bone pointers, so the clone gets an array of its own that at first
  // names the original's bones; ProcessClone then swaps in the copies.
  auto* pkClone = new NiSkinInstance(m_spSkinData, m_pkRootParent, m_ppkBones);
  pkClone->m_spSkinPartition = m_spSkinPartition;
  RegisterClone(pkClone, kContext);
  return pkClone;
}

void NiSkinInstance::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  auto* pkClone = static_cast<NiSkinInstance*>(kContext.GetClone(this));
  if (!pkClone) return;
  // A root or bone that was not cloned keeps the original pointer, so a clone can go on following
  // a skeleton outside the copied part.
  if (auto* pkRoot = static_cast<NiAVObject*>(kContext.GetClone(m_pkRootParent))) pkClone->m_pkRootParent = pkRoot;
  for (uint32_t i = 0; i < GetBoneCount(); ++i) {
    if (auto* pkBone = static_cast<NiAVObject*>(kContext.GetClone(m_ppkBones[i]))) pkClone->m_ppkBones[i] = pkBone;
  }
}

void NiSkinInstance::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // The order is skin data, partition, root parent, bones. LinkFromStream must resolve in exactly
  // this order and with the same version test.
  kStream.ReadLinkID();
  if (kStream.GetFileVersion() >= VERSION_OWN_PARTITION) kStream.ReadLinkID();
  kStream.ReadLinkID();
  kStream.ReadMultipleLinkIDs();
}

void NiSkinInstance::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spSkinData = kStream.ResolveLinkIDAs<NiSkinData>();
  if (kStream.GetFileVersion() >= VERSION_OWN_PARTITION) {
    m_spSkinPartition = kStream.ResolveLinkIDAs<NiSkinPartition>();
  }
  m_pkRootParent = kStream.ResolveLinkIDAs<NiAVObject>();
  uint32_t uiBones = kStream.GetNumberOfLinkIDs();
  delete[] m_ppkBones;
  m_ppkBones = uiBones ? new NiAVObject*[uiBones] : nullptr;
  for (uint32_t i = 0; i < uiBones; ++i) m_ppkBones[i] = kStream.ResolveLinkIDAs<NiAVObject>();
  // Runs after the array is filled, because it looks at the bones as well as the count.
  CheckLinks(kStream, uiBones);
}

// Skinning reads one bone per skin-data bone and the root's transform, so a
// file that leaves any of them out is refused.
void NiSkinInstance::CheckLinks(NiNIFStream& kStream, uint32_t uiBoneLinks) const {
  if (!m_spSkinData) return kStream.SetDamaged("Skin instance without skin data.");
  if (!m_pkRootParent) return kStream.SetDamaged("Skin instance without root parent.");
  // GetBoneCount answers from the skin data, not from the array built here. With a larger count
  // there, later loops would run past the end of the array.
  if (uiBoneLinks != m_spSkinData->GetBoneCount()) return kStream.SetDamaged("Skin instance bone count mismatch.");
  for (uint32_t i = 0; i < uiBoneLinks; ++i) {
    if (!m_ppkBones[i]) return kStream.SetDamaged("Skin instance bone missing.");
  }
}

// Older files hang the partition on the skin data. Either way its bones
// must be bones of the skin.
void NiSkinInstance::PostLink(NiNIFStream& kStream) {
  NiObject::PostLink(kStream);
  if (kStream.GetFileVersion() < VERSION_OWN_PARTITION && m_spSkinData && m_spSkinData->GetSkinPartition()) {
    // This instance takes its reference before the skin data drops its own, so the partition is
    // not destroyed in between.
    m_spSkinPartition = m_spSkinData->GetSkinPartition();
    m_spSkinData->SetSkinPartition(nullptr);
  }
  if (!m_spSkinPartition) return;
  for (uint32_t p = 0; p < m_spSkinPartition->GetPartitionCount(); ++p) {
    const NiSkinPartition::Partition& kPartition = m_spSkinPartition->GetPartitions()[p];
    for (uint16_t i = 0; kPartition.m_pusBones && i < kPartition.m_usBones; ++i) {
      // With 20 bones, index 19 passes and index 20 marks the stream damaged.
      if (kPartition.m_pusBones[i] >= GetBoneCount()) return kStream.SetDamaged("Skin partition bone past the skin.");
    }
  }
}

bool NiSkinInstance::RegisterForSave(NiNIFStream& kStream) {
  // When the base class refuses, nothing that hangs on this instance is registered either.
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_spSkinData) m_spSkinData->RegisterForSave(kStream);
  if (m_spSkinPartition) m_spSkinPartition->RegisterForSave(kStream);
  if (m_pkRootParent) m_pkRootParent->RegisterForSave(kStream);
  for (uint32_t i = 0; i < GetBoneCount(); ++i) {
    if (m_ppkBones[i]) m_ppkBones[i]->RegisterForSave(kStream);
  }
  return true;
}

void NiSkinInstance::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveLinkID(m_spSkinData);
  kStream.SaveLinkID(m_spSkinPartition);
  kStream.SaveLinkID(m_pkRootParent);
  uint32_t uiBones = GetBoneCount();
  // The count stands directly before the bone links, and exactly that many must follow.
  kStream.WriteValue(uiBones);
  for (uint32_t i = 0; i < uiBones; ++i) kStream.SaveLinkID(m_ppkBones[i]);
}

bool NiSkinInstance::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkSkin = static_cast<const NiSkinInstance*>(pkOther);
  // Root parent and bones are left out, so two instances on different skeletons can still be
  // equal.
  return NiSameObjects(m_spSkinData, pkSkin->m_spSkinData) &&
         NiSameObjects(m_spSkinPartition, pkSkin->m_spSkinPartition);
}

void NiSkinInstance::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_pkRootParent) kLines.Add(NiMakeDebugString("Root Parent", NameOf(m_pkRootParent)));
  if (!m_spSkinData) return;
  kLines.Add(NiMakeDebugString("Hardware partitions", m_spSkinPartition ? m_spSkinPartition->GetPartitionCount() : 0u));
  kLines.Add(NiMakeDebugString("Bone Count", GetBoneCount()));
  // By name, byte-wise; unnamed bones after the named ones.
  std::vector<const NiAVObject*> kBones(m_ppkBones, m_ppkBones + GetBoneCount());
  std::stable_sort(kBones.begin(), kBones.end(), [](const NiAVObject* pkA, const NiAVObject* pkB) {
    const char* pcA = NameOf(pkA);
    const char* pcB = NameOf(pkB);
    // Covers a missing name on either side: a named bone goes before an unnamed one, and two
    // unnamed ones count as equal, which the sort needs for a consistent order. It also keeps null
    // away from strcmp.
    if (!pcA || !pcB) return pcA && !pcB;
    return std::strcmp(pcA, pcB) < 0;
  });
  for (uint32_t i = 0; i < kBones.size(); ++i) {
    // The number is the place in the sorted list, not the bone's index in the skin.
    char* pcLabel = NiMakeDebugText(8, "  %3u", i);
    const char* pcName = NameOf(kBones[i]);
    kLines.Add(NiMakeDebugString(pcLabel, pcName ? pcName : "<noname>"));
    // The label is allocated anew for each bone and is released once its line has been made.
    NiMemFree(pcLabel);
  }
}
