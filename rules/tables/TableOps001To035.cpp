/*
 * Makes the table functions of slots 1 to 35 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps001To035(TableOpsArray& ops) { AddTableOps<1, 35>(ops); }
