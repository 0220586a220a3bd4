#pragma once
// The loaded world as the render manager sees it: one of its scenes, which
// draws the world's frames while it is ready and the full-screen world map
// is not shown, and re-applies the graphic options that concern it. The
// world registers itself while a map is loaded.
class QdIScene;

class QdRenderWorld {
 public:
  enum GraphicOption { WORLD_QUALITY, VIEW_DISTANCE, TEXTURE_RES, TEXTURE_FILTERING };

  // The loaded world; null while none is.
  static QdRenderWorld* GetInstance() { return ms_pkInstance; }
  static void SetInstance(QdRenderWorld* pkWorld) { ms_pkInstance = pkWorld; }

  virtual ~QdRenderWorld() {
    if (ms_pkInstance == this) ms_pkInstance = nullptr;
  }

  virtual QdIScene& GetScene() = 0;
  virtual bool IsReady() const = 0;
  virtual bool IsWorldMapShown() const = 0;
  // Reads the option itself and applies it to the world's roots.
  virtual void ApplyGraphicOption(GraphicOption eOption) = 0;

 private:
  static inline QdRenderWorld* ms_pkInstance = nullptr;
};
