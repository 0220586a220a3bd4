/*
 * Tracks a table by its address as well as its stack slot. Copies of a handle share one record
 * that removes the table at the end, so the Lua state must outlive them.
 */
#include "client/script/TableRef.h"

#include "client/script/LuaRun.h"

namespace lua_tinker {

// A relative index would shift with the next push: -1 on a stack of 4 is stored as 4.
TableRef::TableRecord::TableRecord(lua_State* state, int at)
    : L(state), index(at > 0 || at <= LUA_REGISTRYINDEX ? at : lua_gettop(state) + at + 1),
      identity(lua_topointer(state, index)) {}

TableRef::TableRecord::~TableRecord() {
  int at = Find();
  if (at != 0) lua_remove(L, at);
}

int TableRef::TableRecord::Find() {
  if (identity == nullptr) return 0;
  if (index <= lua_gettop(L) && lua_topointer(L, index) == identity) return index;
  for (int i = 1, top = lua_gettop(L); i <= top; ++i) {
    if (lua_topointer(L, i) == identity) return index = i;
  }
  // Given up for good, since the address may later belong to another object.
  identity = nullptr;
  return 0;
}

TableRef::TableRef(lua_State* L) {
  lua_newtable(L);
  record_ = std::make_shared<TableRecord>(L, lua_gettop(L));
}

TableRef::TableRef(lua_State* L, int index) : record_(std::make_shared<TableRecord>(L, index)) {}

TableRef::TableRef(lua_State* L, const char* globalName) {
  PrintStack(L);
  lua_getglobal(L, globalName);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, globalName);
  }
  record_ = std::make_shared<TableRecord>(L, lua_gettop(L));
}

int TableRef::Index() const { return record_->Find(); }

}  // namespace lua_tinker
