// Writes the two table dumps of empty tables into the folder given (ending
// with its separator): the fixture tables of the program's own run.
#include <cstdio>

#include "base/text/TextConvert.h"
#include "rules/tables/CTableDataManager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vaelorn-empty-tables FOLDER/\n");
    return 2;
  }
  CTableDataManager kTables;
  return kTables.Dump(UNI(argv[1])) ? 0 : 1;
}
