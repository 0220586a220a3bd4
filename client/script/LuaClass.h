#pragma once
// Publishing native functions, wrapper classes, their constructors and
// methods under Lua names.
#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "client/script/LuaValue.h"

namespace lua_tinker {

int ClassIndex(lua_State* L);
// Refuses keys starting with "__": scripts may not add metamethods to a class.
int ClassNewIndex(lua_State* L);
// Creates the class metatable with its name, lookups and "__gc", kept in the
// registry under the name. A published class is seen by scripts through its
// public table, the global of that name; unpublished classes (handles only
// native code makes) have none.
void MakeClassTable(lua_State* L, const char* name, bool publish);
// Replaces the table at the top by the table scripts see in its place: an
// empty table whose metatable reads through to it and refuses keys starting
// with "__". rawset on it changes nothing that matters, and getmetatable of a
// value gives it, so the real metatable stays out of scripts' reach.
void MakePublicTable(lua_State* L);
// Pushes the metatable of a published class's public table (where "__call"
// goes); false, and nothing pushed, for an unknown or unpublished class.
bool PushPublicMetatable(lua_State* L, const char* name);

template <typename R, typename F, typename Args, size_t... I>
int Invoke(lua_State* L, F call, int first, std::index_sequence<I...>) {
  Args args{read<std::tuple_element_t<I, Args>>(L, first + static_cast<int>(I))...};
  if constexpr (std::is_void_v<R>) {
    call(std::get<I>(args)...);
    return 0;
  } else {
    push(L, call(std::get<I>(args)...));
    return 1;
  }
}

template <typename R, typename... A>
int FunctionCall(lua_State* L) {
  auto fn = reinterpret_cast<R (*)(A...)>(lua_touserdata(L, lua_upvalueindex(1)));
  return Invoke<R, decltype(fn), std::tuple<std::decay_t<A>...>>(L, fn, 1, std::index_sequence_for<A...>{});
}

template <typename R, typename... A>
void def(lua_State* L, const char* name, R (*fn)(A...)) {
  lua_pushlightuserdata(L, reinterpret_cast<void*>(fn));
  lua_pushcclosure(L, FunctionCall<R, A...>, 1);
  lua_setglobal(L, name);
}

// A native function as a plain Lua C function, for tables of bodies that
// are registered later under their names.
template <auto Fn>
struct Body;
template <typename R, typename... A, R (*Fn)(A...)>
struct Body<Fn> {
  static int Call(lua_State* L) {
    return Invoke<R, decltype(Fn), std::tuple<std::decay_t<A>...>>(L, Fn, 1, std::index_sequence_for<A...>{});
  }
};

template <typename T, typename M, typename R, typename... A>
int MethodCall(lua_State* L) {
  T* self = Self<T>(L, 1);
  M method;
  std::memcpy(&method, lua_touserdata(L, lua_upvalueindex(1)), sizeof method);
  auto call = [self, method](auto&&... args) -> R { return (self->*method)(args...); };
  return Invoke<R, decltype(call), std::tuple<std::decay_t<A>...>>(L, call, 2, std::index_sequence_for<A...>{});
}

template <typename T, typename M>
void StoreMethod(lua_State* L, const char* name, M method, lua_CFunction caller) {
  lua_getfield(L, LUA_REGISTRYINDEX, ClassName<T>::name);
  if (lua_istable(L, -1)) {
    std::memcpy(lua_newuserdata(L, sizeof method), &method, sizeof method);
    lua_pushcclosure(L, caller, 1);
    lua_setfield(L, -2, name);
  }
  lua_pop(L, 1);
}

template <typename T, typename... A>
int Construct(lua_State* L) {
  auto make = [L](auto&&... args) { PushValue(L, T(args...)); };
  Invoke<void, decltype(make), std::tuple<std::decay_t<A>...>>(L, make, 2, std::index_sequence_for<A...>{});
  return 1;
}

// Registers the class: its name store, its id and its class metatable.
template <typename T>
void AddClass(lua_State* L, const char* name, bool publish = true) {
  std::snprintf(ClassName<T>::name, sizeof ClassName<T>::name, "%s", name);
  if (ClassName<T>::id == 0) ClassName<T>::id = NewClassId();
  MakeClassTable(L, name, publish);
}

// Calling the class table makes a value from the arguments A.
template <typename T, typename... A>
void SetConstructor(lua_State* L) {
  if (!PushPublicMetatable(L, ClassName<T>::name)) return;
  lua_pushcfunction(L, (Construct<T, A...>));
  lua_setfield(L, -2, "__call");
  lua_pop(L, 1);
}

template <typename T, typename R, typename... A>
void AddMethod(lua_State* L, const char* name, R (T::*method)(A...)) {
  StoreMethod<T>(L, name, method, MethodCall<T, decltype(method), R, A...>);
}

template <typename T, typename R, typename... A>
void AddMethod(lua_State* L, const char* name, R (T::*method)(A...) const) {
  StoreMethod<T>(L, name, method, MethodCall<T, decltype(method), R, A...>);
}

// A free function taking the class value first, published as a method: the
// script class of a value type that lower libraries hand out keeps its
// methods in the library that registers it.
template <auto Fn>
struct FreeMethod;
template <typename T, typename R, typename... A, R (*Fn)(T&, A...)>
struct FreeMethod<Fn> {
  static int Call(lua_State* L) {
    T* self = Self<std::remove_const_t<T>>(L, 1);
    auto call = [self](auto&&... args) -> R { return Fn(*self, args...); };
    return Invoke<R, decltype(call), std::tuple<std::decay_t<A>...>>(L, call, 2, std::index_sequence_for<A...>{});
  }
};

template <typename T>
void AddRawMethod(lua_State* L, const char* name, lua_CFunction body) {
  lua_getfield(L, LUA_REGISTRYINDEX, ClassName<T>::name);
  if (lua_istable(L, -1)) {
    lua_pushcfunction(L, body);
    lua_setfield(L, -2, name);
  }
  lua_pop(L, 1);
}

// One expression registers a class, its constructor and its methods in order.
template <typename T>
class ClassChain {
 public:
  ClassChain(lua_State* L, const char* name, bool publish = true) : L_(L) { AddClass<T>(L, name, publish); }
  template <typename... A>
  ClassChain& SetConstructor() {
    lua_tinker::SetConstructor<T, A...>(L_);
    return *this;
  }
  template <typename M>
  ClassChain& AddMethod(const char* name, M method) {
    lua_tinker::AddMethod<T>(L_, name, method);
    return *this;
  }
  // Fn: R (*)(T&, A...) or R (*)(const T&, A...).
  template <auto Fn>
  ClassChain& AddFunction(const char* name) {
    AddRawMethod<T>(L_, name, &FreeMethod<Fn>::Call);
    return *this;
  }
  // A constructor of its own: the body reads its arguments from slot 2 on.
  ClassChain& SetCall(lua_CFunction body) {
    if (PushPublicMetatable(L_, ClassName<T>::name)) {
      lua_pushcfunction(L_, body);
      lua_setfield(L_, -2, "__call");
      lua_pop(L_, 1);
    }
    return *this;
  }

 private:
  lua_State* L_;
};

}  // namespace lua_tinker
