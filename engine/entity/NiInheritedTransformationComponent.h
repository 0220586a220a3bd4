#pragma once
// Gives an entity a transform taken, part by part, from a source entity: the
// world transform of a named attachment point in the source's scene root, or
// the source's own "Translation", "Rotation" and "Scale". Parts not
// inherited are local. A guard per part ends chains that come back.
// The source entity and the attachment point are borrowed: a source that
// goes is forgotten, and the attachment point is dropped as soon as the
// source's scene root is no longer the one it was found in.
#include "engine/entity/NiEntityListener.h"
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

class NiInheritedTransformationComponent : public NiFixedPropertyComponent, public NiEntityListener {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, INHERIT_TRANSLATION, INHERIT_ROTATION, INHERIT_SCALE,
      SOURCE_ENTITY, ATTACHMENT_POINT_NAME;
  static const NiTemplateId TEMPLATE_ID;
  static void CreateNames();
  static void ReleaseNames();

  NiInheritedTransformationComponent() = default;
  NiInheritedTransformationComponent(NiEntityInterface* source, const NiFixedString& attachmentPoint)
      : m_source(source), m_attachmentName(attachmentPoint) {
    Watch(source);
  }
  ~NiInheritedTransformationComponent() override { StopListening(); }

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool HasAnimation() override { return true; }
  // Resolves the attachment point.
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  // A part is read-only while it is inherited.
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) override;
  bool GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) override;
  bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) override;
  bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) override;
  bool GetBool(const NiFixedString& name, bool& value, uint32_t index) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) override;
  bool SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) override;
  bool SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) override;
  bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) override;
  // Turning a part off keeps its current inherited value as the local one.
  bool SetBool(const NiFixedString& name, bool value, uint32_t index) override;
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;
  NiComponentInterface* Clone(bool inherit) override;
  void EntityGone(NiEntityInterface* entity) override;

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;

 private:
  enum Part { TRANSLATION_PART, ROTATION_PART, SCALE_PART };
  // The part a name reads and writes; -1 for others.
  static int PartOf(const NiFixedString& name);
  // The attachment point while the source still has the scene root it was
  // found in; otherwise the attachment is dropped.
  NiAVObject* Attachment();
  NiObject* SourceRoot() const;
  void Unresolve();
  // The inherited value of a part, or the local one.
  template <typename T, typename FromObject, typename FromSource>
  T Inherited(Part part, const T& local, FromObject fromObject, FromSource fromSource);

  bool m_inherit[3] = {true, true, true};
  bool m_lookupFailed = false;
  NiEntityInterface* m_source = nullptr;
  NiFixedString m_attachmentName;
  NiPoint3 m_translation;
  NiMatrix3 m_rotation = NiMatrix3::IDENTITY;
  float m_scale = 1.0f;
  NiAVObject* m_attachment = nullptr;
  NiObject* m_attachmentRoot = nullptr;
  bool m_guards[3] = {false, false, false};
};
