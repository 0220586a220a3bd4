/*
 * Merges the queries' GUIDs into the transaction's set, which drops duplicates.
 */
#include "net/core/tagDB_QUERY_TRAN.h"

void tagDB_QUERY_TRAN::CollectGuids() {
  for (const Tesk::DBQuery& query : Queries) Guids.insert(query.Guids.begin(), query.Guids.end());
}
