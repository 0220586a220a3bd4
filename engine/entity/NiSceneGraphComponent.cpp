/*
 * Loads the NIF file an entity names, then places, animates and culls its root for that entity.
 * UpdateFrame drives this: it resolves the path through the master chain, calls Load when the path
 * has changed or no root is held, and applies the entity's transform. Setting or reverting the
 * path loads nothing by itself; the next update notices the difference. m_path is both the own
 * value and the path the last update saw, and PATH_OWN tells whether it or the master's path
 * counts.
 */
#include "engine/entity/NiSceneGraphComponent.h"

#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityTransform.h"
#include "engine/entity/NiParamsNIF.h"
#include "engine/entity/NiRenderContext.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiNode.h"

NiFixedString NiSceneGraphComponent::CLASS_NAME, NiSceneGraphComponent::COMPONENT_NAME,
    NiSceneGraphComponent::NIF_FILE_PATH;
// {294185A8-24FD-47A6-A878-02C43E7ECDBD} in memory order.
const NiTemplateId NiSceneGraphComponent::TEMPLATE_ID = {
    {0xA8, 0x85, 0x41, 0x29, 0xFD, 0x24, 0xA6, 0x47, 0xA8, 0x78, 0x02, 0xC4, 0x3E, 0x7E, 0xCD, 0xBD}};

namespace {

std::vector<NiPropertyInfo> g_sceneGraphProperties;

// Whether the object or anything below it has a time controller.
bool HasControllersBelow(NiAVObject* object) {
  // Null counts as having no controllers, so null children are passed over.
  if (!object) return false;
  if (object->GetControllers()) return true;
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
      if (HasControllersBelow(node->GetAt(i))) return true;
  }
  return false;
}

}  // namespace

// The names are assigned before the table that reads them, and NiEntityNames must hold its own by
// then. The flags set below go by position: entry 0 is the path, entry 1 the scene root.
void NiSceneGraphComponent::CreateNames() {
  CLASS_NAME = "NiSceneGraphComponent";
  COMPONENT_NAME = "Scene Graph";
  NIF_FILE_PATH = "NIF File Path";
  g_sceneGraphProperties = {
      {NIF_FILE_PATH, NiEntityNames::STRING, "The path to a NIF file to use for the entity.", "NIF Filename"},
      {NiEntityNames::SCENE_ROOT_POINTER, NiEntityNames::NIOBJECT_POINTER, nullptr}};
  g_sceneGraphProperties[0].inheritable = true;
  g_sceneGraphProperties[0].assetPath = true;
  g_sceneGraphProperties[1].readOnly = true;
}

void NiSceneGraphComponent::ReleaseNames() {
  g_sceneGraphProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &NIF_FILE_PATH}) *name = NiFixedString();
}

NiSceneGraphComponent::NiSceneGraphComponent(NiSceneGraphComponent* master) : m_master(master) {}

NiSceneGraphComponent::~NiSceneGraphComponent() = default;

const std::vector<NiPropertyInfo>& NiSceneGraphComponent::Properties() const { return g_sceneGraphProperties; }

void NiSceneGraphComponent::GetRequiredPropertyNames(PropertyNameList& names) { NiEntityTransform::AddNames(names); }

// In a chain from C to B to A where only B has PATH_OWN, C gets B's path, even an empty one. The
// walk relies on SetMaster refusing loops.
const NiFixedString& NiSceneGraphComponent::EffectivePath() const {
  if ((m_flags & PATH_OWN) || !m_master) return m_path;
  const NiSceneGraphComponent* walk = m_master;
  while (!(walk->m_flags & PATH_OWN) && walk->m_master) walk = walk->m_master;
  return walk->m_path;
}

bool NiSceneGraphComponent::Load(NiPropertyInterface* parent, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) {
  const NiFixedString& path = EffectivePath();
  NiParamsNIF request;
  request.SetAssetPath(path);
  NiAVObject* root = nullptr;
  bool loaded = store->RegisterAndLoad(&request);
  if (loaded) store->Retrieve(&request);
  if (!loaded || !request.GetSceneRoot(root)) {
    // Keeps UpdateFrame from loading and reporting the same path again on every frame.
    m_flags |= LOAD_FAILED;
    if (errors) {
      errors->ReportError("NIF file load failed.", path, parent ? parent->GetName() : NiFixedString(),
                          NIF_FILE_PATH);
    }
    return false;
  }
  m_sceneRoot = root;
  // Worked out afresh on each load, so a still file clears the flag an animated one left behind.
  m_flags = HasControllersBelow(root) ? (m_flags | ANIMATED) : (m_flags & ~ANIMATED);
  root->Update(0.0f, true);
  root->RefreshModelBound();
  root->UpdateProperties();
  root->UpdateEffects();
  return true;
}

void NiSceneGraphComponent::UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                                        NiExternalAssetDispatcher* store) {
  const NiFixedString& path = EffectivePath();
  if (path != m_path || !m_sceneRoot) {
    if (path == m_path && (m_flags & LOAD_FAILED)) return;
    // An inherited path is stored here too, so it is the value that stays when the master is
    // dropped later.
    m_path = path;
    m_sceneRoot = nullptr;
    if (!m_path.Exists() || !store || !store->GetRegistry()) return;
    if (!Load(parent, errors, store)) return;
  }
  NiEntityTransform::Result placed =
      parent ? NiEntityTransform::Apply(*parent, *m_sceneRoot, errors) : NiEntityTransform::MISSING;
  // A root whose placement changed gets a full update at the current time; otherwise only an
  // animated one needs work. Without a parent nothing is placed, yet the animation still runs.
  if (placed == NiEntityTransform::CHANGED)
    m_sceneRoot->Update(time, true);
  else if (m_flags & ANIMATED)
    m_sceneRoot->UpdateSelected(time);
}

void NiSceneGraphComponent::AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface*) {
  if (m_sceneRoot && context.m_pkCullingProcess) {
    context.m_pkCullingProcess->Process(context.m_pkCamera, m_sceneRoot, context.m_pkCullingProcess->GetVisibleSet());
  }
}

bool NiSceneGraphComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Find(name)) return false;
  canRevert = name == NIF_FILE_PATH && m_master && (m_flags & PATH_OWN);
  return true;
}

// Clears only the flag. m_path and the root stay until UpdateFrame finds that the master's path
// differs.
bool NiSceneGraphComponent::RevertProperty(const NiFixedString& name) {
  bool canRevert = false;
  if (!CanRevertProperty(name, canRevert) || !canRevert) return false;
  m_flags &= ~PATH_OWN;
  return true;
}

// Copies no path from the master: whatever m_path holds, normally the value of the last update,
// becomes the own path.
bool NiSceneGraphComponent::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  if (!Find(name)) return false;
  madeOwn = name == NIF_FILE_PATH && m_master && !(m_flags & PATH_OWN);
  if (madeOwn) m_flags |= PATH_OWN;
  return true;
}

bool NiSceneGraphComponent::IsPropertyOwn(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  value = name != NIF_FILE_PATH || !m_master || (m_flags & PATH_OWN);
  return true;
}

bool NiSceneGraphComponent::GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) {
  if (name != NIF_FILE_PATH || index != 0) return false;
  value = EffectivePath();
  return true;
}

bool NiSceneGraphComponent::SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) {
  if (name != NIF_FILE_PATH || index != 0) return false;
  if (value == m_path) return true;
  m_path = value;
  m_sceneRoot = nullptr;
  m_flags = static_cast<uint8_t>((m_flags | PATH_OWN) & ~LOAD_FAILED);
  return true;
}

bool NiSceneGraphComponent::GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) {
  if (name != NiEntityNames::SCENE_ROOT_POINTER || index != 0) return false;
  value = m_sceneRoot;
  return true;
}

// An inheriting clone starts with an empty path and this component as its master. A plain one
// shares this component's master and copies flags and path but not the root, which it has to load
// itself.
NiComponentInterface* NiSceneGraphComponent::Clone(bool inherit) {
  if (inherit) return new NiSceneGraphComponent(this);
  auto* clone = new NiSceneGraphComponent(m_master);
  clone->m_flags = m_flags;
  clone->m_path = m_path;
  return clone;
}

void NiSceneGraphComponent::SetMaster(NiComponentInterface* master) {
  auto* sceneGraph = dynamic_cast<NiSceneGraphComponent*>(master);
  for (NiSceneGraphComponent* walk = sceneGraph; walk; walk = walk->m_master)
    if (walk == this) return;
  // Comes before the assignment because MakePropertyOwn sets PATH_OWN only while there is a
  // master. A master of another class ends up here as well, since the cast gives null.
  if (!sceneGraph) MakeEveryPropertyOwn();
  m_master = sceneGraph;
}
