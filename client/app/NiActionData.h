#pragma once
// One reported input action: what the action map said (application data,
// context), which device reported it, its value and its sequence number.
// Pooled by the input system.
#include <cstdint>

class NiActionData {
 public:
  virtual ~NiActionData() = default;

  uint32_t GetAppData() const { return m_uiAppData; }
  uint32_t GetDeviceID() const { return m_uiDeviceID; }
  int32_t GetDataValue() const { return m_iDataValue; }
  uint32_t GetContext() const { return m_uiContext; }
  uint32_t GetSpare() const { return m_uiSpare; }
  uint32_t GetSequence() const { return m_uiSequence; }

  void SetAppData(uint32_t uiValue) { m_uiAppData = uiValue; }
  void SetDeviceID(uint32_t uiValue) { m_uiDeviceID = uiValue; }
  void SetDataValue(int32_t iValue) { m_iDataValue = iValue; }
  void SetContext(uint32_t uiValue) { m_uiContext = uiValue; }
  void SetSequence(uint32_t uiValue) { m_uiSequence = uiValue; }
  // Back to a new record's values.
  void Clear() { *this = NiActionData(); }

 private:
  uint32_t m_uiAppData = 0;
  uint32_t m_uiDeviceID = static_cast<uint32_t>(-1);
  int32_t m_iDataValue = 0;
  uint32_t m_uiContext = 0;
  uint32_t m_uiSpare = 0;
  uint32_t m_uiSequence = 0;
};
