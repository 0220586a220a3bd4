#pragma once
// A small 3D scene a window shows in place of a picture (a character or
// pet preview, an item, a medal): its own camera renders its actors and
// NIF models into a texture of the window's size, drawn like any other UI
// object. Views are filled, turned, zoomed and animated by window code and
// scripts, and rendered again whenever their content changes.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "client/ui/QdUIDrawObject.h"
#include "client/uiscript/UIModelView.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class IActor;
class NiActorManager;
class NiAVObject;
class NiBound;
class NiCamera;
class NiMatrix3;
class NiNode;
class NiRenderTargetGroup;
class NiRenderedTexture;
class NiScreenTexture;
class TiXmlDocument;

class QdUIModel : public QdUIDrawObject, public UIModelView {
 public:
  static constexpr int32_t IDLE_ANIMATION = 1000001;

  // Where the model sits in the frustum (0.5 centres it), an offset added
  // to its radius, and for orthographic cameras the camera height rule (1
  // the model's height, 2 the fitted size, else 0).
  struct FitSettings {
    float centreX = 0.5f;
    float centreY = 0.5f;
    float size = 0.0f;
    uint8_t mode = 0;
  };
  // An actor of the world or a copy of one; only what the view made is
  // shown, hidden, turned or removed from the world by it, and only player
  // copies are advanced with the world. The world owns the actor: the
  // slot keeps its pilot's GUID and reaches the actor only while the
  // pilot registry still has it there.
  struct ActorSlot {
    IActor* actor = nullptr;
    bool owns = false;
    bool madeHere = false;
    Kt::GUID guid;
  };

  // Null without a renderer or when the texture cannot be made.
  static QdUIModel* Create(const POINT2& kSize, bool bUpdateEnabled, bool bOrthographic);
  ~QdUIModel() override;

  // Models. A name already used has its model replaced.
  bool AddActor(const std::string& kName, NiActorManager* pkManager, bool bClone, bool bGlow) override;
  bool AddActorByID(const std::string& kName, const std::string& kID, bool bGlow) override;
  bool AddNIF(const std::string& kName, NiNode* pkNode, bool bClone, bool bFit, bool bGlow) override;
  bool AddPlayerActor(const std::string& kName, IActor* pkSource, bool bCreateCopy, bool bFit) override;
  bool AddPetActor(const std::string& kName, IActor* pkSource, bool bCreateCopy, bool bFit);
  NiActorManager* GetActor(const std::string& kName) const;
  NiNode* GetNIF(const std::string& kName) const;
  IActor* GetPlayerActor(const std::string& kName) const;
  IActor* GetPetActor(const std::string& kName) const;
  bool DelActor(const std::string& kName);
  bool DelNIF(const std::string& kName) override;
  bool DelPlayerActor(const std::string& kName);
  bool DelPetActor(const std::string& kName);
  void Clear() override;

  // Animation.
  bool SetTargetAnimation(const std::string& kName, int32_t iSequence) override;
  bool IsAnimationDone(const std::string& kName) override;
  void StartNIFAnimation(const std::string& kName) override;
  bool DoPetAction(const std::string& kName, const std::string& kAction);
  // The "ANIMATION" of the named slot item of an actor definition; 0 when
  // there is none.
  static int32_t GetSlotAnimation(const std::string& kID, const std::string& kSlot);

  // Turning: every non-zero angle turns about its axis, in the order x, y,
  // z, each turn after the one before; an axis with a limit turns no
  // further than +-limit from where the last camera fit left it.
  void Rotate(float x, float y, float z) override;
  void SetAutoRotate(bool bOn, float x, float y, float z) override;
  void SetRotationLimit(float x, float y, float z) { m_kLimits = NiPoint3(x, y, z); }
  const NiPoint3& RotationAngles() const { return m_kAngles; }
  void FitCamera(NiAVObject* pkNode, const FitSettings& kSettings, float fZoom);
  // Moves the view's NIF models by the distance along the camera's view
  // direction (a negative distance brings them nearer).
  void ShiftModel(float fDistance);

  void SetEnableUpdate(bool bOn) override { m_bUpdateEnabled = bOn; }
  bool IsUpdateEnabled() const { return m_bUpdateEnabled; }
  void SetActorVisible(const std::string& kName, bool bVisible) override;
  void SetModelVisible(const std::string& kName, bool bVisible) override;

  // Every frame the views advance; the texture shows it once rendered.
  bool Update(float fAccumTime, float fFrameTime);
  // Renders every visible model into the texture and places its rectangle
  // at the screen position; inside a frame when called outside one (not
  // presented).
  int32_t Render(QdRenderer* pkRenderer, const POINT2& kPosition);
  // Renders again after a device reset, then draws the texture.
  void Draw(QdRenderer* pkContext) override;
  NiScreenTexture* GetScreenTexture() const override;

  // What the window scripts reach.
  float& CameraZoom() override { return m_fCameraZoom; }
  float& OrthoZoom() override { return m_fOrthoZoom; }
  float ZoomMin() const override { return m_fZoomMin; }
  float ZoomMax() const override { return m_fZoomMax; }
  void SetOrthoZoomMinMax(float fMinimum, float fMaximum) override;
  // Moves the orthographic zoom value by the step, held to the bounds; the
  // camera is left as it is.
  void Zoom(float fStep);
  NiCamera* Camera() override { return m_spCamera; }
  void SetCamera(NiCamera* pkCamera) override;
  POINT2 Size() const override { return POINT2(m_iWidth, m_iHeight); }
  float FitCentreX() const override { return m_kFit.centreX; }
  float FitCentreY() const override { return m_kFit.centreY; }
  float FittedSize() const override { return m_kFit.size; }
  NiAVObject* ActorRoot(const std::string& kName) override;
  NiNode* NIF(const std::string& kName) override { return GetNIF(kName); }

  NiRenderedTexture* RenderedTexture() const;

  // The bound of a model from its geometry, not the cached one.
  static NiBound ModelBound(NiAVObject* pkObject);

 private:
  QdUIModel(int32_t iWidth, int32_t iHeight);
  bool Init(bool bOrthographic);
  void ResetModelTransform(NiAVObject* pkNode, bool bFit);
  static void StandAtOrigin(NiAVObject* pkRoot);
  void PlaceCamera(NiAVObject* pkNode, const NiPoint3& kDirection, const NiPoint3& kOffset);
  bool AddActorCopy(std::map<std::string, ActorSlot>& kTable, const std::string& kName, IActor* pkSource,
                    bool bCreateCopy, bool bFit, bool bPet);
  bool DelSlot(std::map<std::string, ActorSlot>& kTable, const std::string& kName);
  void DrawSlots(const std::map<std::string, ActorSlot>& kTable, bool bPets);
  bool IsHidden(const std::list<std::string>& kHidden, const std::string& kName) const;
  static IActor* LiveActor(const ActorSlot& kSlot);

  std::map<std::string, NiPointer<NiActorManager>> m_kActors;
  std::map<std::string, int32_t> m_kAnimations;
  std::map<std::string, ActorSlot> m_kPlayers;
  std::map<std::string, ActorSlot> m_kPets;
  std::map<std::string, NiPointer<NiNode>> m_kNIFs;
  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiScreenTexture> m_spScreenTexture;
  NiPointer<NiRenderTargetGroup> m_spTarget;
  NiPointer<NiRenderedTexture> m_spTexture;
  const void* m_pvRendererData = nullptr;
  int32_t m_iWidth;
  int32_t m_iHeight;
  float m_fZoomMin = 0.0f;
  float m_fZoomMax = 0.0f;
  float m_fCameraZoom = 0.0f;
  float m_fOrthoZoom = 0.0f;
  bool m_bAutoRotate = false;
  bool m_bUpdateEnabled = true;
  NiPoint3 m_kAutoSpeeds;
  NiPoint3 m_kAngles;
  NiPoint3 m_kLimits;
  std::list<std::string> m_kHiddenNIFs;
  std::list<std::string> m_kHiddenActors;
  FitSettings m_kFit;
};
