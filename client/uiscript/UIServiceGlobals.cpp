/*
 * Gives scripts access to movies, textures, reviving, buff removal and other client services,
 * mostly by checking arguments and forwarding to the shared service object. The home-size tooltip
 * stands outside the namespace and is built from the house item's definition. Buff removal reads
 * its effect number from the clicked window, checks it against the player and then leaves the
 * decision to a confirmation box.
 */
#include "client/uiscript/UIServiceGlobals.h"

#include <lua.hpp>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/LuaConvert.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/skills/CEffect.h"
#include "rules/store/QdStore.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kRemoveBuffPacket = 14601;

// A number argument by the binding layer's conversion; anything else reads 0.
int32_t TruncatedNumber(lua_State* L, int index) {
  // The test looks at the value's actual type, so the string "3" reads 0 as well, although Lua
  // could convert it.
  return lua_type(L, index) == LUA_TNUMBER ? lua_tinker::ReadInt(L, index) : 0;
}

// The buff may be removed by the player: ability 3123 not set, kind 1 or 6.
bool IsRemovableBuff(CEffect& effect) {
  const int32_t kind = effect.GetAbil(2022);
  return effect.GetAbil(3123) <= 0 && (kind == 1 || kind == 6);
}

}  // namespace

// Fills the two sizes into the interface text, then fits the tooltip around it. The text is
// finished before the window is activated, so a missing house item or definition shows no tooltip.
void ShowHomeSizeToolTip() {
  int32_t itemNo = 0;
  if (!UIScriptServices().HomeHouseItem(itemNo)) return;
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  if (definition == nullptr) return;
  std::wstring text;
  ReplaceAll(TTW(201819), L"#SIZEX#", std::to_wstring(definition->GetAbil(6103)), text);
  std::wstring sized;
  // Works on the result of the first replacement, so both sizes end up in the one text.
  ReplaceAll(text, L"#SIZEY#", std::to_wstring(definition->GetAbil(6104)), sized);
  XUI::CXUI_Wnd* tip = UIWindowGlobals::ActivateUI("TOOL_TIP_MYHOME_SIZE", false, nullptr).GetWnd();
  if (tip == nullptr) return;
  // The working width of 230 leaves 206 for the text once 12 pixels are taken off on each side;
  // the measurement below uses the same 206.
  tip->VSetSize(POINT2(230, tip->Height()), true);
  tip->VSetText(sized);
  const POINT2 laidOut = Qd2DString::CalcTextSize(tip->StyleText(), 206, true);
  tip->SetFontFlag(tip->FontFlags() | 0x10);
  // The x is the middle of the final window. Text measured at 100 by 30 is placed at (62, 12) in a
  // window of 124 by 54.
  tip->SetTextPos(POINT2(laidOut.x / 2 + 12, 12));
  tip->VSetSize(POINT2(laidOut.x + 24, laidOut.y + 24), true);
  tip->SetInvalidateFlag(true);
  XUI::CXUI_Wnd* buffs = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MYHOME_BUFF_DISPLAY");
  // Puts the tooltip's bottom edge on the buff frame's top edge. This needs the final height, so
  // it follows the resize: a frame at y 500 and a height of 54 give y 446.
  if (buffs != nullptr) tip->VSetLocation(tip->Location().x, buffs->Location().y - tip->Height(), true);
}

namespace UIServiceGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "PlayMovie", &PlayMovie);
  def(L, "IsPlayMovie", +[] { return UIScriptServices().IsPlayingMovie(); });
  def(L, "GetImgSizeFromPath", &GetImgSizeFromPath);
  def(L, "AddNewScreenBreak", +[](float x, float y) { UIScriptServices().AddScreenBreak(x, y); });
  def(L, "ChangeIndexToSysEmoFont", &ChangeIndexToSysEmoFont);
  def(L, "ParseXml_BasicCombo", +[] { UIScriptServices().ReloadBasicCombo(); });
  // Registered as a plain Lua function because it reads its arguments from the stack itself; the
  // wrapper pushes the one result.
  lua_register(
      L, "SendSpendMoneyAction", +[](lua_State* state) {
        lua_pushboolean(state, SendSpendMoneyAction(state));
        return 1;
      });
  def(L, "RemoveBuffEffect", &RemoveBuffEffect);
  def(L, "CheckReservedClassPromotionAction", +[] { return UIScriptServices().IsClassPromotionAction(); });
  def(L, "IsPlayerPlayTime", +[] { return UIScriptServices().IsPlayerPlayTime(); });
  def(L, "GetShopGoodsViewSize", +[] {
    const QdStore* store = UIOpenStore::Find();
    return store != nullptr ? static_cast<int32_t>(store->GetItemCount()) : 0;
  });
}

int32_t PlayMovie(const char* id) {
  // A running movie is not interrupted; the new request just returns 0.
  if (id == nullptr || UIScriptServices().IsPlayingMovie()) return 0;
  return UIScriptServices().PlayMovie(id) ? 1 : 0;
}

lwPoint2 GetImgSizeFromPath(const char* path) {
  POINT2 size;
  if (path == nullptr || !UIScriptServices().TextureSize(path, size)) return lwPoint2(0, 0);
  return lwPoint2(size.x, size.y);
}

bool SendSpendMoneyAction(lua_State* L) {
  const int32_t kind = TruncatedNumber(L, 1);
  const int32_t flag = TruncatedNumber(L, 2);
  // A non-zero flag overrides the kind: (1, 0) revives with kind 1, (1, 5) with kind 3.
  return UIScriptServices().ReviveForMoney(flag != 0 ? 3 : kind);
}

void RemoveBuffEffect(lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  CUnit* player = UIScriptServices().PlayerUnit();
  if (target == nullptr || player == nullptr || player->GetID().IsNull()) return;
  int32_t effectNo = 0;
  target->CopyCustomDataTo(&effectNo, sizeof effectNo);
  // The window only names the effect. Looking it up on the player again ends the call when the
  // buff has run out since the window was filled.
  CEffect* effect = player->GetEffect(effectNo, false);
  if (effect == nullptr || !IsRemovableBuff(*effect)) return;
  Kt::Stream packet(kRemoveBuffPacket);
  // The packet carries the player's ID first and the effect number second.
  packet.Push(player->GetID());
  packet.Push(effectNo);
  UIScriptServices().CloseToolTips();
  // Nothing is sent from here; the packet is handed to the yes/no box.
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(790030)).c_str(), lwPacket(&packet, false), true, 27, nullptr, true);
}

lwWString ChangeIndexToSysEmoFont(int32_t index) { return lwWString(UIScriptServices().SystemEmoticonFont(index)); }

}  // namespace UIServiceGlobals
