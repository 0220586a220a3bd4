#include "base/text/HexText.h"

#include "platform/crt/Format.h"

namespace Kt {

std::wstring HexString(uint32_t value) { return crt::Format(L"0x%08X", value); }

std::wstring FormatHRESULT(HRESULT result) { return HexString(static_cast<uint32_t>(result)); }

std::wstring HexDump(const void* data, size_t size, size_t limit, bool prefix) {
  if (data == nullptr) return L"Null Pointer";
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  const auto* bytes = static_cast<const uint8_t*>(data);
  const size_t shown = limit < size ? limit + 1 : size;

  std::wstring text = prefix ? L"0x" : L"";
  for (size_t i = 0; i < shown; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  if (shown < size) text += L".....";
  return text;
}

}  // namespace Kt
