/*
 * Hands out item models by taking a match from the cache or, failing that, building one by way of
 * item definition, resource row and XML path. A cached model belongs to the cache and a model
 * handed out to its caller: TakeFromCache drops the entry it returns, and CacheItem refuses a
 * pointer it already holds. Each method that touches the list takes m_kLock itself, so none may
 * call another while holding it. The interface methods at the end forward to these, to the
 * equipment worker group or to QdItemEx.
 */
#include "client/features/item_models/QdItemMan.h"

#include <algorithm>

#include "base/files/ProfileString.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdError.h"
#include "client/app/QdOskavel.h"
#include "client/features/item_models/QdItemEx.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/WorldRecords.h"

namespace {

const char* ModelPathText(const QdItemEx* pkItem) { return pkItem->GetXmlPath().c_str(); }

// Only the value 1 turns caching on, and a missing entry counts as 1. The setting governs handing
// back alone; GetItem searches the cache regardless.
bool UsesItemCache() {
  const std::wstring kConfig = g_pkApp != nullptr ? g_pkApp->GetConfigPath() : std::wstring(L"../Config.ini");
  return Kt::ReadProfileInt(kConfig, L"Debug", L"UseItemCache", 1) == 1;
}

}  // namespace

QdItemMan& QdItemMan::Instance() { return Kt::TSingleton<QdItemMan>::Instance(); }

QdItemEx* QdItemMan::GetItem(int32_t iItemNo, int32_t iGender, int32_t iClass) {
  if (iItemNo == 0) return nullptr;
  // The lock is released between this search and the build, so two threads that both miss each
  // build a model of their own.
  if (QdItemEx* pkCached = TakeFromCache(iItemNo, iGender, iClass)) {
    NiLogger(12, "[QdItemMan] GetItem no(%d), gend(%d), class(%d), path(%s) - inside Cache %p\n", iItemNo, iGender,
             iClass, ModelPathText(pkCached), static_cast<void*>(pkCached));
    return pkCached;
  }
  return BuildItem(iItemNo, iGender, iClass);
}

// Each step that fails returns null. The log lines name QdItemMan::GetItem, though their line
// numbers belong to this method.
QdItemEx* QdItemMan::BuildItem(int32_t iItemNo, int32_t iGender, int32_t iClass) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  if (pkDef == nullptr) {
    NiLogger(8, "[ASSERT](%s-%d) !\"Can't Find Item from ItemDefMgr\"\n", "QdItemMan::GetItem", __LINE__);
    return nullptr;
  }
  const tagTblDefRes* pkResource = FindDefResRow(pkDef->GetResNo());
  if (pkResource == nullptr) {
    NiLogger(8, "[ASSERT](%s-%d) !\"Can't Find ContDefRes\"\n", "QdItemMan::GetItem", __LINE__);
    return nullptr;
  }
  const std::string kPath = MB(pkResource->xmlPath);
  if (kPath.empty()) NiLogger(9, "[WARNING](%s-%d) xmlPath.length() == 0\n", "QdItemMan::GetItem", __LINE__);
  // An empty path has been logged just above; a path of one character is turned down without a log
  // line.
  if (kPath.size() < 2) return nullptr;
  if (QdItemEx* pkItem = QdItemEx::LoadFromFile(kPath, pkDef, iGender, iClass)) {
    NiLogger(12, "[QdItemMan] GetItem no(%d), gend(%d), class(%d), path(%s) - create new %p\n", iItemNo, iGender,
             iClass, kPath.c_str(), static_cast<void*>(pkItem));
    return pkItem;
  }
  NiLogger(8, "[ASSERT](%s-%d) pItem != NULL\n", "QdItemMan::GetItem", __LINE__);
  _QdMessageBox("", "[QdItemEx] GetItemFromDef, CreateObjectFromFile Failed(%d,%d,%s)\n", iItemNo, iGender,
                kPath.c_str());
  NiLogger(8, "[QdItemEx] GetItemFromDef, CreateObjectFromFile Failed(%d,%d,%s)\n", iItemNo, iGender, kPath.c_str());
  return nullptr;
}

// Takes over the model, so the caller must not use the pointer afterwards. The result is 0 on
// every path and tells nothing about the outcome.
int32_t QdItemMan::CacheItem(QdItemEx* pkItem) {
  if (pkItem == nullptr) return 0;
  if (!UsesItemCache()) {
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkItem, 0);
    return 0;
  }
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // A second entry for the same pointer would let two callers receive one model, or make
  // ClearCache delete it twice.
  const bool bHeld = std::any_of(m_kCache.begin(), m_kCache.end(),
                                 [pkItem](const stItemCacheInfo& kEntry) { return kEntry.pkItem == pkItem; });
  if (bHeld) {
    NiLogger(9, "[QdItemMan] CacheItem %p already in Cache\n", static_cast<void*>(pkItem));
    return 0;
  }
  // Preparation comes before the entry is added, so no other thread can take a half-prepared
  // model. The lock is held meanwhile and is not recursive, so neither call may come back into the
  // cache.
  pkItem->PrepareForCache();
  pkItem->Update(0.0f, true);
  NiLogger(12, "[QdItemMan] CacheItem %p, no(%d), gend(%d), class(%d), path(%s)\n", static_cast<void*>(pkItem),
           pkItem->GetItemNo(), pkItem->GetGender(), pkItem->GetClass(), ModelPathText(pkItem));
  m_kCache.push_back({pkItem->GetItemNo(), pkItem->GetGender(), pkItem->GetClass(), pkItem});
  return 0;
}

QdItemEx* QdItemMan::TakeFromCache(int32_t iItemNo, int32_t iGender, int32_t iClass) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // Several models may share one key; each call takes the one cached earliest.
  const auto kFound = std::find_if(m_kCache.begin(), m_kCache.end(), [&](const stItemCacheInfo& kEntry) {
    return kEntry.iItemNo == iItemNo && kEntry.iGender == iGender && kEntry.iClass == iClass;
  });
  if (kFound == m_kCache.end()) return nullptr;
  // The pointer is copied out first, because erasing invalidates kFound.
  QdItemEx* pkItem = kFound->pkItem;
  m_kCache.erase(kFound);
  return pkItem;
}

void QdItemMan::ClearCache() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // Models in callers' hands have no entry here and are not touched.
  for (stItemCacheInfo& kEntry : m_kCache) delete kEntry.pkItem;
  m_kCache.clear();
}

size_t QdItemMan::CacheSize() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kCache.size();
}

IActorItemModel* QdItemMan::Load(int32_t iItemNo, int32_t iGender, int32_t iClass) {
  return GetItem(iItemNo, iGender, iClass);
}

bool QdItemMan::QueueLoad(const Kt::GUID& kActor, int32_t iItemNo, bool bSetToDefault, int32_t iGender,
                          int32_t iClass) {
  return QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT)
      .DoEquipItem(kActor, iItemNo, bSetToDefault ? 1 : 0, iGender, iClass, 0);
}

// The cast yields null for a model of another class, which CacheItem ignores, so such a model
// stays with the caller.
void QdItemMan::Cache(IActorItemModel* pkModel) { CacheItem(dynamic_cast<QdItemEx*>(pkModel)); }

// The colour number is used as the texture variant number.
void QdItemMan::ApplyTextureChange(int32_t iColor, NiAVObject* pkRoot) { QdItemEx::ApplyTextureChange(iColor, pkRoot); }
