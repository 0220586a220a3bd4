#include "client/script/world/lwFurniture.h"

#include <tinyxml.h>

#include "client/app/QdIXmlObject.h"
#include "client/script/LuaClass.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/world/QdWorldServices.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/objects/ClientServices.h"

namespace {

// The loader's object when it is a piece; any other object is dropped.
lwFurniture PieceOf(QdIXmlObject* pkObject) {
  auto* pkFurniture = dynamic_cast<QdFurniture*>(pkObject);
  if (pkFurniture == nullptr) delete pkObject;
  return lwFurniture(pkFurniture);
}

}  // namespace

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
  return pcPath != nullptr ? PieceOf(QdWorldServices::Get().CreateXmlObjectFromFile(pcPath)) : lwFurniture();
}

lwFurniture lwFurniture::NewFurniture(const char* pcId) {
  const TiXmlDocument* pkDocument = pcId != nullptr ? client::XmlDocumentById(pcId) : nullptr;
  const TiXmlElement* pkTop = pkDocument != nullptr ? pkDocument->RootElement() : nullptr;
  return pkTop != nullptr ? PieceOf(QdWorldServices::Get().CreateXmlObject(*pkTop)) : lwFurniture();
}

lwFurniture lwFurniture::ToFurniture(lua_tinker::Handle<QdIWorldObject> kObject) {
  return lwFurniture(dynamic_cast<QdFurniture*>(kObject.pointer));
}
