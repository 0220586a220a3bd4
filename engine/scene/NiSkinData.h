#pragma once
// What a skinned mesh needs besides its vertices: per bone the transform
// from skin space into bone space, a bound of the vertices the bone moves
// (in bone space) and the weighted vertices themselves; and one transform
// for the whole skin. Shared by every skin instance of one model.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTransform.h"

class NiSkinData : public NiObject {
  NiDeclareTypeRecord

 public:
  class VertexWeight {
   public:
    uint16_t m_usVert = 0;
    float m_fWeight = 0.0f;
  };

  class BoneRecord {
   public:
    BoneRecord() = default;
    ~BoneRecord() { delete[] m_pkBoneVertData; }
    BoneRecord(const BoneRecord&) = delete;
    BoneRecord& operator=(const BoneRecord&) = delete;

    // Sorts the weights by vertex and sums the weights of a vertex met
    // more than once into one entry.
    void SortAndMergeBoneVertexData();

    NiTransform m_kSkinToBone;
    NiBound m_kBound;
    // new[]; null once released, while the count keeps its value.
    VertexWeight* m_pkBoneVertData = nullptr;
    uint16_t m_usVerts = 0;
  };

  NiSkinData() = default;
  // Takes the records (new[]) over and bounds each bone's vertices.
  NiSkinData(uint32_t uiBones, BoneRecord* pkBoneData, const NiTransform& kRootParentToSkin,
             const NiPoint3* pkVerts);
  ~NiSkinData() override;

  // Each bone's bound: the sphere of its weighted vertices, moved into bone
  // space. Every weight's vertex must lie in the array.
  void ComputeBoneBounds(const NiPoint3* pkVerts);
  // Releases every bone's weights; the counts stay.
  void FreeBoneVertexData();
  // New index per old vertex, negative for a removed vertex.
  void RemapVertexIndices(const int32_t* piNewIndex);
  void SortAndMergeBoneVertexData();

  // Only old files attach a partition here; the skin instance takes it.
  NiSkinPartition* GetSkinPartition() const { return m_spSkinPartition; }
  void SetSkinPartition(NiSkinPartition* pkPartition) { m_spSkinPartition = pkPartition; }
  const NiTransform& GetRootParentToSkin() const { return m_kRootParentToSkin; }
  void SetRootParentToSkin(const NiTransform& kTransform) { m_kRootParentToSkin = kTransform; }
  uint32_t GetBoneCount() const { return m_uiBones; }
  BoneRecord* GetBoneData() const { return m_pkBoneData; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  bool HasVertexWeights() const;
  void LoadBone(NiNIFStream& kStream, BoneRecord& kBone, bool bWeights);

  NiPointer<NiSkinPartition> m_spSkinPartition;
  NiTransform m_kRootParentToSkin;
  BoneRecord* m_pkBoneData = nullptr;
  uint32_t m_uiBones = 0;
};
