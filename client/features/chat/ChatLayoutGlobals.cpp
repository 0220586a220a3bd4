/*
 * Binds two C++ functions to Lua names. The station getter needs the small wrapper because it is a
 * member called on the singleton, while LayoutChatWindows can be bound directly.
 */
#include "client/features/chat/ChatLayoutGlobals.h"

#include <cstdint>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/script/LuaClass.h"

namespace {

int32_t ScriptChatStation() { return QdChatMgrClient::Instance().GetChatStation(); }

}  // namespace

void RegisterChatLayoutGlobals(lua_State* L) {
  lua_tinker::def(L, "LayoutChatWindows", &QdChatMgrUtil::LayoutChatWindows);
  lua_tinker::def(L, "GetChatStation", &ScriptChatStation);
}
