/*
 * Answers definition lookups from maps that a test fills, for as long as the object lives. The
 * constructor registers the object as the current definitions, the destructor clears that
 * registration, and lookups in between read the maps directly.
 */
#pragma once
// Definitions filled by hand for the unit kind tests, installed while in
// scope.
#include <map>

#include "rules/units/CMonsterDef.h"
#include "rules/units/QdObjectUnitDef.h"
#include "rules/units/UnitDefinitions.h"

class FakeUnitDefinitions : public IUnitDefinitions {
 public:
  FakeUnitDefinitions() { SetUnitDefinitions(this); }
  // Leaves nothing installed instead of restoring an earlier object, so the lifetimes of two
  // instances must not overlap.
  ~FakeUnitDefinitions() override { SetUnitDefinitions(nullptr); }
  FakeUnitDefinitions(const FakeUnitDefinitions&) = delete;
  FakeUnitDefinitions& operator=(const FakeUnitDefinitions&) = delete;

  const CMonsterDef* FindMonsterDef(int32_t monsterNo) const override { return Find(monsters, monsterNo); }
  const QdObjectUnitDef* GetObjectUnitDef(int32_t objectNo) const override { return Find(objects, objectNo); }
  const CAbilObject* GetDynamicDef(int32_t rateNo) const override { return Find(rates, rateNo); }
  bool GetClassDef(int32_t classNo, int16_t level, SClassDefView& out) const override {
    const auto found = classes.find({classNo, level});
    if (found == classes.end()) return false;
    // Copies the view out; on a miss the caller's view stays unchanged.
    out = found->second;
    return true;
  }

  // The lookups hand out pointers into these maps. Adding entries keeps them valid, erasing an
  // entry ends them.
  std::map<int32_t, CMonsterDef> monsters;
  std::map<int32_t, QdObjectUnitDef> objects;
  std::map<int32_t, CAbilObject> rates;
  std::map<std::pair<int32_t, int16_t>, SClassDefView> classes;

 private:
  template <typename T>
  static const T* Find(const std::map<int32_t, T>& defs, int32_t no) {
    const auto found = defs.find(no);
    return found == defs.end() ? nullptr : &found->second;
  }
};
