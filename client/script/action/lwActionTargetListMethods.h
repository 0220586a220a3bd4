/*
 * Declares the functions behind the script's target lists, which native code can call too. They
 * take the list as a value that may be nil: queries then answer 0, false or a nil value, and
 * changes do nothing. Entries travel as lwActionTargetInfo values, and actions serve as a source
 * or destination of target GUIDs.
 */
#pragma once
// Script class "ActionTargetList" with the globals that make and delete
// free-standing lists. Scripts delete only lists they made, once; a deleted
// list reads as nil everywhere.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/script/values/lwActionTargetList.h"

namespace Kt {
// A forward declaration is enough, since the class is used here only by reference.
class CPoolObserver;
}

namespace lwActionTargetListMethods {

// Counts the free-standing lists that are out.
const Kt::CPoolObserver& FreeListPool();

lwActionTargetList CreateActionTargetList(lwGUID caster, int32_t actionInstanceID, int32_t actionNo);
void DeleteActionTargetList(lwActionTargetList list);

bool IsNil(const lwActionTargetList& self);
lua_tinker::Handle<QdActionTargetList> GetObject(const lwActionTargetList& self);
int32_t size(const lwActionTargetList& self);
void clear(const lwActionTargetList& self);
void AddTarget(const lwActionTargetList& self, lwActionTargetInfo info);
// An index outside the list gives a nil value, not an error.
lwActionTargetInfo GetTargetInfo(const lwActionTargetList& self, int32_t index);
void DeleteTargetInfo(const lwActionTargetList& self, int32_t index);
// Unlike the other edits, this reports a nil list or a bad index through an assert line.
void SwapPosition(const lwActionTargetList& self, int32_t index1, int32_t index2);
bool IsActionEffectApplied(const lwActionTargetList& self);
void SetActionEffectApplied(const lwActionTargetList& self, bool applied);
void ApplyActionEffects(const lwActionTargetList& self, bool noReactions, bool noDamageDisplay, float scatter);
void ApplyActionEffectsTarget(const lwActionTargetList& self, lwGUID target);
void ApplyOnlyDamage(const lwActionTargetList& self, int32_t divisor, bool addEffects, float scatter);
// Replaces the list's entries; the action is only read.
void CopyFromActionGUIDCont(const lwActionTargetList& self, lwAction action);
void CopyToActionGUIDCont(const lwActionTargetList& self, lwAction action);
// Appends after what the container already holds, where CopyToActionGUIDCont empties it first.
void AddToActionGUIDCont(const lwActionTargetList& self, lwAction action);
void DeleteInActionGUIDCont(const lwActionTargetList& self, lwAction action);
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionTargetListMethods
