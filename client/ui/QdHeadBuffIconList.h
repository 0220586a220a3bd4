#pragma once
// The row of status-effect icons over one actor's head: at most the five
// newest shown, centred on the row's point with the newest leftmost. The
// actor adds icons as effects start, fades them out as they end and sets
// the row's point before each drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/actor/IHeadBuffIconList.h"
#include "engine/system/NiPoint3.h"

class NiCamera;
class NiRenderer;
class QdHeadBuffIcon;

class QdHeadBuffIconList : public IHeadBuffIconList {
 public:
  static constexpr int32_t SHOWN_ICONS = 5;
  static constexpr float ICON_STEP = 11.0f;

  QdHeadBuffIconList();
  ~QdHeadBuffIconList() override;

  // An icon of the effect fades in again (unless it is fading in); a new
  // one is kept only when the effect has an icon.
  void AddIcon(int32_t iEffectNo) override;
  void RemoveIcon(int32_t iEffectNo) override;
  void RemoveAllIcon() override;
  void SetPosition(const NiPoint3& kPosition) override { m_kPosition = kPosition; }
  const NiPoint3& GetPosition() const { return m_kPosition; }
  // Finished icons go; the row is laid out again when any went.
  void Update(float fAccumTime, float fFrameTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera) override;
  const std::vector<std::unique_ptr<QdHeadBuffIcon>>& Icons() const { return m_kIcons; }

 private:
  void LayOut();
  void FadeOutWhere(int32_t iEffectNo, bool bAll, const char* pcFunction);

  NiPoint3 m_kPosition;
  std::vector<std::unique_ptr<QdHeadBuffIcon>> m_kIcons;
};
