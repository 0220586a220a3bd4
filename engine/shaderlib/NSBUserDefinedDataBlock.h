#pragma once
// A named block of free values that shader authors attach to a shader, an
// implementation or a pass; the values are entries of its all-platform list.
#include <cstdint>
#include <string>

#include "engine/shaderlib/NSBConstantMap.h"

class NSBUserDefinedDataBlock : public NSBConstantMap {
 public:
  explicit NSBUserDefinedDataBlock(const std::string& name = {}) : m_kName(name) {}

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }

  // A value: refused when the name is there already.
  bool AddValue(const std::string& name, uint32_t flags, uint32_t dataSize, uint32_t dataStride, const void* data);

  bool LoadBinary(NSBStream& stream) override;
  bool SaveBinary(NSBStream& stream) const override;

 private:
  std::string m_kName;
};

using NSBUserDefinedDataBlockPtr = NiPointer<NSBUserDefinedDataBlock>;
