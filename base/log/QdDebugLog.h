#pragma once
// One registered log: its maximum level, whether lines carry the level and
// time prefix, and up to one output per stream id (1 file, 2 debugger
// trace, 4 console), written in ascending id order.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/log/QdXLogStream.h"
#include "base/util/HResult.h"

namespace Kt {

class QdDebugLog {
 public:
  QdDebugLog() = default;
  explicit QdDebugLog(int32_t maxLevel) : m_iMaxLevel(maxLevel) {}
  ~QdDebugLog() { CloseAll(); }
  QdDebugLog(const QdDebugLog&) = delete;
  QdDebugLog& operator=(const QdDebugLog&) = delete;

  // Takes the output; E_FAIL (the output is destroyed) when the id is taken.
  HRESULT AddStream(uint16_t id, std::unique_ptr<QdXLogStream> stream);
  // Closes and destroys the output; E_FAIL when there is none.
  HRESULT RemoveStream(uint16_t id);
  HRESULT EnableStream(uint16_t id, bool enable);
  void CloseAll();

  // The line of a record: "LV-" level, time of day, text. E_FAIL (no line)
  // for a level above the maximum or below 0.
  HRESULT MakeLine(std::wstring& line, int32_t level, const std::wstring& text) const;
  // Hands the line to every output; their results are not collected.
  void Write(const std::wstring& line, int32_t level);

  int32_t MaxLevel() const { return m_iMaxLevel; }
  void SetMaxLevel(int32_t level) { m_iMaxLevel = level; }
  // 1 turns the prefix on, anything else off.
  void SetHeader(uint8_t header) { m_byHeader = header; }

 private:
  std::map<uint16_t, std::unique_ptr<QdXLogStream>> m_kStreams;
  int32_t m_iMaxLevel = 0;
  uint8_t m_byHeader = 1;
};

}  // namespace Kt
