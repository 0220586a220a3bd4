#pragma once
// The UI model views of the program by name; it owns them. Windows make a
// view once with their size, fill it, render it when its picture changes
// and queue it for drawing every frame they show it.
#include <map>
#include <memory>
#include <string>

#include "base/util/POINT2.h"

class QdRenderer;
class QdUIModel;

class QdUIModelContainer {
 public:
  static QdUIModelContainer& Instance();

  QdUIModel* FindUIModel(const std::string& kName) const;
  // An existing view only takes the update switch; a new one is made with
  // the size.
  bool InitRenderModel(const std::string& kName, const POINT2& kSize, bool bUpdateEnabled, bool bOrthographic);
  // Renders the view at the position and queues it on the UI scene's draw
  // list; false for an unknown name.
  bool RenderModel(const std::string& kName, QdRenderer* pkRenderer, const POINT2& kPosition);
  void DelRenderModel(const std::string& kName);
  // Queues the view for this frame (nothing while a movie plays).
  void AddToDrawList(const std::string& kName);
  void UpdateAll(float fAccumTime, float fFrameTime);
  void Clear();
  size_t Count() const { return m_kViews.size(); }

 private:
  std::map<std::string, std::unique_ptr<QdUIModel>> m_kViews;
};
