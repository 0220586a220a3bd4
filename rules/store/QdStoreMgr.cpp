/*
 * Sorts the rows of four goods tables into stores by GUID and key kind, and hands out copies of
 * those stores. Build drops the old state and feeds the tables one after another to AddGoods,
 * which makes a store at the first row that needs it and lets later rows join. Lookups pass their
 * kind through the same StoreKeyKind as the build, so both arrive at the same key.
 */
#include "rules/store/QdStoreMgr.h"

#include "base/memory/CAutoLock.h"

namespace {

constexpr uint8_t kSeparateStoreKind = 3;

uint8_t StoreKeyKind(int32_t kind) { return kind == kSeparateStoreKind ? kSeparateStoreKind : 0; }

}  // namespace

bool QdStoreMgr::Build(const Kt::GUID& guid, const CONT_DEF_STORE_1& kind3, const CONT_DEF_STORE_2& kind0,
                       const CONT_DEF_STORE_3& kind1, const CONT_DEF_STORE_4& kind4, const CONT_GUID& guids) {
  Kt::CAutoLock lock(m_kLock);
  Clear();
  m_kBuildGuid = guid;
  m_kGuids = guids;
  // The first table with a refused row ends the build; its other rows and
  // the stores made before stay.
  return AddGoods(kind0, 0) && AddGoods(kind3, kSeparateStoreKind) && AddGoods(kind1, 1) && AddGoods(kind4, 4);
}

template <class Table>
bool QdStoreMgr::AddGoods(const Table& table, int32_t kind) {
  bool added = true;
  for (const auto& [key, goods] : table) {
    // A new key gets a null entry here, and the reference lets the assignment below fill it in the
    // map.
    std::unique_ptr<QdStore>& store = m_kStores[StoreKey(goods.m4, StoreKeyKind(kind))];
    if (store == nullptr) {
      store = std::make_unique<QdStore>(kind);
      store->Reset(goods.m4);
    }
    if (store->AddGoods(goods) != 0) added = false;
  }
  return added;
}

void QdStoreMgr::Clear() {
  m_kBuildGuid.Clear();
  m_kStores.clear();
  m_kGuids.clear();
}

void QdStoreMgr::Swap(QdStoreMgr& other) {
  Kt::CAutoLock lock(m_kLock);
  m_kBuildGuid = other.m_kBuildGuid;
  m_kStores.swap(other.m_kStores);
  m_kGuids.swap(other.m_kGuids);
}

Kt::HRESULT QdStoreMgr::GetStore(const Kt::GUID& guid, uint8_t kind, QdStore& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kStores.find(StoreKey(guid, StoreKeyKind(kind)));
  if (found == m_kStores.end()) return Kt::E_FAIL;
  // Copied while the lock is held, so the caller's store does not change with a later Build.
  out = *found->second;
  return 0;
}

Kt::HRESULT QdStoreMgr::GetGuid(int32_t number, Kt::GUID& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kGuids.find(number);
  if (found == m_kGuids.end()) return Kt::E_FAIL;
  out = found->second;
  return 0;
}
