/*
 * Gives scripts access to the single QdActionTargetTransferInfoMan. Scripts fetch a value over the
 * instance with the global function and call the add and delete methods on it. Those methods
 * unwrap the GUIDs and go straight to the instance, not through the value, so the value serves
 * only as the object the methods hang on.
 */
#include "client/script/action/lwActionTargetTransferInfoManMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"

namespace lwActionTargetTransferInfoManMethods {

lwActionTargetTransferInfoMan GetActionTargetTransferInfoMan() {
  // The address is that of the shared instance, so each call names the same object and a script
  // has nothing to delete.
  return lwActionTargetTransferInfoMan(&QdActionTargetTransferInfoMan::Instance());
}

// The first parameter is unnamed because it is not used, but it must stay: the method binding
// passes the script object there.
void AddTransferInfo_Actor(const lwActionTargetTransferInfoMan&, lwGUID caster, int32_t actionNo, int32_t instanceID,
                           lwGUID receiver) {
  QdActionTargetTransferInfoMan::Instance().AddTransferInfo_Actor(caster.GetGUID(), actionNo, instanceID,
                                                                   receiver.GetGUID());
}

// The receiving side is a plain projectile number here, where the actor form takes a GUID.
void AddTransferInfo_Projectile(const lwActionTargetTransferInfoMan&, lwGUID caster, int32_t actionNo,
                                int32_t instanceID, int32_t projectileID) {
  QdActionTargetTransferInfoMan::Instance().AddTransferInfo_Projectile(caster.GetGUID(), actionNo, instanceID,
                                                                        projectileID);
}

// Takes the same four arguments in the same order as AddTransferInfo_Actor, so a script can repeat
// the values it added with.
void DeleteTransferInfo_Actor(const lwActionTargetTransferInfoMan&, lwGUID caster, int32_t actionNo,
                              int32_t instanceID, lwGUID receiver) {
  QdActionTargetTransferInfoMan::Instance().DeleteTransferInfo_Actor(caster.GetGUID(), actionNo, instanceID,
                                                                      receiver.GetGUID());
}

void DeleteTransferInfo_Projectile(const lwActionTargetTransferInfoMan&, lwGUID caster, int32_t actionNo,
                                   int32_t instanceID, int32_t projectileID) {
  QdActionTargetTransferInfoMan::Instance().DeleteTransferInfo_Projectile(caster.GetGUID(), actionNo, instanceID,
                                                                           projectileID);
}

// Unlike the add and delete methods, this and IsNil do look at the value itself.
lua_tinker::Handle<QdActionTargetTransferInfoMan> GetObject(const lwActionTargetTransferInfoMan& self) {
  return {self.Get()};
}

bool IsNil(const lwActionTargetTransferInfoMan& self) { return self.IsNil(); }

// Only the getter is a global; the rest are methods of the class table.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetActionTargetTransferInfoMan", &GetActionTargetTransferInfoMan);
  lua_tinker::ClassChain<lwActionTargetTransferInfoMan>(L, "ActionTargetTransferInfoMan")
      .SetCall(&actionscript::ConstructFromHandle<lwActionTargetTransferInfoMan, QdActionTargetTransferInfoMan>)
      .AddFunction<&AddTransferInfo_Actor>("AddTransferInfo_Actor")
      .AddFunction<&AddTransferInfo_Projectile>("AddTransferInfo_Projectile")
      .AddFunction<&DeleteTransferInfo_Actor>("DeleteTransferInfo_Actor")
      .AddFunction<&DeleteTransferInfo_Projectile>("DeleteTransferInfo_Projectile")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&IsNil>("IsNil");
  return true;
}

}  // namespace lwActionTargetTransferInfoManMethods
