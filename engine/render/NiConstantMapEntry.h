#pragma once
// One constant of a constant map: where its value comes from (the mapping
// kind in the top four bits of the flags, the attribute type in the low
// byte, the object type in bits 8-15), the register it goes to and how many
// it spans, and the value itself for entries that carry one.
#include <cstdint>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiConstantMapEntry : public NiRefObject {
 public:
  enum Kind : uint32_t {
    KIND_MASK = 0xF0000000,
    LITERAL = 0x10000000,
    PREDEFINED = 0x20000000,
    ATTRIBUTE = 0x30000000,
    GLOBAL = 0x40000000,
    OPERATOR = 0x50000000,
    OBJECT = 0x60000000,
  };
  enum AttributeType : uint32_t {
    ATTRIB_UNDEFINED = 0,
    ATTRIB_BOOL = 1,
    ATTRIB_STRING = 2,
    ATTRIB_UNSIGNEDINT = 3,
    ATTRIB_FLOAT = 4,
    ATTRIB_POINT2 = 5,
    ATTRIB_POINT3 = 6,
    ATTRIB_POINT4 = 7,
    ATTRIB_MATRIX3 = 8,
    ATTRIB_MATRIX4 = 9,
    ATTRIB_COLOR = 10,
    ATTRIB_ARRAY = 14,
  };
  // The entry has no register of its own; it is set only through its
  // variable name.
  static constexpr uint32_t NO_REGISTER = 0xFFFFFFFF;

  explicit NiConstantMapEntry(const NiFixedString& kKey) : m_kKey(kKey) {}

  const NiFixedString& GetKey() const { return m_kKey; }
  void SetKey(const NiFixedString& kKey) { m_kKey = kKey; }
  uint32_t GetInternal() const { return m_uiInternal; }
  void SetInternal(uint32_t uiInternal) { m_uiInternal = uiInternal; }
  uint32_t GetFlags() const { return m_uiFlags; }
  void SetFlags(uint32_t uiFlags) { m_uiFlags = uiFlags; }
  uint32_t GetKind() const { return m_uiFlags & KIND_MASK; }
  uint32_t GetAttributeType() const { return m_uiFlags & 0xFF; }
  uint32_t GetObjectType() const { return (m_uiFlags >> 8) & 0xFF; }
  uint32_t GetExtra() const { return m_uiExtra; }
  void SetExtra(uint32_t uiExtra) { m_uiExtra = uiExtra; }
  uint32_t GetShaderRegister() const { return m_uiShaderRegister; }
  void SetShaderRegister(uint32_t uiRegister) { m_uiShaderRegister = uiRegister; }
  uint32_t GetRegisterCount() const { return m_uiRegisterCount; }
  void SetRegisterCount(uint32_t uiCount) { m_uiRegisterCount = uiCount; }
  const NiFixedString& GetVariableName() const { return m_kVariableName; }
  void SetVariableName(const NiFixedString& kName) { m_kVariableName = kName; }
  // A high-level program found the variable and took its register.
  bool IsResolved() const { return m_bResolved; }
  void SetResolved(bool bResolved) { m_bResolved = bResolved; }

  uint32_t GetDataSize() const { return m_uiDataSize; }
  uint32_t GetDataStride() const { return m_uiDataStride; }
  const void* GetDataSource() const { return m_pvDataSource; }
  bool IsDataOwned() const { return m_bOwned; }
  // With bCopy the entry keeps its own copy (zeros for a null source);
  // otherwise only the pointer.
  void StoreData(uint32_t uiSize, uint32_t uiStride, const void* pvSource, bool bCopy);

 private:
  NiFixedString m_kKey;
  uint32_t m_uiInternal = 0;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiExtra = 0;
  uint32_t m_uiShaderRegister = NO_REGISTER;
  uint32_t m_uiRegisterCount = 0;
  NiFixedString m_kVariableName;
  bool m_bResolved = false;
  uint32_t m_uiDataSize = 0;
  uint32_t m_uiDataStride = 0;
  const void* m_pvDataSource = nullptr;
  std::vector<uint8_t> m_kOwnedData;
  bool m_bOwned = false;
};

using NiConstantMapEntryPtr = NiPointer<NiConstantMapEntry>;
