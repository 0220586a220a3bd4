#include "engine/shaderlib/NSBConstantEntry.h"

#include "engine/shaderlib/NSBStream.h"

NSBConstantEntry::NSBConstantEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                                   uint32_t registerCount, const std::string& variable, uint32_t dataSize,
                                   uint32_t dataStride, const void* data)
    : m_kKey(key), m_uiFlags(flags), m_uiExtra(extra), m_uiShaderRegister(firstRegister),
      m_uiRegisterCount(registerCount), m_kVariableName(variable), m_uiDataStride(dataStride) {
  if (data != nullptr) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_kData.assign(bytes, bytes + dataSize);
  }
}

// The first version has no variable name. The data size stored before the
// blob is the blob's own length again; an entry whose two disagree is
// damaged and refused, so that a loaded entry saves as it was read.
bool NSBConstantEntry::LoadBinary(NSBStream& stream) {
  uint32_t size = 0;
  if (!stream.ReadString(m_kKey) || !stream.ReadU32(m_uiFlags) || !stream.ReadU32(m_uiExtra) ||
      !stream.ReadU32(m_uiShaderRegister) || !stream.ReadU32(m_uiRegisterCount)) {
    return false;
  }
  if (stream.GetVersion() != 0x00010001 && !stream.ReadString(m_kVariableName)) return false;
  return stream.ReadU32(size) && stream.ReadU32(m_uiDataStride) && stream.ReadBlob(m_kData) &&
         size == m_kData.size();
}

bool NSBConstantEntry::SaveBinary(NSBStream& stream) const {
  return stream.WriteString(m_kKey) && stream.WriteU32(m_uiFlags) && stream.WriteU32(m_uiExtra) &&
         stream.WriteU32(m_uiShaderRegister) && stream.WriteU32(m_uiRegisterCount) &&
         stream.WriteString(m_kVariableName) && stream.WriteU32(GetDataSize()) &&
         stream.WriteU32(m_uiDataStride) && stream.WriteBlob(GetData(), GetDataSize());
}
