/*
 * Holds the window data in a map of owning pointers, so replacing, removing or clearing an entry
 * deletes its holder.
 */
#include "client/features/enhance/common/QdUIDataMgr.h"

#include "base/memory/TSingleton.h"

QdUIDataMgr& QdUIDataMgr::Instance() { return Kt::TSingleton<QdUIDataMgr>::Instance(); }

bool QdUIDataMgr::AddHolder(QdUIData_Base* pkHolder) {
  if (pkHolder == nullptr) return false;
  // A new type gets an entry with a null pointer here, so a first add and a replacement share the
  // reset below.
  std::unique_ptr<QdUIData_Base>& kEntry = m_kHolders[pkHolder->GetType()];
  if (kEntry.get() != pkHolder) kEntry.reset(pkHolder);
  return true;
}

bool QdUIDataMgr::Remove(int32_t iType) { return m_kHolders.erase(iType) != 0; }

void QdUIDataMgr::Clear() { m_kHolders.clear(); }
