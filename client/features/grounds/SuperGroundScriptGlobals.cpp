/*
 * Gives the Lua scripts their functions for the super ground windows. A window's custom data says
 * what it shows: the entry window holds a ground number and a text, the small help window an item
 * and a help step. The functions that act on the current ground take its number and mode from
 * SuperGroundProgress::State(), so they follow the last arrival notice, and leave the choice of
 * items to QdSuperGroundEnterUIMgr.
 */
#include "client/features/grounds/SuperGroundScriptGlobals.h"

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"
#include "client/features/grounds/SuperGroundProgress.h"
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kExitRefusedText = 799223;
constexpr uint8_t kExitRefusedChatMode = 12;
constexpr int32_t kExitQuestionText = 402013;
constexpr int32_t kExitBoxType = 57;

void CallSuperGroundEnterUI(int32_t iSuperGroundNo, const char* pcText) {
  QdSuperGroundEnterUIMgr::Instance().CallUI(iSuperGroundNo, pcText);
}

// The window's custom data as a stream to read.
Kt::Stream WindowData(const XUI::CXUI_Wnd& kWnd) {
  std::vector<uint8_t> kBytes;
  kWnd.GetCustomDataVector(kBytes);
  Kt::Stream kData;
  // A window without data gives an empty stream, from which the callers' first Pop fails and
  // leaves their defaults.
  if (!kBytes.empty()) kData.Push(kBytes.data(), kBytes.size());
  return kData;
}

// The window's data carries the super ground and the caller's text; data
// that ends early reads as 0 and an empty text. The ground is not sent.
void ReqEnterSuperGorundMode(lwUIWnd kWnd, int32_t iMode) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  Kt::Stream kData = WindowData(*pkWnd);
  int32_t iSuperGroundNo = 0;
  std::string kText;
  // The number is popped just to reach the text behind it.
  if (kData.Pop(iSuperGroundNo)) kData.Pop(kText);
  Kt::Stream kPacket(QdSuperGroundEnterUIMgr::PT_C_M_REQ_ENTER_SUPER_GROUND);
  // The request's order is text, then mode.
  kPacket.Push(kText);
  kPacket.Push(iMode);
  g_kNetwork.SendPacket(kPacket);
}

// An event script running keeps the player in; the answer to the box
// belongs to its box type.
void ReqSGExit() {
  // Tested before the box opens, so the player gets the chat line instead of a question.
  if (UIScriptServices().EventScriptBlocking()) {
    AddChatLineTT(kExitRefusedText, SChatLog(kExitRefusedChatMode));
    return;
  }
  CallOkCancelBox(TTW(kExitQuestionText), 96, 97, nullptr, false, kExitBoxType, nullptr, false);
}

int32_t GetSGRemainMonsterCount() { return SuperGroundProgress::State().iRemainMonsterCount; }

// The small help window carries its item and its help step; data that ends
// early reads as 0.
void ReadItemHelpData(const lwUIWnd& kWnd, int32_t& iItemNo, int32_t& iHelpStep) {
  iItemNo = 0;
  iHelpStep = 0;
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  Kt::Stream kData = WindowData(*pkWnd);
  // The step is read only after the item, since it lies behind it in the data.
  if (kData.Pop(iItemNo)) kData.Pop(iHelpStep);
}

// The help step is read but not passed on, as a new item opens on its first step. Without window
// data the item is 0, which ShowItemHelp takes as the first: with {7, 9} and step 1 it tries 9.
void NextSuperGroundItem(lwUIWnd kWnd, int32_t iStep) {
  int32_t iItemNo = 0;
  int32_t iHelpStep = 0;
  ReadItemHelpData(kWnd, iItemNo, iHelpStep);
  const SSuperGroundState& kState = SuperGroundProgress::State();
  QdSuperGroundEnterUIMgr::Instance().ShowItemHelp(kState.iSuperGroundNo, kState.iMode, iItemNo, iStep);
}

void NextSuperGroundItemStep(lwUIWnd kWnd, int32_t iDelta) {
  int32_t iItemNo = 0;
  int32_t iHelpStep = 0;
  ReadItemHelpData(kWnd, iItemNo, iHelpStep);
  // Stays on the same item and moves within its help: step 2 with a delta of -1 asks for step 1.
  // The sum is 64 bits wide because signed 32-bit overflow is undefined.
  const int64_t i64Step = static_cast<int64_t>(iHelpStep) + iDelta;
  QdLegendItemMakeHelpMng::Instance().OpenSmallUI(iItemNo, static_cast<int32_t>(i64Step));
}

void CallCurrentSuperGroundItemMiniHelp() {
  const SSuperGroundState& kState = SuperGroundProgress::State();
  // Item 0 with step 0 is the same call that the arrival notice makes, so this brings that help
  // back.
  QdSuperGroundEnterUIMgr::Instance().ShowItemHelp(kState.iSuperGroundNo, kState.iMode, 0, 0);
}

bool IsHaveItemHelp() {
  const SSuperGroundState& kState = SuperGroundProgress::State();
  return QdSuperGroundEnterUIMgr::Instance().HasItemHelp(kState.iSuperGroundNo, kState.iMode);
}

}  // namespace

void RegisterSuperGroundScript(lua_State* L) {
  using lua_tinker::def;
  // Scripts find the functions by these exact strings, some of which differ from the C++ names,
  // such as ReqSG_Exit. A changed spelling still builds but breaks the scripts at run time.
  def(L, "CallSuperGroundEnterUI", &CallSuperGroundEnterUI);
  def(L, "ReqEnterSuperGorundMode", &ReqEnterSuperGorundMode);
  def(L, "GetSG_RemainMonsterCount", &GetSGRemainMonsterCount);
  def(L, "ReqSG_Exit", &ReqSGExit);
  def(L, "NextSuperGroundItem", &NextSuperGroundItem);
  def(L, "NextSuperGroundItemStep", &NextSuperGroundItemStep);
  def(L, "CallCurrentSuperGroundItemMiniHelp", &CallCurrentSuperGroundItemMiniHelp);
  def(L, "IsHaveItemHelp", &IsHaveItemHelp);
}
