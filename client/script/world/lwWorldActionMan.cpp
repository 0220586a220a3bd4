/*
 * Registers the manager as a script class and wraps each action it makes in a lwWorldActionObject;
 * with no manager held, creation gives a nil wrapper, so scripts can test the result with IsNil.
 */
#include "client/script/world/lwWorldActionMan.h"

#include "client/script/LuaClass.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/world/QdWorldActionMan.h"

bool lwWorldActionMan::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwWorldActionMan>(L, "WorldActionMan")
      .SetCall(&ConstructFromHandleOnly<lwWorldActionMan, QdWorldActionMan>)
      .AddMethod("IsNil", &lwWorldActionMan::IsNil)
      .AddMethod("CreateNewWorldActionObject", &lwWorldActionMan::CreateNewWorldActionObject);
  return true;
}

lwWorldActionObject lwWorldActionMan::CreateNewWorldActionObject(int32_t worldActionNo) {
  if (m_pkMan == nullptr) return lwWorldActionObject();
  return lwWorldActionObject(m_pkMan->CreateNewWorldActionObject(worldActionNo));
}
