#pragma once
// A skinned triangle mesh cut into partitions that the hardware can draw
// with a small palette of bone matrices: every triangle of a partition is
// moved by at most N bones and every vertex carries at most M weights.
// Built from a mesh and its skin data, or read from a file.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiObject.h"

class NiSkinData;
class NiTriBasedGeomData;

class NiSkinPartition : public NiObject {
  NiDeclareTypeRecord

 public:
  class Partition {
   public:
    Partition() = default;
    virtual ~Partition();
    Partition(const Partition&) = delete;
    Partition& operator=(const Partition&) = delete;

    // Number of entries in the index list: the strip lengths summed, or
    // three per triangle.
    uint32_t GetIndexCount() const;
    // Vertices times bones per vertex: the size of the weights and palette.
    uint32_t GetWeightCount() const { return static_cast<uint32_t>(m_usVertices) * m_usBonesPerVertex; }
    bool IsEqual(const Partition& kOther) const;
    void LoadFromStream(NiNIFStream& kStream);
    void SaveToStream(NiNIFStream& kStream) const;

    // Skin bone indices used by the partition.
    uint16_t* m_pusBones = nullptr;
    // One row of bones-per-vertex weights per partition vertex.
    float* m_pfWeights = nullptr;
    // Partition vertex -> geometry vertex.
    uint16_t* m_pusVertexMap = nullptr;
    // Per weight, its bone's place in m_pusBones.
    uint8_t* m_pucBonePalette = nullptr;
    uint16_t* m_pusTriList = nullptr;
    uint16_t* m_pusStripLengths = nullptr;
    uint16_t m_usVertices = 0;
    uint16_t m_usTriangles = 0;
    uint16_t m_usBones = 0;
    uint16_t m_usStrips = 0;
    uint16_t m_usBonesPerVertex = 0;
    // The renderer's; the partition never frees it.
    NiGeometryData::RendererData* m_pkBuffData = nullptr;

   private:
    void ReleaseArrays();
  };

  NiSkinPartition() = default;
  ~NiSkinPartition() override;

  // Fills an empty object from the mesh and its skin: at most uiBonesPerPartition
  // bones per triangle, uiBonesPerVertex weights per vertex. False (nothing
  // built) when a vertex would lose all its weights or the skin names
  // vertices or triangles the mesh does not have.
  bool BuildPartitions(const NiTriBasedGeomData& kData, const NiSkinData& kSkinData, uint8_t ucBonesPerPartition,
                       uint8_t ucBonesPerVertex, bool bForcePalette);
  // Joins consecutive partitions while their bones fit; false (nothing
  // changed) when the partitions do not qualify.
  bool CombinePartitions(uint8_t ucBonesPerPartition, uint8_t ucBonesPerVertex);

  uint32_t GetPartitionCount() const { return m_uiPartitions; }
  Partition* GetPartitions() const { return m_pkPartitions; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Whether CombinePartitions may join these partitions.
  bool CanCombine(uint32_t uiN, uint32_t uiM) const;
  void SetPartitions(Partition* pkPartitions, uint32_t uiPartitions);

  uint32_t m_uiPartitions = 0;
  Partition* m_pkPartitions = nullptr;
};
