/*
 * Builds an actor lazily in UpdateFrame and keeps it in step with properties that may come from a
 * chain of masters. The value fields have two roles: with the own bit set they are this
 * component's setting, otherwise they are a copy of the inherited value the current actor was
 * built with. Getters therefore read through Owner, while UpdateFrame compares Owner's values with
 * the local copies to decide on a rebuild or a sequence change. Setters for the path and
 * accumulation just drop the actor, and the next UpdateFrame loads another through the store.
 * CreateNames must run before any property is looked up by name.
 */
#include "engine/entity/NiActorComponent.h"

#include "engine/animation/NiControllerManager.h"
#include "engine/entity/NiExternalAssetDispatcher.h"
#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityTransform.h"
#include "engine/entity/NiParamsKFM.h"
#include "engine/entity/NiRenderContext.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCullingProcess.h"

NiFixedString NiActorComponent::CLASS_NAME, NiActorComponent::COMPONENT_NAME, NiActorComponent::KFM_FILE_PATH,
    NiActorComponent::ACTIVE_SEQUENCE_ID, NiActorComponent::ACCUMULATE_TRANSFORMS, NiActorComponent::SEQUENCE_IDS,
    NiActorComponent::SEQUENCE_NAMES;
// {14617B26-8A50-4437-AB18-2702A02A4BED} in memory order.
const NiTemplateId NiActorComponent::TEMPLATE_ID = {
    {0x26, 0x7B, 0x61, 0x14, 0x50, 0x8A, 0x37, 0x44, 0xAB, 0x18, 0x27, 0x02, 0xA0, 0x2A, 0x4B, 0xED}};

namespace {
// One table shared by all instances; it is empty before CreateNames and after ReleaseNames.
std::vector<NiPropertyInfo> g_actorProperties;
}

void NiActorComponent::CreateNames() {
  CLASS_NAME = "NiActorComponent";
  COMPONENT_NAME = "Actor";
  KFM_FILE_PATH = "KFM File Path";
  ACTIVE_SEQUENCE_ID = "Active Sequence ID";
  ACCUMULATE_TRANSFORMS = "Accumulate Transforms";
  SEQUENCE_IDS = "Sequence IDs";
  SEQUENCE_NAMES = "Sequence Names";
  g_actorProperties = {
      {KFM_FILE_PATH, NiEntityNames::STRING, "The path to a KFM file to use for the actor.", "KFM Filename"},
      {ACTIVE_SEQUENCE_ID, NiEntityNames::UNSIGNED_INTEGER, "The currently active sequence ID for the actor.",
       "Sequence ID"},
      {ACCUMULATE_TRANSFORMS, NiEntityNames::BOOLEAN,
       "Indicates whether or not the actor accumulates transformations on its accumulation root."},
      {SEQUENCE_IDS, NiEntityNames::UNSIGNED_INTEGER, nullptr},
      {SEQUENCE_NAMES, NiEntityNames::STRING, nullptr},
      {NiEntityNames::SCENE_ROOT_POINTER, NiEntityNames::NIOBJECT_POINTER, nullptr}};
  // The flags go by row position: rows 0 to 2 are the inheritable ones, rows 3 to 5 are read-only,
  // and rows 3 and 4 are collections. Reordering the table means changing these indexes too, and a
  // new inheritable row also needs a bit in OwnBit.
  for (size_t i = 0; i < 3; ++i) g_actorProperties[i].inheritable = true;
  g_actorProperties[0].assetPath = true;
  for (size_t i = 3; i < 6; ++i) g_actorProperties[i].readOnly = true;
  g_actorProperties[3].collection = true;
  g_actorProperties[4].collection = true;
}

void NiActorComponent::ReleaseNames() {
  g_actorProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &KFM_FILE_PATH, &ACTIVE_SEQUENCE_ID,
                              &ACCUMULATE_TRANSFORMS, &SEQUENCE_IDS, &SEQUENCE_NAMES})
    *name = NiFixedString();
}

NiActorComponent::NiActorComponent(NiActorComponent* master) : m_master(master) {}

NiActorComponent::~NiActorComponent() = default;

const std::vector<NiPropertyInfo>& NiActorComponent::Properties() const { return g_actorProperties; }

void NiActorComponent::GetRequiredPropertyNames(PropertyNameList& names) { NiEntityTransform::AddNames(names); }

// A result of 0 makes the callers treat the property as one that can be neither reverted, made own
// nor saved.
uint8_t NiActorComponent::OwnBit(const NiFixedString& name) {
  return name == KFM_FILE_PATH           ? PATH_OWN
         : name == ACTIVE_SEQUENCE_ID    ? SEQUENCE_OWN
         : name == ACCUMULATE_TRANSFORMS ? ACCUMULATE_OWN
                                         : 0;
}

// Intermediate components without the bit are passed over, since their fields may hold outdated
// copies. With no master the walk ends at this component even if the bit is clear, which yields
// the defaults. The loop ends because SetMaster refuses cycles.
const NiActorComponent& NiActorComponent::Owner(uint8_t ownBit) const {
  const NiActorComponent* walk = this;
  while (!(walk->m_flags & ownBit) && walk->m_master) walk = walk->m_master;
  return *walk;
}

NiControllerSequence* NiActorComponent::SequenceAt(uint32_t index) const {
  NiControllerManager* controllers = m_actorManager ? m_actorManager->GetControllerManager() : nullptr;
  return controllers && index < controllers->GetSequenceCount() ? controllers->GetSequenceAt(index) : nullptr;
}

// The two collections follow the built actor, so they have 0 elements until UpdateFrame has
// created one; any other name counts as a single value.
uint32_t NiActorComponent::ElementCount(const NiFixedString& name) const {
  if (name != SEQUENCE_IDS && name != SEQUENCE_NAMES) return 1;
  NiControllerManager* controllers = m_actorManager ? m_actorManager->GetControllerManager() : nullptr;
  return controllers ? controllers->GetSequenceCount() : 0;
}

void NiActorComponent::SetActiveSequenceID(uint32_t id) {
  if (id == m_activeSequence) return;
  // Storing the id together with the new target keeps the next UpdateFrame from seeing a
  // difference and setting the target a second time.
  m_activeSequence = id;
  if (m_actorManager) {
    m_actorManager->Reset();
    m_actorManager->SetTargetAnimation(id);
  }
  m_flags |= SEQUENCE_OWN;
}

// Expects m_path, m_accumulate and m_activeSequence to be up to date and m_actorManager to be
// null, as UpdateFrame leaves them.
bool NiActorComponent::Build(NiPropertyInterface* parent, NiEntityErrorInterface* errors, NiExternalAssetDispatcher* store) {
  NiParamsKFM request;
  request.SetAccumulateTransforms(m_accumulate);
  request.SetAssetPath(m_path);
  if (store->RegisterAndLoad(&request) && store->Retrieve(&request)) m_actorManager = request.GetActorManager();
  // Because the pointer was null on entry, this one test covers a failed load, a failed retrieval
  // and a request that came back without an actor.
  if (!m_actorManager) {
    // The flag stops UpdateFrame from loading, and reporting, the same bad file again every frame.
    m_flags |= BUILD_FAILED;
    if (errors) {
      errors->ReportError("The actor manager could not be created from the specified KFM file.", m_path,
                          parent ? parent->GetName() : NiFixedString(), KFM_FILE_PATH);
    }
    return false;
  }
  NiAVObject* root = m_actorManager->GetNIFRoot();
  root->Update(0.0f, true);
  root->RefreshModelBound();
  root->UpdateProperties();
  root->UpdateEffects();
  m_actorManager->SetTargetAnimation(m_activeSequence);
  return true;
}

void NiActorComponent::UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                                   NiExternalAssetDispatcher* store) {
  const NiFixedString& path = Owner(PATH_OWN).m_path;
  bool accumulate = Owner(ACCUMULATE_OWN).m_accumulate;
  // The local copies describe what the last build used, so a difference means that a master's
  // value or the chain itself has changed.
  bool same = path == m_path && accumulate == m_accumulate;
  if (!same || !m_actorManager) {
    // A failed build is repeated only after the path or accumulation differs, or after a setter
    // has cleared the flag.
    if (same && (m_flags & BUILD_FAILED)) return;
    m_path = path;
    // The sequence is taken over before Build, which makes it the new actor's first target.
    m_activeSequence = Owner(SEQUENCE_OWN).m_activeSequence;
    m_accumulate = accumulate;
    m_actorManager = nullptr;
    // Leaving here sets no failure flag: a missing path or store is not treated as a failed build.
    if (!m_path.Exists() || !store || !store->GetRegistry()) return;
    if (!Build(parent, errors, store)) return;
  }
  NiAVObject* root = m_actorManager->GetNIFRoot();
  // The entity's transform is applied before the root is updated below, so that update already
  // works with the new placement.
  NiEntityTransform::Result placed =
      parent && root ? NiEntityTransform::Apply(*parent, *root, errors) : NiEntityTransform::MISSING;
  uint32_t active = Owner(SEQUENCE_OWN).m_activeSequence;
  // After a rebuild the two ids are equal, so this handles only a sequence change on an actor that
  // is kept.
  if (active != m_activeSequence) {
    m_actorManager->SetTargetAnimation(active);
    m_activeSequence = active;
  }
  m_actorManager->Update(time);
  if (!root) return;
  // A full update is made only when the placement changed; otherwise the selective update is
  // enough.
  if (placed == NiEntityTransform::CHANGED)
    root->Update(time, true);
  else
    root->UpdateSelected(time);
}

void NiActorComponent::AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface*) {
  if (m_actorManager && context.m_pkCullingProcess) {
    context.m_pkCullingProcess->Process(context.m_pkCamera, m_actorManager->GetNIFRoot(),
                                        context.m_pkCullingProcess->GetVisibleSet());
  }
}

// The return value tells whether the property exists; canRevert holds the answer and is left
// untouched for an unknown name.
bool NiActorComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Find(name)) return false;
  canRevert = m_master && (m_flags & OwnBit(name));
  return true;
}

bool NiActorComponent::RevertProperty(const NiFixedString& name) {
  bool canRevert = false;
  if (!CanRevertProperty(name, canRevert) || !canRevert) return false;
  // Only the bit goes. Getters show the inherited value at once, and the next UpdateFrame compares
  // it with the local copy and rebuilds if needed.
  m_flags &= static_cast<uint8_t>(~OwnBit(name));
  return true;
}

bool NiActorComponent::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  if (!Find(name)) return false;
  uint8_t bit = OwnBit(name);
  madeOwn = bit && m_master && !(m_flags & bit);
  // No value is copied here: the local field becomes the setting, and UpdateFrame is what
  // refreshes that field from the owner.
  if (madeOwn) m_flags |= bit;
  return true;
}

bool NiActorComponent::IsPropertyOwn(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  uint8_t bit = OwnBit(name);
  // Without a master everything counts as own, even with the bits clear; so do properties that
  // cannot be inherited.
  value = !bit || !m_master || (m_flags & bit);
  return true;
}

bool NiActorComponent::IsPropertySaved(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  bool own = false;
  IsPropertyOwn(name, own);
  value = OwnBit(name) && own;
  return true;
}

bool NiActorComponent::GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) {
  if (name == KFM_FILE_PATH && index == 0) {
    value = Owner(PATH_OWN).m_path;
    return true;
  }
  NiControllerSequence* sequence = name == SEQUENCE_NAMES ? SequenceAt(index) : nullptr;
  if (!sequence) return false;
  value = sequence->GetName();
  return true;
}

bool NiActorComponent::GetUnsignedInt(const NiFixedString& name, uint32_t& value, uint32_t index) {
  if (name == ACTIVE_SEQUENCE_ID && index == 0) {
    value = Owner(SEQUENCE_OWN).m_activeSequence;
    return true;
  }
  NiControllerSequence* sequence = name == SEQUENCE_IDS ? SequenceAt(index) : nullptr;
  if (!sequence) return false;
  // A sequence was found, so m_actorManager cannot be null here. The index is a slot in the
  // controller manager, while the id is looked up by the sequence's name.
  value = m_actorManager->FindSequenceID(sequence->GetName());
  return true;
}

bool NiActorComponent::GetBool(const NiFixedString& name, bool& value, uint32_t index) {
  if (name != ACCUMULATE_TRANSFORMS || index != 0) return false;
  value = Owner(ACCUMULATE_OWN).m_accumulate;
  return true;
}

bool NiActorComponent::GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) {
  if (name != NiEntityNames::SCENE_ROOT_POINTER || index != 0) return false;
  // Before an actor is built the call still succeeds, with a null pointer as the value.
  value = m_actorManager ? m_actorManager->GetNIFRoot() : nullptr;
  return true;
}

bool NiActorComponent::SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) {
  if (name != KFM_FILE_PATH || index != 0) return false;
  if (value == m_path) return true;
  m_path = value;
  m_actorManager = nullptr;
  // The id referred to the previous file's sequences, so it is not carried over to the new path.
  m_activeSequence = NO_SEQUENCE;
  // Clearing the failure lets the next UpdateFrame try again: flags 0x1 become (0x1 | 0x2) & ~0x1
  // = 0x2.
  m_flags = static_cast<uint8_t>((m_flags | PATH_OWN) & ~BUILD_FAILED);
  return true;
}

bool NiActorComponent::SetUnsignedInt(const NiFixedString& name, uint32_t value, uint32_t index) {
  if (name != ACTIVE_SEQUENCE_ID || index != 0) return false;
  SetActiveSequenceID(value);
  return true;
}

bool NiActorComponent::SetBool(const NiFixedString& name, bool value, uint32_t index) {
  if (name != ACCUMULATE_TRANSFORMS || index != 0) return false;
  if (value == m_accumulate) return true;
  m_accumulate = value;
  // The accumulation setting reaches the actor only through the load request in Build, so a change
  // needs a new actor; the active sequence is kept.
  m_actorManager = nullptr;
  m_flags = static_cast<uint8_t>((m_flags | ACCUMULATE_OWN) & ~BUILD_FAILED);
  return true;
}

NiComponentInterface* NiActorComponent::Clone(bool inherit) {
  // The child starts with no own bits and so takes all three inheritable values from this
  // component.
  if (inherit) return new NiActorComponent(this);
  auto* clone = new NiActorComponent(m_master);
  // The copy shares the master and takes over the flags, a failed build included. The actor is not
  // shared; the copy gets its own in UpdateFrame.
  clone->m_flags = m_flags;
  clone->m_path = m_path;
  clone->m_activeSequence = m_activeSequence;
  clone->m_accumulate = m_accumulate;
  return clone;
}

void NiActorComponent::SetMaster(NiComponentInterface* master) {
  auto* actor = dynamic_cast<NiActorComponent*>(master);
  // Starting at the new master itself also refuses this component as its own master. A cycle would
  // make Owner loop forever.
  for (NiActorComponent* walk = actor; walk; walk = walk->m_master)
    if (walk == this) return;
  // A null master, or one of another type, detaches the component. This must precede the
  // assignment, because MakePropertyOwn sets a bit only while there is a master.
  if (!actor) MakeEveryPropertyOwn();
  m_master = actor;
}
