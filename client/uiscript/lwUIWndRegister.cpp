/*
 * Makes the window class and the interface functions known to a Lua state. Register creates the
 * class "UIWnd", gives it a constructor from a window pointer, adds its methods and then lets the
 * other interface modules add theirs. Placeholders follow the built methods and globals, and the
 * LOCALE table of nation codes is filled last. The class has to exist before methods are added to
 * it, so the first steps of Register cannot be reordered freely. Four methods are free functions
 * in place of members and go in through a separate call.
 */
#include "client/uiscript/lwUIWnd.h"

#include "client/script/LuaClass.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/UIScriptClasses.h"
#include "client/uiscript/UIScriptGlobals.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "client/uiscript/UIDungeonGlobals.h"
#include "client/uiscript/UIDungeonPortal.h"
#include "client/uiscript/UIEventGlobals.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/UICraftEffectView.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/UIBagExpansion.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "client/uiscript/UIContentGlobals.h"
#include "client/uiscript/UIGemStoreGlobals.h"
#include "client/uiscript/UIMissionItemGlobals.h"
#include "client/uiscript/UISceneGlobals.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIQuickSlotExtension.h"
#include "client/uiscript/UIQuickSlotGlobals.h"
#include "client/uiscript/UIScriptPlaceholders.h"
#include "client/uiscript/UIShopViews.h"
#include "client/uiscript/UITradeForms.h"
#include "client/uiscript/UITradeOffers.h"
#include "client/uiscript/UIServiceGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/lwUIListItem.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Used as a template argument of SetHandleConstructor, so it must stay a plain function that takes
// a window pointer and returns the handle by value.
lwUIWnd WindowOfHandle(XUI::CXUI_Wnd* window) { return lwUIWnd(window, true); }

// The post window's scripts ask for it; the message log keeps itself
// current, so nothing is left to do.
void RefreshMessageLog(lwUIWnd&) {}

// The shop's check and push buttons; other windows answer false and are
// left as they are.
bool GetCheckState(lwUIWnd& self) {
  // dynamic_cast on a null pointer gives null, so an empty handle answers false just like a window
  // of another type. False therefore does not prove that there is an unchecked button.
  const auto* button = dynamic_cast<const XUI::CXUI_CheckButton*>(self.GetWnd());
  return button != nullptr && button->GetCheckState();
}

// The flag says disabled, the reverse of SetEnable, and it goes through the button's own VDisable.
void Disable(lwUIWnd& self, bool disabled) {
  if (auto* button = dynamic_cast<XUI::CXUI_Button*>(self.GetWnd())) button->VDisable(disabled);
}

// Reads the button's enabled flag and turns it round. For a window that is no button the answer is
// false, which must not be read as enabled.
bool IsDisable(lwUIWnd& self) {
  const auto* button = dynamic_cast<const XUI::CXUI_Button*>(self.GetWnd());
  return button != nullptr && !button->IsEnable();
}

// The quoted name is what scripts call and the member pointer is what runs; the two are
// independent. Renaming a member leaves scripts working as long as the string stays, while
// changing a string breaks the scripts that use it. The spelling in the strings, as in
// "IsMoveComplate" or "UpWheal", is thus part of the script interface.
void AddBuiltMethods(lua_State* L) {
  using lua_tinker::AddMethod;
  // Members are passed as plain addresses without a cast, so a member listed here must have a
  // single overload. A second overload would make its address ambiguous, and the line would need a
  // cast to choose one.
  AddMethod<lwUIWnd>(L, "ExploreTypingHistory", &lwUIWnd::ExploreTypingHistory);
  AddMethod<lwUIWnd>(L, "ResetTypingHistory", &lwUIWnd::ResetTypingHistory);
  AddMethod<lwUIWnd>(L, "GetLocation", &lwUIWnd::GetLocation);
  AddMethod<lwUIWnd>(L, "GetLocation3", &lwUIWnd::GetLocation3);
  AddMethod<lwUIWnd>(L, "GetPriority", &lwUIWnd::GetPriority);
  AddMethod<lwUIWnd>(L, "GetAlignX", &lwUIWnd::GetAlignX);
  AddMethod<lwUIWnd>(L, "GetAlignY", &lwUIWnd::GetAlignY);
  // One class serves all kinds of window, so a script can call a button or bar method on any
  // handle. The kind is checked when the call runs and not when it is registered.
  AddMethod<lwUIWnd>(L, "Close", &lwUIWnd::Close);
  AddMethod<lwUIWnd>(L, "CloseParent", &lwUIWnd::CloseParent);
  AddMethod<lwUIWnd>(L, "ClearOutside", &lwUIWnd::ClearOutside);
  AddMethod<lwUIWnd>(L, "DrawMoney", &lwUIWnd::DrawMoney);
  AddMethod<lwUIWnd>(L, "DrawEmoticonMoney", &lwUIWnd::DrawEmoticonMoney);
  AddMethod<lwUIWnd>(L, "DrawMoneyByValue", &lwUIWnd::DrawMoneyByValue);
  AddMethod<lwUIWnd>(L, "GetCursorState", &lwUIWnd::GetCursorState);
  AddMethod<lwUIWnd>(L, "CursorToThis", &lwUIWnd::CursorToThis);
  AddMethod<lwUIWnd>(L, "GetContCount", &lwUIWnd::GetContCount);
  AddMethod<lwUIWnd>(L, "GetContAt", &lwUIWnd::GetContAt);
  AddMethod<lwUIWnd>(L, "IconGrp", &lwUIWnd::IconGrp);
  AddMethod<lwUIWnd>(L, "IconKey", &lwUIWnd::IconKey);
  AddMethod<lwUIWnd>(L, "GetAlpha", &lwUIWnd::GetAlpha);
  AddMethod<lwUIWnd>(L, "GetMaxAlpha", &lwUIWnd::GetMaxAlpha);
  AddMethod<lwUIWnd>(L, "BarNow", &lwUIWnd::BarNow);
  AddMethod<lwUIWnd>(L, "BarMax", &lwUIWnd::BarMax);
  AddMethod<lwUIWnd>(L, "GetBarNow", &lwUIWnd::GetBarNow);
  AddMethod<lwUIWnd>(L, "GetBarMax", &lwUIWnd::GetBarMax);
  AddMethod<lwUIWnd>(L, "GetBarCurrent", &lwUIWnd::GetBarCurrent);
  AddMethod<lwUIWnd>(L, "AdjustToOwnerPos", &lwUIWnd::AdjustToOwnerPos);
  AddMethod<lwUIWnd>(L, "GetOwnerGuid", &lwUIWnd::GetOwnerGuid);
  AddMethod<lwUIWnd>(L, "GetControl", &lwUIWnd::GetControl);
  AddMethod<lwUIWnd>(L, "DownWheal", &lwUIWnd::DownWheal);
  AddMethod<lwUIWnd>(L, "GetParent", &lwUIWnd::GetParent);
  // A script calls these two on the button that was pressed, not on the box.
  AddMethod<lwUIWnd>(L, "OnOk", &lwUIWnd::OnOk);
  AddMethod<lwUIWnd>(L, "OnCancel", &lwUIWnd::OnCancel);
  // These two go on the box, in contrast to the answers above. They write the kind and the owner
  // into the box's record.
  AddMethod<lwUIWnd>(L, "MsgBoxType", &lwUIWnd::MsgBoxType);
  AddMethod<lwUIWnd>(L, "MsgBoxOwnerGuid", &lwUIWnd::MsgBoxOwnerGuid);
  AddMethod<lwUIWnd>(L, "GetTopParent", &lwUIWnd::GetTopParent);
  AddMethod<lwUIWnd>(L, "IsStaticIcon", &lwUIWnd::IsStaticIcon);
  AddMethod<lwUIWnd>(L, "IsIcon", &lwUIWnd::IsIcon);
  AddMethod<lwUIWnd>(L, "GetUVIndex", &lwUIWnd::GetUVIndex);
  AddMethod<lwUIWnd>(L, "GetMaxUVIndex", &lwUIWnd::GetMaxUVIndex);
  AddMethod<lwUIWnd>(L, "IsVisible", &lwUIWnd::IsVisible);
  AddMethod<lwUIWnd>(L, "GetEditLimitLength", &lwUIWnd::GetEditLimitLength);
  AddMethod<lwUIWnd>(L, "GetEditText", &lwUIWnd::GetEditText);
  AddMethod<lwUIWnd>(L, "GetEditText_TextBlockApplied", &lwUIWnd::GetEditText_TextBlockApplied);
  AddMethod<lwUIWnd>(L, "GetStaticText", &lwUIWnd::GetStaticText);
  AddMethod<lwUIWnd>(L, "GetFontFlag", &lwUIWnd::GetFontFlag);
  AddMethod<lwUIWnd>(L, "GetOwnerState", &lwUIWnd::GetOwnerState);
  AddMethod<lwUIWnd>(L, "IsNil", &lwUIWnd::IsNil);
  AddMethod<lwUIWnd>(L, "GetSelf", &lwUIWnd::GetSelf);
  // The custom data calls are split by type, as Lua has one number type and cannot choose a C++
  // overload by itself. The setters for guid, string and packet are added further down, after
  // SetLocationToMyActor.
  AddMethod<lwUIWnd>(L, "SetCustomDataAsBool", &lwUIWnd::SetCustomDataAsBool);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsBool", &lwUIWnd::GetCustomDataAsBool);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsBYTE", &lwUIWnd::SetCustomDataAsBYTE);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsBYTE", &lwUIWnd::GetCustomDataAsBYTE);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsShort", &lwUIWnd::SetCustomDataAsShort);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsShort", &lwUIWnd::GetCustomDataAsShort);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsInt", &lwUIWnd::SetCustomDataAsInt);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsInt", &lwUIWnd::GetCustomDataAsInt);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsSize_t", &lwUIWnd::SetCustomDataAsSize_t);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsSize_t", &lwUIWnd::GetCustomDataAsSize_t);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsFloat", &lwUIWnd::SetCustomDataAsFloat);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsFloat", &lwUIWnd::GetCustomDataAsFloat);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsGuid", &lwUIWnd::GetCustomDataAsGuid);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsStr", &lwUIWnd::GetCustomDataAsStr);
  AddMethod<lwUIWnd>(L, "GetCustomDataAsPacket", &lwUIWnd::GetCustomDataAsPacket);
  AddMethod<lwUIWnd>(L, "ClearCustomData", &lwUIWnd::ClearCustomData);
  AddMethod<lwUIWnd>(L, "GetCustomDataSize", &lwUIWnd::GetCustomDataSize);
  AddMethod<lwUIWnd>(L, "CopyCustomData", &lwUIWnd::CopyCustomData);
  AddMethod<lwUIWnd>(L, "GetUniqueUIType", &lwUIWnd::GetUniqueUIType);
  AddMethod<lwUIWnd>(L, "IsFocus", &lwUIWnd::IsFocus);
  AddMethod<lwUIWnd>(L, "IsEditFocus", &lwUIWnd::IsEditFocus);
  // Scripts can use these names or call SetState with 2, 1 or 0; both ways reach the same setter.
  AddMethod<lwUIWnd>(L, "Effect_Open", &lwUIWnd::Effect_Open);
  AddMethod<lwUIWnd>(L, "Effect_Stop", &lwUIWnd::Effect_Stop);
  AddMethod<lwUIWnd>(L, "Effect_Clear", &lwUIWnd::Effect_Clear);
  AddMethod<lwUIWnd>(L, "GetWidth", &lwUIWnd::GetWidth);
  AddMethod<lwUIWnd>(L, "GetHeight", &lwUIWnd::GetHeight);
  AddMethod<lwUIWnd>(L, "GetResolutionSize", &lwUIWnd::GetResolutionSize);
  AddMethod<lwUIWnd>(L, "GetResolutionModeCount", &lwUIWnd::GetResolutionModeCount);
  AddMethod<lwUIWnd>(L, "GetResolutionGap", &lwUIWnd::GetResolutionGap);
  AddMethod<lwUIWnd>(L, "IsWideResolution", &lwUIWnd::IsWideResolution);
  AddMethod<lwUIWnd>(L, "AddNewListItem", &lwUIWnd::AddNewListItem);
  AddMethod<lwUIWnd>(L, "AddNewListItemChar", &lwUIWnd::AddNewListItemChar);
  AddMethod<lwUIWnd>(L, "ClearAllListItem", &lwUIWnd::ClearAllListItem);
  AddMethod<lwUIWnd>(L, "GetListItemCount", &lwUIWnd::GetListItemCount);
  AddMethod<lwUIWnd>(L, "ListDeleteItem", &lwUIWnd::ListDeleteItem);
  AddMethod<lwUIWnd>(L, "ListFindItem", &lwUIWnd::ListFindItem);
  AddMethod<lwUIWnd>(L, "ListFindItemW", &lwUIWnd::ListFindItemW);
  AddMethod<lwUIWnd>(L, "ListFirstItem", &lwUIWnd::ListFirstItem);
  AddMethod<lwUIWnd>(L, "ListNextItem", &lwUIWnd::ListNextItem);
  AddMethod<lwUIWnd>(L, "ElementID", &lwUIWnd::ElementID);
  AddMethod<lwUIWnd>(L, "AdjustMiddleBtnPos", &lwUIWnd::AdjustMiddleBtnPos);
  AddMethod<lwUIWnd>(L, "AddNewTreeItem", &lwUIWnd::AddNewTreeItem);
  AddMethod<lwUIWnd>(L, "AddNewTreeItemChar", &lwUIWnd::AddNewTreeItemChar);
  AddMethod<lwUIWnd>(L, "ClearAllTreeItem", &lwUIWnd::ClearAllTreeItem);
  AddMethod<lwUIWnd>(L, "GetTreeItemCount", &lwUIWnd::GetTreeItemCount);
  AddMethod<lwUIWnd>(L, "IsExpandTree", &lwUIWnd::IsExpandTree);
  AddMethod<lwUIWnd>(L, "ExpandTree", &lwUIWnd::ExpandTree);
  AddMethod<lwUIWnd>(L, "CollapseTree", &lwUIWnd::CollapseTree);
  AddMethod<lwUIWnd>(L, "GetID", &lwUIWnd::GetID);
  AddMethod<lwUIWnd>(L, "GetAliveTime", &lwUIWnd::GetAliveTime);
  AddMethod<lwUIWnd>(L, "GetSize", &lwUIWnd::GetSize);
  AddMethod<lwUIWnd>(L, "GetImgSize", &lwUIWnd::GetImgSize);
  AddMethod<lwUIWnd>(L, "GetScale", &lwUIWnd::GetScale);
  AddMethod<lwUIWnd>(L, "GetScaleCenter", &lwUIWnd::GetScaleCenter);
  AddMethod<lwUIWnd>(L, "GetRotationDeg", &lwUIWnd::GetRotationDeg);
  AddMethod<lwUIWnd>(L, "GetRotationCenter", &lwUIWnd::GetRotationCenter);
  AddMethod<lwUIWnd>(L, "GetCanDrag", &lwUIWnd::GetCanDrag);
  AddMethod<lwUIWnd>(L, "DisplayTimeBar", &lwUIWnd::DisplayTimeBar);
  AddMethod<lwUIWnd>(L, "DisplayTimeBarMsg", &lwUIWnd::DisplayTimeBarMsg);
  AddMethod<lwUIWnd>(L, "DisplayPerBarMsg", &lwUIWnd::DisplayPerBarMsg);
  AddMethod<lwUIWnd>(L, "GetTotalLocation", &lwUIWnd::GetTotalLocation);
  AddMethod<lwUIWnd>(L, "ChangeImage", &lwUIWnd::ChangeImage);
  AddMethod<lwUIWnd>(L, "IsMouseDown", &lwUIWnd::IsMouseDown);
  AddMethod<lwUIWnd>(L, "IsGrayScale", &lwUIWnd::IsGrayScale);
  AddMethod<lwUIWnd>(L, "GetSizeScale", &lwUIWnd::GetSizeScale);
  AddMethod<lwUIWnd>(L, "ButtonChangeImage", &lwUIWnd::ButtonChangeImage);
  AddMethod<lwUIWnd>(L, "SetButtonTextColor", &lwUIWnd::SetButtonTextColor);
  AddMethod<lwUIWnd>(L, "GetClose", &lwUIWnd::GetClose);
  AddMethod<lwUIWnd>(L, "GetStaticNum", &lwUIWnd::GetStaticNum);
  AddMethod<lwUIWnd>(L, "GetScrollCur", &lwUIWnd::GetScrollCur);
  AddMethod<lwUIWnd>(L, "GetScrollMax", &lwUIWnd::GetScrollMax);
  AddMethod<lwUIWnd>(L, "GetTextPos", &lwUIWnd::GetTextPos);
  AddMethod<lwUIWnd>(L, "GetTextSize", &lwUIWnd::GetTextSize);
  AddMethod<lwUIWnd>(L, "GetBuildIndex", &lwUIWnd::GetBuildIndex);
  AddMethod<lwUIWnd>(L, "GetEnable", &lwUIWnd::GetEnable);
  // The blink calls are in two places: the query and the full reset are here, and the calls that
  // start or stop a blink follow after SetEnable.
  AddMethod<lwUIWnd>(L, "IsTwinkle", &lwUIWnd::IsTwinkle);
  AddMethod<lwUIWnd>(L, "ClearTwinkleInfo", &lwUIWnd::ClearTwinkleInfo);
  AddMethod<lwUIWnd>(L, "GetLiveTime", &lwUIWnd::GetLiveTime);
  AddMethod<lwUIWnd>(L, "FindTopParent", &lwUIWnd::FindTopParent);
  // Scripts pass the map number and the interval with each call. The interval is read when the
  // timer starts and at each switch, so a changed one takes effect from the next switch on.
  AddMethod<lwUIWnd>(L, "ConnectedInfo", &lwUIWnd::ConnectedInfo);
  AddMethod<lwUIWnd>(L, "IsFinishedTextDraw", &lwUIWnd::IsFinishedTextDraw);
  // Harmless to call on a window that is no roulette, as the kind is checked first; the same goes
  // for SetRouletteStop.
  AddMethod<lwUIWnd>(L, "ClearRouletteInfo", &lwUIWnd::ClearRouletteInfo);
  // A flight is set up with the start and end points and the move time, then started with
  // InitMoveState, and its end is found by asking IsMoveComplate. On a window without a flight the
  // setters do nothing and the queries answer false, 0 or a default point.
  AddMethod<lwUIWnd>(L, "InitMoveState", &lwUIWnd::InitMoveState);
  AddMethod<lwUIWnd>(L, "GetMovePercent", &lwUIWnd::GetMovePercent);
  AddMethod<lwUIWnd>(L, "IsMoveComplate", &lwUIWnd::IsMoveComplate);
  AddMethod<lwUIWnd>(L, "IsMovePause", &lwUIWnd::IsMovePause);
  AddMethod<lwUIWnd>(L, "GetModifyPoint1", &lwUIWnd::GetModifyPoint1);
  AddMethod<lwUIWnd>(L, "GetModifyPoint2", &lwUIWnd::GetModifyPoint2);
  AddMethod<lwUIWnd>(L, "GetStartPoint", &lwUIWnd::GetStartPoint);
  AddMethod<lwUIWnd>(L, "GetEndPoint", &lwUIWnd::GetEndPoint);
  // The result is in whole milliseconds. A script that hands it back to SetMoveTime has to divide
  // by 1000 first, or 1.5 seconds turns into 1500.
  AddMethod<lwUIWnd>(L, "GetMoveTime", &lwUIWnd::GetMoveTime);
  AddMethod<lwUIWnd>(L, "GetState", &lwUIWnd::GetState);
  AddMethod<lwUIWnd>(L, "GetSelectGuid", &lwUIWnd::GetSelectGuid);
  AddMethod<lwUIWnd>(L, "GetBuildCount", &lwUIWnd::GetBuildCount);
  AddMethod<lwUIWnd>(L, "GetBuildNumberCount", &lwUIWnd::GetBuildNumberCount);
  AddMethod<lwUIWnd>(L, "GetBuildGab", &lwUIWnd::GetBuildGab);
  AddMethod<lwUIWnd>(L, "IsClickLock", &lwUIWnd::IsClickLock);
  AddMethod<lwUIWnd>(L, "GetTickInterval", &lwUIWnd::GetTickInterval);
  AddMethod<lwUIWnd>(L, "GetDefaultImgName", &lwUIWnd::GetDefaultImgName);
  // With an empty handle SetLocation and SetLocation3 log the call, while SetPriority, SetAlignX,
  // SetAlignY and VAlign return silently. A quiet log therefore does not show that the window was
  // found.
  AddMethod<lwUIWnd>(L, "SetLocation", &lwUIWnd::SetLocation);
  AddMethod<lwUIWnd>(L, "SetLocation3", &lwUIWnd::SetLocation3);
  AddMethod<lwUIWnd>(L, "SetPriority", &lwUIWnd::SetPriority);
  AddMethod<lwUIWnd>(L, "SetAlignX", &lwUIWnd::SetAlignX);
  AddMethod<lwUIWnd>(L, "SetAlignY", &lwUIWnd::SetAlignY);
  AddMethod<lwUIWnd>(L, "VAlign", &lwUIWnd::VAlign);
  AddMethod<lwUIWnd>(L, "SetLastTargetInfo", &lwUIWnd::SetLastTargetInfo);
  AddMethod<lwUIWnd>(L, "SetCursorState", &lwUIWnd::SetCursorState);
  // The combined call and the two single ones act on icon slots; on another kind of window they
  // change nothing and report nothing.
  AddMethod<lwUIWnd>(L, "SetIconKeyAndResNo", &lwUIWnd::SetIconKeyAndResNo);
  AddMethod<lwUIWnd>(L, "SetIconKey", &lwUIWnd::SetIconKey);
  AddMethod<lwUIWnd>(L, "SetIconResNo", &lwUIWnd::SetIconResNo);
  AddMethod<lwUIWnd>(L, "SetAlpha", &lwUIWnd::SetAlpha);
  AddMethod<lwUIWnd>(L, "SetMaxAlpha", &lwUIWnd::SetMaxAlpha);
  AddMethod<lwUIWnd>(L, "SetBarReverse", &lwUIWnd::SetBarReverse);
  // Takes the node name first and the offset second, the other way round from
  // SetLocationToMyActor. Meant to be repeated while the node or the camera moves, since a call
  // places the form once.
  AddMethod<lwUIWnd>(L, "SetLocationByWorldNode", &lwUIWnd::SetLocationByWorldNode);
  AddMethod<lwUIWnd>(L, "RemoveInfoUI", &lwUIWnd::RemoveInfoUI);
  AddMethod<lwUIWnd>(L, "SetOwnerGuid", &lwUIWnd::SetOwnerGuid);
  AddMethod<lwUIWnd>(L, "UpWheal", &lwUIWnd::UpWheal);
  // The argument is another UIWnd handle. The link is made only if both handles hold a window.
  AddMethod<lwUIWnd>(L, "SetParent", &lwUIWnd::SetParent);
  AddMethod<lwUIWnd>(L, "SetStaticIcon", &lwUIWnd::SetStaticIcon);
  AddMethod<lwUIWnd>(L, "SetUVIndex", &lwUIWnd::SetUVIndex);
  AddMethod<lwUIWnd>(L, "SetMaxUVIndex", &lwUIWnd::SetMaxUVIndex);
  // Passes the flag to the window's virtual VVisible, so a widget type may react in its own way.
  AddMethod<lwUIWnd>(L, "Visible", &lwUIWnd::Visible);
  AddMethod<lwUIWnd>(L, "SetInvalidate", &lwUIWnd::SetInvalidate);
  AddMethod<lwUIWnd>(L, "SetEditFocus", &lwUIWnd::SetEditFocus);
  AddMethod<lwUIWnd>(L, "SetEditLimitLength", &lwUIWnd::SetEditLimitLength);
  AddMethod<lwUIWnd>(L, "SetEditText", &lwUIWnd::SetEditText);
  AddMethod<lwUIWnd>(L, "SetEditTextW", &lwUIWnd::SetEditTextW);
  AddMethod<lwUIWnd>(L, "SetStaticText", &lwUIWnd::SetStaticText);
  AddMethod<lwUIWnd>(L, "SetStaticTextW", &lwUIWnd::SetStaticTextW);
  AddMethod<lwUIWnd>(L, "SetFontColor", &lwUIWnd::SetFontColor);
  AddMethod<lwUIWnd>(L, "SetFontColorRGBA", &lwUIWnd::SetFontColorRGBA);
  AddMethod<lwUIWnd>(L, "SetFontFlag", &lwUIWnd::SetFontFlag);
  AddMethod<lwUIWnd>(L, "TempTreeTest", &lwUIWnd::TempTreeTest);
  AddMethod<lwUIWnd>(L, "SetOwnerState", &lwUIWnd::SetOwnerState);
  // Takes the offset first and the node name second. The node is looked up on the player's own
  // actor and not in the map.
  AddMethod<lwUIWnd>(L, "SetLocationToMyActor", &lwUIWnd::SetLocationToMyActor);
  // These three complete the custom data calls above, whose getters are already added there.
  AddMethod<lwUIWnd>(L, "SetCustomDataAsGuid", &lwUIWnd::SetCustomDataAsGuid);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsStr", &lwUIWnd::SetCustomDataAsStr);
  AddMethod<lwUIWnd>(L, "SetCustomDataAsPacket", &lwUIWnd::SetCustomDataAsPacket);
  AddMethod<lwUIWnd>(L, "MoveMiddleBtnEndPos", &lwUIWnd::MoveMiddleBtnEndPos);
  AddMethod<lwUIWnd>(L, "SetDisplayStartPos", &lwUIWnd::SetDisplayStartPos);
  AddMethod<lwUIWnd>(L, "TreeFirstItem", &lwUIWnd::TreeFirstItem);
  AddMethod<lwUIWnd>(L, "TreeNextItem", &lwUIWnd::TreeNextItem);
  AddMethod<lwUIWnd>(L, "TreeDeleteItem", &lwUIWnd::TreeDeleteItem);
  AddMethod<lwUIWnd>(L, "SetID", &lwUIWnd::SetID);
  AddMethod<lwUIWnd>(L, "RefreshCalledTime", &lwUIWnd::RefreshCalledTime);
  AddMethod<lwUIWnd>(L, "RefreshLastTickTime", &lwUIWnd::RefreshLastTickTime);
  AddMethod<lwUIWnd>(L, "SetAliveTime", &lwUIWnd::SetAliveTime);
  AddMethod<lwUIWnd>(L, "SetSize", &lwUIWnd::SetSize);
  AddMethod<lwUIWnd>(L, "SetImgSize", &lwUIWnd::SetImgSize);
  AddMethod<lwUIWnd>(L, "SetScale", &lwUIWnd::SetScale);
  AddMethod<lwUIWnd>(L, "SetScaleCenter", &lwUIWnd::SetScaleCenter);
  AddMethod<lwUIWnd>(L, "SetRotationDeg", &lwUIWnd::SetRotationDeg);
  AddMethod<lwUIWnd>(L, "SetRotationCenter", &lwUIWnd::SetRotationCenter);
  AddMethod<lwUIWnd>(L, "RemoveAllControls", &lwUIWnd::RemoveAllControls);
  AddMethod<lwUIWnd>(L, "SetCanDrag", &lwUIWnd::SetCanDrag);
  AddMethod<lwUIWnd>(L, "SetStartTime", &lwUIWnd::SetStartTime);
  AddMethod<lwUIWnd>(L, "SetCloseTime", &lwUIWnd::SetCloseTime);
  AddMethod<lwUIWnd>(L, "VOnCall", &lwUIWnd::VOnCall);
  // Returns the window's answer to the script, and false for an empty handle; most of the look
  // setters around it return nothing.
  AddMethod<lwUIWnd>(L, "SetColor", &lwUIWnd::SetColor);
  AddMethod<lwUIWnd>(L, "SetGrayScale", &lwUIWnd::SetGrayScale);
  // Takes the scale and a flag for centring in the parent, where SetScale takes the scale alone.
  AddMethod<lwUIWnd>(L, "SetSizeScale", &lwUIWnd::SetSizeScale);
  AddMethod<lwUIWnd>(L, "SetClose", &lwUIWnd::SetClose);
  AddMethod<lwUIWnd>(L, "SetStaticNum", &lwUIWnd::SetStaticNum);
  AddMethod<lwUIWnd>(L, "SetScrollCur", &lwUIWnd::SetScrollCur);
  AddMethod<lwUIWnd>(L, "SetTextPos", &lwUIWnd::SetTextPos);
  AddMethod<lwUIWnd>(L, "SetBuildIndex", &lwUIWnd::SetBuildIndex);
  // Works on any window and takes true for enabled. Disable, added further down, is limited to
  // buttons and takes true for disabled.
  AddMethod<lwUIWnd>(L, "SetEnable", &lwUIWnd::SetEnable);
  // The first of these two looks for the blink among the ancestors, the second clears the window's
  // own flag.
  AddMethod<lwUIWnd>(L, "OffTwinkle", &lwUIWnd::OffTwinkle);
  AddMethod<lwUIWnd>(L, "OffTwinkleSelf", &lwUIWnd::OffTwinkleSelf);
  AddMethod<lwUIWnd>(L, "NowTwinkleOn", &lwUIWnd::NowTwinkleOn);
  // Takes the time and then the interval; a script passes 0 as the interval to keep the one in
  // use.
  AddMethod<lwUIWnd>(L, "SetTwinkle", &lwUIWnd::SetTwinkle);
  AddMethod<lwUIWnd>(L, "RegistScript", &lwUIWnd::RegistScript);
  // The test compares against the window's place and its unscaled width and height; it does not
  // ask whether the window is visible.
  AddMethod<lwUIWnd>(L, "PtInUI", &lwUIWnd::PtInUI);
  AddMethod<lwUIWnd>(L, "ReLocationSnapChild", &lwUIWnd::ReLocationSnapChild);
  AddMethod<lwUIWnd>(L, "SkipTDrawInterval", &lwUIWnd::SkipTDrawInterval);
  // Decides by the roulette's state whether it acts on this window or on the mission roulettes.
  // StopMissionResult uses no window, so any handle will do for it.
  AddMethod<lwUIWnd>(L, "SetRouletteStop", &lwUIWnd::SetRouletteStop);
  AddMethod<lwUIWnd>(L, "StopMissionResult", &lwUIWnd::StopMissionResult);
  // The point setters take three-dimensional points and store them without starting anything; the
  // flight's clock is left alone.
  AddMethod<lwUIWnd>(L, "SetModifyPoint1", &lwUIWnd::SetModifyPoint1);
  AddMethod<lwUIWnd>(L, "SetModifyPoint2", &lwUIWnd::SetModifyPoint2);
  AddMethod<lwUIWnd>(L, "SetStartPoint", &lwUIWnd::SetStartPoint);
  AddMethod<lwUIWnd>(L, "SetEndPoint", &lwUIWnd::SetEndPoint);
  // In seconds, with fractions allowed, unlike GetMoveTime.
  AddMethod<lwUIWnd>(L, "SetMoveTime", &lwUIWnd::SetMoveTime);
  AddMethod<lwUIWnd>(L, "SetState", &lwUIWnd::SetState);
  AddMethod<lwUIWnd>(L, "SetSelect", &lwUIWnd::SetSelect);
  AddMethod<lwUIWnd>(L, "SetDisplayStartItem", &lwUIWnd::SetDisplayStartItem);
  // SetClickLock and LockClick are two script names for one action, because LockClick forwards to
  // SetClickLock. A change to one reaches both.
  AddMethod<lwUIWnd>(L, "SetClickLock", &lwUIWnd::SetClickLock);
  // RefreshMessageLog, GetCheckState, Disable and IsDisable are free functions whose first
  // parameter is the window. FreeMethod wraps them so that scripts call them like members, with
  // the handle before the colon. The function is a template argument here, so its signature is
  // fixed when the program is built.
  lua_tinker::AddRawMethod<lwUIWnd>(L, "RefreshMessageLog", &lua_tinker::FreeMethod<&RefreshMessageLog>::Call);
  // Despite its name this one sets the state; GetCheckState reads it back. Both need a check
  // button.
  AddMethod<lwUIWnd>(L, "CheckState", &lwUIWnd::CheckState);
  lua_tinker::AddRawMethod<lwUIWnd>(L, "GetCheckState", &lua_tinker::FreeMethod<&GetCheckState>::Call);
  AddMethod<lwUIWnd>(L, "LockClick", &lwUIWnd::LockClick);
  // Together with IsDisable this covers push buttons, whose type is wider or other than the check
  // button asked for by GetCheckState, so the two pairs test for different classes.
  lua_tinker::AddRawMethod<lwUIWnd>(L, "Disable", &lua_tinker::FreeMethod<&Disable>::Call);
  lua_tinker::AddRawMethod<lwUIWnd>(L, "IsDisable", &lua_tinker::FreeMethod<&IsDisable>::Call);
  AddMethod<lwUIWnd>(L, "SetTickInterval", &lwUIWnd::SetTickInterval);
  AddMethod<lwUIWnd>(L, "SetModal", &lwUIWnd::SetModal);
  AddMethod<lwUIWnd>(L, "TurnPetModel", &lwUIWnd::TurnPetModel);
  AddMethod<lwUIWnd>(L, "InitRenderModel", &lwUIWnd::InitRenderModel);
  AddMethod<lwUIWnd>(L, "DrawRenderModel", &lwUIWnd::DrawRenderModel);
  AddMethod<lwUIWnd>(L, "InitMiniMap", &lwUIWnd::InitMiniMap);
  AddMethod<lwUIWnd>(L, "DrawMiniMap", &lwUIWnd::DrawMiniMap);
  AddMethod<lwUIWnd>(L, "DrawMiniMapUI", &lwUIWnd::DrawMiniMapUI);
  AddMethod<lwUIWnd>(L, "MouseClickMiniMap", &lwUIWnd::MouseClickMiniMap);
  AddMethod<lwUIWnd>(L, "MouseOverMiniMap", &lwUIWnd::MouseOverMiniMap);
  AddMethod<lwUIWnd>(L, "SetMiniMapTriggerIconUI", &lwUIWnd::SetMiniMapTriggerIconUI);
  AddMethod<lwUIWnd>(L, "SetShowMiniMap", &lwUIWnd::SetShowMiniMap);
  AddMethod<lwUIWnd>(L, "GetZoomMiniMap", &lwUIWnd::GetZoomMiniMap);
  AddMethod<lwUIWnd>(L, "ZoomMiniMap", &lwUIWnd::ZoomMiniMap);
  AddMethod<lwUIWnd>(L, "ZoomMiniMapFixedFactor", &lwUIWnd::ZoomMiniMapFixedFactor);
  AddMethod<lwUIWnd>(L, "CloseMiniMap", &lwUIWnd::CloseMiniMap);
  AddMethod<lwUIWnd>(L, "CloneMiniMap", &lwUIWnd::CloneMiniMap);
  AddMethod<lwUIWnd>(L, "SetWndSize", &lwUIWnd::SetWndSize);
  AddMethod<lwUIWnd>(L, "AddToDrawListRenderModel", &lwUIWnd::AddToDrawListRenderModel);
  AddMethod<lwUIWnd>(L, "ClearRenderModel", &lwUIWnd::ClearRenderModel);
  AddMethod<lwUIWnd>(L, "DelRenderModel", &lwUIWnd::DelRenderModel);
  AddMethod<lwUIWnd>(L, "AddRenderModelActor", &lwUIWnd::AddRenderModelActor);
  AddMethod<lwUIWnd>(L, "AddRenderModelActorByGuid", &lwUIWnd::AddRenderModelActorByGuid);
  AddMethod<lwUIWnd>(L, "AddRenderModelActorByID", &lwUIWnd::AddRenderModelActorByID);
  AddMethod<lwUIWnd>(L, "AddRenderModelActorByPath", &lwUIWnd::AddRenderModelActorByPath);
  AddMethod<lwUIWnd>(L, "AddRenderModelNIFByID", &lwUIWnd::AddRenderModelNIFByID);
  AddMethod<lwUIWnd>(L, "AddRenderModelNIFByPath", &lwUIWnd::AddRenderModelNIFByPath);
  AddMethod<lwUIWnd>(L, "IsRenderModelActorAnimationDone", &lwUIWnd::IsRenderModelActorAnimationDone);
  AddMethod<lwUIWnd>(L, "DrawPetModel", &lwUIWnd::DrawPetModel);
  AddMethod<lwUIWnd>(L, "RenderModelCameraZoom", &lwUIWnd::RenderModelCameraZoom);
  AddMethod<lwUIWnd>(L, "RenderModelCameraZoomSubstitution", &lwUIWnd::RenderModelCameraZoomSubstitution);
  AddMethod<lwUIWnd>(L, "RenderModelOrthoCameraZoom", &lwUIWnd::RenderModelOrthoCameraZoom);
  AddMethod<lwUIWnd>(L, "RenderModelOrthoCameraZoomSubstitution", &lwUIWnd::RenderModelOrthoCameraZoomSubstitution);
  AddMethod<lwUIWnd>(L, "RenderModelOrthoCameraZoomSubstitutionOldVer", &lwUIWnd::RenderModelOrthoCameraZoomSubstitutionOldVer);
  AddMethod<lwUIWnd>(L, "SetRenderModelCameraZoomMinMax", &lwUIWnd::SetRenderModelCameraZoomMinMax);
  AddMethod<lwUIWnd>(L, "RotateRenderModel", &lwUIWnd::RotateRenderModel);
  AddMethod<lwUIWnd>(L, "SetAutoRotateRenderModel", &lwUIWnd::SetAutoRotateRenderModel);
  AddMethod<lwUIWnd>(L, "SetRenderModelActorTranslate", &lwUIWnd::SetRenderModelActorTranslate);
  AddMethod<lwUIWnd>(L, "SetRenderModelActorRotate", &lwUIWnd::SetRenderModelActorRotate);
  AddMethod<lwUIWnd>(L, "SetRenderModelNIFTranslate", &lwUIWnd::SetRenderModelNIFTranslate);
  AddMethod<lwUIWnd>(L, "SetRenderModelNIFRotate", &lwUIWnd::SetRenderModelNIFRotate);
  AddMethod<lwUIWnd>(L, "SetRenderModelActorTargetAnimation", &lwUIWnd::SetRenderModelActorTargetAnimation);
  AddMethod<lwUIWnd>(L, "ResetRenderModelNIFAnimation", &lwUIWnd::ResetRenderModelNIFAnimation);
  AddMethod<lwUIWnd>(L, "SetRenderModelEnableUpdate", &lwUIWnd::SetRenderModelEnableUpdate);
  AddMethod<lwUIWnd>(L, "UpdateOrthoZoom", &lwUIWnd::UpdateOrthoZoom);
  AddMethod<lwUIWnd>(L, "UpdateOrthoZoomOldVer", &lwUIWnd::UpdateOrthoZoomOldVer);
  AddMethod<lwUIWnd>(L, "SetCameraByName", &lwUIWnd::SetCameraByName);
  AddMethod<lwUIWnd>(L, "SetRecursiveCameraByName", &lwUIWnd::SetRecursiveCameraByName);
  AddMethod<lwUIWnd>(L, "SetRenderModelActorEnableUpdate", &lwUIWnd::SetRenderModelActorEnableUpdate);
  AddMethod<lwUIWnd>(L, "SetRenderModelNIFEnableUpdate", &lwUIWnd::SetRenderModelNIFEnableUpdate);
  // The bar and its caption are usually two windows: a script calls SetPilotBar on the bar and
  // SetPilotBarInfo on the text window, with the same kind. SetPilotLv stands alone and needs
  // neither.
  AddMethod<lwUIWnd>(L, "SetPilotBar", &lwUIWnd::SetPilotBar);
  AddMethod<lwUIWnd>(L, "SetPilotLv", &lwUIWnd::SetPilotLv);
  AddMethod<lwUIWnd>(L, "SetPilotBarInfo", &lwUIWnd::SetPilotBarInfo);
  // Does the work of several point and time setters in one call. It takes two-dimensional points
  // and the duration in seconds.
  AddMethod<lwUIWnd>(L, "SetupMove", &lwUIWnd::SetupMove);
  AddMethod<lwUIWnd>(L, "SwapMovePoint", &lwUIWnd::SwapMovePoint);
  // The setter takes milliseconds and the getter gives seconds, the reverse of the move time pair:
  // after SetPauseTime(250) the getter returns 0.25.
  AddMethod<lwUIWnd>(L, "SetPauseTime", &lwUIWnd::SetPauseTime);
  AddMethod<lwUIWnd>(L, "GetPauseTime", &lwUIWnd::GetPauseTime);
}

// These become global Lua functions that are called without a window. They share one name space
// with the globals of the other modules, so a new name must not be in use already.
void AddBuiltGlobals(lua_State* L) {
  lua_tinker::def(L, "ExitApp", &UIScriptGlobals::ExitApp);
  lua_tinker::def(L, "ItemTreeClear", &UIScriptGlobals::ItemTreeClear);
  lua_tinker::def(L, "IsGemStoreItemTree", &UIScriptGlobals::IsGemStoreItemTree);
  // The getters of the two filter settings are here and their setters are at the end of this
  // function; a change to the values has to fit both sides.
  lua_tinker::def(L, "GetBlockNickFilterProcessType", &UIScriptGlobals::GetBlockNickFilterProcessType);
  lua_tinker::def(L, "GetBadWordFilterProcessType", &UIScriptGlobals::GetBadWordFilterProcessType);
  lua_tinker::def(L, "GetUKeynoToKeyStr", &UIScriptGlobals::GetUKeynoToKeyStr);
  lua_tinker::def(L, "SetLastAttackTarget", &UIScriptGlobals::SetLastAttackTarget);
  lua_tinker::def(L, "PreCheckItemMaking", &UIScriptGlobals::PreCheckItemMaking);
  lua_tinker::def(L, "SetSimpleItemIcon", &UIScriptGlobals::SetSimpleItemIcon);
  lua_tinker::def(L, "SetGemStoreItemTree", &UIScriptGlobals::SetGemStoreItemTree);
  lua_tinker::def(L, "OnClickGemStoreBeginPage", &UIScriptGlobals::OnClickGemStoreBeginPage);
  lua_tinker::def(L, "OnClickGemStoreEndPage", &UIScriptGlobals::OnClickGemStoreEndPage);
  lua_tinker::def(L, "OnClickGemStoreJumpPrevPage", &UIScriptGlobals::OnClickGemStoreJumpPrevPage);
  lua_tinker::def(L, "OnClickGemStoreJumpNextPage", &UIScriptGlobals::OnClickGemStoreJumpNextPage);
  lua_tinker::def(L, "OnClickGemStorePage", &UIScriptGlobals::OnClickGemStorePage);
  lua_tinker::def(L, "SendEmotion", &UIScriptGlobals::SendEmotion);
  lua_tinker::def(L, "SetBlockNickFilterProcessType", &UIScriptGlobals::SetBlockNickFilterProcessType);
  lua_tinker::def(L, "SetBadWordFilterProcessType", &UIScriptGlobals::SetBadWordFilterProcessType);
}

// The nation codes of the service regions; a table a script made earlier
// keeps its other fields.
void SetLocaleTable(lua_State* L) {
  // Names are paired with explicit numbers, so the order of the rows has no meaning and a row can
  // be added anywhere. Scripts see the numbers, as in LOCALE.NC_JAPAN, which is 7. The table is
  // static and is built once, however many Lua states are set up.
  static const std::pair<const char*, int32_t> kNationCodes[] = {
      {"NC_NOT_SET", 0},     {"NC_KOREA", 1},       {"NC_CHINA", 2},       {"NC_TAIWAN", 3},     {"NC_THAILAND", 4},
      {"NC_HONGKONG", 5},    {"NC_USA", 6},         {"NC_JAPAN", 7},       {"NC_EU", 8},         {"NC_SINGAPORE", 9},
      {"NC_FRANCE", 10},     {"NC_GERMANY", 11},    {"NC_MALAYSIA", 12},   {"NC_PHILIPPINES", 13}, {"NC_AUSTRALIA", 14},
      {"NC_INDONESIA", 15},  {"NC_VIETNAM", 16},    {"NC_NEW_ZEALAND", 17}, {"NC_LAOS", 18},     {"NC_CAMBODIA", 19},
      {"NC_MACAO", 20},      {"NC_CANADA", 21},     {"NC_MEXICO", 22},     {"NC_DEVELOP", 63},   {"NC_ENGLAND", 24},
      {"NC_RUSSIA", 25}};
  lua_getglobal(L, "LOCALE");
  // Anything that is not a table, nil included, is replaced by a new table, because setting fields
  // on it below would raise a Lua error.
  if (!lua_istable(L, -1)) {
    // Takes the unusable value off the stack, so that the new table lands in the same place and
    // both paths leave one value there.
    lua_pop(L, 1);
    lua_newtable(L);
    // lua_setglobal pops what it stores, so the table is duplicated first. The copy on the stack
    // refers to the same table and is the one filled below.
    lua_pushvalue(L, -1);
    lua_setglobal(L, "LOCALE");
  }
  for (const auto& code : kNationCodes) {
    lua_pushinteger(L, code.second);
    // The number was just pushed on top, which puts the table at -2. lua_setfield pops the number
    // again, so the index is right in every round. A field of the same name set earlier by a
    // script is overwritten.
    lua_setfield(L, -2, code.first);
  }
  // Removes the table and leaves the stack as high as it was on entry, on both paths.
  lua_pop(L, 1);
}

}  // namespace

// Meant for a fresh Lua state, before interface scripts run, since they rely on these names. It
// has no failure path: the result is true whenever it returns.
bool lwUIWnd::Register(lua_State* L) {
  lua_tinker::def(L, "AddTestPacket", &UIScriptGlobals::AddTestPacket);
  // The script name "UIWnd" is repeated as text in the AddPlaceholderMethods call below, so the
  // two strings must be changed together.
  lua_tinker::AddClass<lwUIWnd>(L, "UIWnd");
  // Ties the handle class to the window class it is made from, with WindowOfHandle as the
  // conversion, so a script can turn a raw window pointer into a UIWnd.
  SetHandleConstructor<lwUIWnd, XUI::CXUI_Wnd, &WindowOfHandle>(L);
  AddBuiltMethods(L);
  // Comes after the built methods, as AddPlaceholderGlobals comes after the modules below. Keep a
  // new method or module ahead of its placeholder step.
  AddPlaceholderMethods(L, "UIWnd");
  AddBuiltGlobals(L);
  // From here on the modules add their own functions to the same Lua state. A new module needs its
  // header at the top and its Register call in this run.
  UIWindowGlobals::Register(L);
  UIMessageBoxes::Register(L);
  UIMsgBoxAnswers::Register(L);
  UIWarnLines::Register(L);
  UIInventoryViews::Register(L);
  UIShopViews::Register(L);
  UITradeOffers::Register(L);
  UITradeForms::Register(L);
  UIMiscGlobals::Register(L);
  UIConfigGlobals::Register(L);
  UIHudGlobals::Register(L);
  UIEventGlobals::Register(L);
  UIMapGlobals::Register(L);
  UICraftEffectView::Register(L);
  UIDungeonGlobals::Register(L);
  UIServiceGlobals::Register(L);
  UIQuickSlotGlobals::Register(L);
  coinchanger::Register(L);
  UIQuickSlotExtension::Register(L);
  UIBagExpansion::Register(L);
  UIItemUseGlobals::Register(L);
  UIContentGlobals::Register(L);
  UIGemStoreGlobals::Register(L);
  UIMissionItemGlobals::Register(L);
  UISceneGlobals::Register(L);
  UIChatWindowGlobals::Register(L);
  UIDungeonPortal::Register(L);
  AddPlaceholderGlobals(L);
  // Touches just the LOCALE global, so it depends on none of the classes or functions added above.
  SetLocaleTable(L);
  return true;
}
