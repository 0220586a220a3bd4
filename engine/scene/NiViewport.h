#pragma once
// The part of a render target a camera draws into, in fractions of the
// target with the origin at the bottom left.
class NiViewport {
 public:
  NiViewport() = default;
  NiViewport(float fLeft, float fRight, float fTop, float fBottom)
      : m_fLeft(fLeft), m_fRight(fRight), m_fTop(fTop), m_fBottom(fBottom) {}

  bool operator==(const NiViewport& kPort) const {
    return m_fLeft == kPort.m_fLeft && m_fRight == kPort.m_fRight && m_fTop == kPort.m_fTop &&
           m_fBottom == kPort.m_fBottom;
  }

  float m_fLeft = 0.0f;
  float m_fRight = 0.0f;
  float m_fTop = 0.0f;
  float m_fBottom = 0.0f;
};
