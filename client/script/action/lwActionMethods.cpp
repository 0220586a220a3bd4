/*
 * Publishes the functions of lwActionMethods to Lua, in two groups. Functions without a self
 * become plain globals, while those taking an lwAction first become methods of the class table
 * "Action". A method call from a script passes the Action value as self, and the bound function
 * reaches the action through it. Calling the class table itself goes to ConstructAction, which
 * builds such a value from a handle. Nothing here holds state, and the bindings live in the Lua
 * state given to RegisterWrapper.
 */
#include "client/script/action/lwActionMethods.h"

#include "client/script/LuaClass.h"

namespace {

// Calling "Action" with a handle of an action; a value over none otherwise.
int ConstructAction(lua_State* L) {
  // The handle is read at index 2 because Lua puts the called object, here the class table, at
  // index 1. For a script's Action(h), h is therefore the second argument. Reading index 1 would
  // look at the table itself and never find a handle.
  const lua_tinker::Handle<QdAction> handle = lua_tinker::read<lua_tinker::Handle<QdAction>>(L, 2);
  // The pointer is wrapped without a null test, so a failed read still yields an Action, one for
  // which IsNil is true. Scripts must test the result with IsNil: a userdata counts as true in a
  // Lua condition even when it names no action.
  lua_tinker::push(L, lwAction(handle.pointer));
  // Tells Lua that the one value on top of the stack is the result.
  return 1;
}

}  // namespace

namespace lwActionMethods {

// Run this on a state before any script in it uses "Action" or the globals below, since the names
// do not exist in Lua until then. Each state needs its own call.
bool RegisterWrapper(lua_State* L) {
  // These four take no self, so scripts call them by bare name. They share Lua's global namespace
  // with everything else registered there, and a later global of the same name would replace one
  // of them.
  lua_tinker::def(L, "Act_Idle_DoAutoFire", &Act_Idle_DoAutoFire);
  lua_tinker::def(L, "CheckLearnedPrecedentSkill", &CheckLearnedPrecedentSkill);
  lua_tinker::def(L, "GetDummyAction", &GetDummyAction);
  lua_tinker::def(L, "InitActionXML", &InitActionXML);
  // Each line pairs a C++ function, checked by the compiler, with a text that only scripts look
  // up. Renaming the function breaks the build until its line is changed, but changing the text
  // compiles and fails only when a script calls the old name. A function added to the header stays
  // invisible to scripts until it gets a line here. The names carry no signature, so a bound
  // function must not be overloaded: its address would become ambiguous. Variants get names of
  // their own instead, as FindTargets, FindTargetsEx and FindTargetsEx2 do.
  lua_tinker::ClassChain<lwAction>(L, "Action")
      .SetCall(&ConstructAction)
      .AddFunction<&GetID>("GetID")
      .AddFunction<&SetID>("SetID")
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetEnable>("GetEnable")
      .AddFunction<&GetActionName>("GetActionName")
      .AddFunction<&GetActionType>("GetActionType")
      .AddFunction<&GetActionNo>("GetActionNo")
      .AddFunction<&GetActionInstanceID>("GetActionInstanceID")
      .AddFunction<&SetActionInstanceID>("SetActionInstanceID")
      .AddFunction<&GetEffectNo>("GetEffectNo")
      .AddFunction<&GetTimeStamp>("GetTimeStamp")
      .AddFunction<&GetActionEnterTime>("GetActionEnterTime")
      .AddFunction<&GetElapsedTime>("GetElapsedTime")
      .AddFunction<&GetSlotCount>("GetSlotCount")
      .AddFunction<&GetCurrentSlot>("GetCurrentSlot")
      .AddFunction<&SetSlot>("SetSlot")
      .AddFunction<&NextSlot>("NextSlot")
      .AddFunction<&PrevSlot>("PrevSlot")
      .AddFunction<&IsSlotLoop>("IsSlotLoop")
      .AddFunction<&IsSlotEventScript>("IsSlotEventScript")
      .AddFunction<&GetSlotAnimName>("GetSlotAnimName")
      .AddFunction<&GetCurrentSlotAnimName>("GetCurrentSlotAnimName")
      .AddFunction<&IsLoop>("IsLoop")
      .AddFunction<&GetNextActionName>("GetNextActionName")
      .AddFunction<&SetNextActionName>("SetNextActionName")
      .AddFunction<&ChangeToNextActionOnNextUpdate>("ChangeToNextActionOnNextUpdate")
      .AddFunction<&IsChangeToNextActionOnNextUpdate>("IsChangeToNextActionOnNextUpdate")
      .AddFunction<&SetDoNotPlayAnimation>("SetDoNotPlayAnimation")
      .AddFunction<&GetDoNotPlayAnimation>("GetDoNotPlayAnimation")
      .AddFunction<&GetCurrentStage>("GetCurrentStage")
      .AddFunction<&NextStage>("NextStage")
      .AddFunction<&SetActionTerm>("SetActionTerm")
      .AddFunction<&GetDirection>("GetDirection")
      .AddFunction<&SetDirection>("SetDirection")
      .AddFunction<&IsLeft>("IsLeft")
      .AddFunction<&CanBreakFall>("CanBreakFall")
      .AddFunction<&SetCanChangeActorPos>("SetCanChangeActorPos")
      .AddFunction<&SetIgnoreNotActionShift>("SetIgnoreNotActionShift")
      .AddFunction<&SetThrowRayStatus>("SetThrowRayStatus")
      .AddFunction<&EnableSyncRun>("EnableSyncRun")
      .AddFunction<&IsSyncRunEnabled>("IsSyncRunEnabled")
      .AddFunction<&GetSyncStartPos>("GetSyncStartPos")
      .AddFunction<&GetActionStartPos>("GetActionStartPos")
      .AddFunction<&GetInputSlotInfo>("GetInputSlotInfo")
      .AddFunction<&SetNextActionInputSlotInfo>("SetNextActionInputSlotInfo")
      .AddFunction<&CheckCanEnter>("CheckCanEnter")
      .AddFunction<&GetActionKeyNo>("GetActionKeyNo")
      .AddFunction<&StartTimer>("StartTimer")
      .AddFunction<&DeleteTimer>("DeleteTimer")
      .AddFunction<&GetParam>("GetParam")
      .AddFunction<&SetParam>("SetParam")
      .AddFunction<&GetParamInt>("GetParamInt")
      .AddFunction<&SetParamInt>("SetParamInt")
      .AddFunction<&GetParamFloat>("GetParamFloat")
      .AddFunction<&SetParamFloat>("SetParamFloat")
      .AddFunction<&GetParamAsPoint>("GetParamAsPoint")
      .AddFunction<&SetParamAsPoint>("SetParamAsPoint")
      .AddFunction<&GetParamAsPacket>("GetParamAsPacket")
      .AddFunction<&SetParamAsPacket>("SetParamAsPacket")
      .AddFunction<&DeleteParamPacket>("DeleteParamPacket")
      .AddFunction<&GetScriptParam>("GetScriptParam")
      .AddFunction<&GetScriptParamAsInt>("GetScriptParamAsInt")
      .AddFunction<&GetScriptParamAsFloat>("GetScriptParamAsFloat")
      .AddFunction<&GetActionParam>("GetActionParam")
      .AddFunction<&SetActionParam>("SetActionParam")
      .AddFunction<&FindTargets>("FindTargets")
      .AddFunction<&FindTargetsEx>("FindTargetsEx")
      .AddFunction<&FindTargetsEx2>("FindTargetsEx2")
      .AddFunction<&CreateActionTargetList>("CreateActionTargetList")
      .AddFunction<&CheckTargetExist>("CheckTargetExist")
      .AddFunction<&AddTarget>("AddTarget")
      .AddFunction<&ClearTargetList>("ClearTargetList")
      .AddFunction<&GetTargetCount>("GetTargetCount")
      .AddFunction<&GetTargetGUID>("GetTargetGUID")
      .AddFunction<&GetTargetInfo>("GetTargetInfo")
      .AddFunction<&GetTargetActionResult>("GetTargetActionResult")
      .AddFunction<&SetTargetActionResult>("SetTargetActionResult")
      .AddFunction<&GetTargetABVShapeIndex>("GetTargetABVShapeIndex")
      .AddFunction<&GetTargetSpherePos>("GetTargetSpherePos")
      .AddFunction<&GetTargetList>("GetTargetList")
      .AddFunction<&SetTargetList>("SetTargetList")
      .AddFunction<&ClearGUIDContainer>("ClearGUIDContainer")
      .AddFunction<&AddNewGUID>("AddNewGUID")
      .AddFunction<&RemoveGUID>("RemoveGUID")
      .AddFunction<&CheckGUIDExist>("CheckGUIDExist")
      .AddFunction<&GetTotalGUIDInContainer>("GetTotalGUIDInContainer")
      .AddFunction<&GetGUIDInContainer>("GetGUIDInContainer")
      .AddFunction<&BroadCast>("BroadCast")
      .AddFunction<&BroadCastTargetListModify>("BroadCastTargetListModify")
      .AddFunction<&SetDoNotBroadCast>("SetDoNotBroadCast")
      .AddFunction<&GetDoNotBroadCast>("GetDoNotBroadCast")
      .AddFunction<&SetAutoBroadCastWhenCastingCompleted>("SetAutoBroadCastWhenCastingCompleted")
      .AddFunction<&SetNoBroadCastTargetList>("SetNoBroadCastTargetList")
      .AddFunction<&Call_Skill_Result_Func>("Call_Skill_Result_Func")
      .AddFunction<&GetEffectCaster>("GetEffectCaster")
      .AddFunction<&GetEffectCasterGuid>("GetEffectCasterGuid")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&GetSkillNo>("GetSkillNo")
      .AddFunction<&GetParentSkillNo>("GetParentSkillNo")
      .AddFunction<&GetSkillLevel>("GetSkillLevel")
      .AddFunction<&GetSkillRange>("GetSkillRange")
      .AddFunction<&IsSkillFireType>("IsSkillFireType")
      .AddFunction<&GetTranslateSkillCnt>("GetTranslateSkillCnt")
      .AddFunction<&GetActionNoByActionID>("GetActionNoByActionID");
  // Reached on every normal return, so the result does not report whether a single binding worked.
  return true;
}

}  // namespace lwActionMethods
