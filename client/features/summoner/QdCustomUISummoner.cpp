/*
 * Cycles a summoner's selection through all summons at once and then one after another, and turns
 * that selection into marks on actors, entries of the summon list and targets for an action.
 * SetOwner has to supply an actor with a pilot and a unit first, since IsActive guards the cycle
 * and the actions. The cycle walks a sorted snapshot that is built when the list is empty and
 * dropped when the selection closes, while targets for "all" are read afresh from the owner unit.
 */
#include "client/features/summoner/QdCustomUISummoner.h"

#include <algorithm>

#include "client/features/maps/SummonList.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdActionTargetInfo.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kMenuWindow = L"FRM_CUSTOMUI_SUMMONER";
constexpr const char* kSelectEffect = "eff_magic_select00";
constexpr const char* kSelectNode = "char_root";
constexpr int32_t kSelectSlot = 200001;
constexpr uint16_t kAbilSortKey = 2;
constexpr uint16_t kAbilHP = 101;
constexpr float kProjectionTolerance = 0.00001f;

}  // namespace

QdCustomUISummoner& QdCustomUISummoner::Instance() {
  static QdCustomUISummoner s_kInstance;
  return s_kInstance;
}

// Resetting first means a null actor, or one without pilot or unit, leaves nothing of the former
// owner behind. In the latter case the pilot and unit stay null, which keeps IsActive false.
void QdCustomUISummoner::SetOwner(IActionActor* pkActor) {
  Reset();
  m_pkOwnerActor = pkActor;
  IActionPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  if (pkPilot != nullptr && pkPilot->GetUnit() != nullptr) {
    m_pkOwnerPilot = pkPilot;
    m_pkOwnerUnit = pkPilot->GetUnit();
  }
}

// This forgets state only. Marks on actors and the open window are left alone, which is the work
// of CloseSelection and needs the owner still set.
void QdCustomUISummoner::Reset() {
  m_pkOwnerActor = nullptr;
  m_pkOwnerPilot = nullptr;
  m_pkOwnerUnit = nullptr;
  m_iSelectedIndex = 0;
  m_kSelected = SSummonEntry();
  m_kList.clear();
}

bool QdCustomUISummoner::IsActive() const {
  return m_pkOwnerActor != nullptr && m_pkOwnerPilot != nullptr && m_pkOwnerUnit != nullptr &&
         m_pkOwnerPilot->GetBaseClassID(-1) == kSummonerClass;
}

XUI::CXUI_Wnd* QdCustomUISummoner::GetWindow() const {
  return XUI::CXUI_Manager::Instance().FindOpen(kMenuWindow);
}

std::vector<Kt::GUID> QdCustomUISummoner::SummonGuids() const {
  std::vector<Kt::GUID> kGuids;
  if (m_pkOwnerUnit == nullptr) return kGuids;
  for (size_t i = 0; i < m_pkOwnerUnit->GetSummonUnitCount(); ++i) kGuids.push_back(m_pkOwnerUnit->GetSummonUnit(i));
  return kGuids;
}

// A summon counts while its pilot is registered and its unit is of the summoned type with hit
// points other than 0. BuildList relies on these null checks.
bool QdCustomUISummoner::IsListedSummon(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kGuid) : nullptr;
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr && pkUnit->IsUnitType(UT_SUMMONED) && pkUnit->GetAbil(kAbilHP) != 0;
}

IActionActor* QdCustomUISummoner::FindActor(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr ? pkRegistry->FindActor(kGuid) : nullptr;
}

// Both branches use the same slot number, so unmarking takes off exactly what marking attached.
void QdCustomUISummoner::Mark(IActionActor& kActor, bool bOn) {
  if (bOn) {
    kActor.AttachParticle(kSelectSlot, kSelectNode, kSelectEffect);
  } else {
    kActor.DetachFrom(kSelectSlot, false);
  }
}

void QdCustomUISummoner::BuildList() {
  if (!IsActive()) return;
  m_kList.clear();
  for (const Kt::GUID& kGuid : SummonGuids()) {
    if (!IsListedSummon(kGuid)) continue;
    // The chain needs no null checks because IsListedSummon has just found the same registry,
    // pilot and unit.
    m_kList.push_back({IPilotRegistry::GetCurrent()->FindPilot(kGuid)->GetUnit()->GetAbil(kAbilSortKey), kGuid});
  }
  // Keys 7 and 3 become 3 and 7. The stable sort keeps summons with equal keys in the owner unit's
  // order, so the cycle does not shuffle them.
  std::stable_sort(m_kList.begin(), m_kList.end(),
                   [](const SSummonEntry& a, const SSummonEntry& b) { return a.iKey < b.iKey; });
  m_iSelectedIndex = 0;
}

// With summons of keys 3 and 7, successive presses select all, 3, 7 and all again. False means the
// press was refused: no active owner, a rider, or no summon to list.
bool QdCustomUISummoner::SelectNext() {
  if (!IsActive() || m_pkOwnerActor->IsRidingPet()) return false;
  // An existing list is kept, so a summon gained in mid-cycle joins only after CloseSelection or
  // Reset has emptied it.
  if (m_kList.empty()) BuildList();
  if (m_kList.empty()) return false;
  if (GetWindow() != nullptr) {
    // Index 0 means either "all" or the first entry, and the selected key tells them apart. From
    // "all" the search starts at 0, from the first entry at 1, and from the last of two entries at
    // 2, which ends the loop at once.
    const size_t uStart = static_cast<size_t>(std::max(0, m_iSelectedIndex)) + (m_kSelected.iKey != 0 ? 1 : 0);
    for (size_t i = uStart; i < m_kList.size(); ++i) {
      IActionActor* pkActor = FindActor(m_kList[i].kGuid);
      if (pkActor == nullptr) continue;
      // Clearing comes first because MarkAll(false) also deselects everything in the summon list
      // and would undo the single selection made below.
      MarkAll(false);
      Mark(*pkActor, true);
      summonlist::SelectSummonItem(m_kList[i].kGuid);
      m_iSelectedIndex = static_cast<int32_t>(i);
      m_kSelected = m_kList[i];
      return true;
    }
  } else {
    ShowWindow(true);
  }
  // Reached when the window has just been opened and when no later entry has an actor, so both
  // lead back to "all".
  MarkAll(true);
  m_iSelectedIndex = 0;
  m_kSelected = SSummonEntry();
  return true;
}

// The marks come off before the list is cleared, since the list is what leads to the actors. The
// selected entry is kept, so GetTargetList still gives that one summon after DoAction has closed
// the menu.
void QdCustomUISummoner::CloseSelection() {
  if (!IsActive()) return;
  for (const SSummonEntry& kEntry : m_kList) {
    if (IActionActor* pkActor = FindActor(kEntry.kGuid)) Mark(*pkActor, false);
  }
  ShowWindow(false);
  m_iSelectedIndex = 0;
  m_kList.clear();
}

void QdCustomUISummoner::ShowWindow(bool bOpen) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (!bOpen) {
    kManager.Close(kMenuWindow);
    return;
  }
  kManager.Call(kMenuWindow, false, L"");
  // The position can be set only now, because UpdateMenuPos returns early while the window is not
  // open.
  UpdateMenuPos();
}

void QdCustomUISummoner::SendCommand(int32_t iValue) { CallScript("CustomUISelect", lwUIWnd(GetWindow()), iValue); }

void QdCustomUISummoner::MarkAll(bool bOn) {
  for (const SSummonEntry& kEntry : m_kList) {
    if (IActionActor* pkActor = FindActor(kEntry.kGuid)) Mark(*pkActor, bOn);
  }
  summonlist::SetAllSummonSelected(bOn);
}

QdAction* QdCustomUISummoner::DoAction(const std::string& kActionName) {
  if (!IsActive()) return nullptr;
  CloseSelection();
  return m_pkOwnerActor->ReserveTransitAction(kActionName, 0);
}

// Targets are added to the caller's list without emptying it. A selected summon whose actor is
// gone gives no target at all instead of falling back to every summon, and the "all" case works
// before the menu was ever opened.
QdActionTargetList& QdCustomUISummoner::GetTargetList(QdActionTargetList& kTargets) const {
  if (IsActive() && m_kSelected.iKey != 0) {
    if (const IActionActor* pkActor = FindActor(m_kSelected.kGuid)) {
      kTargets.Add(QdActionTargetInfo(m_kSelected.kGuid, pkActor->GetABVIndex()));
    }
    return kTargets;
  }
  for (const Kt::GUID& kGuid : SummonGuids()) {
    const IActionActor* pkActor = FindActor(kGuid);
    if (pkActor != nullptr && IsListedSummon(kGuid)) kTargets.Add(QdActionTargetInfo(kGuid, pkActor->GetABVIndex()));
  }
  return kTargets;
}

// The window stays where it is when the owner, window, camera or renderer is lacking or the point
// cannot be projected.
void QdCustomUISummoner::UpdateMenuPos() {
  XUI::CXUI_Wnd* pkWindow = GetWindow();
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (!IsActive() || pkWindow == nullptr || pkCamera == nullptr || pkRenderer == nullptr) return;
  float fX = 0.0f;
  float fY = 0.0f;
  if (!pkCamera->ProjectWorldPoint(m_pkOwnerActor->GetNodeWorldPos("p_ef_heart"), fX, fY, kProjectionTolerance)) return;
  const POINT2 kSize = pkWindow->VGetSize();
  // The projection gives fractions of the screen and the window is centred on the point: a width
  // of 1920 with fX 0.5 and a window 100 wide gives 960 - 50 = 910.
  const int32_t iX = static_cast<int32_t>(static_cast<float>(pkRenderer->GetTargetWidth()) * fX) - kSize.x / 2;
  // The projected height grows upwards and the window's downwards, hence the 1 - fY: 1080 with fY
  // 0.75 gives 270, less 30 for a window 60 high.
  const int32_t iY = static_cast<int32_t>(static_cast<float>(pkRenderer->GetTargetHeight()) * (1.0f - fY)) - kSize.y / 2;
  pkWindow->VSetLocation(iX, iY, true);
}
