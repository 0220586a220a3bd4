/*
 * Makes the table functions of slots 176 to 210 here.
 */
#include "rules/tables/TableOpsFor.h"

void AddTableOps176To210(TableOpsArray& ops) { AddTableOps<176, 210>(ops); }
