/*
 * Keys live in one process-wide map under a lock, indexed by their case-folded path. Opening a key
 * copies its values, so enumeration needs no lock and its indexes stay stable; later changes to
 * the store show only after another Open.
 */
#include "platform/win32/Registry.h"

#include <map>
#include <mutex>

#include "platform/win32/CaseFold.h"

namespace win32 {

namespace {

struct RegistryStore {
  std::mutex lock;
  std::map<std::wstring, std::vector<RegistryValue>> keys;
};

// Paths that differ only in case must fold to the same map key, so each access to the map goes
// through this.
std::wstring FoldedRegistryName(const std::wstring& name) {
  std::wstring folded = name;
  for (wchar_t& c : folded) c = FoldCase(c);
  return folded;
}

RegistryStore& TheRegistry() {
  static RegistryStore store;
  return store;
}

}  // namespace

int32_t RegistryKey::Open(const std::wstring& path) {
  RegistryStore& store = TheRegistry();
  std::lock_guard<std::mutex> guard(store.lock);
  const auto found = store.keys.find(FoldedRegistryName(path));
  if (found == store.keys.end()) return ERROR_FILE_NOT_FOUND;
  values_ = found->second;
  open_ = true;
  return ERROR_SUCCESS;
}

int32_t RegistryKey::EnumValue(uint32_t index, uint32_t nameCapacity, uint32_t dataCapacity,
                               RegistryValue& out) const {
  if (index >= values_.size()) return ERROR_NO_MORE_ITEMS;
  const RegistryValue& value = values_[index];
  // Text is measured as Windows stores it, two bytes per character plus a terminator, whatever the
  // size of wchar_t here: "abc" needs 8 bytes.
  const size_t dataBytes = value.type == REG_SZ ? (value.text.size() + 1) * 2 : 4;
  if (value.name.size() >= nameCapacity || dataBytes > dataCapacity) return ERROR_MORE_DATA;
  out = value;
  return ERROR_SUCCESS;
}

void RegistryKey::SetValue(const std::wstring& path, const RegistryValue& value) {
  RegistryStore& store = TheRegistry();
  std::lock_guard<std::mutex> guard(store.lock);
  std::vector<RegistryValue>& values = store.keys[FoldedRegistryName(path)];
  for (RegistryValue& existing : values) {
    if (EqualIgnoringCase(existing.name, value.name)) {
      // Replacing in place keeps the value's position in the enumeration, while its name takes the
      // new spelling.
      existing = value;
      return;
    }
  }
  values.push_back(value);
}

void RegistryKey::DeleteKey(const std::wstring& path) {
  RegistryStore& store = TheRegistry();
  std::lock_guard<std::mutex> guard(store.lock);
  store.keys.erase(FoldedRegistryName(path));
}

}  // namespace win32
