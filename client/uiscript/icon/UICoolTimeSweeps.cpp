#include "client/uiscript/icon/UICoolTimeSweeps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/util/Clock.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/IUISkillSetPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/SDefenceSkillSlot.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/JobSkillRules.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UICoolTimeSweeps {
namespace {

constexpr int32_t kDefenceSkillGroup = 232;
constexpr int32_t kSecondsText = 90002;
constexpr int32_t kMinutesText = 90003;
constexpr int32_t kHoursText = 90004;
constexpr float kRedBelowSeconds = 10.0f;
constexpr uint8_t kTreeSkillKind = 102;
constexpr uint8_t kPetSkillKind = 198;
constexpr uint8_t kToggleSkillType = 4;
constexpr uint8_t kToolSkillKind = 181;
// The actor's states of a skill set that keep it from the player: its class
// tier is too low, or it is not unlocked.
constexpr int32_t kSkillSetLowTier = 4;
constexpr int32_t kSkillSetLocked = 5;

void HideShade(XUI::CXUI_Wnd* shade) {
  if (shade == nullptr) return;
  shade->VSetSize(POINT2(shade->Width(), 0), true);
  shade->VVisible(false);
}

// The shade's height for the time left of the whole: the share of the
// text window's height, within 0 and that height (a whole of 0 shades all).
int32_t ShadedHeight(float remaining, float whole, float height) {
  if (whole <= 0.0f) return whole == 0.0f ? static_cast<int32_t>(height) : 0;
  return static_cast<int32_t>(std::min(std::max(remaining / whole * height, 0.0f), height));
}

// The shade and the text of the time left of the whole; nothing is shown
// without time left, nor, where the whole must be known, without a whole.
void Sweep(lwUIWnd& text, XUI::CXUI_Wnd* shade, float remaining, float whole, bool needsWhole) {
  XUI::CXUI_Wnd* window = text.GetWnd();
  if (remaining <= 0.0f || (needsWhole && whole <= 0.0f)) {
    HideShade(shade);
    window->VSetText(std::wstring());
    return;
  }
  if (remaining > kRedBelowSeconds) {
    text.SetFontColorRGBA(255, 255, 0, 255);
  } else {
    text.SetFontColorRGBA(255, 100, 128, 255);
  }
  const float height = static_cast<float>(window->Height());
  const int32_t shaded = ShadedHeight(remaining, whole, height);
  int32_t unitText = kSecondsText;
  if (remaining >= 3600.0f) {
    unitText = kHoursText;
    remaining /= 3600.0f;
  } else if (remaining >= 60.0f) {
    unitText = kMinutesText;
    remaining /= 60.0f;
  }
  if (shade != nullptr) {
    shade->VVisible(true);
    shade->VSetLocation(shade->Location().x, window->Height() - shaded, true);
    shade->VSetSize(POINT2(shade->Width(), shaded), true);
  }
  window->VSetText(std::to_wstring(static_cast<int32_t>(remaining)) + TTW(unitText));
}

bool IsItemEntry(uint8_t kind) { return kind == 2 || kind == 4 || kind == 15; }

bool IsSkillEntry(uint8_t kind) { return kind == kTreeSkillKind || kind == kPetSkillKind; }

bool IsSkillSetEntry(uint8_t kind) { return kind == 245 || kind == 248; }

bool IsPetSkill(int32_t skillNo) {
  return skillNo >= QdSkillTree::PET_SKILL_FIRST && skillNo <= QdSkillTree::PET_SKILL_LAST;
}

// A pet skill is the pet's to use: gray while the pet windows say it cannot.
bool PetCannotUse(int32_t skillNo) {
  IUIPetPort* pets = FeaturePorts().pets;
  return pets == nullptr || !pets->IsPetSkillUsable(skillNo);
}

// Whether the actor's unit can pay for the skill now, telling nobody.
bool CanPayFor(const IActionActor& actor, const CSkillDef* skill) {
  return actor.CheckNextActionCost(skill, actor.GetUnit(), false, false);
}

// The time left of the cool time the actor keeps under the key skill; the
// tick difference is taken unsigned so it holds across the tick's wrap.
void ActorCoolTime(const IActionActor& actor, int32_t keySkillNo, float& remaining, float& whole) {
  uint32_t start = 0;
  uint32_t duration = 0;
  if (!actor.FindKeySkillCoolTime(keySkillNo, start, duration)) return;
  const uint32_t elapsed = Kt::TimeGetTime() - start;
  whole = static_cast<float>(duration) / 1000.0f;
  remaining = static_cast<float>(int64_t{duration} - int64_t{elapsed}) / 1000.0f;
}

// A skill entry: its node's toggle image while the toggle skill is on, gray
// while not learned or not paid for (a pet skill: while the pet cannot use
// it), and the cool
// time of its key skill on the player's actor (a pet skill: the pet's).
void QuickSlotSkillDisplay(XUI::CXUI_Icon& icon, XUI::CXUI_Wnd& toggle, IActionActor& player,
                           const QdQuickInventory::SlotInfo& entry, float& remaining, float& whole) {
  const QdSkillTree::stTreeNode* node =
      g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(entry.iNumber), entry.byKind == kPetSkillKind);
  if (node == nullptr) {
    toggle.VVisible(false);
    icon.SetGrayScale(true);
    return;
  }
  if (node->m_pkSkillDef == nullptr) return;
  const bool pet = IsPetSkill(node->m_iSkillNo);
  IActionActor* actor = &player;
  if (IActionActor* petActor = pet ? UIScriptServices().PlayerPetActor() : nullptr) actor = petActor;
  toggle.VVisible(node->m_pkSkillDef->GetType() == kToggleSkillType && actor->IsToggleSkillOn(node->m_iKeySkillNo));
  icon.SetGrayScale(pet ? PetCannotUse(node->m_iSkillNo) : !node->m_bLearned || !CanPayFor(*actor, node->m_pkSkillDef));
  ActorCoolTime(*actor, node->m_iKeySkillNo, remaining, whole);
}

// A job skill worked with a tool: gray without its definition, while it is
// not paid for or while the player wears no tool of it; the cool time the
// actor keeps under its key.
void QuickSlotJobSkillDisplay(XUI::CXUI_Icon& icon, const IActionActor& actor, int32_t skillNo, float& remaining,
                              float& whole) {
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  if (skill == nullptr) {
    icon.SetGrayScale(true);
    return;
  }
  icon.SetGrayScale(!CanPayFor(actor, skill) || !JobSkill_HasTool(UIScriptServices().PlayerUnit(), skillNo));
  ActorCoolTime(actor, g_kSkillTree.GetKeySkillNo(skillNo), remaining, whole);
}

// A skill set: gray without the set, without a skill in it, while one of
// its skills is not learned, its first skill is not paid for or the set is
// blocked for the player; the longest cool time running among its skills.
void QuickSlotSkillSetDisplay(XUI::CXUI_Icon& icon, const IActionActor& actor, int32_t setNo, float& remaining,
                              float& whole) {
  IUISkillSetPort* sets = FeaturePorts().skillSets;
  std::array<int32_t, 10> skills{};
  if (sets == nullptr || !sets->SkillSetSkills(setNo, skills)) {
    icon.SetGrayScale(true);
    return;
  }
  bool empty = true;
  bool learned = true;
  std::optional<bool> usable;
  for (const int32_t skillNo : skills) {
    if (skillNo <= 0) continue;
    empty = false;
    const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(skillNo));
    if (node == nullptr) continue;
    if (!usable) usable = CanPayFor(actor, node->m_pkSkillDef);
    learned = learned && node->m_bLearned;
    float left = 0.0f;
    float length = 0.0f;
    ActorCoolTime(actor, node->m_iKeySkillNo, left, length);
    if (left > remaining) {
      remaining = left;
      whole = length;
    }
  }
  const int32_t state = sets->SkillSetState(setNo);
  const bool blocked = state == kSkillSetLowTier || state == kSkillSetLocked;
  icon.SetGrayScale(empty || !learned || !usable.value_or(true) || blocked);
}

// The item's use cool time while the bags still hold one of it.
void ItemCoolTime(int32_t itemNo, float& remaining, float& whole) {
  uint32_t endTime = 0;
  uint32_t duration = 0;
  if (UIScriptServices().InventoryTotalCount(itemNo) <= 0 ||
      !UIScriptServices().ItemCoolTime(itemNo, endTime, duration)) {
    return;
  }
  whole = static_cast<float>(duration) / 1000.0f;
  remaining = static_cast<float>(endTime) / 1000.0f -
              static_cast<float>(UIScriptServices().ServerElapsedTime32()) / 1000.0f;
}

// The time left of the effect a defence skill keeps on its unit.
void DefenceSkillCoolTime(const XUI::CXUI_Wnd& icon, float& remaining, float& whole) {
  SDefenceSkillSlot held;
  IUIMissionPort* missions = FeaturePorts().missions;
  if (missions == nullptr || icon.GetCustomDataSize() < sizeof held || !icon.CopyCustomDataTo(&held, sizeof held) ||
      held.unit.IsNull()) {
    return;
  }
  CEffect* effect = missions->FindDefenceSkillEffect(held.skillNo, held.unit);
  if (effect == nullptr) return;
  const int32_t wholeMs = std::max(effect->GetDurationTime(), 0);
  int64_t remainingMs = 0;
  if (effect->GetEndTime() == 0) {
    remainingMs = int64_t{wholeMs} - effect->GetElapsedTime();
  } else if (wholeMs > 0) {
    remainingMs = int64_t{effect->GetEndTime()} - int64_t{UIScriptServices().ServerElapsedTime32()};
  }
  remaining = static_cast<float>(std::max<int64_t>(remainingMs, 0)) / 1000.0f;
  whole = static_cast<float>(wholeMs) / 1000.0f;
}

void Log(const char* what) { NiLogger(8, "[QuickSlotIcon_OnDisplay] %s is NULL\n", what); }

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "DrawCoolTimeIcon", &lua_tinker::FreeMethod<&DrawCoolTimeIcon>::Call);
  lua_tinker::AddRawMethod<lwUIWnd>(L, "QuickSlotIcon_OnDisplay",
                                    &lua_tinker::FreeMethod<&QuickSlotIcon_OnDisplay>::Call);
}

void Install() { AddScriptRegistration(&Register); }

void DrawCoolTimeIcon(lwUIWnd& self) {
  XUI::CXUI_Wnd* window = self.GetWnd();
  auto* icon = window != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(window->Parent()) : nullptr;
  if (icon == nullptr || icon->IconInfo().group != kDefenceSkillGroup) return;
  XUI::CXUI_Wnd* shade = icon->GetControl(L"FRM_COOTIME_IMG");
  float remaining = 0.0f;
  float whole = 0.0f;
  if (shade != nullptr) DefenceSkillCoolTime(*icon, remaining, whole);
  Sweep(self, shade, remaining, whole, true);
}

void QuickSlotIcon_OnDisplay(lwUIWnd& self) {
  XUI::CXUI_Wnd* window = self.GetWnd();
  if (window == nullptr) return Log("self");
  IActionActor* actor = UIScriptServices().PlayerActionActor();
  if (actor == nullptr) return Log("pkActor");
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window->Parent());
  if (icon == nullptr) return Log("pkParent");
  XUI::CXUI_Wnd* toggle = icon->GetControl(L"FRM_TOGGLE_IMG");
  if (toggle == nullptr) return Log("pkToggleImg");
  if (UIScriptServices().PlayerUnit() == nullptr) return;
  XUI::CXUI_Wnd* shade = icon->GetControl(L"FRM_COOTIME_IMG");
  if (shade == nullptr) return Log("pkImg");
  uint32_t slot = 0;
  QdQuickInventory::SlotInfo entry;
  UIScriptServices().QuickSlotEntry(static_cast<int32_t>(icon->IconInfo().key), slot, entry);
  float remaining = 0.0f;
  float whole = 0.0f;
  if (IsItemEntry(entry.byKind)) {
    ItemCoolTime(entry.iNumber, remaining, whole);
  } else if (IsSkillEntry(entry.byKind)) {
    QuickSlotSkillDisplay(*icon, *toggle, *actor, entry, remaining, whole);
  } else if (IsSkillSetEntry(entry.byKind)) {
    QuickSlotSkillSetDisplay(*icon, *actor, entry.iNumber, remaining, whole);
  } else if (entry.byKind == kToolSkillKind) {
    QuickSlotJobSkillDisplay(*icon, *actor, entry.iNumber, remaining, whole);
  } else {
    if (shade->VIsVisible()) shade->VVisible(false);
    window->VSetText(std::wstring());
    return;
  }
  Sweep(self, shade, remaining, whole, false);
}

}  // namespace UICoolTimeSweeps
