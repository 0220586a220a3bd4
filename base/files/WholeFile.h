#pragma once
// Whole-file reading and writing by Windows-style paths.
#include <cstdint>
#include <string>
#include <vector>

namespace Kt {

// Size of the file in bytes; 0 when it cannot be opened or examined, or
// does not fit in 32 bits.
uint32_t GetFileLength(const std::wstring& path);

// Reads the whole file into out. False, with out empty, when the file
// cannot be opened or not every byte of it comes. Calls are serialised with
// each other.
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& out);

// Replaces the file with the bytes, creating its folders first when asked.
// The bytes go to a temporary file beside it that is flushed and then
// renamed over the file, so a failure never leaves a half-written file in
// place of the old one. False for no bytes or when the file cannot be
// written. Calls are serialised with each other.
bool WriteWholeFile(const std::wstring& path, const uint8_t* data, uint32_t length, bool makeFolders);
bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& data, bool makeFolders);

// Deletes the file; false when it does not exist or cannot be deleted.
bool RemoveFile(const std::wstring& path);
// Gives the file the new name; false when it does not exist, the new name's
// folder does not, or the move fails.
bool RenameFile(const std::wstring& from, const std::wstring& to);

}  // namespace Kt
