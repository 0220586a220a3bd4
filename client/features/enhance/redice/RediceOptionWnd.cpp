/*
 * Runs the redice window as a state machine whose step, animation start and two bag positions live
 * in one static state. RegRediceItem places a pet and finds the redice item, DoActionRediceOption
 * starts the try, and OnEffectViewAndSending_Redice, called frame by frame, plays the progress and
 * sends the request at its end. RecvRediceOptionResult then shows the new options and starts the
 * success animation, which ends in FINISHED, or warns and empties the window. The dyeing functions
 * drive the same step and view, so both effects cannot run side by side.
 */
#include "client/features/enhance/redice/RediceOptionWnd.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/common/UIModelEffect.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SEnchantInfo.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace RediceOptionWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_REDICE_ITEM";
const char* const kViewName = "REDICE_EFFECT_VIEW";
const char* const kProgressNode = "Progress";
const char* const kSuccessNode = "Success";
constexpr uint16_t PT_C_M_REQ_PET_OPTION_REDICE = 17763;
constexpr uint16_t kUseKindAbil = 5019;
constexpr int32_t kPetItemUse = 53;
constexpr int32_t kRediceItemUse = 105;
constexpr int32_t kHintItemNo = 98006720;
constexpr int32_t kNeedText = 3402;
constexpr int32_t kNoOptionText = 3404;
constexpr int32_t kNoTargetText = 3406;
constexpr int32_t kNoRediceItemText = 3407;
constexpr int32_t kNoRedicePlaceText = 3408;
constexpr int32_t kWrongPetText = 3410;
constexpr int32_t kNotPetText = 3411;
constexpr int32_t kSummaryText = 3413;
constexpr int32_t kWorkingText = 5809;
constexpr int32_t kTryText = 256;
constexpr int32_t kAgainText = 400533;
constexpr int32_t kButtonTail = 2200;
// The refusal codes run in step with the warning texts from kWrongPetText on: the first gives
// 3410, the next 3411 and the last 3412.
constexpr uint32_t kFirstRefusal = 0x80004BC1u;
constexpr uint32_t kLastRefusal = 0x80004BC3u;
constexpr uint8_t kSystemChat = 11;

// Outlives the window: closing leaves it as it is, and Reset sets it back.
struct SState {
  int32_t iStep = IDLE;
  // Time at which the running animation began; 0 means that none has begun for this step.
  float fStart = 0.0f;
  SItemPos kTarget;
  // Place of the redice item found when a pet was placed; empty until one is found.
  SItemPos kRedice;
};

SState& State() {
  static SState s_kState;
  return s_kState;
}

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(kWindowId); }

// With bSetEnabled false only the text changes and bEnabled is ignored. The text joins two
// entries, such as "Try" and "!" to "Try!".
void SetButton(XUI::CXUI_Wnd& kWindow, int32_t iTextNo, bool bSetEnabled, bool bEnabled) {
  XUI::CXUI_Wnd* pkOk = kWindow.GetControl(L"BTN_OK");
  if (pkOk == nullptr) return;
  pkOk->VSetText(TTW(iTextNo) + TTW(kButtonTail));
  if (bSetEnabled) pkOk->SetEnable(bEnabled);
}

void EnableButton(bool bEnabled) {
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_Wnd* pkOk = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_OK") : nullptr;
  if (pkOk != nullptr) pkOk->SetEnable(bEnabled);
}

// iHave is 0 or 1 and tells whether a redice item was found, not how many there are.
void ShowNeed(XUI::CXUI_Wnd& kWindow, int32_t iHave) {
  if (XUI::CXUI_Wnd* pkNeed = kWindow.GetControl(L"SFRM_NEED")) {
    pkNeed->VSetText(Kt::vstring(TTW(kNeedText)).Replace(L"#HAVE#", iHave).str());
  }
}

// The smallest item number of the redice items the player holds, first
// place in the bags; false without one.
bool FindRediceItem(const QdInventory& kInventory, int32_t& iItemNo, SItemPos& kPosition) {
  std::map<int32_t, int32_t> kItems;
  // GetItemsByCategory answers 0 on success, and std::map sorts its keys, so begin() is the
  // smallest number: with 4101 and 4102 held, 4101 is spent.
  if (kInventory.GetItemsByCategory(kRediceItemUse, kItems, false) != 0 || kItems.empty()) return false;
  iItemNo = kItems.begin()->first;
  return kInventory.GetFirstItem(iItemNo, kPosition, true, false) == 0;
}

bool HasRediceItem(const QdInventory& kInventory) {
  std::map<int32_t, int32_t> kItems;
  return kInventory.GetItemsByCategory(kRediceItemUse, kItems, false) == 0 && !kItems.empty();
}

// A pet item of pet type 0 or 2 may be rediced; the refusal warns.
bool IsRedicePet(const QdBase_Item& kItem, const CItemDef& kDef) {
  if (kDef.GetAbil(kUseKindAbil) != kPetItemUse) {
    AddWarnDataTT(kNotPetText, false);
    return false;
  }
  QdItem_PetInfo* pkPet = nullptr;
  QdClassPetDef kPetDef;
  // An item without a pet record, or a pet whose class and level have no definition, is refused
  // without a warning.
  if (!kItem.GetExtInfo(pkPet) || pkPet == nullptr) return false;
  const SClassKey& kKey = pkPet->GetClassKey();
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().GetDef(kKey.iClass, kKey.nLv, kPetDef)) return false;
  if (kPetDef.GetPetType() != 0 && kPetDef.GetPetType() != 2) {
    AddWarnDataTT(kWrongPetText, false);
    return false;
  }
  return true;
}

// Drops the step, the start time and both positions together, which also breaks off a running
// animation. Emptying the right column writes no chat line, since no row has a name.
void Reset(XUI::CXUI_Wnd& kWindow) {
  SState& kState = State();
  kState = SState();
  if (XUI::CXUI_Wnd* pkRegIcon = kWindow.GetControl(L"ICN_REGICON")) pkRegIcon->ClearCustomData();
  if (XUI::CXUI_Wnd* pkUseIcon = kWindow.GetControl(L"ICN_USEICON")) {
    pkUseIcon->SetCustomData(&kHintItemNo, sizeof kHintItemNo);
    pkUseIcon->SetGrayScale(true);
  }
  ShowNeed(kWindow, 0);
  const QdBase_Item kNone;
  FillRediceOptionColumn(kWindow, kNone, nullptr, {}, false);
  FillRediceOptionColumn(kWindow, kNone, nullptr, {}, true);
  SetButton(kWindow, kTryText, true, true);
}

// The step's animation on the view; false when it is still running.
bool Animate(UIModelView& kView, const char* pcNode, const char* pcSound, float fHold) {
  SState& kState = State();
  // A start time of 0 makes this call start the animation; later calls wait until End reports that
  // the hold has passed, then clear the time so that the next step starts its own. A progress
  // started at 1.0 s still runs at 1.52 and has ended at 1.54.
  if (kState.fStart == 0.0f) {
    kState.fStart = UIModelEffect::Start(kView, pcNode, pcSound);
    return false;
  }
  if (!UIModelEffect::End(kView, pcNode, kState.fStart, fHold)) return false;
  kState.fStart = 0.0f;
  return true;
}

bool AnimateProgress(UIModelView& kView) {
  return Animate(kView, kProgressNode, "Item-try", UIModelEffect::SHORT_HOLD);
}

bool AnimateSuccess(UIModelView& kView) {
  return Animate(kView, kSuccessNode, "Item-Success", UIModelEffect::LONG_HOLD);
}

// The item comes from the bag, but the packet's enchant record is handed to the collector for the
// new options. Without an item definition or a readable record the column and button stay as they
// are.
void ShowNewOptions(Kt::Stream& kPacket) {
  XUI::CXUI_Wnd* pkWindow = Window();
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkWindow == nullptr) return;
  QdBase_Item kItem;
  if (pkInventory == nullptr || pkInventory->GetItem(State().kTarget, kItem) != 0) kItem = QdBase_Item();
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  SEnchantInfo kEnchant;
  if (pkDef == nullptr || !kPacket.Pop(kEnchant)) return;
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, true, &kEnchant);
  FillRediceOptionColumn(*pkWindow, kItem, pkDef, kLines, true);
  if (kLines.empty()) AddChatLine(kSystemChat, TTW(kNoOptionText), ChatLineFlags{true, 1, true});
  // Off until the success animation ends, when OnEffectViewAndSending_Redice switches it on.
  SetButton(*pkWindow, kAgainText, true, false);
}

}  // namespace

int32_t Step() { return State().iStep; }

void FillRediceOptionColumn(XUI::CXUI_Wnd& kWindow, const QdBase_Item& kItem, const CItemDef* pkDef,
                            const CONT_OPTION_SLOT_ABIL& kLines, bool bRight) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(kWindow.GetControl(bRight ? L"BLD_ATTR_RIGHT" : L"BLD_ATTR_LEFT"));
  if (pkBuilder == nullptr) return;
  const std::wstring kRowId = bRight ? L"SFRM_ATTR_RIGHT" : L"SFRM_ATTR_LEFT";
  std::wstring kSummary;
  // The layout's row count, within the copies the builder makes.
  const int32_t iRows = std::min(pkBuilder->CountY(), pkBuilder->CopyCount());
  for (int32_t n = 0; n < iRows; ++n) {
    XUI::CXUI_Wnd* pkRow = kWindow.GetControl(kRowId + std::to_wstring(n));
    if (pkRow == nullptr) continue;
    std::wstring kName;
    std::wstring kValue;
    // Rows past the last option line get empty texts, which wipes what an earlier item left there.
    if (static_cast<size_t>(n) < kLines.size()) {
      AppendAbilName(kLines[n].type, kName);
      if (pkDef != nullptr) MakeOptionValueText(kItem, pkDef, kLines[n].type, kLines[n].value, kValue);
    }
    pkRow->VSetText(kName);
    if (XUI::CXUI_Wnd* pkValue = pkRow->GetControl(L"SFRM_VALUE")) pkValue->VSetText(kValue);
    if (bRight && !kName.empty()) kSummary += kName + L" +" + kValue + L", ";
  }
  while (!kSummary.empty() && (kSummary.back() == L',' || kSummary.back() == L' ')) kSummary.pop_back();
  // A left column or an emptied right one ends here without a chat line. Options A of 1 and B of 2
  // give "A +1, B +2" once the trailing comma and blank are cut.
  if (kSummary.empty()) return;
  AddChatLine(kSystemChat, Kt::vstring(TTW(kSummaryText)).Replace(L"#ATTR#", kSummary).str(), ChatLineFlags{true, 5, true});
}

// The item use toggles the window; unlike its close button it does not wait
// for a try to end.
void CallRediceItemUI() {
  if (Window() != nullptr) {
    XUI::CXUI_Manager::Instance().Close(kWindowId);
  } else {
    XUI::CXUI_Manager::Instance().Activate(kWindowId, false, std::wstring());
  }
}

bool RediceOptionInit(lwUIWnd kWindow) {
  if (kWindow.GetWnd() == nullptr) return false;
  Reset(*kWindow.GetWnd());
  return true;
}

bool RegRediceItem(const SItemPos& kPosition) {
  SState& kState = State();
  // A running step must keep its target, so placing is refused before anything is stored.
  if (kState.iStep == TRYING || kState.iStep == SUCCESS_SHOWN) return false;
  // Stored ahead of the checks below, so an item they refuse still becomes the target, while
  // kRedice keeps the place found earlier.
  kState.kTarget = kPosition;
  if (kPosition == SItemPos()) {
    if (XUI::CXUI_Wnd* pkWindow = Window()) Reset(*pkWindow);
    return true;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) return false;
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr || !IsRedicePet(kItem, *pkDef)) return false;
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return false;
  XUI::CXUI_Wnd* pkUseIcon = pkWindow->GetControl(L"ICN_USEICON");
  if (pkUseIcon != nullptr) pkUseIcon->SetGrayScale(true);
  int32_t iHave = 0;
  int32_t iRediceNo = 0;
  SItemPos kRedice;
  if (FindRediceItem(*pkInventory, iRediceNo, kRedice)) {
    kState.kRedice = kRedice;
    iHave = 1;
    if (pkUseIcon != nullptr) pkUseIcon->SetGrayScale(false);
  }
  ShowNeed(*pkWindow, iHave);
  if (XUI::CXUI_Wnd* pkRegIcon = pkWindow->GetControl(L"ICN_REGICON")) {
    pkRegIcon->SetCustomData(&kPosition, sizeof kPosition);
  }
  // The new column is cleared so that the options of an earlier try do not stand beside this pet.
  FillRediceOptionColumn(*pkWindow, kItem, nullptr, {}, true);
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, true);
  FillRediceOptionColumn(*pkWindow, kItem, pkDef, kLines, false);
  SetButton(*pkWindow, kTryText, false, false);
  kState.iStep = IDLE;
  return true;
}

bool DoActionRediceOption() {
  if (Window() == nullptr) return false;
  SState& kState = State();
  // A press in FINISHED only places the same pet again, and the next press starts the try. In
  // TRYING and SUCCESS_SHOWN RegRediceItem refuses and nothing changes, yet the result is true.
  if (kState.iStep != IDLE) {
    if (RegRediceItem(kState.kTarget)) kState.iStep = IDLE;
    return true;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return false;
  if (kState.kTarget == SItemPos()) {
    AddWarnDataTT(kNoTargetText, false);
    return false;
  }
  if (!HasRediceItem(*pkInventory)) {
    AddWarnDataTT(kNoRediceItemText, false);
    return false;
  }
  // A redice item that reached the bags after the pet was placed has no stored place; placing the
  // pet again finds it.
  if (kState.kRedice == SItemPos()) {
    AddWarnDataTT(kNoRedicePlaceText, false);
    return false;
  }
  kState.iStep = TRYING;
  return true;
}

void OnEffectViewAndSending_Redice(lwUIWnd) {
  SState& kState = State();
  UIModelView* pkView = UIModelEffect::FindView(kViewName);
  // Without the view the step does not advance, and no request goes out.
  if (pkView == nullptr) return;
  if (kState.iStep == TRYING) {
    EnableButton(false);
    if (!AnimateProgress(*pkView)) return;
    // Back to IDLE before sending, so the next frame neither replays the progress nor sends again.
    kState.iStep = IDLE;
    const QdInventory* pkInventory = EnhancePlayer::Inventory();
    if (pkInventory == nullptr) return;
    // The bags may have changed while the animation played, so they are searched again.
    if (!HasRediceItem(*pkInventory)) {
      CallScript("CommonMsgBoxByTextTable", kNoRediceItemText, 1);
    } else {
      SendRediceOption();
    }
  } else if (kState.iStep == SUCCESS_SHOWN) {
    EnableButton(false);
    if (!AnimateSuccess(*pkView)) return;
    kState.iStep = FINISHED;
    EnableButton(true);
  }
}

// Once the request is out the step is IDLE, so the window can be closed before the answer comes.
void OnCloseRediceOption() {
  const int32_t iStep = State().iStep;
  if (iStep == TRYING || iStep == SUCCESS_SHOWN) {
    AddWarnDataTT(kWorkingText, false);
    return;
  }
  XUI::CXUI_Manager::Instance().Close(kWindowId);
}

// Takes over the redice window's own step, so RegRediceItem and OnCloseRediceOption refuse while
// the effect plays.
void InitDyeingEffect() {
  State().iStep = TRYING;
  State().fStart = 0.0f;
}

void UpdateDyeingEffect() {
  SState& kState = State();
  UIModelView* pkView = UIModelEffect::FindView(kViewName);
  if (pkView == nullptr) return;
  // The call that ends the progress does not start the success animation; the next call does.
  if (kState.iStep == TRYING && AnimateProgress(*pkView)) {
    kState.iStep = SUCCESS_SHOWN;
  } else if (kState.iStep == SUCCESS_SHOWN && AnimateSuccess(*pkView)) {
    kState.iStep = IDLE;
  }
}

void SendRediceOption() {
  Kt::Stream kPacket(PT_C_M_REQ_PET_OPTION_REDICE);
  // The redice item's position goes first: bag 2 slot 7 and a pet in bag 1 slot 3 are sent as 02
  // 07 01 03.
  kPacket.Push(State().kRedice);
  kPacket.Push(State().kTarget);
  g_kNetwork.SendPacket(kPacket);
}

void RecvRediceOptionResult(uint16_t, Kt::Stream& kPacket) {
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return;
  // Refusals are negative as int32_t, so their range is tested on the unsigned value. 0x80004BC2
  // lies 1 past the first and warns with text 3411; a code that is neither 0 nor in the range
  // changes nothing.
  const uint32_t uiResult = static_cast<uint32_t>(iResult);
  if (iResult == 0) {
    State().iStep = SUCCESS_SHOWN;
    ShowNewOptions(kPacket);
  } else if (uiResult >= kFirstRefusal && uiResult <= kLastRefusal) {
    // IDLE must come first, since RegRediceItem refuses while a step runs. Its reset puts the try
    // text on the button, which the again text then replaces.
    State().iStep = IDLE;
    AddWarnDataTT(static_cast<int32_t>(uiResult - kFirstRefusal) + kWrongPetText, false);
    RegRediceItem(SItemPos());
    if (XUI::CXUI_Wnd* pkWindow = Window()) SetButton(*pkWindow, kAgainText, true, true);
  }
}

// Scripts find these six functions by the quoted names, so a name changed here must change in the
// scripts too.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "RediceOptionInit", &RediceOptionInit);
  lua_tinker::def(L, "DoActionRediceOption", &DoActionRediceOption);
  lua_tinker::def(L, "OnEffectViewAndSending_Redice", &OnEffectViewAndSending_Redice);
  lua_tinker::def(L, "OnCloseRediceOption", &OnCloseRediceOption);
  lua_tinker::def(L, "InitDyeingEffect", &InitDyeingEffect);
  lua_tinker::def(L, "UpdateDyeingEffect", &UpdateDyeingEffect);
}

}  // namespace RediceOptionWnd
