#pragma once
// What a component with a fixed set of properties says about one of them.
#include "engine/system/NiFixedString.h"

// The name and type are the library's shared names, read when asked for:
// a table may be made before every shared name it points at exists.
struct NiPropertyInfo {
  NiPropertyInfo(const NiFixedString& propertyName, const NiFixedString& propertyType, const char* text,
                 const NiFixedString& semantic = NiFixedString())
      : name(&propertyName), type(&propertyType), description(text), semanticType(semantic) {}

  const NiFixedString& Name() const { return *name; }
  const NiFixedString& Type() const { return *type; }
  // The type unless a semantic type is given.
  const NiFixedString& Semantic() const { return semanticType.Exists() ? semanticType : *type; }

  const NiFixedString* name;
  const NiFixedString* type;
  NiFixedString description;
  NiFixedString semanticType;
  bool readOnly = false;
  bool inheritable = false;
  bool assetPath = false;
  bool collection = false;
};
