/*
 * Formats a view frustum as one line of debug text: the caller's name, near and far, the four
 * sides, then the orthographic flag as 0 or 1.
 */
#include "engine/scene/NiViewFrustum.h"

#include <cstring>

#include "engine/system/NiMakeDebugString.h"

char* NiViewFrustum::GetDebugString(const char* pcName) const {
  return NiMakeDebugText(std::strlen(pcName) + 80, "%s = (N=%g,F=%g,L=%g,R=%g,T=%g,B=%g,O=%u)", pcName,
                         static_cast<double>(m_fNear), static_cast<double>(m_fFar), static_cast<double>(m_fLeft),
                         static_cast<double>(m_fRight), static_cast<double>(m_fTop), static_cast<double>(m_fBottom),
                         m_bOrtho ? 1u : 0u);
}
