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
  // 0 for a handle, which has no class.
  uint32_t classId = 0;
  // A handle's native type (an id like a class id); 0 for class values.
  uint32_t handleType = 0;
  uint32_t generation = 0;
  void* object = nullptr;
  void (*destroy)(void* object) = nullptr;
};

// A new id for each registered class; 0 is never given.
uint32_t NewClassId();

// The holder at the index when it is a full userdata of this layer, else null.
user* ToUser(lua_State* L, int index);

// The holder of the expected class at the index when its object is still
// there, else null.
user* FindUser(lua_State* L, int index, uint32_t classId);

// Raises the error for an argument that is not a live value of its class:
// "no class", or that the value was destroyed. Must be called before any
// native object with a destructor is alive in the caller (Lua errors unwind
// with longjmp).
[[noreturn]] void RaiseNoClass(lua_State* L, int index, uint32_t classId);

// "__gc" of every class: runs the holder's destroy once; the value's methods
// then raise the destroyed error.
int Destroy(lua_State* L);
// Pushes the metatable of values whose class this state does not know: only
// "__gc", so the value still frees its object.
void PushPlainMetatable(lua_State* L);

}  // namespace lua_tinker
