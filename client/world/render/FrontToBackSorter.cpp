/*
 * Gathers accepted objects between Begin and End, ranks them by where their bound centres lie
 * along the camera's view direction and visits them from near to far. End sorts copies in buffers
 * that are kept for later rounds, then lets go of the camera, so each round needs its own Begin.
 */
#include "client/world/render/FrontToBackSorter.h"

#include <utility>

#include "engine/scene/NiCamera.h"

namespace Lumvexa::Renderer::OCuller {

void FrontToBackSorter::Begin(NiCamera* pkCamera) {
  m_kCandidates.clear();
  OnBegin();
  m_pkCamera = pkCamera;
}

void FrontToBackSorter::Add(NiAVObject* pkObject) {
  if (Accept(pkObject, m_pkCamera)) m_kCandidates.push_back(pkObject);
}

void FrontToBackSorter::End() {
  const auto n = static_cast<int32_t>(m_kCandidates.size());
  if (n > 0 && m_pkCamera) {
    // The buffers only grow.
    if (m_kItems.size() < m_kCandidates.size()) {
      m_kItems.resize(m_kCandidates.size());
      m_kKeys.resize(m_kCandidates.size());
    }
    const NiPoint3 kDirection = m_pkCamera->GetWorldDirection();
    for (int32_t i = 0; i < n; ++i) {
      m_kItems[static_cast<size_t>(i)] = m_kCandidates[static_cast<size_t>(i)];
      // The camera position is not subtracted: that would shift all keys by the same amount and
      // leave their order unchanged.
      m_kKeys[static_cast<size_t>(i)] = m_kCandidates[static_cast<size_t>(i)]->GetWorldBound().m_kCenter.Dot(kDirection);
    }
    QuickSort(0, n - 1);
    for (int32_t i = n - 1; i >= 0; --i) Visit(m_kItems[static_cast<size_t>(i)]);
  }
  m_pkCamera = nullptr;
}

void FrontToBackSorter::QuickSort(int32_t l, int32_t r) {
  if (r <= l) return;
  const float a = m_kKeys[static_cast<size_t>(l)];
  const float b = m_kKeys[static_cast<size_t>((l + r) / 2)];
  const float c = m_kKeys[static_cast<size_t>(r)];
  // Median of three: keys 2, 9, 5 give pivot 5 and end up as 9, 5, 2, which End walks backwards.
  const float fPivot = a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b));
  int32_t i = l - 1;
  int32_t j = r + 1;
  for (;;) {
    do --j;
    while (fPivot > m_kKeys[static_cast<size_t>(j)]);
    do ++i;
    while (m_kKeys[static_cast<size_t>(i)] > fPivot);
    if (j <= i) break;
    std::swap(m_kItems[static_cast<size_t>(i)], m_kItems[static_cast<size_t>(j)]);
    std::swap(m_kKeys[static_cast<size_t>(i)], m_kKeys[static_cast<size_t>(j)]);
  }
  if (j == r) {
    QuickSort(l, j - 1);
  } else {
    QuickSort(l, j);
    QuickSort(j + 1, r);
  }
}

}  // namespace Lumvexa::Renderer::OCuller
