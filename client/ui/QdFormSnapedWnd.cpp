/*
 * Keeps windows snapped to each other and moves them as one. A link has two halves, the child's ID
 * in one of the holder's four position lists and the holder's ID in the child, and both must
 * change together. IDs are looked up at each use, so a closed window is skipped and no pointer is
 * left dangling. A head window carries its children on every move; a sub window first decides
 * whether the move is a drag, a snap or a free move. The actual placing uses the CXUI_Wnd version
 * of VSetLocation3, which goes round those decisions.
 */
#include "client/ui/QdFormSnapedWnd.h"

#include <algorithm>
#include <set>

#include "base/text/TextConvert.h"
#include "client/ui/QdSnapGroups.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"

namespace {

// This is also the search order: where two points of one window are in reach, the earlier position
// wins.
constexpr int32_t kPositions[] = {SnapPT_Top, SnapPT_Bottom, SnapPT_Left, SnapPT_Right};
// A snapped window comes loose after a drag longer than 10 pixels.
constexpr int32_t kLooseSquared = 100;
// A free window snaps within 9 pixels of a point.
constexpr int32_t kReachSquared = 81;

void LogSeveralLists(const char* pcFunction, const std::wstring& kID) {
  NiLogger(16, "[ASSERT](%s-%d) SnapPT_None == eRet && __FUNCTION__ && MB(rkID.c_str())\n", pcFunction, __LINE__);
  NiLogger(16, "%s\n", MB(kID).c_str());
}

// Where a window of the size sits at the position of the holder.
POINT3INT SnapPoint(XUI::CXUI_Wnd& kHolder, POINT2 kSize, int32_t iPosition, int32_t z) {
  // For a holder at (100, 200) of 80 by 50 and a window of 60 by 30, the points are top (100,
  // 170), bottom (100, 250), left (40, 200) and right (180, 200).
  const POINT3INT kAt = kHolder.Location();
  switch (iPosition) {
    case SnapPT_Top: return POINT3INT(kAt.x, kAt.y - kSize.y, z);
    case SnapPT_Bottom: return POINT3INT(kAt.x, kAt.y + kHolder.Height(), z);
    case SnapPT_Left: return POINT3INT(kAt.x - kSize.x, kAt.y, z);
    default: return POINT3INT(kAt.x + kHolder.Width(), kAt.y, z);
  }
}

}  // namespace

QdFormSnapedWnd* FindOpenSnapedWnd(const std::wstring& kID) {
  // An empty ID means no holder, so callers may pass a holder ID without checking it.
  if (kID.empty()) return nullptr;
  return dynamic_cast<QdFormSnapedWnd*>(FindSnapOpenWnd(kID));
}

void QdFormSnapedWnd::VRegistAttr(const std::wstring& kName, const std::wstring& kValue) {
  if (kName == L"SNAP_GROUP") m_iSnapGroup = crt::_wtoi(kValue.c_str());
  else CXUI_Wnd::VRegistAttr(kName, kValue);
}

void QdFormSnapedWnd::VSetSize(POINT2 kSize, bool bNotify) {
  // The old size must be read before the base call at the end replaces it.
  const POINT2 kOld = VGetSize();
  const int32_t dw = kSize.x - kOld.x;
  const int32_t dh = kSize.y - kOld.y;
  ShiftChildren(SnapPT_Bottom, 0, dh);
  ShiftChildren(SnapPT_Right, dw, 0);
  if (QdFormSnapedWnd* pkHolder = FindOpenSnapedWnd(m_kHolderID)) {
    const POINT3INT kAt = Location();
    const ESnapPosType ePosition = pkHolder->FindSnapChild(ID());
    // A window on top of its holder grows upwards so that the two still touch. At y 300, growing
    // from 100 to 130 high, a child below goes from 400 to 430 and then back to 400 as the whole
    // group moves up 30; the window ends at 270 with its bottom edge still at 400.
    if (ePosition == SnapPT_Top) MoveWithChildren(POINT3INT(kAt.x, kAt.y - dh, kAt.z), true);
    if (ePosition == SnapPT_Left) MoveWithChildren(POINT3INT(kAt.x - dw, kAt.y, kAt.z), true);
  }
  CXUI_Wnd::VSetSize(kSize, bNotify);
}

void QdFormSnapedWnd::ShiftChildren(int32_t iPosition, int32_t dx, int32_t dy) {
  for (const std::wstring& kID : Children(iPosition)) {
    XUI::CXUI_Wnd* pkChild = FindSnapOpenWnd(kID);
    if (!pkChild) continue;
    const POINT3INT kAt = pkChild->Location();
    MoveChild(*pkChild, POINT3INT(kAt.x + dx, kAt.y + dy, kAt.z));
  }
}

// A snapped child takes its own children along.
void QdFormSnapedWnd::MoveChild(XUI::CXUI_Wnd& kChild, const POINT3INT& kTo) {
  if (auto* pkSnaped = dynamic_cast<QdFormSnapedWnd*>(&kChild)) pkSnaped->MoveWithChildren(kTo, true);
  else kChild.CXUI_Wnd::VSetLocation3(kTo.x, kTo.y, kTo.z, true);
}

void QdFormSnapedWnd::VOnCall() {
  CXUI_Wnd::VOnCall();
  RegistSnapGroupMember(m_iSnapGroup, ID());
}

void QdFormSnapedWnd::VOnClose() {
  UnregistSnapGroupMember(m_iSnapGroup, ID());
  // This must come before DetachAllSnapChild, which clears the holder ID used for the lookup. If
  // the window hung below its holder, the removal also closes the gap it leaves.
  if (QdFormSnapedWnd* pkHolder = FindOpenSnapedWnd(m_kHolderID)) pkHolder->RemoveSnapChild(ID());
  DetachAllSnapChild();
  CXUI_Wnd::VOnClose();
}

// Returns the position whose list has the ID, or SnapPT_None. An ID should be in one list at most;
// a second hit is logged and the later position is returned.
ESnapPosType QdFormSnapedWnd::FindSnapChild(const std::wstring& kID) const {
  ESnapPosType eFound = SnapPT_None;
  for (int32_t iPosition : kPositions) {
    const std::list<std::wstring>& kList = m_akChildren[iPosition - 1];
    if (std::find(kList.begin(), kList.end(), kID) == kList.end()) continue;
    if (eFound != SnapPT_None) LogSeveralLists("QdFormSnapedWnd::FindSnapChild", kID);
    eFound = static_cast<ESnapPosType>(iPosition);
  }
  return eFound;
}

void QdFormSnapedWnd::RegistSnapChild(const std::wstring& kID, int32_t iPosition) {
  // Position minus one is the list index, so a value outside the four positions is logged and
  // dropped.
  if (iPosition < SnapPT_Top || iPosition > SnapPT_Right) {
    NiLogger(16, "[ASSERT](%s-%d) false && \"Invalide Snap Pos Type\"\n", "QdFormSnapedWnd::RegistSnapChild",
             __LINE__);
    return;
  }
  std::list<std::wstring>& kList = Children(iPosition);
  // Only the holder's half of the link is made here, and a repeated ID is ignored; the caller sets
  // the child's half.
  if (std::find(kList.begin(), kList.end(), kID) == kList.end()) kList.push_back(kID);
}

ESnapPosType QdFormSnapedWnd::RemoveSnapChild(const std::wstring& kID) {
  ESnapPosType eFound = SnapPT_None;
  for (int32_t iPosition : kPositions) {
    std::list<std::wstring>& kList = Children(iPosition);
    if (std::find(kList.begin(), kList.end(), kID) == kList.end()) continue;
    if (eFound != SnapPT_None) LogSeveralLists("QdFormSnapedWnd::RemoveSnapChild", kID);
    kList.remove(kID);
    eFound = static_cast<ESnapPosType>(iPosition);
  }
  // Only the children below form a stack, so only there does a removal make the others close up.
  if (eFound == SnapPT_Bottom) RestackBelow(false);
  return eFound;
}

// The below children one under another from this window's bottom edge.
void QdFormSnapedWnd::RestackBelow(bool bUseChainBottom) {
  // With the bottom edge at 150 and children 40 and 60 high, they go to 150 and 190. With
  // bUseChainBottom, a first child that has a 25 high window under it puts the second at 215.
  int32_t y = Location().y + Height();
  for (const std::wstring& kID : Children(SnapPT_Bottom)) {
    XUI::CXUI_Wnd* pkChild = FindSnapOpenWnd(kID);
    if (!pkChild) continue;
    const POINT3INT kAt = pkChild->Location();
    const POINT3INT kTo(kAt.x, y, kAt.z);
    auto* pkSnaped = dynamic_cast<QdFormSnapedWnd*>(pkChild);
    if (bUseChainBottom || kAt.y != y) MoveChild(*pkChild, kTo);
    // The chain bottom is read after the child has moved, since it depends on the child's new
    // place.
    y = (bUseChainBottom && pkSnaped) ? pkSnaped->GetChainBottom() : y + pkChild->Height();
  }
}

void QdFormSnapedWnd::MoveSnapChildren(const POINT3INT& kLocation, bool bNotify) {
  // The shift is taken from the present location, so this must run before the window itself is
  // moved.
  const int32_t dx = kLocation.x - Location().x;
  const int32_t dy = kLocation.y - Location().y;
  for (const std::list<std::wstring>& kList : m_akChildren) {
    for (const std::wstring& kID : kList) {
      XUI::CXUI_Wnd* pkChild = FindSnapOpenWnd(kID);
      if (!pkChild) continue;
      const POINT3INT kAt = pkChild->Location();
      const POINT3INT kTo(kAt.x + dx, kAt.y + dy, kAt.z);
      auto* pkSnaped = dynamic_cast<QdFormSnapedWnd*>(pkChild);
      // The child's own children go first, because their shift is worked out from the child's old
      // location.
      if (pkSnaped && pkSnaped->IsSnapped()) pkSnaped->MoveSnapChildren(kTo, bNotify);
      pkChild->CXUI_Wnd::VSetLocation3(kTo.x, kTo.y, kTo.z, bNotify);
    }
  }
}

void QdFormSnapedWnd::MoveWithChildren(const POINT3INT& kLocation, bool bNotify) {
  MoveSnapChildren(kLocation, bNotify);
  // Calling the virtual VSetLocation3 here would recurse, as the head and sub versions end in
  // MoveWithChildren.
  CXUI_Wnd::VSetLocation3(kLocation.x, kLocation.y, kLocation.z, bNotify);
}

// Cuts the links to the children and this window's own link upwards without moving anything. The
// holder's list is not touched, so a window that closes takes itself out of that list beforehand.
void QdFormSnapedWnd::DetachAllSnapChild() {
  for (std::list<std::wstring>& kList : m_akChildren) {
    for (const std::wstring& kID : kList) {
      if (QdFormSnapedWnd* pkChild = FindOpenSnapedWnd(kID)) pkChild->m_kHolderID.clear();
    }
    kList.clear();
  }
  m_kHolderID.clear();
  m_bSnapped = false;
}

void QdFormSnapedWnd::AttachTo(const std::wstring& kHolderID) {
  // The lists are emptied because the new holder stacks all group members directly under itself.
  for (std::list<std::wstring>& kList : m_akChildren) kList.clear();
  m_kHolderID = kHolderID;
  m_bSnapped = true;
}

// Follows the last child below, and that child's last in turn, to find where the next window can
// be added. With a last child at y 190 that is 60 high and has nothing under it, the result is
// 250.
int32_t QdFormSnapedWnd::GetChainBottom() {
  const std::list<std::wstring>& kBelow = Children(SnapPT_Bottom);
  if (!kBelow.empty()) {
    XUI::CXUI_Wnd* pkLast = FindSnapOpenWnd(kBelow.back());
    if (auto* pkSnaped = dynamic_cast<QdFormSnapedWnd*>(pkLast)) return pkSnaped->GetChainBottom();
    if (pkLast) return pkLast->Location().y + pkLast->Height();
  }
  return Location().y + Height();
}

void QdFormSnapedWnd::ReLocationSnapChild() {
  // Old links go first, so that the lists built below hold only the new stack.
  DetachAllSnapChild();
  std::list<std::wstring> kMembers;
  GetSnapGroupMembers(m_iSnapGroup, kMembers);
  SortBySnapQuestOrder(kMembers);
  // The offset starts at this window's height: at y 10 and 40 high, members of 30 and 50 land at y
  // 50 and 80.
  int32_t iOffset = Height();
  const POINT3INT kAt = Location();
  for (const std::wstring& kID : kMembers) {
    if (kID == ID()) continue;
    XUI::CXUI_Wnd* pkMember = FindSnapOpenWnd(kID);
    if (!pkMember) continue;
    pkMember->CXUI_Wnd::VSetLocation3(kAt.x, kAt.y + iOffset, kAt.z, true);
    iOffset += pkMember->Height();
    RegistSnapChild(kID, SnapPT_Bottom);
    if (auto* pkSnaped = dynamic_cast<QdFormSnapedWnd*>(pkMember)) pkSnaped->AttachTo(ID());
  }
}

void QdFormSnapedWnd::SortSnapChild(int32_t iPosition) {
  // The other sides have no stacking order, so a sort request for them does nothing.
  if (iPosition != SnapPT_Bottom) return;
  SortBySnapQuestOrder(Children(SnapPT_Bottom));
  RestackBelow(true);
}

void QdFormSnapedWnd::AttachUnderHead() {
  std::list<std::wstring> kMembers;
  GetSnapGroupMembers(m_iSnapGroup, kMembers);
  for (const std::wstring& kID : kMembers) {
    auto* pkHead = dynamic_cast<QdFormSnapedHeadWnd*>(FindSnapOpenWnd(kID));
    if (!pkHead) continue;
    // The place must be found before registering: once this window is last in the head's list,
    // GetChainBottom would measure this window itself.
    CXUI_Wnd::VSetLocation3(pkHead->Location().x, pkHead->GetChainBottom(), Location().z, true);
    m_bSnapped = true;
    pkHead->RegistSnapChild(ID(), SnapPT_Bottom);
    m_kHolderID = kID;
    return;
  }
}

void QdFormSnapedWnd::SaveSnapState(SSnapedWndState& kOut) const {
  kOut.kHolderID = m_kHolderID;
  kOut.bSnapped = m_bSnapped;
  kOut.akChildren = m_akChildren;
  kOut.kLocation = Location();
}

// Restores this window's links and place only, without carrying children. Each window of a layout
// needs its own restore for both halves of a link to agree.
void QdFormSnapedWnd::RestoreSnapState(const SSnapedWndState& kState) {
  m_kHolderID = kState.kHolderID;
  m_bSnapped = kState.bSnapped;
  m_akChildren = kState.akChildren;
  CXUI_Wnd::VSetLocation3(kState.kLocation.x, kState.kLocation.y, kState.kLocation.z, true);
}

// Climbs from the given window through its holders and looks for this one. If C is held by B and B
// by A, A finds itself as B's holder on the second step.
bool QdFormSnapedWnd::IsHeldBelow(const QdFormSnapedWnd& kWindow) const {
  // A restored layout may hold a ring: each holder is visited once.
  std::set<std::wstring> kVisited;
  for (const QdFormSnapedWnd* pkAt = &kWindow; pkAt && kVisited.insert(pkAt->ID()).second;
       pkAt = FindOpenSnapedWnd(pkAt->m_kHolderID)) {
    if (pkAt->m_kHolderID == ID()) return true;
  }
  return false;
}

void QdFormSnapedHeadWnd::VSetLocation3(int32_t x, int32_t y, int32_t z, bool bNotify) {
  MoveWithChildren(POINT3INT(x, y, z), bNotify);
}

void QdFormSnapedSubWnd::VSetLocation3(int32_t x, int32_t y, int32_t z, bool bNotify) {
  POINT3INT kTarget(x, y, z);
  if (IsSnapped()) {
    if (!DragWhileSnapped(x, y, kTarget)) return;
  } else {
    ESnapPosType ePosition = SnapPT_None;
    POINT3INT kPoint;
    // The search measures from where the window stands now, not from x and y; a hit replaces the
    // requested place with the snap point.
    if (QdFormSnapedWnd* pkHolder = FindSnapTarget(ePosition, kPoint)) {
      SetSnapped(true);
      SetHolderID(pkHolder->ID());
      pkHolder->RegistSnapChild(ID(), ePosition);
      kTarget = POINT3INT(kPoint.x, kPoint.y, z);
    }
  }
  MoveWithChildren(kTarget, bNotify);
}

// False while the drag is still within reach of the holder.
bool QdFormSnapedSubWnd::DragWhileSnapped(int32_t x, int32_t y, POINT3INT& kTarget) {
  const POINT3INT kAt = Location();
  // While snapped the window stays put, so the movement is summed over calls. Steps of 6 and then
  // 5 pixels give 36, which holds, and then 121, which breaks loose and puts the window 11 pixels
  // away; exactly 10 still holds.
  m_kDragOffset.x += x - kAt.x;
  m_kDragOffset.y += y - kAt.y;
  // The squares are computed in 64 bits so that a large offset does not overflow.
  const int64_t dx = m_kDragOffset.x;
  const int64_t dy = m_kDragOffset.y;
  if (dx * dx + dy * dy <= kLooseSquared) return false;
  kTarget.x = kAt.x + m_kDragOffset.x;
  kTarget.y = kAt.y + m_kDragOffset.y;
  // Cleared so that the next snap starts counting from zero.
  m_kDragOffset = POINT2();
  SetSnapped(false);
  // The holder must drop this window before the holder ID is cleared, as the ID is the only way to
  // find it.
  if (QdFormSnapedWnd* pkHolder = FindOpenSnapedWnd(HolderID())) pkHolder->RemoveSnapChild(ID());
  SetHolderID(L"");
  return true;
}

QdFormSnapedWnd* QdFormSnapedSubWnd::FindSnapTarget(ESnapPosType& ePosition, POINT3INT& kPoint) {
  std::list<std::wstring> kMembers;
  GetSnapGroupMembers(SnapGroup(), kMembers);
  const POINT3INT kAt = Location();
  const POINT2 kSize = VGetSize();
  for (const std::wstring& kID : kMembers) {
    // The window itself and its own direct children are no candidates.
    if (kID == ID() || FindSnapChild(kID) != SnapPT_None) continue;
    QdFormSnapedWnd* pkMember = FindOpenSnapedWnd(kID);
    if (!pkMember) continue;
    for (int32_t iPosition : kPositions) {
      const POINT3INT kSnap = SnapPoint(*pkMember, kSize, iPosition, kAt.z);
      const int32_t dx = kSnap.x - kAt.x;
      const int32_t dy = kSnap.y - kAt.y;
      // An offset of (6, 6) gives 72 and snaps, (9, 0) gives 81 and does not. The first point in
      // reach is taken, even if a later one is nearer.
      if (int64_t{dx} * dx + int64_t{dy} * dy >= kReachSquared) continue;
      // The first point in reach ends the search; a member held below this
      // window is never taken as its holder.
      if (IsHeldBelow(*pkMember)) return nullptr;
      // The outputs are written only on a hit, so the caller may use them only with a non-null
      // result.
      ePosition = static_cast<ESnapPosType>(iPosition);
      kPoint = kSnap;
      return pkMember;
    }
  }
  return nullptr;
}
