#pragma once
// The drop boxes' name texts: the window library's text in the name font,
// standing in the world.
#include <memory>
#include <string>

#include "client/ui/Qd2DString.h"
#include "client/world/effects/IDropBoxNameText.h"

namespace XUI {
class CXUI_Font;
}

class QdClientDropBoxNameText : public IDropBoxNameText {
 public:
  explicit QdClientDropBoxNameText(XUI::CXUI_Font& kFont);

  void SetText(const std::wstring& kText) override;
  void Draw(NiCamera& kCamera, const NiPoint3& kAt, const NiColorA& kColor, bool bWriteDepth) override;
  Qd2DString& Text() { return m_kText; }

  // Null without the font registered as "Font_Name".
  static std::unique_ptr<IDropBoxNameText> Make();

 private:
  XUI::CXUI_Font& m_kFont;
  Qd2DString m_kText;
};

// Boxes make their name texts with the class above.
void InstallClientDropBoxNameText();
