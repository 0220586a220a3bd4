#pragma once
// The world-anchored overlays the UI scene updates and draws under the
// windows, as slots filled by their owners. Update slots run in their
// order with (accumulated time, frame time); draw slots in theirs, later
// covering earlier.
#include <array>
#include <functional>

class NiCamera;
class QdRenderer;

class QdUIOverlays {
 public:
  enum UpdateSlot {
    UPDATE_COMBO_COUNTER,
    UPDATE_SCREEN_BREAK,
    UPDATE_SCREEN_EFFECT,
    UPDATE_ENERGY_GAUGES,
    UPDATE_COMBO_ADVISOR,
    UPDATE_BALLOON_EMOTICONS,
    UPDATE_UI_MODELS,
    UPDATE_SLOT_COUNT
  };
  enum DrawSlot {
    DRAW_QUEST_MARKS,
    DRAW_ENERGY_GAUGES,
    DRAW_PARTY_BALLOONS,
    DRAW_EXPEDITION_BALLOONS,
    DRAW_VENDOR_BALLOONS,
    DRAW_TEXT_BALLOONS,
    DRAW_MARK_BALLOONS,
    DRAW_COMBO_COUNTER,
    DRAW_COMBO_ADVISOR,
    DRAW_BALLOON_EMOTICONS,
    DRAW_SCREEN_BREAK,
    DRAW_SCREEN_EFFECT,
    DRAW_SLOT_COUNT
  };
  using UpdateFn = std::function<void(float fAccumTime, float fFrameTime)>;
  using DrawFn = std::function<void(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime)>;

  void SetUpdate(UpdateSlot eSlot, UpdateFn kFn) { m_akUpdates[eSlot] = std::move(kFn); }
  void SetDraw(DrawSlot eSlot, DrawFn kFn) { m_akDraws[eSlot] = std::move(kFn); }

  void Update(float fAccumTime, float fFrameTime) const {
    for (const UpdateFn& kFn : m_akUpdates)
      if (kFn) kFn(fAccumTime, fFrameTime);
  }
  void Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) const {
    for (const DrawFn& kFn : m_akDraws)
      if (kFn) kFn(pkRenderer, pkCamera, fFrameTime);
  }

 private:
  std::array<UpdateFn, UPDATE_SLOT_COUNT> m_akUpdates;
  std::array<DrawFn, DRAW_SLOT_COUNT> m_akDraws;
};
