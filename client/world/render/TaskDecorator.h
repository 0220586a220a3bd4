#pragma once
// A drawer that wraps another (owned, may be null) and adds work after it;
// everything it does not add is the inner drawer's.
#include "client/world/render/DrawBound.h"

namespace Lumvexa::Renderer {

class TaskDecorator : public DrawBound {
 public:
  explicit TaskDecorator(DrawBound* pkInner) : m_pkInner(pkInner) {}
  ~TaskDecorator() override { delete m_pkInner; }
  TaskDecorator(const TaskDecorator&) = delete;
  TaskDecorator& operator=(const TaskDecorator&) = delete;

  bool Prepare() override { return m_pkInner && m_pkInner->Prepare(); }
  bool Draw(float fFrameTime, const DrawFrameInfo& kInfo) override {
    return m_pkInner && m_pkInner->Draw(fFrameTime, kInfo);
  }
  NiAccumulator* GetAccumulator() override { return m_pkInner ? m_pkInner->GetAccumulator() : nullptr; }
  int32_t GetMode() const override { return m_pkInner ? m_pkInner->GetMode() : -1; }

 protected:
  void DestroyInner() {
    delete m_pkInner;
    m_pkInner = nullptr;
  }

 private:
  DrawBound* m_pkInner;
};

}  // namespace Lumvexa::Renderer
