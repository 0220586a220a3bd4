/*
 * Binds twelve unit types to the classes that represent them, so that the factory can make and
 * destroy units of each. Every line hands over the New and Delete functions of the class's own
 * TUnitPool; the pool itself is a static local, built on first use and not here. It has to run
 * before units are created, since CreateUnit answers null for a type without a class.
 */
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdBoss.h"
#include "rules/units/QdCustomUnit.h"
#include "rules/units/QdEntity.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdMonster.h"
#include "rules/units/QdNpc.h"
#include "rules/units/QdObjectUnit.h"
#include "rules/units/QdSummoned.h"
#include "rules/units/QdTotalObjectMgr.h"

// Each unit kind adds its line here as it lands.
void RegisterUnitKinds(QdTotalObjectMgr& factory) {
  factory.SetKind(UT_MONSTER, TUnitPool<QdMonster>::Kind());
  factory.SetKind(UT_BOSSMONSTER, TUnitPool<QdBoss>::Kind());
  factory.SetKind(UT_ENTITY, TUnitPool<QdEntity>::Kind());
  factory.SetKind(UT_CUSTOM_UNIT, TUnitPool<QdCustomUnit>::Kind());
  factory.SetKind(UT_NPC, TUnitPool<QdNpc>::Kind());
  factory.SetKind(UT_GROUNDBOX, TUnitPool<QdGroundItemBox>::Kind());
  factory.SetKind(UT_OBJECT, TUnitPool<QdObjectUnit>::Kind());
  factory.SetKind(UT_SUMMONED, TUnitPool<QdSummoned>::Kind());
  factory.SetKind(UT_PLAYER, TUnitPool<QdPlayer>::Kind());
  factory.SetKind(UT_PET, TUnitPool<QdPet>::Kind());
  factory.SetKind(UT_MYHOME, TUnitPool<QdMyHome>::Kind());
  factory.SetKind(UT_SUB_PLAYER, TUnitPool<QdSubPlayer>::Kind());
}
