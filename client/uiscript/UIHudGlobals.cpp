/*
 * Implements the script functions for several head-up displays: boss health, pet speech, rest
 * experience, the awake bar, the repair alarm, loading pictures and the low-health warning.
 * Register clears the shared HudState and binds the functions to Lua. The boss and pet displays
 * work in two steps: one call stores the target or the time in HudState, and repeated calls then
 * refresh or close the window. The others read the player's current values through the script
 * services on each call. Windows are looked up by id each time, so one closed in between is simply
 * not found.
 */
#include "client/uiscript/UIHudGlobals.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// What has to survive between script calls. The defaults mean no boss, no timed pet line and no
// test bar, and Reset returns to them by assigning a fresh object.
struct HudState {
  bool hasBoss = false;
  Kt::GUID boss;
  float petTextDuration = -1.0f;  // milliseconds; -1 when no line is timed
  float petTextStartTime = 0.0f;
  bool testBarStarted = false;
  uint32_t testBarStart = 0;
};

HudState &Hud() {
  static HudState state;
  return state;
}

XUI::CXUI_Wnd *HudActive(const wchar_t *id) { return XUI::CXUI_Manager::Instance().FindActive(id); }

template <typename T>
T *HudControl(XUI::CXUI_Wnd *parent, const wchar_t *id) {
  // Gives null for a missing parent, a missing control or a control of another type, so callers
  // need only one test.
  return parent != nullptr ? dynamic_cast<T *>(parent->GetControl(id)) : nullptr;
}

// Calls the window unless it is open already: calling an open window
// would close it.
XUI::CXUI_Wnd *OpenHudWindow(const char *id) {
  if (XUI::CXUI_Wnd *open = HudActive(UNI(id).c_str())) return open;
  return UIWindowGlobals::CallUI(id, false, nullptr).GetWnd();
}

void HudShow(XUI::CXUI_Wnd *window, bool show) {
  if (window != nullptr) window->VVisible(show);
}

// The layer below the bar's picture cell shows through "BG".
void ShowBossLayerBelow(XUI::CXUI_Wnd *form, XUI::CXUI_AniBar *bar) {
  XUI::CXUI_Wnd *background = form->GetControl(L"BG");
  if (background == nullptr) return;
  const int32_t below = bar->UVInfo().Index - 1;
  if (below > 0) background->SetUVIndex(bar->UVInfo().Index);
  background->VVisible(below > 0);
}

void StartBossBar(XUI::CXUI_AniBar *bar, uint32_t start, int32_t now, int32_t max) {
  bar->SetStartTime(start);
  bar->SetDuration(10000);
  bar->SetNow(now);
  bar->SetMax(max);
}

// Low-health warning level: 3 dead, 2 under a tenth, 1 under a fifth.
int32_t LowHealthLevel(int32_t hp, int32_t maxHp) {
  // Zero health is tested first, so 0 of 0 is still level 3. With a maximum of 1000, 90 gives 2,
  // 100 and 199 give 1, and 200 gives 0, since both limits are strict.
  if (hp == 0) return 3;
  if (maxHp == 0) return 0;
  const float percent = static_cast<float>(hp) * 100.0f / static_cast<float>(maxHp);
  return percent < 10.0f ? 2 : (percent < 20.0f ? 1 : 0);
}

// Flips between pictures 1 and 2 on each call, so the blinking runs at the pace of the caller's
// refreshes. Any other index goes to 1 first.
void AlternateUV(XUI::CXUI_Wnd *window) { window->SetUVIndex(window->UVInfo().Index == 1 ? 2 : 1); }

// Equipment positions of the repair alarm and their names, in drawing order.
struct RepairPosition {
  int32_t position;
  const wchar_t *name;
  // Chooses the parent that holds the image: the picture of the player's class when true, the
  // common body frame otherwise.
  bool inClassPicture;
};
// The table serves twice: it filters the list of worn items needing repair and drives the drawing.
// A position not listed here can neither open the alarm nor be marked in it.
const RepairPosition kRepairPositions[] = {{4, L"BACK", true},      {6, L"WEAPON", true},    {7, L"SHIELD", true},
                                           {20, L"HEAD", false},    {3, L"SHOULDER", false}, {21, L"JACKET", false},
                                           {24, L"GLOVE", false},   {22, L"PANTS", false},   {23, L"FOOT", false},
                                           {27, L"KICKBALL", true}, {10, L"L_RING", false},  {30, L"R_RING", false},
                                           {9, L"EARING", false},   {8, L"NECKLACE", false}, {11, L"BELT", false}};

// The words become part of a control id, so their spelling has to match the window's controls
// exactly.
const wchar_t *RepairClassWord(int32_t baseClass) {
  switch (baseClass) {
    case 1:
      return L"FIGHTER";
    case 2:
      return L"MAGICIAN";
    case 3:
      return L"ARCHER";
    case 4:
      return L"THIFE";
    case 51:
      return L"SHAMAN";
    case 52:
      return L"DOUBLE_FIGHTER";
    default:
      return L"";
  }
}

void DrawRepairPart(XUI::CXUI_Wnd *classPicture, XUI::CXUI_Wnd *body, const RepairPosition &part, bool needs) {
  const std::wstring id = std::wstring(L"IMG_") + part.name;
  XUI::CXUI_Wnd *image = nullptr;
  if (part.inClassPicture) {
    image = classPicture != nullptr ? classPicture->GetControl(id) : nullptr;
    // Class pictures only switch between index 1 and 2; their visibility is left alone.
    if (image != nullptr) image->SetUVIndex(needs ? 2 : 1);
  } else {
    image = body != nullptr ? body->GetControl(id) : nullptr;
    if (image != nullptr) {
      // A nonzero first byte of the image's custom data keeps it on display even when nothing
      // needs repair, with the index showing the state. Without that mark the image appears only
      // while repair is needed. The byte starts at 0 so that an image without data counts as
      // unmarked.
      uint8_t marked = 0;
      if (image->GetCustomDataSize() > 0) image->CopyCustomDataTo(&marked, sizeof marked);
      if (marked != 0) {
        image->VVisible(true);
        image->SetUVIndex(needs ? 2 : 1);
      } else {
        image->VVisible(needs);
      }
    }
  }
  if (image == nullptr) return;
  image->SetTwinkleTime(static_cast<uint32_t>(-1));
  // Set in both cases, so a part that has been repaired stops twinkling on the next refresh.
  image->SetTwinkle(needs);
  if (needs) image->SetTwinkleInterval(500);
}

// Ability 3502 holds the points and 3501 the state: 0 charging, 1 full, 2 being used up with the
// burn image shown. The function may move the state from 0 to 1 itself, then sets the pictures by
// state and the bar by points.
void UpdateAwakeBar(XUI::CXUI_Wnd *form, CUnit *player) {
  const int32_t points = player->GetAbil(3502);
  int32_t state = player->GetAbil(3501);
  if (points == 0) {
    form->VClose();
    return;
  }
  if (points >= 5000 && state == 0) {
    // Storing state 1 keeps the full effect from playing again on the next refresh. The local copy
    // is changed too, so this same pass already draws the full bar.
    player->SetAbil(3501, 1, false, false);
    state = 1;
    UIScriptServices().PlayAwakeFullEffect();
  }
  auto *bar = HudControl<XUI::CXUI_AniBar>(form, L"ANIBAR_SKILLPOINT");
  XUI::CXUI_Wnd *burn = form->GetControl(L"FRM_BURN_IMG");
  XUI::CXUI_Wnd *maxBorder = form->GetControl(L"FRM_BAR_MAX_BD");
  XUI::CXUI_Wnd *maxMark = form->GetControl(L"FRM_BAR_MAX");
  if (bar == nullptr || burn == nullptr || maxBorder == nullptr || maxMark == nullptr) return;
  bar->SetMax(5000);
  if (state != 2) {
    burn->VVisible(false);
  } else if (!burn->VIsVisible()) {
    burn->VVisible(true);
  }
  switch (state) {
    case 0:
      if (CallScriptBool("GetAwakeChargeState")) {
        AlternateUV(bar);
      } else {
        bar->SetUVIndex(1);
      }
      maxMark->VVisible(false);
      break;
    case 1:
      bar->SetUVIndex(2);
      maxMark->VVisible(true);
      break;
    case 2: {
      // The burn image is centred on the end of the filled part. With the bar at x 100, 400 wide,
      // half full, and a burn image 40 wide, x is 100 + 200 - 20 = 280. The maximum is tested to
      // avoid dividing by zero.
      const float filled = bar->Max() != 0 ? static_cast<float>(bar->Current()) / static_cast<float>(bar->Max()) : 0.0f;
      const float x = static_cast<float>(bar->Location().x) + static_cast<float>(bar->Width()) * filled -
                      static_cast<float>(burn->Width()) * 0.5f;
      burn->VSetLocation(static_cast<int32_t>(x), burn->Location().y, true);
      AlternateUV(bar);
      maxMark->VVisible(false);
      break;
    }
    default:
      // An unknown state shows a message and closes the bar, returning before the points are
      // written.
      CallScript("CommonMsgBoxByTextTable", 790413, 1);
      form->VClose();
      return;
  }
  // The border copies the mark's visibility, so the two appear and vanish together; only the mark
  // has to be set in the cases above.
  maxBorder->VVisible(maxMark->VIsVisible());
  bar->SetNow(points);
}

}  // namespace

namespace UIHudGlobals {

void Register(lua_State *L) {
  using lua_tinker::def;
  // Registering again therefore forgets the boss and any running pet line.
  Reset();
  def(L, "SetBossGUIDForHPBar", &SetBossGUIDForHPBar);
  def(L, "DisplayBossHPBar", &DisplayBossHPBar);
  def(L, "BossHPBar", &BossHPBar);
  def(L, "DisplayPetText", &DisplayPetText);
  def(L, "IdlePetText", &IdlePetText);
  def(L, "CallPetUI", &CallPetUI);
  def(L, "ShowRestExpBar", &ShowRestExpBar);
  def(L, "GetRestExpToString", &GetRestExpToString);
  def(L, "IsMapFillRestExp", &IsMapFillRestExp);
  def(L, "UpdateCheckDrawLimitBreakBar", &UpdateCheckDrawLimitBreakBar);
  def(L, "RefreshRepairAlarmUI", &RefreshRepairAlarmUI);
  def(L, "ShowActorUnitType", &ShowActorUnitType);
  def(L, "SetMiniClassIconIndex", &SetMiniClassIconIndex);
  def(L, "LoadingImage", &LoadingImage);
}

void Reset() { Hud() = HudState(); }

void SetBossGUIDForHPBar(lwGUID boss) {
  HudState &hud = Hud();
  // Cleared before any check, so a failed call leaves no boss behind and the next DisplayBossHPBar
  // closes the bar.
  hud.hasBoss = false;
  float worldTime = 0.0f;
  // The world time itself is not used; the call only tests that it can be had.
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().WorldTime(worldTime)) return;
  CUnit *unit = nullptr;
  if (!UIScriptServices().FindPilot(boss.GetGUID(), unit)) return;
  hud.hasBoss = true;
  hud.boss = boss.GetGUID();
  OpenHudWindow("FRM_BAR_BOSS");
  auto *bar = HudControl<XUI::CXUI_AniBar>(HudActive(L"FRM_BAR_BOSS"), L"BAR_BOSS_HP");
  // The boss is remembered even when the lookup succeeds without a unit. The bar is then not
  // started, and the next refresh closes it.
  if (bar != nullptr && unit != nullptr) StartBossBar(bar, Kt::TimeGetTime(), unit->GetAbil(101), unit->GetAbil(7003));
}

void DisplayBossHPBar() {
  HudState &hud = Hud();
  CUnit *unit = nullptr;
  // Losing the boss closes the window but keeps the stored GUID, so a later refresh looks it up
  // again.
  if (!hud.hasBoss || !UIScriptServices().FindPilot(hud.boss, unit) || unit == nullptr) {
    UIWindowGlobals::CloseUI("FRM_BAR_BOSS");
    return;
  }
  XUI::CXUI_Wnd *form = HudActive(L"FRM_BAR_BOSS");
  auto *bar = HudControl<XUI::CXUI_AniBar>(form, L"BAR_BOSS_HP");
  if (bar == nullptr) return;
  const int32_t hp = unit->GetAbil(101);
  const int32_t max = unit->GetAbil(7003);
  std::wstring percent = L" ? ";
  // The cast comes before the division, which keeps the fraction: 2500 of 7500 reads "33.3%
  // (2500/7500)" after the name. With a maximum of 0 the question mark stays in place of the
  // number.
  if (max != 0) percent = crt::Format(L"%.1f", static_cast<double>(hp) / max * 100.0).substr(0, 10);
  bar->SetNow(hp);
  ShowBossLayerBelow(form, bar);
  std::wstring name;
  UIScriptServices().PilotName(hud.boss, name);
  bar->VSetText(name + L" " + percent + L"% (" + std::to_wstring(hp) + L"/" + std::to_wstring(max) + L")");
}

// Runs the boss bar on fixed values, 9900 of 10000, and writes its picture index and current value
// as text, with no boss involved.
void BossHPBar() {
  HudState &hud = Hud();
  if (!hud.testBarStarted) OpenHudWindow("FRM_BAR_BOSS");
  XUI::CXUI_Wnd *form = HudActive(L"FRM_BAR_BOSS");
  if (form == nullptr) {
    NiLogger(9, "[lwBossHPBar] Can't find FRM_BAR_BOSS\n");
    return;
  }
  auto *bar = HudControl<XUI::CXUI_AniBar>(form, L"BAR_BOSS_HP");
  if (bar == nullptr) return;
  if (!hud.testBarStarted) {
    // Set only once the bar has been found, so earlier calls keep trying to open the window.
    // Afterwards the window is not reopened until Reset, and calls made while it is closed just
    // log.
    hud.testBarStarted = true;
    hud.testBarStart = Kt::TimeGetTime();
    StartBossBar(bar, hud.testBarStart, 9900, 10000);
  }
  bar->VSetText(std::to_wstring(bar->UVInfo().Index) + L" Current()" + std::to_wstring(bar->Current()));
  ShowBossLayerBelow(form, bar);
}

void DisplayPetText(lwWString text, int32_t durationMs) {
  HudState &hud = Hud();
  // A duration of 0 or less leaves the line untimed: IdlePetText skips it and the text stays until
  // something else replaces or closes it. A new positive duration restarts the timing.
  hud.petTextDuration = static_cast<float>(durationMs);
  if (durationMs > 0) hud.petTextStartTime = static_cast<float>(Kt::TimeGetTime());
  XUI::CXUI_Wnd *window = OpenHudWindow("FRM_PetText");
  if (window != nullptr) window->VSetText(text.GetWString());
}

void IdlePetText() {
  HudState &hud = Hud();
  if (hud.petTextDuration <= 0.0f) return;
  // Has to be called repeatedly to take effect. A line of 3000 ms started at 10000 is closed by
  // the first call later than 13000.
  if (static_cast<float>(Kt::TimeGetTime()) - hud.petTextStartTime <= hud.petTextDuration) return;
  if (XUI::CXUI_Wnd *window = HudActive(L"FRM_PetText")) {
    window->VSetText(L" ");
    UIWindowGlobals::CloseUI("FRM_PetText");
  }
  // Done even when the window is already gone, so the expiry is handled once and later calls
  // return at the first test.
  hud.petTextDuration = -1.0f;
}

void CallPetUI() {
  XUI::CXUI_Wnd *charInfo = HudActive(L"CharInfo");
  if (auto *charMenu = HudControl<XUI::CXUI_CheckButton>(charInfo, L"CharMenu")) {
    if (charMenu->GetCheckState()) {
      // The click lock is lifted before the check is removed here, while PetMenu below is checked
      // first and locked afterwards. PetMenu is locked even if it was checked already.
      charMenu->SetClickLock(false);
      charMenu->SetCheckState(false);
    }
  }
  if (auto *petMenu = HudControl<XUI::CXUI_CheckButton>(charInfo, L"PetMenu")) {
    if (!petMenu->GetCheckState()) petMenu->SetCheckState(true);
    petMenu->SetClickLock(true);
  }
}

bool ShowRestExpBar() {
  CUnit *player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  // Rest experience remains while ability 262 is above ability 512, the same difference
  // GetRestExpToString turns into a percentage. The script gets the result as well as the caller.
  const bool rest = player->GetAbil64(512) < player->GetAbil64(262);
  CallScript("SetRestXpMode", rest);
  return rest;
}

lwWString GetRestExpToString() {
  CUnit *player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return lwWString(L"0");
  const int64_t rest = player->GetAbil64(262) - player->GetAbil64(512);
  if (rest <= 0) return lwWString(L"0");
  const int32_t level = player->GetAbil(1);
  const int64_t start = UIScriptServices().ClassExperience(player->GetAbil(2), level);
  const int64_t next = UIScriptServices().ClassExperience(player->GetAbil(2), level + 1);
  // The percentage is measured against the span of the current level. With 512 at 1200, 262 at
  // 1500 and level limits of 1000 and 2000, 300 / 1000 gives "30.00". If the next limit is 0 the
  // range is 0 and the text is "0.00".
  const int64_t range = next > 0 ? std::max<int64_t>(0, next - start) : next;
  const float share = range != 0 ? static_cast<float>(rest) / static_cast<float>(range) : 0.0f;
  return lwWString(crt::Format(L"%.2f", static_cast<double>(share * 100.0f)));
}

bool IsMapFillRestExp(int32_t mapNo) {
  if (mapNo <= 0) return false;
  // Both map abilities must be nonzero; one alone is not enough.
  return UIScriptServices().MapAbil(mapNo, 53) != 0 && UIScriptServices().MapAbil(mapNo, 54) != 0;
}

void UpdateCheckDrawLimitBreakBar() {
  CUnit *player = UIScriptServices().PlayerUnit();
  // These cases leave without touching a bar that is already open; closing happens only below, for
  // the result screen, zero points or an unknown state.
  if (HudActive(L"FRM_CASH_SHOP") != nullptr || player == nullptr || player->GetAbil(3500) == 0) return;
  XUI::CXUI_Wnd *form = HudActive(L"FRM_SKILL_AWAKE_BAR");
  if (form == nullptr) form = UIWindowGlobals::ActivateUI("FRM_SKILL_AWAKE_BAR", false, nullptr).GetWnd();
  if (form == nullptr) return;
  if (UIScriptServices().ResultScreenShowing()) {
    form->VClose();
    return;
  }
  UpdateAwakeBar(form, player);
}

bool RefreshRepairAlarmUI() {
  // False means the alarm was not evaluated, and its window stays as it was. True covers the other
  // outcomes, including nothing to repair and a form that could not be opened.
  if ((UIScriptServices().GroundAttr() & 0x20) != 0) return false;
  std::vector<int32_t> needed;
  if (!UIScriptServices().ItemsNeedingRepair(needed)) return false;
  // Worn items outside the alarm's positions (costumes, pets) raise nothing.
  needed.erase(std::remove_if(needed.begin(), needed.end(), [](int32_t position) {
                 return std::none_of(std::begin(kRepairPositions), std::end(kRepairPositions),
                                     [position](const RepairPosition &part) { return part.position == position; });
               }), needed.end());
  if (needed.empty()) {
    UIWindowGlobals::CloseUI("FRM_REPAIR_ALARM");
    return true;
  }
  XUI::CXUI_Wnd *form = UIWindowGlobals::ActivateUI("FRM_REPAIR_ALARM", false, nullptr).GetWnd();
  if (form == nullptr) return true;
  form->SetTwinkleTime(static_cast<uint32_t>(-1));
  form->SetTwinkle(true);
  XUI::CXUI_Wnd *classPicture =
      form->GetControl(std::wstring(L"FRM_") + RepairClassWord(UIScriptServices().PlayerBaseClass()));
  XUI::CXUI_Wnd *body = form->GetControl(L"FRM_MAN");
  // Every position is drawn, not just the needed ones, so marks from an earlier refresh are
  // cleared from parts repaired since.
  for (const RepairPosition &part : kRepairPositions) {
    const bool needs = std::find(needed.begin(), needed.end(), part.position) != needed.end();
    DrawRepairPart(classPicture, body, part, needs);
  }
  form->SetInvalidate(true);
  UIScriptServices().RaiseHelpCondition("Repair", 0);
  return true;
}

void ShowActorUnitType(int32_t unitTypeBits, bool show, bool setAbility) {
  UIScriptServices().ShowActorUnitType(unitTypeBits, show, setAbility);
}

bool SetMiniClassIconIndex(lwUIWnd window, int32_t classNo) {
  XUI::CXUI_Wnd *target = window.GetWnd();
  if (target == nullptr || classNo < 1) return false;
  // Class numbers from 51 up are shifted down by 22 to find their picture: 51 uses index 29 and 52
  // uses 30.
  target->SetUVIndex(classNo > 50 ? classNo - 22 : classNo);
  target->VVisible(true);
  target->SetInvalidate(true);
  return true;
}

void LoadingImage(int32_t mapNo, int32_t groundAttr, int32_t pictureKey, bool race, int32_t secondMapKey) {
  XUI::CXUI_Wnd *form = UIWindowGlobals::GetUIWnd("FRM_LOADING_IMG").GetWnd();
  if (form == nullptr) return;
  std::list<std::string> names;
  TheUIScene().GetAllLoadingImageNames(names);
  // The pictures are controls of one form, so all are hidden before the chosen one is shown;
  // otherwise the previous picture would stay visible beside it. If none is chosen, all remain
  // hidden.
  for (const std::string &name : names) HudShow(form->GetControl(UNI(name)), false);
  const char *chosen = TheUIScene().GetLoadingImage(mapNo, groundAttr, pictureKey, race, secondMapKey);
  if (chosen != nullptr) HudShow(form->GetControl(UNI(chosen)), true);
}

void OnPlayerHPChanged(int32_t previous, int32_t current) {
  CUnit *player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return;
  const int32_t maxHp = player->GetAbil(7003);
  const int32_t level = LowHealthLevel(current, maxHp);
  // Only a change of level does anything, and both values are measured against the present
  // maximum. With 1000, going from 250 to 150 opens the warning, 150 to 90 changes its alpha
  // values without reopening it, and 90 to 0 closes it.
  if (level == LowHealthLevel(previous, maxHp)) return;
  const bool shown = HudActive(L"SFRM_WARNNING_LOW_HEALTH") != nullptr;
  if (shown && (level == 3 || level == 0)) {
    UIWindowGlobals::CloseUI("SFRM_WARNNING_LOW_HEALTH");
    return;
  }
  if (!shown && level == 3) return;
  if (level == 1) {
    CallScript("SetLowHPWarnAlpha", -1, 0.4f, 0.2f);
  } else if (level == 2) {
    CallScript("SetLowHPWarnAlpha", -1, 0.33f, 0.13f);
  } else {
    // Reached when health has recovered to level 0 and no warning is open, so there is nothing to
    // close.
    return;
  }
  if (!shown) UIWindowGlobals::CallUI("SFRM_WARNNING_LOW_HEALTH", false, nullptr);
}

void ResizeLowHealthWarning() {
  XUI::CXUI_Wnd *warning = HudActive(L"SFRM_WARNNING_LOW_HEALTH");
  if (warning == nullptr) return;
  // Stretches an open warning over the whole screen from the top left corner; a closed one is left
  // alone.
  warning->VSetSize(XUI::Globals().screenSize, true);
  warning->VSetLocation(POINT2(0, 0), true);
}

}  // namespace UIHudGlobals
