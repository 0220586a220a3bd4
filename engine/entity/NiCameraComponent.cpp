/*
 * Exposes an NiCamera through named properties and keeps it at its entity's transform. Near, far
 * and the orthographic mode live in the camera's frustum, while field of view, aspect ratio and
 * orthographic width live in members, because the frustum holds only the sides derived from them.
 * Setters for those three and for the mode therefore end in UpdateFrustum. CreateNames must run
 * before properties are looked up, since the names and the table are static and shared by all
 * cameras.
 */
#include "engine/entity/NiCameraComponent.h"

#include <cmath>

#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityTransform.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCloneContext.h"

NiFixedString NiCameraComponent::CLASS_NAME, NiCameraComponent::COMPONENT_NAME, NiCameraComponent::FIELD_OF_VIEW,
    NiCameraComponent::ASPECT_RATIO, NiCameraComponent::ORTHOGRAPHIC_WIDTH, NiCameraComponent::NEAR_PLANE,
    NiCameraComponent::FAR_PLANE, NiCameraComponent::ORTHOGRAPHIC;
// {B642ABFD-4B60-4CEA-8D06-6C7EB00F99FF} in memory order.
const NiTemplateId NiCameraComponent::TEMPLATE_ID = {
    {0xFD, 0xAB, 0x42, 0xB6, 0x60, 0x4B, 0xEA, 0x4C, 0x8D, 0x06, 0x6C, 0x7E, 0xB0, 0x0F, 0x99, 0xFF}};

namespace {
std::vector<NiPropertyInfo> g_cameraProperties;
}

void NiCameraComponent::CreateNames() {
  CLASS_NAME = "NiCameraComponent";
  COMPONENT_NAME = "Camera";
  FIELD_OF_VIEW = "Field of View";
  ASPECT_RATIO = "Aspect Ratio";
  ORTHOGRAPHIC_WIDTH = "Orthographic Frustum Width";
  NEAR_PLANE = "Near Clipping Plane";
  FAR_PLANE = "Far Clipping Plane";
  ORTHOGRAPHIC = "Orthographic";
  // The third value serves as both display name and description. The scene root pointer has none.
  g_cameraProperties = {{FIELD_OF_VIEW, NiEntityNames::FLOAT, FIELD_OF_VIEW},
                  {ASPECT_RATIO, NiEntityNames::FLOAT, ASPECT_RATIO},
                  {ORTHOGRAPHIC_WIDTH, NiEntityNames::FLOAT, ORTHOGRAPHIC_WIDTH},
                  {NEAR_PLANE, NiEntityNames::FLOAT, NEAR_PLANE},
                  {FAR_PLANE, NiEntityNames::FLOAT, FAR_PLANE},
                  {ORTHOGRAPHIC, NiEntityNames::BOOLEAN, ORTHOGRAPHIC},
                  {NiEntityNames::SCENE_ROOT_POINTER, NiEntityNames::NIOBJECT_POINTER, nullptr}};
  // This marks the scene root pointer, so that entry has to stay last in the table.
  g_cameraProperties.back().readOnly = true;
}

void NiCameraComponent::ReleaseNames() {
  g_cameraProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &FIELD_OF_VIEW, &ASPECT_RATIO, &ORTHOGRAPHIC_WIDTH,
                              &NEAR_PLANE, &FAR_PLANE, &ORTHOGRAPHIC})
    *name = NiFixedString();
}

// Only near and far are set here. The sides remain those of a new NiCamera until a setter runs
// UpdateFrustum.
NiCameraComponent::NiCameraComponent() : m_camera(new NiCamera) {
  NiViewFrustum frustum = m_camera->GetViewFrustum();
  frustum.m_fNear = 1.0f;
  frustum.m_fFar = 10000.0f;
  m_camera->SetViewFrustum(frustum);
  m_camera->Update(0.0f, true);
}

NiCameraComponent::NiCameraComponent(NiCamera* camera, float fieldOfView, float aspectRatio, float orthographicWidth)
    : m_camera(camera), m_fieldOfView(fieldOfView), m_aspectRatio(aspectRatio), m_orthographicWidth(orthographicWidth) {
  m_camera->Update(0.0f, true);
}

// Defined here, where NiCamera is a complete type; the header only declares it, and releasing the
// NiPointer needs the full class.
NiCameraComponent::~NiCameraComponent() = default;

const std::vector<NiPropertyInfo>& NiCameraComponent::Properties() const { return g_cameraProperties; }

// CanJoinEntity refuses an entity that lacks any of these names, so the transform UpdateFrame
// reads is there.
void NiCameraComponent::GetRequiredPropertyNames(PropertyNameList& names) { NiEntityTransform::AddNames(names); }

bool NiCameraComponent::GetDisplayName(const NiFixedString& name, NiFixedString& value) {
  if (!Find(name)) return false;
  value = Find(name)->description;
  return true;
}

bool NiCameraComponent::GetDescription(const NiFixedString& name, NiFixedString& value) {
  return GetDisplayName(name, value);
}

// Of the field of view and the width, just the one that the current mode uses is writable. The
// answer changes with SetBool. SetFloat does not ask it: a field of view set in orthographic mode
// is stored and takes effect on the return to perspective.
bool NiCameraComponent::IsPropertyReadOnly(const NiFixedString& name, bool& value) {
  const NiPropertyInfo* info = Find(name);
  if (!info) return false;
  bool orthographic = m_camera->GetViewFrustum().GetOrthographic();
  value = info->readOnly || (name == FIELD_OF_VIEW && orthographic) || (name == ORTHOGRAPHIC_WIDTH && !orthographic);
  return true;
}

// The camera is updated only when its transform changed, which spares the work for a camera at
// rest. Without a parent it stays where it is.
void NiCameraComponent::UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface*, NiExternalAssetDispatcher*) {
  if (parent && NiEntityTransform::Apply(*parent, *m_camera) == NiEntityTransform::CHANGED) m_camera->Update(time, true);
}

bool NiCameraComponent::GetFloat(const NiFixedString& name, float& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index)) return false;
  const NiViewFrustum& frustum = m_camera->GetViewFrustum();
  // The last branch takes whatever the four tests miss, which among the five float entries is the
  // orthographic width. A new float property needs its own test here and in SetFloat.
  value = name == FIELD_OF_VIEW    ? m_fieldOfView
          : name == ASPECT_RATIO   ? m_aspectRatio
          : name == NEAR_PLANE     ? frustum.m_fNear
          : name == FAR_PLANE      ? frustum.m_fFar
                                   : m_orthographicWidth;
  return true;
}

bool NiCameraComponent::GetBool(const NiFixedString& name, bool& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::BOOLEAN, index)) return false;
  value = m_camera->GetViewFrustum().GetOrthographic();
  return true;
}

bool NiCameraComponent::GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::NIOBJECT_POINTER, index)) return false;
  value = m_camera;
  return true;
}

bool NiCameraComponent::SetFloat(const NiFixedString& name, float value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index)) return false;
  // The clipping planes do not affect the sides, so they go straight into the frustum without
  // UpdateFrustum.
  if (name == NEAR_PLANE || name == FAR_PLANE) {
    NiViewFrustum frustum = m_camera->GetViewFrustum();
    (name == NEAR_PLANE ? frustum.m_fNear : frustum.m_fFar) = value;
    m_camera->SetViewFrustum(frustum);
    return true;
  }
  (name == FIELD_OF_VIEW ? m_fieldOfView : name == ASPECT_RATIO ? m_aspectRatio : m_orthographicWidth) = value;
  UpdateFrustum();
  return true;
}

bool NiCameraComponent::SetBool(const NiFixedString& name, bool value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::BOOLEAN, index)) return false;
  NiViewFrustum frustum = m_camera->GetViewFrustum();
  // The mode must be in the camera before UpdateFrustum, which reads it there to choose between
  // width and field of view.
  frustum.SetOrthographic(value);
  m_camera->SetViewFrustum(frustum);
  UpdateFrustum();
  return true;
}

// Starts from the current frustum so that near, far and the mode survive, and replaces the four
// sides symmetrically around the axis. An orthographic width of 100 gives left and right of -50
// and 50, and with the aspect ratio 1.33333 a top of about 37.5. The field of view is in degrees:
// half of 90 becomes about 0.785 radians.
void NiCameraComponent::UpdateFrustum() {
  NiViewFrustum frustum = m_camera->GetViewFrustum();
  float half = frustum.GetOrthographic()
                   ? m_orthographicWidth * 0.5f
                   : static_cast<float>(std::sin(static_cast<double>(m_fieldOfView * 0.5f * 6.2831855f / 360.0f)));
  frustum.m_fLeft = -half;
  frustum.m_fRight = half;
  frustum.m_fTop = half / m_aspectRatio;
  frustum.m_fBottom = -(half / m_aspectRatio);
  m_camera->SetViewFrustum(frustum);
}

NiComponentInterface* NiCameraComponent::Clone(bool) {
  NiCloneContext context(NiCloneContext::COPY_EXACT, NiObject::GetCloneNameSuffix());
  auto* camera = static_cast<NiCamera*>(m_camera->Clone(context));
  // The three lens values are not part of the NiCamera, so they are handed over separately; near,
  // far and the mode have to come with the cloned camera.
  return new NiCameraComponent(camera, m_fieldOfView, m_aspectRatio, m_orthographicWidth);
}
