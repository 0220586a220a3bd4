/*
 * Builds the test functions of every slot once, on first use, and looks them up bounds-checked.
 */
#include "rules/tables/tests/TableTestFns.h"

namespace tabletest {

const TableTestFns& TestFnsOf(int slot) {
  static const TableTestFnsArray fns = [] {
    TableTestFnsArray made;
    AddTestFns001To070(made);
    AddTestFns071To140(made);
    AddTestFns141To210(made);
    return made;
  }();
  return fns.at(slot);
}

}  // namespace tabletest
