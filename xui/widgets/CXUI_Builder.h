#pragma once
// Multiplies a sibling template window into a numbered grid of copies when
// the window tree is refreshed after creation, then removes the template.
// Layouts are outside input: a builder never copies a builder (itself or
// another), its copies never give a window tree more than
// CXUI_Wnd::MAX_CONTROLS windows, and their numbers stay in 32 bits and
// their places within COORDINATE_LIMIT pixels.
#include <cstdint>
#include <string>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Builder : public CXUI_Wnd {
 public:
  CXUI_Wnd* VCreate() override { return new CXUI_Builder; }
  bool VPeekEvent(int32_t, POINT3INT, int32_t&) override { return false; }
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  CXUI_Wnd* VClone() override;

  int32_t& CountX() { return countX_; }
  int32_t& CountY() { return countY_; }
  // The copies the grid names, CountX x CountY, at most MAX_CONTROLS (no
  // window tree holds more); 0 when either count is not positive.
  int32_t CopyCount() const;
  // The copies of one row: the X count, at most CopyCount (a layout's count
  // with no rows or beyond what a window tree holds makes no more).
  int32_t CopiesAcross() const;
  int32_t GapX() const { return gapX_; }
  int32_t GapY() const { return gapY_; }
  // The number of the first copy.
  int32_t StartIndex() const { return startIndex_; }

 private:
  // False, with a layout error on the debugger output, when copying the
  // source would copy a builder or give the window tree more windows than
  // it may hold.
  bool MayBuild(const CXUI_Wnd& source) const;
  // False, with a layout error, when a copy's number would pass INT32_MAX or
  // a copy would lie beyond COORDINATE_LIMIT on either axis.
  bool GridFits(int64_t copies) const;

  std::wstring targetId_;
  int32_t countX_ = 0;
  int32_t countY_ = 0;
  int32_t gapX_ = 0;
  int32_t gapY_ = 0;
  int32_t startIndex_ = 0;
  std::wstring prefix_;
  bool columnMajor_ = false;
};

}  // namespace XUI
