/*
 * Puts the window's texture on screen as one rectangle, keeping the screen texture between draws
 * and touching its rectangle only when place or size changed.
 */
#include "client/ui/stUIOffscreen.h"

#include "client/ui/Qd2DString.h"

void stUIOffscreen::Draw(QdRenderer* pkContext) {
  if (!renderTexture) return;
  const NiColorA kWhite(1, 1, 1, 1);
  if (!screenTexture) {
    screenTexture = new NiScreenTexture(renderTexture);
    screenTexture->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
    // Starts at the texture's size; the comparison below swaps in the window's size in the same
    // call when the two differ.
    screenTexture->AddScreenRect(static_cast<int16_t>(y), static_cast<int16_t>(x),
                                 static_cast<uint16_t>(renderTexture->GetWidth()),
                                 static_cast<uint16_t>(renderTexture->GetHeight()), 0, 0, kWhite);
  } else {
    // A renderTexture assigned since the last draw takes the place of the one held here.
    screenTexture->GetTexturingProperty()->SetBaseTexture(renderTexture);
  }
  const NiScreenTexture::ScreenRect& kFirst = screenTexture->GetScreenRect(0);
  if (kFirst.m_sPixTop != y || kFirst.m_sPixLeft != x || kFirst.m_usPixWidth != width ||
      kFirst.m_usPixHeight != height) {
    screenTexture->RemoveAllScreenRects();
    screenTexture->AddScreenRect(static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<uint16_t>(width),
                                 static_cast<uint16_t>(height), 0, 0, kWhite);
    // Marks the replaced rectangle as changed for the renderer.
    screenTexture->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  }
  Qd2DString::DrawToRenderer(pkContext, screenTexture, 0, Qd2DString::DrawInfo());
}
