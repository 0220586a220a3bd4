#pragma once
// An ordered set of named user-data blocks, found by name ignoring letter
// case. The set holds one reference to each block, so a block someone else
// still holds outlives the set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/shaderlib/NSBUserDefinedDataBlock.h"
#include "engine/system/NiPointer.h"

class NSBStream;

class NSBUserDefinedDataSet : public NiRefObject {
 public:
  // With `create`, a missing block is appended; an existing one is returned
  // with a warning.
  NSBUserDefinedDataBlock* GetBlock(const std::string& name, bool create);
  uint32_t GetBlockCount() const { return static_cast<uint32_t>(m_kBlocks.size()); }
  NSBUserDefinedDataBlock* GetBlockAt(uint32_t index) const;
  // The blocks in order through the set's one cursor: null past the last.
  NSBUserDefinedDataBlock* GetFirstBlock();
  NSBUserDefinedDataBlock* GetNextBlock();

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::vector<NSBUserDefinedDataBlockPtr> m_kBlocks;
  size_t m_stCursor = 0;
};

using NSBUserDefinedDataSetPtr = NiPointer<NSBUserDefinedDataSet>;
