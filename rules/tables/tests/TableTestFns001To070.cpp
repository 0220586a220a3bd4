/*
 * Instantiates the fill and minimum-size functions for slots 1 to 70.
 */
#include "rules/tables/tests/TableTestFnsFor.h"

void tabletest::AddTestFns001To070(TableTestFnsArray& fns) { AddTestFns<1, 70>(fns); }
