/*
 * Keeps one icon per effect, oldest first, and lets each leave only after its fade. Adding appends
 * or revives an icon; removing just starts the fade, and Update later erases what has finished.
 * Any change in the number of icons calls LayOut, which sets offsets and hidden flags for the
 * whole row. Draw passes the row's point on to the icons.
 */
#include "client/ui/QdHeadBuffIconList.h"

#include <algorithm>

#include "client/ui/QdHeadBuffIcon.h"
#include "engine/system/NiLogger.h"

// Constructor and destructor are defined here because unique_ptr needs the complete icon type,
// which the header only declares.
QdHeadBuffIconList::QdHeadBuffIconList() = default;

QdHeadBuffIconList::~QdHeadBuffIconList() = default;

void QdHeadBuffIconList::AddIcon(int32_t iEffectNo) {
  for (auto& spIcon : m_kIcons) {
    if (spIcon && spIcon->GetEffectNo() == iEffectNo) {
      // An icon still fading out is revived in its old place, so the row needs no new layout.
      spIcon->FadeIn();
      return;
    }
  }
  auto spIcon = std::make_unique<QdHeadBuffIcon>(iEffectNo);
  if (spIcon->GetIconNo() == 0) return;
  spIcon->FadeIn();
  m_kIcons.push_back(std::move(spIcon));
  LayOut();
}

void QdHeadBuffIconList::FadeOutWhere(int32_t iEffectNo, bool bAll, const char* pcFunction) {
  for (auto& spIcon : m_kIcons) {
    if (!spIcon) {
      NiLogger(16, "[ASSERT](%s-%d) m_Icons[i]\n", pcFunction, __LINE__);
      continue;
    }
    if (bAll || spIcon->GetEffectNo() == iEffectNo) spIcon->FadeOut();
  }
}

void QdHeadBuffIconList::RemoveIcon(int32_t iEffectNo) {
  FadeOutWhere(iEffectNo, false, "QdHeadBuffIconList::RemoveIcon");
}

void QdHeadBuffIconList::RemoveAllIcon() { FadeOutWhere(0, true, "QdHeadBuffIconList::RemoveAllIcon"); }

// Counted from the newest: the five newest stand in a row centred on the
// point, newest leftmost; older ones are hidden.
void QdHeadBuffIconList::LayOut() {
  const auto iCount = static_cast<int32_t>(m_kIcons.size());
  const int32_t iShown = std::min(iCount, SHOWN_ICONS);
  for (int32_t i = 0; i < iCount; ++i) {
    // The vector ends with the newest icon, so i = 0 reads the last element.
    QdHeadBuffIcon* pkIcon = m_kIcons[static_cast<size_t>(iCount - 1 - i)].get();
    if (!pkIcon) continue;
    pkIcon->SetHidden(i >= SHOWN_ICONS);
    // Three icons get -11, 0 and 11. With seven, the five newest get -22 to 22 and the two oldest
    // are hidden. Icons fading out still hold their place.
    if (i < iShown)
      pkIcon->SetXOffset(static_cast<float>(i) * ICON_STEP - ICON_STEP * static_cast<float>(iShown - 1) / 2.0f);
  }
}

void QdHeadBuffIconList::Update(float fAccumTime, float) {
  bool bRemoved = false;
  for (auto kIt = m_kIcons.begin(); kIt != m_kIcons.end();) {
    if (*kIt) (*kIt)->Update(fAccumTime);
    if (*kIt && (*kIt)->GetState() == QdHeadBuffIcon::FINISHED) {
      // erase returns the next element, so the iterator advances only in the other branch.
      kIt = m_kIcons.erase(kIt);
      bRemoved = true;
    } else {
      ++kIt;
    }
  }
  // One layout after the loop closes the gaps and brings hidden older icons into view.
  if (bRemoved) LayOut();
}

void QdHeadBuffIconList::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera) {
  for (auto& spIcon : m_kIcons) {
    if (!spIcon) continue;
    spIcon->SetPosition(m_kPosition);
    spIcon->Draw(pkRenderer, pkCamera);
  }
}
