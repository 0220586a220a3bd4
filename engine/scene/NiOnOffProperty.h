#pragma once
// A render property that is on or off: bit 0 of its 16-bit flag word. The
// other bits are kept as loaded.
#include <cstdint>

#include "engine/scene/NiProperty.h"

class NiOnOffProperty : public NiProperty {
 public:
  uint16_t GetFlags() const { return m_usFlags; }

  // Files before 10.0.1.2 keep the bit in the old property flag word.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // The base test and the same bit 0.
  bool IsEqual(const NiObject* pkOther) const override;
  // The base lines, the class header and the bit under the kind's name.
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiOnOffProperty(bool bOn, const char* pcDebugName);

  bool IsOn() const { return (m_usFlags & ON_MASK) != 0; }
  void SetOn(bool bOn);
  void CopyMembers(NiOnOffProperty* pkDest, NiCloneContext& kContext);

 private:
  static constexpr uint16_t ON_MASK = 0x0001;

  uint16_t m_usFlags;
  const char* m_pcDebugName;
};
