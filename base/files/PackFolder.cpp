#include "base/files/PackFolder.h"

#include <algorithm>

#include "base/files/ToLowerInPlace.h"
#include "base/text/Stream.h"

namespace Kt {
namespace {

// Fewest bytes a text takes in a stream: its count.
constexpr uint64_t kMinTextSize = 4;
// Key, merge flag, file count.
constexpr uint64_t kMinFolderSize = kMinTextSize + 1 + 4;

// U+E000 to U+FFFF come after the surrogate pairs of U+10000 and above.
uint32_t Utf16Order(wchar_t c) {
  const uint32_t unit = static_cast<uint32_t>(c);
  return unit >= 0xE000 && unit <= 0xFFFF ? unit + 0x110000 : unit;
}

bool PopKey(Stream& stream, std::wstring& key) {
  if (!stream.Pop(key)) return false;
  ToLowerInPlace(key);
  return true;
}

}  // namespace

bool PackKeyLess::operator()(const std::wstring& a, const std::wstring& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return Utf16Order(x) < Utf16Order(y); });
}

void PackFolder::Push(Stream& stream, bool withSha256) const {
  stream.Push(merge);
  stream.Push(static_cast<uint32_t>(files.size()));
  for (const auto& [key, info] : files) {
    std::wstring lower = key;
    ToLowerInPlace(lower);
    stream.Push(lower);
    info.Push(stream, withSha256);
  }
}

bool PackFolder::Pop(Stream& stream, bool withSha256) {
  uint32_t count = 0;
  if (!stream.Pop(merge) || !stream.Pop(count)) return false;
  if (count * (kMinTextSize + PackFileInfo::StreamSize(withSha256)) > stream.RemainSize()) return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::wstring key;
    PackFileInfo info;
    if (!PopKey(stream, key) || !info.Pop(stream, withSha256)) return false;
    files.emplace(std::move(key), std::move(info));
  }
  return true;
}

void PushFolderMap(Stream& stream, const PackFolderMap& map, bool withSha256) {
  stream.Push(static_cast<uint32_t>(map.size()));
  for (const auto& [key, folder] : map) {
    stream.Push(key);
    folder->Push(stream, withSha256);
  }
}

bool PopFolderMap(Stream& stream, PackFolderMap& map, uint32_t maxFolders, bool withSha256) {
  uint32_t count = 0;
  if (!stream.Pop(count) || count > maxFolders || count * kMinFolderSize > stream.RemainSize()) return false;
  for (uint32_t i = 0; i < count; ++i) {
    std::wstring key;
    auto folder = std::make_shared<PackFolder>();
    if (!PopKey(stream, key) || !folder->Pop(stream, withSha256)) return false;
    map.emplace(std::move(key), std::move(folder));
  }
  return true;
}

}  // namespace Kt
