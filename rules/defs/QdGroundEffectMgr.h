#pragma once
// The effects of each ground in the order of the map-effect table; the
// manager owns them and takes them from its pool.
#include <cstdint>
#include <map>
#include <vector>

#include "base/memory/TObjectPool.h"
#include "rules/defs/QdGroundEffect.h"
#include "rules/tables/TableNames.h"

class QdGroundEffectMgr {
 public:
  using CONT_GROUND_EFFECT = std::map<int32_t, std::vector<QdGroundEffect*>>;

  QdGroundEffectMgr() = default;
  ~QdGroundEffectMgr() { Clear(); }
  QdGroundEffectMgr(const QdGroundEffectMgr&) = delete;
  QdGroundEffectMgr& operator=(const QdGroundEffectMgr&) = delete;

  // A row whose ground is not in the map table is skipped, logged, and makes
  // the result false; without a map table nothing can be checked: logged,
  // false, nothing built.
  bool Build(const CONT_DEF_MAP_EFFECT& effects, const CONT_DEFMAP* maps);
  // Null for a ground without effects or a position outside its list.
  const QdGroundEffect* GetEffect(int32_t position, int32_t groundNo) const;
  void Clear();

  const CONT_GROUND_EFFECT& GetContEffect() const { return m_kEffects; }
  const Kt::CPoolObserver& GetPool() const { return m_kPool; }

 private:
  CONT_GROUND_EFFECT m_kEffects;
  Kt::TObjectPool<QdGroundEffect> m_kPool;
};
