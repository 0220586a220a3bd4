#pragma once
// Where the frame drawers reach the environment manager (snow, petals and
// other screen elements), which lives in a library above this one: the
// manager hands its drawings in here. One for the program, made on first
// use and gone at exit; a use after that throws "Dead Reference Detected".
#include <memory>

class NiCamera;
class QdRenderer;

class QdEnvironmentDrawing {
 public:
  // The environment manager's side.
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

  static QdEnvironmentDrawing& Instance();

  QdEnvironmentDrawing() = default;
  virtual ~QdEnvironmentDrawing();
  QdEnvironmentDrawing(const QdEnvironmentDrawing&) = delete;
  QdEnvironmentDrawing& operator=(const QdEnvironmentDrawing&) = delete;

  // Owned; replaces (and deletes) the elements held before.
  void SetElements(std::unique_ptr<Elements> pkElements);
  // Every element deleted; also called at shutdown.
  void Clear();

  void DrawFirst(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime);
  void DrawSecond(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime);

 private:
  std::unique_ptr<Elements> m_pkElements;
};
