#pragma once
// The skin of the window library ("CONFIG"): button sounds by set, frame
// styles, tooltip images and button text colours by state. Never shown; the
// manager keeps the one made from the layout.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {

class CXUI_Config : public CXUI_Wnd {
 public:
  using ColorSet = std::array<uint32_t, 6>;

  CXUI_Config();

  CXUI_Wnd* VCreate() override { return new CXUI_Config; }
  int32_t VType() const override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;

  // Codes: 4 left button down, 5 right button down, 1 mouse over.
  bool SetSound(int32_t set, int32_t code, const std::wstring& path);
  bool GetSound(int32_t set, int32_t code, std::wstring& path) const;
  bool SetStyleValue(int32_t style, int32_t field, const std::wstring& text);
  bool GetStyleValue(int32_t style, int32_t field, std::wstring& text) const;
  int32_t GetDefaultTextColor(int32_t entry) const;
  int32_t GetTextColor(int32_t set, int32_t entry) const;
  size_t ColorSetCount() const { return colorSets_.size(); }

  const std::wstring& ToolTipBody() const { return toolTipImages_[0]; }
  const std::wstring& ToolTipTopBottom() const { return toolTipImages_[1]; }
  const std::wstring& ToolTipLeftRight() const { return toolTipImages_[2]; }
  const std::wstring& ToolTipCorner() const { return toolTipImages_[3]; }
  const std::wstring& ToolTipLock() const { return toolTipImages_[4]; }
  const std::wstring& ToolTipClose() const { return toolTipImages_[5]; }

 private:
  struct SoundSet {
    std::wstring leftDown;
    std::wstring rightDown;
    std::wstring mouseOver;
  };

  bool ReadColor(ColorSet& set, int32_t entry, const std::wstring& value);
  bool ReadIndexed(const std::wstring& name, const std::wstring& value);

  std::map<int32_t, SoundSet> sounds_;
  std::map<int32_t, std::array<std::wstring, 12>> styles_;
  std::array<std::wstring, 6> toolTipImages_;
  ColorSet defaultColors_;
  std::vector<ColorSet> colorSets_;
};

}  // namespace XUI
