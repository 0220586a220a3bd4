#pragma once
// The storage every definition manager shares: an ordered map from key to a
// definition taken from the manager's pool, the lookup by key, and the
// pool's life cycle. Each manager supplies its Build, which follows one
// convention: Clear, then per row in key order take a definition (NewDef),
// fill it from the row and its ability rows, and insert it (InsertDef); a
// failed row sets the result to false and the build goes on.
//
// Definitions stay valid until the next Clear, build or Swap; GetDef takes
// no lock, builds run while nothing reads.
#include <cstddef>
#include <cstdint>
#include <map>
#include <iterator>
#include <utility>

#include "base/memory/TObjectPool.h"
#include "rules/tables/TableMap.h"

template <class Row, class AbilRow, class Def, class Key, class AbilKey>
class TDefMgr {
 public:
  using CONT_DEF = std::map<Key, Def*>;
  using CONT_ROW = TableMap<Key, Row>;
  using CONT_ABIL_ROW = TableMap<AbilKey, AbilRow>;

  TDefMgr() = default;
  TDefMgr(const TDefMgr&) = delete;
  TDefMgr& operator=(const TDefMgr&) = delete;
  // Hands every definition back to the pool, so its count ends at zero.
  virtual ~TDefMgr() { TDefMgr::Clear(); }

  virtual bool Build(const CONT_ROW& rows, const CONT_ABIL_ROW& abilRows) = 0;
  virtual bool DataCheck() { return true; }

  virtual void Clear() {
    for (auto& [key, def] : m_kDef) DeleteDef(&def);
    m_kDef.clear();
  }

  // Exchanges the maps; the pools stay, as each destroys any object of the
  // definition class.
  virtual void Swap(TDefMgr& other) { m_kDef.swap(other.m_kDef); }

  // Without a slot a new definition. With a slot holding null a new one
  // stored in the slot; with a filled slot its definition, nothing made.
  virtual Def* NewDef(Def** slot = nullptr) {
    if (slot == nullptr) return m_kPool.New();
    if (*slot == nullptr) *slot = m_kPool.New();
    return *slot;
  }

  // Returns the slot's definition to the pool and nulls the slot; an empty
  // slot is left alone (the pool would count it as handed back). True.
  virtual bool DeleteDef(Def** slot) {
    if (slot != nullptr && *slot != nullptr) m_kPool.Delete(*slot);
    return true;
  }

  const Def* GetDef(const Key& key) const {
    const auto found = m_kDef.find(key);
    return found == m_kDef.end() ? nullptr : found->second;
  }

  size_t Size() const { return m_kDef.size(); }
  const CONT_DEF& GetContDef() const { return m_kDef; }
  const Kt::CPoolObserver& GetPool() const { return m_kPool; }

 protected:
  // Applies each (type, value) pair with a type of 0 left out of the ability
  // rows the numbers name (0 names none). Answers the first number whose row
  // is missing, or 0 when every row was found; the other rows still apply.
  template <size_t N>
  int32_t ApplyAbilRows(Def& def, const int32_t (&abilNos)[N], const CONT_ABIL_ROW& abilRows) {
    int32_t missing = 0;
    for (int32_t abilNo : abilNos) {
      if (abilNo == 0) continue;
      const auto row = abilRows.find(AbilKey(abilNo));
      if (row == abilRows.end()) {
        if (missing == 0) missing = abilNo;
        continue;
      }
      for (size_t i = 0; i < std::size(row->second.abilType); ++i) {
        const int32_t type = row->second.abilType[i];
        if (type != 0) ApplyAbil(def, static_cast<uint16_t>(type), row->second.abilValue[i]);
      }
    }
    return missing;
  }

  // Where one ability of a row goes; managers route particular types to a
  // 64-bit value or a field of their own.
  virtual void ApplyAbil(Def& def, uint16_t type, int32_t value) { def.SetAbil(type, value); }

  // Stores the definition under the key. A taken key keeps its first
  // definition: the new one goes back to the pool and the answer is false.
  bool InsertDef(const Key& key, Def*& def) {
    if (m_kDef.emplace(key, def).second) return true;
    DeleteDef(&def);
    return false;
  }

 private:
  CONT_DEF m_kDef;
  Kt::TObjectPool<Def> m_kPool;
};
