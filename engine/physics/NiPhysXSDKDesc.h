#pragma once
// The SDK-wide parameters (0 to 77) and the SDK creation description as
// scene files carry them.
#include "engine/scene/NiObject.h"
#include "platform/physics/NxPhysicsSDKDesc.h"

class NiPhysXSDKDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // Under the physics manager's SDK lock.
  void FromSDK();
  void ToSDK() const;

  float GetParameter(uint32_t index) const { return index < NX_PARAMS_NUM_VALUES ? m_parameters[index] : 0.0f; }
  void SetParameter(uint32_t index, float value) {
    if (index < NX_PARAMS_NUM_VALUES) m_parameters[index] = value;
  }
  const NxPhysicsSDKDesc& GetCreationDesc() const { return m_creation; }
  void SetCreationDesc(const NxPhysicsSDKDesc& desc) { m_creation = desc; }

 private:
  float m_parameters[NX_PARAMS_NUM_VALUES] = {};
  NxPhysicsSDKDesc m_creation;
};
