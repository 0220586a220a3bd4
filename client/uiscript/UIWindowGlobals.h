#pragma once
// The window globals of the script layer: open, call, activate, clone,
// close, find and hide windows by layout ID, the screen, cursor, focused
// edit, keyboard and named colours. A nil ID names no window: the function
// does nothing and answers its neutral result. Missing windows are logged
// on channel 9 with the ID as the script gave it.
#include <cstdint>

#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIWindowGlobals {

// Publishes every function below under its script name.
void Register(lua_State* L);

lwUIWnd ActivateUI(const char* id, bool priority, const char* newName);
lwUIWnd ActivateUIPriority(const char* id, int32_t priority);
// Opens the window when it is closed, closes it when it is open.
lwUIWnd CallUI(const char* id, bool priority, const char* newName);
// The first instance name "<id><n>" that no open window carries.
lwUIWnd CloneAutoCallUI(const char* id, bool priority);
lwUIWnd CreateControl(const char* id);
lwUIWnd AddChildUI(lwUIWnd parent, const char* templateId, const char* childId, bool removeOnClose);
bool CloseUI(const char* id);
void CloseAllUI(bool reopenCursor);
void ReleaseAllControl();
lwUIWnd GetUIWnd(const char* id);
bool IsUIWnd(const char* id);
bool IsVisible(const char* id);
bool PickWnd(const char* id);
bool CheckCalledUniqueUIType(const char* type);
bool IsExistUniqueType(const char* type);
void UIOff(bool keepHidden);
void UIOn();
void DrawPlayerLv(lwUIWnd window);
void HideUI(bool hide);
void HidePartUI(const char* id, bool hide);
bool SetEditFocus(const char* form, const char* control);
bool ClearEditFocus();
lwUIWnd GetFocusedEdit();
void SendScriptEvent(const char* form, const char* control, const char* name);
void RegistUIAction(lwUIWnd window, const char* script);
bool KeyIsDown(int32_t key, bool raw);
bool KeyWasReleased(int32_t key);
void ReleaseAllKey();
void BlockGlobalHotKey(bool block);
void GlobalLBtnUp();
lwPoint2 GetScreenSize();
lwPoint2 GetDefaultLocation(int32_t x, int32_t y);
lwPoint2 GetCursorPos();
bool lwIsWideResolution(uint32_t width, uint32_t height);
void EnableUIOffscreenRendering(bool enable);
bool RegUIColor(int32_t number, uint32_t argb);
uint32_t GetUIColor(int32_t number);
void ChangeUIColorSet();
bool IgnoreChannelUI(bool set, bool value);
void MoveVCenterUI_TextBase(lwUIWnd base, lwUIWnd moved, int32_t offset);
void SetUISizeForTextY(lwUIWnd window);
int32_t ChangeAllListChkBtn(const char* form, const char* list, const char* check, bool state);

}  // namespace UIWindowGlobals
