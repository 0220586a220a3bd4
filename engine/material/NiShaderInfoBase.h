#pragma once
// Base of shader descriptions: a name and a description text, each a copy
// of its own.
#include <string>

#include "engine/scene/NiRefObject.h"

class NiShaderInfoBase : public NiRefObject {
 public:
  virtual const char* GetName() const { return m_kName.c_str(); }
  virtual const char* GetDescription() const { return m_kDescription.c_str(); }
  virtual void SetName(const char* pcName) { m_kName = pcName ? pcName : ""; }
  virtual void SetDescription(const char* pcDescription) { m_kDescription = pcDescription ? pcDescription : ""; }

 private:
  std::string m_kName;
  std::string m_kDescription;
};
