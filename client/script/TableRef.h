#pragma once
// A shared handle to a Lua table on the stack. The table is looked for again
// before each use (the stack may have moved); the last handle removes it.
#include <memory>

#include "client/script/LuaValue.h"

namespace lua_tinker {

class TableRef {
 public:
  // A new empty table pushed on the stack.
  explicit TableRef(lua_State* L);
  TableRef(lua_State* L, int index);
  // The global of that name, replaced by a new table when it is none; left on the stack.
  TableRef(lua_State* L, const char* globalName);

  // The table's stack index, 0 once it cannot be found.
  int Index() const;
  lua_State* State() const { return record_->L; }

  template <typename T>
  void set(const char* name, const T& value) {
    int index = Index();
    if (index == 0) return;
    push(State(), value);
    lua_setfield(State(), index, name);
  }

 private:
  struct TableRecord {
    TableRecord(lua_State* state, int at);
    ~TableRecord();
    int Find();
    lua_State* L;
    int index;
    const void* identity;
  };
  std::shared_ptr<TableRecord> record_;
};

template <>
struct Value<TableRef> {
  static TableRef Read(lua_State* L, int index) { return TableRef(L, index); }
  static void Push(lua_State* L, const TableRef& table) {
    int index = table.Index();
    if (index == 0) {
      lua_pushnil(L);
    } else {
      lua_pushvalue(L, index);
    }
  }
};

// The table stays on the stack: the handle removes it when its last copy goes.
template <>
inline TableRef pop<TableRef>(lua_State* L) {
  return TableRef(L, -1);
}

}  // namespace lua_tinker
