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
  // True for the same shared text; the key then becomes the last match.
  virtual bool IsKeyMatch(const NiFixedString& kKey) {
    if (!kKey.Exists() || kKey != m_kMatchKey) return false;
    SetLastMatch(kKey);
    return true;
  }
  const NiFixedString& GetLastMatch() const { return m_kLastMatch; }

 protected:
  void SetLastMatch(const NiFixedString& kKey) { m_kLastMatch = kKey; }

 private:
  NiFixedString m_kMatchKey;
  NiFixedString m_kLastMatch;
};
