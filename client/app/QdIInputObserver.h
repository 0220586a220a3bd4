#pragma once
// A receiver of input events, asked in order of priority (a smaller number
// first); it answers whether it consumed the event.
#include <cstdint>

class QdInput;

class QdIInputObserver {
 public:
  explicit QdIInputObserver(uint32_t uiPriority) : m_uiPriority(uiPriority) {}
  virtual ~QdIInputObserver() = 0;
  virtual bool ProcessInput(QdInput* pkInput) = 0;

  uint32_t GetPriority() const { return m_uiPriority; }

 private:
  uint32_t m_uiPriority;
};

inline QdIInputObserver::~QdIInputObserver() = default;
