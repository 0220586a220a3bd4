/*
 * Keeps a balloon's text lines in a map by slot and owns them. AddText takes over any text that is
 * not null, GetText only lends it, and RemoveText and the destructor delete it. The framed
 * balloons' calls do nothing here or return a zero point until a derived class overrides them.
 */
#include "client/ui/QdBalloon.h"

#include "client/ui/Qd2DString.h"

QdBalloon::QdBalloon() : m_kGuid(Kt::GUID::Create()) {}

QdBalloon::~QdBalloon() {
  for (auto& kEntry : m_kTexts) delete kEntry.second.text;
}

void QdBalloon::Expire(int32_t) { m_bEnabled = false; }

void QdBalloon::SetText(int32_t, const std::wstring&, int32_t, bool) {}

void QdBalloon::SetScreenPos(int32_t, int32_t) {}

POINT2 QdBalloon::GetTotalSize() const { return POINT2(0, 0); }

POINT2 QdBalloon::GetTextOrigin() const { return POINT2(0, 0); }

int32_t QdBalloon::AddText(int32_t iSlot, Qd2DString* pkText, const NiPoint3& kOffset, const NiColorA& kColour,
                           const NiColorA& kOutlineColour, bool bOutline, float fScale) {
  if (!pkText) return E_FAIL_RESULT;
  const TextEntry kEntry{kColour, kOutlineColour, kOffset, bOutline, fScale, pkText};
  const auto kFound = m_kTexts.find(iSlot);
  if (kFound == m_kTexts.end()) {
    m_kTexts.emplace(iSlot, kEntry);
    return 0;
  }
  // Passing the slot's present text again just changes its colours, offset and scale; deleting it
  // would leave the new entry with a dangling pointer. One text must not sit in two slots, as each
  // would delete it.
  if (kFound->second.text != pkText) delete kFound->second.text;
  kFound->second = kEntry;
  return 1;
}

Qd2DString* QdBalloon::GetText(int32_t iSlot) const {
  const auto kFound = m_kTexts.find(iSlot);
  return kFound == m_kTexts.end() ? nullptr : kFound->second.text;
}

int32_t QdBalloon::RemoveText(int32_t iSlot) {
  const auto kFound = m_kTexts.find(iSlot);
  if (kFound == m_kTexts.end()) return E_FAIL_RESULT;
  delete kFound->second.text;
  m_kTexts.erase(kFound);
  return 0;
}

void QdBalloon::DrawTexts(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kBase) {
  for (auto& kSlot : m_kTexts) {
    const TextEntry& kEntry = kSlot.second;
    const NiPoint3 kPoint(kBase.x + kEntry.offset.x, kBase.y + kEntry.offset.y, kBase.z + kEntry.offset.z);
    if (IsWorldSpace()) {
      kEntry.text->Draw3D(pkRenderer, kPoint, pkCamera, kEntry.colour, kEntry.scale, false, 0);
    } else {
      // On the screen the z part is unused and fractions of a pixel are cut off.
      kEntry.text->Draw(pkRenderer, static_cast<int32_t>(kPoint.x), static_cast<int32_t>(kPoint.y), kEntry.colour,
                        kEntry.outlineColour, kEntry.outline, 0);
    }
  }
}
