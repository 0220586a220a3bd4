#pragma once
// Files of the free art: Debian's minetest-data, read where it is installed
// at build time and never stored in the repository.
#include <string>

namespace demodata {

class DemoFaults;

// The path of the package's file name (no ".." in it) below the package's
// folder; false, with a fault of the source's line naming the package,
// when it is not there.
bool FreeArtFile(const std::string& file, int line, const std::string& packageFolder, const std::string& name,
                 std::string& path, DemoFaults& faults);

}  // namespace demodata
