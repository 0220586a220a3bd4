// The window of the progress map: the picture, the node icons, the way
// lines and the markers of the current node.
#include <algorithm>
#include <cmath>
#include <string>

#include "client/features/progressmap/QdProgressMap.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/UIWindowPoints.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {

const wchar_t* const kWindowId = L"SFRM_PROGRESS_MAP";
const wchar_t* const kMainRouteLine = L"../Data/6_ui/dungeon/dgctLine02.tga";
const wchar_t* const kSubRouteLine = L"../Data/6_ui/dungeon/dgctLine04.tga";
const wchar_t* const kCutRouteLine = L"../Data/6_ui/dungeon/dgctLine06.tga";
// The picture lies inside a 10-pixel border.
constexpr int32_t kBorder = 10;
constexpr double kDegreesPerRadian = 57.2957763671875;

struct LinePoint {
  int32_t x;
  int32_t y;
};

// The number of controls the builder laid out, which bounds the numbered children. A missing
// control, one that is no builder or a negative count gives 0, so there is nothing to loop over.
int32_t BuilderCount(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcBuilder) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkWindow->GetControl(pcBuilder));
  return pkBuilder != nullptr ? std::max(0, pkBuilder->CountX()) : 0;
}

void HideNumbered(XUI::CXUI_Wnd* pkWindow, const std::wstring& kPrefix, int32_t iCount) {
  // Numbers run from 0 to iCount - 1, and a number without a control is skipped.
  for (int32_t i = 0; i < iCount; ++i) {
    if (XUI::CXUI_Wnd* pkChild = pkWindow->GetControl(kPrefix + std::to_wstring(i))) pkChild->VVisible(false);
  }
}

void ShowAt(XUI::CXUI_Wnd* pkWindow, int32_t x, int32_t y) {
  pkWindow->VVisible(true);
  pkWindow->VSetLocation(x, y, true);
}

void SelectCell(XUI::CXUI_Wnd* pkImage, int32_t iCell) {
  // The whole UV record is read and written back so that only the cell changes and the other
  // values stay.
  XUI::SUVInfo kUV = pkImage->UVInfo();
  kUV.Index = iCell;
  pkImage->SetUVInfo(kUV);
}

// The image cell of a node's icon; 0 for a node without an icon kind.
int32_t IconCell(uint8_t byFlags) {
  int32_t iCell = 0;
  // The order of the tests is the priority: a node that is both Start and Boss gets the Start
  // icon.
  if (byFlags & tagProgressNode::Start) {
    iCell = 7;
  } else if (byFlags & tagProgressNode::MainRoute) {
    iCell = 3;
  } else if (byFlags & tagProgressNode::SubRoute) {
    iCell = 5;
  } else if (byFlags & tagProgressNode::Boss) {
    iCell = 1;
  } else {
    return 0;
  }
  // Each kind has two neighbouring cells, the second for places the group has left. A main-route
  // node shows 3 when unvisited or current and 4 once visited and left.
  const bool bVisitedBefore = (byFlags & tagProgressNode::Visited) && !(byFlags & tagProgressNode::Current);
  return bVisitedBefore ? iCell + 1 : iCell;
}

const wchar_t* WayLineImage(uint8_t byType) {
  // The first matching bit wins, and a way with no route bit, such as one that is only Walked,
  // falls back to the main-route line.
  if (byType & tagProgressWay::MainRoute) return kMainRouteLine;
  if (byType & tagProgressWay::SubRoute) return kSubRouteLine;
  if (byType & tagProgressWay::CutRoute) return kCutRouteLine;
  return kMainRouteLine;
}

// Rotation in degrees and the end the line starts from.
float WayAngle(const LinePoint& kP, const LinePoint& kQ, double dLength, LinePoint& kStart) {
  // Vertical and horizontal lines are settled first. Two equal points also end here, so the
  // division below never meets a length of 0.
  if (kP.x == kQ.x) {
    kStart = kP.y < kQ.y ? kP : kQ;
    return 90.0f;
  }
  if (kP.y == kQ.y) {
    kStart = kP.x < kQ.x ? kP : kQ;
    return 0.0f;
  }
  // Starting from the left end keeps the angle between -90 and 90 degrees. From (0,0) to (30,40)
  // the length is 50, the cosine 0.6 and the angle about 53.1; to (30,-40) it is about -53.1.
  kStart = kP.x < kQ.x ? kP : kQ;
  const LinePoint& kEnd = kP.x < kQ.x ? kQ : kP;
  // Rounding could push the quotient just above 1, for which acos gives no number.
  const double dCosine = std::clamp(std::abs(static_cast<double>(kEnd.x - kStart.x)) / dLength, -1.0, 1.0);
  const double dDegrees = std::acos(dCosine) * kDegreesPerRadian;
  return static_cast<float>(kEnd.y < kStart.y ? -dDegrees : dDegrees);
}

}  // namespace

XUI::CXUI_Wnd* QdProgressMap::ActiveWindow() { return XUI::CXUI_Manager::Instance().FindActive(kWindowId); }

XUI::CXUI_Wnd* QdProgressMap::GetWindow() {
  if (XUI::CXUI_Wnd* pkActive = ActiveWindow()) return pkActive;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  // A window made only so that data can be fed into it must not appear on screen; ShowMap and
  // Toggle make it visible.
  if (pkWindow != nullptr) pkWindow->VVisible(false);
  return pkWindow;
}

void QdProgressMap::ClearMap(XUI::CXUI_Wnd* pkWindow) {
  m_kNodes.clear();
  if (pkWindow == nullptr) return;
  // The counts come from the layout and not from the stored nodes and ways, so icons and lines
  // left from an earlier map are hidden as well.
  HideNumbered(pkWindow, L"IMG_ICON", BuilderCount(pkWindow, L"BLD_ICON"));
  HideNumbered(pkWindow, L"IMG_WAY_LINE", BuilderCount(pkWindow, L"BLD_WAY_LINE"));
}

void QdProgressMap::LayOut(XUI::CXUI_Wnd* pkWindow) const {
  // The border is added on both sides: a picture of 400 x 300 gives a window of 420 x 320.
  const int32_t iWidth = m_kDesc.iW + 2 * kBorder;
  const int32_t iHeight = m_kDesc.iH + 2 * kBorder;
  pkWindow->VSetSize(POINT2(iWidth, iHeight), true);
  if (XUI::CXUI_Wnd* pkPicture = pkWindow->GetControl(L"IMG_PROGRESS_MAP")) {
    pkPicture->SetDefaultImgName(m_kDesc.kImagePath);
    pkPicture->VSetSize(POINT2(m_kDesc.iW, m_kDesc.iH), true);
    pkPicture->SetImgSize(POINT2(m_kDesc.iW, m_kDesc.iH));
    pkPicture->VSetLocation(kBorder, kBorder, true);
  }
  if (XUI::CXUI_Wnd* pkClose = pkWindow->GetControl(L"BTN_CLOSE")) {
    // Seven pixels from the right and top edges. It depends on the new width, so it has to be
    // placed again for each picture.
    pkClose->VSetLocation(iWidth - pkClose->Width() - 7, 7, true);
  }
  if (XUI::CXUI_Wnd* pkDescription = pkWindow->GetControl(L"FRM_CLICK_DESCRIPTION")) {
    // The strip is made as high as its measured text and placed 5 pixels above the lower edge:
    // with a window height of 320 and a text height of 12 it starts at 303.
    const POINT2 kText = Qd2DString::CalcTextSize(pkDescription->StyleText(), -1, false);
    pkDescription->VSetSize(POINT2(iWidth, kText.y), true);
    pkDescription->VSetLocation(0, iHeight - kText.y - 5, true);
    pkDescription->SetTextPos(POINT2(iWidth / 2, 0));
  }
  pkWindow->SetInvalidateFlag(true);
  if (m_kDesc.byShowNpcList == 1) ShowWorldNpcList(pkWindow);
}

bool QdProgressMap::DrawNode(XUI::CXUI_Wnd* pkWindow, int32_t iId, const tagProgressNode& kNode) {
  XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"IMG_ICON" + std::to_wstring(iId));
  if (pkIcon == nullptr) return false;
  // NoIcon overrides the kind bits, and cell 0 means that the icon is hidden. That still counts as
  // drawn; only a missing control gives false.
  const int32_t iCell = (kNode.byFlags & tagProgressNode::NoIcon) ? 0 : IconCell(kNode.byFlags);
  if (iCell == 0) {
    pkIcon->VVisible(false);
    return true;
  }
  ShowAt(pkIcon, kNode.iX + kBorder, kNode.iY + kBorder);
  SelectCell(pkIcon, iCell);
  return true;
}

bool QdProgressMap::DrawWay(XUI::CXUI_Wnd* pkWindow, size_t iIndex, const tagProgressWay& kWay,
                            const tagProgressNode& kA, const tagProgressNode& kB) {
  XUI::CXUI_Wnd* pkLine = pkWindow->GetControl(L"IMG_WAY_LINE" + std::to_wstring(iIndex));
  if (pkLine == nullptr) return false;
  if (!pkLine->VIsVisible()) pkLine->VVisible(true);
  pkLine->SetDefaultImgName(WayLineImage(kWay.byType));
  const bool bWalked = (kWay.byType & tagProgressWay::Walked) != 0;
  // The line joins the icons' centres.
  const int32_t iShift = 28 + (bWalked ? -2 : -1);
  const LinePoint kP{kA.iX + iShift, kA.iY + iShift};
  const LinePoint kQ{kB.iX + iShift, kB.iY + iShift};
  const double dLength = std::sqrt(static_cast<double>(kP.x - kQ.x) * (kP.x - kQ.x) +
                                   static_cast<double>(kP.y - kQ.y) * (kP.y - kQ.y));
  const int32_t iThickness = bWalked ? 4 : 2;
  // The line is longer than the distance by its own thickness. Nodes 50 apart give 54 x 4 when
  // walked and 52 x 2 when not.
  pkLine->VSetSize(POINT2(static_cast<int32_t>(dLength) + iThickness, iThickness), true);
  pkLine->SetRotationCenter(0.0f, 1.0f);
  LinePoint kStart{};
  // WayAngle also fills kStart, so the line can be placed only after this call.
  pkLine->SetRotationDeg(WayAngle(kP, kQ, dLength, kStart));
  pkLine->VSetLocation(kStart.x, kStart.y, true);
  return true;
}

bool QdProgressMap::DrawMarkers(XUI::CXUI_Wnd* pkWindow, const tagProgressNode& kNode) {
  XUI::CXUI_Wnd* pkStar = pkWindow->GetControl(L"IMG_STAR");
  XUI::CXUI_Wnd* pkRight = pkWindow->GetControl(L"IMG_RUN_RIGHT");
  XUI::CXUI_Wnd* pkLeft = pkWindow->GetControl(L"IMG_RUN_LEFT");
  XUI::CXUI_Wnd* pkBig = pkWindow->GetControl(L"FRM_MOVE_ACTION_BIG");
  XUI::CXUI_Wnd* pkSmall = pkWindow->GetControl(L"FRM_MOVE_ACTION_SMALL");
  XUI::CXUI_Wnd* pkBigWave = pkBig != nullptr ? pkBig->GetControl(L"IMG_WAVE") : nullptr;
  XUI::CXUI_Wnd* pkSmallWave = pkSmall != nullptr ? pkSmall->GetControl(L"IMG_WAVE") : nullptr;
  // All markers are checked before the first is touched, so an incomplete layout changes nothing.
  // A wave that was found also proves that its parent frame exists.
  if (pkStar == nullptr || pkRight == nullptr || pkLeft == nullptr || pkBigWave == nullptr || pkSmallWave == nullptr) {
    return false;
  }
  // A node without an icon gets the running figure and the big wave, one with an icon the star and
  // the small wave. At (100,50) the figure stands at (110,60) and the big frame at (101,51); the
  // star would stand at (105,55) and the small frame at (112,62).
  if (kNode.byFlags & tagProgressNode::NoIcon) {
    // Only 0 faces left; every other direction value counts as right.
    XUI::CXUI_Wnd* pkRunner = kNode.iDirection != 0 ? pkRight : pkLeft;
    ShowAt(pkRunner, kNode.iX + kBorder, kNode.iY + kBorder);
    (pkRunner == pkRight ? pkLeft : pkRight)->VVisible(false);
    pkStar->VVisible(false);
    pkSmall->VVisible(false);
    ShowAt(pkBig, kNode.iX + 1, kNode.iY + 1);
    pkBigWave->VVisible(true);
    SelectCell(pkBigWave, 1);
  } else {
    pkRight->VVisible(false);
    pkLeft->VVisible(false);
    ShowAt(pkStar, kNode.iX + 5, kNode.iY + 5);
    pkBig->VVisible(false);
    ShowAt(pkSmall, kNode.iX + 12, kNode.iY + 12);
    pkSmallWave->VVisible(true);
    SelectCell(pkSmallWave, 1);
  }
  return true;
}

bool QdProgressMap::Toggle(int32_t iFlag) {
  if (m_kDesc.IsEmpty()) return false;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkActive = ActiveWindow();
  if (iFlag == 1 && pkActive != nullptr) {
    kManager.Close(kWindowId);
    return true;
  }
  // Activated directly and not through GetWindow, which would hide a new window.
  XUI::CXUI_Wnd* pkWindow = pkActive != nullptr ? pkActive : kManager.Activate(kWindowId, false, L"");
  if (pkWindow != nullptr) pkWindow->VVisible(true);
  // True even when no window could be made: the answer tells whether this map has a progress map.
  return true;
}
