/*
 * Collects one log entry under a main and a sub type, with numbered slots for 32-bit numbers,
 * 64-bit numbers and texts. The Set and Get overloads pick the slots by the value's type, and a
 * bad index is logged, not thrown. The entry travels through WriteToPacket and ReadFromPacket, and
 * WriteToQuery turns it into query parameters in a fixed order: types, 32-bit numbers, 64-bit
 * numbers, texts.
 */
#include "rules/units/QdLog.h"

#include "base/text/SqlText.h"
#include "base/text/Stream.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/TableLog.h"

namespace {

constexpr size_t kLogNumberSlots = 5;
constexpr wchar_t kIntIndexError[] = L"int Index error =";
constexpr wchar_t kInt64IndexError[] = L"__int64 Index error =";
constexpr wchar_t kTextIndexError[] = L"std::wstring Index error =";

}  // namespace

// Gives both number lists their slots at once, all 0; Set never grows them.
QdLog::QdLog(int16_t mainType, int16_t subType)
    : m_nMainType(mainType), m_nSubType(subType), m_kInt(kLogNumberSlots), m_kInt64(kLogNumberSlots) {}

void QdLog::LogIndexError(const char* function, int line, const wchar_t* kind, int32_t index) const {
  // Prints the index as unsigned, so -1 shows up as 4294967295.
  tablelog::Post(tablelog::kCautionLog, 5, function, line,
                 kind + std::to_wstring(static_cast<uint32_t>(index)) + L", OrderMainType = " +
                     std::to_wstring(m_nMainType) + L", OrderSubType = " + std::to_wstring(m_nSubType));
}

// Indices are compared unsigned: a negative one is out of range.
template <typename T>
void QdLog::SetNumber(std::vector<T>& values, int32_t index, T value, const wchar_t* kind) {
  if (static_cast<uint32_t>(index) >= values.size()) return LogIndexError("QdLog::Set", __LINE__, kind, index);
  values[static_cast<uint32_t>(index)] = value;
}

template <typename T>
bool QdLog::GetNumber(const std::vector<T>& values, int32_t index, T& value, const wchar_t* kind) const {
  if (static_cast<uint32_t>(index) >= values.size()) {
    LogIndexError("QdLog::Get", __LINE__, kind, index);
    return false;
  }
  value = values[static_cast<uint32_t>(index)];
  return true;
}

void QdLog::Set(int32_t index, int32_t value) { SetNumber(m_kInt, index, value, kIntIndexError); }

void QdLog::Set(int32_t index, int64_t value) { SetNumber(m_kInt64, index, value, kInt64IndexError); }

void QdLog::Set(int32_t index, const std::wstring& text) {
  if (static_cast<uint32_t>(index) >= kTextSlots) return LogIndexError("QdLog::Set", __LINE__, kTextIndexError, index);
  m_kText[index] = text;
}

bool QdLog::Get(int32_t index, int32_t& value) const { return GetNumber(m_kInt, index, value, kIntIndexError); }

bool QdLog::Get(int32_t index, int64_t& value) const { return GetNumber(m_kInt64, index, value, kInt64IndexError); }

bool QdLog::Get(int32_t index, std::wstring& text) const {
  const auto found = m_kText.find(index);
  // A text slot that was never set fails here too and is logged, unlike a number slot, which gives
  // 0.
  if (found == m_kText.end()) {
    LogIndexError("QdLog::Get", __LINE__, kTextIndexError, index);
    return false;
  }
  text = found->second;
  return true;
}

void QdLog::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_nMainType);
  stream.Push(m_nSubType);
  stream.Push(m_kInt);
  stream.Push(m_kInt64);
  stream.Push(static_cast<uint32_t>(m_kText.size()));
  for (const auto& [index, text] : m_kText) {
    stream.Push(index);
    stream.Push(text);
  }
}

bool QdLog::ReadFromPacket(Kt::Stream& stream) {
  // Only missing types fail the read; whatever breaks off after them leaves fewer values and still
  // answers true.
  if (!stream.Pop(m_nMainType) || !stream.Pop(m_nSubType)) return false;
  m_kInt.clear();
  m_kInt64.clear();
  m_kText.clear();
  // A list comes in with the length it was sent with, and Set and Get then go by that length
  // rather than by kLogNumberSlots.
  if (!stream.Pop(m_kInt)) m_kInt.clear();
  if (!stream.Pop(m_kInt64)) m_kInt64.clear();
  uint32_t textCount = 0;
  stream.Pop(textCount);
  // Every text read takes bytes, so the count cannot keep the loop going
  // beyond what the stream holds.
  for (uint32_t i = 0; i < textCount; ++i) {
    int32_t index = 0;
    std::wstring text;
    if (!stream.Pop(index) || !stream.Pop(text)) break;
    // The first text of a repeated index is kept, as emplace does not overwrite.
    m_kText.emplace(index, text);
  }
  return true;
}

bool QdLog::WriteToQuery(IDBQuery& query) const {
  query.PushParam(Kt::SqlNumber(m_nMainType));
  query.PushParam(Kt::SqlNumber(m_nSubType));
  for (int32_t value : m_kInt) query.PushParam(Kt::SqlNumber(value));
  for (int64_t value : m_kInt64) query.PushParam(Kt::SqlNumber(value));
  // Walks the slots, not the map, so that each text keeps its parameter position: an unset slot
  // sends NULL instead of letting the later texts move up.
  for (int32_t index = 0; index < kTextSlots; ++index) {
    const auto found = m_kText.find(index);
    query.PushParam(found != m_kText.end() ? Kt::SqlWideText(found->second) : std::wstring(L"NULL"));
  }
  return true;
}
