#pragma once
// Cracks over the picture: each shows one of three crack textures centred
// at a point of the screen for two seconds, fading out during the second.
// All cracks of one texture are one screen texture's rectangles; the
// interface scene updates and draws them with the interface.
#include <cstdint>
#include <list>

#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

class QdRenderer;

class QdScreenBreak {
 public:
  static constexpr int TEXTURE_COUNT = 3;
  static constexpr int32_t CRACK_SIZE = 512;

  // The three textures, from the effect folder; a file that does not load
  // leaves its screen texture empty.
  void LoadTextures();
  // A crack centred at (x, y), fractions of the screen from the bottom left.
  void AddBreak(float x, float y);
  // Fades and removes the cracks by their age; always true.
  bool Update(float fAccumTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);
  void Clear();
  void Release();

  NiScreenTexture* GetScreenTexture(int iIndex) const { return m_aspScreens[iIndex]; }
  size_t GetBreakCount() const { return m_kBreaks.size(); }

 private:
  struct Break {
    int iTexture;
    uint32_t uiRect;
    uint32_t uiStart;
  };

  NiPointer<NiScreenTexture> m_aspScreens[TEXTURE_COUNT];
  std::list<Break> m_kBreaks;
  float m_fLastTime = 0.0f;
};

extern QdScreenBreak g_kScreenBreak;
