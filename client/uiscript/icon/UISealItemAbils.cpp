/*
 * Finds an item's definition and copies four of its values into the caller's record, with the
 * lookup done before the first write.
 */
#include "client/uiscript/icon/UISealItemAbils.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CAbilObject.h"

bool GetSealItemAbils(int32_t itemNo, SSealItemAbils& out) {
  const CAbilObject* def = UIScriptServices().ItemDef(itemNo);
  if (def == nullptr) return false;
  out.iUseType = def->GetAbil(5019);
  out.iValue1 = def->GetAbil(5020);
  out.iValue2 = def->GetAbil(5023);
  out.iValue3 = def->GetAbil(5024);
  return true;
}
