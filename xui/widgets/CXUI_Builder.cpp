/*
 * Replaces a template window by a grid of numbered clones beside it. VRegistAttr collects the
 * grid's settings, and VRefresh looks the template up in the parent, asks MayBuild whether the
 * grid is allowed, then clones, names, registers and places each copy. The checks run before the
 * first change, so a refused builder leaves the template and the tree as they were. The template
 * is removed after the last copy, since every copy is cloned from it.
 */
#include "xui/widgets/CXUI_Builder.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/crt/Format.h"
#include "platform/crt/Integer.h"
#include "platform/win32/DebugOutput.h"
#include "xui/AttributeNumbers.h"
#include "xui/ToUpper.h"

namespace XUI {
namespace {

// Counts the window itself and everything below it, so a window with two childless children gives
// 3.
uint64_t CountWindows(const CXUI_Wnd& window) {
  uint64_t count = 1;
  for (const CXUI_Wnd* child : window.Children()) count += CountWindows(*child);
  return count;
}

// The farthest copy's offset along one axis is (count - 1) x gap from the
// builder; 64 bits hold it for any count a window may hold.
bool GridFitsCoordinates(int32_t at, int32_t count, int32_t gap) {
  // Places change evenly along an axis, so testing the last copy covers the far end: from 10, with
  // 5 copies and a gap of 100, it lies at 10 + 4 x 100 = 410. A negative gap runs the other way,
  // hence the two limits.
  const int64_t far = static_cast<int64_t>(at) + static_cast<int64_t>(count - 1) * gap;
  return far >= -COORDINATE_LIMIT && far <= COORDINATE_LIMIT;
}

}  // namespace

void CXUI_Builder::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Wnd::VRegistAttr(name, value);
  // Parsed for each attribute but used by the numeric ones alone; text that does not start with a
  // number gives 0.
  const int32_t number = crt::_wtoi(value.c_str());
  if (name == L"TARGET_ID") targetId_ = value;
  if (name == L"X_COUNT") countX_ = number;
  if (name == L"Y_COUNT") countY_ = number;
  if (name == L"X_GAB") gapX_ = number;
  if (name == L"Y_GAB") gapY_ = number;
  if (name == L"START_INDEX") startIndex_ = number;
  if (name == L"TRG_CUSTOME_ID") prefix_ = value;
  if (name == L"IS_RESERVE") columnMajor_ = number != 0;
}

bool CXUI_Builder::MayBuild(const CXUI_Wnd& source) const {
  // A copy of a builder builds again into the same parent, without end.
  if (dynamic_cast<const CXUI_Builder*>(&source) != nullptr) {
    win32::DebugOutput::WriteWide(L"Builder " + ID() + L" refused: it would copy a builder\n");
    return false;
  }
  const CXUI_Wnd* root = this;
  while (root->Parent() != nullptr) root = root->Parent();
  // A negative count is taken as 0, as its conversion to an unsigned type would give a huge one.
  const uint64_t copies = static_cast<uint64_t>(std::max(countX_, 0)) * static_cast<uint64_t>(std::max(countY_, 0));
  // A copy brings its whole subtree: in a tree of 10 windows, 4 copies of a template of 3 give 10
  // - 3 + 12 = 19.
  const uint64_t each = CountWindows(source);
  // The template itself leaves once the copies are made.
  if (copies > CXUI_Wnd::MAX_CONTROLS || CountWindows(*root) - each + copies * each > CXUI_Wnd::MAX_CONTROLS) {
    win32::DebugOutput::WriteWide(L"Builder " + ID() + L" refused: its copies would give a window more windows than " +
                                  std::to_wstring(CXUI_Wnd::MAX_CONTROLS) + L"\n");
    return false;
  }
  // An empty grid is allowed: VRefresh then makes no copies but still removes the template.
  return copies == 0 || GridFits(static_cast<int64_t>(copies));
}

bool CXUI_Builder::GridFits(int64_t copies) const {
  // The sum is made in 64 bits, as copies is: a start of 2147483647 fits one copy, while a second
  // would need 2147483648.
  if (startIndex_ + copies - 1 > INT32_MAX) {
    win32::DebugOutput::WriteWide(L"Builder " + ID() + L" refused: its copies' numbers would pass " +
                                  std::to_wstring(INT32_MAX) + L"\n");
    return false;
  }
  const POINT3INT at = Location();
  if (!GridFitsCoordinates(at.x, countX_, gapX_) || !GridFitsCoordinates(at.y, countY_, gapY_)) {
    win32::DebugOutput::WriteWide(L"Builder " + ID() + L" refused: its copies would lie more than " +
                                  std::to_wstring(COORDINATE_LIMIT) + L" pixels away\n");
    return false;
  }
  return true;
}

void CXUI_Builder::VRefresh() {
  CXUI_Wnd* parent = Parent();
  if (parent == nullptr) return;
  CXUI_Wnd* source = parent->GetControl(targetId_);
  if (source == nullptr) {
    win32::DebugOutput::WriteWide(L"Original Window is NULL\n");
    return;
  }
  if (!MayBuild(*source)) return;
  // 64 bits: the number after the last copy may pass what 32 bits hold.
  int64_t n = startIndex_;
  // The outer loop runs over X when columnMajor_ is set, otherwise over Y. With 3 across, 2 down
  // and a start of 1, copy 4 begins the second row; with columnMajor_ it is the lower copy of the
  // second column.
  const int32_t rows = columnMajor_ ? countX_ : countY_;
  const int32_t columns = columnMajor_ ? countY_ : countX_;
  const POINT3INT at = Location();
  // Sorted once at the end, not once per copy.
  parent->DeferChildSort(true);
  // A grid without columns makes nothing, whatever its rows.
  for (int32_t i = 0; columns > 0 && i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j, ++n) {
      CXUI_Wnd* copy = source->VClone();
      // The loop still advances n here, so a missing copy leaves a gap and the later ones keep
      // their numbers and places.
      if (copy == nullptr) continue;
      // Only the template's name is upper-cased: a prefix keeps its own case.
      const int32_t number = static_cast<int32_t>(n);
      std::wstring name = crt::Format(L"%s%d", prefix_.empty() ? targetId_ : prefix_, number);
      if (prefix_.empty()) ToUpper(name);
      copy->VRefresh();
      const int32_t x = at.x + (columnMajor_ ? i : j) * gapX_;
      const int32_t y = at.y + (columnMajor_ ? j : i) * gapY_;
      copy->SetID(name);
      if (!parent->VRegistChild(copy)) {
        // The parent did not take the copy, so it still belongs to this loop.
        delete copy;
        continue;
      }
      copy->VSetLocation(x, y, true);
      copy->SetBuildIndex(number);
      // Fired last, so a handler finds the copy named, registered, placed and numbered.
      copy->FireEvent(ON_BUILD);
    }
  }
  parent->DeferChildSort(false);
  ToUpper(targetId_);
  parent->RemoveChild(targetId_);
}

CXUI_Wnd* CXUI_Builder::VClone() {
  CXUI_Builder* copy = new CXUI_Builder;
  copy->CopyFrom(*this);
  copy->targetId_ = targetId_;
  copy->countX_ = countX_;
  copy->countY_ = countY_;
  copy->gapX_ = gapX_;
  copy->gapY_ = gapY_;
  copy->startIndex_ = startIndex_;
  copy->prefix_ = prefix_;
  copy->columnMajor_ = columnMajor_;
  return copy;
}

int32_t CXUI_Builder::CopyCount() const {
  if (countX_ <= 0 || countY_ <= 0) return 0;
  // Multiplied in 64 bits, since 100000 x 100000 would overflow 32, and capped before it is
  // narrowed again.
  const int64_t count = static_cast<int64_t>(countX_) * countY_;
  return static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(MAX_CONTROLS)));
}

int32_t CXUI_Builder::CopiesAcross() const { return CopyCount() == 0 ? 0 : std::min(countX_, CopyCount()); }

}  // namespace XUI
