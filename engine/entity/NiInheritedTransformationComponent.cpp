/*
 * Answers an entity's translation, rotation and scale either from local values or from a source
 * entity, with one switch for each part. UpdateFrame looks up the named attachment point under the
 * source's scene root and caches it; the getters then go through Inherited, which prefers that
 * cached object, next asks the source for the property of the same name, and at last falls back to
 * the local value. Setting the source or the attachment name clears the cache, so the next
 * UpdateFrame searches again. CreateNames must run before any lookup, since the property table is
 * filled there.
 */
#include "engine/entity/NiInheritedTransformationComponent.h"

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiAVObject.h"

using Component = NiInheritedTransformationComponent;

NiFixedString Component::CLASS_NAME, Component::COMPONENT_NAME, Component::INHERIT_TRANSLATION,
    Component::INHERIT_ROTATION, Component::INHERIT_SCALE, Component::SOURCE_ENTITY, Component::ATTACHMENT_POINT_NAME;
// {17C5DB11-DC9B-4490-A3FA-7DCD6A5D7DEE} in memory order.
const NiTemplateId Component::TEMPLATE_ID = {
    {0x11, 0xDB, 0xC5, 0x17, 0x9B, 0xDC, 0x90, 0x44, 0xA3, 0xFA, 0x7D, 0xCD, 0x6A, 0x5D, 0x7D, 0xEE}};

namespace {
std::vector<NiPropertyInfo> g_inheritedTransformationProperties;
}

void Component::CreateNames() {
  CLASS_NAME = "NiInheritedTransformationComponent";
  COMPONENT_NAME = "Inherited Transformation";
  INHERIT_TRANSLATION = "Inherit Translation";
  INHERIT_ROTATION = "Inherit Rotation";
  INHERIT_SCALE = "Inherit Scale";
  SOURCE_ENTITY = "Source Entity";
  ATTACHMENT_POINT_NAME = "Attachment Point Name";
  using N = NiEntityNames;
  // The table is built from the names assigned just above, and also from those of NiEntityNames
  // and NiTransformationComponent, which therefore have to be created earlier.
  g_inheritedTransformationProperties = {
      {INHERIT_TRANSLATION, N::BOOLEAN, "Whether or not to inherit the translation of the source entity."},
      {INHERIT_ROTATION, N::BOOLEAN, "Whether or not to inherit the rotation of the source entity."},
      {INHERIT_SCALE, N::BOOLEAN, "Whether or not to inherit the scale of the source entity."},
      {NiTransformationComponent::TRANSLATION, N::POINT3, "The world-space position of the entity."},
      {NiTransformationComponent::ROTATION, N::MATRIX3, "The world-space orientation of the entity."},
      {NiTransformationComponent::SCALE, N::FLOAT, "The world-space scale of the entity."},
      {SOURCE_ENTITY, N::ENTITY_POINTER,
       "The entity from which the translation, rotation, and scale properties are inherited."},
      {ATTACHMENT_POINT_NAME, N::STRING, "The attachment point in the source entity whose transforms are inherited."},
  };
}

void Component::ReleaseNames() {
  g_inheritedTransformationProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &INHERIT_TRANSLATION, &INHERIT_ROTATION, &INHERIT_SCALE,
                              &SOURCE_ENTITY, &ATTACHMENT_POINT_NAME})
    *name = NiFixedString();
}

const std::vector<NiPropertyInfo>& Component::Properties() const { return g_inheritedTransformationProperties; }

// A value and its switch share one part: "Scale" and "Inherit Scale" both give SCALE_PART. The
// result indexes m_inherit and m_guards, so -1, as for "Source Entity", has to be ruled out first.
int Component::PartOf(const NiFixedString& name) {
  if (name == NiTransformationComponent::TRANSLATION || name == INHERIT_TRANSLATION) return TRANSLATION_PART;
  if (name == NiTransformationComponent::ROTATION || name == INHERIT_ROTATION) return ROTATION_PART;
  if (name == NiTransformationComponent::SCALE || name == INHERIT_SCALE) return SCALE_PART;
  return -1;
}

bool Component::IsPropertyReadOnly(const NiFixedString& name, bool& value) {
  const NiPropertyInfo* info = Find(name);
  if (!info) return false;
  // The switches stay writable even while they are on, otherwise inheritance could not be turned
  // off. The test for a part also keeps -1 from being used as an index in the next line.
  bool isValue = info->Type() != NiEntityNames::BOOLEAN && PartOf(name) >= 0;
  value = isValue && m_inherit[PartOf(name)];
  return true;
}

NiObject* Component::SourceRoot() const {
  NiObject* root = nullptr;
  // A failed call may have left something in root, so it is set back to null.
  if (m_source && !m_source->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, root, 0)) root = nullptr;
  return root;
}

void Component::Unresolve() {
  m_attachment = nullptr;
  m_attachmentRoot = nullptr;
  // Clearing the failure mark lets UpdateFrame search again.
  m_lookupFailed = false;
}

NiAVObject* Component::Attachment() {
  // The roots are only compared as pointers. When the source has another root, or none, the cached
  // object may be gone with the old one, so it is dropped before anyone uses it.
  if (m_attachment && SourceRoot() != m_attachmentRoot) Unresolve();
  return m_attachment;
}

template <typename T, typename FromObject, typename FromSource>
T Component::Inherited(Part part, const T& local, FromObject fromObject, FromSource fromSource) {
  // The guard ends loops. If A and B are each other's source and have local scales 2 and 5,
  // reading A asks B, B asks A again, and A, now guarded, answers its local 2, which becomes the
  // result for both.
  if (!m_inherit[part] || m_guards[part]) return local;
  m_guards[part] = true;
  T value = local;
  if (NiAVObject* attachment = Attachment())
    value = fromObject(*attachment);
  else if (m_source && !fromSource(*m_source, value))
    value = local;
  // Every path must get here; a guard left set would pin the part to its local value.
  m_guards[part] = false;
  return value;
}

bool Component::GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  value = Inherited(
      TRANSLATION_PART, m_translation, [](NiAVObject& o) { return o.GetWorldTranslate(); },
      [&](NiEntityInterface& s, NiPoint3& out) { return s.GetPoint3(name, out, 0); });
  return true;
}

bool Component::GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::MATRIX3, index)) return false;
  value = Inherited(
      ROTATION_PART, m_rotation, [](NiAVObject& o) { return o.GetWorldRotate(); },
      [&](NiEntityInterface& s, NiMatrix3& out) { return s.GetMatrix3(name, out, 0); });
  return true;
}

bool Component::GetFloat(const NiFixedString& name, float& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index)) return false;
  value = Inherited(
      SCALE_PART, m_scale, [](NiAVObject& o) { return o.GetWorldScale(); },
      [&](NiEntityInterface& s, float& out) { return s.GetFloat(name, out, 0); });
  return true;
}

bool Component::GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::ENTITY_POINTER, index)) return false;
  value = m_source;
  return true;
}

bool Component::GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::STRING, index)) return false;
  value = m_attachmentName;
  return true;
}

bool Component::GetBool(const NiFixedString& name, bool& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::BOOLEAN, index)) return false;
  // The BOOLEAN entries in the table are the three switches, so PartOf cannot give -1 here. A new
  // BOOLEAN property would need a part of its own or separate handling.
  value = m_inherit[PartOf(name)];
  return true;
}

bool Component::SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::ENTITY_POINTER, index)) return false;
  // Must come before the assignment, while m_source still names the old entity.
  Rewatch(m_source, value);
  m_source = value;
  Unresolve();
  return true;
}

bool Component::SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::STRING, index)) return false;
  m_attachmentName = value;
  Unresolve();
  return true;
}

bool Component::SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) {
  // An inherited part refuses writes, in line with IsPropertyReadOnly.
  if (!FindSingle(name, NiEntityNames::POINT3, index) || m_inherit[TRANSLATION_PART]) return false;
  m_translation = value;
  return true;
}

bool Component::SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::MATRIX3, index) || m_inherit[ROTATION_PART]) return false;
  m_rotation = value;
  return true;
}

bool Component::SetFloat(const NiFixedString& name, float value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index) || m_inherit[SCALE_PART]) return false;
  m_scale = value;
  return true;
}

bool Component::SetBool(const NiFixedString& name, bool value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::BOOLEAN, index)) return false;
  int part = PartOf(name);
  // The getters run while the switch is still on, so they deliver the inherited value. With a
  // local scale of 1 and a source scale of 2, m_scale becomes 2 and the entity does not jump when
  // the switch goes off.
  if (!value && m_inherit[part]) {
    if (part == TRANSLATION_PART) GetPoint3(NiTransformationComponent::TRANSLATION, m_translation, 0);
    if (part == ROTATION_PART) GetMatrix3(NiTransformationComponent::ROTATION, m_rotation, 0);
    if (part == SCALE_PART) GetFloat(NiTransformationComponent::SCALE, m_scale, 0);
  }
  m_inherit[part] = value;
  return true;
}

NiComponentInterface* Component::Clone(bool) {
  // The constructor also starts watching the source for the clone. The cached attachment is not
  // copied; the clone finds its own in UpdateFrame.
  auto* clone = new NiInheritedTransformationComponent(m_source, m_attachmentName);
  for (int i = 0; i < 3; ++i) clone->m_inherit[i] = m_inherit[i];
  clone->m_translation = m_translation;
  clone->m_rotation = m_rotation;
  clone->m_scale = m_scale;
  return clone;
}

void Component::EntityGone(NiEntityInterface* entity) {
  if (entity != m_source) return;
  // The switches keep their state; with no source, inherited parts read as their local values.
  m_source = nullptr;
  Unresolve();
}

void Component::UpdateFrame(NiPropertyInterface* parent, float, NiEntityErrorInterface* errors, NiExternalAssetDispatcher*) {
  // An empty attachment name is no error: the source's own properties are used then.
  if (!m_source || Attachment() || m_attachmentName.GetLength() == 0 || m_lookupFailed) return;
  NiObject* root = SourceRoot();
  // Not marked as failed, so a root that appears later is still picked up.
  if (!root) return;
  auto* rootObject = NiDynamicCast<NiAVObject>(root);
  if (rootObject) {
    m_attachment = rootObject->FindByName(m_attachmentName);
    if (!m_attachment) {
      if (errors)
        errors->ReportError("The specified attachment point was not found; the base scene root will be used instead.",
                            m_attachmentName, parent ? parent->GetName() : NiFixedString(), ATTACHMENT_POINT_NAME);
      m_attachment = rootObject;
    }
    m_attachmentRoot = root;
    return;
  }
  // The root is no NiAVObject, so the search stops until the source or the attachment name is set
  // anew.
  m_lookupFailed = true;
}
