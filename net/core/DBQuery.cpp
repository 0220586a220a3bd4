/*
 * Builds the text of a database query and carries it, with its identifying fields, through a
 * packet stream. SetQuery starts a query and derives the procedure name from its text; PushParam
 * then extends that text and counts the parameters. WriteToPacket and ReadFromPacket must handle
 * the same fields in the same order, as the stream is read back purely by position.
 */
#include "net/core/DBQuery.h"

#include "base/text/SqlText.h"
#include "base/util/Clock.h"
#include "platform/crt/CaseMapping.h"

namespace Tesk {
namespace {

constexpr wchar_t kSeparators[] = L" .[],?()={}";

std::wstring Upper(const std::wstring& text) {
  std::wstring upper(text);
  crt::ToUpperCase(upper);
  return upper;
}

}  // namespace

void DBQuery::SetQuery(uint32_t dbId, uint32_t tag, const std::wstring& text) {
  ParamCount = 0;
  QueryGuid.Generate();
  Time = Kt::TimeGetTime();
  DBId = dbId;
  Tag = tag;
  Text = text;
  IsCall = 0;
  ReadProcName();
}

// Takes the first token that is not CALL, EXEC or DBO as the name, in upper case. "{call
// dbo.GetItem(?)}" splits into CALL, DBO and GETITEM, giving IsCall 1 and ProcName GETITEM.
void DBQuery::ReadProcName() {
  const std::wstring upper = Upper(Text);
  size_t start = upper.find_first_not_of(kSeparators);
  while (start != std::wstring::npos) {
    const size_t end = upper.find_first_of(kSeparators, start);
    const std::wstring token = upper.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (token == L"CALL") {
      IsCall = 1;
    } else if (token != L"EXEC" && token != L"DBO") {
      ProcName = token;
      return;
    }
    start = upper.find_first_not_of(kSeparators, end);
  }
}

void DBQuery::PushParam(const std::wstring& param) {
  // The first parameter follows a space, later ones a comma: "EXEC Foo" with 1 and 2 becomes "EXEC
  // Foo 1, 2".
  Text += ParamCount == 0 ? L" " : L", ";
  Text += param;
  ++ParamCount;
}

// Writes the bytes as one hexadecimal literal, high digit first: 0A FF becomes 0x0aff. It counts
// as a single parameter.
void DBQuery::PushParam(const void* bytes, size_t length) {
  std::wstring text = L"0x";
  const auto* byte = static_cast<const uint8_t*>(bytes);
  for (size_t i = 0; i < length; ++i) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    text += kDigits[byte[i] >> 4];
    text += kDigits[byte[i] & 0xF];
  }
  PushParam(text);
}

void DBQuery::EscapeQuotes(const std::wstring& source, std::wstring& destination) {
  Kt::AppendQuotesDoubled(source, destination);
}

// Joins the text only; ParamCount, ProcName and the GUIDs stay those of this query.
void DBQuery::AppendQuery(const DBQuery& other) {
  Text += L";\r\n";
  Text += other.Text;
}

void DBQuery::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(Params.Data());
  stream.Push(Params.RdPos());
  stream.Push(Time);
  stream.Push(DBId);
  stream.Push(Tag);
  stream.Push(QueryGuid);
  stream.Push(OwnerGuid);
  stream.Push(static_cast<uint32_t>(Guids.size()));
  for (const Kt::GUID& guid : Guids) stream.Push(guid);
  stream.Push(Text);
  stream.Push(ProcName);
  stream.Push(IsCall);
  stream.Push(ParamCount);
}

bool DBQuery::ReadFromPacket(Kt::Stream& stream) {
  uint32_t readPos = 0;
  uint32_t guidCount = 0;
  if (!stream.Pop(Params.Data()) || !stream.Pop(readPos)) return false;
  Params.PosAdjust();
  Params.RdPos(readPos);
  if (!stream.Pop(Time) || !stream.Pop(DBId) || !stream.Pop(Tag) || !stream.Pop(QueryGuid) ||
      !stream.Pop(OwnerGuid) || !stream.Pop(guidCount)) {
    return false;
  }
  // Bounds the loop by the bytes really left before trusting the count; the 64-bit product cannot
  // wrap for a huge count.
  if (uint64_t{guidCount} * sizeof(Kt::GUID) > stream.RemainSize()) return false;
  Guids.clear();
  for (uint32_t i = 0; i < guidCount; ++i) {
    Kt::GUID guid;
    stream.Pop(guid);
    Guids.insert(guid);
  }
  return stream.Pop(Text) && stream.Pop(ProcName) && stream.Pop(IsCall) && stream.Pop(ParamCount);
}

}  // namespace Tesk
