#pragma once
// The base window of the library. Every element of a layout becomes one:
// attributes come in as name/value pairs, scripts by name, children are
// attached; the manager then ticks, displays and feeds it input, and the
// window reports what happens through 35 event scripts.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "platform/win32/Rect.h"
#include "base/util/POINT3INT.h"
#include "xui/base/SUVInfo.h"
#include "xui/base/WndDisposal.h"
#include "xui/base/WndEvent.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "xui/text/CXUI_Style_String.h"

namespace Kt {
class Stream;
}

namespace XUI {

class CXUI_2DString;
struct SDrawRecord;

// Font flags of a window's text.
enum FontFlag : uint32_t {
  FONT_BOLD = 0x01,
  FONT_ITALIC = 0x02,
  FONT_UNDERLINE = 0x04,
  FONT_OUTLINE = 0x08,
  FONT_CENTER = 0x10,
  FONT_RIGHT = 0x20,
  FONT_Y_CENTER = 0x40
};

// Input messages.
enum InputMessage : int32_t { MSG_BUTTON_DOWN = 1, MSG_BUTTON_UP = 2, MSG_MOUSE_MOVE = 3, MSG_KEY_UP = 4 };
enum MouseButton : int32_t { BUTTON_LEFT = 4, BUTTON_RIGHT = 5, BUTTON_MIDDLE = 6 };

class CXUI_Wnd {
 public:
  using ChildList = std::list<CXUI_Wnd*>;
  // The most windows one window tree may hold, itself included; builders
  // refuse to pass it.
  static constexpr size_t MAX_CONTROLS = 4096;

  CXUI_Wnd();
  CXUI_Wnd(const CXUI_Wnd&) = delete;
  CXUI_Wnd& operator=(const CXUI_Wnd&) = delete;
  virtual ~CXUI_Wnd();

  // Virtual operations.
  virtual void VSetSize(POINT2 size, bool notify);
  virtual POINT2& VGetSize();
  virtual CXUI_Wnd* VCreate() = 0;
  virtual int32_t VType() const;
  virtual void VClose();
  virtual bool VDisplay();
  virtual bool VPrepareDisplay(SDrawRecord& record);
  virtual bool VIsVisible() const;
  virtual bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code);
  // Children first, then the window's offscreen surface is released and the
  // window marked for redraw.
  virtual void VReleaseOffscreen();
  virtual bool VRegistChild(CXUI_Wnd* child);
  virtual void VRegistAttr(const std::wstring& name, const std::wstring& value);
  virtual void VScale(float factor);
  virtual void VAlign();
  virtual void VRefresh();
  virtual bool VTick(uint32_t now);
  virtual void VRefreshRect();
  virtual void VOnClose();
  virtual void VOnCall();
  virtual CXUI_Wnd* VFocus(CXUI_Wnd* window);
  virtual void VLoseFocus(bool toParent);
  virtual void VUpWheal();
  virtual void VDownWheal();
  virtual void VSetLocation3(int32_t x, int32_t y, int32_t z, bool notify);
  void VSetLocation(int32_t x, int32_t y, bool notify);
  void VSetLocation3(POINT3INT location, bool notify);
  void VSetLocation(POINT2 location, bool notify);
  virtual bool VPickWnd(POINT2 point, CXUI_Wnd*& out);
  virtual void VRefreshHitRect(POINT2 location, POINT2 size);
  virtual bool VIsEditFocus() const;
  virtual void VRefreshColor();
  virtual void VVisible(bool show);
  virtual bool& VVisibleFlag();
  virtual bool VIsVisibleAll() const;
  virtual void VSetMouseDown(bool down);
  virtual void VRemoveAllChild(bool closed);
  virtual bool VSetEditFocus(bool keepText);
  virtual CXUI_Wnd* VClone();
  virtual bool VClickTextLink(int32_t button, POINT2 point, bool doubleClick);
  virtual void VSetText(const std::wstring& text);
  virtual void VRebuildText();
  virtual bool VCheckInputTime(int32_t code);
  // Asks each child in turn, true as soon as one answers true; a window
  // that answers nothing of its own answers false.
  virtual bool VQueryChildren(bool flag);

  // Display helpers.
  void DrawText(POINT3INT position, const std::wstring& text, const std::wstring& fontName, uint32_t flags,
                bool useMaxAlpha);
  void DrawStyleText(POINT3INT position, const CXUI_Style_String& text, uint32_t flags, bool useMaxAlpha);
  void SetInvalidate(bool up);
  bool GetClipMargins(win32::RECT& out) const;

  // Input helpers.
  bool HandleInput(int32_t message, POINT3INT movement, int32_t code);
  bool RunKeyScript(const std::wstring& keyText);
  // Whether the key's release would run a key script of this window or of
  // one of its children, all of them shown and enabled.
  bool AnswersKey(const std::wstring& keyText) const;
  bool IsMouseOver() const;

  // Lifetime.
  void Close(bool unregisterUnique);
  // What deleting the window does that others see, done at once (by
  // WndDisposal): its children go, it closes, focus, hover and capture leave
  // it and the script layer lets go of it. It fires no event afterwards.
  void TakeDown();
  // Being taken down or taken down: deleted, whether freed yet or not.
  bool IsDisposed() const { return disposed_; }

  // Geometry.
  void SetSize(int32_t width, int32_t height, bool notify);

  // Text.
  POINT2 BuildStyleString(const std::wstring& fontName, const std::wstring& text, CXUI_Style_String& out,
                          int32_t width);
  // Shows text exactly as given (text from players or the network).
  void SetPlainText(const std::wstring& text);

  // Children.
  bool AddChild(CXUI_Wnd* child);
  void RemoveChild(const std::wstring& id);
  CXUI_Wnd* GetControl(const std::wstring& id) const;
  CXUI_Wnd* GetControlOfType(const std::wstring& id, int32_t type) const;
  size_t GetChildCount() const { return children_.size(); }
  CXUI_Wnd* GetChildAt(size_t n) const;
  bool CollectChildrenOfType(int32_t type, std::list<CXUI_Wnd*>& out) const;
  CXUI_Wnd* FindChildAtPoint(POINT2 point) const;
  void SortChildren();
  // While deferred, added children are not sorted; ending it sorts them once.
  void DeferChildSort(bool defer);
  void DeleteTemporaryChildren();
  const ChildList& Children() const { return children_; }
  // Visits the children in order until a visit answers true. A script run
  // meanwhile may take children away (they are skipped) or add some (they
  // wait for the next walk); no window is freed while the walk is under way.
  template <typename Visit>
  bool VisitChildren(Visit visit) {
    WndDisposal::Busy busy;
    const std::vector<CXUI_Wnd*> snapshot(children_.begin(), children_.end());
    for (CXUI_Wnd* child : snapshot) {
      if (child->parent_ == this && !child->disposed_ && visit(child)) return true;
    }
    return false;
  }

  // Scripts and events.
  void RegistScript(const std::wstring& name, const std::wstring& script);
  bool FireEvent(int32_t event);
  const std::map<std::wstring, std::wstring>& NamedScripts() const { return namedScripts_; }
  bool HasEventScript(int32_t event) const { return event >= 0 && event < EVENT_COUNT && eventFlags_[event]; }

  // Effects.
  void SetEffectState(int32_t state);
  int32_t EffectState() const { return effectState_; }
  void SetTwinkle(bool on);
  // The tick the blinking counts from; 0 while the window does not blink.
  void SetTwinkleStartTime(const uint32_t& start) { twinkleStart_ = start; }
  uint32_t TwinkleStartTime() const { return twinkleStart_; }
  void SetTwinkleTime(uint32_t ms);
  void SetTwinkleInterval(uint32_t ms);
  void SetTwinklePhase(bool lit);
  bool Twinkle() const { return twinkle_; }
  bool TwinkleLit() const { return twinkleLit_; }

  // Unique window types (library-wide).
  static bool RegisterUniqueType(const std::wstring& type);
  static void UnregisterUniqueType(const std::wstring& type);
  static bool IsUniqueTypeRegistered(const std::wstring& type);
  static void ResetHotKeyModifier();

  // Setters and accessors.
  void SetTextPos(POINT2 pos) { textPos_ = pos; }
  POINT2 TextPos() const { return textPos_; }
  void SetFontFlag(uint32_t flags);
  uint32_t FontFlags() const { return fontFlags_; }
  void SetFontColor(uint32_t argb);
  uint32_t FontColor() const { return fontColor_; }
  void SetOutlineColor(uint32_t argb) { outlineColor_ = argb; }
  uint32_t OutlineColor() const { return outlineColor_; }
  void SetFontName(const std::wstring& name);
  const std::wstring& FontName() const { return fontName_; }
  void SetID(const std::wstring& id) { id_ = id; }
  const std::wstring& ID() const { return id_; }
  void SetDefaultImgName(const std::wstring& path);
  void SetDefaultImg(ResourceHandle image);
  const std::wstring& ImgName() const { return imagePath_; }
  ResourceHandle Image() const { return image_; }
  void ReleaseImage();
  void SetUVInfo(const SUVInfo& uv);
  const SUVInfo& UVInfo() const { return uv_; }
  void SetUVIndex(int32_t index);
  void SetImgSize(POINT2 size);
  POINT2 ImgSize() const { return imageSize_; }
  POINT2 ImgPos() const { return imageOffset_; }
  // Where the image is drawn inside the window (IMG_X, IMG_Y); no redraw.
  void SetImgPos(POINT2 offset) { imageOffset_ = offset; }
  void SetGrayScale(bool gray);
  bool GrayScale() const { return grayscale_; }
  bool SetColor(int32_t color);
  int32_t Color() const { return currentColor_; }
  void SetEnable(bool on) { enabled_ = on; }
  bool IsEnable() const { return enabled_; }
  void SetClosed(bool closed) { closed_ = closed; }
  bool IsClosed() const { return closed_; }
  void SetModal(bool modal) { modal_ = modal; }
  bool IsModal() const { return modal_; }
  void SetCanDrag(bool on) { canDrag_ = on; }
  bool CanDrag() const { return canDrag_; }
  bool CanClip() const { return canClip_; }
  void SetAliveTime(uint32_t ms) { aliveTime_ = ms; }
  uint32_t AliveTime() const { return aliveTime_; }
  void SetTickInterval(uint32_t ms) { tickTime_ = ms; }
  uint32_t TickInterval() const { return tickTime_; }
  void SetPriority(int32_t priority) { priority_ = priority; }
  int32_t Priority() const { return priority_; }
  void SetAlignX(int32_t align) { alignX_ = align; }
  void SetAlignY(int32_t align) { alignY_ = align; }
  int32_t AlignX() const { return alignX_; }
  int32_t AlignY() const { return alignY_; }
  bool IsAbsoluteX() const { return absoluteX_; }
  bool IsAbsoluteY() const { return absoluteY_; }
  void SetAlpha(float alpha);
  float Alpha() const { return alpha_; }
  void SetMaxAlpha(float alpha) { maxAlpha_ = alpha; }
  float MaxAlpha() const { return maxAlpha_; }
  bool AlphaAnimation() const { return alphaAnimation_; }
  void SetScale(float scale) { scale_ = scale; }
  float Scale() const { return scale_; }
  void SetScaleCenter(float x, float y);
  float ScaleCenterX() const { return scaleCenterX_; }
  float ScaleCenterY() const { return scaleCenterY_; }
  void SetRotationDeg(float degrees) { rotation_ = degrees; }
  float RotationDeg() const { return rotation_; }
  void SetRotationCenter(float x, float y);
  float RotationCenterX() const { return rotationCenterX_; }
  float RotationCenterY() const { return rotationCenterY_; }
  void SetOwnerGuid(const Kt::GUID& guid) { ownerGuid_ = guid; }
  const Kt::GUID& OwnerGuid() const { return ownerGuid_; }
  void SetOwnerState(uint32_t state) { ownerState_ = state; }
  uint32_t OwnerState() const { return ownerState_; }
  void SetBuildIndex(int32_t index) { buildIndex_ = index; }
  int32_t BuildIndex() const { return buildIndex_; }
  void RefreshCalledTime();
  // A notice moved to another form keeps the time it first came up.
  void SetCalledTime(uint32_t ms) { calledTime_ = ms; }
  uint32_t CalledTime() const { return calledTime_; }
  void RefreshLastTickTime();
  uint32_t LastTickTime() const { return lastTickTime_; }
  void SetInvalidateFlag(bool on) { invalidate_ = on; }
  bool InvalidateFlag() const { return invalidate_; }
  void SetParent(CXUI_Wnd* parent) { parent_ = parent; }
  CXUI_Wnd* Parent() const { return parent_; }
  POINT3INT Location() const { return location_; }
  POINT3INT TotalLocation() const { return totalLocation_; }
  int32_t Width() { return VGetSize().x; }
  int32_t Height() { return VGetSize().y; }
  const win32::RECT& HitRect() const { return hitRect_; }
  const win32::RECT& DrawRect() const { return drawRect_; }
  const win32::RECT& ClipRect() const { return clipRect_; }
  const std::wstring& Text() const { return text_; }
  const CXUI_Style_String& StyleText() const { return styleText_; }
  // Link data behind the text's linked runs ({EP=n/} names list n after
  // those of the text's own markup); kept until the text is set again.
  void AddStyleTextLinks(const std::vector<StylePropertyList>& lists) {
    for (const StylePropertyList& list : lists) styleText_.AddPropertyList(list);
  }
  POINT2 StyleTextSize() const { return styleTextSize_; }
  CXUI_2DString* TextObject() const { return textObject_; }
  bool IsMouseDown() const { return mouseDown_; }
  bool IsDoubleClick() const { return doubleClick_; }
  void SetDoubleClick(bool on) { doubleClick_ = on; }
  POINT3INT PressPosition() const { return pressPosition_; }
  void SetPressPosition(POINT3INT position) { pressPosition_ = position; }
  int32_t Wheel() const { return wheel_; }
  bool PassEvent() const { return passEvent_; }
  void SetPassEvent(bool pass) { passEvent_ = pass; }
  bool KeepFocus() const { return keepFocus_; }
  bool NoFocus() const { return noFocus_; }
  bool HideOther() const { return hideOthers_; }
  bool NotHide() const { return notHide_; }
  const std::wstring& UniqueType() const { return uniqueType_; }
  bool UseOffscreen() const { return useOffscreen_; }
  void SetOffscreenFormEnabled(bool on) { offscreenFormEnabled_ = on; }
  bool OffscreenFormEnabled() const { return offscreenFormEnabled_; }
  void SetOffscreenForm(void* form) { offscreenForm_ = form; }
  void SetOffscreenSurface(ResourceHandle surface) { offscreenSurface_ = surface; }
  ResourceHandle OffscreenSurface() const { return offscreenSurface_; }
  int32_t DrawIndex() const { return drawIndex_; }
  uint32_t TimeStamp() const { return timeStamp_; }
  void SetTimeStamp(uint32_t time) { timeStamp_ = time; }
  void SetTemporaryChild(bool on) { temporaryChild_ = on; }
  bool IsTemporaryChild() const { return temporaryChild_; }
  void SetDeleteTemporaryChildren(bool on) { deleteTemporaryChildren_ = on; }
  bool DeletesTemporaryChildren() const { return deleteTemporaryChildren_; }
  void SetRelocationMark(bool on) { relocationMark_ = on; }
  bool RelocationMark() const { return relocationMark_; }
  int32_t ButtonType() const { return buttonType_; }
  bool TranslatesKeys() const { return translateKeys_; }
  int32_t ColorType() const { return colorType_; }
  bool CanColorChange() const { return canColorChange_; }
  bool ColorChanged() const { return colorChanged_; }
  int32_t Effect() const { return effect_; }
  uint8_t Speed() const { return speed_; }
  const std::wstring& ToolTipText() const { return toolTip_; }
  const std::wstring& CallSound() const { return callSound_; }
  const std::wstring& CloseSound() const { return closeSound_; }
  bool NoWordWrap() const { return noWordWrap_; }
  bool IgnoresTwinkle() const { return ignoreTwinkle_; }
  bool IgnoreParentRect() const { return ignoreParentRect_; }
  bool UseDrawRect() const { return useDrawRect_; }
  int32_t InputInterval() const { return inputInterval_; }
  uint32_t TwinkleTime() const { return twinkleTime_; }
  uint32_t TwinkleInterval() const { return twinkleInterval_; }

  // Custom data: bytes the game attaches to a window.
  void SetCustomData(const void* src, size_t len);
  void SetCustomDataVector(const std::vector<uint8_t>& data) { customData_ = data; }
  void ClearCustomData() { customData_.clear(); }
  bool GetCustomDataVector(std::vector<uint8_t>& out) const;
  bool CopyCustomDataTo(void* dst, size_t len) const;
  size_t GetCustomDataSize() const { return customData_.size(); }
  void SetCustomDataAsStr(const std::wstring& text);
  void GetCustomDataAsStr(std::wstring& out) const;
  void SetCustomDataAsPacket(const Kt::Stream& stream);
  void GetCustomDataAsPacket(Kt::Stream& stream) const;
  // A value the game leaves with a window for its own scripts (an
  // announcement's display time).
  void SetEventParam(int32_t value) { eventParam_ = value; }
  int32_t EventParam() const { return eventParam_; }

 protected:
  // Takes the copyable state of the source (VClone of every class).
  void CopyFrom(CXUI_Wnd& source);
  // The renderer's draw-object slot of the window's own image.
  int32_t& DrawIndexSlot() { return drawIndex_; }
  // The alpha step of a displayed frame.
  void AlphaStep();
  // Lays the window text out at a width (-1: the window's), dropping a text
  // object marked for recreation; returns and keeps the laid-out size.
  POINT2 LayOutText(int32_t width);
  // Sets the location as given, without the screen clamping of top-level
  // windows.
  void StoreLocation(POINT3INT location, bool notify);
  void DisplayImage();
  // The colour step of a draw: the colour-changed member tells whether the
  // current colour differs from the one drawn last, which it becomes; the
  // record takes the colour only on a change.
  void StepDrawColor(SDrawRecord& record);
  void DisplayText();
  // A picture in the window's image rectangle as the window's own image is
  // drawn, but at alpha 1 and without the window's colour and its rotation
  // and scale centres.
  SDrawRecord PlainImageRecord(const SUVInfo& uv, POINT2 cellSize) const;
  static POINT2 CellSizeOf(POINT2 imageSize, const SUVInfo& uv);
  // Such a picture handed to the renderer; its cells are the image size
  // divided by the UV record's columns and rows.
  void DrawPlainImage(ResourceHandle image, const SUVInfo& uv, int32_t& drawIndex);
  // The laid-out text itself, for windows that show it piece by piece.
  CXUI_Style_String& MutableStyleText() { return styleText_; }

 private:
  void DragMove(CXUI_Wnd* target, POINT3INT movement);
  CXUI_Wnd* DragTarget();
  void PlayButtonSound(int32_t code);
  bool AnyAncestorCanClip() const;
  void RefreshOwnRect();
  void EffectStep();
  void BlinkStep(uint32_t now);
  void ApplyTypingEffect();
  void DeleteTextObject();
  // Focus, hover and capture leave the window; the script layer is told
  // when asked.
  void LetGo(bool tellScripts);

  POINT3INT totalLocation_;
  bool colorChanged_ = false;
  int32_t colorType_ = 0;
  bool invalidate_ = false;
  bool grayscale_ = false;
  bool hideOthers_ = false;
  bool notHide_ = false;
  bool relocationMark_ = true;
  bool mouseDown_ = false;
  POINT3INT location_;
  POINT2 size_;
  POINT2 textPos_;
  std::wstring fontName_;
  std::wstring toolTip_;
  uint32_t fontFlags_ = 0;
  uint32_t fontColor_ = 0xFF000000;
  uint32_t outlineColor_ = 0xFF000000;
  std::wstring id_;
  bool canDrag_ = false;
  bool canClip_ = false;
  bool canColorChange_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  POINT2 imageOffset_;
  POINT2 imageSize_;
  SUVInfo uv_;
  std::wstring imagePath_;
  ResourceHandle image_ = 0;
  ResourceHandle offscreenSurface_ = 0;
  void* offscreenForm_ = nullptr;
  bool offscreenFormEnabled_ = false;
  bool useOffscreen_ = false;
  int32_t drawIndex_ = -1;
  int32_t alignX_ = -1;
  int32_t alignY_ = -1;
  bool absoluteX_ = false;
  bool absoluteY_ = false;
  CXUI_Wnd* parent_ = nullptr;
  POINT3INT pressPosition_;
  int32_t effect_ = 0;
  uint8_t speed_ = 1;
  POINT3INT effectTarget_;
  bool doubleClick_ = false;
  int32_t buildIndex_ = 0;
  int32_t priority_ = 0;
  std::wstring text_;
  CXUI_Style_String styleText_;
  POINT2 styleTextSize_;
  bool passEvent_ = false;
  bool keepFocus_ = false;
  std::wstring callSound_;
  std::wstring closeSound_;
  int32_t inputInterval_ = 400;
  int32_t currentColor_ = -1;
  int32_t drawnColor_ = -1;
  int32_t effectState_ = 0;
  bool translateKeys_ = false;
  std::map<int32_t, uint32_t> inputTimes_;
  std::map<std::wstring, std::wstring> namedScripts_;
  std::array<bool, EVENT_COUNT> eventFlags_{};
  std::array<std::wstring, EVENT_COUNT> eventScripts_;
  win32::RECT hitRect_;
  ChildList children_;
  bool childSortDeferred_ = false;
  uint32_t lastTickTime_ = 0;
  CXUI_2DString* textObject_ = nullptr;
  bool recreateTextObject_ = false;
  Kt::GUID ownerGuid_;
  uint32_t ownerState_ = 0;
  uint32_t calledTime_;
  uint32_t aliveTime_ = 0;
  uint32_t tickTime_ = 0;
  bool aliveIgnoresMouse_ = false;
  float alpha_ = 0.2f;
  float maxAlpha_ = 1.0f;
  bool useDrawRect_ = false;
  bool modal_ = false;
  bool alphaAnimation_ = true;
  bool ignoreParentRect_ = false;
  int32_t buttonType_ = 0;
  bool noWordWrap_ = false;
  win32::RECT drawRect_;
  win32::RECT clipRect_;
  bool noFocus_ = false;
  bool typingEffect_ = false;
  uint32_t timeStamp_;
  bool twinkle_ = false;
  bool twinkleLit_ = false;
  uint32_t twinkleStart_ = 0;
  uint32_t twinkleTime_ = 10000;
  uint32_t twinkleInterval_ = 1000;
  int32_t eventParam_ = 0;
  bool clickedWhileTwinkling_ = false;
  bool ignoreTwinkle_ = false;
  int32_t wheel_ = 0;
  float scale_ = 1.0f;
  float scaleCenterX_ = 0.0f;
  float scaleCenterY_ = 0.0f;
  float rotation_ = 0.0f;
  float rotationCenterX_ = 0.0f;
  float rotationCenterY_ = 0.0f;
  bool inputTimeCheck_ = false;
  std::wstring uniqueType_;
  bool temporaryChild_ = false;
  bool deleteTemporaryChildren_ = false;
  bool closed_ = false;
  bool disposed_ = false;
  bool eventsEnded_ = false;
  std::vector<uint8_t> customData_;
};

}  // namespace XUI
