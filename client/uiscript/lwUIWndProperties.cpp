// Setters of a window's place, size, look and flags, its icon record and
// scripts, and the windows pinned to points of the scene.
#include "client/uiscript/lwUIWnd.h"

#include <cmath>

#include "base/text/TextConvert.h"
#include "client/script/LuaConvert.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/ScriptOwnerLinks.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_HScroll.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// The icon record of an icon slot changed by the function.
template <typename Change>
void ChangeIconRecord(XUI::CXUI_Icon* icon, Change change) {
  // Callers pass the result of As, so a window of another type arrives here as null and is left
  // alone.
  if (icon == nullptr) return;
  // The record is copied, changed and set as a whole, so fields the function does not touch keep
  // their values.
  XUI::CXUI_Icon::IconRecord record = icon->IconInfo();
  change(record);
  icon->SetIconInfo(record);
}

// Turns a fraction of the screen into a pixel position and adds the offset. An offset of 20, an
// extent of 1920 and a fraction of 0.25 give 500; the fraction of a pixel is cut off.
int32_t ScreenCoordinate(int32_t offset, int32_t extent, float fraction) {
  return offset + static_cast<int32_t>(static_cast<float>(extent) * fraction);
}

}  // namespace

void lwUIWnd::SetLocation(lwPoint2 location) {
  if (window_ == nullptr) {
    LogNoSelf("SetLocation");
    return;
  }
  window_->VSetLocation(location(), true);
}

void lwUIWnd::SetLocation3(lwPoint3 location) {
  if (window_ == nullptr) {
    LogNoSelf("SetLocation3");
    return;
  }
  const NiPoint3& point = location();
  window_->VSetLocation3(POINT3INT(lua_tinker::ToInt32(point.x), lua_tinker::ToInt32(point.y),
                                   lua_tinker::ToInt32(point.z)),
                         true);
}

void lwUIWnd::SetSize(lwPoint2 size) {
  if (window_ == nullptr) {
    LogNoSelf("SetSize");
    return;
  }
  window_->VSetSize(size(), true);
}

// Sets the scale in any case and moves the window only if centre is true and it has a parent. For
// a 200 by 100 window at scale 1.5 in an 800 by 600 parent the scaled size is 300 by 150, and the
// location becomes 251, 225.
void lwUIWnd::SetSizeScale(float scale, bool centre) {
  if (window_ == nullptr) return;
  window_->SetScale(scale);
  XUI::CXUI_Wnd* parent = window_->Parent();
  if (!centre || parent == nullptr) return;
  const int32_t width = lua_tinker::ToInt32(static_cast<double>(static_cast<float>(window_->Width()) * scale));
  const int32_t height = lua_tinker::ToInt32(static_cast<double>(static_cast<float>(window_->Height()) * scale));
  // The subtraction is done in 64 bits so that extreme sizes cannot overflow. A window larger than
  // its parent gets a negative location.
  const int64_t x = (static_cast<int64_t>(parent->Width()) - width) / 2 + 1;
  const int64_t y = (static_cast<int64_t>(parent->Height()) - height) / 2;
  window_->VSetLocation(lua_tinker::ToInt32(static_cast<double>(x)), lua_tinker::ToInt32(static_cast<double>(y)),
                        true);
}

void lwUIWnd::SetPriority(int32_t priority) {
  if (window_ != nullptr) window_->SetPriority(priority);
}

void lwUIWnd::SetAlignX(int32_t align) {
  if (window_ != nullptr) window_->SetAlignX(align);
}

void lwUIWnd::SetAlignY(int32_t align) {
  if (window_ != nullptr) window_->SetAlignY(align);
}

void lwUIWnd::VAlign() {
  if (window_ != nullptr) window_->VAlign();
}

void lwUIWnd::SetAlpha(float alpha) {
  if (window_ != nullptr) window_->SetAlpha(alpha);
}

void lwUIWnd::SetMaxAlpha(float alpha) {
  if (window_ != nullptr) window_->SetMaxAlpha(alpha);
}

// Sets the scale without moving the window; SetSizeScale can centre it as well.
void lwUIWnd::SetScale(float scale) {
  if (window_ != nullptr) window_->SetScale(scale);
}

void lwUIWnd::SetScaleCenter(lwPoint2F centre) {
  if (window_ != nullptr) window_->SetScaleCenter(centre.GetX(), centre.GetY());
}

void lwUIWnd::SetRotationDeg(float degrees) {
  // 360 comes off until the angle is at most 360 (720 gives 360); an angle
  // that is no number is refused rather than looped over.
  if (window_ == nullptr || !std::isfinite(degrees)) return;
  // Gives in one step what repeated subtraction would, so 725 becomes 5. Angles up to 360,
  // negative ones included, pass unchanged.
  if (degrees > 360.0f) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees == 0.0f) degrees = 360.0f;
  }
  window_->SetRotationDeg(degrees);
}

void lwUIWnd::SetRotationCenter(lwPoint2F centre) {
  if (window_ != nullptr) window_->SetRotationCenter(centre.GetX(), centre.GetY());
}

bool lwUIWnd::SetColor(uint32_t argb) {
  if (window_ == nullptr) {
    LogNoSelf("SetColor");
    return false;
  }
  // The cast keeps the 32 colour bits, so opaque white, 0xFFFFFFFF, is passed on as -1.
  return window_->SetColor(static_cast<int32_t>(argb));
}

void lwUIWnd::SetGrayScale(bool gray) {
  if (window_ != nullptr) window_->SetGrayScale(gray);
}

void lwUIWnd::SetImgSize(lwPoint2 size) {
  if (window_ == nullptr) {
    LogNoSelf("GetLocation");
    return;
  }
  window_->SetImgSize(size());
}

void lwUIWnd::SetUVIndex(int32_t index) {
  if (window_ == nullptr) {
    LogNoSelf("SetUVIndex");
    return;
  }
  // Setting the index the window already has is skipped, so scripts may repeat the call without
  // reaching the window's setter.
  if (index != window_->UVInfo().Index) window_->SetUVIndex(index);
}

void lwUIWnd::SetMaxUVIndex(int32_t columns, int32_t rows) {
  if (window_ == nullptr) {
    LogNoSelf("GetMaxUVIndex");
    return;
  }
  // Columns and rows are replaced together in a new record, and the current index is carried over
  // into it.
  window_->SetUVInfo(XUI::SUVInfo(columns, rows, window_->UVInfo().Index));
}

void lwUIWnd::SetIconKey(int32_t key) {
  ChangeIconRecord(As<XUI::CXUI_Icon>(), [key](XUI::CXUI_Icon::IconRecord& record) {
    // A negative key wraps to a large unsigned one: -1 is stored as 4294967295.
    record.key = static_cast<uint32_t>(key);
  });
}

void lwUIWnd::SetIconResNo(int32_t resourceNo) {
  ChangeIconRecord(As<XUI::CXUI_Icon>(), [resourceNo](XUI::CXUI_Icon::IconRecord& record) {
    record.icon = resourceNo;
  });
}

// Changes both fields in one update, so the icon is not given a new key with the old resource
// number in between, as two separate calls would do.
void lwUIWnd::SetIconKeyAndResNo(int32_t key, int32_t resourceNo) {
  ChangeIconRecord(As<XUI::CXUI_Icon>(), [key, resourceNo](XUI::CXUI_Icon::IconRecord& record) {
    record.key = static_cast<uint32_t>(key);
    record.icon = resourceNo;
  });
}

void lwUIWnd::SetStaticIcon(bool on) {
  if (auto* icon = As<XUI::CXUI_Icon>()) icon->SetStaticIcon(on);
}

// Does not use window_ at all: it acts on the active window with the id "Cursor", whatever handle
// it is called through. If there is none, or it is no cursor, nothing happens.
void lwUIWnd::SetCursorState(int32_t state) {
  auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  if (cursor != nullptr) cursor->SetCursorState(state);
}

void lwUIWnd::SetOwnerGuid(lwGUID guid) {
  if (window_ == nullptr) {
    LogNoSelf("SetOwnerGuid");
    return;
  }
  window_->SetOwnerGuid(guid.GetGUID());
}

void lwUIWnd::SetOwnerState(int32_t state) {
  if (window_ == nullptr) {
    LogNoSelf("GetOwnerState");
    return;
  }
  window_->SetOwnerState(static_cast<uint32_t>(state));
}

void lwUIWnd::SetParent(lwUIWnd parent) {
  if (window_ == nullptr) {
    LogNoSelf("SetParent");
    return;
  }
  // An empty parent handle is ignored, so this call cannot be used to take an existing link away.
  if (parent.window_ != nullptr) ScriptOwnerLinks::Link(window_, parent.window_);
}

void lwUIWnd::SetID(lwWString id) {
  if (window_ != nullptr) window_->SetID(id.GetWString());
}

void lwUIWnd::Visible(bool show) {
  if (window_ == nullptr) {
    LogNoSelf("Visible");
    return;
  }
  window_->VVisible(show);
}

void lwUIWnd::SetInvalidate(bool up) {
  if (window_ == nullptr) {
    LogNoSelf("SetInvalidate");
    return;
  }
  window_->SetInvalidate(up);
}

void lwUIWnd::SetEnable(bool on) {
  if (window_ != nullptr) window_->SetEnable(on);
}

void lwUIWnd::SetCanDrag(bool on) {
  if (window_ == nullptr) {
    LogNoSelf("SetCanDrag");
    return;
  }
  window_->SetCanDrag(on);
}

void lwUIWnd::SetClose(bool closed) {
  if (window_ == nullptr) {
    LogNoSelf("SetClose");
    return;
  }
  window_->SetClosed(closed);
}

void lwUIWnd::SetModal(bool modal) {
  if (window_ != nullptr) window_->SetModal(modal);
}

void lwUIWnd::SetClickLock(bool on) {
  if (auto* button = As<XUI::CXUI_CheckButton>()) button->SetClickLock(on);
}

void lwUIWnd::CheckState(bool checked) {
  if (auto* button = As<XUI::CXUI_CheckButton>()) button->SetCheckState(checked);
}

void lwUIWnd::LockClick(bool on) { SetClickLock(on); }

// Works on horizontal scrolls alone. The scroll's own SetValue decides by its result whether
// SetInvalidate follows.
void lwUIWnd::SetScrollCur(int32_t value) {
  auto* scroll = As<XUI::CXUI_HScroll>();
  if (scroll != nullptr && scroll->SetValue(value) == 0) scroll->SetInvalidate(false);
}

void lwUIWnd::UpWheal() {
  if (window_ == nullptr) {
    NiLogger(9, "[GetControl] self is NULL\n");
    return;
  }
  window_->VUpWheal();
}

void lwUIWnd::VOnCall() {
  if (window_ == nullptr) {
    LogNoSelf("VOnCall");
    return;
  }
  window_->VOnCall();
}

void lwUIWnd::RemoveAllControls() {
  if (window_ != nullptr) window_->VRemoveAllChild(false);
}

void lwUIWnd::RemoveInfoUI() {
  if (As<XUI::CXUI_Form>() == nullptr) LogNoSelf("RemoveInfoUI");
}

// Event and script are converted to wide text before they are stored. A null for either one drops
// the whole call without a log line.
void lwUIWnd::RegistScript(const char* event, const char* script) {
  if (window_ != nullptr && event != nullptr && script != nullptr) window_->RegistScript(UNI(event), UNI(script));
}

// The left and top edges belong to the window, the right and bottom ones do not: at 100, 50 with a
// size of 200 by 30 it covers x 100 to 299 and y 50 to 79. The point must be in the same
// coordinates as Location().
bool lwUIWnd::PtInUI(lwPoint2 point) const {
  if (window_ == nullptr) return false;
  const POINT3INT location = window_->Location();
  const int64_t x = point().x, y = point().y;
  // The sums are made in 64 bits, so a window placed near the integer limit does not wrap round.
  return x >= location.x && y >= location.y && x < static_cast<int64_t>(location.x) + window_->Width() &&
         y < static_cast<int64_t>(location.y) + window_->Height();
}

// Follows a node of the map on the screen and needs a form and a loaded map. A hidden node closes
// the form, a shown one moves it, and a missing one leaves it as it is.
void lwUIWnd::SetLocationByWorldNode(const char* node, lwPoint2 offset) {
  QdUIScriptServices& services = UIScriptServices();
  if (As<XUI::CXUI_Form>() == nullptr || !services.HasMap()) {
    LogNoSelf("SetLocationByWorldNode");
    return;
  }
  float x = 0.0f, y = 0.0f;
  // A null node name is treated like a node that does not exist.
  const UIScreenPoint where = node != nullptr ? services.MapNodeScreenPoint(node, x, y) : UIScreenPoint::Missing;
  if (where == UIScreenPoint::Hidden) {
    window_->VClose();
  } else if (where == UIScreenPoint::Shown) {
    const POINT2 screen = XUI::Globals().screenSize;
    // The y fraction counts from the bottom while window places count from the top, hence 1 - y.
    // On a screen 1080 high, y 0.75 with offset -30 gives 240.
    window_->VSetLocation(ScreenCoordinate(offset().x, screen.x, x), ScreenCoordinate(offset().y, screen.y, 1.0f - y),
                          true);
  }
}

// Works for any window, not just forms, and does not close it when the node is hidden: then the
// window stays where it was last put.
void lwUIWnd::SetLocationToMyActor(lwPoint2 offset, const char* node) {
  QdUIScriptServices& services = UIScriptServices();
  // Tested before the window, so without a map the call ends silently even for an empty handle.
  if (!services.HasMap()) return;
  if (window_ == nullptr) {
    LogNoSelf("SetLocationToMyActor");
    return;
  }
  float x = 0.0f, y = 0.0f;
  if (node == nullptr || services.MyActorNodeScreenPoint(node, x, y) != UIScreenPoint::Shown) return;
  // Measures against the back buffer, where SetLocationByWorldNode uses the screen size of the
  // interface.
  const POINT2 buffer = services.BackBufferSize();
  window_->VSetLocation(ScreenCoordinate(offset().x, buffer.x, x), ScreenCoordinate(offset().y, buffer.y, 1.0f - y),
                        true);
}
