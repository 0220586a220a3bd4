/*
 * Runs a dropped item box from its definition to its removal. SetOfferer stores the start point
 * and begins the fall, Update then advances the box by its state from drop to idle, and Catch
 * switches it to the chase after its owner. The anchor ties these steps together: the fall ends at
 * it, the bobbing swings over it and the chase starts from it. A box ends through ReserveRemove,
 * after which Update answers false. The world hooks and the effect creator are shared by all
 * boxes.
 */
#include "client/world/effects/QdDropBox.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "base/text/TextConvert.h"
#include "base/util/Random.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdCircleShadow.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdDropBox, QdIWorldObject);

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kChaseSeconds = 0.7f;
// The chase stops at 99 percent of its 0.7 seconds.
constexpr float kChaseEnd = 0.693f;
// The fall counts as finished this far above the anchor.
constexpr float kLandLift = 5.0f;
constexpr float kDropLift = 7.0f;
// The time units of a box's stay on the ground are milliseconds: the world's
// clock counts seconds, and 31000 of them would keep a box nobody takes for
// more than eight hours.
constexpr float kDropBoxExpiryMs = 31000.0f;
constexpr float kMsPerSecond = 1000.0f;

QdDropBox::WorldHooks g_kDropBoxHooks;

NiPointer<QdParticle> ManagerBoxEffect(const char* pcID, float fScale) {
  return QdParticleMan::Instance().GetScaledParticle(pcID, fScale);
}

// Never null, since SetEffectCreator puts the default back for null; CreateEffect therefore calls
// it without a test.
QdDropBox::EffectCreator g_pfnBoxEffectCreator = &ManagerBoxEffect;

struct KindSounds {
  const char* pcDrop;
  const char* pcCatch;
};

// Indexed by ItemKind, so the rows must stay in the order of that enum.
const KindSounds kKindSounds[] = {{"Drop_Coin", "Catch_Coin"},
                                  {"Drop_ETC", "Catch_ETC"},
                                  {"Drop_UseItem", "Catch_UseItem"},
                                  {"Drop_Weapon", "Catch_Weapon"}};

}  // namespace

void QdDropBox::SetWorldHooks(const WorldHooks& kHooks) { g_kDropBoxHooks = kHooks; }

const QdDropBox::WorldHooks& QdDropBox::Hooks() { return g_kDropBoxHooks; }

void QdDropBox::SetEffectCreator(EffectCreator pfnCreator) {
  g_pfnBoxEffectCreator = pfnCreator != nullptr ? pfnCreator : &ManagerBoxEffect;
}

NiPointer<QdParticle> QdDropBox::CreateEffect(const char* pcID, float fScale) {
  return g_pfnBoxEffectCreator(pcID, fScale);
}


QdDropBox::QdDropBox() { m_kItems.reserve(8); }

// A box never put in a world still hands its model back.
QdDropBox::~QdDropBox() { ReleaseItemModel(); }

// Types not listed count as weapons. A box without an item definition reads type 0 and sounds like
// money, while a definition lacking the type reads 400009 and falls under KIND_ETC.
QdDropBox::ItemKind QdDropBox::KindOfItemType(int32_t iItemType) {
  switch (iItemType) {
    case 0: case 400001: case 410001: case 400005: case 400008: case 400010: case 400011: case 410005:
    case 410008: case 410010: case 410011:
      return KIND_MONEY;
    case 400003: case 400007: case 400009: case 400012: case 410003: case 410007: case 410009: case 410012:
      return KIND_ETC;
    case 400006: case 410006:
      return KIND_USE_ITEM;
    default:
      return KIND_WEAPON;
  }
}

// Maps 0.5 to b and keeps 0 and 1 in place for b between 0 and 1: with b = 0.25 the exponent is 2,
// so 0.5 becomes 0.25. With kBias at 0.5 the exponent is 1 and x comes back unchanged. Callers
// clamp x at 0 because a negative base with a fractional exponent gives NaN.
float QdDropBox::Bias(float x, float b) { return std::pow(x, std::log(b) / std::log(0.5f)); }

// Reads the node and its later siblings, skipping those that are not elements, and stops at the
// first element that fails.
bool QdDropBox::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (pkElement != nullptr && !ParseElement(*pkElement)) return false;
  }
  return true;
}

bool QdDropBox::ParseElement(const TiXmlElement& kElement) {
  const char* pcTag = kElement.Value();
  if (std::strcmp(pcTag, "DROPBOX") == 0) {
    if (!ParseXml(kElement.FirstChild())) return false;
    // Done after all children are read, so the order of the particle and world object elements
    // does not matter.
    AttachParticle();
    NiAVObject::UpdateProperties();
    NiAVObject::UpdateEffects();
    NiNode::Update(0.0f, true);
  } else if (std::strcmp(pcTag, "WORLDOBJECT") == 0) {
    // The base reads the element alone, without the definition's later
    // elements.
    std::unique_ptr<TiXmlNode> pkAlone(kElement.Clone());
    auto* pkBase = new QdIWorldObjectBase;
    const bool bRead = pkBase->ParseXml(pkAlone.get(), this, false);
    // If the read did not install the new base in this object, it still belongs to this function
    // and is freed here.
    if (GetWorldObjectBase() != pkBase) delete pkBase;
    if (!bRead) return false;
    m_kTransform.fScale = GetScale();
    SetObjectKind(8);
  } else if (std::strcmp(pcTag, "DROP_TRANSFORM") == 0) {
    // An absent attribute leaves the value already in the transform.
    if (kElement.Attribute("DROP_SOUND")) m_kTransform.kDropSound = xmlvalue::AttributeText(kElement, "DROP_SOUND");
    if (kElement.Attribute("CATCH_SOUND")) m_kTransform.kCatchSound = xmlvalue::AttributeText(kElement, "CATCH_SOUND");
    if (kElement.Attribute("EFFECT")) m_kTransform.kEffect = UNI(xmlvalue::AttributeText(kElement, "EFFECT"));
  } else if (std::strcmp(pcTag, "PARTICLE") == 0) {
    m_kParticleName = xmlvalue::AttributeText(kElement, "NAME");
    m_kParticleNode = xmlvalue::AttributeText(kElement, "NODE");
  } else if (std::strcmp(pcTag, "OWNER") == 0) {
    m_kOwnerEffect = xmlvalue::AttributeText(kElement, "EFFECT");
    if (kElement.Attribute("EFFECT_TARGET")) m_kOwnerEffectNode = xmlvalue::AttributeText(kElement, "EFFECT_TARGET");
  } else if (std::strcmp(pcTag, "TYPE") == 0) {
    int iLove = 0;
    xmlvalue::ScanInts(kElement.Attribute("LOVE_BASEITEM"), &iLove, 1);
    m_bLoveBaseItem = iLove != 0;
  } else {
    // An unknown tag is only reported; parsing goes on.
    client::XmlError("QdDropBox::ParseXml", &kElement, "XmlParse: Incoreect Tag '%s'", pcTag);
  }
  return true;
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight; higher bits are
// ignored and alpha is 1. 0xFF8000 gives about (1, 0.5, 0).
void QdDropBox::SetNameColor(uint32_t uiRGB) {
  m_kNameColor = NiColorA(static_cast<float>((uiRGB >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((uiRGB >> 8) & 0xFF) / 255.0f, static_cast<float>(uiRGB & 0xFF) / 255.0f,
                          1.0f);
}

// The box must already stand at its landing place, because the anchor is taken from its current
// position. The start point has to be stored before StartDrop, which moves the box there.
void QdDropBox::SetOfferer(const Kt::GUID& kOfferer, const NiPoint3& kPos, float fHeight, float fWorldTime) {
  m_kAnchor = GetWorldTranslate() + m_kTransform.kOrigin;
  m_kOffererGuid = kOfferer;
  m_kDropStart = kPos + NiPoint3(0.0f, 0.0f, kDropLift);
  float fDrop = static_cast<float>(Kt::RandomBelow(37)) * 0.1f + 3.7f;
  if (fHeight > 0.0f) fDrop = fHeight;
  StartDrop(fDrop);
  m_fDropTime = fWorldTime;
  PlayDropSound();
  if (m_bOpaque && !m_kTransform.kEffect.empty()) AttachDropEffect();
}

// A sound named in the transform wins over the one of the item's kind. Only without such a sound
// does a money box get SetOriginMesh called here.
void QdDropBox::PlayDropSound() {
  std::string kSound = m_kTransform.kDropSound;
  if (kSound.empty()) {
    const ItemKind eKind = GetItemKind();
    if (eKind == KIND_MONEY) SetOriginMesh();
    kSound = kKindSounds[eKind].pcDrop;
  }
  QdEffectSound* pkSound = QdEffectSound::GetCurrent();
  if (pkSound != nullptr) pkSound->PlayAudioSourceByID(0, kSound, 0.0f, 80.0f, 180.0f, this, nullptr, false);
}

void QdDropBox::AttachDropEffect() {
  NiPointer<QdParticle> spEffect = CreateEffect(MB(m_kTransform.kEffect).c_str(), 1.0f);
  if (spEffect != nullptr) AttachChild(spEffect, true);
}

void QdDropBox::StartDrop(float fHeight) {
  m_fDropHeight = fHeight;
  m_bFalling = true;
  m_fFallTime = 0.0f;
  // The speed grows with the root of the height: a height of 4 gives sqrt(50 * 2 * 4) = 20. A
  // negative height would give NaN; 0 gives speed 0, which UpdateDrop treats as landed.
  m_fLaunchSpeed = std::sqrt(-kGravity * 2.0f * fHeight);
  m_eBoxState = BOX_DROP;
  ShowParticleSystems(true);
  TransitAction("drop");
  // Read before SetPosition moves the box; the other way round the box would land where it
  // started.
  m_kAnchor = GetWorldTranslate() + m_kTransform.kOrigin;
  SetPosition(m_kDropStart);
}

void QdDropBox::ShowParticleSystems(bool bShow) {
  std::vector<NiParticleSystem*> kSystems;
  QdParticle::CollectParticleSystems(this, kSystems);
  for (NiParticleSystem* pkSystem : kSystems) pkSystem->SetAppCulled(!bShow);
}

// The action's sound is optional: without one, or without a sound player, the animation still
// starts and the answer is true.
bool QdDropBox::TransitAction(const char* pcName) {
  NiActorManager* pkManager = GetActorManager();
  const QdActionSlot* pkSlot = GetActionSlot();
  int32_t iSequence = 0;
  if (pkManager == nullptr || pkSlot == nullptr || !pkSlot->GetAnimation(pcName, iSequence, false)) return false;
  pkManager->SetTargetAnimation(static_cast<uint32_t>(iSequence));
  QdActionSlot::SSound kSound;
  QdEffectSound* pkPlayer = QdEffectSound::GetCurrent();
  if (pkPlayer != nullptr && pkSlot->GetSoundInfo(pcName, kSound)) {
    pkPlayer->PlayAudioSourceByID(0, kSound.kSoundID, kSound.fVolume, kSound.fMinDistance, kSound.fMaxDistance, this,
                                  nullptr, true);
  }
  return true;
}

void QdDropBox::SetHide(bool bHide) {
  // Hiding replaces the state, so Update stops moving a box that was falling, bobbing or being
  // caught.
  if (bHide) m_eBoxState = BOX_HIDE;
  QdIWorldObject::SetHide(bHide);
}

void QdDropBox::ReserveRemove() {
  // The flag makes later updates return false at once, even when no removal hook is installed.
  m_bRemoveReserve = true;
  if (g_kDropBoxHooks.removeOnNextUpdate != nullptr) g_kDropBoxHooks.removeOnNextUpdate(GetGuid());
}

// The world time must be above 0, since Update runs the chase only for a positive start time.
void QdDropBox::Catch(float fWorldTime) {
  m_bChaseOwner = true;
  m_fChaseStartTime = fWorldTime;
  m_eBoxState = BOX_CATCH;
  // Idle bobbing used the same timer as its phase; the hop of the chase must begin from 0.
  m_fTimer = 0.0f;
  ShowParticleSystems(false);
  TransitAction("open");
  ReleaseABVShapes();
  // Only chooses the sound for GetCatchSound; nothing is played here.
  m_kCatchSound = !m_kTransform.kCatchSound.empty() ? m_kTransform.kCatchSound : kKindSounds[GetItemKind()].pcCatch;
  RemoveCircleShadows(this);
}

// Time and drop time are both world time: a box nobody takes goes after the
// expiry (the servers' removal normally comes long before).
bool QdDropBox::Update(float fTime, float fFrameTime) {
  if (m_bRemoveReserve) {
    client::OutputDebug("[QdDropBox] RemoveReserve is True \n");
    return false;
  }
  // A box dropped at 100 seconds is still kept at 131 and goes at 131.5, where 31500 exceeds
  // 31000.
  if ((fTime - m_fDropTime) * kMsPerSecond > kDropBoxExpiryMs) {
    ReserveRemove();
    return false;
  }
  QdIWorldObject::Update(fTime, fFrameTime);
  if (NiActorManager* pkManager = GetActorManager()) pkManager->Update(fTime);
  switch (m_eBoxState) {
    case BOX_DROP:
      if (m_bFalling) UpdateDrop(fFrameTime);
      break;
    case BOX_IDLE:
      UpdateIdle(fFrameTime);
      break;
    case BOX_CATCH:
      if (m_bChaseOwner && m_fChaseStartTime > 0.0f) return UpdateChase(fTime, fFrameTime);
      [[fallthrough]];
    default:
      // Outside the moving states the anchor follows the box, wherever it has been put.
      m_kAnchor = GetWorldTranslate();
      NiLogger(9, "m_eBoxState = %d m_bChaseOwner = %d m_fChaseStartTime = %f\n", static_cast<int>(m_eBoxState),
               m_bChaseOwner ? 1 : 0, static_cast<double>(m_fChaseStartTime));
      break;
  }
  return true;
}

void QdDropBox::UpdateDrop(float fFrameTime) {
  const float d = (2.0f * m_fFallTime + fFrameTime) * kGravity + m_fLaunchSpeed;
  m_fFallTime += fFrameTime;
  // Progress runs from 0 at launch to 1 when the speed has turned fully round. With a launch speed
  // of 20, a sum 2t + dt of 0.4 gives d = 0 and p = 0.5, and 0.8 gives d = -20 and p = 1. Speed 0
  // skips the division and lands at once.
  const float p = m_fLaunchSpeed > 0.0f ? (m_fLaunchSpeed - d) / (2.0f * m_fLaunchSpeed) : 1.0f;
  const float pb = Bias(std::max(p, 0.0f), kBias);
  NiPoint3 kPos = m_kDropStart + (m_kAnchor - m_kDropStart) * pb;
  // Only the sideways path follows the progress; the height is built on the current one.
  kPos.z = GetWorldTranslate().z + d;
  if (kPos.z <= m_kAnchor.z + kLandLift || p >= 1.0f || pb >= 1.0f) {
    kPos.z = m_kAnchor.z + kLandLift;
    m_eBoxState = BOX_IDLE;
    // The picking volumes are made on landing, not during the fall.
    CreateABVShapes();
  }
  SetPosition(kPos);
}

void QdDropBox::UpdateIdle(float fFrameTime) {
  // The bob height is added once here, so the swing below stays at or above the resting point: a
  // height of 3 moves the box between 0 and 6 over it.
  NiPoint3 kPos = m_kAnchor + NiPoint3(0.0f, 0.0f, m_kTransform.fBobHeight) + m_kTransform.kPosition;
  if (m_kTransform.fSpinSpeed != 0.0f) {
    m_fSpinAngle += m_kTransform.fSpinSpeed * fFrameTime;
    NiQuaternion kSpin;
    kSpin.SetAxisAngle(m_fSpinAngle, NiPoint3(0.0f, 0.0f, 1.0f));
    SetRotation(kSpin);
  }
  kPos.z += std::sin(m_fTimer / kPi * m_kTransform.fBobSpeed) * m_kTransform.fBobHeight;
  m_fTimer += fFrameTime;
  SetPosition(kPos);
  // One probe per box, on its first idle update. It can change the anchor's height, which takes
  // effect from the next update.
  if (!m_bGroundChecked) {
    m_bGroundChecked = true;
    CheckGround(kPos);
  }
}

QdIWorldObject* QdDropBox::FindOwnerActor(bool* pbPilotFound) const {
  // Cleared first, so the flag is false even when no hook is set.
  if (pbPilotFound != nullptr) *pbPilotFound = false;
  return g_kDropBoxHooks.findOwnerActor != nullptr ? g_kDropBoxHooks.findOwnerActor(m_kOwnerGuid, pbPilotFound)
                                                   : nullptr;
}

bool QdDropBox::BeforeCleanUp() {
  // The owner is looked up only when the definition names an effect for it.
  QdIWorldObject* pkOwner = m_kOwnerEffect.empty() ? nullptr : FindOwnerActor();
  if (pkOwner != nullptr) {
    NiPointer<QdParticle> spEffect = CreateEffect(m_kOwnerEffect.c_str(), pkOwner->GetEffectScale());
    // An effect the owner refuses is let go on a worker, not here.
    if (spEffect != nullptr && !pkOwner->AttachTo(kOwnerEffectSlot, m_kOwnerEffectNode.c_str(), spEffect))
      QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(spEffect, 0);
  }
  if (!m_kParticleName.empty()) DetachFrom(kParticleSlot);
  // The text's pages and the model go back on the main thread, not on the
  // worker that deletes the box.
  ReleaseNameText();
  ReleaseItemModel();
  // The base comes last, after the box has given up its own particle, text and model.
  return QdIWorldObject::BeforeCleanUp();
}

bool QdDropBox::UpdateChase(float fTime, float fFrameTime) {
  bool bPilotFound = false;
  const QdIWorldObject* pkOwner = FindOwnerActor(&bPilotFound);
  if (pkOwner == nullptr) {
    // An owner gone from the world takes its box silently; a pilot that is
    // no actor is worth a line.
    if (bPilotFound)
        NiLogger("[QdDropBox::Update] can't find owner(%s) for dropbox(%s)\n", MB(m_kOwnerGuid.str()).c_str(),
               MB(GetGuid().str()).c_str());
    ReserveRemove();
    return false;
  }
  const float e = fTime - m_fChaseStartTime;
  const float fDefinitionScale = GetWorldObjectBase() != nullptr ? GetScale() : 1.0f;
  if (e >= kChaseSeconds && fDefinitionScale > 0.1f) {
    ReserveRemove();
    return false;
  }
  // The phase of the hop runs at full rate up to 0.8 at 0.56 seconds, then at three tenths of it.
  // The top, 100 units over the anchor, comes at 0.35 seconds, and the chase ends near phase 0.86,
  // still about 43 units up.
  m_fTimer += e < 0.56f ? fFrameTime / kChaseSeconds : fFrameTime * 0.3f / kChaseSeconds;
  const float q = e / kChaseSeconds;
  const float pb = Bias(std::max(q, 0.0f), kBias);
  // Grows from 1 to 1.8 over the first 40 percent, then shrinks towards 0.1: q = 0.2 gives 1.4 and
  // q = 0.7 gives 0.95.
  const float fScale = q < 0.4f ? 1.0f + (1.8f - 1.0f) * q / 0.4f : 1.8f - (1.8f - 0.1f) * (q - 0.4f) / 0.6f;
  SetScale(fScale);
  if (e > kChaseEnd) {
    ReserveRemove();
    return false;
  }
  // The owner's position is read anew each update, so a moving owner is followed sideways. The
  // height comes from the anchor and the hop alone.
  NiPoint3 kPos = m_kAnchor + (pkOwner->GetWorldTranslate() - m_kAnchor) * pb;
  kPos.z = m_kAnchor.z + 100.0f * Bias(std::max(std::sin(m_fTimer * kPi), 0.0f), kBias);
  SetPosition(kPos);
  return true;
}
