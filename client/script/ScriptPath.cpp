/*
 * Judges a script name by its text alone, taking both slashes as separators, without asking the
 * file system.
 */
#include "client/script/ScriptPath.h"

namespace ScriptPath {

bool IsInsideRoot(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    // Only a whole component counts: "a/../b" is refused, "a..b" passes.
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace ScriptPath
