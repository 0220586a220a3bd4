/*
 * Makes the table functions of slots 141 to 175 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps141To175(TableOpsArray& ops) { AddTableOps<141, 175>(ops); }
