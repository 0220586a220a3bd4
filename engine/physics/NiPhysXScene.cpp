/*
 * Runs one physics scene in step with the scene graph and ties it to the snapshot that fills it. A
 * frame goes through ApplySources, StepSimulation, FetchStepResults and ApplyDestinations in that
 * order, sharing m_previousTime, m_nextTime and m_simulating. Code that needs the SDK scene a
 * child shares asks Root(), while a direct test of m_scene means a scene of its own. The streaming
 * methods carry the persistent settings and links, without the SDK scene, children, offset or
 * times.
 */
#include "engine/physics/NiPhysXScene.h"

#include <cmath>

#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"

NiImplementTypeRecord(NiPhysXScene, NiObjectNET);

namespace {

constexpr uint32_t VERSION_TIMESTEP = NiNIFStream::PackVersion(20, 2, 0, 8);

// Reuses the first hole so that other items keep their indices: with {A, null, B} a new C gets 1,
// with {A, B} it gets 2. Duplicates are not looked for.
template <typename T>
int AddToFirstEmpty(std::vector<NiPointer<T>>& list, T* item) {
  if (!item) return -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]) {
      list[i] = item;
      return static_cast<int>(i);
    }
  list.emplace_back(item);
  return static_cast<int>(list.size() - 1);
}

// Leaves a hole instead of erasing, which keeps later indices valid. The test on item stops a null
// argument from matching a hole and reporting success.
template <typename T>
bool EmptyFirst(std::vector<NiPointer<T>>& list, T* item) {
  for (NiPointer<T>& slot : list)
    if (slot == item && item) {
      slot = nullptr;
      return true;
    }
  return false;
}

// Compares by content and position; a hole equals only a hole in the same place.
template <typename T>
bool SameList(const std::vector<NiPointer<T>>& a, const std::vector<NiPointer<T>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] ? !a[i]->IsEqual(b[i]) : b[i] != nullptr) return false;
  return true;
}

// Null stays null, so a cloned list has the same holes and indices as its source.
template <typename T>
T* CloneOf(T* object, NiCloneContext& kContext) {
  return object ? static_cast<T*>(object->GetOrCreateClone(kContext)) : nullptr;
}

}  // namespace

NiPhysXScene::NiPhysXScene() : m_manager(NiPhysXManager::GetPhysXManager()) {
  m_transform.MakeIdentity();
  SetUpdateSources(false);
  SetUpdateDestinations(false);
  SetFixedTimestep(false);
}

NiPhysXScene::~NiPhysXScene() {
  ReleasePhysicsScene();
  // A child may outlive this scene through another reference, and its m_parent is a plain pointer
  // that would dangle.
  for (NiPhysXScene* child : m_children) child->m_parent = nullptr;
}

NiPhysXScene* NiPhysXScene::Root() { return m_parent ? m_parent->Root() : this; }
const NiPhysXScene* NiPhysXScene::Root() const { return m_parent ? m_parent->Root() : this; }
NxScene* NiPhysXScene::GetPhysXScene() const { return Root()->m_scene; }
void NiPhysXScene::SetPhysicsScene(NxScene* scene) { Root()->m_scene = scene; }
const NiTransform& NiPhysXScene::GetRootTransform() const { return Root()->m_transform; }

int NiPhysXScene::AddSource(NiPhysXSrc* source) { return AddToFirstEmpty(m_sources, source); }
int NiPhysXScene::AddDestination(NiPhysXDest* destination) { return AddToFirstEmpty(m_destinations, destination); }
bool NiPhysXScene::DeleteSource(NiPhysXSrc* source) { return EmptyFirst(m_sources, source); }
bool NiPhysXScene::DeleteDestination(NiPhysXDest* destination) { return EmptyFirst(m_destinations, destination); }

uint32_t NiPhysXScene::SetAllSourcesInterpolate(bool on) {
  for (NiPhysXSrc* source : m_sources)
    if (source) source->SetInterpolate(on);
  // The count is of slots, holes included, not of the sources changed.
  return GetSourceCount();
}

uint32_t NiPhysXScene::SetAllDestinationsInterpolate(bool on) {
  for (NiPhysXDest* destination : m_destinations)
    if (destination) destination->SetInterpolate(on);
  return GetDestinationCount();
}

bool NiPhysXScene::BuildFromSnapshot(uint32_t state) {
  if (!m_snapshot) return false;
  // After this a root finds no existing scene and gets a new one, whereas a child, which owns
  // none, builds into the root's. Releasing also takes out the children's objects, which come back
  // only when each child is built again.
  if (m_scene) ReleasePhysicsScene();
  NxScene* existing = GetPhysXScene();
  NxScene* built;
  {
    NiPhysXManager::SDKLock lock(*m_manager);
    built = m_snapshot->CreateScene(m_offset, m_keepMeshData, existing, state);
  }
  // A child that had to create the scene hands it to the root, because SetPhysicsScene stores
  // through Root().
  if (!existing) SetPhysicsScene(built);
  return built != nullptr;
}

void NiPhysXScene::RemoveSnapshotObjects() {
  NxScene* scene = GetPhysXScene();
  if (!m_snapshot || !scene) return;
  // ReleasePhysicsScene already holds this lock when it calls here, so SDKLock has to nest on one
  // thread.
  NiPhysXManager::SDKLock lock(*m_manager);
  m_snapshot->RemoveScene(*scene);
}

void NiPhysXScene::ReleasePhysicsScene() {
  if (!m_scene) return;
  // Returns at once when no step is running; otherwise the block argument makes it wait whatever
  // the time.
  FetchStepResults(NX_MAX_REAL, true, nullptr);
  {
    NiPhysXManager::SDKLock lock(*m_manager);
    // Live objects in the SDK scene go first, so no description keeps them.
    for (NiPhysXScene* child : m_children) child->RemoveSnapshotObjects();
    RemoveSnapshotObjects();
    if (NxPhysicsSDK* sdk = m_manager->GetPhysXSDK()) sdk->releaseScene(*m_scene);
  }
  // Cleared only now, because RemoveSnapshotObjects finds the SDK scene through this pointer, for
  // the children as well.
  m_scene = nullptr;
  m_previousTime = m_nextTime = 0;
}

// Capturing and updating pass the inverse of the offset that building and restoring use. The
// result is a count, so a return of 3 means the new state has index 2.
uint32_t NiPhysXScene::CaptureSnapshotState() {
  NxScene* scene = GetPhysXScene();
  return m_snapshot && scene ? m_snapshot->AddState(*scene, InverseOffset()) : 0;
}

bool NiPhysXScene::UpdateSnapshotState(uint32_t state) {
  NxScene* scene = GetPhysXScene();
  return m_snapshot && scene && m_snapshot->UpdateState(*scene, state, InverseOffset());
}

bool NiPhysXScene::RestoreSnapshotState(uint32_t state) {
  NxScene* scene = GetPhysXScene();
  return m_snapshot && scene && m_snapshot->RestoreState(*scene, state, m_offset);
}

void NiPhysXScene::AttachToParent(NiPhysXScene* parent, const NxMat34& offset) {
  // Has to precede the change of m_parent: afterwards GetPhysXScene would answer with the new
  // root's scene, and the snapshot's objects would be looked for there.
  if (m_scene) ReleasePhysicsScene();
  if (parent) AddToFirstEmpty(parent->m_children, this);
  m_parent = parent;
  m_offset = offset;
}

NiPointer<NiPhysXScene> NiPhysXScene::DetachChild(NiPhysXScene* child) {
  for (size_t i = 0; i < m_children.size(); ++i) {
    if (m_children[i] != child) continue;
    // This reference keeps the child alive once its slot is overwritten. The list is closed up
    // rather than left with a hole, since loops over m_children don't test for null.
    NiPointer<NiPhysXScene> removed = m_children[i];
    m_children[i] = m_children.back();
    m_children.pop_back();
    // Needs m_parent still set, as that is the way to the root's SDK scene.
    removed->RemoveSnapshotObjects();
    removed->m_parent = nullptr;
    return removed;
  }
  return nullptr;
}

void NiPhysXScene::SetStepTimes(float previous, float next) {
  m_previousTime = previous;
  m_nextTime = next;
  // The times are recorded first, so they advance even when sources are switched off.
  if (!IsUpdatingSources()) return;
  for (NiPhysXSrc* source : m_sources)
    if (source) source->ApplyToActors(previous, next);
}

bool NiPhysXScene::StepSimulation(float time, bool force) {
  if (!m_scene || (m_previousTime >= time && !force)) return false;
  // A step in flight counts as success; its end time stays as set and no second step is queued.
  if (m_simulating) return true;
  float next;
  // Forcing a step to an earlier time gives one of zero length, so time never runs backwards. A
  // fixed timestep rounds the end up to a whole multiple: time 1.1 with a timestep of 0.25 gives
  // ceil(4.4) * 0.25 = 1.25. A later unforced call for 1.2 then does nothing, as 1.25 is already
  // reached. A zero, negative or non-finite timestep falls back to the time asked for.
  if (force && m_previousTime > time)
    next = m_previousTime;
  else if (TestFlag(FIXED_TIMESTEP) && std::isfinite(m_timestep) && m_timestep > 0)
    next = std::ceil(time / m_timestep) * m_timestep;
  else
    next = time;
  NiPhysXManager::SDKLock lock(*m_manager);
  SetStepTimes(m_previousTime, next);
  // Children get the same interval before simulate, so their sources act on the root's step too.
  for (NiPhysXScene* child : m_children) child->SetStepTimes(m_previousTime, next);
  m_scene->simulate(next - m_previousTime);
  m_scene->flushStream();
  m_simulating = true;
  return true;
}

bool NiPhysXScene::FetchStepResults(float time, bool block, NxU32* errorState) {
  // Children take this exit as well, since StepSimulation sets m_simulating only on a scene with
  // its own SDK scene.
  if (!m_simulating) return true;
  const NxDebugRenderable* debugData = nullptr;
  {
    NiPhysXManager::SDKLock lock(*m_manager);
    // Before the step's end time the call merely polls, and false leaves the step running. With
    // m_nextTime at 1.25, a time of 1.1 polls and 1.25 waits.
    bool blocking = block || time >= m_nextTime;
    if (!m_scene->fetchResults(NX_RIGID_BODY_FINISHED, blocking, errorState) && !blocking) return false;
    m_simulating = false;
    if (IsDebugDrawing()) debugData = m_scene->getDebugRenderable();
  }
  // Drawn after the lock is released, so building the geometry doesn't hold up other users of the
  // SDK.
  if (debugData) DrawDebugData(*debugData);
  m_previousTime = m_nextTime;
  // Their m_nextTime was already set by SetStepTimes.
  for (NiPhysXScene* child : m_children) child->m_previousTime = m_nextTime;
  return true;
}

void NiPhysXScene::SetDebugDrawing(bool on, NiNode* parent) {
  SetFlag(on, DEBUG_DRAWING);
  if (on)
    m_debug.Start(parent);
  else
    m_debug.Stop();
}

void NiPhysXScene::DrawDebugData(const NxDebugRenderable& data) {
  if (m_scene) m_debug.Draw(data, GetRootTransform(), m_scale, m_previousTime);
}

// Works in the opposite direction to ApplyDestinations, hence the inverted root transform and the
// reciprocal of the scale, which must not be zero. A child uses the root's transform but its own
// m_scale.
void NiPhysXScene::ApplySources(float time, bool force) {
  if (!IsUpdatingSources()) return;
  NiTransform inverse;
  GetRootTransform().Invert(inverse);
  for (NiPhysXSrc* source : m_sources)
    if (source) source->SampleSceneGraph(time, inverse, 1.0f / m_scale, force);
}

void NiPhysXScene::ApplyDestinations(float time, bool force) {
  if (!IsUpdatingDestinations()) return;
  NiTransform root = GetRootTransform();
  {
    // Actors are read under the lock and stamped with m_previousTime, the end of the last fetched
    // step; the scene graph is written in a second pass without the lock.
    NiPhysXManager::SDKLock lock(*m_manager);
    for (NiPhysXDest* destination : m_destinations)
      if (destination) destination->SampleActors(m_previousTime, root, m_scale, force);
  }
  for (NiPhysXDest* destination : m_destinations)
    if (destination) destination->ApplyToSceneGraph(time);
}

// The clone has no SDK scene, step in flight or children; it must be built from its cloned
// snapshot before it can simulate.
NiObject* NiPhysXScene::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXScene;
  CopyMembers(clone, kContext);
  clone->m_transform = m_transform;
  clone->m_offset = m_offset;
  clone->m_scale = m_scale;
  for (NiPhysXSrc* source : m_sources) clone->m_sources.emplace_back(CloneOf(source, kContext));
  for (NiPhysXDest* destination : m_destinations) clone->m_destinations.emplace_back(CloneOf(destination, kContext));
  clone->m_timestep = m_timestep;
  clone->m_previousTime = m_previousTime;
  clone->m_nextTime = m_nextTime;
  clone->m_keepMeshData = m_keepMeshData;
  clone->m_snapshot = CloneOf<NiPhysXSceneDesc>(m_snapshot, kContext);
  clone->m_flags = m_flags;
  return clone;
}

void NiPhysXScene::ProcessClone(NiCloneContext& kContext) {
  NiObjectNET::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXScene*>(kContext.GetClone(this));
  NiObject* parentClone = m_parent ? kContext.GetClone(m_parent) : nullptr;
  // The parent is linked only if it was cloned in the same context; otherwise the clone stays a
  // root.
  if (clone && parentClone) clone->m_parent = static_cast<NiPhysXScene*>(parentClone);
  for (NiPhysXSrc* source : m_sources)
    if (source && !kContext.IsProcessed(source)) source->ProcessClone(kContext);
  for (NiPhysXDest* destination : m_destinations)
    if (destination && !kContext.IsProcessed(destination)) destination->ProcessClone(kContext);
  if (m_snapshot && !kContext.IsProcessed(m_snapshot)) m_snapshot->ProcessClone(kContext);
}

void NiPhysXScene::LoadFromStream(NiNIFStream& kStream) {
  NiObjectNET::LoadFromStream(kStream);
  NiLoadTransform(kStream, m_transform);
  kStream.ReadValue(m_scale);
  // Queues links for sources, then destinations, then the snapshot; LinkFromStream must resolve
  // them in this order.
  kStream.ReadMultipleLinkIDs();
  kStream.ReadMultipleLinkIDs();
  // Older files leave the timestep and the mesh setting at their present values.
  if (kStream.GetFileVersion() >= VERSION_TIMESTEP) {
    kStream.ReadValue(m_timestep);
    kStream.ReadBool(m_keepMeshData);
  }
  kStream.ReadLinkID();
  kStream.ReadValue(m_flags);
}

void NiPhysXScene::LinkFromStream(NiNIFStream& kStream) {
  NiObjectNET::LinkFromStream(kStream);
  m_sources.assign(kStream.GetNumberOfLinkIDs(), nullptr);
  for (NiPointer<NiPhysXSrc>& source : m_sources) source = kStream.ResolveLinkIDAs<NiPhysXSrc>();
  m_destinations.assign(kStream.GetNumberOfLinkIDs(), nullptr);
  for (NiPointer<NiPhysXDest>& destination : m_destinations) destination = kStream.ResolveLinkIDAs<NiPhysXDest>();
  m_snapshot = kStream.ResolveLinkIDAs<NiPhysXSceneDesc>();
}

bool NiPhysXScene::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObjectNET::RegisterForSave(kStream)) return false;
  for (NiPhysXSrc* source : m_sources)
    if (source) source->RegisterForSave(kStream);
  for (NiPhysXDest* destination : m_destinations)
    if (destination) destination->RegisterForSave(kStream);
  if (m_snapshot) m_snapshot->RegisterForSave(kStream);
  return true;
}

void NiPhysXScene::SaveToStream(NiNIFStream& kStream) {
  NiObjectNET::SaveToStream(kStream);
  NiSaveTransform(kStream, m_transform);
  kStream.WriteValue(m_scale);
  // Holes are counted and written as null links, which keeps indices stable across a save.
  kStream.WriteValue(GetSourceCount());
  for (NiPhysXSrc* source : m_sources) kStream.SaveLinkID(source);
  kStream.WriteValue(GetDestinationCount());
  for (NiPhysXDest* destination : m_destinations) kStream.SaveLinkID(destination);
  kStream.WriteValue(m_timestep);
  kStream.WriteBool(m_keepMeshData);
  kStream.SaveLinkID(m_snapshot);
  kStream.WriteValue(m_flags);
}

// Times, offset, parent and children take no part in equality.
bool NiPhysXScene::IsEqual(const NiObject* pkOther) const {
  if (!NiObjectNET::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXScene*>(pkOther);
  bool sameTransform = m_transform.m_Rotate == o->m_transform.m_Rotate &&
                       m_transform.m_Translate == o->m_transform.m_Translate &&
                       m_transform.m_fScale == o->m_transform.m_fScale;
  bool sameSnapshot = m_snapshot ? m_snapshot->IsEqual(o->m_snapshot) : !o->m_snapshot;
  return sameTransform && m_scale == o->m_scale && SameList(m_sources, o->m_sources) &&
         SameList(m_destinations, o->m_destinations) && m_timestep == o->m_timestep &&
         m_keepMeshData == o->m_keepMeshData && sameSnapshot && m_flags == o->m_flags;
}
