/*
 * Adds a name to the constant map it derives from and stores each user value as a constant entry.
 * Saving and loading put the block's name first and leave the rest to the base class, so both must
 * keep that order.
 */
#include "engine/shaderlib/NSBUserDefinedDataBlock.h"

#include <memory>

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBStream.h"

bool NSBUserDefinedDataBlock::AddEntry(const std::string& name, uint32_t flags, uint32_t dataSize,
                                       uint32_t dataStride, const void* data) {
  // The test comes before the entry is built, so a refused call leaves the list unchanged.
  if (GetEntryByKey(name) != nullptr) {
    NiShaderFactory::ReportError(1, true,
                                 "* ERROR: NSBUserDefinedDataBlock::AddEntry\n    Failed to add entry %s\n"
                                 "    It already exists!\n",
                                 name.c_str());
    return false;
  }
  // The entry is appended and owned by the list; the empty string fills the text argument, since a
  // user value comes as data.
  GetAllPlatformList().push_back(std::make_unique<NSBConstantEntry>(name, flags, 0, 0xFFFFFFFF, 1, std::string(),
                                                                    dataSize, dataStride, data));
  return true;
}

bool NSBUserDefinedDataBlock::LoadBinary(NSBStream& stream) {
  return stream.ReadString(m_kName) && NSBConstantMap::LoadBinary(stream);
}

bool NSBUserDefinedDataBlock::SaveBinary(NSBStream& stream) const {
  return stream.WriteString(m_kName) && NSBConstantMap::SaveBinary(stream);
}

NiD3DShaderConstantMap* NSBUserDefinedDataBlock::GetVertexConstantMap(NiDX9Renderer*, NiShaderDescription*) const {
  return nullptr;
}

NiD3DShaderConstantMap* NSBUserDefinedDataBlock::GetPixelConstantMap(NiDX9Renderer*, NiShaderDescription*) const {
  return nullptr;
}
