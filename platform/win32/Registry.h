#pragma once
// The current user's registry as the client reads it: keys hold named
// values of text (REG_SZ) or 32-bit numbers (REG_DWORD) in the order they
// were set. No key exists until a test (or set-up) sets one, so opening
// fails by default, as on a machine whose key is missing.
#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_DWORD = 4;
constexpr int32_t ERROR_SUCCESS = 0;
constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
constexpr int32_t ERROR_MORE_DATA = 234;
constexpr int32_t ERROR_NO_MORE_ITEMS = 259;

struct RegistryValue {
  std::wstring name;
  uint32_t type = REG_SZ;
  std::wstring text;     // REG_SZ
  uint32_t number = 0;  // REG_DWORD
};

class RegistryKey {
 public:
  // Closed; Open fills it.
  RegistryKey() = default;
  // ERROR_FILE_NOT_FOUND when nothing was set under the path.
  int32_t Open(const std::wstring& path);
  bool IsOpen() const { return open_; }
  uint32_t ValueCount() const { return static_cast<uint32_t>(values_.size()); }
  // The value at an index, as RegEnumValue gives them; ERROR_NO_MORE_ITEMS
  // past the end, ERROR_MORE_DATA when the name (in characters, without
  // the terminator) or the data (in bytes) does not fit its capacity.
  int32_t EnumValue(uint32_t index, uint32_t nameCapacity, uint32_t dataCapacity, RegistryValue& out) const;

  // Set-up of the current user's registry, kept for the process.
  static void SetValue(const std::wstring& path, const RegistryValue& value);
  static void DeleteKey(const std::wstring& path);

 private:
  bool open_ = false;
  std::vector<RegistryValue> values_;
};

}  // namespace win32
