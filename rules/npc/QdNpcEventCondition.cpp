#include "rules/npc/QdNpcEventCondition.h"

#include <tinyxml.h>

#include <cstring>

bool QdNpcEventCondition::ParseXml(const TiXmlElement* /*element*/) { return false; }

bool QdNpcEventCondition::Check(CUnit* /*unit*/) const { return false; }

bool QdNpcEventCondition::ParseAttributes(const TiXmlElement* element,
                                          const std::function<bool(const char*, const char*)>& readOwn) {
  if (element == nullptr) return false;
  for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    if (readOwn(attribute->Name(), attribute->Value())) continue;
    if (std::strcmp(attribute->Name(), "BINDING") != 0) return false;
    if (std::strcmp(attribute->Value(), "AND") == 0) m_iBinding = BINDING_AND;
    if (std::strcmp(attribute->Value(), "OR") == 0) m_iBinding = BINDING_OR;
    return true;
  }
  return true;
}
