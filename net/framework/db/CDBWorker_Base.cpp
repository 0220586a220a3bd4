/*
 * Answers a transaction that will not run, so that its queries still produce results for the
 * callbacks.
 */
#include "net/framework/db/CDBWorker_Base.h"

#include "net/core/DBTranResult.h"
#include "net/core/tagDBResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"

namespace Tesk {

void CDBWorker_Base::ReportNotQueued(const tagDB_QUERY_TRAN& tran) const {
  if (tran.Queries.size() == 1) {
    tagDBResult result;
    result.Query = tran.Queries.front();
    result.Result = tagDBResult::kQueued;
    if (m_kDesc.OnQueryResult != nullptr) m_kDesc.OnQueryResult(&result);
    return;
  }
  // No queries at all also lead here; the loop then adds nothing, and the transaction callback is
  // still called.
  DBTranResult results(tran);
  for (const DBQuery& query : tran.Queries) {
    tagDBResult result;
    result.Query = query;
    result.Result = tagDBResult::kQueued;
    results.Results.push_back(result);
  }
  if (m_kDesc.OnTranResult != nullptr) m_kDesc.OnTranResult(&results);
}

}  // namespace Tesk
