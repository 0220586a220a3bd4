/*
 * Reads the two end points of a map rope for scripts. Each call asks the rope again and returns a
 * fresh point, so changing that point in a script does not move the rope.
 */
#include "client/script/feature/lwRope.h"

#include "client/script/LuaClass.h"
#include "client/world/QdRope.h"

bool lwRope::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwRope>(L, "Rope")
      .SetConstructor<lua_tinker::Handle<QdRope>>()
      .AddMethod("IsNil", &lwRope::IsNil)
      .AddMethod("GetObject", &lwRope::GetObject)
      .AddMethod("GetStartPos", &lwRope::GetStartPos)
      .AddMethod("GetEndPos", &lwRope::GetEndPos);
  return true;
}

lwPoint3 lwRope::GetStartPos() const { return m_pkRope != nullptr ? lwPoint3(m_pkRope->GetStartPos()) : lwPoint3(); }

lwPoint3 lwRope::GetEndPos() const { return m_pkRope != nullptr ? lwPoint3(m_pkRope->GetEndPos()) : lwPoint3(); }
