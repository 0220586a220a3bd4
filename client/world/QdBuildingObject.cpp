/*
 * Switches an emporium building between open and closed, carrying its scene object, toggled
 * objects, NPC, trigger and sign along. Setup comes first: it stores the object and the closed
 * alpha, closes the building and places the sign. Open and Close then alternate, guarded by
 * m_bOpen, so a repeated call changes nothing. The closed alpha selects the manner throughout: 0
 * hides the object and NPC outright, another value fades them to it. The sign is looked up by GUID
 * at each use, since its pointer does not stay valid.
 */
#include "client/world/QdBuildingObject.h"

#include "client/script/InterfaceText.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "platform/crt/Format.h"
#include "rules/units/CUnit.h"

namespace {

// One hour in 100-nanosecond units: 3600 seconds times 10,000,000.
constexpr int64_t kTicksPerHour = 36000000000LL;
constexpr float kBuildingFadeSeconds = 1.0f;

IBuildingSign* FindBuildingSign(const Kt::GUID& balloon) {
  const BuildingSeams& seams = BuildingSeams::Get();
  return balloon.IsNotNull() && seams.findSign ? seams.findSign(balloon) : nullptr;
}

std::string BuildingSignFont() {
  const BuildingSeams& seams = BuildingSeams::Get();
  return seams.signFont ? seams.signFont() : std::string();
}

}  // namespace

QdBuildingObject::~QdBuildingObject() {
  const BuildingSeams& seams = BuildingSeams::Get();
  if (m_kBalloonGuid.IsNotNull() && seams.removeSign) seams.removeSign(m_kBalloonGuid);
}

const wchar_t* QdBuildingObject::GetBuildingName(int32_t) { return nullptr; }

void QdBuildingObject::SetTrigger(QdTrigger* trigger) {
  m_pkTrigger = trigger;
  // Switched off whatever the current state; Open turns it on, so the trigger has to be set before
  // the building opens.
  if (m_pkTrigger != nullptr) m_pkTrigger->SetEnable(false);
}

void QdBuildingObject::Setup(IBuildingWorldObject* object, float alpha, const SignInfo* sign) {
  m_fAlpha = alpha;
  m_pkObject = object;
  // Close reads the alpha and object stored just above, so it has to come after them.
  Close();
  if (sign == nullptr) return;
  m_kBalloonGuid = sign->kBalloonGuid;
  NiPoint3 base = NiPoint3::ZERO;
  const NiAVObject* root = m_pkObject != nullptr ? m_pkObject->GetNIFRoot() : nullptr;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionActor* npc = registry != nullptr ? registry->FindActor(m_kNpcGuid) : nullptr;
  // The object's position wins over the NPC's; with neither, the offset alone is the position. An
  // object at (100, 50, 0) with an offset of (0, 0, 30) puts the sign at (100, 50, 30).
  if (root != nullptr) {
    base = root->GetWorldTranslate();
  } else if (npc != nullptr) {
    base = npc->GetWorldTranslate();
  }
  if (IBuildingSign* balloon = FindBuildingSign(m_kBalloonGuid)) balloon->SetPosition(base + sign->kAdjust);
}

void QdBuildingObject::SetObjectAlpha(NiAVObject* root, float alpha) {
  ForEachGeometry(root, [alpha](NiGeometry& geometry) {
    auto* material = static_cast<NiMaterialProperty*>(geometry.FindProperty(NiProperty::MATERIAL));
    // Geometry already at the alpha is left alone, so an opaque object that is set to 1 gets no
    // blending property.
    if (material == nullptr || material->GetAlpha() == alpha) return;
    auto* blend = static_cast<NiAlphaProperty*>(geometry.FindProperty(NiProperty::ALPHA));
    if (blend == nullptr) blend = new NiAlphaProperty;
    blend->SetAlphaBlending(true);
    // Blending needs the alpha test off, or faint pixels could be dropped instead of mixed. With
    // these modes a pixel of alpha 0.25 shows a quarter of itself over three quarters of the
    // background.
    blend->SetAlphaTesting(false);
    blend->SetTestRef(0);
    blend->SetTestMode(NiAlphaProperty::TEST_GREATER);
    blend->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    blend->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    blend->SetExtraValue(3);
    geometry.AttachProperty(blend);
    material->SetAlpha(alpha);
    geometry.UpdateProperties();
  });
}

void QdBuildingObject::SetToggles(bool open) {
  for (const auto& [object, onShow] : m_kToggleList) {
    // An object with onShow true is visible while the building is open, one with false while it is
    // closed: onShow false and open true gives SetHide(true).
    if (object != nullptr) object->SetHide(onShow != open);
  }
}

void QdBuildingObject::ShowNpc(bool open) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionPilot* pilot = registry != nullptr && m_kNpcGuid.IsNotNull() ? registry->FindPilot(m_kNpcGuid) : nullptr;
  if (pilot == nullptr) return;
  pilot->SetAbil(101, open ? 1 : 0);
  IActionActor* actor = pilot->GetActor();
  const CUnit* unit = pilot->GetUnit();
  if (actor == nullptr || unit == nullptr || !unit->IsUnitType(UT_NPC)) return;
  // Only a building with closed alpha 0 hides its NPC. With another alpha the actor stays visible
  // and the fade below does the work.
  const bool hidden = !open && m_fAlpha == 0.0f;
  actor->SetHide(hidden);
  actor->SetHideShadow(hidden);
  if (m_fAlpha == 0.0f) return;
  if (open) {
    actor->SetTargetAlpha(0.0f, 1.0f, kBuildingFadeSeconds, false);
  } else {
    actor->SetTargetAlpha(actor->GetAlpha(), m_fAlpha, kBuildingFadeSeconds, false);
  }
}

void QdBuildingObject::ShowTimeLeft(const BuildingState& state) {
  IBuildingSign* sign = FindBuildingSign(m_kBalloonGuid);
  if (sign == nullptr) return;
  sign->SetShow(true);
  const BuildingSeams& seams = BuildingSeams::Get();
  if (!sign->HasTimeText() || !seams.gameTimeNow) return;
  // Whole hours, rounded down: 53.5 hours left give 53, shown as 2 days and 5 hours. Less than one
  // hour gives 0, and no text is set.
  const int64_t hours = (state.i64EndTime - seams.gameTimeNow()) / kTicksPerHour;
  if (hours <= 0) return;
  // The text comes from data: the formatter checks it against the numbers.
  std::wstring text;
  if (!crt::TryFormat(text, TTW(TIME_LEFT_TEXT).c_str(), static_cast<int>(hours / 24), static_cast<int>(hours % 24))) {
    return;
  }
  sign->SetTimeText(text, BuildingSignFont());
}

bool QdBuildingObject::Open(const BuildingState& state) {
  if (m_bOpen) return false;
  if (m_pkObject != nullptr) {
    if (m_fAlpha != 0.0f) {
      SetObjectAlpha(m_pkObject->GetNIFRoot(), 1.0f);
    } else {
      m_pkObject->SetHide(false);
    }
    // Only closing switches the objects of a building without an object.
    SetToggles(true);
  }
  ShowNpc(true);
  m_bOpen = true;
  if (m_pkTrigger != nullptr) m_pkTrigger->SetEnable(true);
  ShowTimeLeft(state);
  return true;
}

bool QdBuildingObject::Close() {
  if (!m_bOpen) return false;
  if (m_pkObject != nullptr) {
    // The pointer lasts only until the next findSign call, and nothing in this block makes one.
    IBuildingSign* sign = FindBuildingSign(m_kBalloonGuid);
    if (m_fAlpha != 0.0f) {
      SetObjectAlpha(m_pkObject->GetNIFRoot(), m_fAlpha);
    } else {
      m_pkObject->SetHide(true);
      // A faded building keeps its sign on show and loses only the time text.
      if (sign != nullptr) sign->SetShow(false);
    }
    if (sign != nullptr && sign->HasTimeText()) sign->SetTimeText(std::wstring(), BuildingSignFont());
  }
  ShowNpc(false);
  SetToggles(false);
  m_bOpen = false;
  if (m_pkTrigger != nullptr) m_pkTrigger->SetEnable(false);
  return true;
}
