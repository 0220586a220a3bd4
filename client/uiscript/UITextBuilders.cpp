/*
 * Builds display strings and pushes fresh data into open windows for the rest of the client. The
 * builders treat the caller's string differently: the skill text is appended, a weapon name
 * replaces it for a known type, and a duration overwrites it. The refreshers look their windows up
 * among the active ones at each call, so no window pointer is kept and a closed window is passed
 * over. NotifyJobSkillExp compares the experience the services still hold with the new value, so
 * it has to run before that value is stored.
 */
#include "client/uiscript/UITextBuilders.h"

#include <vector>

#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/ActorServices.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// The active window of the ID, with the window globals' line when none is.
XUI::CXUI_Wnd* ActiveWindowOrLog(const wchar_t* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
  if (window == nullptr) NiLogger(9, "[lwGetUIWnd] Can't find ID=%ls\n", id);
  return window;
}

}  // namespace

void MakeSkillDebugText(const CSkillDef& definition, std::wstring& text, bool skipZero) {
  AppendValueLine(text, TTW(46), definition.Level, skipZero);
  text += L"ActionName : " + definition.GetActionName() + L"\n";
  const uint8_t type = definition.GetType();
  // Types 1 to 4 read interface texts 49 to 52, so type 3 reads text 51; 0 and types above 4 get
  // the fixed word.
  text += TTW(53) + L" : " + (type >= 1 && type <= 4 ? TTW(48 + type) : std::wstring(L"UnDefinition")) + L"\n";
  // The 64-bit class mask is passed as two halves, low word first: 0x100000002 goes over as 2 and
  // 1.
  const uint64_t classLimit = static_cast<uint64_t>(definition.ClassLimit);
  AppendClassLimitText(static_cast<uint32_t>(classLimit), static_cast<uint32_t>(classLimit >> 32), text);
  AppendWeaponLimitText(static_cast<uint32_t>(definition.WeaponLimit), text);
  AppendTargetTypeText(static_cast<uint32_t>(definition.TargetType), text);
  AppendValueLine(text, L"LevelLimit", definition.LevelLimit, skipZero);
  AppendValueLine(text, L"StateLimit", definition.StateLimit, skipZero);
  AppendValueLine(text, L"ParentSkill", definition.ParentSkill, skipZero);
  AppendValueLine(text, L"SkillRange", definition.SkillRange, skipZero);
  AppendValueLine(text, TTW(47), definition.CastTime, skipZero);
  AppendValueLine(text, TTW(48), definition.CoolTime, skipZero);
  AppendValueLine(text, L"AnimationTime", definition.AnimationTime, skipZero);
  AppendValueLine(text, TTW(60), definition.Abil7261, skipZero);
  AppendValueLine(text, TTW(61), definition.Abil7271, skipZero);
  AppendValueLine(text, L"EffectID", definition.GetEffectNo(), skipZero);
}

bool GetWeaponTypeName(int32_t type, std::wstring& text) {
  // Type 11 reads text 2011. Types 9 and 10 leave the caller's text alone, and the result then
  // tells only whether it was filled before, so pass an empty string to learn whether a type has a
  // name.
  if ((type >= 1 && type <= 8) || type == 11 || type == 12) text = TTW(2000 + type);
  return !text.empty();
}

bool NotifyJobSkillExp(const CUnit*, int32_t skillNo, int32_t newExperience) {
  QdUIScriptServices& services = UIScriptServices();
  if (!services.IsJobSkill(skillNo)) return false;
  const int32_t old = services.JobSkillExperience(skillNo);
  // Each total is divided before the subtraction, so the gain counts the ten-thousand marks
  // passed: 19000 to 30500 gives 3 - 1 = 2, although only 11500 was added. A skill without earlier
  // experience gets no gain line, but its unlocks are still checked below.
  const int32_t gain = newExperience / 10000 - old / 10000;
  const std::wstring* name = nullptr;
  if (old > 0 && old < newExperience && gain > 0 && GetDefString(skillNo, name)) {
    std::wstring kind;
    GetJobSkillKindText(skillNo, kind);
    std::wstring notice = TTW(25021);
    ReplaceAll(notice, L"#SKILLTYPE#", Kt::vstring(kind));
    ReplaceAll(notice, L"#SKILLNAME#", Kt::vstring(*name));
    ReplaceAll(notice, L"#EXP#", Kt::vstring(std::to_wstring(gain)));
    services.AddWarnData(notice, 0, 1);
  }
  std::vector<UIJobSkillUnlock> reached;
  for (const UIJobSkillUnlock& unlock : services.JobSkillUnlocks(skillNo)) {
    // Above the old value and up to the new one: a threshold of 20000 is reached going from 19000
    // to 20000, and not again from 20000 to 21000.
    if (unlock.notice && unlock.threshold > old && unlock.threshold <= newExperience) reached.push_back(unlock);
  }
  // Every change replaces what an earlier one left waiting, reached or not.
  return services.ShowJobSkillUnlockNotice(reached);
}

void RefreshCharInfoUI() {
  // Looked up before the player check, so a closed window is logged even without a player; the
  // detail window below is looked up silently.
  XUI::CXUI_Wnd* charInfo = ActiveWindowOrLog(L"CharInfo");
  QdUIScriptServices& services = UIScriptServices();
  const CUnit* player = services.PlayerUnit();
  if (player == nullptr) return;
  if (charInfo != nullptr) {
    services.SetCharInfoToUI(charInfo->GetControl(L"Charactor"), player->GetID());
    services.SetCharAbilInfo(charInfo);
  }
  if (XUI::CXUI_Wnd* detail = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CHAR_INFO_DETAIL")) {
    services.SetCharInfoToUI(detail, player->GetID());
  }
}

void InstallCharInfoRefresher() { ActorServices::Get().refreshCharInfo = &RefreshCharInfoUI; }

void RefreshInvSafeUI() {
  XUI::CXUI_Wnd* safe = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_INV_SAFE");
  if (safe != nullptr) UIScriptServices().SetUpSafeView(safe, lwUIWnd(safe).GetCustomDataAsInt());
}

void FitNameToWnd(XUI::CXUI_Wnd* window, std::wstring& text, int32_t number, int32_t margin) {
  if (window == nullptr) return;
  const int64_t room = static_cast<int64_t>(window->Width()) - margin;
  XUI::CXUI_Font* font = XUI::CXUI_FontManager::Instance().GetFont(window->FontName());
  if (room < 0 || font == nullptr) return;
  int32_t width = font->TextWidth(text, 0);
  if (width == 0) return;
  if (room < width) {
    // Cutting stops once two characters or fewer are left, however narrow the window. The dots and
    // the number are added after measuring, so the margin has to leave space for them.
    while (room < width && text.size() >= 3) {
      text.resize(text.size() - 2);
      width = font->TextWidth(text, 0);
    }
    text += L"...";
  }
  if (number != 0 && UIScriptServices().VisibleClassNo()) text += L"(" + std::to_wstring(number) + L")";
  window->VSetText(text);
}

// Keys come from the options file and from scripts: a number whose text
// number would pass the 32-bit range has no name (and no overflow).
std::wstring KeyNameText(int32_t key) {
  constexpr int32_t kFirstKeyText = 420000;
  // The base is taken from the maximum rather than added to the key, because that sum could itself
  // overflow.
  if (key == 0 || key > INT32_MAX - kFirstKeyText) return std::wstring();
  return TTW(kFirstKeyText + key);
}

std::string GetKeyDisplayName(int32_t key) { return MB(KeyNameText(key)); }

void MakeTimeText(int32_t seconds, std::wstring& text) {
  // Days are not wrapped, the smaller units are: 90061 seconds give 1, 1, 1 and 1, while 3600 give
  // the hour alone. Zero or negative seconds end as an empty text.
  const int32_t parts[4] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  std::wstring made;
  for (int i = 0; i < 4; ++i) {
    if (parts[i] > 0) made += crt::Format(L"%d%s ", parts[i], TTW(174 + i).c_str());
  }
  if (made.size() > 259) made.resize(259);
  text = made;
}
