#pragma once
// Script class "ActionTargetTransferInfoMan" and its global: who receives
// the targets of an action when the server reports it. The add and delete
// methods always act on the one registry.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwActionTargetTransferInfoMan.h"

namespace lwActionTargetTransferInfoManMethods {

lwActionTargetTransferInfoMan GetActionTargetTransferInfoMan();
void AddTransferInfo_Actor(const lwActionTargetTransferInfoMan& self, lwGUID caster, int32_t actionNo,
                           int32_t instanceID, lwGUID receiver);
void AddTransferInfo_Projectile(const lwActionTargetTransferInfoMan& self, lwGUID caster, int32_t actionNo,
                                int32_t instanceID, int32_t projectileID);
void DeleteTransferInfo_Actor(const lwActionTargetTransferInfoMan& self, lwGUID caster, int32_t actionNo,
                              int32_t instanceID, lwGUID receiver);
void DeleteTransferInfo_Projectile(const lwActionTargetTransferInfoMan& self, lwGUID caster, int32_t actionNo,
                                   int32_t instanceID, int32_t projectileID);
lua_tinker::Handle<QdActionTargetTransferInfoMan> GetObject(const lwActionTargetTransferInfoMan& self);
bool IsNil(const lwActionTargetTransferInfoMan& self);
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionTargetTransferInfoManMethods
