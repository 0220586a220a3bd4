#pragma once
// The settings a map description gives besides its scene and objects: the
// time-event selection, the minimap, the progress-map header, the camera
// mode and adjustment, which unit kinds may turn freely, the script run on
// entering, the fade after a map move, the map description text, the world
// script and its entry points, background music and sounds, keys bound to
// scripts and the camera animation file. The world holds one and hands it
// the elements of these names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/world/QdWorldTimeEvent.h"
#include "client/world/camera/QdCameraAdjustInfo.h"
#include "engine/system/NiPointer.h"

class NiActorManager;
class NiCamera;
class TiXmlElement;

class QdWorldFileSettings {
 public:
  // Consumed by the camera modes.
  struct SCameraAdjustInfo {
    float fZoom = 0.0f;
    float fUp = 0.0f;
    float fWidth = 0.0f;
    float fTargetZ = 0.0f;
    float fTargetY = 0.0f;
    float fTargetX = 0.0f;
    float fMinZoom = 0.0f;
    float fMaxZoom = 0.0f;
    float fWheelMinZoom = 0.0f;
    float fWheelMaxZoom = 1.0f;
  };
  // The event script run when a player enters, and who may see it.
  struct SEventScriptOnEnter {
    int32_t iEventScriptNo = 0;
    int32_t iPartyBreakInNo = 0;
    std::vector<int32_t> kRequiredQuests;
    std::vector<int32_t> kAllowedClasses;
    int32_t iMinLevel = 0;
    int32_t iMaxLevel = 0;
    bool bPlayOnce = false;
  };
  struct SMapMoveCompleteFade {
    uint32_t dwColor = 0;  // ARGB
    float fTime = 0.0f;
    bool bFadeIn = false;
  };
  struct SScriptNames {
    std::string kFile;
    std::string kUpdate;
    std::string kInit;
    std::string kStart;
    std::string kReady;
    std::string kBossDie;
    std::string kAddScene;
    std::string kRemoveScene;
    std::string kTerminate;
  };
  // Unit-type bits of the kinds that may turn freely.
  enum EFreeDirection : uint32_t {
    FREE_PLAYER = 0x1,
    FREE_MONSTER = 0x2,
    FREE_PET = 0x8,
    FREE_NPC = 0x10,
    FREE_BOSS = 0x22,
    FREE_ALL = 0xFFFFFFFF,
  };

  QdWorldFileSettings();
  ~QdWorldFileSettings();
  QdWorldFileSettings(const QdWorldFileSettings&) = delete;
  QdWorldFileSettings& operator=(const QdWorldFileSettings&) = delete;

  // Reads an element of one of the names below; false for another name.
  bool ParseElement(const TiXmlElement& element);

  void ParseTimeEvent(const TiXmlElement& element) { m_kTimeCondition.ParseTimeEvent(&element); }
  void ParseMiniMap(const TiXmlElement& element);
  void ParseProgressMap(const TiXmlElement& element);
  void ParseCameraMode(const TiXmlElement& element);
  void ParseFreeDirection(const TiXmlElement& element);
  void ParseCameraAdjust(const TiXmlElement& element);
  void ParseEventScriptOnEnter(const TiXmlElement& element);
  void ParseMapMoveCompleteFade(const TiXmlElement& element);
  void ParseMapValue(const TiXmlElement& element);
  void ParseScript(const TiXmlElement& element);
  void ParseBGSound(const TiXmlElement& element);
  void ParseBGSoundSub(const TiXmlElement& element);
  void ParseInput(const TiXmlElement& element);
  void ParseCameraKfmPath(const TiXmlElement& element);
  // "r,g,b" into the fade colour, opaque; a number missing is 255.
  void ParseFadeColor(const char* text);

  // False while the wheel zoom keeps its default range.
  bool IsNotCulling() const;

  const QdWorldTimeEvent& GetTimeCondition() const { return m_kTimeCondition; }
  QdWorldTimeEvent& GetTimeCondition() { return m_kTimeCondition; }
  const SCameraAdjustInfo& GetCameraAdjustInfo() const { return m_kCameraAdjustInfo; }
  // The same ten values in the follow camera's form.
  QdCameraAdjustInfo GetFollowAdjustInfo() const;
  const SEventScriptOnEnter& GetEventScriptOnEnter() const { return m_kEventScriptOnEnter; }
  const SMapMoveCompleteFade& GetMapMoveCompleteFade() const { return m_kMapMoveCompleteFade; }
  uint32_t GetFreeDirectionMask() const { return m_iFreeDirectionMask; }
  // Units of the type may face every way on this map, not only along its path.
  bool IsFreeDirection(uint32_t uiUnitType) const { return (uiUnitType & m_iFreeDirectionMask) == uiUnitType; }
  const SScriptNames& GetScriptNames() const { return m_kScriptNames; }
  // By sound name; the first volume of a name stays.
  const std::map<std::string, float>& GetBGSounds() const { return m_kContBGSound; }
  const std::map<int32_t, std::string>& GetInputScripts() const { return m_kContInputScript; }
  const std::string& GetMiniMapImage() const { return m_kMiniMapImage; }
  NiCamera* GetMiniMapCamera() const { return m_spMiniMapCamera; }
  int32_t GetMiniMapY() const { return m_iMiniMapY; }
  int32_t GetMiniMapH() const { return m_iMiniMapH; }
  int32_t GetMapDescTextNo() const { return m_iMapDescTextNo; }
  NiActorManager* GetCameraAM() const { return m_spCameraAM; }

 private:
  QdWorldTimeEvent m_kTimeCondition;
  SCameraAdjustInfo m_kCameraAdjustInfo;
  bool m_bNotCulling = false;
  SEventScriptOnEnter m_kEventScriptOnEnter;
  SMapMoveCompleteFade m_kMapMoveCompleteFade;
  uint32_t m_iFreeDirectionMask = 0;
  SScriptNames m_kScriptNames;
  std::map<std::string, float> m_kContBGSound;
  std::map<int32_t, std::string> m_kContInputScript;
  std::string m_kMiniMapImage;
  NiPointer<NiCamera> m_spMiniMapCamera;
  int32_t m_iMiniMapY = 0;
  int32_t m_iMiniMapH = 0;
  int32_t m_iMapDescTextNo = 0;
  NiPointer<NiActorManager> m_spCameraAM;
};
