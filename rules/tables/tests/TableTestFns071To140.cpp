/*
 * Instantiates the fill and minimum-size functions for slots 71 to 140.
 */
#include "rules/tables/tests/TableTestFnsFor.h"

void tabletest::AddTestFns071To140(TableTestFnsArray& fns) { AddTestFns<71, 140>(fns); }
