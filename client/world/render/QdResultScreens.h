#pragma once
// The full-screen result screens (mission, boss, expedition) that the
// overlay drawer puts over every world frame, in that order, and that the
// interface, the scripts and the world's clicks ask about. Each screen
// registers itself in its slot while it lives.
#include <array>
#include <cstdint>

class QdRenderer;

class QdResultScreen {
 public:
  enum Slot { MISSION, BOSS, EXPEDITION, SLOT_COUNT };

  virtual ~QdResultScreen() = default;
  virtual void Draw(QdRenderer* pkRenderer, float fFrameTime) = 0;
  // One frame of the screen's sequence, from the world's update; false when
  // it did not run. A screen without a sequence of its own runs none.
  virtual bool Update(float /*fAccumTime*/, float /*fFrameTime*/) { return false; }
  // The screen's step; 0 while it shows nothing.
  virtual int32_t GetState() const = 0;
  virtual void SetState(int32_t iState) = 0;
  // The world time the state was entered.
  virtual void SetStateTime(float fSeconds) = 0;
  // Starts the screen from its first state; false when the ground has no
  // result screen of its kind.
  virtual bool Start() = 0;
  // A click in the world (event 1001) or a move over it; only the boss
  // screen's cubes take it.
  virtual void OnBoxClick(int32_t /*iEventCode*/) {}
  // The player's skip of the timed reveal, and of the bonuses; only the
  // mission screen has them.
  virtual void Skip() {}
  virtual void StopBonuses() {}

  static QdResultScreen*& At(Slot eSlot) { return ms_apkScreens[eSlot]; }
  // The slot's state; 0 before the screen registers.
  static int32_t StateOf(Slot eSlot) { return ms_apkScreens[eSlot] ? ms_apkScreens[eSlot]->GetState() : 0; }
  static void UpdateAll(float fAccumTime, float fFrameTime) {
    for (QdResultScreen* pkScreen : ms_apkScreens)
      if (pkScreen) pkScreen->Update(fAccumTime, fFrameTime);
  }
  static void DrawAll(QdRenderer* pkRenderer, float fFrameTime) {
    for (QdResultScreen* pkScreen : ms_apkScreens)
      if (pkScreen) pkScreen->Draw(pkRenderer, fFrameTime);
  }

 private:
  static inline std::array<QdResultScreen*, SLOT_COUNT> ms_apkScreens{};
};
