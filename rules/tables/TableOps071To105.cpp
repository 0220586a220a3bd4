/*
 * Makes the table functions of slots 71 to 105 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps071To105(TableOpsArray& ops) { AddTableOps<71, 105>(ops); }
