#pragma once
// Base of the maker's plane and box components: they build a small node of
// geometry, place it with the entity's transform (reporting each part of it
// that is missing) and answer it as "Scene Root Pointer", which they do not
// list. Their one size property reverts to its default.
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class NiShapeComponent : public NiFixedPropertyComponent {
 public:
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  // Stores the camera's world direction, then culls what was built.
  void AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface* errors) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString& name) override;
  bool GetElementCount(const NiFixedString& name, uint32_t& count) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override;

  NiNode* GetSceneRoot() const { return m_root; }
  const NiPoint3& GetCameraDirection() const { return m_cameraDirection; }

 protected:
  // Builds the geometry on the first call, refreshes it on every call.
  virtual void RefreshGeometry() = 0;
  virtual void ResetSize() = 0;
  // True for "Scene Root Pointer" by handle or by text.
  static bool IsSceneRoot(const NiFixedString& name);

  NiPointer<NiNode> m_root;
  NiPoint3 m_cameraDirection;
};
