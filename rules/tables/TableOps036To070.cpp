/*
 * Makes the table functions of slots 36 to 70 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps036To070(TableOpsArray& ops) { AddTableOps<36, 70>(ops); }
