#pragma once
// The one window manager: makes windows from layout templates, keeps one
// reusable window per template (BufferedHash) and the open windows ordered
// by priority (ActiveList), draws, ticks and routes input to them, and
// hides and restores them (the hide stack).
#include <bitset>
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_LayoutReader.h"
#include "xui/manager/QdHideStack.h"
#include "xui/manager/tagUniqueErrInfo.h"
#include "xui/manager/tagXUIInitDesc.h"

namespace CS {
class CCSIME;
}

namespace XUI {

class CXUI_Manager : public CXUI_Wnd, public QdHideStack {
 public:
  using WndList = std::list<CXUI_Wnd*>;

  // The manager of the program, made on first use.
  static CXUI_Manager& Instance();

  CXUI_Manager();
  ~CXUI_Manager() override;

  CXUI_Wnd* VCreate() override { return nullptr; }
  CXUI_Wnd* VClone() override { return nullptr; }
  bool VDisplay() override;
  void VReleaseOffscreen() override;
  void VScale(float) override {}
  void VRefreshColor() override;

  // Input entry point; key may be null for mouse messages.
  virtual bool VProcessInput(int32_t message, POINT3INT point, int32_t value, const int32_t* key);
  virtual void VTickActive();
  virtual void VSetScreenSize(POINT2 size);
  virtual bool VProcessWindowMessage(void* window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam,
                                     bool& handled);

  bool Init(const tagXUIInitDesc& desc, bool createIme);

  CXUI_Wnd* Create(const std::wstring& id, bool unbuffered, const std::wstring& newId);
  CXUI_Wnd* Activate(const std::wstring& id, bool modal, const std::wstring& newId);
  CXUI_Wnd* Call(const std::wstring& id, bool modal, const std::wstring& newId);
  bool Close(const std::wstring& id);
  CXUI_Wnd* FindActive(const std::wstring& id) const;
  // Active and not closed: a window closed in this frame stays listed until
  // the frame ends.
  CXUI_Wnd* FindOpen(const std::wstring& id) const;
  bool IsActivate(const std::wstring& id, CXUI_Wnd*& window) const;
  CXUI_Wnd* PickWnd(const std::wstring& id);
  CXUI_Wnd* AddChildUI(CXUI_Wnd* parent, const std::wstring& templateId, const std::wstring& newId,
                       bool deleteWithParent);
  bool SetEditFocus(const std::wstring& windowId, const std::wstring& controlId);
  bool SendScriptEvent(const std::wstring& windowId, const std::wstring& controlId, const std::wstring& name);
  bool CreateConfig();
  void CloseAll();
  void ReleaseAllControl();
  void SaveActiveAndReset();
  CXUI_Wnd* RestoreActive();
  void DestroyAll();
  void RelocateForScreen(POINT2 offset);
  bool RegUIColor(int32_t number, uint32_t color);
  uint32_t GetUIColor(int32_t number) const;
  void AddUniqueErrInfo(const std::wstring& type, const tagUniqueErrInfo& info);
  tagUniqueErrInfo GetUniqueErrInfo(const std::wstring& type) const;
  void RemoveStaleControls();
  void DumpLists() const;
  // False when a non-modal window of the same ID is already active.
  bool AddActive(CXUI_Wnd* window);

  // The hide stack.
  int32_t HideOthers(bool keepHidden);
  int32_t RestoreHidden();
  int32_t HidePart(const std::wstring& group, const std::list<std::wstring>& ids);
  int32_t ShowPart(const std::wstring& group);

  // Input.
  CXUI_Wnd* PickTopWnd(POINT3INT point, bool bringToFront);
  bool RunGlobalHotKey(const std::wstring& name);
  bool CreateImeWindows(void* window, void* instance);
  // Input of the edit being typed into: single-line for edits of type 8.
  CS::CCSIME& ActiveIme() const;
  CXUI_Wnd* FocusedEdit() const;
  bool ReleaseEditFocus();
  // Whether a shown window takes the key's release (by a key script of its
  // own or of a child) before the windows behind a modal one or a message
  // box: a message box's Enter is the box's.
  bool WindowTakesKey(int32_t key) const;
  // A key that went down while an edit had the keyboard (its key message
  // reached the input window) belongs to the edit until it comes up: the
  // game leaves its press and release alone, though the line it sent or
  // the edit it moved to took the keyboard away before the game reads the
  // key. Whether the key (a virtual key) is
  // such a key; its release ends that.
  bool TakeEditKey(uint32_t virtualKey, bool down);

  // Layouts.
  bool RegistCustomType(const std::wstring& name, CXUI_Wnd& prototype) {
    return reader_.RegistCustomType(name, prototype);
  }
  CXUI_LayoutReader& Reader() { return reader_; }
  bool ParseDocument(const TiXmlDocument& document) { return reader_.ParseDocument(document); }
  bool LoadXml(const std::wstring& path) { return reader_.LoadXml(path); }
  void ClearTemplates() { reader_.ClearTemplates(); }

  // Settings.
  void SetCallHook(WindowCalledHook hook);
  void SetDoubleClickTime(uint32_t ms);
  void SetDoubleClickRange(POINT3INT distance);
  void SetMouseSensitivity(int32_t value);
  void SetGlobalHotKeyBlocked(bool blocked) { globalHotKeysBlocked_ = blocked; }
  bool IsGlobalHotKeyBlocked() const { return globalHotKeysBlocked_; }
  // The full-screen flag, which the result screens clear when they end.
  void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen ? 1 : 0; }
  bool IsFullScreen() const { return fullScreen_ != 0; }
  bool HideMode() const { return hideMode_; }

  const WndList& GetActiveList() const { return activeList_; }
  const std::map<std::wstring, CXUI_Wnd*>& BufferedHash() const { return bufferedHash_; }
  const std::list<std::wstring>& DeferredCloseIds() const { return deferredCloseIds_; }

 // Registers the library's own window types that are missing (DestroyAll
  // destroys every type).
  void RegistBuiltinTypes();

 private:
  bool IsBuffered(const CXUI_Wnd* window) const;
  // The first listed window whose ID is the text as given (no upper-casing).
  CXUI_Wnd* FindListed(const std::wstring& id) const;
  void RemoveFromActive(CXUI_Wnd* window);
  void DestroyWindow(CXUI_Wnd* window);
  void MoveForScreen(CXUI_Wnd* window, POINT2 offset);
  bool ProcessMouse(int32_t message, POINT3INT delta, int32_t value);
  bool ProcessKeyUp(int32_t message, int32_t value, const int32_t* key);
  // A key pressed while a message box stands is the box's, its release
  // with it; true when one stands.
  bool HoldKeyPress(int32_t key);

  CXUI_LayoutReader reader_;
  bool globalHotKeysBlocked_ = false;
  uint8_t fullScreen_ = 0;
  std::bitset<256> editKeys_;
  std::bitset<256> heldKeys_;
  WndList activeList_;
  uint32_t lastCleanupTime_ = 0;
  std::list<std::wstring> savedActiveIds_;
  std::map<std::wstring, tagUniqueErrInfo> uniqueErrors_;
  std::list<std::wstring> deferredCloseIds_;
  bool hideMode_ = false;
  std::map<std::wstring, CXUI_Wnd*> bufferedHash_;
};

// Forgets the window-called hook, so that no window called from now on
// reaches what set it (shut-down, before every window closes).
void ClearWindowHook();

}  // namespace XUI
