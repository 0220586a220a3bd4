#pragma once
// The runtime's handle of one running effect, as its scene node gives it
// out. Invalid once the effect's manager is gone.
#include <cstdint>

namespace FxStudio {
struct EffectRecord;
}  // namespace FxStudio

class FxEffectHandle {
 public:
  explicit FxEffectHandle(FxStudio::EffectRecord* pkRecord) : m_pkRecord(pkRecord) {}

  bool IsValid() const { return m_pkRecord != nullptr; }
  // The per-instance flag of the effect (recorded; 0 when invalid).
  void SetPerInstanceFlag(int32_t iValue);
  int32_t GetPerInstanceFlag() const;
  // Ends the effect now (tests).
  void Finish();

 private:
  FxStudio::EffectRecord* m_pkRecord;
};
