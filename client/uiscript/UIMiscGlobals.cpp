/*
 * Gives the window scripts a set of small global functions, which Register binds to their Lua
 * names. Text lookups go through the definition and interface text tables, while packets,
 * quitting, item data and stone counts go through UIScriptServices. The functions that take a
 * window write their result straight into it and return quietly when the handle holds none. Two
 * functions keep text between calls or hand it on: GetDefString owns one static buffer, and
 * MakeForceInchantUIText builds on MakeEquipLimitText.
 */
#include "client/uiscript/UIMiscGlobals.h"

#include <algorithm>
#include <cctype>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdSkillGauge.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/tables/DefString.h"
#include "rules/units/CAbilObject.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Grounds whose stone counter shows the items carried.
constexpr int32_t kItemCountGround = 16;

// "+a" when both ends agree, else "+a ~ +b".
std::wstring RangeText(int32_t from, int32_t to) {
  return from == to ? crt::Format(L"+%d", from) : crt::Format(L"+%d ~ +%d", from, to);
}

bool IsWebAddress(const std::string& address) {
  std::string scheme = address.substr(0, std::min<size_t>(address.size(), 8));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
}

}  // namespace

void MakeEquipLimitText(uint32_t bits, std::wstring& text) {
  // Pairs of position bit and text number. The order here is the order in the text: bits 0x6 give
  // text 70001, "/", then text 70002. Bits without an entry add nothing.
  static const std::pair<uint32_t, int32_t> kPositions[] = {
      {0x2, 70001},       {0x4, 70002},       {0x8, 70003},       {0x10, 70004},     {0x20, 70005},
      {0x40, 1852},       {0x80, 70007},      {0x100, 70008},     {0x200, 70009},    {0x400, 70010},
      {0x800, 70011},     {0x1000, 70012},    {0x2000, 399906},   {0x100000, 70020}, {0x200000, 70021},
      {0x400000, 70022},  {0x800000, 70023},  {0x1000000, 70024}, {0x2000000, 70013}, {0x8000000, 70026}};
  // Tracks the first name added by this call rather than testing text for emptiness, since the
  // caller may pass text that already has content.
  bool first = true;
  for (const auto& position : kPositions) {
    if ((bits & position.first) == 0) continue;
    if (!first) text += L"/";
    text += TTW(position.second);
    first = false;
  }
}

namespace UIMiscGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "SetCoolTime", +[](float seconds, const char* caption) {
    QdSkillGauge::Instance().SetCoolTime(seconds, caption);
  });
  def(L, "GetDefString", &GetDefString);
  def(L, "GetTT", &GetTT);
  def(L, "GetLocalName", &GetLocalName);
  def(L, "SetLocalName", &SetLocalName);
  def(L, "GetLocalTime", &GetLocalTime);
  def(L, "CompNum", &CompNum);
  def(L, "OpenURL", &OpenURL);
  def(L, "ExitClient", &ExitClient);
  def(L, "ExitShop", &ExitShop);
  def(L, "MakeForceInchantUIText", &MakeForceInchantUIText);
  def(L, "ChangeShineStoneCount", &ChangeShineStoneCount);
  def(L, "RecvPickupItem", &RecvPickupItem);
  // These names stay callable from scripts although nothing happens on the call.
  def(L, "GetPetInfo", &DoNothing);
  def(L, "RecvOtherItemChange", &DoNothing);
  def(L, "TempQuestTest", &DoNothing);
}

const char* GetDefString(int32_t number) {
  static std::string buffer;
  const wchar_t* text = nullptr;
  if (number <= 0 || !::GetDefString(number, text) || text == nullptr) return nullptr;
  buffer = MB(text);
  // The limit counts bytes of the converted text, not characters.
  if (buffer.size() > 254) buffer.resize(254);
  return buffer.c_str();
}

lwWString GetTT(int32_t number) { return lwWString(TTW(number)); }

lwWString GetLocalName() { return lwWString(XUI::CXUI_Manager::Instance().Reader().GetLocalName()); }

void SetLocalName(const char* name) {
  // A null name leaves the current one in place; any other is widened and put in upper case before
  // it is stored.
  if (name != nullptr) XUI::CXUI_Manager::Instance().Reader().SetLocalName(XUI::Upper(UNI(name)));
}

uint32_t GetLocalTime() { return Kt::TimeGetTime(); }

int32_t CompNum(float a, float b) {
  const float difference = a - b;
  return difference == 0.0f ? 0 : (difference > 0.0f ? 1 : -1);
}

bool OpenWebPage(const char* address) {
  // The null test must come first, because IsWebAddress builds a std::string from the pointer.
  if (address == nullptr || !IsWebAddress(address)) {
    NiLogger(9, "[OpenURL] refused a non-web address\n");
    return false;
  }
  return UIScriptServices().OpenWebAddress(UNI(address));
}

void OpenURL(const char* address) { OpenWebPage(address); }

void ExitClient() { UIScriptServices().PostQuit(); }

void ExitShop() { UIScriptServices().SendPacket(Kt::Stream(14208)); }

void ChangeShineStoneCount(lwUIWnd window, int32_t itemNo) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  QdUIScriptServices& services = UIScriptServices();
  const int32_t stones = services.ShineStoneCount();
  // Without stones of a map (or on a ground that counts items) the stone
  // items the player carries are shown.
  if (stones < 0 || (services.GroundAttr() & kItemCountGround) != 0) {
    target->VSetText(std::to_wstring(services.InventoryTotalCount(itemNo)));
    // Resets the grey that an earlier call with no stones left may have set.
    target->SetGrayScale(false);
    return;
  }
  target->VSetText(FormatTTW(400424, 260, 0, stones));
  target->SetGrayScale(stones == 0);
}

void MakeForceInchantUIText(lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  std::wstring text = TTW(1284);
  // Stays 0 when the window has no item number to copy; the help then shows the base text alone.
  int32_t itemNo = 0;
  target->CopyCustomDataTo(&itemNo, sizeof itemNo);
  const CAbilObject* definition = itemNo != 0 ? UIScriptServices().ItemDef(itemNo) : nullptr;
  if (definition != nullptr && definition->GetAbil(5019) == 75) {
    const int32_t a = definition->GetAbil(5020);
    const int32_t b = definition->GetAbil(5023);
    const int32_t c = definition->GetAbil(5024);
    const int32_t d = definition->GetAbil(5026);
    text += L"\n{C=0xFF0046FF/}" + TTW(40904);
    std::wstring limits;
    MakeEquipLimitText(static_cast<uint32_t>(definition->GetAbil(5002)), limits);
    if (!limits.empty()) text += limits + L" ";
    // The upper end is d, but never below c; with d at 0 it is one less than a. For a = 10 and c =
    // 5, d = 0 gives "+5 ~ +9", d = 7 gives "+5 ~ +7" and d = 3 gives "+5".
    text += RangeText(c, d != 0 ? std::max(c, d) : a - 1);
    // A b below a counts as a: a = 10 with b = 0 gives "+10", with b = 12 "+10 ~ +12".
    text += L"\n" + TTW(40905) + RangeText(a, std::max(a, b));
  }
  XUI::CXUI_Wnd* help = target->GetControl(L"SFRM_BG");
  // Looked up one level at a time, so a layout lacking either control is left untouched.
  if (help != nullptr) help = help->GetControl(L"FRM_HELP_TEXT");
  if (help != nullptr) help->VSetText(text);
}

void RecvPickupItem(lwPacket) {}

void DoNothing() {}

}  // namespace UIMiscGlobals
