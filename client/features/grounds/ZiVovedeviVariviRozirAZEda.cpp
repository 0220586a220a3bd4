/*
 * Hands out the one shared manager and accepts a node by its root name alone, whatever its
 * children; a null or non-element node gives false.
 */
#include "client/features/grounds/ZiVovedeviVariviRozirAZEda.h"

#include <tinyxml.h>

#include <cstring>

#include "base/memory/TSingleton.h"

ZiVovedeviVariviRozirAZEda& ZiVovedeviVariviRozirAZEda::Instance() {
  return Kt::TSingleton<ZiVovedeviVariviRozirAZEda>::Instance();
}

bool ZiVovedeviVariviRozirAZEda::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  return pkRoot != nullptr && std::strcmp(pkRoot->Value(), "DURURIVA_GROUND_ENTER_SETTING") == 0;
}
