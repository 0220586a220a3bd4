/*
 * Stores one actor as plain data and turns it into a live SDK actor and back. Loading and cloning
 * each take two passes: the first copies values, the second settles links to other objects.
 * ToActorDesc builds temporary SDK descriptions that this object owns while the caller's
 * NxActorDesc points at them, so ReleaseBuilt must come after the last use. AddState, UpdateState
 * and RestoreState use one state index for both the pose list and the body.
 */
#include "engine/physics/NiPhysXActorDesc.h"

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxScene.h"

NiImplementTypeRecord(NiPhysXActorDesc, NiObject);

namespace {

constexpr uint32_t POSE_BYTES = 48;

// Two nulls are equal, one null is not, and two objects are compared by content, not by address.
template <typename T>
bool BothOrNeitherEqual(const T* a, const T* b) {
  return a ? b && a->IsEqual(b) : !b;
}

// Gives the object's clone if the context has one, otherwise the object itself; null stays null. A
// copied actor whose parent was not copied thus keeps the original parent.
template <typename T>
T* ExistingCloneOf(T* object, NiCloneContext& kContext) {
  NiObject* clone = object ? kContext.GetClone(object) : nullptr;
  return clone ? static_cast<T*>(clone) : object;
}

}  // namespace

NiPhysXActorDesc::~NiPhysXActorDesc() = default;

NiObject* NiPhysXActorDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXActorDesc;
  RegisterClone(clone, kContext);
  clone->m_name = kContext.CopyName(m_name);
  clone->m_poses = m_poses;
  if (m_body) clone->m_body = static_cast<NiPhysXBodyDesc*>(m_body->CreateClone(kContext));
  for (NiPhysXShapeDesc* shape : m_shapes)
    clone->m_shapes.emplace_back(shape ? static_cast<NiPhysXShapeDesc*>(shape->CreateClone(kContext)) : nullptr);
  clone->m_density = m_density;
  clone->m_flags = m_flags;
  clone->m_group = m_group;
  // These three still point at the originals; ProcessClone swaps them once the other clones exist.
  // The live actor is not carried over, so the clone starts without one.
  clone->m_parent = m_parent;
  clone->m_source = m_source;
  clone->m_dest = m_dest;
  return clone;
}

void NiPhysXActorDesc::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXActorDesc*>(kContext.GetClone(this));
  if (!clone) return;
  clone->m_parent = ExistingCloneOf<NiPhysXActorDesc>(m_parent, kContext);
  clone->m_source = ExistingCloneOf<NiPhysXRigidBodySrc>(m_source, kContext);
  clone->m_dest = ExistingCloneOf<NiPhysXRigidBodyDest>(m_dest, kContext);
}

void NiPhysXActorDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.LoadFixedString(m_name);
  uint32_t poses = 0;
  // A count that fails the check returns before any pose is allocated.
  if (!kStream.ReadValue(poses) || !kStream.CheckArraySize(poses, POSE_BYTES)) return;
  m_poses.assign(poses, NxMat34());
  for (NxMat34& pose : m_poses)
    if (!ReadPose(kStream, pose)) return;
  // The body's ID. Link IDs are only collected in this pass; the objects are resolved in
  // LinkFromStream.
  kStream.ReadLinkID();
  if (!kStream.ReadValue(m_density) || !kStream.ReadValue(m_flags) || !kStream.ReadValue(m_group)) return;
  kStream.ReadMultipleLinkIDs();
  kStream.ReadLinkID();
  kStream.ReadLinkID();
  kStream.ReadLinkID();
}

// IDs come back in the order LoadFromStream read them: body, shapes, parent, source, destination.
// Changing the order in one method alone would attach objects to the wrong members.
void NiPhysXActorDesc::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_body = kStream.ResolveLinkIDAs<NiPhysXBodyDesc>();
  m_shapes.assign(kStream.GetNumberOfLinkIDs(), nullptr);
  for (NiPointer<NiPhysXShapeDesc>& shape : m_shapes) shape = kStream.ResolveLinkIDAs<NiPhysXShapeDesc>();
  m_parent = kStream.ResolveLinkIDAs<NiPhysXActorDesc>();
  m_source = kStream.ResolveLinkIDAs<NiPhysXRigidBodySrc>();
  m_dest = kStream.ResolveLinkIDAs<NiPhysXRigidBodyDest>();
}

bool NiPhysXActorDesc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_name);
  if (m_body) m_body->RegisterForSave(kStream);
  for (NiPhysXShapeDesc* shape : m_shapes)
    if (shape) shape->RegisterForSave(kStream);
  if (m_parent) m_parent->RegisterForSave(kStream);
  if (m_source) m_source->RegisterForSave(kStream);
  if (m_dest) m_dest->RegisterForSave(kStream);
  return true;
}

// The field order is the file format and has to match LoadFromStream, with each count written
// ahead of its elements.
void NiPhysXActorDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_name);
  kStream.WriteValue(GetStateCount());
  for (const NxMat34& pose : m_poses) WritePose(kStream, pose);
  kStream.SaveLinkID(m_body);
  kStream.WriteValue(m_density);
  kStream.WriteValue(m_flags);
  kStream.WriteValue(m_group);
  kStream.WriteValue(static_cast<uint32_t>(m_shapes.size()));
  for (NiPhysXShapeDesc* shape : m_shapes) kStream.SaveLinkID(shape);
  kStream.SaveLinkID(m_parent);
  kStream.SaveLinkID(m_source);
  kStream.SaveLinkID(m_dest);
}

// Compares the cheap values and both list sizes first, so the loops can index the two lists
// together. The live actor and the built descriptions take no part.
bool NiPhysXActorDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXActorDesc*>(pkOther);
  if (m_name != o->m_name || m_poses.size() != o->m_poses.size() || !BothOrNeitherEqual<NiObject>(m_body, o->m_body) ||
      m_density != o->m_density || m_flags != o->m_flags || m_group != o->m_group ||
      m_shapes.size() != o->m_shapes.size())
    return false;
  for (size_t i = 0; i < m_poses.size(); ++i)
    if (!(m_poses[i] == o->m_poses[i])) return false;
  for (size_t i = 0; i < m_shapes.size(); ++i)
    if (!BothOrNeitherEqual<NiObject>(m_shapes[i], o->m_shapes[i])) return false;
  return BothOrNeitherEqual<NiObject>(m_parent, o->m_parent) && BothOrNeitherEqual<NiObject>(m_source, o->m_source) &&
         BothOrNeitherEqual<NiObject>(m_dest, o->m_dest);
}

bool NiPhysXActorDesc::ToActorDesc(NxActorDesc& desc, uint32_t state, const NxMat34& transform, bool keepMeshes) {
  if (state >= GetStateCount()) return false;
  // Frees what an earlier call built, so a description filled by that call must no longer be in
  // use.
  ReleaseBuilt(desc);
  desc.name = m_name;
  // The stored pose applies first, then the caller's transform.
  desc.globalPose = transform * m_poses[state];
  desc.body = nullptr;
  desc.density = m_density;
  if (m_body) {
    m_builtBody = std::make_unique<NxBodyDesc>();
    // A body without velocity states still gives its settings.
    if (!m_body->ToBodyDesc(*m_builtBody, state, transform.M)) *m_builtBody = m_body->GetBody();
    desc.body = m_builtBody.get();
    // A body that brings its own mass overrides the density: mass 5 with density 2 goes out as
    // mass 5, density 0. With mass 0 the stored density stays.
    if (m_builtBody->mass > 0) desc.density = 0;
  }
  desc.flags = m_flags;
  desc.group = m_group;
  for (NiPhysXShapeDesc* shape : m_shapes) {
    if (!shape) continue;
    std::unique_ptr<NxShapeDesc> built;
    switch (shape->GetKind()) {
      case NX_SHAPE_PLANE: {
        auto plane = std::make_unique<NxPlaneShapeDesc>();
        shape->ToPlaneDesc(*plane);
        built = std::move(plane);
        break;
      }
      case NX_SHAPE_SPHERE: {
        auto sphere = std::make_unique<NxSphereShapeDesc>();
        shape->ToSphereDesc(*sphere);
        built = std::move(sphere);
        break;
      }
      case NX_SHAPE_BOX: {
        auto box = std::make_unique<NxBoxShapeDesc>();
        shape->ToBoxDesc(*box);
        built = std::move(box);
        break;
      }
      case NX_SHAPE_CAPSULE: {
        auto capsule = std::make_unique<NxCapsuleShapeDesc>();
        shape->ToCapsuleDesc(*capsule);
        built = std::move(capsule);
        break;
      }
      case NX_SHAPE_CONVEX: {
        auto convex = std::make_unique<NxConvexShapeDesc>();
        shape->ToConvexDesc(*convex, keepMeshes);
        built = std::move(convex);
        break;
      }
      case NX_SHAPE_MESH: {
        auto mesh = std::make_unique<NxTriangleMeshShapeDesc>();
        shape->ToTriangleMeshDesc(*mesh, keepMeshes);
        built = std::move(mesh);
        break;
      }
      // Continues the shape loop, not just the switch, so a shape of another kind is left out and
      // no null is pushed.
      default:
        continue;
    }
    // The raw pointer is taken before ownership moves. The description stays at its heap address
    // through the move and through later growth of m_builtShapes.
    desc.shapes.push_back(built.get());
    m_builtShapes.push_back(std::move(built));
  }
  return true;
}

// Clears the description's raw pointers before freeing what they point at. Pass the same
// description that ToActorDesc filled.
void NiPhysXActorDesc::ReleaseBuilt(NxActorDesc& desc) {
  desc.shapes.clear();
  desc.body = nullptr;
  m_builtShapes.clear();
  m_builtBody.reset();
}

// Builds state 0 only for the test and frees it again; without any stored pose the result is
// false.
bool NiPhysXActorDesc::IsValid() {
  NxActorDesc desc;
  bool valid = ToActorDesc(desc, 0, NxMat34(), true) && desc.isValid();
  ReleaseBuilt(desc);
  return valid;
}

NxActor* NiPhysXActorDesc::CreateActor(NxScene& scene, uint32_t state, const NxMat34& transform, bool keepMeshes,
                                       const MaterialRemap* remap) {
  NxActorDesc desc;
  bool built = ToActorDesc(desc, state, transform, keepMeshes);
  // When the build failed the list is empty and nothing happens here. Otherwise an index found in
  // the map is replaced, so with 3 mapped to 7 a shape using 3 gets 7, and unlisted indices stay.
  // Only the temporary descriptions change, never the stored shapes.
  for (NxShapeDesc* shape : desc.shapes) {
    auto mapped = remap ? remap->find(shape->materialIndex) : MaterialRemap::const_iterator();
    if (remap && mapped != remap->end()) shape->materialIndex = mapped->second;
  }
  m_actor = built ? scene.createActor(desc) : nullptr;
  // Has to follow createActor, which reads the body and shapes through the description's pointers.
  ReleaseBuilt(desc);
  return m_actor;
}

// The source and destination are detached and switched off even when there is no live actor to
// release.
void NiPhysXActorDesc::RemoveActor(NxScene& scene) {
  if (m_actor) scene.releaseActor(*m_actor);
  m_actor = nullptr;
  if (m_source) {
    m_source->SetTarget(nullptr);
    m_source->SetActive(false);
  }
  if (m_dest) {
    m_dest->SetActor(nullptr);
    m_dest->SetActive(false);
  }
}

void NiPhysXActorDesc::SetPose(uint32_t state, const NxMat34& pose) {
  // Grows the list to reach the state: with 2 poses, setting state 4 makes 5, and slots 2 and 3
  // hold default poses.
  if (state >= m_poses.size()) m_poses.resize(state + 1);
  m_poses[state] = pose;
}

uint32_t NiPhysXActorDesc::AddState(const NxMat34& transform) {
  if (!m_actor) return 0;
  // The count before adding is the new index, so SetPose appends exactly one pose.
  uint32_t index = GetStateCount();
  SetPose(index, transform * m_actor->getGlobalPose());
  if (m_body) m_body->AddStateFromActor(*m_actor, transform.M);
  return index;
}

// The result reports the body's update. For an actor without a body the pose is still overwritten
// although false is returned.
bool NiPhysXActorDesc::UpdateState(uint32_t state, const NxMat34& transform) {
  if (!m_actor || state >= GetStateCount()) return false;
  m_poses[state] = transform * m_actor->getGlobalPose();
  return m_body && m_body->UpdateStateFromActor(*m_actor, state, transform.M);
}

// To undo a capture, pass the inverse of the transform used then: a pose stored as T * P comes
// back as P when this transform is the inverse of T. The isDynamic test comes before readBodyFlag
// because body flags exist only on dynamic actors.
void NiPhysXActorDesc::RestoreState(uint32_t state, const NxMat34& transform) {
  if (!m_actor || !m_actor->isDynamic() || m_actor->readBodyFlag(NX_BF_KINEMATIC) || state >= GetStateCount())
    return;
  m_actor->setGlobalPose(transform * m_poses[state]);
  if (m_body) m_body->RestoreStateToActor(*m_actor, state, transform.M);
}

// Starts the description over with a single default pose as state 0. The live actor is forgotten,
// not released, and the parent, source and destination are kept.
void NiPhysXActorDesc::SetDescription(const NiFixedString& name, float density, uint32_t flags, uint16_t group,
                                      NiPhysXBodyDesc* body, const std::vector<NiPointer<NiPhysXShapeDesc>>& shapes) {
  m_actor = nullptr;
  m_name = name;
  m_density = density;
  m_flags = flags;
  m_group = group;
  m_body = body;
  m_poses.assign(1, NxMat34());
  m_shapes = shapes;
}
