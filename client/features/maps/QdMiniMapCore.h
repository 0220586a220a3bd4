#pragma once
// The drawing core of every minimap kind: one map image inside a rectangle
// of the screen, the camera that projects world positions onto it, the zoom
// and the view centre, and the icons placed on it by GUID. The icon textures
// and icon types are shared by every minimap, read once from
// "MiniMapIconInfo.xml". All icons of one texture are quads of one batch, so
// a minimap draws in one call per icon texture plus one for the map; a quad
// once made is reused by its record and hidden by collapsing it.
//
// The kinds decide which objects get which icon (Update) and how the map
// follows the player (UpdateCentre).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "client/ui/QdMiniMapBase.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class TiXmlElement;

class QdMiniMapCore : public QdMiniMapBase {
 public:
  static constexpr float DEFAULT_LIMIT_ZOOM_FACTOR = 0.8f;

  struct SIconTexture {
    NiPointer<NiScreenElements> spBatch;
    uint32_t uiIconW = 0;
    uint32_t uiIconH = 0;
    uint32_t uiU = 0;
    uint32_t uiV = 0;
  };
  struct SIconType {
    int32_t iType = 0;
    int16_t sIndex = -1;
    int32_t iIcon = -1;
    SIconTexture kTexture;
    POINT2 kUV;
  };
  struct SIcon {
    bool bChanged = true;
    POINT2 kOrigin;
    NiPoint3 kWorld;
    float fRotation = 0.0f;
    Kt::GUID kOwn;
    Kt::GUID kLinked;
    int32_t iType = 0;
    bool bAnimated = false;
    int32_t iTextureID = -1;
    POINT2 kIconSize;
    POINT2 kUV;
    NiScreenElements* pkBatch = nullptr;  // not owned
    int32_t iPolygon = -1;
  };
  struct SAnimation {
    int32_t iColumns = 0;
    int32_t iRows = 0;
    float fFrameTime = 0.0f;
    float fLastChange = 0.0f;
    int32_t iFrame = 0;
    int32_t iFrameCount = 0;
  };
  // An icon's place on the screen, cut to the minimap, and what was cut.
  struct SIconRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t iClipLeft = 0, iClipTop = 0, iClipRight = 0, iClipBottom = 0;
  };

  QdMiniMapCore() = default;
  ~QdMiniMapCore() override;

  // The shared tables; true when filled now or before, false when the file
  // cannot be read.
  static bool ParseMiniMapIconXml();
  static bool ParseMiniMapIconElement(const TiXmlElement* pkRoot);
  static void ReleaseIconTables();
  static bool AddMapIconTex(const std::string& kPath, NiPointer<NiScreenElements>& spBatch);
  static bool GetIconInfo(int32_t iType, POINT2& kUV, int32_t& iTextureID, POINT2& kIconSize,
                          NiScreenElements*& pkBatch);
  static POINT2 GetIconSize(int32_t iTextureID);
  static const std::map<int32_t, SIconTexture>& IconTextures() { return s_kIconTextures; }
  static const std::map<int32_t, SIconType>& IconTypes() { return s_kIconTypes; }

  bool SetMapTexture(const std::string& kPath);
  // Visibility of the view point (x, y in 0..1, y upwards) on the visible
  // square; the texture point is written either way.
  bool ViewPtToScreenPt(const NiPoint2& kView, NiPoint2& kUV) const;
  virtual POINT2 ToWindowPt(const POINT2& kOrigin, const NiPoint2& kUV) const;
  // 0 outside, 1 cut at an edge, 2 wholly inside.
  int32_t GetIconRect(SIconRect& kRect, const POINT2& kOrigin, const POINT2& kCentre, int32_t iWidth,
                      int32_t iHeight) const;
  bool addMiniMapIcon(const POINT2& kOrigin, const POINT2& kCentre, const POINT2& kUV, SIcon& kIcon, float fScale,
                      int32_t iIndex, float fRotation) const;
  // (0, 0) without a position or camera, or off the visible square.
  POINT2 ObjectToWindowPt(const NiPoint3* pkPosition, const POINT2& kOrigin) const;

  void Zoom(float fDelta) override;
  void SetShow(bool bShow);
  void RemoveIcon(const Kt::GUID& kGuid);
  void RefreshIcon(const Kt::GUID& kGuid);
  void PrepareDraw(QdRenderer* pkRenderer, const POINT2& kOrigin);
  void Draw(QdRenderer* pkRenderer) override;
  virtual void Clear();
  void ClampCentre();
  virtual void UpdateCentre() { ClampCentre(); }
  virtual void Update(QdRenderer* pkRenderer, float fScreenW, float fScreenH, const POINT2& kOrigin) = 0;

  // The UI scene's side.
  void PrepareImage(QdRenderer* pkRenderer, const POINT2& kLocation) override { PrepareDraw(pkRenderer, kLocation); }
  void Release() override { Clear(); }
  // Not drawn this frame: the icon batches are shared, so its quads would
  // stay on the screen in every other minimap's draw. They collapse until
  // it is drawn again, which places them afresh.
  void Close() override;
  void QueueIconRemoval(const Kt::GUID& kUnit) override { RemoveIcon(kUnit); }
  void Refresh(int32_t, int32_t) override { UpdateCentre(); }

  bool IsInitialised() const { return m_bInitialised; }
  float GetZoomFactor() const override { return m_fZoomFactor; }
  void SetZoomFactor(float fZoom) { m_fZoomFactor = fZoom; }
  const NiPoint2& GetCentre() const { return m_kCentre; }
  void SetCentre(const NiPoint2& kCentre) { m_kCentre = kCentre; }
  float GetAspect() const { return m_fAspect; }
  int32_t GetVerticalOffset() const { return m_iVerticalOffset; }
  NiScreenElements* GetMapImage() const { return m_spMapImage; }
  const std::map<Kt::GUID, SIcon>& GetIcons() const { return m_kIcons; }

 protected:
  void SetCamera(NiCamera* pkCamera) { m_spCamera = pkCamera; }
  NiCamera* GetCamera() const { return m_spCamera; }
  void SetInitialised(bool bInitialised) { m_bInitialised = bInitialised; }
  // A new map: every quad back to its batch, the icons and pending removals
  // forgotten, then the picture and the icon file; false when either fails.
  bool LoadMap(const std::string& kImage);
  // The world position on the visible square; false off it or when it
  // cannot be projected.
  bool ProjectToView(const NiPoint3& kWorld, NiPoint2& kView) const;
  std::map<Kt::GUID, SIcon>& Icons() { return m_kIcons; }
  std::map<int32_t, SAnimation>& Animations() { return m_kAnimations; }
  static void CollapseIcon(const SIcon& kIcon);
  // Returns every icon's quad to its batch and forgets the icons.
  void RemoveAllIcons();
  float m_fTextureW = 0.0f;
  float m_fTextureH = 0.0f;

 private:
  static std::map<int32_t, SIconTexture> s_kIconTextures;
  static std::map<int32_t, SIconType> s_kIconTypes;

  bool m_bInitialised = false;
  bool m_bCollapsed = false;
  float m_fZoomFactor = 0.5f;
  std::recursive_mutex m_kIconLock;
  NiPointer<NiCamera> m_spCamera;
  float m_fAspect = 0.75f;
  NiPoint2 m_kCentre{0.5f, 0.5f};
  int32_t m_iVerticalOffset = 0;
  NiPointer<NiScreenElements> m_spMapImage;
  std::map<int32_t, SAnimation> m_kAnimations;
  NiPointer<NiTexture> m_spMapTexture;
  std::map<Kt::GUID, SIcon> m_kIcons;
  std::vector<Kt::GUID> m_kRemovals;
};
