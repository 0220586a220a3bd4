#pragma once
// What the engine measures of the machine at start-up; it exists between
// engine start-up and shut-down.
#include "engine/system/NiMemObject.h"

class NiSystemDescription : public NiMemObject {
 public:
  NiSystemDescription();

  unsigned int GetProcessorCount() const { return m_uiProcessorCount; }
  // Performance-counter ticks per second.
  float GetPerformanceCounterHz() const { return m_fPerformanceCounterHz; }

  // Null outside engine start-up.
  static const NiSystemDescription* Get();
  static void Create();
  static void Destroy();

 private:
  unsigned int m_uiProcessorCount;
  float m_fPerformanceCounterHz;
};
