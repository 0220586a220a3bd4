/*
 * Instantiates the fill and minimum-size functions for slots 141 to 210.
 */
#include "rules/tables/tests/TableTestFnsFor.h"

void tabletest::AddTestFns141To210(TableTestFnsArray& fns) { AddTestFns<141, 210>(fns); }
