/*
 * Gives scripts the Furniture class and the globals that yield pieces. The two makers check the
 * XML's root element before the world services build anything; PieceOf then keeps the object if it
 * is a QdFurniture and deletes it if not. ToFurniture wraps a piece that already exists and takes
 * no hold on it. A path that fails returns a value over no piece.
 */
#include "client/script/world/lwFurniture.h"

#include <tinyxml.h>

#include "client/app/QdIXmlObject.h"
#include "client/script/LuaClass.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/world/QdWorldServices.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr const char* kFurnitureRoot = "FURNITURE";

// Only a piece's description is made: any other kind (a world, a trigger)
// would be parsed, with all its effects on the program, and then dropped.
bool DescribesPiece(const TiXmlDocument* pkDocument) {
  const TiXmlElement* pkTop = pkDocument != nullptr ? pkDocument->RootElement() : nullptr;
  return pkTop != nullptr && pkTop->ValueStr() == kFurnitureRoot;
}

}  // namespace

lwFurniture lwFurniture::PieceOf(QdIXmlObject* pkObject) {
  auto* pkFurniture = dynamic_cast<QdFurniture*>(pkObject);
  // Deleting null does nothing, so a loader that returned no object needs no test of its own.
  if (pkFurniture == nullptr) delete pkObject;
  lwFurniture kValue(pkFurniture);
  // The smart pointer counts a reference, so the piece lives while a copy of this value does; the
  // constructor above sets just the borrowed pointer.
  kValue.m_spMade = pkFurniture;
  return kValue;
}

bool lwFurniture::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwFurniture>(L, "Furniture")
      .SetCall(&ConstructFromHandleOnly<lwFurniture, QdFurniture>)
      .AddMethod("IsNil", &lwFurniture::IsNil)
      .AddMethod("IncRotate", &lwFurniture::IncRotate);
  lua_tinker::def(L, "NewFurnitureFromFile", &lwFurniture::NewFurnitureFromFile);
  lua_tinker::def(L, "NewFurniture", &lwFurniture::NewFurniture);
  lua_tinker::def(L, "ToFurniture", &lwFurniture::ToFurniture);
  return true;
}

void lwFurniture::IncRotate(float fRadians) {
  if (m_pkFurniture != nullptr) m_pkFurniture->IncRotate(fRadians);
}

lwFurniture lwFurniture::NewFurnitureFromFile(const char* pcPath) {
  TiXmlDocument kDocument;
  // The file is parsed here only to read its root; the loader below gets the path, not this
  // document.
  if (pcPath == nullptr || !client::LoadXmlFile(kDocument, pcPath) || !DescribesPiece(&kDocument)) return lwFurniture();
  return PieceOf(QdWorldServices::Get().CreateXmlObjectFromFile(pcPath));
}

lwFurniture lwFurniture::NewFurniture(const char* pcId) {
  const TiXmlDocument* pkDocument = pcId != nullptr ? client::XmlDocumentById(pcId) : nullptr;
  if (!DescribesPiece(pkDocument)) return lwFurniture();
  // RootElement cannot be null here, because DescribesPiece has already returned true for this
  // document.
  return PieceOf(QdWorldServices::Get().CreateXmlObject(*pkDocument->RootElement()));
}

lwFurniture lwFurniture::ToFurniture(lua_tinker::Handle<QdIWorldObject> kObject) {
  return lwFurniture(dynamic_cast<QdFurniture*>(kObject.pointer));
}
