#pragma once
// Drives one colour of a material property: ambient, diffuse, specular or
// emissive (flag values 0 to 3; 4 to 7 drive nothing).
#include "engine/animation/NiPoint3InterpController.h"

class NiMaterialColorController : public NiPoint3InterpController {
  NiDeclareTypeRecord

 public:
  enum Field : uint16_t {
        AMB = 0,
        DIFF = 1,
        SPEC = 2,
        SELF_ILLUM = 3
      };
  static constexpr uint16_t FIELD_MASK = 0x0007;

  NiMaterialColorController() = default;

  uint16_t GetField() const { return m_usMaterialFlags & FIELD_MASK; }
  void SetField(uint16_t usField) {
    m_usMaterialFlags = static_cast<uint16_t>((m_usMaterialFlags & ~FIELD_MASK) | (usField & FIELD_MASK));
  }

  // Components are clamped into [0, 1].
  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  // Null for the fields that drive nothing.
  const char* GetControllerID() const override;
  void GetTargetPoint3Value(NiPoint3& kValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint16_t m_usMaterialFlags = 0;
};
