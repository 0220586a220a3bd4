#include "client/app/QdClientBuildingSigns.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdBoardBalloon.h"
#include "client/world/BuildingSeams.h"
#include "rules/time/QdGameClock.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// The line that counts down a building's time.
constexpr int32_t kTimeLeftSlot = 3;
// The font the countdown is written in: the window library's text font.
constexpr const char* kSignFont = "Font_Text";

XUI::CXUI_Font* SignFont(const std::string& kName) { return XUI::CXUI_FontManager::Instance().GetFont(UNI(kName)); }

// A board seen as a building's sign, for the one call that asked for it.
class BoardSign : public IBuildingSign {
 public:
  void SetShow(bool bShow) override { pkBoard->SetShown(bShow); }
  void SetPosition(const NiPoint3& kPosition) override { pkBoard->SetPosition(kPosition); }
  bool HasTimeText() const override { return pkBoard->GetText(kTimeLeftSlot) != nullptr; }
  void SetTimeText(const std::wstring& kText, const std::string& kFont) override {
    Qd2DString* pkLine = pkBoard->GetText(kTimeLeftSlot);
    XUI::CXUI_Font* pkFont = SignFont(kFont);
    if (pkLine != nullptr && pkFont != nullptr) pkLine->SetText(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, kText, -1, false);
  }

  QdBoardBalloon* pkBoard = nullptr;
};

// A line in a font the font manager does not have is left out.
void AddSignLine(QdBoardBalloon& kBoard, const BuildingSignBoard::Line& kLine) {
  XUI::CXUI_Font* pkFont = SignFont(kLine.font);
  if (pkFont == nullptr) return;
  const XUI::CXUI_Style_String kStyled(XUI::tagTextStyle{0, 0xFFFFFFFF, pkFont}, TTW(kLine.textId));
  auto* pkText = new Qd2DString(kStyled, true, false, kLine.limitWidth, true);
  if (kBoard.AddText(kLine.slot, pkText, kLine.adjust, kLine.colour, kLine.outlineColour, kLine.outline,
                     kLine.scale) == QdBalloon::E_FAIL_RESULT) {
    delete pkText;
  }
}

Kt::GUID CreateSign(const BuildingSignBoard& kDescription) {
  QdBoardBalloon* pkBoard = nullptr;
  if (!g_kBalloonMan3D.CreateNode(pkBoard)) return Kt::GUID();
  if (pkBoard->Init(kDescription.texture, kDescription.adjust, kDescription.scale)) {
    for (const BuildingSignBoard::Line& kLine : kDescription.lines) AddSignLine(*pkBoard, kLine);
  }
  return pkBoard->GetGuid();
}

IBuildingSign* FindSign(const Kt::GUID& kBalloon) {
  static BoardSign s_kSign;
  s_kSign.pkBoard = g_kBalloonMan3D.FindBoard(kBalloon);
  return s_kSign.pkBoard != nullptr ? &s_kSign : nullptr;
}

}  // namespace

void InstallClientBuildingSigns() {
  BuildingSeams& kSeams = BuildingSeams::Get();
  kSeams.createSign = CreateSign;
  kSeams.findSign = FindSign;
  kSeams.removeSign = [](const Kt::GUID& kBalloon) { g_kBalloonMan3D.Remove(kBalloon); };
  // The building counts in 100-nanosecond units of the synchronised clock.
  kSeams.gameTimeNow = [] { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); };
  kSeams.signFont = [] { return std::string(kSignFont); };
}
