/*
 * Makes the table functions of slots 106 to 140 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps106To140(TableOpsArray& ops) { AddTableOps<106, 140>(ops); }
