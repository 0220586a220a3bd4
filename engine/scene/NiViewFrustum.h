#pragma once
// The view volume of a camera in camera units: the four side distances at
// unit depth (or in units for an orthographic view), near and far.
class NiViewFrustum {
 public:
  NiViewFrustum() = default;
  NiViewFrustum(float fLeft, float fRight, float fTop, float fBottom, float fNear, float fFar, bool bOrtho)
      : m_fLeft(fLeft),
        m_fRight(fRight),
        m_fTop(fTop),
        m_fBottom(fBottom),
        m_fNear(fNear),
        m_fFar(fFar),
        m_bOrtho(bOrtho) {}

  bool GetOrthographic() const { return m_bOrtho; }
  void SetOrthographic(bool bOrtho) { m_bOrtho = bOrtho; }

  // "name = (N=..,F=..,L=..,R=..,T=..,B=..,O=0|1)"
  char* GetDebugString(const char* pcName) const;

  float m_fLeft = 0.0f;
  float m_fRight = 0.0f;
  float m_fTop = 0.0f;
  float m_fBottom = 0.0f;
  float m_fNear = 0.0f;
  float m_fFar = 0.0f;
  bool m_bOrtho = false;
};
