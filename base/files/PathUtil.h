#pragma once
// Windows path handling: both separators are accepted, the backslash is the
// canonical one. A colon ends a drive prefix.
#include <string>

namespace Kt {

// Creates every folder named by the part of the path before each backslash
// (slashes count as backslashes), in order; the part after the last one is
// not created, so a file path makes the file's folders and a folder path
// must end with a separator. A path without a separator is created as one
// folder. Existing folders and drive prefixes are passed over.
void MakeFolders(const std::wstring& path);

// Every "/" becomes "\".
void ToBackslashes(std::wstring& path);
void ToBackslashes(std::string& path);
// ToBackslashes, then a backslash is appended to a non-empty path that does
// not end with one.
void AddTrailingBackslash(std::wstring& path);
void AddTrailingBackslash(std::string& path);
// ToBackslashes, then one trailing backslash is removed.
void RemoveTrailingBackslash(std::wstring& path);
void RemoveTrailingBackslash(std::string& path);

// Splits at the last backslash (after ToBackslashes), else at the last colon;
// the folder keeps the separator. Without either the folder is empty.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& file);

// The name of the last folder of a folder path (with or without the trailing
// separator): empty unless a separator comes before it, so "xml\" gives ""
// and ".\xml\" gives "xml".
std::wstring LastFolderName(const std::wstring& path);
// The path up to its last folder name, canonical separators, without a
// trailing backslash.
std::wstring ParentFolder(const std::wstring& path);

}  // namespace Kt
