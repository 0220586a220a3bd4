#pragma once
// Matches text keys by their text. Each registration of the actor manager
// holds one, and a registration is known by its matcher: registering again
// with the same matcher replaces it.
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiTextKeyMatch : public NiRefObject {
 public:
  explicit NiTextKeyMatch(const NiFixedString& kMatchKey) : m_kMatchKey(kMatchKey) {}

  const NiFixedString& GetMatchKey() const { return m_kMatchKey; }

 private:
  NiFixedString m_kMatchKey;
};
