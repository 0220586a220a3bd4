#pragma once
// Script class "Furniture": one piece of house furniture, borrowed. A value
// whose piece went (or holds none) is nil-like and does nothing. A piece
// made for the script is held by its values until the last is collected.
#include <string>

#include "client/script/LuaValue.h"
#include "client/world/home/QdFurniture.h"
#include "engine/system/NiPointer.h"

struct lua_State;
class QdIWorldObject;
class QdIXmlObject;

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
  // The loader's object held when it is a piece; any other is dropped.
  static lwFurniture PieceOf(QdIXmlObject* pkObject);

  QdFurniture* m_pkFurniture = nullptr;
  NiPointer<QdFurniture> m_spMade;
};
