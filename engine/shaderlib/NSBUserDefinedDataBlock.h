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

  using NSBConstantMap::AddEntry;
  // A value: refused when the name is there already.
  bool AddEntry(const std::string& name, uint32_t flags, uint32_t dataSize, uint32_t dataStride, const void* data);

  // A block never becomes a renderer's constant map: its values are handed
  // on as they are.
  NiD3DShaderConstantMap* GetVertexConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const override;
  NiD3DShaderConstantMap* GetPixelConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const override;

  bool LoadBinary(NSBStream& stream) override;
  bool SaveBinary(NSBStream& stream) const override;

 private:
  std::string m_kName;
};

using NSBUserDefinedDataBlockPtr = NiPointer<NSBUserDefinedDataBlock>;
