#pragma once
// Script class "Furniture": one piece of house furniture, borrowed. A value
// whose piece went (or holds none) is nil-like and does nothing.
#include <string>

#include "client/script/LuaValue.h"

struct lua_State;
class QdFurniture;
class QdIWorldObject;

class lwFurniture {
 public:
  lwFurniture() = default;
  explicit lwFurniture(QdFurniture* pkFurniture) : m_pkFurniture(pkFurniture) {}

  // The class, its methods and its three globals.
  static bool RegisterWrapper(lua_State* L);

  QdFurniture* Get() const { return m_pkFurniture; }
  const void* Borrowed() const { return m_pkFurniture; }
  void Forget() { m_pkFurniture = nullptr; }

  bool IsNil() const { return m_pkFurniture == nullptr; }
  void IncRotate(float fRadians);

  // The object of an XML file or of an object id when it is a piece.
  static lwFurniture NewFurnitureFromFile(const char* pcPath);
  static lwFurniture NewFurniture(const char* pcId);
  // A world object handle that is a piece; nil for any other.
  static lwFurniture ToFurniture(lua_tinker::Handle<QdIWorldObject> kObject);

 private:
  QdFurniture* m_pkFurniture = nullptr;
};
