#pragma once
// A party leader's recruiting title over the head: a speech-balloon plate
// stretched around the title with the party icon; a player in no party
// clicks it to ask to join. The expedition balloon is the same with its own
// images, places and client.
#include <cstdint>
#include <memory>
#include <string>

#include "base/text/GUID.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"
#include "platform/win32/Rect.h"

class CUnit;
class IActor;
class NiCamera;
class Qd2DString;
class QdInput;
class QdRenderer;
struct SListedGroup;

class QdPartyBalloon {
 public:
  static constexpr float MAX_DISTANCE = 700.0f;
  static constexpr uint32_t CLICK_KEY = 2001;

  // What differs between the party and the expedition balloon.
  struct Kind {
    const char* plateImage;
    const char* iconImage;
    int32_t iconX, iconY, iconWidth, iconHeight;
    int32_t textX, textY;
    const char* function;
    // The local player's group of the kind; the listing and the join
    // request of its client.
    const Kt::GUID& (*playerGroup)(const CUnit& kPlayer);
    bool (*findListed)(const Kt::GUID& kGroup, SListedGroup& kOut);
    void (*requestJoin)(const Kt::GUID& kGroup);
  };
  static const Kind PARTY;

  QdPartyBalloon();
  virtual ~QdPartyBalloon();
  QdPartyBalloon(const QdPartyBalloon&) = delete;
  QdPartyBalloon& operator=(const QdPartyBalloon&) = delete;

  // True when the text was made or laid out anew; an unchanged title,
  // group and shown flag keep the text.
  bool SetNewTitle(const std::wstring& kTitle, const Kt::GUID& kGroup, bool bShown);
  // Cleared, then bound to the actor.
  void SetActor(IActor* pkActor);
  // Drops the pictures, the title and its text, the group, the click area
  // and the actor; the shown flag stays.
  void Clear();
  // 1 when drawn.
  int32_t Draw(QdRenderer* pkRenderer, NiCamera* pkCamera);
  // A left click in the plate by a player in no group of the kind, on a
  // listed group with room that takes anyone: the join request is sent.
  bool ProcessInput(const QdInput& kInput);

  // Makes the kind's images resident.
  static void PreloadImages(const Kind& kKind);

  IActor* GetActor() const { return m_pkActor; }
  const std::wstring& GetTitle() const { return m_kTitle; }
  const Kt::GUID& GetGroup() const { return m_kGroup; }
  bool IsShown() const { return m_bShown; }
  const win32::RECT& GetScreenRect() const { return m_kScreenRect; }
  NiScreenTexture* Plate() const { return m_spPlate; }
  NiScreenTexture* Icon() const { return m_spIcon; }
  Qd2DString* Text() const { return m_spText.get(); }
  bool IsMouseOver() const { return m_bMouseOver; }

 protected:
  explicit QdPartyBalloon(const Kind& kKind);

 private:
  void LoadPictures();

  const Kind& m_kKind;
  IActor* m_pkActor = nullptr;
  NiPointer<NiScreenTexture> m_spPlate;
  NiPointer<NiScreenTexture> m_spIcon;
  std::wstring m_kTitle;
  std::unique_ptr<Qd2DString> m_spText;
  bool m_bShown = false;
  Kt::GUID m_kGroup;
  win32::RECT m_kScreenRect;
  bool m_bMouseOver = false;
};
