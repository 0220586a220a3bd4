/*
 * Drives an effect instance through its life. UpdateParticle works out the time since the first
 * update, lets the subclass decide whether the effect is over, then runs the processors, which sit
 * in one slot per type. A template takes its settings from ApplyDefinition, SetOptions can
 * override some of them, and clones receive them through CopyParticleMembers. The static helpers
 * at the end walk a scene to change its controllers.
 */
#include "client/world/effects/QdParticle.h"

#include <tinyxml.h>

#include <deque>

#include "base/util/NeutralRegistry.h"
#include "client/world/effects/QdParticleProcessor.h"
#include "client/world/effects/QdParticleProcessorAutoGround.h"
#include "client/world/effects/QdParticleProcessorSound.h"
#include "client/world/effects/QdParticleProcessorSpriteAnimation.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/objects/ClientServices.h"
#include "engine/particles/NiPSysModifierCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiTimeController.h"

NiImplementTypeRecord(QdParticle, NiNode);

QdParticle::AppTimeSource QdParticle::ms_pfnAppAccumTime = nullptr;

QdParticle::QdParticle() : NiNode(0), m_kProcessors(PROCESSOR_SLOTS) {}

QdParticle::~QdParticle() = default;

bool QdParticle::UpdateParticle(float fTime, float fFrameTime) {
  // A start time of -1 means not started. If the first call comes at 12.0, the elapsed time is 0
  // then and 0.5 at 12.5.
  if (m_fStartTime == -1.0f) m_fStartTime = fTime;
  m_fElapsedTime = fTime - m_fStartTime;
  // Needs the elapsed time from the line above. The processors still run in the frame in which the
  // effect finishes.
  CheckFinished(fTime, fFrameTime);
  bool bChanged = false;
  RunProcessors(fTime, fFrameTime, bChanged);
  // Transforms the processors set reach the world data at once.
  if (bChanged) Update(fTime, false);
  return true;
}

void QdParticle::RunProcessors(float fTime, float fFrameTime, bool& bChanged) {
  // The tint factors of one frame multiply together; none carries over.
  SetTintColor(NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
  for (int32_t i = 0; i < PROCESSOR_SLOTS; ++i) {
    // The local reference keeps the processor alive if its own Process call empties or refills the
    // slot.
    NiPointer<QdParticleProcessor> spProcessor = m_kProcessors[i];
    if (!spProcessor) continue;
    bChanged |= spProcessor->Process(this, fTime, fFrameTime);
    // The slot is compared again so that a processor put there during Process is not thrown away
    // with the finished one.
    if (spProcessor->IsDone() && m_kProcessors[i] == spProcessor) m_kProcessors[i] = nullptr;
  }
}

void QdParticle::CheckFinished(float, float) {}

// Changes only the settings whose bit is in the mask; the unnamed float is ignored.
void QdParticle::SetOptions(uint32_t uiMask, float fScale, bool bLoop, bool bZTest, float, bool bAutoGround,
                            bool bUseAppAccumTime, bool bNoFollowParentRotation) {
  if (uiMask & OPTION_SCALE) {
    // Multiplies the present scale instead of replacing it: a scale of 2 with a factor of 1.5
    // becomes 3, and a second such call makes it 4.5.
    SetScale(GetScale() * fScale);
    m_fScale = GetScale();
  }
  if (uiMask & OPTION_LOOP) m_bLoop = bLoop;
  if (uiMask & OPTION_Z_TEST) m_bZTest = bZTest;
  if (uiMask & OPTION_AUTO_GROUND) SetAutoGround(bAutoGround);
  if (uiMask & OPTION_APP_ACCUM_TIME) m_bUseAppAccumTime = bUseAppAccumTime;
  if (uiMask & OPTION_NO_FOLLOW_PARENT_ROTATION) m_bNoFollowParentRotation = bNoFollowParentRotation;
}

void QdParticle::ApplyDefinition(const SEffectDef& kDef) {
  // The path doubles as the node's name, which QdNifParticle later searches for "colorshadow".
  SetName(NiFixedString(kDef.m_kPath.c_str()));
  SetScale(kDef.m_fScale);
  // Read back from the node, so the stored scale is the one the node holds.
  m_fScale = GetScale();
  m_bLoop = kDef.m_bLoop;
  m_bZTest = kDef.m_bZTest;
  m_bUseAppAccumTime = kDef.m_bUseAppAccumTime;
  m_bNoFollowParentRotation = kDef.m_bNoFollowParentRotation;
  SetAutoGround(kDef.m_bAutoGround);
  SetSound(kDef.m_fSoundTime, kDef.m_kSoundID);
  SetSpriteAnimation(kDef.m_kSpriteXml);
  SetAliveTime(kDef.m_fAliveTime);
}

void QdParticle::SetAliveTime(float fTime) {
  // Zero means no count-down is given; one that was set earlier stays in force.
  if (fTime == 0.0f) return;
  m_bUseAliveTime = true;
  m_fAliveTime = fTime;
}

void QdParticle::AddProcessor(QdParticleProcessor* pkProcessor) {
  // Taking a reference first means that a new processor whose type has no slot is released on
  // return.
  NiPointer<QdParticleProcessor> spProcessor = pkProcessor;
  if (!spProcessor) return;
  const int32_t iType = spProcessor->GetProcessorType();
  // A processor of the same type that was there before is replaced.
  if (iType >= 0 && iType < PROCESSOR_SLOTS) m_kProcessors[iType] = spProcessor;
}

void QdParticle::RemoveProcessor(int32_t iType) {
  if (iType >= 0 && iType < PROCESSOR_SLOTS) m_kProcessors[iType] = nullptr;
}

QdParticleProcessor* QdParticle::GetProcessor(int32_t iType) const {
  return iType >= 0 && iType < PROCESSOR_SLOTS ? static_cast<QdParticleProcessor*>(m_kProcessors[iType]) : nullptr;
}

void QdParticle::SetAutoGround(bool bOn) {
  if (bOn) {
    AddProcessor(new QdParticleProcessorAutoGround);
  } else {
    RemoveProcessor(PROCESSOR_AUTO_GROUND);
  }
}

void QdParticle::SetSound(float fPlayTime, const std::string& kSoundID) {
  // Zero is a valid play time. A negative time or an empty ID also takes away a sound set earlier.
  if (fPlayTime >= 0.0f && !kSoundID.empty()) {
    AddProcessor(new QdParticleProcessorSound(fPlayTime, kSoundID));
  } else {
    RemoveProcessor(PROCESSOR_SOUND);
  }
}

void QdParticle::SetSpriteAnimation(const std::string& kPath) {
  if (kPath.empty()) {
    RemoveProcessor(PROCESSOR_SPRITE_ANIMATION);
    return;
  }
  auto* pkSprite = new QdParticleProcessorSpriteAnimation(this);
  // The slot keeps the processor even when the file cannot be loaded; ParseXml is then not called.
  AddProcessor(pkSprite);
  TiXmlDocument kDocument;
  if (client::LoadXmlFile(kDocument, kPath)) pkSprite->ParseXml(kDocument.RootElement());
}

void QdParticle::UpdateDown(float fTime, bool bUpdateControllers) {
  // The replaced time is what the base class gets for the nodes below. UpdateParticle's elapsed
  // time still follows the time passed to it.
  if (m_bUseAppAccumTime && ms_pfnAppAccumTime) fTime = ms_pfnAppAccumTime();
  NiNode::UpdateDown(fTime, bUpdateControllers);
}

// Shared by the subclasses' CreateClone. The start time and finished state are not copied here, so
// a template's progress is not handed on.
void QdParticle::CopyParticleMembers(QdParticle* pkClone, NiCloneContext& kContext) {
  CopyMembers(pkClone, kContext);
  pkClone->m_kID = m_kID;
  pkClone->m_bLoop = m_bLoop;
  pkClone->m_bZTest = m_bZTest;
  pkClone->m_bUseAppAccumTime = m_bUseAppAccumTime;
  pkClone->m_bNoFollowParentRotation = m_bNoFollowParentRotation;
  pkClone->m_fScale = m_fScale;
  pkClone->m_fElapsedTime = 0.0f;
  // The definition's alive time ends every instance, looping ones too.
  pkClone->m_bUseAliveTime = m_bUseAliveTime;
  pkClone->m_fAliveTime = m_fAliveTime;
  for (const NiPointer<QdParticleProcessor>& spProcessor : m_kProcessors) {
    // Each instance gets processors of its own, and AddProcessor files them by type.
    if (spProcessor) pkClone->AddProcessor(static_cast<QdParticleProcessor*>(spProcessor->CreateClone(kContext)));
  }
}

void QdParticle::ProcessClone(NiCloneContext& kContext) {
  NiNode::ProcessClone(kContext);
  for (const NiPointer<QdParticleProcessor>& spProcessor : m_kProcessors) {
    // Processors sit in their own slots and not among the node's children, so the second cloning
    // pass is handed to them here.
    if (spProcessor) spProcessor->ProcessClone(kContext);
  }
}

// Sets the frequency on the object's own controllers, then on those of its properties and
// children. Empty child slots come in as null and end at the first test.
void QdParticle::SetControllerFrequencyRecursive(NiObjectNET* pkObject, float fFrequency) {
  if (!pkObject) return;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController;
       pkController = pkController->GetNext())
    pkController->SetFrequency(fFrequency);
  auto* pkAVObject = NiDynamicCast<NiAVObject>(pkObject);
  if (!pkAVObject) return;
  const NiAVObject::PropertyList& kProperties = pkAVObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos))
    SetControllerFrequencyRecursive(kProperties.Get(kPos), fFrequency);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkAVObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
      SetControllerFrequencyRecursive(pkNode->GetAt(i), fFrequency);
  }
}

void QdParticle::SetPSysControllersActive(NiAVObject* pkObject, bool bActive) {
  std::vector<NiParticleSystem*> kSystems;
  CollectParticleSystems(pkObject, kSystems);
  for (NiParticleSystem* pkSystem : kSystems) {
    for (NiTimeController* pkController = pkSystem->GetControllers(); pkController;
         pkController = pkController->GetNext()) {
      // Other controllers on the particle system keep their state.
      if (NiIsKindOf(&NiPSysModifierCtlr::ms_kTypeRecord, pkController)) pkController->SetActive(bActive);
    }
  }
}

// Walks the tree breadth first with a queue, so parents are listed before their children. Results
// are appended, and kList is not cleared first.
void QdParticle::CollectParticleSystems(NiAVObject* pkRoot, std::vector<NiParticleSystem*>& kList) {
  std::deque<NiAVObject*> kQueue;
  if (pkRoot) kQueue.push_back(pkRoot);
  while (!kQueue.empty()) {
    NiAVObject* pkObject = kQueue.front();
    kQueue.pop_front();
    if (auto* pkSystem = NiDynamicCast<NiParticleSystem>(pkObject)) kList.push_back(pkSystem);
    if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
      for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
        if (NiAVObject* pkChild = pkNode->GetAt(i)) kQueue.push_back(pkChild);
      }
    }
  }
}

NEUTRAL_HOOK(QdParticle, SetAppAccumTimeSource, [] { return QdParticle::GetAppAccumTimeSource() != nullptr; });
