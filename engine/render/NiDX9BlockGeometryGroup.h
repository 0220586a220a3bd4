#pragma once
// A group that cuts the vertex streams of its members out of 64 KB managed
// vertex buffers ("blocks") shared by all members of one vertex layout.
// Freed space is reused only from the end of a block; an empty block goes.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/NiDX9RecordPool.h"
#include "engine/render/NiGeometryGroup.h"

class IDirect3DVertexBuffer9;
struct NiDX9VertexRegion;

class NiDX9BlockGeometryGroup : public NiGeometryGroup {
 public:
  static constexpr uint32_t BLOCK_SIZE = 65536;
  // Blocks with less free space than this are not offered again.
  static constexpr uint32_t FREE_THRESHOLD = 128;

  NiDX9BlockGeometryGroup();
  ~NiDX9BlockGeometryGroup() override;

  // Releases every block; members keep regions without a buffer.
  void Purge() override;
  bool CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;
  void ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;

  // For tests: blocks of the pool of a key.
  uint32_t GetBlockCount(uint32_t uiKey) const;
  static uint32_t KeyOf(const NiGeometryBufferData& kData, uint32_t uiStream);

  // Region records and blocks of every block group come from two
  // process-wide pools that grow 32 records at a time. Releasing frees
  // both once every record is back (the manager does it when it goes).
  static constexpr uint32_t RECORD_POOL_GROWTH = 32;
  static void ReleaseRecordPools();
  // For tests: records each pool holds, and those waiting in it.
  static size_t GetRegionRecordCapacity();
  static size_t GetFreeRegionRecords();
  static size_t GetBlockRecordCapacity();

 private:
  struct Block;
  struct Pool;

  static NiDX9RecordPool<Block>& BlockRecords();
  static void GiveBlockRecord(Block* pkBlock);
  Block* NewBlock(Pool& kPool, uint32_t uiSize);
  void Offer(Pool& kPool, Block& kBlock);
  void Withdraw(Pool& kPool, Block& kBlock);

  std::map<uint32_t, std::unique_ptr<Pool>> m_kPools;
  // Regions of purged blocks, kept until their members give them back.
  std::vector<NiDX9VertexRegion*> m_kOrphans;
};
