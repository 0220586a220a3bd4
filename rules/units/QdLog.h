#pragma once
// One game-log record: a main and a sub order type with indexed 32-bit,
// 64-bit and text values.
#include <cstdint>
#include <map>
#include <string>

class QdLog {
 public:
  QdLog(int32_t mainType, int32_t subType) : m_iMainType(mainType), m_iSubType(subType) {}

  int32_t MainType() const { return m_iMainType; }
  int32_t SubType() const { return m_iSubType; }
  void Set(int index, int32_t value) { m_kInt[index] = value; }
  void Set64(int index, int64_t value) { m_kInt64[index] = value; }
  void SetText(int index, const std::wstring& text) { m_kText[index] = text; }
  int32_t Get(int index) const;
  int64_t Get64(int index) const;
  std::wstring GetText(int index) const;

 private:
  int32_t m_iMainType;
  int32_t m_iSubType;
  std::map<int, int32_t> m_kInt;
  std::map<int, int64_t> m_kInt64;
  std::map<int, std::wstring> m_kText;
};
