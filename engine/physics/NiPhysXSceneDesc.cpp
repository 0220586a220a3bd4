/*
 * Holds a physics scene as data and turns it into live SDK objects and back. CreateScene makes
 * materials, then actors, then joints, and finally ties the actors to their sources and
 * destinations; RemoveScene takes joints and actors out again. AddState, UpdateState and
 * RestoreState move numbered states between the live objects and the descriptions, with
 * m_stateCount as the shared bound. Stored material indices may differ from live ones, so lookups
 * pass through m_remap, which CreateScene refills. Streaming happens in two phases, with links
 * resolved after the values are read.
 */
#include "engine/physics/NiPhysXSceneDesc.h"

#include <cstring>

#include "engine/physics/NiPhysXD6JointDesc.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxMaterial.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"

NiImplementTypeRecord(NiPhysXSceneDesc, NiObject);

namespace {

constexpr uint32_t VERSION_20_2_0_8 = NiNIFStream::PackVersion(20, 2, 0, 8);
// One entry is a material index followed by a link ID; CheckArraySize tests the count with this
// size before the loop trusts it.
constexpr uint32_t MATERIAL_ENTRY_BYTES = 6;

// A null entry is cloned as null, so list positions survive.
template <typename T>
T* CloneThrough(T* object, NiCloneContext& kContext) {
  return object ? static_cast<T*>(object->GetOrCreateClone(kContext)) : nullptr;
}

// Order matters: the same actors in another order compare as different, and null matches only
// null.
template <typename T>
bool SameEntries(const std::vector<NiPointer<T>>& a, const std::vector<NiPointer<T>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] ? !a[i]->IsEqual(b[i]) : b[i] != nullptr) return false;
  return true;
}

bool SameMask(const NxGroupsMask& a, const NxGroupsMask& b) {
  return a.bits0 == b.bits0 && a.bits1 == b.bits1 && a.bits2 == b.bits2 && a.bits3 == b.bits3;
}

}  // namespace

// Each flag starts at 1, so by default no pair of groups is excluded in the table.
NiPhysXSceneDesc::NiPhysXSceneDesc() { std::memset(m_collision, 1, sizeof m_collision); }

// m_desc keeps both pointers null, and the copy is pointed at the optionals here. The result is
// therefore valid only while this object lives and its bounds and limits are not replaced.
NxSceneDesc NiPhysXSceneDesc::GetSceneDesc() const {
  NxSceneDesc desc = m_desc;
  desc.maxBounds = m_bounds ? &*m_bounds : nullptr;
  desc.limits = m_limits ? &*m_limits : nullptr;
  return desc;
}

// Copies what the pointers refer to, so the caller's bounds and limits may go away afterwards.
// Each value is copied into a temporary before the assignment, so a description from this object's
// own GetSceneDesc works too.
void NiPhysXSceneDesc::SetSceneDesc(const NxSceneDesc& desc) {
  m_desc = desc;
  m_bounds = desc.maxBounds ? std::optional<NxBounds3>(*desc.maxBounds) : std::nullopt;
  m_limits = desc.limits ? std::optional<NxSceneLimits>(*desc.limits) : std::nullopt;
  m_desc.maxBounds = nullptr;
  // Dropping the borrowed pointers keeps m_desc from referring to memory it doesn't own.
  m_desc.limits = nullptr;
}

NiObject* NiPhysXSceneDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXSceneDesc;
  // Registered before the members are cloned, so the context already knows this clone while they
  // are processed.
  RegisterClone(clone, kContext);
  // Going through the getter and setter gives the clone its own bounds and limits.
  clone->SetSceneDesc(GetSceneDesc());
  std::memcpy(clone->m_collision, m_collision, sizeof m_collision);
  std::memcpy(clone->m_filterOps, m_filterOps, sizeof m_filterOps);
  clone->m_filterResult = m_filterResult;
  clone->m_filterConstants[0] = m_filterConstants[0];
  clone->m_filterConstants[1] = m_filterConstants[1];
  for (NiPhysXActorDesc* actor : m_actors) clone->m_actors.emplace_back(CloneThrough(actor, kContext));
  for (NiPhysXJointDesc* joint : m_joints) clone->m_joints.emplace_back(CloneThrough(joint, kContext));
  for (const auto& entry : m_materials) clone->m_materials[entry.first] = CloneThrough<NiPhysXMaterialDesc>(entry.second, kContext);
  clone->m_stateCount = m_stateCount;
  return clone;
}

// Descriptions can be shared, so IsProcessed keeps an object reached by several routes from being
// processed again.
void NiPhysXSceneDesc::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor && !kContext.IsProcessed(actor)) actor->ProcessClone(kContext);
  for (NiPhysXJointDesc* joint : m_joints)
    if (joint && !kContext.IsProcessed(joint)) joint->ProcessClone(kContext);
  for (const auto& entry : m_materials)
    if (entry.second && !kContext.IsProcessed(entry.second)) entry.second->ProcessClone(kContext);
}

void NiPhysXSceneDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  bool current = kStream.GetFileVersion() >= VERSION_20_2_0_8;
  uint32_t ignored = 0;
  uint8_t byte = 0;
  // Older files begin with an extra word that is read only to keep the position right.
  if (!current) kStream.ReadValue(ignored);
  ReadVec3(kStream, m_desc.gravity);
  kStream.ReadValue(m_desc.maxTimestep);
  kStream.ReadValue(m_desc.maxIter);
  kStream.ReadEnum(m_desc.timeStepMethod);
  // Reset first, so a file without bounds leaves none from an earlier state; the limits below
  // follow the same pattern.
  m_bounds.reset();
  if (kStream.ReadValue(byte) && byte) {
    NxBounds3 bounds;
    ReadVec3(kStream, bounds.min);
    ReadVec3(kStream, bounds.max);
    m_bounds = bounds;
  }
  m_limits.reset();
  if (kStream.ReadValue(byte) && byte) {
    NxSceneLimits limits;
    kStream.ReadValue(limits.maxNbActors);
    kStream.ReadValue(limits.maxNbBodies);
    kStream.ReadValue(limits.maxNbStaticShapes);
    kStream.ReadValue(limits.maxNbDynamicShapes);
    kStream.ReadValue(limits.maxNbJoints);
    m_limits = limits;
  }
  kStream.ReadValue(m_desc.simType);
  // The simulation type takes three words in the file. The first is kept, and SaveToStream writes
  // the same value to all three.
  kStream.ReadValue(ignored);
  kStream.ReadValue(ignored);
  kStream.ReadBool(m_desc.groundPlane);
  kStream.ReadBool(m_desc.boundsPlanes);
  if (current) {
    kStream.ReadValue(m_desc.flags);
    kStream.ReadValue(m_desc.internalThreadCount);
    kStream.ReadValue(m_desc.backgroundThreadCount);
    kStream.ReadValue(m_desc.threadMask);
    kStream.ReadValue(m_desc.backgroundThreadMask);
  } else {
    // Older files have a single byte where newer ones have the five words above, which then keep
    // their present values.
    kStream.ReadValue(byte);
  }
  // Actor links come first, then joint links, then one link for each material; LinkFromStream
  // depends on that order.
  kStream.ReadMultipleLinkIDs();
  kStream.ReadMultipleLinkIDs();
  uint32_t count = 0;
  // A failed read or a refused count ends loading here, and the collision table, filters and state
  // count keep their present values.
  if (!kStream.ReadValue(count) || !kStream.CheckArraySize(count, MATERIAL_ENTRY_BYTES)) return;
  m_pendingMaterials = count;
  // Each entry's index is stored again in its material; linking keys by that.
  for (uint32_t i = 0; i < count; ++i) {
    NxMaterialIndex index = 0;
    kStream.ReadValue(index);
    kStream.ReadLinkID();
  }
  kStream.ReadValues(&m_collision[0][0], 1024);
  // IsEqual compares this table byte by byte, so a stored 2 would differ from a 1 of the same
  // meaning; both become 1 here.
  if (current)
    for (auto& row : m_collision)
      for (uint8_t& flag : row) flag = flag ? 1 : 0;
  kStream.ReadValues(m_filterOps, 3);
  for (NxGroupsMask& mask : m_filterConstants) {
    kStream.ReadValue(mask.bits0);
    kStream.ReadValue(mask.bits1);
    kStream.ReadValue(mask.bits2);
    kStream.ReadValue(mask.bits3);
  }
  kStream.ReadBool(m_filterResult);
  kStream.ReadValue(m_stateCount);
}

void NiPhysXSceneDesc::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_actors.assign(kStream.GetNumberOfLinkIDs(), nullptr);
  for (NiPointer<NiPhysXActorDesc>& actor : m_actors) actor = kStream.ResolveLinkIDAs<NiPhysXActorDesc>();
  m_joints.assign(kStream.GetNumberOfLinkIDs(), nullptr);
  for (NiPointer<NiPhysXJointDesc>& joint : m_joints) joint = kStream.ResolveLinkIDAs<NiPhysXJointDesc>();
  // The key is the index held by the material itself, so the materials' own values must be loaded
  // before linking. If two share an index, the later one wins, and unresolved links are left out.
  std::map<NxMaterialIndex, NiPointer<NiPhysXMaterialDesc>> resolved;
  for (uint32_t i = 0; i < m_pendingMaterials; ++i)
    if (NiPhysXMaterialDesc* material = kStream.ResolveLinkIDAs<NiPhysXMaterialDesc>())
      resolved[material->GetIndex()] = material;
  m_materials = resolved;
  // The count only bridges loading and linking; clearing it stops a later link pass from resolving
  // materials that were not read.
  m_pendingMaterials = 0;
}

bool NiPhysXSceneDesc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->RegisterForSave(kStream);
  for (NiPhysXJointDesc* joint : m_joints)
    if (joint) joint->RegisterForSave(kStream);
  for (const auto& entry : m_materials)
    if (entry.second) entry.second->RegisterForSave(kStream);
  return true;
}

// Writes the newer layout whatever version was loaded, so the order here has to mirror the current
// branch of LoadFromStream.
void NiPhysXSceneDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  WriteVec3(kStream, m_desc.gravity);
  kStream.WriteValue(m_desc.maxTimestep);
  kStream.WriteValue(m_desc.maxIter);
  kStream.WriteEnum(m_desc.timeStepMethod);
  // This flag tells the loader whether six floats follow; the limits have one of their own.
  kStream.WriteBool(m_bounds.has_value());
  if (m_bounds) {
    WriteVec3(kStream, m_bounds->min);
    WriteVec3(kStream, m_bounds->max);
  }
  kStream.WriteBool(m_limits.has_value());
  if (m_limits) {
    const uint32_t l[5] = {m_limits->maxNbActors, m_limits->maxNbBodies, m_limits->maxNbStaticShapes,
                           m_limits->maxNbDynamicShapes, m_limits->maxNbJoints};
    kStream.WriteValues(l, 5);
  }
  const uint32_t simulation[3] = {m_desc.simType, m_desc.simType, m_desc.simType};
  kStream.WriteValues(simulation, 3);
  kStream.WriteBool(m_desc.groundPlane);
  kStream.WriteBool(m_desc.boundsPlanes);
  const uint32_t words[5] = {m_desc.flags, m_desc.internalThreadCount, m_desc.backgroundThreadCount,
                             m_desc.threadMask, m_desc.backgroundThreadMask};
  kStream.WriteValues(words, 5);
  kStream.WriteValue(static_cast<uint32_t>(m_actors.size()));
  for (NiPhysXActorDesc* actor : m_actors) kStream.SaveLinkID(actor);
  kStream.WriteValue(static_cast<uint32_t>(m_joints.size()));
  for (NiPhysXJointDesc* joint : m_joints) kStream.SaveLinkID(joint);
  kStream.WriteValue(static_cast<uint32_t>(m_materials.size()));
  // The map yields ascending indices, so equal contents are written in the same order however they
  // were added.
  for (const auto& entry : m_materials) {
    kStream.WriteValue(entry.first);
    kStream.SaveLinkID(entry.second);
  }
  kStream.WriteValues(&m_collision[0][0], 1024);
  kStream.WriteValues(m_filterOps, 3);
  for (const NxGroupsMask& mask : m_filterConstants) {
    const uint32_t bits[4] = {mask.bits0, mask.bits1, mask.bits2, mask.bits3};
    kStream.WriteValues(bits, 4);
  }
  kStream.WriteBool(m_filterResult);
  kStream.WriteValue(m_stateCount);
}

bool NiPhysXSceneDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXSceneDesc*>(pkOther);
  const NxSceneDesc& a = m_desc;
  const NxSceneDesc& b = o->m_desc;
  if (a.maxTimestep != b.maxTimestep || a.maxIter != b.maxIter || a.timeStepMethod != b.timeStepMethod ||
      a.simType != b.simType || a.groundPlane != b.groundPlane || a.boundsPlanes != b.boundsPlanes ||
      a.flags != b.flags || a.internalThreadCount != b.internalThreadCount ||
      a.backgroundThreadCount != b.backgroundThreadCount || a.threadMask != b.threadMask ||
      a.backgroundThreadMask != b.backgroundThreadMask || a.gravity != b.gravity)
    return false;
  // Presence is compared first, which lets the next two lines dereference both sides after testing
  // just one.
  if (m_bounds.has_value() != o->m_bounds.has_value() || m_limits.has_value() != o->m_limits.has_value()) return false;
  if (m_bounds && (m_bounds->min != o->m_bounds->min || m_bounds->max != o->m_bounds->max)) return false;
  if (m_limits && std::memcmp(&*m_limits, &*o->m_limits, sizeof(NxSceneLimits)) != 0) return false;
  if (!SameEntries(m_actors, o->m_actors) || !SameEntries(m_joints, o->m_joints)) return false;
  for (const auto& entry : m_materials) {
    auto other = o->m_materials.find(entry.first);
    if (other == o->m_materials.end() || !entry.second || !entry.second->IsEqual(other->second)) return false;
  }
  return std::memcmp(m_collision, o->m_collision, sizeof m_collision) == 0 &&
         std::memcmp(m_filterOps, o->m_filterOps, sizeof m_filterOps) == 0 &&
         SameMask(m_filterConstants[0], o->m_filterConstants[0]) &&
         SameMask(m_filterConstants[1], o->m_filterConstants[1]) && m_filterResult == o->m_filterResult &&
         m_stateCount == o->m_stateCount;
}

// Without an entry the stored index is the live one, as in a scene that CreateScene made itself.
NxMaterialIndex NiPhysXSceneDesc::LiveIndex(NxMaterialIndex stored) const {
  auto found = m_remap.find(stored);
  return found == m_remap.end() ? stored : found->second;
}

NxScene* NiPhysXSceneDesc::CreateScene(const NxMat34& transform, bool keepMeshes, NxScene* scene, uint32_t state) {
  // Valid states run from 0 to m_stateCount - 1: with a count of 3, state 2 builds and 3 fails. A
  // count of 0 still allows state 0, so a description without captured states can be built.
  if (state >= m_stateCount && !(m_stateCount == 0 && state == 0)) return nullptr;
  // The map describes the latest build only, and staying empty is what marks a newly made scene
  // below.
  m_remap.clear();
  if (!scene) {
    NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
    NxPhysicsSDK* sdk = manager ? manager->GetPhysXSDK() : nullptr;
    NxSceneDesc desc = GetSceneDesc();
    scene = sdk ? sdk->createScene(desc) : nullptr;
    if (!scene) return nullptr;
    // The group collision table and the filters travel with the file but
    // are not the new scene's: its groups keep the SDK's defaults.
    // A fresh scene has only its default material: make every stored index.
    NxMaterialIndex highest = m_materials.empty() ? 0 : m_materials.rbegin()->first;
    // Relies on the SDK numbering materials consecutively after its default 0. Stored indices {1,
    // 3} make three materials, 1 to 3; index 2 is a filler that keeps 3 in its place.
    for (NxMaterialIndex i = 0; i < highest; ++i) scene->createMaterial(NxMaterialDesc());
  } else {
    // A shared scene may already use these indices, so each stored one gets a new material. If
    // stored 1 becomes live 5, m_remap[1] = 5. Index 0 is remapped as well, which leaves the
    // scene's default material alone.
    for (const auto& entry : m_materials) {
      NxMaterial* fresh = scene->createMaterial(NxMaterialDesc());
      if (fresh) m_remap[entry.first] = fresh->getMaterialIndex();
    }
  }
  // Materials are filled before the actors are created, so the indices that shapes refer to
  // already exist with the chosen state's values.
  for (const auto& entry : m_materials) {
    NxMaterial* material = scene->getMaterialFromIndex(LiveIndex(entry.first));
    if (material && entry.second) entry.second->ToMaterial(*material, state);
  }
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->CreateActor(*scene, state, transform, keepMeshes, m_remap.empty() ? nullptr : &m_remap);
  // Joints connect actors, so they follow them. Only D6 descriptions create anything; other kinds
  // and null entries are skipped by the cast.
  for (NiPhysXJointDesc* joint : m_joints)
    if (auto* d6 = NiDynamicCast<NiPhysXD6JointDesc>(joint)) d6->CreateJoint(*scene);
  // Runs after all actors have been attempted, because a destination's parent actor may come later
  // in the list.
  SetActorLinks();
  return scene;
}

// Undoes creation in reverse order, so that joints leave before the actors they connect.
void NiPhysXSceneDesc::RemoveScene(NxScene& scene) {
  for (NiPhysXJointDesc* joint : m_joints)
    if (auto* d6 = NiDynamicCast<NiPhysXD6JointDesc>(joint)) d6->RemoveJoint(scene);
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->RemoveActor(scene);
}

// Adds one state to each description. The count before the increment is the new state's index:
// with two states, materials are written at index 2 and 3 is returned. Actors append without an
// index, so their states must stay in step with m_stateCount.
uint32_t NiPhysXSceneDesc::AddState(NxScene& scene, const NxMat34& transform) {
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->AddState(transform);
  for (const auto& entry : m_materials) {
    NxMaterial* material = scene.getMaterialFromIndex(LiveIndex(entry.first));
    if (material && entry.second) entry.second->FromMaterial(*material, m_stateCount);
  }
  return ++m_stateCount;
}

// Overwrites an existing state and leaves the count alone. Unlike CreateScene it makes no
// exception for state 0 at a count of 0, since nothing has been captured to overwrite.
bool NiPhysXSceneDesc::UpdateState(NxScene& scene, uint32_t state, const NxMat34& transform) {
  if (state >= m_stateCount) return false;
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->UpdateState(state, transform);
  for (const auto& entry : m_materials) {
    NxMaterial* material = scene.getMaterialFromIndex(LiveIndex(entry.first));
    if (material && entry.second) entry.second->FromMaterial(*material, state);
  }
  return true;
}

// The reverse of UpdateState: stored values go to live objects, which must already have been
// created. Joints are not touched.
bool NiPhysXSceneDesc::RestoreState(NxScene& scene, uint32_t state, const NxMat34& transform) {
  if (state >= m_stateCount) return false;
  for (NiPhysXActorDesc* actor : m_actors)
    if (actor) actor->RestoreState(state, transform);
  for (const auto& entry : m_materials) {
    NxMaterial* material = scene.getMaterialFromIndex(LiveIndex(entry.first));
    if (material && entry.second) entry.second->ToMaterial(*material, state);
  }
  return true;
}

// Gives sources and destinations the actors from the latest build; until it runs again after a
// rebuild they would keep the earlier ones.
void NiPhysXSceneDesc::SetActorLinks() {
  for (NiPhysXActorDesc* actor : m_actors) {
    if (!actor) continue;
    if (NiPhysXRigidBodySrc* source = actor->GetSource()) source->SetTarget(actor->GetActor());
    if (NiPhysXRigidBodyDest* dest = actor->GetDest()) {
      dest->SetActor(actor->GetActor());
      if (actor->GetParentActorDesc()) dest->SetParentActor(actor->GetParentActorDesc()->GetActor());
    }
  }
}

NxMaterialIndex NiPhysXSceneDesc::AddMaterial(const NxMaterialDesc& desc, NxMaterialIndex lowest) {
  // An equal material is reused, judged by its state 0, and its index is returned even when it
  // lies below lowest.
  for (const auto& entry : m_materials)
    if (entry.second && entry.second->StateEquals(0, desc)) return entry.first;
  NxMaterialIndex highest = m_materials.empty() ? 0 : m_materials.rbegin()->first;
  // New indices go past the highest in use: with {1, 4}, a lowest of 2 gives 5 and a lowest of 10
  // gives 10. An empty map gives at least 1, leaving 0 to the SDK's default material.
  NxMaterialIndex index = std::max<NxMaterialIndex>(highest + 1, lowest);
  NiPointer<NiPhysXMaterialDesc> material = new NiPhysXMaterialDesc(index);
  material->SetMaterialDesc(desc, 0);
  m_materials[index] = material;
  return index;
}

// Replaces the whole description, so the new one has only state 0. The returned pointer keeps the
// replaced material alive for the caller and is null if the index was free. Live scenes don't
// change until materials are next written to them.
NiPointer<NiPhysXMaterialDesc> NiPhysXSceneDesc::SetMaterial(NxMaterialIndex index, const NxMaterialDesc& desc) {
  NiPointer<NiPhysXMaterialDesc> previous = m_materials.count(index) ? m_materials[index] : nullptr;
  NiPointer<NiPhysXMaterialDesc> material = new NiPhysXMaterialDesc(index);
  material->SetMaterialDesc(desc, 0);
  m_materials[index] = material;
  return previous;
}
