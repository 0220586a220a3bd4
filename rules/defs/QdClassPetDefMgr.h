#pragma once
// The pet classes by class and level, built from the pet class, pet level and
// pet ability tables. A class number's tens are its species and its last
// digit its grade; a grade's levels end at grade x 20 + 20.
#include <cstdint>
#include <map>
#include <memory>

#include "base/util/HResult.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/tables/TableNames.h"
#include "rules/units/tagTypeValue.h"

class QdItem_PetInfo;

class QdClassPetDefMgr {
 public:
  using CONT_LEVEL = std::map<tagTypeValue, std::shared_ptr<const SClassPetLevelDef>>;  // (level index, level)
  using CONT_DEF = std::map<tagTypeValue, QdClassPetDef>;                              // (class, level)
  using CONT_LAST_LEVEL = std::map<int32_t, QdClassPetDef>;                            // class

  virtual ~QdClassPetDefMgr() = default;

  // The levels of each level index with the abilities of their rows, then one
  // definition per class row and level of its index, then each class's last
  // level under its cap. A missing ability row or a class without levels is
  // logged and makes the result false; the later steps then do not run.
  bool Build(const CONT_DEFCLASS_PET& classes, const CONT_DEFCLASS_PET_LEVEL& levels,
             const CONT_DEFCLASS_PET_SKILL& skills, const CONT_DEFCLASS_PET_ABIL& abils, int16_t unused = 80);
  void Clear();
  void Swap(QdClassPetDefMgr& other);

  // Copies the definition when out is given; a missing key is logged.
  bool GetDef(const tagTypeValue& key, QdClassPetDef* out = nullptr) const;
  bool GetDef(int32_t classNo, int16_t level, QdClassPetDef& out) const { return GetDef(tagTypeValue{classNo, level}, &out); }

  int32_t GetMaxLevel(int32_t classNo) const;
  int64_t GetMaxExp(int32_t classNo) const;
  // Holds the key and the experience to the class's last level.
  Kt::HRESULT RevisionClassKey(tagTypeValue& key, int64_t& exp) const;
  // True when the experience reaches the next level; out is the highest
  // level it reaches.
  bool CalcLevelUp(const tagTypeValue& key, int64_t exp, tagTypeValue& out) const;
  // At the grade's cap, and the next grade has the cap level.
  bool CanEvolve(const tagTypeValue& key) const;
  // Every pet a hatch row offers has a definition; each one missing is logged.
  bool CheckData(const CONT_DEF_PET_HATCH& hatches) const;

  const CONT_DEF& GetContDef() const { return m_kDef; }
  const CONT_LAST_LEVEL& GetLastLevels() const { return m_kLastLevel; }
  const CONT_LEVEL& GetLevels() const { return m_kLevel; }

  static int32_t GradeOf(int32_t classNo) { return classNo % 10; }
  static int32_t SpeciesOf(int32_t classNo) { return classNo / 10 * 10; }
  static int32_t LevelCapOf(int32_t classNo) { return GradeOf(classNo) * 20 + 20; }

 private:
  bool BuildLevels(const CONT_DEFCLASS_PET_LEVEL& levels, const CONT_DEFCLASS_PET_ABIL& abils);
  bool BuildDefs(const CONT_DEFCLASS_PET& classes);
  void BuildLastLevels();

  CONT_LEVEL m_kLevel;
  CONT_DEF m_kDef;
  CONT_LAST_LEVEL m_kLastLevel;
};

// 0 without a pet, a definition or when the definition's ability 819 is set;
// else by pet type and grade: type 1 10000 / 100000, type 2 30000 / 200000.
int64_t GetPetUpgradeCost(const QdItem_PetInfo* pet);
// Above 9 the required class's species must match (else E_FAIL); a grade
// below the required one is E_ACCESSDENIED.
Kt::HRESULT CheckPetClassLimit(int64_t required, int32_t classNo);
