#pragma once
// Folders the library names, and the banner and game-button files kept in
// them. Every function writes into the caller's array of 260 units.
#include <cstddef>

constexpr size_t kZRPathCapacity = 260;

// The library's folder 0 or 2, at most 259 units; null with the array
// emptied when the call failed.
char16_t* GetPath0(char16_t* path);
char16_t* GetPath2(char16_t* path);

// Folder 2 followed by "\Banner" (or "\GameButton"); a failed request
// leaves that ending alone. A file path adds "\" and the part of the address
// behind its last "/" or "\"; a part "." or ".." is refused. A result that
// does not fit in the array is refused: the array is emptied and null
// returned.
char16_t* GetBannerDirectory(char16_t* path);
char16_t* GetBannerFilePath(char16_t* path, const char16_t* address);
char16_t* GetGameButtonDirectory(char16_t* path);
char16_t* GetGameButtonFilePath(char16_t* path, const char16_t* address);
