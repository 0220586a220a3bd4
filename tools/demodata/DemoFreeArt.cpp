/*
 * Joins the package's folder and a file name, and reports a name with no regular file behind it.
 */
#include "tools/demodata/DemoFreeArt.h"

#include <filesystem>

#include "tools/demodata/DemoFaults.h"

namespace demodata {

bool FreeArtFile(const std::string& file, int line, const std::string& packageFolder, const std::string& name,
                 std::string& path, DemoFaults& faults) {
  path = (std::filesystem::path(packageFolder) / name).string();
  // Two dots anywhere refuse the name, even in "a..b"; path is filled in either way.
  if (name.find("..") == std::string::npos && std::filesystem::is_regular_file(path)) return true;
  faults.Add(file, line,
             name + " is not in " + packageFolder +
                 ": the free art comes from the Debian package minetest-data (scripts/setup.sh installs it)");
  return false;
}

}  // namespace demodata
