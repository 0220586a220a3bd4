#pragma once
// The disk's form of an engine path.
#include <string>

// Where the exact name does not exist, names match without regard to case,
// as on Windows; `forCreate` also accepts a last name that does not exist
// yet. A path that cannot be resolved keeps its own form, so that opening it
// fails.
std::string NiDiskPath(const char* path, bool forCreate = false);
