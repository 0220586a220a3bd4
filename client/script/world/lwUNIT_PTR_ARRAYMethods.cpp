/*
 * Lets scripts make lists of units, fill them, read them by position and delete them. A new list
 * is recorded twice: in ScriptMadeObjects, which decides whether a delete may go ahead, and in the
 * set kept here, which ForgetUnit walks when a unit is destroyed. A delete clears both records and
 * the borrow entry before the memory is freed.
 */
#include "client/script/world/lwUNIT_PTR_ARRAYMethods.h"

#include <iterator>
#include <set>

#include "client/script/LuaClass.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/world/UnitScriptClasses.h"
#include "engine/system/NiLogger.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace lwUNIT_PTR_ARRAYMethods {

namespace {

// The lists scripts made; those still alive drop a unit that goes.
std::set<UNIT_PTR_ARRAY*>& ScriptLists() {
  static std::set<UNIT_PTR_ARRAY*> lists;
  return lists;
}

}  // namespace

lwUNIT_PTR_ARRAY NewUNIT_PTR_ARRAY() {
  auto* list = new UNIT_PTR_ARRAY();
  ScriptMadeObjects::Instance().Add(list);
  ScriptLists().insert(list);
  return lwUNIT_PTR_ARRAY(list);
}

void ForgetUnit(const CUnit* unit) {
  ScriptBorrowRegistry::Leave(unit);
  for (auto it = ScriptLists().begin(); it != ScriptLists().end();) {
    UNIT_PTR_ARRAY* list = *it;
    // A list the script state deleted when it closed is no longer made.
    if (!ScriptMadeObjects::Instance().Contains(list)) {
      // Taking the iterator erase returns keeps the walk valid, and the stale list pointer is
      // dropped without being read.
      it = ScriptLists().erase(it);
      continue;
    }
    // The iterator steps on by itself only when nothing was detached, so a unit added twice leaves
    // from both places.
    for (auto element = list->begin(); element != list->end();)
      element = element->m_pkUnit == unit ? list->Detach(element) : std::next(element);
    ++it;
  }
}

void DeleteUNIT_PTR_ARRAY(lwUNIT_PTR_ARRAY list) {
  if (list.Get() == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) kObject()\n", "lwDeleteUNIT_PTR_ARRAY", __LINE__);
    return;
  }
  // A lent list, or one deleted already, is not the script's to free.
  if (!ScriptMadeObjects::Instance().Take(list.Get())) {
    actionscript::WarningLine("lwDeleteUNIT_PTR_ARRAY", __LINE__, "list not made by NewUNIT_PTR_ARRAY");
    return;
  }
  // The borrow entry has to go before the delete, while the address still belongs to this list.
  ScriptBorrowRegistry::Leave(list.Get());
  ScriptLists().erase(list.Get());
  delete list.Get();
}

bool IsNil(const lwUNIT_PTR_ARRAY& self) { return self.IsNil(); }

lua_tinker::Handle<UNIT_PTR_ARRAY> GetObject(const lwUNIT_PTR_ARRAY& self) { return {self.Get()}; }

void AddUnit(const lwUNIT_PTR_ARRAY& self, lwUnit unit) {
  if (UNIT_PTR_ARRAY* list = self.Get()) list->Add(unit.Get(), false, false, false);
}

lwUnit GetUnit(const lwUNIT_PTR_ARRAY& self, int32_t index) {
  const UNIT_PTR_ARRAY* list = self.Get();
  // The sign is tested before the cast, because -1 as size_t would be a huge position. In a list
  // of three, index 2 is the last one answered and 3 gives the empty value.
  if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->size()) return lwUnit();
  return lwUnit(std::next(list->begin(), index)->m_pkUnit);
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "NewUNIT_PTR_ARRAY", &NewUNIT_PTR_ARRAY);
  lua_tinker::def(L, "DeleteUNIT_PTR_ARRAY", &DeleteUNIT_PTR_ARRAY);
  lua_tinker::ClassChain<lwUNIT_PTR_ARRAY>(L, "UNIT_PTR_ARRAY")
      .SetCall(&ConstructFromHandleOnly<lwUNIT_PTR_ARRAY, UNIT_PTR_ARRAY>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&AddUnit>("AddUnit")
      .AddFunction<&GetUnit>("GetUnit");
  return true;
}

}  // namespace lwUNIT_PTR_ARRAYMethods
