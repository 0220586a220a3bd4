#pragma once
// The disk's form of an engine path.
#include <string>

// Where the exact name does not exist, names match without regard to case,
// as on Windows; `forCreate` also accepts a last name that does not exist
// yet. A path that cannot be resolved comes back with slashes for its
// backslashes, so that opening it fails rather than making a file whose name
// holds them.
std::string NiDiskPath(const char* path, bool forCreate = false);
