#pragma once
// A named shader constant that effects update every frame: a type code and a
// copy of its bytes. Its reference count is its number of registrations.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiGlobalConstantEntry : public NiRefObject {
 public:
  NiGlobalConstantEntry(const NiFixedString& kName, uint32_t uiType, uint32_t uiSize, const void* pvData);
  ~NiGlobalConstantEntry() override;

  const NiFixedString& GetName() const { return m_kName; }
  uint32_t GetType() const { return m_uiType; }
  uint32_t GetDataSize() const { return m_uiDataSize; }
  const void* GetData() const { return m_pvData; }
  // Copies the bytes in, growing the buffer first when they do not fit; a
  // smaller copy keeps the buffer and its size.
  void SetData(uint32_t uiSize, const void* pvData);

 private:
  NiFixedString m_kName;
  uint32_t m_uiType;
  uint32_t m_uiDataSize;
  void* m_pvData = nullptr;
};
