/*
 * Makes, edits and applies lists of action targets for scripts, and moves target GUIDs between a
 * list and an action's GUID container. Free-standing lists come from one pool and are entered in
 * ScriptMadeObjects with the function that returns them, so a list must pass through Take before
 * it goes back. Most of the remaining functions check for a nil list and then forward to
 * QdActionTargetList. Entries are handed out by list and position, so edits that move entries
 * change what such a value names.
 */
#include "client/script/action/lwActionTargetListMethods.h"

#include <utility>

#include "base/memory/TObjectPool.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/action/lwActionTargetInfoMethods.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"

namespace {

// With three entries 0 to 2 pass, while -1 and 3 fail. An empty list has no valid index.
bool IsListIndex(const QdActionTargetList& list, int32_t index) { return index >= 0 && index < list.size(); }

// Built on first use and shared by creation, return and the observer. A list from this pool has to
// go back through it and must not be freed with delete.
Kt::TObjectPool<QdActionTargetList>& ListPool() {
  static Kt::TObjectPool<QdActionTargetList> pool;
  return pool;
}

// Takes const void* to fit the callback kept by ScriptMadeObjects. The cast back holds only
// because it is registered solely with pointers to QdActionTargetList.
void ReturnToPool(const void* made) {
  auto* list = static_cast<QdActionTargetList*>(const_cast<void*>(made));
  ListPool().Delete(list);
}

}  // namespace

namespace lwActionTargetListMethods {

const Kt::CPoolObserver& FreeListPool() { return ListPool(); }

lwActionTargetList CreateActionTargetList(lwGUID caster, int32_t actionInstanceID, int32_t actionNo) {
  QdActionTargetList* list = ListPool().New();
  // Entries and fields are set explicitly and do not rely on the state in which the pool hands out
  // the list. Clearing comes first so that it cannot undo the fields set below.
  list->clear();
  list->SetCasterGUID(caster.GetGUID());
  list->SetActionInstanceID(actionInstanceID);
  list->SetActionNo(actionNo);
  list->SetSyncStamp(0);
  list->SetActionEffectApplied(false);
  // The callback travels with the entry because this list came from a pool, so the register needs
  // to know how to give it back.
  ScriptMadeObjects::Instance().Add(list, &ReturnToPool);
  return lwActionTargetList(list);
}

void DeleteActionTargetList(lwActionTargetList list) {
  if (list.Get() == nullptr) return;
  // Take succeeds only for a registered list and removes its entry, so a list belonging to an
  // action is refused with a warning and never reaches the pool.
  if (!ScriptMadeObjects::Instance().Take(list.Get())) {
    actionscript::WarningLine("DeleteActionTargetList", __LINE__, "list not made by CreateActionTargetList");
    return;
  }
  ReturnToPool(list.Get());
}

bool IsNil(const lwActionTargetList& self) { return self.IsNil(); }

lua_tinker::Handle<QdActionTargetList> GetObject(const lwActionTargetList& self) { return {self.Get()}; }

int32_t size(const lwActionTargetList& self) { return self.Get() != nullptr ? self.Get()->size() : 0; }

void clear(const lwActionTargetList& self) {
  if (QdActionTargetList* list = self.Get()) list->clear();
}

// The source may belong to this list or another. Nothing here looks for an entry with the same
// target, so adding one twice is not prevented at this level.
void AddTarget(const lwActionTargetList& self, lwActionTargetInfo info) {
  const QdActionTargetInfo* source = lwActionTargetInfoMethods::Resolve(info);
  if (self.Get() == nullptr || source == nullptr) return;
  // Copied before the list grows: the source may be one of its entries.
  const QdActionTargetInfo copy = *source;
  self.Get()->Add(copy);
}

lwActionTargetInfo GetTargetInfo(const lwActionTargetList& self, int32_t index) {
  if (self.Get() == nullptr || !IsListIndex(*self.Get(), index)) return lwActionTargetInfo();
  return lwActionTargetInfo(self.Get(), index);
}

// Values taken earlier with GetTargetInfo are not adjusted. Afterwards they name whatever entry
// stands at their position, or none if it is past the end.
void DeleteTargetInfo(const lwActionTargetList& self, int32_t index) {
  if (QdActionTargetList* list = self.Get()) list->RemoveAt(index);
}

void SwapPosition(const lwActionTargetList& self, int32_t index1, int32_t index2) {
  QdActionTargetList* list = self.Get();
  if (list == nullptr) {
    client::AssertLine("lwActionTargetList::SwapPosition", __LINE__, "m_pkActionTargetList");
    return;
  }
  const bool firstValid = IsListIndex(*list, index1);
  const bool secondValid = IsListIndex(*list, index2);
  // Both indices are tested before leaving, so a call with -1 and 5 on a list of three reports
  // both.
  if (!firstValid) client::AssertLine("lwActionTargetList::SwapPosition", __LINE__, "iIndex>=0 && iIndex<iSize");
  if (!secondValid) client::AssertLine("lwActionTargetList::SwapPosition", __LINE__, "iIndex2>=0 && iIndex2<iSize");
  if (!firstValid || !secondValid || index1 == index2) return;
  // Whole entries change places, results included, so a value held for index1 now reads what was
  // at index2.
  std::swap(*list->GetTargetInfo(index1), *list->GetTargetInfo(index2));
}

bool IsActionEffectApplied(const lwActionTargetList& self) {
  return self.Get() != nullptr && self.Get()->IsActionEffectApplied();
}

void SetActionEffectApplied(const lwActionTargetList& self, bool applied) {
  if (QdActionTargetList* list = self.Get()) list->SetActionEffectApplied(applied);
}

// The last argument is fixed at false, so scripts cannot choose it.
void ApplyActionEffects(const lwActionTargetList& self, bool noReactions, bool noDamageDisplay, float scatter) {
  if (QdActionTargetList* list = self.Get()) list->ApplyActionEffects(noReactions, noDamageDisplay, scatter, false);
}

// Has a name of its own instead of being an overload, so scripts choose by name between the whole
// list and a single target.
void ApplyActionEffectsTarget(const lwActionTargetList& self, lwGUID target) {
  if (QdActionTargetList* list = self.Get()) list->ApplyActionEffects(target.GetGUID());
}

void ApplyOnlyDamage(const lwActionTargetList& self, int32_t divisor, bool addEffects, float scatter) {
  if (QdActionTargetList* list = self.Get()) list->ApplyOnlyDamage(divisor, addEffects, scatter);
}

void CopyFromActionGUIDCont(const lwActionTargetList& self, lwAction action) {
  QdActionTargetList* list = self.Get();
  const QdAction* source = action.Get();
  // Checked before the clear, so a nil action leaves the list as it was.
  if (list == nullptr || source == nullptr) return;
  list->clear();
  Kt::GUID guid;
  // The walk ends at the first index the container refuses. New entries carry only the GUID and a
  // 0, so no results come over from the action.
  for (int32_t i = 0; source->GetGUIDInContainer(i, guid); ++i) {
    QdActionTargetInfo entry(guid, 0);
    list->Add(entry);
  }
}

void CopyToActionGUIDCont(const lwActionTargetList& self, lwAction action) {
  // The list is checked before the container is emptied; otherwise a nil list would wipe the
  // action's targets and add nothing. With X in the container and A, B in the list, this leaves A,
  // B, while AddToActionGUIDCont alone gives X, A, B.
  if (self.Get() == nullptr || action.Get() == nullptr) return;
  action.Get()->ClearGUIDContainer();
  AddToActionGUIDCont(self, action);
}

void AddToActionGUIDCont(const lwActionTargetList& self, lwAction action) {
  if (self.Get() == nullptr || action.Get() == nullptr) return;
  for (const QdActionTargetInfo& entry : self.Get()->GetTargets()) action.Get()->AppendGUID(entry.kTarget);
}

// Each GUID in the container removes at most one entry, the first that matches. A list of A, B, A,
// C against a container of A, D keeps B, C and one A. The action itself is only read.
void DeleteInActionGUIDCont(const lwActionTargetList& self, lwAction action) {
  QdActionTargetList* list = self.Get();
  const QdAction* source = action.Get();
  if (list == nullptr || source == nullptr) return;
  Kt::GUID guid;
  for (int32_t i = 0; source->GetGUIDInContainer(i, guid); ++i) {
    const std::vector<QdActionTargetInfo>& entries = list->GetTargets();
    for (size_t at = 0; at < entries.size(); ++at) {
      if (entries[at].kTarget == guid) {
        list->RemoveAt(static_cast<int32_t>(at));
        // The removal changes the entries being walked, so the search stops here and starts again
        // for the next GUID.
        break;
      }
    }
  }
}

// FreeListPool is left out on purpose of the script names below; only native code can reach it.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CreateActionTargetList", &CreateActionTargetList);
  lua_tinker::def(L, "DeleteActionTargetList", &DeleteActionTargetList);
  lua_tinker::ClassChain<lwActionTargetList>(L, "ActionTargetList")
      .SetCall(&actionscript::ConstructFromHandle<lwActionTargetList, QdActionTargetList>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&size>("size")
      .AddFunction<&clear>("clear")
      .AddFunction<&AddTarget>("AddTarget")
      .AddFunction<&GetTargetInfo>("GetTargetInfo")
      .AddFunction<&DeleteTargetInfo>("DeleteTargetInfo")
      .AddFunction<&SwapPosition>("SwapPosition")
      .AddFunction<&IsActionEffectApplied>("IsActionEffectApplied")
      .AddFunction<&SetActionEffectApplied>("SetActionEffectApplied")
      .AddFunction<&ApplyActionEffects>("ApplyActionEffects")
      .AddFunction<&ApplyActionEffectsTarget>("ApplyActionEffectsTarget")
      .AddFunction<&ApplyOnlyDamage>("ApplyOnlyDamage")
      .AddFunction<&CopyFromActionGUIDCont>("CopyFromActionGUIDCont")
      .AddFunction<&CopyToActionGUIDCont>("CopyToActionGUIDCont")
      .AddFunction<&AddToActionGUIDCont>("AddToActionGUIDCont")
      .AddFunction<&DeleteInActionGUIDCont>("DeleteInActionGUIDCont");
  return true;
}

}  // namespace lwActionTargetListMethods
