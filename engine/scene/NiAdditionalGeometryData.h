#pragma once
// Further per-vertex data of a geometry beyond the standard arrays: typed
// streams, each a per-vertex array at an offset inside one of the object's
// data blocks. Streams may share a block, interleaved with a common stride
// or one after the other. Shader declarations name a stream by its index.
#include <cstdint>

#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiTArray.h"

class NiAdditionalGeometryData : public NiObject {
  NiDeclareTypeRecord

 public:
  // Element types; the last digit is the component count.
  enum Types : uint32_t {
    AGD_NITYPE_INVALID = 0,
    AGD_NITYPE_FLOAT1,
    AGD_NITYPE_FLOAT2,
    AGD_NITYPE_FLOAT3,
    AGD_NITYPE_FLOAT4,
    AGD_NITYPE_LONG1,
    AGD_NITYPE_LONG2,
    AGD_NITYPE_LONG3,
    AGD_NITYPE_LONG4,
    AGD_NITYPE_ULONG1,
    AGD_NITYPE_ULONG2,
    AGD_NITYPE_ULONG3,
    AGD_NITYPE_ULONG4,
    AGD_NITYPE_SHORT1,
    AGD_NITYPE_SHORT2,
    AGD_NITYPE_SHORT3,
    AGD_NITYPE_SHORT4,
    AGD_NITYPE_USHORT1,
    AGD_NITYPE_USHORT2,
    AGD_NITYPE_USHORT3,
    AGD_NITYPE_USHORT4,
    AGD_NITYPE_BYTE1,
    AGD_NITYPE_BYTE2,
    AGD_NITYPE_BYTE3,
    AGD_NITYPE_BYTE4,
    AGD_NITYPE_UBYTE1,
    AGD_NITYPE_UBYTE2,
    AGD_NITYPE_UBYTE3,
    AGD_NITYPE_UBYTE4,
    AGD_NITYPE_BLEND1,
    AGD_NITYPE_BLEND2,
    AGD_NITYPE_BLEND3,
    AGD_NITYPE_BLEND4,
    AGD_NITYPE_COUNT
  };

  // Where one stream lives and how its elements are laid out.
  struct DataStream {
    // Bit 0: keep; bits 1-2: consistency (1 mutable, 2 volatile, else
    // static).
    uint8_t m_ucFlags = 2;
    uint32_t m_uiType = AGD_NITYPE_INVALID;
    uint32_t m_uiUnitSize = 0;
    uint32_t m_uiTotalSize = 0;
    uint32_t m_uiStride = 0;
    uint32_t m_uiBlockIndex = 0;
    uint32_t m_uiBlockOffset = 0;
  };

  struct DataBlock {
    uint32_t m_uiDataBlockSize = 0;
    uint8_t* m_pucDataBlock = nullptr;
  };

  // Groups of one saved block and components of one group.
  static constexpr uint32_t MAX_GROUPS = 25;
  static constexpr uint32_t MAX_COMPONENTS = 25;

  explicit NiAdditionalGeometryData(uint16_t usVertexCount = 0);
  ~NiAdditionalGeometryData() override;
  NiAdditionalGeometryData(const NiAdditionalGeometryData&) = delete;
  NiAdditionalGeometryData& operator=(const NiAdditionalGeometryData&) = delete;

  uint16_t GetVertexCount() const { return m_usVertexCount; }
  // Components of a type and the bytes of each; 0 for types without.
  static uint32_t GetComponentCount(uint32_t uiType);
  static uint32_t GetComponentSize(uint32_t uiType);

  uint32_t GetDataStreamCount() const { return m_uiDataStreamCount; }
  // New descriptions past the old count; those below it are kept.
  void SetDataStreamCount(uint32_t uiCount);
  bool SetDataStream(uint32_t uiStream, uint32_t uiBlockIndex, uint32_t uiBlockOffset, uint32_t uiType,
                     uint16_t usVertexCount, uint32_t uiUnitSize, uint32_t uiStride);
  // False for a missing stream, one without a type (the type is set first),
  // or one whose elements do not lie inside an existing block (the sizes
  // are set then).
  bool GetDataStream(uint32_t uiStream, uint8_t*& pucData, uint32_t& uiType, uint16_t& usVertexCount,
                     uint32_t& uiTotalSize, uint32_t& uiUnitSize, uint32_t& uiStride) const;
  bool RemoveDataStream(uint32_t uiStream);
  bool GetKeep(uint32_t uiStream, bool& bKeep) const;
  bool SetKeep(uint32_t uiStream, bool bKeep);
  bool GetConsistency(uint32_t uiStream, NiGeometryData::Consistency& eConsistency) const;
  bool SetConsistency(uint32_t uiStream, NiGeometryData::Consistency eConsistency);

  uint32_t GetDataBlockCount() const { return m_aDataBlocks.GetSize(); }
  // False for more than 65535 slots; slots past the new count are freed.
  bool SetDataBlockCount(uint32_t uiCount);
  // Null, and a size of 0, for a bad index or an empty slot.
  uint8_t* GetDataBlock(uint32_t uiIndex, uint32_t& uiSize) const;
  // Fills a slot: with a copy of the bytes, or by taking the array (new[])
  // over. A block of another size is replaced; one that holds these very
  // bytes stays as it is.
  bool SetDataBlock(uint32_t uiIndex, uint8_t* pucData, uint32_t uiSize, bool bCopy);
  // Frees the block; with bClearStreams the streams in it are cleared.
  bool RemoveDataBlock(uint32_t uiIndex, bool bClearStreams);

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  DataStream* FindStream(uint32_t uiStream) const;
  DataBlock* FindBlock(uint32_t uiIndex) const;
  static void ClearStream(DataStream& kStream);
  bool LoadStreams(NiNIFStream& kStream);
  bool LoadBlock(NiNIFStream& kStream, uint32_t uiIndex);
  void SaveBlock(NiNIFStream& kStream, uint32_t uiIndex) const;

  uint16_t m_usVertexCount;
  uint32_t m_uiDataStreamCount = 0;
  DataStream* m_pkDataStreams = nullptr;
  NiTPrimitiveArray<DataBlock*> m_aDataBlocks;
};
