/*
 * Holds the progress map's nodes, ways and current node, and hands each change to the window
 * functions to be drawn. A load runs in a fixed order: Reset, ShowMap, the nodes, then the ways,
 * because ShowMap drops the nodes and a way is drawn only between known ones. After that
 * SetCurrent moves the group, changing node flags, the walked way and the markers before the
 * current number follows.
 */
#include "client/features/progressmap/QdProgressMap.h"

#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// A node with one of these bits counts as reached when MarkWay decides whether a way was walked.
constexpr uint8_t kMarkedBits =
    tagProgressNode::Current | tagProgressNode::Visited | tagProgressNode::Start;

}  // namespace

QdProgressMap& QdProgressMap::Get() {
  static QdProgressMap kMap;
  return kMap;
}

// Nothing is touched when the window cannot be had.
void QdProgressMap::Reset() {
  XUI::CXUI_Wnd* pkWindow = GetWindow();
  if (pkWindow == nullptr) return;
  m_kNodes.clear();
  m_kWays.clear();
  m_kDesc = tagProgressMapDesc();
  pkWindow->VVisible(false);
}

bool QdProgressMap::ShowMap(const tagProgressMapDesc& kDesc) {
  XUI::CXUI_Wnd* pkWindow = GetWindow();
  if (pkWindow == nullptr || kDesc.IsEmpty()) return false;
  m_kDesc = kDesc;
  // This drops the nodes, so those added before ShowMap are lost. The ways stay stored and only
  // their lines are hidden.
  ClearMap(pkWindow);
  if (!pkWindow->VIsVisible()) pkWindow->VVisible(true);
  LayOut(pkWindow);
  return true;
}

bool QdProgressMap::AddNode(int32_t iId, const tagProgressNode& kNode) {
  if (!m_kNodes.emplace(iId, kNode).second) return false;
  if (m_kNodes.size() == 1) {
    // The number is set first so that SetCurrent takes its same-node branch. Otherwise it would
    // look for the previous map's current node among the new nodes and fail.
    m_iCurrent = iId;
    SetCurrent(iId, true);
  }
  RedrawNode(iId);
  return true;
}

bool QdProgressMap::AddWay(const tagProgressWay& kWay) {
  // Such a way is turned away before it is stored and so uses up no line: after ways 0 and 1, the
  // next stored way is still number 2.
  if (kWay.iFrom == kWay.iTo) return false;
  m_kWays.push_back(kWay);
  // The window is not made here: ShowMap made it when the map has a picture.
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (pkWindow == nullptr) return false;
  const tagProgressNode* pkFrom = FindNode(kWay.iFrom);
  const tagProgressNode* pkTo = FindNode(kWay.iTo);
  if (pkFrom == nullptr || pkTo == nullptr) return false;
  return DrawWay(pkWindow, m_kWays.size() - 1, kWay, *pkFrom, *pkTo);
}

const tagProgressNode* QdProgressMap::FindNode(int32_t iId) const {
  const auto found = m_kNodes.find(iId);
  return found != m_kNodes.end() ? &found->second : nullptr;
}

tagProgressNode* QdProgressMap::MutableNode(int32_t iId) {
  const auto found = m_kNodes.find(iId);
  return found != m_kNodes.end() ? &found->second : nullptr;
}

bool QdProgressMap::RedrawNode(int32_t iId) {
  XUI::CXUI_Wnd* pkWindow = GetWindow();
  const tagProgressNode* pkNode = FindNode(iId);
  // Having nothing to draw counts as success; only a window that lacks the node's icon gives
  // false.
  return pkWindow == nullptr || pkNode == nullptr || DrawNode(pkWindow, iId, *pkNode);
}

bool QdProgressMap::SetCurrent(int32_t iId, bool bUpdateMarkers) {
  XUI::CXUI_Wnd* pkWindow = GetWindow();
  if (pkWindow == nullptr) return false;
  if (iId == m_iCurrent) {
    tagProgressNode* pkNode = MutableNode(iId);
    if (pkNode == nullptr) return false;
    pkNode->byFlags |= tagProgressNode::Visited | tagProgressNode::Current;
    RedrawNode(iId);
    if (!bUpdateMarkers) return true;
  } else {
    if (MutableNode(m_iCurrent) == nullptr) return false;
    // A layout without its markers stops a move half way, before the
    // current number follows: every node that still carries the mark
    // loses it, so that only one is ever marked.
    for (auto& [iOther, kOther] : m_kNodes) {
      if (iOther == iId || (kOther.byFlags & tagProgressNode::Current) == 0) continue;
      kOther.byFlags &= static_cast<uint8_t>(~tagProgressNode::Current);
      RedrawNode(iOther);
    }
    tagProgressNode* pkNew = MutableNode(iId);
    if (pkNew == nullptr) return false;
    pkNew->byFlags |= tagProgressNode::Visited | tagProgressNode::Current;
    RedrawNode(iId);
    // MarkWay looks for the way between m_iCurrent and iId, so m_iCurrent must still be the old
    // node here.
    if (!MarkWay(iId)) return false;
  }
  if (!DrawMarkers(pkWindow, *FindNode(iId))) {
    // Logged once per program run, since the same layout would fail again on each move.
    static bool s_bLogged = false;
    if (!s_bLogged) NiLogger(9, "[QdProgressMap] the window lacks its position markers\n");
    s_bLogged = true;
    return false;
  }
  // Moving from 1 to 2 leaves 1 visited and 2 visited and current, and only now does the number
  // become 2.
  m_iCurrent = iId;
  return true;
}

bool QdProgressMap::MarkWay(int32_t iId) {
  // A map without ways lets the group move freely; once there is a way, one must join the two
  // nodes.
  if (m_kWays.empty()) return true;
  for (size_t i = 0; i < m_kWays.size(); ++i) {
    tagProgressWay& kWay = m_kWays[i];
    const bool bJoins = (kWay.iFrom == m_iCurrent && kWay.iTo == iId) || (kWay.iFrom == iId && kWay.iTo == m_iCurrent);
    if (!bJoins) continue;
    const tagProgressNode* pkA = FindNode(kWay.iFrom);
    const tagProgressNode* pkB = FindNode(kWay.iTo);
    if (pkA == nullptr || pkB == nullptr) return false;
    if ((pkA->byFlags & kMarkedBits) == 0 || (pkB->byFlags & kMarkedBits) == 0) return true;
    // Set before drawing, because DrawWay takes the line's thickness and offset from this bit.
    kWay.byType |= tagProgressWay::Walked;
    XUI::CXUI_Wnd* pkWindow = GetWindow();
    return pkWindow == nullptr || DrawWay(pkWindow, i, kWay, *pkA, *pkB);
  }
  return false;
}
