#pragma once
// The weather and environment manager (snow, petals and other screen
// elements): one for the program, made on first use and gone at exit; a use
// after that throws "Dead Reference Detected". The frame drawers call its
// two drawings every frame; what is drawn are the environment elements it
// is given, which the status effects keep.
#include <cstdint>
#include <memory>

class NiCamera;
class QdRenderer;

class QdEnvironmentMan {
 public:
  // The active environment elements.
  class Elements {
   public:
    virtual ~Elements() = default;
    // Every element deleted.
    virtual void Clear() = 0;
    // Just before the frame's accumulator finishes.
    virtual void DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) = 0;
    // Among the frame's immediate passes.
    virtual void DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) = 0;
  };

  static QdEnvironmentMan& Instance();

  QdEnvironmentMan() = default;
  virtual ~QdEnvironmentMan();
  QdEnvironmentMan(const QdEnvironmentMan&) = delete;
  QdEnvironmentMan& operator=(const QdEnvironmentMan&) = delete;

  // Owned; replaces (and deletes) the elements held before.
  void SetElements(std::unique_ptr<Elements> pkElements);
  // State -1 and every element deleted; also called at shutdown.
  void Clear();
  int32_t GetState() const { return m_iState; }
  void SetState(int32_t iState) { m_iState = iState; }

  void DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime);
  void DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime);

 private:
  int32_t m_iState = 0;
  std::unique_ptr<Elements> m_pkElements;
};
