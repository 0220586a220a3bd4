/*
 * Runs a stone from waiting to collected through a few state fields. ParseXml stores the
 * definition, SetModel assembles the scene nodes, and Reset puts the stone at its home, ready for
 * a touch. Touch closes the stone to further touches and either sends a request or, in single
 * mode, calls Collect itself. Collect starts the animation, which Update then drives through
 * Animate, one phase after another, timed from m_fPhaseStart. A finished stone stays collected
 * until Reset.
 */
#include "client/world/QdShineStone.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>
#include <string>

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/actor/TriggerPackets.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdCircleShadow.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiTimeController.h"
#include "rules/skills/TextFunctions.h"

NiImplementTypeRecord(QdShineStone, QdIWorldObject);

namespace {

constexpr int32_t kTouchEffectSlot = 111;
// Height above the home position at which the rise ends; the flight measures its span from that
// same point.
constexpr float kRise = 64.0f;
constexpr float kRiseTime = 0.4f;
constexpr float kFlightTime = 1.5f;
constexpr float kStoneShadowRay = 10000.0f;
const char* const kStoneParseFunction = "QdShineStone::ParseXml";

// Searches depth first and tests the object itself before its children. The null check also covers
// empty child slots met in the recursion.
NiParticleSystem* FirstParticleSystem(NiAVObject* pkObject) {
  if (pkObject == nullptr) return nullptr;
  if (auto* pkSystem = NiDynamicCast<NiParticleSystem>(pkObject)) return pkSystem;
  NiNode* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return nullptr;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (NiParticleSystem* pkFound = FirstParticleSystem(pkNode->GetAt(i))) return pkFound;
  }
  return nullptr;
}

// Depth first like FirstParticleSystem. A billboard ends the search, so its own children are not
// looked at.
NiAVObject* FirstBillboard(NiAVObject* pkObject) {
  if (pkObject == nullptr) return nullptr;
  if (NiDynamicCast<NiBillboardNode>(pkObject) != nullptr) return pkObject;
  NiNode* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return nullptr;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (NiAVObject* pkFound = FirstBillboard(pkNode->GetAt(i))) return pkFound;
  }
  return nullptr;
}

}  // namespace

QdShineStone::QdShineStone() {
  SetID("ShineStone_ID_");
  // No model or glow is set yet, so the steps of Reset that need them are skipped.
  Reset();
}

void QdShineStone::SetModel(NiAVObject* pkModel, NiAVObject* pkGlow) {
  if (m_spModel != nullptr) DetachChild(m_spModel);
  if (m_spGlow != nullptr) DetachChild(m_spGlow);
  if (m_spSparkle != nullptr) DetachChild(m_spSparkle);
  // The same glow again: its sparkle carrier sits under the old sparkle node.
  const NiPointer<NiNode> spOldSparkle = pkGlow == m_spGlow ? m_spSparkle : nullptr;
  m_spModel = pkModel;
  m_spGlow = pkGlow;
  m_spSparkle = new NiNode;
  // This raw pointer leads into the former glow, so it is forgotten together with it;
  // FindIconGeometry searches again on the next use.
  m_pkIconGeometry = nullptr;
  m_kModelGeometry.clear();
  QdWorld::CollectGeometry(m_spModel, m_kModelGeometry);
  if (m_spModel != nullptr) AttachChild(m_spModel, true);
  if (m_spGlow != nullptr) AttachChild(m_spGlow, true);
  NiParticleSystem* pkSparkle = FirstParticleSystem(m_spGlow);
  // An earlier call moved the carrier out of this glow, so the search above can come back empty
  // although the glow did have particles.
  if (pkSparkle == nullptr) pkSparkle = FirstParticleSystem(spOldSparkle);
  // A glow that is itself the particle system is its own carrier; its
  // parent is the stone, which must never hang below its own child.
  NiAVObject* pkCarrier = pkSparkle == m_spGlow ? static_cast<NiAVObject*>(m_spGlow)
                          : pkSparkle != nullptr ? static_cast<NiAVObject*>(pkSparkle->GetParent())
                                                 : nullptr;
  if (pkCarrier != nullptr) {
    // Holds a reference across the move, since detaching may drop the last one its parent held.
    NiPointer<NiAVObject> spCarrier = pkCarrier;
    if (NiNode* pkParent = pkCarrier->GetParent()) pkParent->DetachChild(pkCarrier);
    m_spSparkle->AttachChild(pkCarrier);
  }
  AttachChild(m_spSparkle, true);
  SetAlphaGroup(this, 1);
  Reset();
}

// Undoes what Collect and Animate changed. m_iPhase keeps its old value, which does no harm
// because Animate runs just in the collected state and Collect sets the phase first.
void QdShineStone::Reset() {
  if (m_spModel != nullptr) m_spModel->SetAppCulled(false);
  if (m_spGlow != nullptr) {
    m_spGlow->SetScale(1.0f);
    m_spGlow->SetAppCulled(true);
  }
  m_bTouchable = true;
  m_iState = STATE_IDLE;
  m_bTouched = false;
  m_fPhaseStart = 0.0f;
  m_bDone = false;
  // SetHomePosition and ParseXml only store m_kHome; the stone itself moves there at this point.
  SetTranslate(m_kHome);
  SetScale(1.0f);
  m_iItemNo = 0;
  if (m_spModel != nullptr) NiTimeController::StartAnimations(m_spModel, 0.0f);
  if (m_spGlow != nullptr) NiTimeController::StartAnimations(m_spGlow, 0.0f);
  // The end of the animation switches the emitters off, so a stone used again needs them switched
  // on.
  QdWorldServices::Get().SetParticleGeneration(m_spSparkle, true);
  // The stone's shadow lies under its model, which it follows.
  if (auto* pkModel = NiDynamicCast<NiNode>(m_spModel.operator->())) {
    AttachCircleShadow(pkModel, kStoneShadowRay, 1.0f, nullptr, pkModel, nullptr);
  }
}

// Succeeds once the effect is attached and the request is sent or the stone is collected. If the
// effect fails, no request goes out and the stone still refuses further touches until Reset or
// SetTouchable(true).
bool QdShineStone::Touch(QdIWorldObject*) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || !m_bTouchable) return false;
  QdWorldServices& kServices = QdWorldServices::Get();
  // Touched from here on, whatever becomes of the effect.
  m_bTouchable = false;
  m_bTouched = true;
  // Has no visible result yet: Update ignores the time until Collect sets the collected state, and
  // Collect restarts it.
  m_fPhaseStart = pkWorld->GetAccumTime();
  NiPointer<NiAVObject> spEffect = kServices.MakeParticle("ef_touch_shinestone", 5.0f);
  NiAVObject* pkEffect = spEffect;
  if (pkEffect == nullptr)
    return false;
  if (!AttachTo(kTouchEffectSlot, "Scene Root", pkEffect)) {
    // The effect found no place on the stone, so nothing here would keep or remove it later.
    kServices.DeleteObjectLater(pkEffect);
    return false;
  }
  if (kServices.IsSingleMode()) {
    m_iItemNo = 0;
    Collect();
    // Comes after Collect so that the random picture replaces one Collect may have set for item 0.
    SetIcon(FIRST_ICON + Kt::RandomBelow(5));
    return true;
  }
  Kt::Stream kPacket = MakeTriggerRequest(kTriggerShineStone, GetGuid(), 0);
  client::SendPacket(kPacket);
  return true;
}

// Looks the picture up by m_iItemNo, so SetItemNo has to come first. It does not ask whether the
// stone was touched here and sets m_bTouched itself, because Update requires it.
void QdShineStone::Collect() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  m_bTouched = true;
  // Restarting the clock keeps the wait for an answer out of the rise.
  m_fPhaseStart = pkWorld->GetAccumTime();
  m_iState = STATE_COLLECTED;
  m_iPhase = PHASE_RISING;
  client::OutputDebug("!! GetStoneItem No :%d\n", m_iItemNo);
  if (m_spModel != nullptr) m_spModel->SetAppCulled(true);
  if (m_spGlow != nullptr) m_spGlow->SetAppCulled(false);
  int32_t iIcon = 0;
  if (QdWorldServices::Get().GetItemIcon(m_iItemNo, iIcon)) SetIcon(iIcon);
}

// Takes the first child of the glow's first billboard. A hit is remembered until SetModel; a miss
// is not, so the next call searches again.
NiAVObject* QdShineStone::FindIconGeometry() {
  if (m_pkIconGeometry != nullptr) return m_pkIconGeometry;
  NiNode* pkBillboard = NiDynamicCast<NiNode>(FirstBillboard(m_spGlow));
  if (pkBillboard == nullptr || pkBillboard->GetArrayCount() == 0) return nullptr;
  m_pkIconGeometry = NiDynamicCast<NiGeometry>(pkBillboard->GetAt(0));
  return m_pkIconGeometry;
}

void QdShineStone::SetIcon(int32_t iIcon) {
  // An index outside the picture's eight cells points outside it; only the
  // four corners of the geometry are written.
  const int32_t iIndex = iIcon - FIRST_ICON;
  // Played before the geometry checks, so the sound comes even when there is no picture to change.
  QdWorldServices::Get().PlaySoundAt("GetShineStone_" + std::to_string(iIndex), this);
  NiGeometry* pkGeometry = NiDynamicCast<NiGeometry>(FindIconGeometry());
  NiGeometryData* pkData = pkGeometry != nullptr ? pkGeometry->GetModelData() : nullptr;
  // Four coordinates are written below, so the geometry needs at least four vertices and an
  // existing coordinate array.
  if (pkData == nullptr || pkData->GetVertexCount() <= 3 || pkData->GetTextures() == nullptr) return;
  // The picture has four columns and two rows. Icon 83 is index 5, column 1 of row 1, so its cell
  // starts at (0.25, 0.5) and ends at (0.5, 1.0).
  const float fX = static_cast<float>(iIndex % 4) * 0.25f;
  const float fY = static_cast<float>(iIndex / 4) * 0.5f;
  NiPoint2* pkUV = pkData->GetTextures();
  pkUV[0] = NiPoint2(fX, fY);
  pkUV[1] = NiPoint2(fX, fY + 0.5f);
  pkUV[2] = NiPoint2(fX + 0.25f, fY);
  pkUV[3] = NiPoint2(fX + 0.25f, fY + 0.5f);
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  client::OutputDebug(":: Set Stone UV Index:%d  x:%f y:%f \n", iIndex, fX, fY);
}

bool QdShineStone::Update(float fTime, float fFrameTime) {
  QdIWorldObject::Update(fTime, fFrameTime);
  // A phase start of 0 means that no animation is running; PHASE_DONE sets it to end the updates.
  if (m_iState != STATE_COLLECTED || !m_bTouched || m_fPhaseStart <= 0.0f) return true;
  const QdIWorldObject* pkPlayer = QdWorldServices::Get().GetMyActor();
  if (pkPlayer == nullptr) return false;
  Animate(fTime, pkPlayer->GetTranslate());
  return true;
}

// Handles one phase per call. A phase change restarts m_fPhaseStart where the next phase needs its
// own clock, and the next phase begins with the following call.
void QdShineStone::Animate(float fTime, const NiPoint3& kPlayer) {
  const float fT = fTime - m_fPhaseStart;
  const NiPoint3 kHover = m_kHome + NiPoint3(0.0f, 0.0f, kRise);
  switch (m_iPhase) {
    case PHASE_RISING:
      // Rises fast and settles gently. The odd power keeps the negative base negative: the height
      // is 0 at 0 s, about 63.5 at 0.2 s and 64 at 0.4 s.
      SetTranslate(m_kHome + NiPoint3(0.0f, 0.0f, kRise * (std::pow(fT / kRiseTime - 1.0f, 7.0f) + 1.0f)));
      if (fT > kRiseTime) {
        m_iPhase = PHASE_HANGING;
        m_fPhaseStart = fTime;
      }
      break;
    case PHASE_HANGING:
      // Hanging lasts just until the first update with a later time.
      if (fT > 0.0f) {
        m_iPhase = PHASE_FLYING;
        m_fPhaseStart = fTime;
      }
      break;
    case PHASE_FLYING: {
      const NiPoint3 kStone = GetTranslate();
      const NiPoint3 kToPlayer = kPlayer - kStone;
      const float fLeft = kToPlayer.Length();
      const float fSpan = (kPlayer - kHover).Length();
      // The step is taken from the current place and grows with the flight time, so the stone
      // speeds up. With a span of 150, at 0.3 s it is 200 * 0.2 = 40. The player's position is
      // read anew each update, so the stone follows a moving player.
      float fStep = (fSpan + 50.0f) * (fT / kFlightTime);
      bool bArrived = false;
      if (fStep > fLeft) {
        fStep = fLeft;
        bArrived = true;
      }
      // Keeps the stone moving in the first moments of the flight, when the computed step is close
      // to 0.
      if (fStep < 5.0f) fStep = 5.0f;
      // A stone exactly at the player has no direction, and the test avoids dividing by zero.
      const NiPoint3 kDirection = fLeft > 0.0f ? kToPlayer * (1.0f / fLeft) : NiPoint3::ZERO;
      SetTranslate(kStone + kDirection * fStep);
      const float fRatio = fSpan > 0.0f ? (GetTranslate() - kHover).Length() / fSpan : 1.0f;
      // Shrinks the glow with the distance covered: 0.65 of its size halfway and 0.3 at the
      // player.
      if (m_spGlow != nullptr && 1.0f - 0.7f * fRatio < 1.0f) m_spGlow->SetScale(1.0f - 0.7f * fRatio);
      if (fT > kFlightTime || fLeft < 10.0f || bArrived) {
        m_iPhase = PHASE_DONE;
        // IsDone turns true here, but the glow is hidden by the PHASE_DONE case, which needs one
        // more update.
        m_bDone = true;
      }
      break;
    }
    case PHASE_DONE:
      m_fPhaseStart = 0.0f;
      if (m_spGlow != nullptr) {
        m_spGlow->SetScale(1.0f);
        m_spGlow->SetAppCulled(true);
      }
      QdWorldServices::Get().SetParticleGeneration(m_spSparkle, false);
      break;
    default:
      break;
  }
}

// Mistakes are reported and the result is still true. An unknown TYPE leaves m_iKind as it was.
bool QdShineStone::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkElement = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  if (pkElement == nullptr) return true;
  if (std::strcmp(pkElement->Value(), "STONE") != 0) {
    client::XmlError(kStoneParseFunction, pkElement, "XmlParse: Incoreect Tag '%s'", pkElement->Value());
    return true;
  }
  for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const std::string kName = pkAttr->Name();
    const char* pcValue = pkAttr->Value();
    if (kName == "TYPE") {
      const std::string kType = pcValue;
      if (kType == "touch") {
        m_iKind = 0;
      } else if (kType == "action") {
        m_iKind = 1;
      } else if (kType == "script") {
        m_iKind = 2;
      } else {
        client::XmlError(kStoneParseFunction, pkElement, "Incorrect ShineStone Type [%s]", pcValue);
      }
    } else if (kName == "ID") {
      m_iNumber = SafeAtoi(pcValue);
      SetID(std::string("ShineStone_ID_") + pcValue);
    } else if (kName == "RATE") {
      m_fRate = xmlvalue::ToFloat(pcValue);
    } else if (kName == "POSX") {
      xmlvalue::TakeFinite(kStoneParseFunction, *pkElement, "POSX", pcValue, m_kHome.x);
    } else if (kName == "POSY") {
      xmlvalue::TakeFinite(kStoneParseFunction, *pkElement, "POSY", pcValue, m_kHome.y);
    } else if (kName == "POSZ") {
      xmlvalue::TakeFinite(kStoneParseFunction, *pkElement, "POSZ", pcValue, m_kHome.z);
    } else if (kName != "ITEMBAGNO") {
      client::XmlError(kStoneParseFunction, pkElement, "XmlParse: Incoreect Attr '%s'", kName.c_str());
    }
  }
  return true;
}
