#pragma once
// The result vectors, target lists and drop boxes that scripts made and have
// not yet deleted or handed on: only those may be deleted by scripts, and
// only once. What scripts leave goes when the script state closes. Main
// thread only.
#include <map>

struct lua_State;

class ScriptMadeObjects {
 public:
  using Deleter = void (*)(const void* object);

  ScriptMadeObjects() = default;
  ScriptMadeObjects(const ScriptMadeObjects&) = delete;
  ScriptMadeObjects& operator=(const ScriptMadeObjects&) = delete;

  static ScriptMadeObjects& Instance();
  // Ties the objects to the state: closing it deletes those still left.
  static void BindToState(lua_State* L);
  void DeleteAll();

  template <typename T>
  void Add(T* object) {
    m_kObjects[object] = [](const void* made) { delete static_cast<const T*>(made); };
  }
  // An object whose maker takes it back itself (a pool).
  void Add(const void* object, Deleter deleter) { m_kObjects[object] = deleter; }
  // True, and the object forgotten, when a script made it and it is alive.
  bool Take(const void* object) { return m_kObjects.erase(object) > 0; }
  bool Contains(const void* object) const { return m_kObjects.count(object) > 0; }
  // True, and the object's deleter run, when a script made it and another
  // owner has now taken it.
  bool Release(const void* object);

 private:
  std::map<const void*, Deleter> m_kObjects;
};
