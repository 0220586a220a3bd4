#pragma once
// One game-log record: a main and a sub order type with five 32-bit, five
// 64-bit and up to four text values by index.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class IDBQuery;
namespace Kt {
class Stream;
}

class QdLog {
 public:
  static constexpr int32_t kTextSlots = 4;

  explicit QdLog(int16_t mainType = 0, int16_t subType = 0);

  int16_t MainType() const { return m_nMainType; }
  int16_t SubType() const { return m_nSubType; }

  // An index outside the values logs the index error and stores nothing.
  void Set(int32_t index, int32_t value);
  void Set(int32_t index, int64_t value);
  void Set(int32_t index, const std::wstring& text);
  // False, with the index error and the output untouched, when there is
  // no value under the index.
  bool Get(int32_t index, int32_t& value) const;
  bool Get(int32_t index, int64_t& value) const;
  bool Get(int32_t index, std::wstring& text) const;

  void WriteToPacket(Kt::Stream& stream) const;
  // A vector whose count the bytes left cannot hold stays empty; texts are
  // read until one cannot be, and a repeated index keeps its first text.
  // False when the two types are missing.
  bool ReadFromPacket(Kt::Stream& stream);
  // Main and sub type, the numbers, then the texts 0 to 3 (NULL for none).
  bool WriteToQuery(IDBQuery& query) const;

 private:
  template <typename T>
  void SetNumber(std::vector<T>& values, int32_t index, T value, const wchar_t* kind);
  template <typename T>
  bool GetNumber(const std::vector<T>& values, int32_t index, T& value, const wchar_t* kind) const;
  void LogIndexError(const char* function, int line, const wchar_t* kind, int32_t index) const;

  int16_t m_nMainType;
  int16_t m_nSubType;
  std::vector<int32_t> m_kInt;
  std::vector<int64_t> m_kInt64;
  std::map<int32_t, std::wstring> m_kText;
};
