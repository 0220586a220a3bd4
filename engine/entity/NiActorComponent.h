#pragma once
// Gives an entity an animated actor built from a KFM file through the asset
// store: the actor's model is the entity's "Scene Root Pointer", placed at
// the entity's transform, steered to the active sequence and advanced every
// update. The path, the active sequence and the accumulation setting may be
// inherited from a master.
#include <cstdint>

#include "engine/animation/NiActorManager.h"
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/system/NiPointer.h"

class NiActorComponent : public NiFixedPropertyComponent {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, KFM_FILE_PATH, ACTIVE_SEQUENCE_ID, ACCUMULATE_TRANSFORMS,
      SEQUENCE_IDS, SEQUENCE_NAMES;
  static const NiTemplateId TEMPLATE_ID;
  static constexpr uint32_t NO_SEQUENCE = 0xFFFFFFFE;
  static void CreateNames();
  static void ReleaseNames();

  // The master (held by reference) may be null.
  explicit NiActorComponent(NiActorComponent* master = nullptr);
  ~NiActorComponent() override;

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool HasAnimation() override { return true; }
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
  // Only the inheritable properties are saved.
  bool IsPropertySaved(const NiFixedString& name, bool& value) override;
  bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) override;
  bool GetUnsignedInt(const NiFixedString& name, uint32_t& value, uint32_t index) override;
  bool GetBool(const NiFixedString& name, bool& value, uint32_t index) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) override;
  bool SetUnsignedInt(const NiFixedString& name, uint32_t value, uint32_t index) override;
  bool SetBool(const NiFixedString& name, bool value, uint32_t index) override;
  NiComponentInterface* Clone(bool inherit) override;
  NiComponentInterface* GetMaster() override { return m_master; }
  // A master whose chain leads back here is refused.
  void SetMaster(NiComponentInterface* master) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override;

  // Resets the actor and makes the sequence its target; the same id again
  // changes nothing.
  void SetActiveSequenceID(uint32_t id);
  NiActorManager* GetActorManager() const { return m_actorManager; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;
  uint32_t ElementCount(const NiFixedString& name) const override;

 private:
  static constexpr uint8_t BUILD_FAILED = 0x1;
  static constexpr uint8_t PATH_OWN = 0x2;
  static constexpr uint8_t SEQUENCE_OWN = 0x4;
  static constexpr uint8_t ACCUMULATE_OWN = 0x8;

  // The own bit of an inheritable property; 0 for the others.
  static uint8_t OwnBit(const NiFixedString& name);
  // The first component up the chain, from this one, that owns the property
  // or has no master.
  const NiActorComponent& Owner(uint8_t ownBit) const;
  // False (and the failed state set, reported) when no actor came back.
  bool Build(NiPropertyInterface* parent, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store);
  // The i-th sequence slot of the actor's controller manager, or null.
  NiControllerSequence* SequenceAt(uint32_t index) const;

  uint8_t m_flags = 0;
  NiFixedString m_path;
  uint32_t m_activeSequence = NO_SEQUENCE;
  bool m_accumulate = false;
  NiPointer<NiActorManager> m_actorManager;
  NiPointer<NiActorComponent> m_master;
};
