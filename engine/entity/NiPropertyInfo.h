#pragma once
// What a component with a fixed set of properties says about one of them.
#include "engine/system/NiFixedString.h"

struct NiPropertyInfo {
  NiPropertyInfo(const NiFixedString& propertyName, const NiFixedString& propertyType, const char* text,
                 const NiFixedString& semantic = NiFixedString())
      : name(propertyName), type(propertyType), description(text), semanticType(semantic) {}

  NiFixedString name;
  NiFixedString type;  // also the semantic type unless one is given
  NiFixedString description;
  NiFixedString semanticType;
  bool readOnly = false;
  bool inheritable = false;
  bool assetPath = false;
  bool collection = false;

  const NiFixedString& Semantic() const { return semanticType.Exists() ? semanticType : type; }
};
