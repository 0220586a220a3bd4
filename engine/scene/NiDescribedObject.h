#pragma once
// A reference-counted object with a name and a description, each a copy of
// its own; unset (null) when never given or given empty.
#include <memory>

#include "engine/scene/NiRefObject.h"

class NiDescribedObject : public NiRefObject {
 public:
  virtual const char* GetName() const { return m_pcName.get(); }
  virtual const char* GetDescription() const { return m_pcDescription.get(); }
  virtual void SetName(const char* pcName) { m_pcName = Copy(pcName); }
  virtual void SetDescription(const char* pcDescription) { m_pcDescription = Copy(pcDescription); }

 private:
  static std::unique_ptr<char[]> Copy(const char* pcText);

  std::unique_ptr<char[]> m_pcName;
  std::unique_ptr<char[]> m_pcDescription;
};
