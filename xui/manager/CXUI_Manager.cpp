/*
 * Builds windows from layout templates, keeps reusable ones in bufferedHash_ under their
 * upper-cased template name, and holds the open ones in activeList_, highest priority first.
 * Opening runs from Call() through Activate() and Create() to AddActive(). Closing only marks a
 * window; the next VDisplay() takes it off the list and disposes of it unless the buffer keeps it.
 * Buffered windows belong to the buffer, while modal windows and named copies belong to the active
 * list or the caller. The resets detach pointers from the globals and containers around disposal,
 * and the cursor, a single shared instance, is spared throughout.
 */
#include "xui/manager/CXUI_Manager.h"

#include <algorithm>
#include <memory>

#include "base/util/Clock.h"
#include "platform/crt/Format.h"
#include "platform/win32/DebugOutput.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/base/WndDisposal.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Config.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Dialog.h"
#include "xui/widgets/CXUI_Dummy.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Edit_MultiLine.h"
#include "xui/widgets/CXUI_Full_Form.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_GlobalHotkey.h"
#include "xui/widgets/CXUI_HScroll.h"
#include "xui/widgets/CXUI_HotKey.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_List2.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "xui/widgets/CXUI_Script.h"
#include "xui/widgets/CXUI_StaticForm.h"
#include "xui/widgets/CXUI_Tab.h"
#include "xui/widgets/CXUI_Tab_Element.h"
#include "xui/widgets/CXUI_ToolTip.h"
#include "xui/widgets/CXUI_Tree.h"
#include "xui/widgets/CXUI_Warning.h"

namespace XUI {
namespace {

// Accepts null, because buffer entries may be null. Each disposal pass asks this first, since the
// cursor comes from CXUI_Cursor::Instance() and is not the manager's to destroy.
bool IsCursor(const CXUI_Wnd* window) { return window != nullptr && window->VType() == TYPE_CURSOR; }

}  // namespace

// As a function-local static it is destroyed at program exit, which runs DestroyAll() then.
CXUI_Manager& CXUI_Manager::Instance() {
  static CXUI_Manager manager;
  return manager;
}

// The global pointer is set before the types are registered, so code reached while prototypes are
// copied already finds this manager.
CXUI_Manager::CXUI_Manager() : reader_(*this) {
  Globals().manager = this;
  RegistBuiltinTypes();
}

CXUI_Manager::~CXUI_Manager() {
  DestroyAll();
  // Another manager may have taken the global place since; its pointer is left alone.
  if (Globals().manager == this) Globals().manager = nullptr;
}

// The registry stores its own VCreate() copy, so each temporary prototype can die when its add()
// call ends.
void CXUI_Manager::RegistBuiltinTypes() {
  const auto add = [this](const wchar_t* name, std::unique_ptr<CXUI_Wnd> prototype) {
    reader_.RegistCustomType(name, *prototype);
  };
  add(L"FORM", std::make_unique<CXUI_Form>());
  add(L"DUMMY", std::make_unique<CXUI_Dummy>());
  add(L"DIALOG", std::make_unique<CXUI_Dialog>());
  add(L"BUTTON", std::make_unique<CXUI_Button>());
  add(L"ANI_BAR", std::make_unique<CXUI_AniBar>());
  add(L"EDIT", std::make_unique<CXUI_Edit>());
  add(L"EDIT_MULTI", std::make_unique<CXUI_Edit_MultiLine>());
  add(L"SCRIPT", std::make_unique<CXUI_Script>());
  add(L"HOTKEY", std::make_unique<CXUI_HotKey>());
  add(L"GLOBAL_HOTKEY", std::make_unique<CXUI_GlobalHotkey>());
  add(L"IMG", std::make_unique<CXUI_Image>());
  add(L"TAB", std::make_unique<CXUI_Tab>());
  add(L"TAB_ELEMENT", std::make_unique<CXUI_Tab_Element>());
  add(L"BUILD", std::make_unique<CXUI_Builder>());
  add(L"ICON", std::make_unique<CXUI_Icon>());
  // The cursor is passed as its one instance instead of a temporary, matching DestroyPrototypes(),
  // which leaves the cursor's prototype alone.
  reader_.RegistCustomType(L"CURSOR", CXUI_Cursor::Instance());
  add(L"MSG_BOX", std::make_unique<CXUI_MsgBox>());
  add(L"TOOL_TIP", std::make_unique<CXUI_ToolTip>());
  add(L"WARNING", std::make_unique<CXUI_Warning>());
  add(L"CHECK_BUTTON", std::make_unique<CXUI_CheckButton>());
  add(L"LIST", std::make_unique<CXUI_List>());
  add(L"LIST2", std::make_unique<CXUI_List2>());
  add(L"TREE", std::make_unique<CXUI_Tree>());
  add(L"CONFIG", std::make_unique<CXUI_Config>());
  add(L"STATIC_FORM", std::make_unique<CXUI_StaticForm>());
  add(L"HSCROLL", std::make_unique<CXUI_HScroll>());
  add(L"FULL_FORM", std::make_unique<CXUI_Full_Form>());
}

// Checks every required pointer before writing any global, so a rejected description leaves the
// earlier settings untouched. The text table, the log sink and the four hooks may be null. When
// the input windows fail to be created the result is false, but the globals stay set.
bool CXUI_Manager::Init(const tagXUIInitDesc& desc, bool createIme) {
  if (desc.resourceManager == nullptr || desc.renderer == nullptr || desc.scriptHook == nullptr ||
      desc.mediaPlayer == nullptr || desc.hotKeyModifier == nullptr || desc.gameWindow == nullptr ||
      desc.instance == nullptr) {
    return false;
  }
  CXUI_Globals& g = Globals();
  g.resourceManager = desc.resourceManager;
  g.renderer = desc.renderer;
  g.mediaPlayer = desc.mediaPlayer;
  g.hotKeyModifier = desc.hotKeyModifier;
  g.textTable = desc.textTable;
  g.scriptHook = desc.scriptHook;
  g.cursorClickHook = desc.cursorClickHook;
  g.textLinkHook = desc.textLinkHook;
  g.translateKeyHook = desc.translateKeyHook;
  g.uniqueWindowErrorHook = desc.uniqueWindowErrorHook;
  g.logSink = desc.logSink;
  g.gameWindow = desc.gameWindow;
  return !createIme || CreateImeWindows(desc.gameWindow, desc.instance);
}

void CXUI_Manager::SetCallHook(WindowCalledHook hook) { Globals().windowCalledHook = hook; }

void ClearWindowHook() { Globals().windowCalledHook = nullptr; }

void CXUI_Manager::SetDoubleClickTime(uint32_t ms) { Globals().doubleClickTime = ms; }

void CXUI_Manager::SetDoubleClickRange(POINT3INT distance) { Globals().doubleClickDistance = distance; }

void CXUI_Manager::SetMouseSensitivity(int32_t value) { Globals().mouseSensitivity = value; }

// Only records the size. Create() uses it for new windows; windows already made move when
// RelocateForScreen() is called with the difference.
void CXUI_Manager::VSetScreenSize(POINT2 size) { Globals().screenSize = size; }

// --- Making and opening windows ------------------------------------------------

CXUI_Wnd* CXUI_Manager::Create(const std::wstring& id, bool unbuffered, const std::wstring& newId) {
  // Template and buffer lookups share this upper-cased key, so the caller's spelling of the case
  // does not matter.
  const std::wstring key = Upper(id);
  CXUI_Wnd* window = nullptr;
  bool fire = true;
  bool owned = true;  // the caller's (or the active list's), not the buffer's
  if (!unbuffered) {
    const auto found = bufferedHash_.find(key);
    if (found != bufferedHash_.end()) {
      window = found->second;
      // A reused window may have been made modal by an earlier Call(), so it starts again as
      // non-modal.
      if (window != nullptr) window->SetModal(false);
      fire = false;
      owned = false;
    }
  }
  const tagWndTemplate* wndTemplate = reader_.FindTemplate(key);
  // An unbuffered request with a new name skips this step, because the named copy made further
  // down is the only window it needs. A buffered request with a new name goes through it and also
  // files the template's own window.
  if (wndTemplate != nullptr && window == nullptr && !(unbuffered && !newId.empty())) {
    window = reader_.Instantiate(wndTemplate, nullptr);
    if (window != nullptr && window->Parent() == nullptr) {
      const POINT2 screen = Globals().screenSize;
      // Layout positions are based on a 1024 by 768 screen. On a 1280 by 1024 screen the offset is
      // (256, 256), so a window at x 100 with negative AlignX() and no absolute x moves to 356. A
      // reused window does not come here again, so the shift is not added twice.
      const POINT2 offset(screen.x - 1024, screen.y - 768);
      if (window->AlignX() < 0 && !window->IsAbsoluteX()) {
        window->VSetLocation(window->Location().x + offset.x, window->Location().y, true);
      }
      if (window->AlignY() < 0 && !window->IsAbsoluteY()) {
        window->VSetLocation(window->Location().x, window->Location().y + offset.y, true);
      }
    }
    if (!unbuffered && window != nullptr) {
      // From here the buffer owns the window, so the failure path below must not dispose of it.
      bufferedHash_[key] = window;
      owned = false;
    }
  }
  // A new name gets a fresh window even when a buffered one was found, so several copies of one
  // template can be open together. The copy is not filed in the buffer and belongs to the caller.
  if (wndTemplate != nullptr && !newId.empty()) {
    window = reader_.Instantiate(wndTemplate, nullptr);
    // Kept as given: a name with lower-case letters is never found by the
    // lookups, which upper-case.
    if (window != nullptr) window->SetID(newId);
    fire = true;
    owned = true;
  }
  // A missing template fails the call even if the buffer still holds a window for the key, so
  // clearing the templates also stops reuse.
  if (wndTemplate == nullptr || window == nullptr) {
    win32::DebugOutput::WriteWide(id);
    win32::DebugOutput::WriteWide(L" Create Failed\n");
    return nullptr;
  }
  // Only newly made windows are refreshed and receive ON_CORRECT; a reused one had both when it
  // was made.
  if (fire) {
    window->VRefresh();
    window->FireEvent(ON_CORRECT);
  }
  CXUI_Globals& g = Globals();
  // A true result from RegisterUniqueType() together with an installed hook makes Create() give up
  // the window. Without a hook the window opens regardless.
  if (CXUI_Wnd::RegisterUniqueType(window->UniqueType()) && g.uniqueWindowErrorHook != nullptr) {
    {
      // The inner block ends the busy mark before the window is closed and disposed of.
      WndDisposal::Busy busy;
      g.uniqueWindowErrorHook(window, window->UniqueType());
    }
    window->Close(false);
    // A buffered window is only closed, since bufferedHash_ still points to it; disposing of it
    // would leave a dangling entry.
    if (owned) WndDisposal::Dispose(window);
    return nullptr;
  }
  window->VAlign();
  window->VScale(1.0f);
  window->VOnCall();
  window->VVisible(true);
  return window;
}

// Lists the window and fires ON_ACTIVATE. In hide mode a window without NotHide() goes to the hide
// stack instead, and the result is still true, so true does not prove that it is in activeList_.
bool CXUI_Manager::AddActive(CXUI_Wnd* window) {
  if (window == nullptr) return false;
  window->SetOffscreenFormEnabled(window->UseOffscreen());
  // Modal windows skip the duplicate check, so several with one ID may be listed at once.
  if (!window->IsModal()) {
    for (const CXUI_Wnd* active : activeList_) {
      if (active->ID() == window->ID()) return false;
    }
  }
  if (!hideMode_ || window->NotHide()) {
    activeList_.push_front(window);
    // std::list::sort is stable, so the window pushed to the front stays ahead of its equals:
    // adding a 50 to 97, 50, 50 puts it second, right behind the 97.
    activeList_.sort([](const CXUI_Wnd* a, const CXUI_Wnd* b) { return a->Priority() > b->Priority(); });
  } else {
    AddToTopLevel(window);
  }
  window->FireEvent(ON_ACTIVATE);
  return true;
}

// The modal flag doubles as Create()'s unbuffered flag, so a modal window is always a fresh one
// and leaves the buffered window of the same template alone.
CXUI_Wnd* CXUI_Manager::Activate(const std::wstring& id, bool modal, const std::wstring& newId) {
  CXUI_Wnd* window = Create(id, modal, newId);
  if (window == nullptr) return nullptr;
  // Raised before it is listed, so that it sorts in front of the windows
  // below priority 97 and of older modal windows.
  if (modal) {
    window->SetModal(true);
    window->SetPriority(97);
  }
  // A refused buffered window is normally the very one already open, so it is kept and only gets a
  // new time stamp and the focus.
  if (!AddActive(window) && !IsBuffered(window)) {
    // A named copy whose name is already active would be neither listed nor
    // buffered: it goes, and the active window of that name stands for it.
    CXUI_Wnd* active = FindListed(window->ID());
    DestroyWindow(window);
    window = active;
  }
  // RemoveStaleControls() measures a closed window's age from this stamp.
  window->SetTimeStamp(Kt::TimeGetTime());
  VFocus(window);
  return window;
}

// Looks for an open window under the new name if one is given, otherwise under the template name,
// and opens one through Activate() only when none is listed. A listed but hidden window is shown
// and focused again; a visible one merely gets its called time refreshed.
CXUI_Wnd* CXUI_Manager::Call(const std::wstring& id, bool modal, const std::wstring& newId) {
  const std::wstring key = newId.empty() ? id : newId;
  CXUI_Wnd* window = nullptr;
  if (!IsActivate(key, window)) return Activate(id, modal, newId);
  if (window->VIsVisible()) {
    window->RefreshCalledTime();
  } else {
    window->VVisible(true);
    window->VOnCall();
    window->VFocus(window);
  }
  if (modal && !window->IsModal()) {
    window->SetModal(true);
    window->SetPriority(97);
  }
  return window;
}

// Closes the first listed match, which stays in the list until the next VDisplay(). If none is
// listed while IsEmpty() is false, the ID is remembered once for later closing; the result is
// false in that case too.
bool CXUI_Manager::Close(const std::wstring& id) {
  const std::wstring key = Upper(id);
  for (CXUI_Wnd* window : activeList_) {
    if (window->ID() != key) continue;
    window->VClose();
    return true;
  }
  // Filed as given, not upper-cased.
  if (!IsEmpty() && std::find(deferredCloseIds_.begin(), deferredCloseIds_.end(), id) == deferredCloseIds_.end()) {
    deferredCloseIds_.push_front(id);
  }
  return false;
}

CXUI_Wnd* CXUI_Manager::FindActive(const std::wstring& id) const { return FindListed(Upper(id)); }

// With duplicate IDs the frontmost window wins, as the list is ordered by priority.
CXUI_Wnd* CXUI_Manager::FindListed(const std::wstring& id) const {
  for (CXUI_Wnd* window : activeList_) {
    if (window->ID() == id) return window;
  }
  return nullptr;
}

CXUI_Wnd* CXUI_Manager::FindOpen(const std::wstring& id) const {
  CXUI_Wnd* window = FindActive(id);
  return window != nullptr && !window->IsClosed() ? window : nullptr;
}

bool CXUI_Manager::IsActivate(const std::wstring& id, CXUI_Wnd*& window) const {
  window = FindActive(id);
  return window != nullptr;
}

// Removing and adding again brings the window in front of others of equal priority. It also fires
// ON_ACTIVATE again, and in hide mode the window may move to the hide stack.
CXUI_Wnd* CXUI_Manager::PickWnd(const std::wstring& id) {
  CXUI_Wnd* window = FindActive(id);
  if (window == nullptr) return nullptr;
  RemoveFromActive(window);
  AddActive(window);
  return window;
}

// Calling this twice with one new ID returns the first child instead of making another. The child
// is created unbuffered, so it is in neither the buffer nor the active list and its parent takes
// it over.
CXUI_Wnd* CXUI_Manager::AddChildUI(CXUI_Wnd* parent, const std::wstring& templateId, const std::wstring& newId,
                                   bool deleteWithParent) {
  if (parent == nullptr) return nullptr;
  CXUI_Wnd* existing = parent->GetControl(newId);
  if (existing != nullptr) return existing;
  CXUI_Wnd* child = Create(templateId, true, newId);
  if (child == nullptr) return nullptr;
  if (!parent->VRegistChild(child)) {
    // The parent refused the child and nothing else holds it, so it is freed here.
    delete child;
    return nullptr;
  }
  child->SetTemporaryChild(true);
  // The flag is set on the parent, so a later call with another value replaces it.
  parent->SetDeleteTemporaryChildren(deleteWithParent);
  return child;
}

// A missing control ends the search with false, whereas a control that is not an edit lets it go
// on to further windows with the same ID.
bool CXUI_Manager::SetEditFocus(const std::wstring& windowId, const std::wstring& controlId) {
  const std::wstring key = Upper(windowId);
  for (CXUI_Wnd* window : activeList_) {
    if (window->ID() != key) continue;
    CXUI_Wnd* control = window->GetControl(controlId);
    if (control == nullptr) return false;
    if (control->VType() == TYPE_EDIT) return control->VSetEditFocus(false);
  }
  return false;
}

bool CXUI_Manager::SendScriptEvent(const std::wstring& windowId, const std::wstring& controlId,
                                   const std::wstring& name) {
  CXUI_Wnd* window = FindActive(windowId);
  if (window == nullptr) return false;
  // An empty control ID addresses the window itself.
  CXUI_Wnd* control = controlId.empty() ? window : window->GetControl(controlId);
  return control != nullptr && control->RunKeyScript(name);
}

// The configuration window is made unbuffered and owned by the global pointer. Every path returns
// true, so callers must look at the pointer to learn whether one exists.
bool CXUI_Manager::CreateConfig() {
  CXUI_Globals& g = Globals();
  CXUI_Wnd* old = g.config;
  // Cleared before disposal, so nothing run during it can reach the old window through the
  // globals.
  g.config = nullptr;
  WndDisposal::Dispose(old);
  if (reader_.FindTemplate(L"CONFIG") == nullptr) return true;
  CXUI_Wnd* made = Create(L"CONFIG", true, L"");
  if (made != nullptr && made->VType() == TYPE_CONFIG) {
    g.config = static_cast<CXUI_Config*>(made);
  } else {
    delete made;
  }
  return true;
}

// --- Per frame -------------------------------------------------------------------

bool CXUI_Manager::VDisplay() {
  // Declared first so that it covers the whole walk and ends after the snapshot is gone.
  const WndDisposal::SafePoint safePoint;
  // Scripts run while windows display may open, pick or close windows: walk
  // a snapshot and skip what left the list meanwhile.
  const WndList windows = activeList_;
  for (CXUI_Wnd* window : windows) {
    // The search compares pointers only, so a window that left the list is skipped without being
    // touched.
    if (std::find(activeList_.begin(), activeList_.end(), window) == activeList_.end()) continue;
    // A list reports itself visible always; its closing takes it off.
    if (window->VIsVisible() && !window->IsClosed()) {
      window->VDisplay();
      continue;
    }
    RemoveFromActive(window);
    // A buffered window survives off the list, ready for the next Create(); any other window
    // except the cursor has no further holder and is disposed of.
    if (!IsBuffered(window) && !IsCursor(window)) WndDisposal::Dispose(window);
  }
  return true;
}

void CXUI_Manager::VTickActive() {
  const WndDisposal::SafePoint safePoint;
  // One time reading serves the whole pass, so all windows tick with the same value.
  const uint32_t now = Kt::TimeGetTime();
  const WndList windows = activeList_;
  for (CXUI_Wnd* window : windows) {
    if (std::find(activeList_.begin(), activeList_.end(), window) != activeList_.end()) window->VTick(now);
  }
}

// Reaches buffered windows only, whether open or not; modal windows and named copies are not in
// this map.
void CXUI_Manager::VReleaseOffscreen() {
  for (auto& entry : bufferedHash_) {
    if (entry.second != nullptr) entry.second->VReleaseOffscreen();
  }
}

void CXUI_Manager::VRefreshColor() {
  for (auto& entry : bufferedHash_) {
    if (entry.second != nullptr) entry.second->VRefreshColor();
  }
}

void CXUI_Manager::MoveForScreen(CXUI_Wnd* window, POINT2 offset) {
  if (window->AlignX() < 0 && !window->IsAbsoluteX()) {
    window->VSetLocation(window->Location().x + offset.x, window->Location().y, true);
  }
  if (window->AlignY() < 0 && !window->IsAbsoluteY()) {
    window->VSetLocation(window->Location().x, window->Location().y + offset.y, true);
  }
  window->VAlign();
  window->FireEvent(ON_CORRECT);
  window->SetRelocationMark(false);
}

// A window can be in both the active list and the buffer. Moving it clears its relocation mark, so
// the second loop skips it; without the mark an offset of 256 would shift it by 512. The buffer
// loop also covers hidden windows that the first loop passed over. All marks are set again at the
// end for the next change.
void CXUI_Manager::RelocateForScreen(POINT2 offset) {
  for (CXUI_Wnd* window : activeList_) {
    if (window->VIsVisible() && window->Parent() == nullptr) MoveForScreen(window, offset);
  }
  for (auto& entry : bufferedHash_) {
    CXUI_Wnd* window = entry.second;
    if (window != nullptr && window->Parent() == nullptr && window->RelocationMark()) MoveForScreen(window, offset);
  }
  for (CXUI_Wnd* window : activeList_) window->SetRelocationMark(true);
  for (auto& entry : bufferedHash_) {
    if (entry.second != nullptr) entry.second->SetRelocationMark(true);
  }
}

// --- Resets ------------------------------------------------------------------------

void CXUI_Manager::CloseAll() {
  // Hidden windows must return to the active list first, or the loop below would not close them.
  while (RestoreHidden() != 0) {
  }
  for (CXUI_Wnd* window : activeList_) window->VClose();
}

// Remembers the IDs of the listed windows, then closes and disposes of the windows so that
// RestoreActive() can build them anew. The IDs must be taken before CloseAll(), which brings
// hidden windows back, and before VDisplay(), which empties the list of closed ones.
void CXUI_Manager::SaveActiveAndReset() {
  CXUI_Globals& g = Globals();
  // These globals do not own their windows and would dangle once the windows are gone.
  g.focused = g.mouseOver = g.captured = nullptr;
  CXUI_Dummy::Hovered() = nullptr;
  savedActiveIds_.clear();
  for (const CXUI_Wnd* window : activeList_) savedActiveIds_.push_back(window->ID());
  CXUI_Edit::ReleaseEditImages();
  CloseAll();
  VDisplay();
  for (auto& entry : bufferedHash_) {
    CXUI_Wnd* window = entry.second;
    if (window == nullptr) continue;
    if (IsCursor(window)) {
      // The cursor gives up its image but lives on; clearing the map below merely forgets the
      // entry.
      window->ReleaseImage();
      continue;
    }
    RemoveFromActive(window);
    window->SetClosed(true);
    WndDisposal::Dispose(window);
  }
  bufferedHash_.clear();
  CXUI_Wnd* config = g.config;
  g.config = nullptr;
  WndDisposal::Dispose(config);
  uniqueErrors_.clear();
  globalHotKeysBlocked_ = false;
  hideMode_ = false;
  WndDisposal::FreeKept();
}

// Reopens the saved IDs as non-modal windows and returns the last result, which is null if nothing
// was saved or the last one failed.
CXUI_Wnd* CXUI_Manager::RestoreActive() {
  CXUI_Edit::ClearTabGroups();
  CXUI_Wnd* last = nullptr;
  for (const std::wstring& id : savedActiveIds_) last = Activate(id, false, L"");
  return last;
}

void CXUI_Manager::ReleaseAllControl() {
  CXUI_Globals& g = Globals();
  g.focused = g.mouseOver = g.captured = nullptr;
  // Unlike SaveActiveAndReset(), this drops the saved IDs, so a following RestoreActive() opens
  // nothing.
  savedActiveIds_.clear();
  // Unlisted windows that no buffer holds would be lost: destroy them.
  for (CXUI_Wnd* window : activeList_) {
    if (!IsBuffered(window) && !IsCursor(window)) DestroyWindow(window);
  }
  activeList_.clear();
  deferredCloseIds_.clear();
  // The active list is already empty, so this deals with windows coming back from the hide stack.
  CloseAll();
  VDisplay();
  for (auto it = bufferedHash_.begin(); it != bufferedHash_.end();) {
    if (IsCursor(it->second)) {
      ++it;
      continue;
    }
    CXUI_Wnd* window = it->second;
    // The entry leaves the map before its window is disposed of, so the map never holds a pointer
    // to a destroyed window.
    it = bufferedHash_.erase(it);
    WndDisposal::Dispose(window);
  }
  uniqueErrors_.clear();
  WndDisposal::FreeKept();
}

void CXUI_Manager::DestroyAll() {
  SaveActiveAndReset();
  // Windows left in the hide groups, the active list and the buffer are gathered first and
  // disposed of only after all three containers are empty, so disposal cannot find them there.
  WndList doomed;
  for (auto& group : Groups()) {
    for (CXUI_Wnd* window : group.second) {
      if (!IsCursor(window)) doomed.push_back(window);
    }
  }
  Groups().clear();
  for (CXUI_Wnd* window : activeList_) {
    // Must run while the buffer is still filled: a window in both places would otherwise be
    // gathered twice and disposed of twice.
    if (!IsBuffered(window) && !IsCursor(window)) doomed.push_back(window);
  }
  activeList_.clear();
  for (auto& entry : bufferedHash_) {
    if (!IsCursor(entry.second)) doomed.push_back(entry.second);
  }
  bufferedHash_.clear();
  for (CXUI_Wnd* window : doomed) WndDisposal::Dispose(window);
  WndDisposal::FreeKept();
  // Prototypes go last, after the windows. RegistBuiltinTypes() has to run again before the
  // built-in types can be used.
  reader_.DestroyPrototypes();
}

// Does not touch any list; the caller makes sure that none keeps the pointer.
void CXUI_Manager::DestroyWindow(CXUI_Wnd* window) {
  window->SetClosed(true);
  WndDisposal::Dispose(window);
}

// --- Tables and maintenance ------------------------------------------------------

bool CXUI_Manager::RegUIColor(int32_t number, uint32_t color) {
  // Counted before the assignment, which would create the entry. True means a new number; an
  // existing color is replaced and gives false.
  const bool added = Globals().uiColors.count(number) == 0;
  Globals().uiColors[number] = color;
  return added;
}

uint32_t CXUI_Manager::GetUIColor(int32_t number) const { return Globals().UIColor(number); }

void CXUI_Manager::AddUniqueErrInfo(const std::wstring& type, const tagUniqueErrInfo& info) {
  // emplace() keeps the first entry, so a second registration of the same type changes nothing.
  uniqueErrors_.emplace(type, info);
}

tagUniqueErrInfo CXUI_Manager::GetUniqueErrInfo(const std::wstring& type) const {
  const auto found = uniqueErrors_.find(type);
  return found != uniqueErrors_.end() ? found->second : tagUniqueErrInfo();
}

// Frees buffered windows that are closed and whose stamp is more than 60000 ms old; at exactly
// 60000 a window still stays. Passes run at least 2500 ms apart.
void CXUI_Manager::RemoveStaleControls() {
  const uint32_t now = Kt::TimeGetTime();
  // Unsigned subtraction survives the wrap of the millisecond counter: from 0xFFFFFF00 to 100 it
  // gives 356, not a huge value.
  if (now - lastCleanupTime_ < 2500) return;
  lastCleanupTime_ = now;
  for (auto it = bufferedHash_.begin(); it != bufferedHash_.end();) {
    CXUI_Wnd* window = it->second;
    const uint32_t elapsed = window != nullptr ? now - window->TimeStamp() : 0;
    if (window == nullptr || !window->IsClosed() || elapsed <= 60000 || IsCursor(window)) {
      ++it;
      continue;
    }
    // A stale window that is still listed is only reported, because freeing it would leave a
    // dangling pointer in the active list.
    if (std::find(activeList_.begin(), activeList_.end(), window) != activeList_.end()) {
      win32::DebugOutput::WriteWide(crt::Format(L"Unused Control in ActiveList %s, %d\n", window->ID(), elapsed));
      ++it;
      continue;
    }
    win32::DebugOutput::WriteWide(crt::Format(L"Unused Control removed %s, %d\n", window->ID(), elapsed));
    it = bufferedHash_.erase(it);
    WndDisposal::Dispose(window);
  }
}

void CXUI_Manager::DumpLists() const {
  int32_t index = 0;
  for (const CXUI_Wnd* window : activeList_) {
    win32::DebugOutput::WriteWide(crt::Format(L"ActiveList %d:%s\n", index++, window->ID()));
  }
  index = 0;
  for (const auto& entry : bufferedHash_) {
    const std::wstring id = entry.second != nullptr ? entry.second->ID() : std::wstring();
    win32::DebugOutput::WriteWide(crt::Format(L"BufferedHash %d:%s(%s)\n", index++, id, entry.first));
  }
}

// Compares pointers rather than IDs, because a modal window can carry the same ID as the buffered
// window of its template.
bool CXUI_Manager::IsBuffered(const CXUI_Wnd* window) const {
  for (const auto& entry : bufferedHash_) {
    if (entry.second == window) return true;
  }
  return false;
}

// Does nothing if the window is not listed, and never frees it.
void CXUI_Manager::RemoveFromActive(CXUI_Wnd* window) { activeList_.remove(window); }

}  // namespace XUI
