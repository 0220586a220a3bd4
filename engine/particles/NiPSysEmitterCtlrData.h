#pragma once
// The keys of an emitter controller in files up to 10.1.0.103: birth-rate
// float keys and emitter-active bool keys. Linking such a file moves the
// keys into interpolators of the controller and leaves this object empty.
#include "engine/animation/NiKeyChannel.h"
#include "engine/scene/NiObject.h"

class NiPSysEmitterCtlrData : public NiObject {
  NiDeclareTypeRecord

      public : NiPSysEmitterCtlrData();

  NiKeyChannel& GetBirthRateKeys() { return m_kBirthRateKeys; }
  NiKeyChannel& GetEmitterActiveKeys() { return m_kEmitterActiveKeys; }

  // The active keys store their type from 10.1.0.104 on; older ones hold.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiKeyChannel m_kBirthRateKeys;
  NiKeyChannel m_kEmitterActiveKeys;
};
