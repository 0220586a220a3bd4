#pragma once
// Script class "UIWnd": one borrowed window pointer, possibly null; it owns
// nothing, the window belongs to the window manager. Every method first
// looks at the window: without one (or with a window of another kind where
// a kind is needed) it changes nothing and answers its neutral result, some
// with a line "[Name] Can't find self" on log channel 9. A value kept after
// its window was destroyed reads as nil. No method raises a script error of
// its own; scripts are outside input, so every index, count and text is
// checked.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwPoint2F.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwStyleString.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"

class QdBase_Item;
class lwUIListItem;
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

class lwUIWnd {
 public:
  // Logs "[WARNING](lwUIWnd::lwUIWnd-<line>) pWnd" on channel 9 when warn is
  // set and the window is null.
  explicit lwUIWnd(XUI::CXUI_Wnd* window = nullptr, bool warn = false);

  // The class, its 324 methods, the window-layer globals and "LOCALE".
  static bool Register(lua_State* L);

  const void* Borrowed() const { return window_; }
  void Forget() { window_ = nullptr; }
  XUI::CXUI_Wnd* GetWnd() const { return window_; }

  // Identity and the window tree.
  bool IsNil() const { return window_ == nullptr; }
  lua_tinker::Handle<XUI::CXUI_Wnd> GetSelf() const { return {window_}; }
  lwWString GetID() const;
  lwWString GetUniqueUIType() const;
  lwGUID GetOwnerGuid() const;
  int32_t GetOwnerState() const;
  lwUIWnd GetParent() const;
  lwUIWnd GetTopParent() const;
  lwUIWnd FindTopParent() const;
  lwUIWnd GetControl(const char* id) const;
  lwUIWnd GetContAt(int32_t index) const;
  int32_t GetContCount() const;
  bool Close();
  bool CloseParent();
  bool GetClose() const;
  bool ClearOutside();
  void ElementID(const char* id);
  // The answers of the message box this button belongs to, by the box's
  // type; a button outside a message box answers nothing.
  void OnOk() const;
  void OnCancel() const;
  // On the box itself: its type or owner; the rest of its record stays.
  void MsgBoxType(int32_t type) const;
  void MsgBoxOwnerGuid(lwGUID owner) const;

  // Custom data.
  void SetCustomDataAsBYTE(int32_t value);
  void SetCustomDataAsShort(int32_t value);
  void SetCustomDataAsInt(int32_t value);
  void SetCustomDataAsSize_t(uint32_t value);
  void SetCustomDataAsFloat(float value);
  void SetCustomDataAsBool(bool value);
  void SetCustomDataAsGuid(lwGUID guid);
  void SetCustomDataAsStr(const char* text);
  void SetCustomDataAsPacket(lwPacket packet);
  int32_t GetCustomDataAsBYTE() const;
  int32_t GetCustomDataAsShort() const;
  int32_t GetCustomDataAsInt() const;
  uint32_t GetCustomDataAsSize_t() const;
  float GetCustomDataAsFloat() const;
  bool GetCustomDataAsBool() const;
  lwGUID GetCustomDataAsGuid() const;
  lwWString GetCustomDataAsStr() const;
  lwPacket GetCustomDataAsPacket() const;
  int32_t GetCustomDataSize() const;
  void ClearCustomData();
  void CopyCustomData(lwUIWnd target) const;
  // The item as its packet record; read back by GetCustomDataAsSItem, false
  // when the block holds no whole item.
  void SetCustomDataAsSItem(const QdBase_Item& item);
  bool GetCustomDataAsSItem(QdBase_Item& item) const;

  // Layout and state.
  lwPoint2 GetLocation() const;
  lwPoint3 GetLocation3() const;
  lwPoint2 GetTotalLocation() const;
  lwPoint2 GetSize() const;
  int32_t GetWidth() const;
  int32_t GetHeight() const;
  int32_t GetAlignX() const;
  int32_t GetAlignY() const;
  bool GetPriority() const;
  float GetAlpha() const;
  float GetMaxAlpha() const;
  float GetScale() const;
  float GetSizeScale() const;
  lwPoint2F GetScaleCenter() const;
  float GetRotationDeg() const;
  lwPoint2F GetRotationCenter() const;
  bool IsVisible() const;
  bool IsFocus() const;
  bool GetEnable() const;
  bool GetCanDrag() const;
  bool IsMouseDown() const;
  int32_t GetState() const;
  bool IsClickLock() const;
  int32_t GetScrollCur() const;
  int32_t GetScrollMax() const;
  void AdjustMiddleBtnPos();
  void DownWheal();
  void AdjustToOwnerPos();
  lwPoint2 GetResolutionGap() const;
  int32_t GetResolutionModeCount() const;
  lwPoint2 GetResolutionSize(int32_t index) const;
  bool IsWideResolution(uint32_t width, uint32_t height) const;

  // Images, icons and the cursor.
  void ChangeImage(const char* path, bool bar);
  void ButtonChangeImage(const char* path, int32_t width, int32_t height);
  // A button's text colour of a state clamped to 0..3; the colour is an
  // ARGB number.
  void SetButtonTextColor(int32_t state, double colour);
  lwWString GetDefaultImgName() const;
  lwPoint2 GetImgSize() const;
  int32_t GetUVIndex() const;
  int32_t GetMaxUVIndex() const;
  bool IsGrayScale() const;
  bool IsIcon() const;
  int32_t IconGrp() const;
  int32_t IconKey() const;
  bool IsStaticIcon() const;
  int32_t GetCursorState() const;
  void CursorToThis() {}

  // Lists, trees and builders.
  lwUIListItem AddNewListItem(lwWString text);
  lwUIListItem AddNewListItemChar(const char* text);
  lwUIListItem ListFindItem(const char* text) const;
  lwUIListItem ListFindItemW(lwWString text) const;
  lwUIListItem ListFirstItem() const;
  lwUIListItem ListNextItem(lwUIListItem item) const;
  void ListDeleteItem(lwUIListItem item);
  void ClearAllListItem();
  int32_t GetListItemCount() const;
  // The list holds exactly the count of items: blank ones are added at the
  // end, the surplus goes from the front. A refused add stops the adding.
  void SetListItemCount(int32_t count);
  lwGUID GetSelectGuid() const;
  bool SetSelect(lwGUID guid);
  void SetDisplayStartItem(uint32_t index);
  void SetDisplayStartPos(int32_t position);
  void MoveMiddleBtnEndPos();
  lwUIListItem AddNewTreeItem(lwWString text);
  lwUIListItem AddNewTreeItemChar(const char* text);
  void ClearAllTreeItem();
  int32_t GetTreeItemCount() const;
  void ExpandTree();
  void CollapseTree();
  bool IsExpandTree() const;
  lwUIListItem TreeFirstItem() const;
  lwUIListItem TreeNextItem(lwUIListItem item) const;
  void TreeDeleteItem(lwUIListItem item);
  void TempTreeTest();
  lwPoint2 GetBuildCount() const;
  lwPoint2 GetBuildGab() const;
  int32_t GetBuildNumberCount() const;
  int32_t GetBuildIndex() const;
  void SetBuildIndex(int32_t index);

  // Gauge bars, window times and money.
  void BarMax(int32_t max);
  void BarNow(int32_t value);
  int32_t GetBarMax() const;
  int32_t GetBarNow() const;
  int32_t GetBarCurrent() const;
  void DisplayTimeBar(bool showTime);
  void DisplayTimeBarMsg(const char* format, bool asFloat);
  void DisplayPerBarMsg(const char* format, int32_t step, bool asFloat);
  void SetStartTime(int32_t max);
  void SetCloseTime(int32_t ms);
  void SetBarReverse(bool reverse);
  bool SetLastTargetInfo(lwUIWnd closeOnMiss);
  uint32_t GetAliveTime() const;
  uint32_t GetLiveTime(bool seconds) const;
  uint32_t GetTickInterval() const;
  void DrawMoney(int32_t type);
  void DrawMoneyByValue(int32_t type, int64_t amount);
  void DrawEmoticonMoney();
  void SetAliveTime(int32_t ms);
  void SetTickInterval(int32_t ms);
  void RefreshCalledTime();
  void RefreshLastTickTime();

  // Texts, edits and the typing history.
  lwWString GetStaticText() const;
  int32_t GetStaticNum() const;
  lwPoint2 GetTextPos() const;
  lwPoint2 GetTextSize() const;
  int32_t GetFontFlag() const;
  bool IsFinishedTextDraw() const;
  lwWString GetEditText() const;
  lwStyleString GetEditText_TextBlockApplied() const;
  int32_t GetEditLimitLength() const;
  bool IsEditFocus() const;
  void ExploreTypingHistory(bool older);
  void ResetTypingHistory();
  bool SetStaticText(const char* text);
  bool SetStaticTextW(lwWString text);
  void SetStaticNum(int32_t number);
  void SetTextPos(lwPoint2 position);
  void SetFontColor(uint32_t argb);
  void SetFontColorRGBA(int32_t r, int32_t g, int32_t b, int32_t a);
  void SetFontFlag(int32_t flags);
  bool SetEditFocus(bool keepText);
  bool SetEditLimitLength(int32_t limit);
  bool SetEditText(const char* text);
  bool SetEditTextW(lwWString text);
  void SkipTDrawInterval();

  // Moving windows, blinking, slide effects and the connection line.
  void InitMoveState();
  bool IsMoveComplate() const;
  bool IsMovePause() const;
  float GetMovePercent() const;
  int32_t GetMoveTime() const;
  lwPoint3 GetStartPoint() const;
  lwPoint3 GetEndPoint() const;
  lwPoint3 GetModifyPoint1() const;
  lwPoint3 GetModifyPoint2() const;
  void SetStartPoint(lwPoint3 point);
  void SetEndPoint(lwPoint3 point);
  void SetModifyPoint1(lwPoint3 point);
  void SetModifyPoint2(lwPoint3 point);
  void SetMoveTime(float seconds);
  // From start to end in the seconds given; each point keeps its depth.
  void SetupMove(lwPoint2 start, lwPoint2 end, float seconds);
  void SwapMovePoint();
  void SetPauseTime(int32_t ms);
  float GetPauseTime() const;
  bool IsTwinkle() const;
  void ClearTwinkleInfo();
  void SetTwinkle(uint32_t time, uint32_t interval);
  bool NowTwinkleOn() const;
  void OffTwinkle();
  void OffTwinkleSelf();
  void ClearRouletteInfo();
  void SetRouletteStop();
  void StopMissionResult();
  void Effect_Open();
  void Effect_Stop();
  void Effect_Clear();
  void SetState(int32_t state);
  void ConnectedInfo(int32_t mapNo, int32_t interval);
  void ReLocationSnapChild();

  // Setters of place, look and flags.
  void SetLocation(lwPoint2 location);
  void SetLocation3(lwPoint3 location);
  void SetSize(lwPoint2 size);
  void SetSizeScale(float scale, bool centre);
  void SetPriority(int32_t priority);
  void SetAlignX(int32_t align);
  void SetAlignY(int32_t align);
  void VAlign();
  void SetAlpha(float alpha);
  void SetMaxAlpha(float alpha);
  void SetScale(float scale);
  void SetScaleCenter(lwPoint2F centre);
  void SetRotationDeg(float degrees);
  void SetRotationCenter(lwPoint2F centre);
  bool SetColor(uint32_t argb);
  void SetGrayScale(bool gray);
  void SetImgSize(lwPoint2 size);
  void SetUVIndex(int32_t index);
  void SetMaxUVIndex(int32_t columns, int32_t rows);
  void SetIconKey(int32_t key);
  void SetIconResNo(int32_t resourceNo);
  void SetIconKeyAndResNo(int32_t key, int32_t resourceNo);
  void SetStaticIcon(bool on);
  void SetCursorState(int32_t state);
  void SetOwnerGuid(lwGUID guid);
  void SetOwnerState(int32_t state);
  void SetParent(lwUIWnd parent);
  void SetID(lwWString id);
  void Visible(bool show);
  void SetInvalidate(bool up);
  void SetEnable(bool on);
  void SetCanDrag(bool on);
  void SetClose(bool closed);
  void SetModal(bool modal);
  void SetClickLock(bool on);
  // The shop's check and lock buttons: a check button's state and its click
  // lock; other windows ignore them.
  void CheckState(bool checked);
  void LockClick(bool on);
  void SetScrollCur(int32_t value);
  void UpWheal();
  void VOnCall();
  void RemoveAllControls();
  void RemoveInfoUI();
  void RegistScript(const char* event, const char* script);
  bool PtInUI(lwPoint2 point) const;
  void SetLocationByWorldNode(const char* node, lwPoint2 offset);
  void SetLocationToMyActor(lwPoint2 offset, const char* node);

  // The UI scene's minimap of the name, made for this window (mode 0, or 1
  // after fitting the window to the map's minimap height) and drawn at its
  // place; false when the map shows none.
  bool InitMiniMap(const char* name, int32_t mode);
  void DrawMiniMap(const char* name);
  // The named minimap places what it shows inside the target window.
  void DrawMiniMapUI(const char* name, lwUIWnd target);
  // The always-on kind picks, pings and teleports; other kinds ignore it.
  void MouseClickMiniMap(const char* name, lwPoint2 point);
  // Only while the cursor is inside this window.
  void MouseOverMiniMap(const char* name, lwPoint2 point, const char* toolTipForm);
  // The named minimap shows its trigger icons in the target, placed from
  // this window's location.
  void SetMiniMapTriggerIconUI(const char* name, lwUIWnd target);
  void SetShowMiniMap(const char* name, bool show);
  // 0 without the named minimap.
  float GetZoomMiniMap(const char* name) const;
  void ZoomMiniMap(const char* name, float delta);
  // The zoom becomes the factor, kept in the minimap's limits.
  void ZoomMiniMapFixedFactor(const char* name, float zoom);
  // Its close step; the minimap stays.
  void CloseMiniMap(const char* name);
  // Taken for the layouts that call it: no minimap is copied.
  void CloneMiniMap(const char* name, const char* source);
  // Taken for the layouts that call it; the minimap keeps its size.
  void SetWndSize(const char* name, lwPoint2 size);

  // Render models in forms, found by view name; the window is not used.
  void TurnPetModel(float angle);
  void InitRenderModel(const char* view, bool update, bool orthographic);
  void DrawRenderModel(const char* view);
  void AddToDrawListRenderModel(const char* view);
  void ClearRenderModel(const char* view);
  void DelRenderModel(const char* view);
  void AddRenderModelActor(const char* view, const char* actor, lwActor source, bool copy, bool fit);
  void AddRenderModelActorByGuid(const char* view, const char* actor, const char* pilot, bool, bool);
  void AddRenderModelActorByID(const char* view, const char* actor, const char* id, bool, bool);
  void AddRenderModelActorByPath(const char* view, const char* actor, const char* path, bool, bool);
  void AddRenderModelNIFByID(const char* view, const char* model, const char* id, bool, bool);
  void AddRenderModelNIFByPath(const char* view, const char* model, const char* path, bool, bool fit);
  bool IsRenderModelActorAnimationDone(const char* view, const char* actor);
  void DrawPetModel() {}
  void RenderModelCameraZoom(const char* view, float delta);
  void RenderModelCameraZoomSubstitution(const char* view, float zoom);
  void RenderModelOrthoCameraZoom(const char* view, float delta);
  void RenderModelOrthoCameraZoomSubstitution(const char* view, float zoom);
  void RenderModelOrthoCameraZoomSubstitutionOldVer(const char* view, float zoom);
  void SetRenderModelCameraZoomMinMax(const char* view, float minimum, float maximum);
  void RotateRenderModel(const char* view, float x, float y, float z);
  void SetAutoRotateRenderModel(const char* view, bool on, float x, float y, float z);
  void SetRenderModelActorTranslate(const char* view, const char* actor, float x, float y, float z);
  void SetRenderModelActorRotate(const char* view, const char* actor, float x, float y, float z);
  void SetRenderModelNIFTranslate(const char* view, const char* nif, float x, float y, float z);
  void SetRenderModelNIFRotate(const char* view, const char* nif, float x, float y, float z);
  void SetRenderModelActorTargetAnimation(const char* view, const char* actor, int32_t sequence);
  void ResetRenderModelNIFAnimation(const char* view, const char* nif);
  void SetRenderModelEnableUpdate(const char* view, bool on);
  void UpdateOrthoZoom(const char* view, float zoom, int32_t x, int32_t y);
  void UpdateOrthoZoomOldVer(const char* view, float zoom, int32_t x, int32_t y);
  bool SetCameraByName(const char* view, const char* model, const char* camera);
  bool SetRecursiveCameraByName(const char* view, const char* model, const char* node);
  void SetRenderModelActorEnableUpdate(const char* view, const char* actor, bool on);
  void SetRenderModelNIFEnableUpdate(const char* view, const char* nif, bool on);

  // Pilot bars.
  bool SetPilotBar(int32_t kind);
  bool SetPilotBarInfo(int32_t kind);
  void SetPilotLv();

 private:
  // The window when it is of type T, else null.
  template <typename T>
  T* As() const {
    return dynamic_cast<T*>(window_);
  }
  // The timer step of the timed bars; false when the bar closed its parent.
  bool RunBarTimer(uint32_t& elapsed);

  XUI::CXUI_Wnd* window_;
};

// The line "[<method>] Can't find self" on log channel 9.
void LogNoSelf(const char* method);
