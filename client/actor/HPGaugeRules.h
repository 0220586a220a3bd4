#pragma once
// How an actor feeds the displays over it: the gauge's value when its HP
// change, when the gauge shows, where it and the buff icon row stand, and
// which number rises over the actor.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class IEnergyGauge;

// False for no gauge, a gauge of kind 6, or neither HP nor maximum changed.
bool SetHPGaugeValue(IEnergyGauge* pkGauge, int32_t iMaxHP, int32_t iBefore, int32_t iAfter);

// Who changed the HP, as the refresh reads it.
struct SHPRefreshFacts {
  int32_t maxHP = 0;
  bool attacker = false;
  // The attacker has a unit, and is the local player's or one of its
  // summoned units.
  bool attackerHasUnit = false;
  bool attackerMine = false;
  // This actor: a summoned unit, and the local player's own.
  bool summoned = false;
  bool underMyControl = false;
  // The actor's pilot GUID as text, for the debug line of a new value.
  std::string actor;
};
// The value goes to the gauge and the gauge shows when the change concerns
// the local player; a miss (no change) by an attacker still shows a hidden
// gauge. The local player's own gauge never shows this way. True when the
// value changed or the miss went through (the content mode hears of it).
bool RefreshHPGauge(IEnergyGauge* pkGauge, int32_t iBefore, int32_t iAfter, const SHPRefreshFacts& kFacts);

// The gauge stands at the name node, or 30 percent of the way from the
// name text to it.
NiPoint3 HPGaugePosition(const NiPoint3& kNameNode, bool bNameText, const NiPoint3& kNameText);

// What rises over an actor stands above its name node (the buff icon row
// 20, an HP heal number 20, an MP one 10, a count 25), or at the actor's
// position without one.
NiPoint3 AboveNameNode(bool bNameNode, const NiPoint3& kNameNode, const NiPoint3& kActor, float fRaise);

// A damage number: a negative value shows as positive and not hostile, a
// player's number is never hostile; numbers of other actors show as such
// unless the record's first flag asks for the local player's side.
struct SDamageNumber {
  int32_t value = 0;
  bool hostile = true;
  bool onOtherActor = false;
};
SDamageNumber PlaceDamageNumber(int32_t iValue, bool bPlayerUnit, bool bMyActor, bool bFirstFlag);

// The number an HP change raises.
enum class EHPNumber { None, Heal, DamageKind3, DamageKind0 };
EHPNumber HPChangeNumber(int32_t iOld, int32_t iNew, int32_t iChange);
