#pragma once
// Gives an entity the scene graph of a NIF file: the file is loaded through
// the asset dispatcher on the next update, its root placed at the entity's
// transform every update, animated when it holds controllers and culled
// when the entity is drawn. The path may be inherited from a master.
#include <cstdint>

#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class NiSceneGraphComponent : public NiFixedPropertyComponent {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, NIF_FILE_PATH;
  static const NiTemplateId TEMPLATE_ID;
  static void CreateNames();
  static void ReleaseNames();

  // The master (held by reference) may be null.
  explicit NiSceneGraphComponent(NiSceneGraphComponent* master = nullptr);
  ~NiSceneGraphComponent() override;

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool HasAnimation() override { return (m_flags & ANIMATED) != 0; }
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  void AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface* errors) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString& name) override;
  bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override {
    return GetWritableDisplayName(name, value);
  }
  bool IsPropertyOwn(const NiFixedString& name, bool& value) override;
  bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) override;
  bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  NiComponentInterface* Clone(bool inherit) override;
  NiComponentInterface* GetMaster() override { return m_master; }
  // A master whose chain leads back here is refused.
  void SetMaster(NiComponentInterface* master) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override;

  NiAVObject* GetSceneRoot() const { return m_sceneRoot; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;

 private:
  static constexpr uint8_t LOAD_FAILED = 0x1;
  static constexpr uint8_t PATH_OWN = 0x2;
  static constexpr uint8_t ANIMATED = 0x4;

  // The own path, or the path of the first master up the chain that owns
  // its path or has no master.
  const NiFixedString& EffectivePath() const;
  // False (and the failed state set) when the file gives no root.
  bool Load(NiPropertyInterface* parent, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store);

  uint8_t m_flags = 0;
  NiFixedString m_path;
  NiPointer<NiAVObject> m_sceneRoot;
  NiPointer<NiSceneGraphComponent> m_master;
};
