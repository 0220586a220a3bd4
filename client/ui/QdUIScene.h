#pragma once
// The one UI scene: the game's side of the window library. It implements
// the library's drawing, image, text-table and hot-key back-ends, reads the
// UI description, routes input to the windows, and every frame turns the
// windows into pooled draw objects and draws them over the world.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "base/util/POINT3INT.h"
#include "client/ui/QdCursour.h"
#include "client/ui/QdUIDrawList.h"
#include "client/ui/QdUIOverlays.h"
#include "client/ui/QdUIPool.h"
#include "client/world/render/QdIScene.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "xui/manager/CXUI_TextTable_Base.h"
#include "xui/base/SUVInfo.h"
#include "xui/base/tagIconRecord.h"
#include "xui/text/tagStyleProperty.h"

class NiColorA;
class Qd2DString;
class NiSourceTexture;
class NiTexture;
class QdBalloon;
class QdMiniMapBase;
class QdUIDrawObject;
class QdUIRenderedSpriteObject;
class QdUIServices;
class QdUISpriteObject;
class QdUISpritePoolObject;
class QdUITextPoolObject;
class QdUIUVSpriteObject;
class QdUIXmlSource;
class TiXmlDocument;
class TiXmlElement;
struct QdMiniMapData;
struct QdUIInputEvent;
class QdInput;
struct stUIOffscreen;

namespace XUI {
class CXUI_Cursor;
class CXUI_Wnd;
struct SDrawRecord;
}  // namespace XUI

// A window that closes through its script once the player walks out of range.
class tagUIActinByDist {
 public:
  tagUIActinByDist() = default;
  tagUIActinByDist(float fRange, const NiPoint3& kPosition, const std::wstring& kScript, const std::wstring& kWindow)
      : m_fRange(fRange), m_kPosition(kPosition), m_kScript(kScript), m_kWindow(kWindow) {}
  virtual ~tagUIActinByDist() = default;

  // True when the entry is to go.
  virtual bool Check(const NiPoint3& kPlayer);
  void MarkDone() { m_bDone = true; }

 private:
  float m_fRange = 0.0f;
  NiPoint3 m_kPosition;
  std::wstring m_kScript;
  std::wstring m_kWindow;
  bool m_bDone = false;
};

class QdUIScene : public QdIScene,
                  public XUI::CXUI_Renderer_Base,
                  public XUI::CXUI_Resource_Manager_Base,
                  public XUI::CXUI_TextTable_Base,
                  public XUI::CXUI_HotKeyModifier {
 public:
  // Process-wide: 3 draws everything, 0 hides the UI.
  static int32_t& DrawLevel();
  // Process-wide: the Tab key's toggle, true at start.
  static bool& TabSwitch();

  QdUIScene();
  ~QdUIScene() override;

  // Services of the client and the source of XML files; both stay the
  // caller's.
  void SetServices(QdUIServices* pkServices);
  QdUIServices& Services() const { return *m_pkServices; }
  void SetXmlSource(QdUIXmlSource* pkSource) { m_pkXmlSource = pkSource; }
  QdUIOverlays& Overlays() { return m_kOverlays; }

  // Set-up and the UI description.
  bool Initialize();
  bool ParseXml(const TiXmlNode* pkNode, void* pvArg, bool bFlag) override;
  // Releases what the scene owns and takes its back-ends out of the window
  // library, whose windows may outlive it.
  void Terminate();
  // A game window class for the layout element of the name; the window
  // library takes it when the first UI document sets it up.
  static void AddWindowClass(const std::wstring& kElement, std::unique_ptr<XUI::CXUI_Wnd> spPrototype);
  using KeyHook = bool (*)(int32_t iKeyIndex, int32_t iMessage);
  void SetKeyHook(KeyHook pfnHook);
  const std::map<int32_t, std::string>& SlotScripts() const { return m_kSlotScriptMap; }

  // Every frame.
  bool Update(float fAccumTime, float fFrameTime) override;
  void Draw(QdRenderer* pkRenderer, float fFrameTime) override { DrawUI(pkRenderer, fFrameTime); }
  bool IsWindowLayer() const override { return true; }
  void DrawUI(QdRenderer* pkRenderer, float fFrameTime);
  void SetUseOffscreen(bool bUse);
  bool UseOffscreen() const { return m_bUseOffscreen; }
  QdCursour& Cursor() { return m_kCursor; }

  // Layouts, reset and image tables.
  bool LoadUIPath(const std::string& kFile);
  void ResetUI();
  bool ParseXmlForLoadingImg(const std::string& kFile);
  bool ParseXmlForMission(const std::string& kFile);
  const char* GetLoadingImage(int32_t iFirstKey, int32_t iKindCode, int32_t iSecondKey, bool bUseKind9,
                              int32_t iThirdKey);
  void GetAllLoadingImageNames(std::list<std::string>& kOut) const;
  std::string GetMissionImagePath(int32_t iMission) const;
  static int32_t LoadingKindOf(int32_t iKindCode);

  // Input. The window layer takes its events from the window's messages as
  // QdUIInputEvent; the input manager's events pass it by.
  // Input events of the input managers, as window-layer events.
  bool ProcessInput(QdInput* pkInput) override;
  bool ProcessInput(const QdUIInputEvent& kEvent);
  bool IsKeyDown(int32_t iKeyIndex) const;
  bool TabToggle() const { return m_bTabToggle; }

  // Hooks of the window library.
  static bool ScriptCallback(const std::string& kScript, XUI::CXUI_Wnd* pkWindow);
  static bool OnDropIconToNowhere(XUI::CXUI_Cursor* pkCursor, POINT2* pkPoint, XUI::tagIconRecord* pkIcon,
                                  int32_t iLeft, int32_t iRight);
  static bool OnTextLinkClick(XUI::CXUI_Wnd* pkWindow, int32_t iButton, const std::wstring& kText,
                              const XUI::StylePropertyList& kParts, bool bDoubleClick);
  static int32_t TranslateKey(int32_t iKeyCode);
  static void OnUniqueWindowError(XUI::CXUI_Wnd* pkWindow, const std::wstring& kKind);
  // How far the player walks before a window bound to a place runs its
  // script.
  static constexpr float POSITION_BOUND_RANGE = 160.0f;
  bool RegistPositionBoundWnd(const std::wstring& kWindow, const std::wstring& kScript, const NiPoint3& kPosition,
                              float fRange);
  // At the player's place, for 160 units; false without a player.
  bool RegistPositionBoundWnd(const std::wstring& kWindow, const std::wstring& kScript);
  bool MarkPositionBoundWndDone(const std::wstring& kWindow);
  void ClearPositionBoundWnds() { m_kPositionBoundWndMap.clear(); }
  size_t PositionBoundWndCount() const { return m_kPositionBoundWndMap.size(); }
  void OnDeviceReset();

  // Minimaps placed in windows; the scene owns them. The factory makes the
  // always-on kind when a window asks for a minimap without giving one.
  using MiniMapFactory = std::function<QdMiniMapBase*()>;
  void SetMiniMapFactory(MiniMapFactory kFactory) { m_kMiniMapFactory = std::move(kFactory); }
  bool AddMiniMap(const std::string& kName, const POINT2& kSize, const POINT2& kLocation, QdMiniMapBase* pkMiniMap);
  QdMiniMapBase* FindMiniMap(const std::string& kName) const;
  bool DrawMiniMap(const std::string& kName, const POINT2& kLocation);
  bool DrawMiniMapUI(const std::string& kName, XUI::CXUI_Wnd* pkWindow);
  bool SetMiniMapTriggerIcon(const std::string& kName, XUI::CXUI_Wnd* pkTarget, const POINT2& kOrigin);
  bool SetShowMiniMap(const std::string& kName, bool bShow);
  bool CloseMiniMap(const std::string& kName);
  int32_t CloneMiniMap(const std::string& kName, const std::string& kSource, const POINT2& kSize) const;
  bool QueueMiniMapIconRemoval(const Kt::GUID& kUnit, const std::string& kName);
  void ReleaseAllMiniMaps();
  void MarkAllMiniMapsDirty();
  void RefreshAllMiniMaps();
  void SetMapDataToAll(const QdMiniMapData& kData);
  bool SetMapData(const std::string& kName, const QdMiniMapData& kData);
  void RefreshMiniMaps(bool bReleaseFirst);
  // The minimaps no window drew since the last frame are closed: their
  // icons share batches with the drawn ones.
  void CloseUndrawnMiniMaps();
  void UpdateQuest();

  // Draw list.
  void AddDrawObject(QdUIDrawObject* pkObject, bool bAtFront);
  void RemoveDrawObject(QdUIDrawObject* pkObject) { m_kDrawList.Remove(pkObject); }
  void ClearDrawList() { m_kDrawList.Clear(); }
  const QdUIDrawList& GetDrawList() const { return m_kDrawList; }
  QdUIDrawObject* CreateStaticFormObject(int32_t iValue);
  bool QueueStaticFormObject(QdUIDrawObject* pkHandle, const XUI::SDrawRecord& kRecord, int32_t iUnused);
  bool DeleteDrawObject(QdUIDrawObject*& pkHandle);
  void ReleaseOffscreenTextures();
  size_t OffscreenCount() const { return m_kOffscreenMap.size(); }
  stUIOffscreen* FindOffscreen(const std::wstring& kWindow) const;

  // Drawing back-end of the window library.
  bool VRenderText(const XUI::STextDrawRecord& kRecord) override;
  bool VRenderSprite(XUI::ResourceHandle& kImage, int32_t& iIndex, const XUI::SDrawRecord& kRecord,
                   bool bQueue) override;
  bool VRenderOffscreen(void*& pvForm) override;
  bool VUpdateSprite(XUI::ResourceHandle& kOwner, XUI::ResourceHandle& kImage, int32_t& iIndex,
                     const XUI::SDrawRecord& kRecord) override;
  bool VInvalidateTarget(XUI::ResourceHandle& kTarget, int32_t iUnused) override;
  bool VInvalidateTarget(XUI::ResourceHandle& kTarget) override;
  bool VRenderListToTarget(XUI::ResourceHandle& kTarget, const XUI::CXUI_Renderer_Base::DrawList& kList, bool bClear) override;
  bool VRenderArrayToTarget(XUI::ResourceHandle& kTarget, const XUI::ResourceHandle* pkObjects, int32_t iCount,
                            bool bClear) override;
  static void SetUIRenderState(QdRenderer* pkContext);

  // Image back-end of the window library.
  bool VPrepareResource(const std::wstring& kPath) override;
  XUI::ResourceHandle VCreateResource(const std::wstring& kPath) override;
  XUI::ResourceHandle VCreateIconResource(const XUI::SIconRect& kIcon) override;
  bool VReleaseResource(XUI::ResourceHandle& kHandle) override;
  XUI::ResourceHandle VCreateOffscreen(POINT2 kSize, int32_t iIdentifier, uint32_t uiColor, float fAlpha) override;
  bool VReleaseIconResource(XUI::ResourceHandle& kHandle) override;
  std::wstring VText(int32_t iNumber) override;

  // Icon sheets of the resource table.
  using IconRowLookup = std::function<bool(int32_t iResourceNo, std::wstring& kPath, XUI::SUVInfo& kCells)>;
  using ItemIconLookup = std::function<bool(int32_t iItemNo, int32_t& iResourceNo)>;
  void SetIconLookups(IconRowLookup kRows, ItemIconLookup kItems);
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  bool AddIconRsc(int32_t iResourceNo, const std::wstring& kPath, const XUI::SUVInfo& kCells);
  bool AddIconRscByNo(int32_t iResourceNo);
  QdUIUVSpriteObject* GetIconTexture(int32_t iItemNo);
  // The icon row of an item: its sheet's path and cells, loaded or not.
  bool ItemIconRow(int32_t iItemNo, std::wstring& kPath, XUI::SUVInfo& kCells) const;
  void RenderIcon(int32_t iResourceNo, const POINT2& kPosition, bool bLarge, uint16_t usWidth, uint16_t usHeight,
                  bool bGray);
  void RenderIcon(int32_t iResourceNo, const XUI::SDrawRecord& kRecord);
  bool GetIconUV(int32_t iResourceNo, bool bLarge, uint16_t usWidth, uint16_t usHeight, NiTexture*& pkTexture,
                 float& fU, float& fV, float& fWidth, float& fHeight);
  size_t TextPoolSize() const { return m_kTextPool.Size(); }
  size_t TextPoolFree() const { return m_kTextPool.FreeCount(); }
  size_t IconPoolSize(int32_t iResourceNo) const;
  size_t CreatedScreenTextureCount() const { return m_kScreenTextureList.size(); }

  // Input-method overlay: its four balloons (name, candidates, reading,
  // composition) come from the factory given.
  using ImeBalloonFactory = std::function<QdBalloon*()>;
  void SetImeBalloons(const ImeBalloonFactory& kFactory);
  void DrawImeOverlay(QdRenderer* pkContext, float fFrameTime);
  void DrawCandidateLine(QdRenderer* pkContext, int32_t x, int32_t y);
  void DrawCandidateList(QdRenderer* pkContext, int32_t x, int32_t y, const std::wstring& kComposition);
  void FillRect(QdRenderer* pkContext, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight,
                const NiColorA& kColor);
  NiScreenTexture* FillTexture() const { return m_spFillTexture; }

 private:
  struct MissionImage {
    int32_t mission = 0;
    std::string path;
    std::string extension;
  };

  bool ParseElement(const TiXmlElement& kElement);
  void ReleaseOwned();
  bool SetUpWindowLibrary();
  void ReadMouseSettings();
  bool ParseFont(const TiXmlElement& kElement);
  void ParseInputSlots(const TiXmlElement& kElement);
  bool LoadXmlDocument(TiXmlDocument& kDocument, const std::string& kFile);
  void RunOffscreenPass(QdRenderer* pkRenderer);
  void DrawDebugText(QdRenderer* pkRenderer);
  stUIOffscreen* DrawOffscreen(QdRenderer* pkRenderer, XUI::CXUI_Wnd* pkWindow);
  bool DrawIntoTarget(QdRenderer* pkRenderer, QdUIDrawObject* pkTarget, const XUI::CXUI_Renderer_Base::DrawList& kList, bool bClear);
  NiSourceTexture* LoadUITexture(const std::wstring& kPath, const char* pcFunction);
  QdUIUVSpriteObject* FindIcon(int32_t iResourceNo);
  QdUISpritePoolObject* TakeIconObject(int32_t iResourceNo, QdUIUVSpriteObject& kIcon);
  // A pool object of the icon with no rectangles; null when there is none.
  QdUISpritePoolObject* TakeIconCell(int32_t iResourceNo, QdUIUVSpriteObject*& pkIcon);
  bool ReleaseListed(QdUIDrawObject* pkObject);
  void DeleteCreatedObjects();
  void DrawImeBlock(QdRenderer* pkContext, int32_t iBalloon, const std::wstring& kText, int32_t x, int32_t y,
                    int32_t iPy, int32_t& iOffset);
  void DrawImeCursor(QdRenderer* pkContext, const std::wstring& kComposition, int32_t iCursor, int32_t iLanguage);
  bool HandleDeveloperKey(const QdUIInputEvent& kEvent);
  bool HandleGlobalKey(int32_t iKeyIndex, bool bPressed);
  bool GiveToWindows(int32_t iMessage, const POINT3INT& kPoint, int32_t iKeyCode, int32_t iKeyIndex,
                     bool bTypingRelease);

  // The window library is set up by the first UI document only.
  bool m_bWindowLibraryReady = false;
  QdUIServices* m_pkServices;
  QdUIXmlSource* m_pkXmlSource = nullptr;
  QdUIOverlays m_kOverlays;
  bool m_bUseOffscreen = false;
  std::map<std::wstring, stUIOffscreen*> m_kOffscreenMap;
  QdUIDrawList m_kDrawList;
  std::map<std::wstring, tagUIActinByDist> m_kPositionBoundWndMap;
  std::list<NiScreenTexture*> m_kScreenTextureList;
  std::list<QdUISpriteObject*> m_kSpriteObjectList;
  std::list<QdUIRenderedSpriteObject*> m_kOffscreenSpriteList;
  std::map<int32_t, std::string> m_kSlotScriptMap;
  std::map<std::string, QdMiniMapBase*> m_kMiniMapContainer;
  std::set<const QdMiniMapBase*> m_kMiniMapsDrawn;
  MiniMapFactory m_kMiniMapFactory;
  QdCursour m_kCursor;
  std::map<int32_t, QdUIUVSpriteObject*> m_kIconMap;
  QdUIPool<QdUITextPoolObject> m_kTextPool;
  std::map<int32_t, std::unique_ptr<QdUIPool<QdUISpritePoolObject>>> m_kIconPoolMap;
  NiPointer<NiRenderTargetGroup> m_spOffscreenTarget;
  std::map<int32_t, MissionImage> m_kMissionImageMap;
  std::array<bool, 145> m_abKeyState{};
  std::array<std::unique_ptr<QdBalloon>, 4> m_aspImeToolTip;
  std::unique_ptr<Qd2DString> m_spDebugText;
  bool m_bCaret = true;
  uint32_t m_uiCaretTime = 0;
  NiPointer<NiScreenTexture> m_spFillTexture;
  std::map<uint8_t, std::string> m_kLoadingImageByKind;
  std::map<int32_t, std::string> m_kLoadingImageFirst;
  std::map<int32_t, std::string> m_kLoadingImageSecond;
  std::map<int32_t, std::string> m_kLoadingImageThird;
  KeyHook m_pfnKeyHook;
  bool m_bMouseInput = false;
  uint32_t m_uiLastMouseTime = 0;
  bool m_bTabToggle = true;
  IconRowLookup m_kIconRows;
  ItemIconLookup m_kItemIcons;
};

// The UI scene of the program: the one made last that still exists.
QdUIScene& TheUIScene();
// The same scene, or null while none exists (before the UI starts).
QdUIScene* CurrentUIScene();
