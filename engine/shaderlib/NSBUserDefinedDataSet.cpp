/*
 * Keeps blocks in insertion order and finds them by a linear search on their names. In a file, the
 * set is a block count followed by each block's own form, and loading appends to what the set
 * already holds. Reference-counting pointers own the blocks; the raw pointers returned are
 * borrowed.
 */
#include "engine/shaderlib/NSBUserDefinedDataSet.h"

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBStream.h"
#include "engine/system/NiStricmp.h"

namespace {
// Smallest file form of a block: a name length, the program type and the
// count of the all-platform list.
constexpr uint32_t MIN_BLOCK_BYTES = 12;
}  // namespace

NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetBlock(const std::string& name, bool create) {
  for (const NSBUserDefinedDataBlockPtr& block : m_kBlocks) {
    // "Glow" and "glow" name the same block, and the first match in order wins.
    if (NiStricmp(block->GetName().c_str(), name.c_str()) != 0) continue;
    if (create) {
      NiShaderFactory::ReportError(1, true,
                                   "* WARNING: NSBUserDefinedDataSet::GetBlock\n    Block %s already in set\n"
                                   "    Create was true - POTENTIAL OVERWRITE ISSUE!\n",
                                   name.c_str());
    }
    return block;
  }
  if (!create) return nullptr;
  m_kBlocks.push_back(new NSBUserDefinedDataBlock(name));
  return m_kBlocks.back();
}

NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetBlockAt(uint32_t index) const {
  return index < m_kBlocks.size() ? static_cast<NSBUserDefinedDataBlock*>(m_kBlocks[index]) : nullptr;
}

// Restarts the walk. The cursor belongs to the set, so a second walk begun inside a first one
// moves both.
NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetFirstBlock() {
  m_stCursor = 0;
  return GetNextBlock();
}

NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetNextBlock() {
  // The cursor stops at the end, so further calls keep returning null until GetFirstBlock resets
  // it.
  return m_stCursor < m_kBlocks.size() ? static_cast<NSBUserDefinedDataBlock*>(m_kBlocks[m_stCursor++]) : nullptr;
}

bool NSBUserDefinedDataSet::LoadBinary(NSBStream& stream) {
  uint32_t count = 0;
  // The minimum size bounds the count before the loop: 100 bytes left allow at most 8 blocks.
  if (!stream.ReadCount(count, MIN_BLOCK_BYTES)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // Held by a smart pointer from the start, so a block that fails to load is released on return.
    // Blocks read before it stay in the set.
    NSBUserDefinedDataBlockPtr block = new NSBUserDefinedDataBlock();
    if (!block->LoadBinary(stream)) {
      NiShaderFactory::ReportError(1, true,
                                   "* ERROR: NSBUserDefinedDataSet::LoadBinary\n"
                                   "    Failed to read block %2d of %2d\n",
                                   static_cast<int>(i), static_cast<int>(count));
      return false;
    }
    m_kBlocks.push_back(block);
  }
  return true;
}

bool NSBUserDefinedDataSet::SaveBinary(NSBStream& stream) const {
  // The count goes first because LoadBinary needs it to know when to stop.
  if (!stream.WriteU32(GetBlockCount())) return false;
  for (const NSBUserDefinedDataBlockPtr& block : m_kBlocks) {
    if (!block->SaveBinary(stream)) {
      NiShaderFactory::ReportError(1, true, "* ERROR: NSBUserDefinedDataSet::SaveBinary\n"
                                   "    Failed to write block %s!\n",
                                   block->GetName().c_str());
      return false;
    }
  }
  return true;
}
