#include "client/features/progressmap/QdProgressMap.h"

namespace {

constexpr uint8_t kMarkedBits =
    tagProgressNode::Current | tagProgressNode::Visited | tagProgressNode::Start;

}  // namespace

QdProgressMap& QdProgressMap::Get() {
  static QdProgressMap kMap;
  return kMap;
}

void QdProgressMap::Reset() {
  m_kNodes.clear();
  m_kWays.clear();
  m_kDesc = tagProgressMapDesc();
}

bool QdProgressMap::ShowMap(const tagProgressMapDesc& kDesc) {
  if (kDesc.IsEmpty()) return false;
  m_kNodes.clear();
  m_kDesc = kDesc;
  return true;
}

bool QdProgressMap::AddNode(int32_t iId, const tagProgressNode& kNode) {
  if (!m_kNodes.emplace(iId, kNode).second) return false;
  if (m_kNodes.size() == 1) {
    m_iCurrent = iId;
    SetCurrent(iId, true);
  }
  return true;
}

bool QdProgressMap::AddWay(const tagProgressWay& kWay) {
  if (kWay.iFrom == kWay.iTo) return false;
  m_kWays.push_back(kWay);
  return FindNode(kWay.iFrom) != nullptr && FindNode(kWay.iTo) != nullptr;
}

const tagProgressNode* QdProgressMap::FindNode(int32_t iId) const {
  const auto found = m_kNodes.find(iId);
  return found != m_kNodes.end() ? &found->second : nullptr;
}

tagProgressNode* QdProgressMap::MutableNode(int32_t iId) {
  const auto found = m_kNodes.find(iId);
  return found != m_kNodes.end() ? &found->second : nullptr;
}

bool QdProgressMap::SetCurrent(int32_t iId, bool bUpdateMarkers) {
  if (iId == m_iCurrent) {
    tagProgressNode* pkNode = MutableNode(iId);
    if (pkNode == nullptr) return false;
    pkNode->byFlags |= tagProgressNode::Visited | tagProgressNode::Current;
    if (!bUpdateMarkers) return true;
  } else {
    tagProgressNode* pkOld = MutableNode(m_iCurrent);
    if (pkOld == nullptr) return false;
    pkOld->byFlags ^= tagProgressNode::Current;
    tagProgressNode* pkNew = MutableNode(iId);
    if (pkNew == nullptr) return false;
    pkNew->byFlags |= tagProgressNode::Visited | tagProgressNode::Current;
    if (!MarkWay(iId)) return false;
  }
  m_iCurrent = iId;
  return true;
}

bool QdProgressMap::MarkWay(int32_t iId) {
  if (m_kWays.empty()) return true;
  for (tagProgressWay& kWay : m_kWays) {
    const bool bJoins = (kWay.iFrom == m_iCurrent && kWay.iTo == iId) || (kWay.iFrom == iId && kWay.iTo == m_iCurrent);
    if (!bJoins) continue;
    const tagProgressNode* pkA = FindNode(kWay.iFrom);
    const tagProgressNode* pkB = FindNode(kWay.iTo);
    if (pkA == nullptr || pkB == nullptr) return false;
    if ((pkA->byFlags & kMarkedBits) == 0 || (pkB->byFlags & kMarkedBits) == 0) return true;
    kWay.byType |= tagProgressWay::Walked;
    return true;
  }
  return false;
}
