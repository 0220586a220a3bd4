#pragma once
// One constant of a constant map: where a program constant's value comes
// from and which registers it fills. The entry always holds its own copy of
// literal data, so it never points into memory another object may free.
#include <cstdint>
#include <string>
#include <vector>

class NSBStream;

class NSBConstantEntry {
 public:
  // Bits 28 to 31 of the flags.
  enum MappingKind : uint32_t {
    MAPPING_CONSTANT = 1, MAPPING_DEFINED = 2, MAPPING_ATTRIBUTE = 3, MAPPING_GLOBAL = 4,
    MAPPING_OPERATOR = 5, MAPPING_OBJECT = 6
  };

  NSBConstantEntry() = default;
  NSBConstantEntry(const std::string& key, uint32_t flags, uint32_t extra, uint32_t firstRegister,
                   uint32_t registerCount, const std::string& variable, uint32_t dataSize, uint32_t dataStride,
                   const void* data);

  const std::string& GetKey() const { return m_kKey; }
  uint32_t GetFlags() const { return m_uiFlags; }
  uint32_t GetMappingKind() const { return m_uiFlags >> 28; }
  uint32_t GetExtra() const { return m_uiExtra; }
  uint32_t GetShaderRegister() const { return m_uiShaderRegister; }
  uint32_t GetRegisterCount() const { return m_uiRegisterCount; }
  const std::string& GetVariableName() const { return m_kVariableName; }
  uint32_t GetDataSize() const { return static_cast<uint32_t>(m_kData.size()); }
  uint32_t GetDataStride() const { return m_uiDataStride; }
  const uint8_t* GetData() const { return m_kData.empty() ? nullptr : m_kData.data(); }

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::string m_kKey;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiExtra = 0;
  uint32_t m_uiShaderRegister = 0;
  uint32_t m_uiRegisterCount = 0;
  std::string m_kVariableName;
  uint32_t m_uiDataStride = 0;
  std::vector<uint8_t> m_kData;
};
