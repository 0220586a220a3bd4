#pragma once
// A folder of a pack index and the folder map of a whole pack. In a pack the
// map is, in key order: u32 folder count; per folder its key (lower case,
// backslashes, ending with a backslash), merge flag byte, u32 file count and
// per file its key and its PackFileInfo record. Keys are Stream texts.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/files/PackFileInfo.h"

namespace Kt {

class Stream;

// Orders keys by their UTF-16 code units, as packs are sorted.
struct PackKeyLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const;
};

using PackFileTable = std::map<std::wstring, PackFileInfo, PackKeyLess>;

struct PackFolder {
  // Set when the folder took in its sub-folders' files (keys then hold the
  // sub-path below the folder).
  uint8_t merge = 0;
  PackFileTable files;
  // Where a scanned folder lies on disk, in its own case; packs do not hold it.
  std::wstring sourcePath;

  void Push(Stream& stream, bool withSha256) const;
  // Fails, before reading any file, when the file count cannot fit in what
  // the stream holds. Keys are lower-cased.
  bool Pop(Stream& stream, bool withSha256);
};

// Copies of a map share their folders.
using PackFolderMap = std::map<std::wstring, std::shared_ptr<PackFolder>, PackKeyLess>;

void PushFolderMap(Stream& stream, const PackFolderMap& map, bool withSha256);
// Reads folders into map. Fails when the count is above maxFolders or cannot
// fit in what the stream holds, or a folder cannot be read.
bool PopFolderMap(Stream& stream, PackFolderMap& map, uint32_t maxFolders, bool withSha256);

}  // namespace Kt
