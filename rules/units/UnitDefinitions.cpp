/*
 * Holds the current definition source behind a pointer that is never null: it starts at an empty
 * source and goes back to it when null is installed, so callers can use the reference unchecked.
 */
#include "rules/units/UnitDefinitions.h"

#include "base/util/NeutralRegistry.h"

namespace {

class NoUnitDefinitions : public IUnitDefinitions {
 public:
  const CMonsterDef* FindMonsterDef(int32_t) const override { return nullptr; }
  const QdObjectUnitDef* GetObjectUnitDef(int32_t) const override { return nullptr; }
  const CAbilObject* GetDynamicDef(int32_t) const override { return nullptr; }
  bool GetClassDef(int32_t, int16_t, SClassDefView&) const override { return false; }
};

const NoUnitDefinitions kNoUnitDefinitions;
const IUnitDefinitions* g_pkUnitDefinitions = &kNoUnitDefinitions;

}  // namespace

const IUnitDefinitions& UnitDefinitions() { return *g_pkUnitDefinitions; }

void SetUnitDefinitions(const IUnitDefinitions* definitions) {
  g_pkUnitDefinitions = definitions != nullptr ? definitions : &kNoUnitDefinitions;
}

// The hook counts as set only while a source other than the empty one is installed.
NEUTRAL_HOOK(UnitDefinitions, SetUnitDefinitions, [] { return g_pkUnitDefinitions != &kNoUnitDefinitions; });
