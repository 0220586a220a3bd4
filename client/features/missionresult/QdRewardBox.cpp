/*
 * Loads the cube's model from the actor pool and moves it by the world's accumulated time.
 * SetState stamps the time of a change, picks the sequence and attaches or detaches the selection
 * effect; Update, called once per frame, turns those times into bob, spin and sound before it
 * refreshes the model for Draw. Parts are found by node name: "cube" turns and carries the effect,
 * "center" takes the hits.
 */
#include "client/features/missionresult/QdRewardBox.h"

#include <cmath>

#include "client/actor/QdAMPool2.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiActorManager.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMath.h"

namespace {

constexpr int kRewardBoxAssertChannel = 16;
// The pool's load flag of the cube's file.
constexpr int32_t kRewardBoxLoadFlag = 2;
constexpr const char* kRewardBoxSelection = "e_ef_RewardBox_Select";
constexpr float kRewardBoxSelectionScale = 0.7f;
constexpr float kRewardBoxSpinSpeed = 0.7f;
constexpr float kRewardBoxBobLift = 2.9f;
// About 4.14 radians per second, so one full bob lasts about 1.52 s.
constexpr float kRewardBoxBobRate = 13.0f / NI_PI;
// A chosen cube sounds every 4.4 s, the first time 2 s after the choice.
constexpr float kRewardBoxSoundPeriod = 4.4f;
constexpr float kRewardBoxFirstSoundLead = 2.4f;

}  // namespace

QdRewardBox::QdRewardBox() {
  m_spActorManager = QdAMPool2::Instance().LoadActorManager(kModelPath, kRewardBoxLoadFlag, false);
  if (m_spActorManager != nullptr) m_spRoot = NiDynamicCast<NiNode>(m_spActorManager->GetNIFRoot());
  if (m_spRoot == nullptr) {
    NiLogger(kRewardBoxAssertChannel, "[ASSERT](%s-%d) m_pkNIFRoot\n", "QdRewardBox::QdRewardBox", __LINE__);
  } else {
    // The properties, effects and transforms of a loaded model must be brought up to date once
    // before it is first drawn.
    m_spRoot->UpdateProperties();
    m_spRoot->UpdateEffects();
    m_spRoot->Update(0.0f);
  }
  Reset();
}

QdRewardBox::~QdRewardBox() { Release(); }

void QdRewardBox::Reset() {
  // This must come before the fields below, because a change of state stamps m_fStateTime, which
  // is then cleared. The base position is left as it was.
  SetState(STATE_IDLE);
  m_fStateTime = 0.0f;
  m_fBobStart = 0.0f;
  m_fSpinAngle = 0.0f;
  SetCubeRotation(NiMatrix3::IDENTITY);
  m_bLanded = false;
  SetAnimation(kIdleSequence);
  m_kBobAxis = NiPoint3(0.0f, 0.0f, 1.0f);
}

// After this the null tests elsewhere make Update and Draw do nothing. The destructor may repeat
// the call without effect.
void QdRewardBox::Release() {
  m_spSelection = nullptr;
  m_spRoot = nullptr;
  m_spActorManager = nullptr;
}

NiAVObject* QdRewardBox::FindObject(const char* pcName) const {
  return m_spRoot != nullptr ? m_spRoot->FindByName(NiFixedString(pcName)) : nullptr;
}

NiAVObject* QdRewardBox::GetModelRoot() const { return m_spRoot; }

void QdRewardBox::SetAnimation(uint32_t uiSequence) {
  if (m_spActorManager != nullptr) m_spActorManager->SetTargetAnimation(uiSequence);
}

// A selection effect that cannot be made is neither attached nor detached.
void QdRewardBox::AttachSelection(bool bAttach) {
  // The effect is created on first need and held by m_spSelection, so it outlives a detach and is
  // reused for the next choice.
  if (m_spSelection == nullptr) {
    if (IResultWorld* pkWorld = ResultWorld())
      m_spSelection = pkWorld->CreateEffect(kRewardBoxSelection, kRewardBoxSelectionScale);
  }
  NiNode* pkCube = NiDynamicCast<NiNode>(FindObject("cube"));
  if (m_spSelection == nullptr || pkCube == nullptr) return;
  if (bAttach) {
    // The parent tests make repeated calls harmless: the effect is attached only while it has no
    // parent and detached only from this cube.
    if (m_spSelection->GetParent() == nullptr) pkCube->AttachChild(m_spSelection);
  } else if (m_spSelection->GetParent() == pkCube) {
    pkCube->DetachChild(m_spSelection);
  }
}

void QdRewardBox::SetState(int32_t iState) {
  const IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr || !pkWorld->IsLoaded() || m_spActorManager == nullptr || m_spRoot == nullptr) return;
  // Leaving before the time is stamped means that setting the same state every frame does not
  // restart the bob or the sound's wait.
  if (iState == m_iState) return;
  m_iState = iState;
  m_fStateTime = pkWorld->GetAccumTime();
  switch (iState) {
    case STATE_IDLE:
      m_spRoot->SetAppCulled(false);
      AttachSelection(false);
      break;
    case STATE_PLACED:
      SetAnimation(kIdleSequence);
      // Only being placed starts the bob. The plain, highlighted and chosen states keep this
      // start, so the cube does not jump between them.
      m_fBobStart = m_fStateTime;
      break;
    case STATE_PLAIN:
    case STATE_HIGHLIGHTED:
      SetAnimation(kIdleSequence);
      break;
    case STATE_CHOSEN:
      AttachSelection(true);
      // Moves the stamp back so the first wait is shorter: chosen at 100 s, the stamp is 97.6 and
      // the sound is due at 102 s.
      m_fStateTime -= kRewardBoxFirstSoundLead;
      SetAnimation(kIdleSequence);
      break;
    case STATE_OPENED:
      AttachSelection(false);
      SetAnimation(kOpenSequence);
      break;
    case STATE_DISCARDED:
      m_spRoot->SetAppCulled(true);
      break;
    default:
      break;
  }
}

float QdRewardBox::BobOffset(float fSeconds) {
  // Starts at 0, so the cube leaves its base without a jump, and peaks at 5.8 after about 0.76 s.
  return kRewardBoxBobLift * (1.0f - std::cos(fSeconds * kRewardBoxBobRate));
}

bool QdRewardBox::Update(float fAccumTime, float fFrameTime) {
  if (m_spActorManager == nullptr || m_spRoot == nullptr || m_iState == STATE_IDLE) return false;
  const bool bMoving = m_iState == STATE_PLACED || m_iState == STATE_PLAIN || m_iState == STATE_HIGHLIGHTED ||
                       m_iState == STATE_CHOSEN;
  if (bMoving) {
    // Computed from the base position each time, not added to the last one, so no error builds up.
    // A cube that has not landed is left where its owner puts it.
    if (m_bLanded) m_spRoot->SetTranslate(m_kBasePos + m_kBobAxis * BobOffset(fAccumTime - m_fBobStart));
    // A highlighted cube stops turning but keeps its angle, and goes on from there afterwards. A
    // frame of 0.02 s adds 0.014 to the angle.
    if (m_iState != STATE_HIGHLIGHTED) {
      m_fSpinAngle += kRewardBoxSpinSpeed * fFrameTime;
      NiMatrix3 kSpin;
      kSpin.SetAxisRotation(m_fSpinAngle, 0.0f, 0.0f, 1.0f);
      SetCubeRotation(kSpin);
    }
    if (m_iState == STATE_CHOSEN && fAccumTime - m_fStateTime >= kRewardBoxSoundPeriod) {
      IResultWorld* pkWorld = ResultWorld();
      // The time is stamped only when the sound was played, so a failed attempt is repeated on the
      // next frame.
      if (pkWorld != nullptr && pkWorld->PlaySoundAtPlayer("MSC_Rotate_Particle")) m_fStateTime = fAccumTime;
    }
  }
  m_spActorManager->Update(fAccumTime);
  m_spRoot->Update(fAccumTime);
  return true;
}

void QdRewardBox::Draw(QdRenderer* pkRenderer) {
  if (m_spRoot != nullptr && pkRenderer != nullptr) pkRenderer->CullAndDraw(m_spRoot);
}

void QdRewardBox::SetPosition(const NiPoint3& kPos) {
  m_kBasePos = kPos;
  if (m_spRoot != nullptr) m_spRoot->SetTranslate(kPos);
}

NiPoint3 QdRewardBox::GetPosition() const {
  // The world position dates from the model's last update and includes the bob, so a new
  // SetPosition shows here only after the next Update.
  return m_spRoot != nullptr ? m_spRoot->GetWorldTranslate() : NiPoint3(0.0f, 0.0f, 0.0f);
}

// Reads the root's rotation, whereas SetCubeRotation writes to the node named "cube".
NiMatrix3 QdRewardBox::GetRotation() const { return m_spRoot != nullptr ? m_spRoot->GetRotate() : NiMatrix3::IDENTITY; }

void QdRewardBox::SetCubeRotation(const NiMatrix3& kRotate) {
  if (NiAVObject* pkCube = FindObject("cube")) pkCube->SetRotate(kRotate);
}

bool QdRewardBox::HitTest(const NiPoint3& kOrigin, const NiPoint3& kDir) const {
  NiAVObject* pkCenter = FindObject("center");
  if (pkCenter == nullptr) return false;
  NiPick kPick;
  // Only what hangs under "center" can be hit; a model without that node is never hit.
  kPick.SetTarget(pkCenter);
  return kPick.PickObjects(kOrigin, kDir);
}
