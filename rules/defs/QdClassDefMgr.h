#pragma once
// The player classes by class and level: each level's row of the class table
// (experience, base values) and the abilities its ability rows give, the
// level-up rule and the last level of each class under the maximum level.
#include <cstdint>
#include <map>

#include "base/memory/TObjectPool.h"
#include "base/util/HResult.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableNames.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/tagTypeValue.h"
#include "base/memory/PoolTypeKeyword.h"

// One class at one level: a copy of its class row and the abilities of the
// ability rows it names (the first value of a type stays).
struct CLASS_DEF_BUILT {
  tagTblDefClass kRow;
  CAbilObject kAbil;

  int32_t ClassNo() const { return kRow.classNo; }
  int16_t Level() const { return kRow.level; }
  int64_t Exp() const;
  uint16_t BaseValue(int index) const { return static_cast<uint16_t>(kRow.m14[index]); }
  uint16_t TailValue(int index) const { return static_cast<uint16_t>(kRow.m76[index]); }
};
KT_POOLED_STRUCT(CLASS_DEF_BUILT);

#pragma pack(push, 1)
// The base abilities a unit copies from its class at one level.
struct tagClassBaseAbil {
  int32_t iMaxHP = 0;       // 7001
  int32_t iMaxMP = 0;       // 7021
  int32_t iHPRecovery = 0;  // 7011
  int32_t iMPRecovery = 0;  // 7031
  uint16_t wAbil7191 = 0;
  uint16_t wAbil7201 = 0;
  uint16_t wBase[5] = {};    // 7041, 7051, 7061, 7071, 7081
  uint16_t wMapped[7] = {};  // 7091, 7101, ..., 7151
  uint16_t wAbil7311 = 0;
  int32_t iAbil507 = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagClassBaseAbil) == 50);

class QdClassDefMgr {
 public:
  using CONT_DEF = std::map<tagTypeValue, CLASS_DEF_BUILT*>;
  using CONT_LAST_LEVEL = std::map<int32_t, const CLASS_DEF_BUILT*>;

  QdClassDefMgr() = default;
  virtual ~QdClassDefMgr() { Clear(); }
  QdClassDefMgr(const QdClassDefMgr&) = delete;
  QdClassDefMgr& operator=(const QdClassDefMgr&) = delete;

  // Rebuilds every definition. A duplicate (class, level) or a missing
  // ability row (0 is looked up too) is logged and stops the build with
  // false: the first definition of a key stays, the rows before stay built,
  // the later ones are not, and there are no last levels.
  bool Build(const CONT_DEFCLASS* classes, const CONT_DEFCLASS_ABIL* abils);
  void Clear();
  void Swap(QdClassDefMgr& other);

  // Logs a missing definition.
  const CLASS_DEF_BUILT* GetDef(const tagTypeValue& key) const;
  // Whether the key has a definition; a miss is not logged.
  bool HasDef(const tagTypeValue& key) const { return Find(key) != nullptr; }
  int32_t GetAbil(const tagTypeValue& key, uint16_t type) const;
  int64_t GetAbil64(const tagTypeValue& key, uint16_t type) const;
  Kt::HRESULT GetAbil(const tagTypeValue& key, tagClassBaseAbil& out) const;
  // The value of the definition's ability map.
  int32_t GetAbil(const CLASS_DEF_BUILT* def, uint16_t type) const;
  // Ability 1001 summed from the key's level down to level 1.
  Kt::HRESULT SumAbilToLevel(const tagTypeValue& key, int32_t& out) const;
  int64_t GetExpToNextLevel(const tagTypeValue& key) const;
  // True when the experience reaches at least the next level: out is the
  // last level reached, sums[0] and sums[1] grow by abilities 1001 and 21
  // of each level gained.
  bool CalcLevelUp(const tagTypeValue& key, int64_t exp, tagTypeValue& out, int16_t sums[2]) const;
  // Holds the key and the experience to the class's last level.
  Kt::HRESULT RevisionClassKey(tagTypeValue& key, int64_t& exp) const;
  int64_t GetLastLevelExp(int32_t classNo) const;
  // Sets the program-wide maximum level and the last level of each class:
  // its highest level with experience, at most the maximum + 1.
  bool SetMaxLevel(int level);
  static int16_t GetMaxLevel();

  const CONT_DEF& GetContDef() const { return m_kDef; }
  const CONT_LAST_LEVEL& GetLastLevels() const { return m_kLastLevel; }
  const Kt::CPoolObserver& GetPool() const { return m_kPool; }

 private:
  // The definition under the key, without a log.
  const CLASS_DEF_BUILT* Find(const tagTypeValue& key) const;
  bool AddAbilRows(CLASS_DEF_BUILT& def, const CONT_DEFCLASS_ABIL& abils);

  Kt::TObjectPool<CLASS_DEF_BUILT> m_kPool;
  CONT_DEF m_kDef;
  CONT_LAST_LEVEL m_kLastLevel;
};
