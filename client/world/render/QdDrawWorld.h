#pragma once
// The loaded world as the frame drawers see it: its roots, its fog and view
// distances, and every kind of world content that draws itself in a pass of
// the frame. The world registers itself while a map is loaded; every pass
// does nothing without one.
#include <cstdint>

class NiAVObject;
class NiCamera;
class NiNode;
class NiVisibleArray;
class QdRenderer;

class QdDrawWorld {
 public:
  // The world's content drawn in a pass of its own, in frame order.
  enum Content : int32_t {
    TEXT_BOARDS,       // pending housing text boards rendered into their textures
    EMPORIA_GATE,
    WATER,
    HOUSE,
    OBJECTS,           // world objects' Draw, with the draw-actor filter
    PROJECTILES,
    WORLD_TEXTS,       // balloons, then world texts
    OBJECTS_IMMEDIATE,
    DAMAGE_NUMBERS,    // with the linked planes
    PROJECTILES_SECOND,
    SKILL_AREAS,       // the player's, then the monsters'
    OBJECT_OVERLAYS,   // names and gauges, depth test off
    EFFECTS_RUNTIME,
  };

  static QdDrawWorld* GetInstance() { return ms_pkInstance; }
  static void SetInstance(QdDrawWorld* pkWorld) { ms_pkInstance = pkWorld; }

  virtual ~QdDrawWorld() {
    if (ms_pkInstance == this) ms_pkInstance = nullptr;
  }

  virtual void DrawContent(Content eContent, QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) = 0;
  // The local player's actor prepares its projected shadow; nothing without one.
  virtual void PrepareProjectionShadow() = 0;
  // The spot light's Render; nothing without one.
  virtual void RenderSpotLight(float fTime) = 0;
  // Default frustum, aspect fitted to the back buffer, camera updated.
  virtual void SetupCamera(NiCamera* pkCamera) = 0;
  // The fading objects with the pass's visible array.
  virtual void DrawFadingObjects(QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime,
                                 NiVisibleArray& kVisible) = 0;

  // Named roots; null when the map has none.
  virtual NiNode* GetSkyBoxes() = 0;
  virtual NiAVObject* GetRoomGroup() = 0;
  virtual NiNode* GetStaticNodeRoot() = 0;
  virtual NiNode* GetSelectiveNodeRoot() = 0;
  virtual NiNode* GetDynamicNodeRoot() = 0;
  virtual NiNode* GetSceneRoot() = 0;
  // The trail manager's node, shown only while the projectile pass draws it.
  virtual NiNode* GetTrailRoot() = 0;

  // The fog's end when the world has fog and its far-clip flag is set.
  virtual bool GetFogFarDistance(float& fDistance) const = 0;
  virtual bool UsesViewDistances() const = 0;
  // Levels 0 to 2; another index gives level 0.
  virtual float GetViewDistance(int32_t iLevel) const = 0;
  virtual bool IsFarView() const = 0;

  // The script's answers, asked every frame.
  virtual bool IsDrawBG() = 0;
  virtual bool IsDrawWorldText() = 0;
  virtual bool IsPhysXDebug() const = 0;
  virtual bool IsTriangleDisplayOn() const = 0;
  virtual void SetTriangleTotal(uint32_t uiTotal) = 0;
  virtual uint32_t GetTriangleTotal() const = 0;

  virtual bool ShowsFocusFilter() const = 0;
  virtual void DrawFocusFilter(QdRenderer* pkRenderer) = 0;
  // Debug text and the like over the finished frame.
  virtual void DrawOverlay(QdRenderer* pkRenderer, float fFrameTime) = 0;

 private:
  static inline QdDrawWorld* ms_pkInstance = nullptr;
};
