#pragma once
// Binds one skinned geometry to the scene: the shared skin data and its
// partitioning, paired with this copy's bone objects and the root parent
// under which the skin was bound. Clones of a model share the skin data and
// the partition but each has its own bones. Bones and root are not owned.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiBound;

class NiSkinInstance : public NiObject {
  NiDeclareTypeRecord

 public:
  // Features QuerySkinFeature answers itself; other numbers go to the first
  // partition's renderer data.
  static constexpr uint32_t FEATURE_PARTITIONED = 1;
  static constexpr uint32_t FEATURE_MORE_THAN_FOUR_BONES = 2;

  NiSkinInstance() = default;
  // Copies one bone pointer per bone of the skin data.
  NiSkinInstance(NiSkinData* pkSkinData, NiAVObject* pkRootParent, NiAVObject* const* ppkBones);
  ~NiSkinInstance() override;
  NiSkinInstance(const NiSkinInstance&) = delete;
  NiSkinInstance& operator=(const NiSkinInstance&) = delete;

  NiSkinData* GetSkinData() const { return m_spSkinData; }
  // Null when the skin is not partitioned.
  NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
  void SetSkinPartition(NiSkinPartition* pkPartition) { m_spSkinPartition = pkPartition; }
  NiAVObject* GetRootParent() const { return m_pkRootParent; }
  NiAVObject* const* GetBones() const { return m_ppkBones; }
  // Re-binds one bone (an index past the count does nothing) or the root
  // parent, as a part moved onto another skeleton needs.
  void SetBone(uint32_t uiIndex, NiAVObject* pkBone) {
    if (uiIndex < GetBoneCount() && m_ppkBones != nullptr) m_ppkBones[uiIndex] = pkBone;
  }
  void SetRootParent(NiAVObject* pkRootParent) { m_pkRootParent = pkRootParent; }
  // The skin data's bone count.
  uint32_t GetBoneCount() const { return m_spSkinData ? m_spSkinData->GetBoneCount() : 0; }

  bool QuerySkinFeature(uint32_t uiFeature) const;
  // The bound of the skin in the space of the skinned geometry, from the
  // bones' current world transforms.
  virtual void ComputeSkinBound(NiBound& kBound) const;
  // Skins the bind-pose vertices on the processor into the skin's model
  // space. The bind normals, when given, hold the normals, then the
  // binormals, then the tangents of all vertices. Outputs are written every
  // uiStride bytes; binormals and tangents only with normals.
  void Deform(const NiPoint3* pkBindVerts, const NiPoint3* pkBindNormals, uint32_t uiVertices, NiPoint3* pkDstVerts,
              NiPoint3* pkDstNormals, NiPoint3* pkDstBinormals, NiPoint3* pkDstTangents, uint32_t uiStride) const;

  // Whether the cloning process copied the root parent or any bone.
  bool HasClonedBones(const NiCloneContext& kContext) const;

  // Renderer bookkeeping for skinning: set and freed by the renderer.
  uint32_t GetFrameID() const { return m_uiFrameID; }
  void SetFrameID(uint32_t uiFrameID) { m_uiFrameID = uiFrameID; }
  void* GetBoneMatrices() const { return m_pvBoneMatrices; }
  uint32_t GetBoneMatrixAllocSize() const { return m_uiBoneMatrixAllocSize; }
  uint32_t GetBoneMatrixRegisters() const { return m_uiBoneMatrixRegisters; }
  void SetBoneMatrices(void* pvMatrices, uint32_t uiAllocSize, uint32_t uiRegisters);
  void* GetSkinToWorldWorldToSkin() const { return m_pvSkinToWorldWorldToSkin; }
  uint32_t GetSkinToWorldAllocSize() const { return m_uiSkinToWorldAllocSize; }
  void SetSkinToWorldWorldToSkin(void* pvRecord, uint32_t uiAllocSize);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // World space into the skin's model space: the skin transform after the
  // inverse of the root parent's world transform.
  NiTransform WorldToSkin() const;
  void SetBones(NiAVObject* const* ppkBones, uint32_t uiBones);
  void CheckLinks(NiNIFStream& kStream, uint32_t uiBoneLinks) const;

  NiPointer<NiSkinData> m_spSkinData;
  NiPointer<NiSkinPartition> m_spSkinPartition;
  NiAVObject* m_pkRootParent = nullptr;
  NiAVObject** m_ppkBones = nullptr;
  uint32_t m_uiFrameID = 0xFFFFFFFF;
  void* m_pvBoneMatrices = nullptr;
  uint32_t m_uiBoneMatrixAllocSize = 0;
  uint32_t m_uiBoneMatrixRegisters = 0;
  void* m_pvSkinToWorldWorldToSkin = nullptr;
  uint32_t m_uiSkinToWorldAllocSize = 0;
};
