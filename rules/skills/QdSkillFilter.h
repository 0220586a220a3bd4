#pragma once
// One rule of an active effect that limits the skills a unit may use or the
// effects it keeps. Its list holds skill or effect numbers by kind.
#include <algorithm>
#include <cstdint>
#include <vector>

class QdSkillFilter {
 public:
  virtual ~QdSkillFilter() = default;
  // True when the filter lets the number through.
  virtual bool CheckFilter(int32_t number) const = 0;
  // The kind, 1 to 7.
  virtual uint16_t GetType() const = 0;

  void AddNo(int32_t number) {
    if (!IsListed(number)) m_kNoList.push_back(number);
  }
  void Clear() {
    m_kNoList.clear();
    m_iEffectNo = 0;
  }
  void SetEffectNo(int32_t effectNo) { m_iEffectNo = effectNo; }
  int32_t GetEffectNo() const { return m_iEffectNo; }
  const std::vector<int32_t>& GetNoList() const { return m_kNoList; }

 protected:
  bool IsListed(int32_t number) const {
    return std::find(m_kNoList.begin(), m_kNoList.end(), number) != m_kNoList.end();
  }

 private:
  std::vector<int32_t> m_kNoList;
  int32_t m_iEffectNo = 0;
};
