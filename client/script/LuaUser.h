#pragma once
// The holder inside every full userdata the binding layer makes. It carries
// a mark and the class id, so a method can refuse userdata of another class
// or of another library, and for borrowed pointers the generation they had
// when they were pushed.
#include <cstdint>

struct lua_State;

namespace lua_tinker {

struct user {
  static constexpr uint32_t MARK = 0x4C775472;
  uint32_t mark = MARK;
  uint32_t classId = 0;
  uint32_t generation = 0;
  void* object = nullptr;
  void (*destroy)(void* object) = nullptr;
};

// A new id for each registered class; 0 is never given.
uint32_t NewClassId();

// The holder at the index when it is a full userdata of this layer, else null.
user* ToUser(lua_State* L, int index);

// The holder of the expected class at the index; raises the "no class" error
// for anything else. Must be called before any native object with a
// destructor is alive in the caller (Lua errors unwind with longjmp).
user* CheckUser(lua_State* L, int index, uint32_t classId);

// "__gc" of every class: runs the holder's destroy once.
int Destroy(lua_State* L);

}  // namespace lua_tinker
