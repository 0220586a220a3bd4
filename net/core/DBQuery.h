#pragma once
// One query for a database worker: its SQL text with the parameters appended,
// the procedure it calls, and what the caller carries through to the result.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

namespace Tesk {

class DBQuery {
 public:
  DBQuery() = default;
  DBQuery(uint32_t dbId, uint32_t tag, const std::wstring& text) { SetQuery(dbId, tag, text); }

  // A fresh query GUID, the time, and the procedure name read from the text.
  void SetQuery(uint32_t dbId, uint32_t tag, const std::wstring& text);
  // " " before the first parameter, ", " before every later one.
  void PushParam(const std::wstring& param);
  // The bytes as "0x" and two lower-case hexadecimal digits each.
  void PushParam(const void* bytes, size_t length);
  // Appends the source to the destination with every apostrophe doubled.
  static void EscapeQuotes(const std::wstring& source, std::wstring& destination);
  // Appends ";\r\n" and the other query's text.
  void AppendQuery(const DBQuery& other);
  void AddGuid(const Kt::GUID& guid) { Guids.insert(guid); }

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::Stream Params;
  uint32_t Time = 0;  // milliseconds of the system timer when the text was set
  uint32_t DBId = 0;
  uint32_t Tag = 0;
  Kt::GUID QueryGuid;
  Kt::GUID OwnerGuid;
  std::set<Kt::GUID> Guids;
  std::wstring Text;
  std::wstring ProcName;  // upper case
  uint8_t IsCall = 0;     // the text holds the word CALL
  uint8_t ParamCount = 0;

 private:
  void ReadProcName();
};

}  // namespace Tesk
