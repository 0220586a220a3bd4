#pragma once
// The full-screen result screens (mission, boss, expedition) that the
// overlay drawer puts over every world frame, in that order. Each screen
// registers itself in its slot while it lives.
#include <array>

class QdRenderer;

class QdResultScreen {
 public:
  enum Slot { MISSION, BOSS, EXPEDITION, SLOT_COUNT };

  virtual ~QdResultScreen() = default;
  virtual void Draw(QdRenderer* pkRenderer, float fFrameTime) = 0;

  static QdResultScreen*& At(Slot eSlot) { return ms_apkScreens[eSlot]; }
  static void DrawAll(QdRenderer* pkRenderer, float fFrameTime) {
    for (QdResultScreen* pkScreen : ms_apkScreens)
      if (pkScreen) pkScreen->Draw(pkRenderer, fFrameTime);
  }

 private:
  static inline std::array<QdResultScreen*, SLOT_COUNT> ms_apkScreens{};
};
