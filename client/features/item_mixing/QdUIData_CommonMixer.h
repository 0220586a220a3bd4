#pragma once
// A common mixer's state in the window data registry: kept under the type
// number it is made with, beside one value of the mixer's.
#include <cstdint>

#include "client/features/enhance/common/QdUIData_Base.h"

namespace lwItemMix {

class QdUIData_CommonMixer : public QdUIData_Base {
 public:
  explicit QdUIData_CommonMixer(int32_t iType, int32_t iValue = 0) : m_iType(iType), m_iValue(iValue) {}
  int32_t GetType() const override { return m_iType; }
  int32_t GetValue() const { return m_iValue; }
  void SetValue(int32_t iValue) { m_iValue = iValue; }

 private:
  int32_t m_iType;
  int32_t m_iValue;
};

}  // namespace lwItemMix
