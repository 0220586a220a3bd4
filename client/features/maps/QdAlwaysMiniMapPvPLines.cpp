// The lines of the big map between linked strongholds of a PvP map, in the
// colour of the team holding the link.
#include "client/features/maps/QdAlwaysMiniMap.h"

#include <cmath>
#include <string>

#include "client/world/QdTrigger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// 180 divided by pi, as acos gives radians and the control is turned in degrees.
constexpr float kDegreesPerRadian = 57.295776f;
// Where the line's picture starts on its end point.
constexpr int32_t kLineEndShift = 2;
const wchar_t* const kRedLine = L"../Data/6_ui/pvp/pvpLnR.tga";
const wchar_t* const kBlueLine = L"../Data/6_ui/pvp/pvpLnB.tga";

// Stretches the control to the distance between the points and turns it about its left end. The
// left point, or the upper one of a vertical line, is always the start, so swapping a and b gives
// the same line.
void PlaceLine(XUI::CXUI_Wnd& kLine, const POINT2& a, const POINT2& b) {
  const int32_t dx = b.x - a.x, dy = b.y - a.y;
  // The fraction is cut off: 10 across and 1 down gives 10, not 10.05, and the line is then drawn
  // at angle 0.
  const int32_t iLength = static_cast<int32_t>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
  kLine.SetSize(iLength, kLine.Height(), true);
  kLine.SetRotationCenter(0.0f, 1.0f);
  const float fLength = static_cast<float>(iLength > 0 ? iLength : 1);
  if (a.x == b.x) {
    kLine.SetRotationDeg(90.0f);
    const POINT2& kTop = a.y < b.y ? a : b;
    kLine.VSetLocation(kTop.x, kTop.y, true);
  } else if (a.y == b.y) {
    // A level line is drawn level, whatever it was turned to before.
    kLine.SetRotationDeg(0.0f);
    const POINT2& kLeft = a.x < b.x ? a : b;
    kLine.VSetLocation(kLeft.x, kLeft.y, true);
  } else if (a.x < b.x) {
    // From (10, 10) to (40, 50) the length is 50, the ratio 0.6 and the angle about 53 degrees,
    // positive because b has the larger y. The limit of 1 keeps rounding from giving acos a value
    // it answers with NaN.
    const float fAngle = std::acos(std::fmin(static_cast<float>(b.x - a.x) / fLength, 1.0f)) * kDegreesPerRadian;
    kLine.SetRotationDeg(b.y < a.y ? -fAngle : fAngle);
    kLine.VSetLocation(a.x, a.y, true);
  } else {
    // The same sum with the ends exchanged, as b is now the left point.
    const float fAngle = std::acos(std::fmin(static_cast<float>(a.x - b.x) / fLength, 1.0f)) * kDegreesPerRadian;
    kLine.SetRotationDeg(a.y < b.y ? -fAngle : fAngle);
    kLine.VSetLocation(b.x, b.y, true);
  }
}

}  // namespace

bool QdAlwaysMiniMap::LinkEnd(const QdWorld& kWorld, const std::string& kTrigger, POINT2& kEnd) const {
  const QdTrigger* pkTrigger = kWorld.GetTrigger(kTrigger);
  NiPoint2 kView, kUV;
  if (!pkTrigger || !pkTrigger->GetTriggerNode() ||
      !ProjectToView(pkTrigger->GetTriggerNode()->GetWorldTranslate(), kView))
    return false;
  kEnd = POINT2(0, 0);
  if (!ViewPtToScreenPt(kView, kUV)) return true;
  // The origin given is zero, unlike in picking and labels, so the end does not include the map's
  // place in the window.
  kEnd = ToWindowPt(POINT2(0, 0), kUV);
  kEnd.x += kLineEndShift;
  return true;
}

void QdAlwaysMiniMap::UpdatePvPLinkLines(const std::vector<SPvPStrongholdLink>& kLinks) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  XUI::CXUI_Wnd* pkBigMap = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  XUI::CXUI_Wnd* pkLines = pkBigMap ? pkBigMap->GetControl(L"FRM_MINIMAP_LINK") : nullptr;
  if (!pkWorld || !pkLines) return;
  for (size_t n = 0; n < kLinks.size(); ++n) {
    const SPvPStrongholdLink& kLink = kLinks[n];
    POINT2 a, b;
    if (!LinkEnd(*pkWorld, kLink.first, a) || !LinkEnd(*pkWorld, kLink.second, b)) continue;
    // A link finds its control by its index in the list, so link 0 uses FRM_MINIMAP_LINE_0.
    // Reordering the list moves links to other controls, and a link without a control is passed
    // over.
    XUI::CXUI_Wnd* pkLine = pkLines->GetControl(L"FRM_MINIMAP_LINE_" + std::to_wstring(n));
    if (!pkLine) continue;
    // Held by nobody, or by no team the map knows.
    if (kLink.state != 1 && kLink.state != 2) {
      pkLine->VVisible(false);
      continue;
    }
    const wchar_t* const pcImage = kLink.state == 1 ? kRedLine : kBlueLine;
    if (pkLine->ImgName() != pcImage) pkLine->SetDefaultImgName(pcImage);
    // Needed each time, as an earlier state may have hidden the line.
    pkLine->VVisible(true);
    PlaceLine(*pkLine, a, b);
  }
}
