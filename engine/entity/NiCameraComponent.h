#pragma once
// Gives an entity a camera: lens settings as properties, the camera as the
// entity's "Scene Root Pointer", moved to the entity's transform each frame.
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/system/NiPointer.h"

class NiCamera;

class NiCameraComponent : public NiFixedPropertyComponent {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME;
  static NiFixedString FIELD_OF_VIEW, ASPECT_RATIO, ORTHOGRAPHIC_WIDTH, NEAR_PLANE, FAR_PLANE, ORTHOGRAPHIC;
  static const NiTemplateId TEMPLATE_ID;
  static void CreateNames();
  static void ReleaseNames();

  // A new camera: near 1, far 10000.
  NiCameraComponent();
  // Holds the camera with the given lens; the frustum is not recomputed.
  NiCameraComponent(NiCamera* camera, float fieldOfView, float aspectRatio, float orthographicWidth);
  ~NiCameraComponent() override;

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override;
  bool GetDescription(const NiFixedString& name, NiFixedString& value) override;
  // The field of view is read-only for an orthographic camera, the width for
  // a perspective one; the scene root always.
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool GetBool(const NiFixedString& name, bool& value, uint32_t index) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;
  bool SetBool(const NiFixedString& name, bool value, uint32_t index) override;
  // An independent copy of the camera; inherit is ignored.
  NiComponentInterface* Clone(bool inherit) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override;

  NiCamera* GetCamera() const { return m_camera; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;

 private:
  // Sides from the lens: half width sin(fov / 2) (or width / 2), height over
  // the aspect ratio.
  void UpdateFrustum();

  NiPointer<NiCamera> m_camera;
  float m_fieldOfView = 90.0f;
  float m_aspectRatio = 1.33333f;
  float m_orthographicWidth = 100.0f;
};
