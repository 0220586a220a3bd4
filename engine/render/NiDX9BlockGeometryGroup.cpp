/*
 * Packs the vertex data of many geometry buffers into shared Direct3D vertex buffers, called
 * blocks. KeyOf sorts data into pools by vertex layout and processing mode; CreateRegion takes
 * space at the end of an offered block or makes a new one, and ReleaseRegion gives it back and
 * destroys a block once it is empty. Purge destroys the blocks early and leaves their regions as
 * orphans until the members return them. Region and block records come from static pools shared by
 * all groups.
 */
#include "engine/render/NiDX9BlockGeometryGroup.h"

#include <algorithm>

#include "engine/render/NiDX9RecordPool.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

namespace {
constexpr uint32_t kSoftwareKeyBit = 0x40000000;
// Set on keys that hold a stride instead of a vertex format, to keep the two apart. A stride of 32
// gives 0x80000020, or 0xC0000020 with software processing.
constexpr uint32_t kStrideKeyBit = 0x80000000;
// A block holds at most this many regions; a full block takes no more.
constexpr size_t kMaxSlots = 65535;
}  // namespace

struct NiDX9BlockGeometryGroup::Block {
  Pool* pkPool = nullptr;
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  uint32_t uiSize = 0;
  // End of the highest live region; new regions start here. uiFreeBytes also counts the holes
  // below it. In a block of 1000 bytes with regions 0-400 and 400-600, releasing the first leaves
  // uiUsedEnd at 600 and FreeSpace at 400, but uiFreeBytes at 800.
  uint32_t uiUsedEnd = 0;
  uint32_t uiFreeBytes = 0;
  std::vector<NiDX9VertexRegion*> kRegions;  // empty slots are null

  uint32_t FreeSpace() const { return uiSize - uiUsedEnd; }
};

struct NiDX9BlockGeometryGroup::Pool {
  uint32_t uiKey = 0;
  uint32_t uiUsage = D3DUSAGE_WRITEONLY;
  std::vector<Block*> kBlocks;
  // Blocks with free space, by free space ascending.
  std::vector<Block*> kOffered;
};

namespace {

NiDX9RecordPool<NiDX9VertexRegion>& RegionRecords() {
  static NiDX9RecordPool<NiDX9VertexRegion> s_kRecords(NiDX9BlockGeometryGroup::RECORD_POOL_GROWTH, false);
  return s_kRecords;
}

// Records go back to their pools as new ones.
void GiveRegionRecord(NiDX9VertexRegion* pkRegion) {
  *pkRegion = NiDX9VertexRegion();
  RegionRecords().Give(pkRegion);
}

}  // namespace

// The block pool's type is the group's own.
NiDX9RecordPool<NiDX9BlockGeometryGroup::Block>& NiDX9BlockGeometryGroup::BlockRecords() {
  static NiDX9RecordPool<Block> s_kRecords(RECORD_POOL_GROWTH, false);
  return s_kRecords;
}

void NiDX9BlockGeometryGroup::GiveBlockRecord(Block* pkBlock) {
  *pkBlock = Block();
  BlockRecords().Give(pkBlock);
}

void NiDX9BlockGeometryGroup::ReleaseRecordPools() {
  RegionRecords().Release();
  BlockRecords().Release();
}

size_t NiDX9BlockGeometryGroup::GetRegionRecordCapacity() { return RegionRecords().GetCapacity(); }
size_t NiDX9BlockGeometryGroup::GetFreeRegionRecords() { return RegionRecords().GetFreeCount(); }
size_t NiDX9BlockGeometryGroup::GetBlockRecordCapacity() { return BlockRecords().GetCapacity(); }

NiDX9BlockGeometryGroup::NiDX9BlockGeometryGroup() = default;

NiDX9BlockGeometryGroup::~NiDX9BlockGeometryGroup() {
  ReleaseMembers();
  Purge();
  for (NiDX9VertexRegion* pkOrphan : m_kOrphans) GiveRegionRecord(pkOrphan);
}

// The regions of the destroyed blocks stay with their members, without
// owner or buffer, until the members give them back.
void NiDX9BlockGeometryGroup::Purge() {
  for (auto& kEntry : m_kPools) {
    for (Block* pkBlock : kEntry.second->kBlocks) {
      if (pkBlock->pkBuffer) pkBlock->pkBuffer->Release();
      for (NiDX9VertexRegion* pkRegion : pkBlock->kRegions) {
        if (!pkRegion) continue;
        // A null owner is what tells ReleaseRegion that the block is gone.
        pkRegion->pvOwner = nullptr;
        pkRegion->pkBuffer = nullptr;
        m_kOrphans.push_back(pkRegion);
      }
      GiveBlockRecord(pkBlock);
    }
  }
  m_kPools.clear();
}

uint32_t NiDX9BlockGeometryGroup::KeyOf(const NiGeometryBufferData& kData, uint32_t uiStream) {
  uint32_t uiKey = kData.GetVertexFormat() != 0 ? kData.GetVertexFormat() : (kData.GetStride(uiStream) | kStrideKeyBit);
  if (kData.GetSoftwareVertexProcessing()) uiKey |= kSoftwareKeyBit;
  return uiKey;
}

uint32_t NiDX9BlockGeometryGroup::GetBlockCount(uint32_t uiKey) const {
  auto kIt = m_kPools.find(uiKey);
  return kIt == m_kPools.end() ? 0 : static_cast<uint32_t>(kIt->second->kBlocks.size());
}

NiDX9BlockGeometryGroup::Block* NiDX9BlockGeometryGroup::NewBlock(Pool& kPool, uint32_t uiSize) {
  // Layouts given by a stride have no vertex format: their buffers get none.
  const uint32_t uiFVF = (kPool.uiKey & kStrideKeyBit) ? 0 : (kPool.uiKey & ~kSoftwareKeyBit);
  // The buffer is made before a record is taken, so a failure leaves the pool's block list
  // unchanged.
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  if (!GetDevice() ||
      FAILED(GetDevice()->CreateVertexBuffer(uiSize, kPool.uiUsage, uiFVF, D3DPOOL_MANAGED, &pkBuffer, nullptr)))
    return nullptr;
  Block* pkBlock = BlockRecords().Take();
  pkBlock->pkPool = &kPool;
  pkBlock->pkBuffer = pkBuffer;
  pkBlock->uiSize = uiSize;
  pkBlock->uiFreeBytes = uiSize;
  kPool.kBlocks.push_back(pkBlock);
  return pkBlock;
}

void NiDX9BlockGeometryGroup::Offer(Pool& kPool, Block& kBlock) {
  // Inserting before the first block with at least as much space keeps the list ascending, so a
  // search from the front finds the tightest fit.
  auto kAt = std::find_if(kPool.kOffered.begin(), kPool.kOffered.end(),
                          [&](const Block* pkOther) { return pkOther->FreeSpace() >= kBlock.FreeSpace(); });
  kPool.kOffered.insert(kAt, &kBlock);
}

void NiDX9BlockGeometryGroup::Withdraw(Pool& kPool, Block& kBlock) {
  kPool.kOffered.erase(std::remove(kPool.kOffered.begin(), kPool.kOffered.end(), &kBlock), kPool.kOffered.end());
}

bool NiDX9BlockGeometryGroup::CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  const uint32_t uiLength = kData.GetStride(uiStream) * kData.GetVertexCount();
  const uint32_t uiKey = KeyOf(kData, uiStream);
  std::unique_ptr<Pool>& spPool = m_kPools[uiKey];
  if (!spPool) {
    spPool = std::make_unique<Pool>();
    spPool->uiKey = uiKey;
    spPool->uiUsage = D3DUSAGE_WRITEONLY | ((uiKey & kSoftwareKeyBit) ? D3DUSAGE_SOFTWAREPROCESSING : 0);
  }
  Pool& kPool = *spPool;
  Block* pkBlock = nullptr;
  // Data with several streams gets a fresh block per stream: the streams share one base vertex
  // index, and a region at offset 0 in each block makes it 0.
  if (kData.GetStreamCount() == 1) {
    auto kIt = std::find_if(kPool.kOffered.begin(), kPool.kOffered.end(), [&](const Block* pkCandidate) {
      return pkCandidate->FreeSpace() >= uiLength && pkCandidate->kRegions.size() < kMaxSlots;
    });
    if (kIt != kPool.kOffered.end()) {
      pkBlock = *kIt;
      // Taken out while its free space changes, since its place in the order depends on it; it is
      // offered again below if enough remains.
      kPool.kOffered.erase(kIt);
    }
  }
  if (!pkBlock) pkBlock = NewBlock(kPool, std::max(BLOCK_SIZE, uiLength));
  if (!pkBlock) return false;

  NiDX9VertexRegion* pkRegion = RegionRecords().Take();
  pkRegion->pvOwner = pkBlock;
  pkRegion->pkBuffer = pkBlock->pkBuffer;
  pkRegion->uiOffset = pkBlock->uiUsedEnd;
  pkRegion->uiLength = uiLength;
  pkBlock->uiUsedEnd += uiLength;
  pkBlock->uiFreeBytes -= uiLength;
  auto kEmpty = std::find(pkBlock->kRegions.begin(), pkBlock->kRegions.end(), nullptr);
  // With no empty slot this is the index of the entry about to be appended. kMaxSlots keeps it
  // within 16 bits: the highest slot is 65534.
  pkRegion->usSlot = static_cast<uint16_t>(kEmpty - pkBlock->kRegions.begin());
  if (kEmpty == pkBlock->kRegions.end()) {
    pkBlock->kRegions.push_back(pkRegion);
  } else {
    *kEmpty = pkRegion;
  }
  if (pkBlock->FreeSpace() > FREE_THRESHOLD) Offer(kPool, *pkBlock);
  kData.SetRegion(uiStream, pkRegion);
  const uint32_t uiStride = kData.GetStride(uiStream);
  // Regions in a pool share a layout, so the offset is a whole number of vertices: offset 640 at
  // stride 32 gives base vertex 20.
  kData.SetBaseVertexIndex(uiStride ? pkRegion->uiOffset / uiStride : 0);
  return true;
}

void NiDX9BlockGeometryGroup::ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  NiDX9VertexRegion* pkRegion = kData.GetRegion(uiStream);
  if (!pkRegion) return;
  kData.SetRegion(uiStream, nullptr);
  auto* pkBlock = static_cast<Block*>(pkRegion->pvOwner);
  if (!pkBlock) {
    auto kOrphan = std::find(m_kOrphans.begin(), m_kOrphans.end(), pkRegion);
    if (kOrphan != m_kOrphans.end()) {
      m_kOrphans.erase(kOrphan);
      GiveRegionRecord(pkRegion);
    }
    return;
  }
  Pool& kPool = *pkBlock->pkPool;
  const uint32_t uiOldFreeSpace = pkBlock->FreeSpace();
  // Releasing a region at the end moves uiUsedEnd down; one released in the middle leaves a hole
  // that is not handed out again until the regions above it are gone too.
  const bool bAtEnd = pkRegion->uiOffset + pkRegion->uiLength == pkBlock->uiUsedEnd;
  pkBlock->uiFreeBytes += pkRegion->uiLength;
  pkBlock->kRegions[pkRegion->usSlot] = nullptr;
  GiveRegionRecord(pkRegion);
  if (bAtEnd) {
    // Falls back to the highest remaining end, so holes just below the released region are
    // regained as well. It stays 0 when no region is left.
    pkBlock->uiUsedEnd = 0;
    for (const NiDX9VertexRegion* pkOther : pkBlock->kRegions) {
      if (pkOther) pkBlock->uiUsedEnd = std::max(pkBlock->uiUsedEnd, pkOther->uiOffset + pkOther->uiLength);
    }
  }
  if (pkBlock->FreeSpace() == uiOldFreeSpace) return;
  Withdraw(kPool, *pkBlock);
  // Withdraw has already taken the block off the offered list, so no pointer to it remains there
  // once its record is given back.
  if (pkBlock->uiFreeBytes == pkBlock->uiSize) {
    pkBlock->pkBuffer->Release();
    kPool.kBlocks.erase(std::find(kPool.kBlocks.begin(), kPool.kBlocks.end(), pkBlock));
    GiveBlockRecord(pkBlock);
  } else {
    Offer(kPool, *pkBlock);
  }
}
