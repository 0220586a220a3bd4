/*
 * Answers script questions about one unit by passing each on to the CUnit the value holds, with a
 * default GUID, zero, false or an lwEffect over null when it holds none. Party, guild and pet
 * questions go through PlayerUnit first, so units of other kinds get the default GUID too. IsDead
 * departs from the pattern by answering true without a unit. RegisterWrapper publishes the
 * functions as methods of the script class Unit.
 */
#include "client/script/world/lwUnitMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/world/UnitScriptClasses.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

// Party, guild and pet slot belong to players only.
const CUnit* PlayerUnit(const lwUnit& self) {
  const CUnit* unit = self.Get();
  // No unit and a unit of another kind both come back as null, so callers need a single test
  // before using player data.
  return unit != nullptr && unit->UnitType() == UT_PLAYER ? unit : nullptr;
}

}  // namespace

namespace lwUnitMethods {

bool IsNil(const lwUnit& self) { return self.IsNil(); }

lua_tinker::Handle<CUnit> GetObject(const lwUnit& self) { return {self.Get()}; }

lwGUID GetGuid(const lwUnit& self) { return self.Get() != nullptr ? lwGUID(self.Get()->GetID()) : lwGUID(); }

lwGUID GetPartyGuid(const lwUnit& self) {
  const CUnit* player = PlayerUnit(self);
  return player != nullptr ? lwGUID(player->GetPartyGuid()) : lwGUID();
}

lwGUID GetGuildGuid(const lwUnit& self) {
  const CUnit* player = PlayerUnit(self);
  return player != nullptr ? lwGUID(player->GetGuildGuid()) : lwGUID();
}

lwGUID GetSelectedPet(const lwUnit& self) {
  if (PlayerUnit(self) == nullptr) return lwGUID();
  Kt::GUID pet;
  // The local GUID is used only after S_OK; any other result gives the default GUID. Reading
  // through self.Get() needs no further null test, because PlayerUnit has just passed.
  if (self.Get()->GetInven()->GetPetSlotGuid(pet) != Kt::S_OK) return lwGUID();
  return lwGUID(pet);
}

lwGUID GetCaller(const lwUnit& self) { return self.Get() != nullptr ? lwGUID(self.Get()->GetCaller()) : lwGUID(); }

void SetCaller(const lwUnit& self, lwGUID caller) {
  if (CUnit* unit = self.Get()) unit->SetCaller(caller.GetGUID());
}

int32_t GetUnitType(const lwUnit& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->UnitType()) : 0;
}

int32_t GetState(const lwUnit& self) {
  return self.Get() != nullptr ? static_cast<int32_t>(self.Get()->GetState()) : 0;
}

void SetState(const lwUnit& self, int32_t state) {
  // The script's signed number is reinterpreted as unsigned, so -1 reaches the unit as 4294967295.
  if (CUnit* unit = self.Get()) unit->SetState(static_cast<uint32_t>(state));
}

// A missing unit counts as dead, so a script that waits for a death also stops waiting when the
// unit is gone.
bool IsDead(const lwUnit& self) { return self.Get() == nullptr || self.Get()->IsDead(); }

int32_t GetAbil(const lwUnit& self, int32_t type) {
  // The type is cut to 16 bits: 65537 asks for the same ability as 1. A result of 0 may also mean
  // that there is no unit, which IsNil tells apart.
  return self.Get() != nullptr ? self.Get()->GetAbil(static_cast<uint16_t>(type)) : 0;
}

int32_t GetFrontDirection(const lwUnit& self) {
  return self.Get() != nullptr ? self.Get()->GetFrontDirection() : 0;
}

lwEffect FindEffect(const lwUnit& self, int32_t effectNo) {
  return lwEffect(self.Get() != nullptr ? self.Get()->FindEffect(effectNo) : nullptr);
}

lwEffect GetEffect(const lwUnit& self, int32_t effectNo, bool sameFamily) {
  return lwEffect(self.Get() != nullptr ? self.Get()->GetEffect(effectNo, sameFamily) : nullptr);
}

bool IsEffect(const lwUnit& self, int32_t effectNo, bool flag) {
  return self.Get() != nullptr && self.Get()->IsEffect(effectNo, flag);
}

bool DeleteEffect(const lwUnit& self, int32_t) { return self.Get() != nullptr; }

bool RegisterWrapper(lua_State* L) {
  // The quoted names are what scripts call, so changing one breaks the scripts that use it, while
  // the C++ names can change freely.
  lua_tinker::ClassChain<lwUnit>(L, "Unit")
      .SetCall(&ConstructFromHandleOnly<lwUnit, CUnit>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&GetGuid>("GetGuid")
      .AddFunction<&GetPartyGuid>("GetPartyGuid")
      .AddFunction<&GetGuildGuid>("GetGuildGuid")
      .AddFunction<&GetSelectedPet>("GetSelectedPet")
      .AddFunction<&GetCaller>("GetCaller")
      .AddFunction<&SetCaller>("SetCaller")
      .AddFunction<&GetUnitType>("GetUnitType")
      .AddFunction<&GetState>("GetState")
      .AddFunction<&SetState>("SetState")
      .AddFunction<&IsDead>("IsDead")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&GetFrontDirection>("GetFrontDirection")
      .AddFunction<&FindEffect>("FindEffect")
      .AddFunction<&GetEffect>("GetEffect")
      .AddFunction<&IsEffect>("IsEffect")
      .AddFunction<&DeleteEffect>("DeleteEffect");
  return true;
}

}  // namespace lwUnitMethods
