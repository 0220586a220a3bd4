#pragma once
// Animates one component of the texture transform of one map of a
// texturing property, creating the transform on first use. Sequences find
// it by its identifier "<shader map 0/1>-<index>-TT_<component>".
#include <string>

#include "engine/animation/NiFloatInterpController.h"
#include "engine/scene/NiTexturingProperty.h"

class NiTextureTransformController : public NiFloatInterpController {
  NiDeclareTypeRecord

 public:
  enum Operation : uint32_t { TT_TRANSLATE_U = 0, TT_TRANSLATE_V = 1, TT_ROTATE = 2, TT_SCALE_U = 3, TT_SCALE_V = 4 };

  NiTextureTransformController() = default;
  NiTextureTransformController(NiTexturingProperty* pkTarget, NiTexturingProperty::Map* pkMap, Operation eOperation);

  // Caches the map and finds where it sits in the target (a fallback
  // target serves when there is none); false when it is not there.
  bool SetMap(NiTexturingProperty::Map* pkMap, NiTexturingProperty* pkFallback);
  // The cached map, else the one at the stored place in the target.
  NiTexturingProperty::Map* GetMap();
  bool GetShaderMap() const { return m_bShaderMap; }
  uint32_t GetMapIndex() const { return m_uiMapIndex; }
  Operation GetOperation() const { return m_eOperation; }

  void Update(float fTime) override;
  // Another target drops the cached map.
  void SetTarget(NiObjectNET* pkTarget) override;
  // Empty for an operation without a name.
  const char* GetControllerID() const override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  void GetTargetFloatValue(float& fValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 20.1.0.5 number the fixed maps from slot 6 two lower;
  // files before 10.1.0.104 link old float data, which linking puts a
  // float interpolator over.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiTexturingProperty::Map* FindMap() const;
  void ApplyValue(NiTextureTransform& kTransform, float fValue) const;

  NiTexturingProperty::Map* m_pkMap = nullptr;
  bool m_bShaderMap = false;
  uint32_t m_uiMapIndex = 0;
  Operation m_eOperation = TT_TRANSLATE_U;
  // Built on first request, dropped when the map changes.
  mutable std::string m_kControllerID;
};
