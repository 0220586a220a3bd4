/*
 * Holds the rows and hands out plain pointers to them, which stay valid until RemoveList or Clear.
 * The enabled flag is only stored here: CreateList and Update do not look at it.
 */
#include "client/ui/QdHeadBuffIconListMgr.h"

#include "client/ui/QdHeadBuffIconList.h"

QdHeadBuffIconListMgr& QdHeadBuffIconListMgr::Instance() {
  static QdHeadBuffIconListMgr s_kManager;
  return s_kManager;
}

QdHeadBuffIconListMgr::~QdHeadBuffIconListMgr() { Clear(); }

QdHeadBuffIconList* QdHeadBuffIconListMgr::CreateList() {
  m_kLists.push_back(std::make_unique<QdHeadBuffIconList>());
  return m_kLists.back().get();
}

void QdHeadBuffIconListMgr::RemoveList(const IHeadBuffIconList* pkList) {
  m_kLists.remove_if([pkList](const std::unique_ptr<QdHeadBuffIconList>& spList) {
    // Compared as base pointers, the type callers hold.
    return static_cast<const IHeadBuffIconList*>(spList.get()) == pkList;
  });
}

void QdHeadBuffIconListMgr::Clear() {
  m_kLists.clear();
  // Only SetEnabled turns the flag on again.
  m_bEnabled = false;
}

void QdHeadBuffIconListMgr::Update(float fAccumTime, float fFrameTime) {
  for (auto& spList : m_kLists) spList->Update(fAccumTime, fFrameTime);
}
