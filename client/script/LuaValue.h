#pragma once
// read/push of one native type. Wrapper classes travel by value in a holder
// tagged with their class id; a wrapper that borrows a native pointer
// (it has Borrowed() and Forget()) also carries the pointer's generation,
// and a stale one is forgotten before use.
#include <lua.hpp>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "client/script/LuaConvert.h"
#include "client/script/LuaUser.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptWindows.h"

namespace lua_tinker {

template <typename T>
struct ClassName {
  static inline char name[256] = {};
  static inline uint32_t id = 0;
};

template <typename T, typename = void>
struct Borrows : std::false_type {};
template <typename T>
struct Borrows<T, std::void_t<decltype(std::declval<const T&>().Borrowed())>> : std::true_type {};

template <typename T>
uint32_t GenerationOf(const T& value) {
  if constexpr (Borrows<T>::value) {
    return value.Borrowed() == nullptr ? 0 : ScriptBorrowRegistry::Enter(value.Borrowed());
  } else {
    (void)value;
    return 0;
  }
}

// The wrapper held at the index, or null for anything else.
template <typename T>
T* FindSelf(lua_State* L, int index) {
  user* holder = FindUser(L, index, ClassName<T>::id);
  if (holder == nullptr) return nullptr;
  T* object = static_cast<T*>(holder->object);
  if constexpr (Borrows<T>::value) {
    if (object->Borrowed() != nullptr &&
        ScriptBorrowRegistry::Generation(object->Borrowed()) != holder->generation) {
      object->Forget();
    }
  }
  return object;
}

// The wrapper held at the index; raises "no class" for anything else.
template <typename T>
T* Self(lua_State* L, int index) {
  T* object = FindSelf<T>(L, index);
  if (object == nullptr) RaiseNoClass(L, index, ClassName<T>::id);
  return object;
}

template <typename T>
void PushValue(lua_State* L, const T& value) {
  void* memory = lua_newuserdata(L, sizeof(user));
  user* holder = new (memory) user;
  holder->classId = ClassName<T>::id;
  holder->generation = GenerationOf(value);
  holder->object = new T(value);
  holder->destroy = [](void* object) { delete static_cast<T*>(object); };
  lua_getfield(L, LUA_REGISTRYINDEX, ClassName<T>::name);
  if (ClassName<T>::name[0] == '\0' || !lua_istable(L, -1)) {
    lua_pop(L, 1);
    PushPlainMetatable(L);
  }
  lua_setmetatable(L, -2);
}

template <typename T, typename = void>
struct Value {
  static_assert(!std::is_pointer_v<T>, "no script conversion for this pointer type");
  static T Read(lua_State* L, int index) { return *Self<T>(L, index); }
  // A script's answer to native code never raises: another value reads empty.
  static T Result(lua_State* L, int index) {
    const T* found = FindSelf<T>(L, index);
    return found != nullptr ? *found : T();
  }
  static void Push(lua_State* L, const T& value) { PushValue(L, value); }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && (sizeof(T) <= 4)>> {
  static T Read(lua_State* L, int index) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<T>(ReadInt(L, index));
    } else {
      return static_cast<T>(ReadUInt(L, index));
    }
  }
  static void Push(lua_State* L, T value) {
    if constexpr (std::is_signed_v<T>) {
      PushInt(L, value);
    } else {
      PushUInt(L, value);
    }
  }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_enum_v<T>>> {
  static T Read(lua_State* L, int index) { return static_cast<T>(ReadInt(L, index)); }
  static void Push(lua_State* L, T value) { PushInt(L, static_cast<int32_t>(value)); }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_integral_v<T> && (sizeof(T) == 8)>> {
  static T Read(lua_State* L, int index) {
    if constexpr (std::is_signed_v<T>) {
      return ReadInt64(L, index);
    } else {
      return ReadUInt64(L, index);
    }
  }
  static void Push(lua_State* L, T value) {
    if constexpr (std::is_signed_v<T>) {
      PushInt64(L, value);
    } else {
      PushUInt64(L, value);
    }
  }
};

template <>
struct Value<bool> {
  static bool Read(lua_State* L, int index) { return ReadBool(L, index); }
  static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

template <typename T>
struct Value<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static T Read(lua_State* L, int index) { return static_cast<T>(lua_tonumber(L, index)); }
  static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
};

template <>
struct Value<const char*> {
  static const char* Read(lua_State* L, int index) { return ReadString(L, index); }
  static void Push(lua_State* L, const char* value) { PushString(L, value); }
};

// Texts made by native code are pushed as copies; parameters take const char*.
template <>
struct Value<std::string> {
  static void Push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
  // A script's answer: a text or a number as its text; anything else empty.
  static std::string Result(lua_State* L, int index) {
    size_t size = 0;
    const char* text = lua_isstring(L, index) ? lua_tolstring(L, index, &size) : nullptr;
    return text != nullptr ? std::string(text, size) : std::string();
  }
};

// Windows travel as the values of the window script class (ScriptWindows).
template <>
struct Value<XUI::CXUI_Wnd*> {
  static XUI::CXUI_Wnd* Read(lua_State* L, int index) { return ScriptWindows::Read(L, index, true); }
  static XUI::CXUI_Wnd* Result(lua_State* L, int index) { return ScriptWindows::Read(L, index, false); }
  static void Push(lua_State* L, XUI::CXUI_Wnd* window) { ScriptWindows::Push(L, window); }
};

// An untyped handle: a borrowed native pointer handed to scripts as a bare
// userdata without class (what "GetObject" gives), which a class table can
// be called with to wrap the pointer again. It remembers its native type and
// its object's generation: a handle of another type, of an object gone since,
// or any other value reads as null.
template <typename T>
struct Handle {
  T* pointer = nullptr;
};

template <typename T>
struct Value<Handle<T>> {
  static uint32_t Type() {
    static const uint32_t id = NewClassId();
    return id;
  }
  static Handle<T> Read(lua_State* L, int index) {
    const user* holder = ToUser(L, index);
    if (holder == nullptr || holder->classId != 0 || holder->handleType != Type()) return {};
    if (ScriptBorrowRegistry::Generation(holder->object) != holder->generation) return {};
    return {static_cast<T*>(holder->object)};
  }
  static void Push(lua_State* L, const Handle<T>& handle) {
    if (handle.pointer == nullptr) {
      lua_pushnil(L);
      return;
    }
    user* holder = new (lua_newuserdata(L, sizeof(user))) user;
    holder->handleType = Type();
    holder->object = handle.pointer;
    holder->generation = ScriptBorrowRegistry::Enter(handle.pointer);
  }
};

template <typename T>
T read(lua_State* L, int index) {
  return Value<std::decay_t<T>>::Read(L, index);
}

template <typename T, typename = void>
struct HasResultRead : std::false_type {};
template <typename T>
struct HasResultRead<T, std::void_t<decltype(Value<T>::Result(nullptr, 0))>> : std::true_type {};

// A value a script hands back to native code: as read, but never raising.
template <typename T>
T read_result(lua_State* L, int index) {
  if constexpr (HasResultRead<std::decay_t<T>>::value) {
    return Value<std::decay_t<T>>::Result(L, index);
  } else {
    return read<T>(L, index);
  }
}

// read at the top, then one value popped; for void only the pop.
template <typename T>
T pop(lua_State* L) {
  if constexpr (std::is_void_v<T>) {
    lua_pop(L, 1);
  } else {
    T value = read<T>(L, -1);
    lua_pop(L, 1);
    return value;
  }
}

// Pushes the global of that name.
inline void get_global(lua_State* L, const char* name) { lua_getglobal(L, name); }

// Pointers to any kind of window are pushed as windows.
template <typename T>
void push(lua_State* L, const T& value) {
  // Text literals and char buffers are pushed as texts.
  using V = std::conditional_t<std::is_same_v<std::decay_t<T>, char*>, const char*, std::decay_t<T>>;
  if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, XUI::CXUI_Wnd*>) {
    Value<XUI::CXUI_Wnd*>::Push(L, value);
  } else {
    Value<V>::Push(L, value);
  }
}

}  // namespace lua_tinker
