#pragma once
// The stores of the goods tables, one per store GUID and key kind (3 for the
// stores of kind 3, 0 for every other), with the table of GUIDs by number and
// the GUID of the last build.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/util/HResult.h"
#include "rules/store/QdStore.h"
#include "rules/tables/TableNames.h"

class QdStoreMgr {
 public:
  using StoreKey = std::pair<Kt::GUID, uint8_t>;
  using CONT_STORE = std::map<StoreKey, std::unique_ptr<QdStore>>;
  using CONT_GUID = CONT_DEF_STORE_5;

  virtual ~QdStoreMgr() { Clear(); }

  // The goods tables in order: kind 3 (16-bit keys), kind 0, kind 1, kind 4.
  // Stores of kinds 0, 1 and 4 that share a GUID share one store, whose kind
  // is that of its first table.
  bool Build(const Kt::GUID& guid, const CONT_DEF_STORE_1& kind3, const CONT_DEF_STORE_2& kind0,
             const CONT_DEF_STORE_3& kind1, const CONT_DEF_STORE_4& kind4, const CONT_GUID& guids);
  virtual void Clear();
  // Under this manager's lock only: takes the other's build GUID and
  // exchanges the stores and the GUID tables.
  void Swap(QdStoreMgr& other);

  // A copy of the store of the GUID (kind 3 or any other); E_FAIL leaves
  // the target as it was.
  Kt::HRESULT GetStore(const Kt::GUID& guid, uint8_t kind, QdStore& out) const;
  Kt::HRESULT GetGuid(int32_t number, Kt::GUID& out) const;

  const Kt::GUID& GetBuildGuid() const { return m_kBuildGuid; }
  size_t StoreCount() const { return m_kStores.size(); }

 private:
  template <class Table>
  bool AddGoods(const Table& table, int32_t kind);

  CONT_STORE m_kStores;
  mutable Kt::CCriticalSection m_kLock;
  Kt::GUID m_kBuildGuid;
  CONT_GUID m_kGuids;
};
