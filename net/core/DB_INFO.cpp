/*
 * Keeps the connection texts in fixed arrays of UTF-16 units and converts them through a temporary
 * stream. Set cuts and zero-fills each field, and the getters read up to the first zero unit.
 * WriteToPacket and ReadFromPacket share one layout, so a change of field order or size must be
 * made in both and in kBlockSize.
 */
#include "net/core/DB_INFO.h"

#include <algorithm>
#include <array>

#include "base/text/Stream.h"

namespace Tesk {
namespace {

// The stream is the one place that turns wide text into UTF-16 units.
void CopyField(const std::wstring& text, char16_t (&field)[DB_INFO::kFieldUnits]) {
  Kt::Stream units;
  units.Push(text);
  uint32_t count = 0;
  units.Pop(count);
  // A text of 40 units keeps 29. The fill below supplies the terminator and removes the tail of a
  // longer earlier text.
  const size_t kept = std::min<size_t>(count, DB_INFO::kFieldUnits - 1);
  std::fill(std::begin(field), std::end(field), u'\0');
  if (kept != 0) units.Pop(field, kept * sizeof(char16_t));
}

constexpr uint32_t kUnusedWord = 0;

std::wstring FieldText(const char16_t (&field)[DB_INFO::kFieldUnits]) {
  // A field read from a packet may hold no zero; the search then stops at the end and all 30 units
  // are the text.
  const size_t units = std::find(std::begin(field), std::end(field), u'\0') - std::begin(field);
  Kt::Stream text;
  text.Push(static_cast<uint32_t>(units));
  text.Push(field, units * sizeof(char16_t));
  std::wstring wide;
  text.Pop(wide);
  return wide;
}

}  // namespace

void DB_INFO::Set(int32_t id, const std::wstring& catalog, const std::wstring& dataSource, const std::wstring& userId,
                  const std::wstring& password) {
  DBId = id;
  CopyField(catalog, Catalog);
  CopyField(dataSource, DataSource);
  CopyField(userId, UserId);
  CopyField(password, Password);
}

std::wstring DB_INFO::GetDataSource() const { return FieldText(DataSource); }

std::wstring DB_INFO::GetCatalog() const { return FieldText(Catalog); }

std::wstring DB_INFO::GetUserId() const { return FieldText(UserId); }

std::wstring DB_INFO::GetPassword() const { return FieldText(Password); }

std::wstring DB_INFO::Text() const {
  return L"[Source = " + GetDataSource() + L" Catalog = " + GetCatalog() + L" ID = " + GetUserId() + L"]";
}

void DB_INFO::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kUnusedWord);
  stream.Push(static_cast<uint32_t>(DBId));
  stream.Push(DataSource, sizeof(DataSource));
  stream.Push(Catalog, sizeof(Catalog));
  stream.Push(UserId, sizeof(UserId));
  stream.Push(Password, sizeof(Password));
}

bool DB_INFO::ReadFromPacket(Kt::Stream& stream) {
  std::array<uint8_t, kBlockSize> block{};
  // The block is taken whole, so a short stream returns false before any field changes. Its 248
  // bytes are 4 + 4 + 4 * 60, exactly what the skipped word and the pops below use up.
  if (!stream.Pop(block.data(), block.size())) return false;
  Kt::Stream fields;
  fields.Push(block.data() + sizeof(kUnusedWord), block.size() - sizeof(kUnusedWord));
  uint32_t id = 0;
  fields.Pop(id);
  DBId = static_cast<int32_t>(id);
  fields.Pop(DataSource, sizeof(DataSource));
  fields.Pop(Catalog, sizeof(Catalog));
  fields.Pop(UserId, sizeof(UserId));
  fields.Pop(Password, sizeof(Password));
  return true;
}

}  // namespace Tesk
