// Labels standing in the map (trigger titles), drawn by the scene drawers
// while the script lets world texts show.
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"

namespace {

// Adding and removing both build their entry here, so equal arguments give entries that agree
// field by field.
stWorldText MakeWorldText(const NiPoint3& kPosition, const std::wstring& kText, float fScale, const NiColorA& kColor,
                          const std::wstring& kFontName) {
  stWorldText kMade;
  kMade.kPosition = kPosition;
  kMade.kText = kText;
  kMade.kFontName = kFontName;
  // Asked once per label instead of once per frame: drawing skips a label whose font was missing
  // at this moment.
  kMade.bHasText = QdWorldServices::Get().HasFont(kFontName);
  kMade.fScale = fScale;
  kMade.kColor = kColor;
  return kMade;
}

}  // namespace

void QdWorld::AddWorldText(const NiPoint3& kPosition, const std::wstring& kText, float fScale, const NiColorA& kColor,
                           const std::wstring& kFontName) {
  m_kContWorldText.push_back(MakeWorldText(kPosition, kText, fScale, kColor, kFontName));
}

// Labels have no handle, so a caller repeats the arguments of the add. The first match goes and
// the search ends: a label added twice takes two calls to disappear, and without a match the list
// stays as it is.
void QdWorld::RemoveWorldText(const NiPoint3& kPosition, const std::wstring& kText, float fScale,
                              const NiColorA& kColor, const std::wstring& kFontName) {
  const stWorldText kWanted = MakeWorldText(kPosition, kText, fScale, kColor, kFontName);
  for (auto kIt = m_kContWorldText.begin(); kIt != m_kContWorldText.end(); ++kIt) {
    if (*kIt == kWanted) {
      m_kContWorldText.erase(kIt);
      return;
    }
  }
}

void QdWorld::DrawWorldText(QdRenderer* pkRenderer, NiCamera* pkCamera) {
  for (stWorldText& kText : m_kContWorldText) {
    if (kText.bHasText) QdWorldServices::Get().DrawWorldText(pkRenderer, kText, pkCamera);
  }
}
