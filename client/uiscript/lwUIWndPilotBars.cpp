// The HUD bars of the player and the pet: values from the units and the
// class definitions, the regeneration tick beside health and mana, the
// blink when health drops, and the captions kept by bar kind.
#include "client/uiscript/lwUIWnd.h"

#include <algorithm>

#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// Above this maximum SetPilotBar divides both bar values by 1000. The comparison is strict, so a
// maximum of exactly 100000000 is not scaled.
constexpr int64_t kScaledBarAbove = 100000000;

// Values are kept in 64 bits and narrowed only when they reach a bar. The defaults describe an
// empty bar of 0 out of 0 whose caption is still shown.
struct PilotBarValues {
  int64_t current = 0;
  int64_t max = 0;
  bool captionHidden = false;
};

// Clamps instead of wrapping, so 3000000000 becomes 2147483647 and not a negative number.
int32_t SaturatedInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Experience within a level: from the level's start s to the next one n;
// without both ends the raw values.
void ExperienceWithin(int64_t x, int64_t s, int64_t n, PilotBarValues& values) {
  if (s <= 0 || n <= 0) {
    values.current = x;
    values.max = n;
  } else {
    // With s 1000, n 1500 and x 1200 the bar shows 200 of 500. An x below the level's start counts
    // as 0.
    values.current = std::max<int64_t>(x - s, 0);
    values.max = std::max<int64_t>(n - s, 0);
  }
}

// The tick bar beside health or mana: the value the next regeneration
// reaches, never beyond the maximum.
void FillTickBar(XUI::CXUI_Wnd* bar, const wchar_t* tickId, const PilotBarValues& values, int32_t regeneration) {
  // The tick bar is a sibling of the main bar, looked up by id in their common parent. A layout
  // without it is accepted and simply gets no tick.
  XUI::CXUI_Wnd* parent = bar->Parent();
  auto* tick = parent != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(parent->GetControl(tickId)) : nullptr;
  if (tick == nullptr) return;
  tick->SetMax(SaturatedInt32(values.max));
  // The sum is made in 64 bits and then capped: a current value of 980 with regeneration 50 and a
  // maximum of 1000 gives 1000.
  tick->SetNow(SaturatedInt32(std::min(values.max, values.current + regeneration)));
}

void PetExperience(QdUIScriptServices& services, PilotBarValues& values) {
  CUnit* pet = services.PetPilotUnit();
  if (pet == nullptr) return;
  const int32_t level = pet->GetAbil(1), classNo = pet->GetAbil(2);
  // At the top level nothing is filled in, so the bar stays at 0 of 0 and its caption becomes "0/0
  // 0.00%".
  if (level >= services.PetClassMaxLevel(classNo)) return;
  const QdClassPetDef* start = services.PetClassDef(classNo, level);
  const QdClassPetDef* next = services.PetClassDef(classNo, level + 1);
  // Pet type 0 in either of the two definitions leaves the bar empty and hides its caption. A
  // missing definition does not; it counts as 0 experience below, which makes ExperienceWithin
  // take the raw values.
  if ((start != nullptr && start->GetPetType() == 0) || (next != nullptr && next->GetPetType() == 0)) {
    values.captionHidden = true;
    return;
  }
  ExperienceWithin(pet->GetAbil64(512), start != nullptr ? start->GetAbil64(512) : 0,
                   next != nullptr ? next->GetAbil64(512) : 0, values);
}

// False when the kind has nothing to show (no pet).
bool ReadPilotBar(int32_t kind, const CUnit& player, PilotBarValues& values) {
  QdUIScriptServices& services = UIScriptServices();
  const int32_t level = player.GetAbil(1), classNo = player.GetAbil(2);
  switch (kind) {
    case 1:
      values.current = player.GetAbil(101);
      values.max = player.GetAbil(7003);
      return true;
    case 2:
      values.current = player.GetAbil(105);
      values.max = player.GetAbil(7023);
      return true;
    case 4:
    case 5:
      // Kinds 4 and 5 measure different abilities against the same level bounds. Only kind 5 is
      // capped at the maximum, so kind 4 can go past 100 percent.
      ExperienceWithin(player.GetAbil64(kind == 4 ? 512 : 262), services.ClassExperience(classNo, level),
                       services.ClassExperience(classNo, level + 1), values);
      if (kind == 5) values.current = std::min(values.current, values.max);
      return true;
    // Works with the level after the current one. Its start merely decides whether both ends are
    // known and is not subtracted: with x 300, start 1000 and end 1500 the bar shows 300 of 1500.
    case 9: {
      const int32_t next = level + 1;
      const int64_t start = services.ClassExperience(classNo, next);
      // At the level cap there is no further level to ask for, so the end falls back to the start.
      const int64_t end = next >= services.ClassLevelCap() ? start : services.ClassExperience(classNo, next + 1);
      const int64_t x = player.GetAbil64(567);
      if (start <= 0 || end <= 0) {
        values.current = x;
        values.max = end;
      } else {
        values.current = std::max<int64_t>(x, 0);
        values.max = std::max<int64_t>(end, 0);
      }
      return true;
    }
    case 10: {
      CUnit* pet = services.PetUnit();
      if (pet == nullptr) return false;
      // A pet without mana still counts as something to show: the bar is set to 0 of 0 and an
      // empty caption replaces the old one.
      if (!services.PetHasMana()) {
        values.captionHidden = true;
      } else {
        values.current = pet->GetAbil(105);
        values.max = pet->GetAbil(7023);
      }
      return true;
    }
    case 11:
      if (services.PetPilotUnit() == nullptr) return false;
      PetExperience(services, values);
      return true;
    default:
      // Other kinds succeed with zero values, so their bar is emptied; for kinds 3 and 6 to 8 the
      // caption is empty too.
      return true;
  }
}

std::wstring PilotBarCaption(int32_t kind, const PilotBarValues& values) {
  if (values.captionHidden || kind == 3 || (kind >= 6 && kind <= 8)) return std::wstring();
  // A maximum of 0 would divide by zero, so the ratio is set to 0. For 250 of 1000 the percent is
  // 25, which reads "25.00%" for kinds 4 and 9 and "250/1000 25.00%" for the others.
  const float ratio = values.max == 0 ? 0.0f : static_cast<float>(values.current) / static_cast<float>(values.max);
  const double percent = static_cast<double>(ratio * 100.0f);
  wchar_t buffer[255];
  const int written = kind == 4 || kind == 9
                          ? crt::swprintf_s(buffer, L"%.2f%%", percent)
                          : crt::swprintf_s(buffer, L"%I64d/%I64d %.2f%%", values.current, values.max, percent);
  return written < 0 ? std::wstring() : std::wstring(buffer);
}

}  // namespace

// Reads the values, fills the tick bar, narrows or scales, checks for a drop, updates the bar and
// stores the caption. Without a player, a bar or a pet to show it leaves early, and both the bar
// and the stored caption keep what they had.
bool lwUIWnd::SetPilotBar(int32_t kind) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  auto* bar = As<XUI::CXUI_AniBar>();
  if (bar == nullptr) {
    LogNoSelf("SetPilotBar");
    return false;
  }
  PilotBarValues values;
  if (!ReadPilotBar(kind, *player, values)) return false;
  if (kind == 1) FillTickBar(bar, L"HP_TICK", values, player->GetAbil(3131));
  if (kind == 2) FillTickBar(bar, L"MP_TICK", values, player->GetAbil(3132));
  int32_t current = SaturatedInt32(values.current), max = SaturatedInt32(values.max);
  // Scaling touches just the two numbers given to the bar: 250000000 becomes 250000. The caption
  // below is still built from the full values.
  if (values.max > kScaledBarAbove) {
    current = SaturatedInt32(static_cast<int64_t>(static_cast<float>(values.current) / 1000.0f));
    max = SaturatedInt32(static_cast<int64_t>(static_cast<float>(values.max) / 1000.0f));
  }
  // This has to come before SetNow, because Now() still holds the value of the last call. The
  // equal maximum rules out a blink when the maximum itself has changed, as then the two values
  // cannot be compared.
  if (kind == 1 && bar->Max() == max && bar->Now() > current) {
    bar->SetTwinkleTime(1000);
    bar->SetTwinkleInterval(100);
    bar->SetTwinkle(true);
  }
  bar->SetNow(current);
  bar->SetMax(max);
  UIScriptLayer().pilotBarCaptions[kind] = PilotBarCaption(kind, values);
  return false;
}

// Shows the caption that SetPilotBar stored under the same kind, so that call must come first. The
// lookup uses find and adds no entry; an unknown kind returns false and leaves the text alone.
bool lwUIWnd::SetPilotBarInfo(int32_t kind) {
  const auto& captions = UIScriptLayer().pilotBarCaptions;
  const auto found = captions.find(kind);
  if (window_ == nullptr || found == captions.end()) return false;
  window_->VSetText(found->second);
  return true;
}

void lwUIWnd::SetPilotLv() {
  if (window_ == nullptr) {
    LogNoSelf("SetPilotLv");
    return;
  }
  const CUnit* player = UIScriptServices().PlayerUnit();
  // At level 35 the text is interface text 224 followed by ".35". Without a player the old text
  // stays.
  if (player != nullptr) window_->VSetText(TTW(224) + L"." + std::to_wstring(player->GetAbil(1)));
}
