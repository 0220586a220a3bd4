/*
 * Runs the frame work shared by components that build their own geometry. UpdateFrame has the
 * derived class refresh the node, updates its bounds and places it by the entity's transform;
 * AddToVisibleSet then culls that node. Until RefreshGeometry has made m_root, both do nothing
 * further with it.
 */
#include "engine/entity/NiShapeComponent.h"

#include <cstring>

#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityTransform.h"
#include "engine/entity/NiRenderContext.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"

bool NiShapeComponent::IsSceneRoot(const NiFixedString& name) {
  const NiFixedString& root = NiEntityNames::SCENE_ROOT_POINTER;
  // The Exists checks keep strcmp away from empty handles.
  return name == root || (name.Exists() && root.Exists() && std::strcmp(name, root) == 0);
}

void NiShapeComponent::UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                                   NiExternalAssetDispatcher*) {
  RefreshGeometry();
  if (!m_root) return;
  // The geometry may just have been rebuilt, so the node and its bounds are brought up to date
  // even when the transform has not changed.
  m_root->Update(0.0f, true);
  m_root->RefreshModelBound();
  m_root->ComputeWorldBound();
  if (parent && NiEntityTransform::Apply(*parent, *m_root, errors) == NiEntityTransform::CHANGED)
    m_root->Update(time, true);
}

void NiShapeComponent::AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface*) {
  if (!m_root) return;
  // Without a camera the direction of the last call stays.
  if (context.m_pkCamera) m_cameraDirection = context.m_pkCamera->GetWorldRotate().GetCol(0);
  if (context.m_pkCullingProcess)
    context.m_pkCullingProcess->Process(context.m_pkCamera, m_root, context.m_pkCullingProcess->GetVisibleSet());
}

bool NiShapeComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Find(name)) return false;
  canRevert = true;
  return true;
}

// Any listed name resets the size, whichever property it is.
bool NiShapeComponent::RevertProperty(const NiFixedString& name) {
  if (!Find(name)) return false;
  ResetSize();
  return true;
}

bool NiShapeComponent::GetElementCount(const NiFixedString& name, uint32_t& count) {
  // The scene root is not in the property list, so its count of one is answered here before the
  // base class looks.
  if (!IsSceneRoot(name)) return NiFixedPropertyComponent::GetElementCount(name, count);
  count = 1;
  return true;
}

bool NiShapeComponent::GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) {
  if (!IsSceneRoot(name) || index != 0) return false;
  value = m_root;
  return true;
}

void NiShapeComponent::GetRequiredPropertyNames(PropertyNameList& names) { NiEntityTransform::AddNames(names); }
