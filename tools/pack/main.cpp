// vaelorn-pack: builds, lists, extracts from, upgrades, versions and compares
// data packs. Run without arguments for the usage.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "base/files/PackTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return Kt::PackTool(std::cout, std::cerr, isatty(STDERR_FILENO) != 0).Run(args);
}
