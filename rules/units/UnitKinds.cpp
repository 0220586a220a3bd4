#include "rules/units/QdMonster.h"
#include "rules/units/QdTotalObjectMgr.h"

// Each unit kind adds its line here as it lands, e.g.
// factory.SetKind(UT_MONSTER, TUnitPool<QdMonster>::Kind());
void RegisterUnitKinds(QdTotalObjectMgr& factory) { factory.SetKind(UT_MONSTER, TUnitPool<QdMonster>::Kind()); }
