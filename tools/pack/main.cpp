// vaelorn-pack: builds, lists, extracts from, upgrades, versions and compares
// data packs. Run without arguments for the usage.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "base/files/PackTool.h"

int main(int argc, char** argv) {
  // Keys are lower-cased by the locale's mapping, as the client's are.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  const std::vector<std::string> args(argv + 1, argv + argc);
  return Kt::PackTool(std::cout, std::cerr, isatty(STDERR_FILENO) != 0).Run(args);
}
