/*
 * Registers the class name alone, with no methods for scripts.
 */
#include "client/script/lwByteBlock.h"

#include "client/script/LuaClass.h"

bool lwByteBlock::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwByteBlock>(L, "ByteBlock", false);
  return true;
}
