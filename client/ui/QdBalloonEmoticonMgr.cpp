/*
 * Loads emoticon definitions from XML and plays them over actors, with at most one play per actor
 * GUID. Add builds a queue of steps that point into a definition, UpdateAll rotates the queue as
 * delays run out, and DrawAll draws the front step. Plays that end or are replaced move to a
 * garbage list, which the drawing pass empties. Because plays point into the definitions, these
 * must outlive every play.
 */
#include "client/ui/QdBalloonEmoticonMgr.h"

#include <tinyxml.h>

#include <cstdlib>

#include "base/text/SplitByString.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/IActor.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/ui/ClipScreenRect.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

int32_t EmoticonNumber(const TiXmlElement& kElement, const char* pcName, int32_t iDefault) {
  const char* pcValue = kElement.Attribute(pcName);
  // The default stands in only for a missing attribute; text that is not a number gives 0.
  return pcValue ? std::atoi(pcValue) : iDefault;
}

}  // namespace

QdBalloonEmoticonMgr& QdBalloonEmoticonMgr::Instance() {
  static QdBalloonEmoticonMgr s_kManager;
  return s_kManager;
}

bool QdBalloonEmoticonMgr::Load() {
  TiXmlDocument kDocument;
  // On failure the manager stays not ready if it was so before, as after Clear, and then UpdateAll
  // and DrawAll do nothing.
  if (!client::LoadXmlFile(kDocument, FILE_NAME)) return false;
  for (const TiXmlElement* pkGroup = kDocument.FirstChildElement(); pkGroup; pkGroup = pkGroup->NextSiblingElement()) {
    if (std::string(pkGroup->Value()) != "BALLOON_EMOTICON") continue;
    for (const TiXmlElement* pkEmoticon = pkGroup->FirstChildElement(); pkEmoticon;
         pkEmoticon = pkEmoticon->NextSiblingElement()) {
      if (std::string(pkEmoticon->Value()) != "EMOTICON") continue;
      if (!ParseEmoticon(*pkEmoticon)) break;
    }
  }
  m_bReady = true;
  return true;
}

bool QdBalloonEmoticonMgr::ParseEmoticon(const TiXmlElement& kElement) {
  BalloonEmoticonDef kDef;
  kDef.id = EmoticonNumber(kElement, "ID", 0);
  kDef.columns = EmoticonNumber(kElement, "U", 2);
  kDef.loopCount = EmoticonNumber(kElement, "LOOP_COUNT", 0);
  if (const char* pcPath = kElement.Attribute("IMAGE_PATH")) kDef.imagePath = pcPath;
  const char* pcSize = kElement.Attribute("FRAME_SIZE");
  std::list<std::wstring> kParts;
  if (pcSize) SplitByString(UNI(pcSize), L",", kParts, false);
  // A missing FRAME_SIZE leaves the list empty and fails here too. The column count must be at
  // least 1 because DrawPlay divides by it.
  if (kParts.size() != 2 || kDef.columns < 1) return false;
  kDef.frameSize = POINT2(std::atoi(MB(kParts.front()).c_str()), std::atoi(MB(kParts.back()).c_str()));
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kDef.imagePath);
  if (!pkTexture) return false;
  kDef.image = new NiScreenTexture(pkTexture);
  for (const TiXmlElement* pkFrame = kElement.FirstChildElement("FRAME"); pkFrame;
       pkFrame = pkFrame->NextSiblingElement("FRAME")) {
    BalloonEmoticonFrame kFrame;
    kFrame.cell = static_cast<int16_t>(EmoticonNumber(*pkFrame, "POS", 0));
    // The file gives milliseconds: a DELAY of 250 becomes 0.25 seconds.
    kFrame.delay = static_cast<float>(EmoticonNumber(*pkFrame, "DELAY", 0)) * 0.001f;
    kDef.frames.push_back(kFrame);
  }
  // For a repeated ID the first definition stays and emplace reports false.
  return m_kDefs.emplace(kDef.id, std::move(kDef)).second;
}

void QdBalloonEmoticonMgr::Clear() {
  m_bReady = false;
  // Plays go first, through the garbage list, since they hold pointers into m_kDefs.
  HideAll();
  DeleteGarbage();
  m_kDefs.clear();
}

bool QdBalloonEmoticonMgr::Reload() {
  Clear();
  return Load();
}

// Null also for an actor whose animation has ended, as its slot can stay in the map with an empty
// pointer until the next drawing pass.
const QdBalloonEmoticonMgr::BalloonEmoticonPlay* QdBalloonEmoticonMgr::FindPlay(const Kt::GUID& kActor) const {
  const auto kFound = m_kPlays.find(kActor);
  return kFound == m_kPlays.end() ? nullptr : kFound->second.get();
}

void QdBalloonEmoticonMgr::Add(IActor* pkActor, int32_t iID) {
  const auto kDef = m_kDefs.find(iID);
  // A definition without frames is refused because Advance divides by the frame count.
  if (!pkActor || kDef == m_kDefs.end() || kDef->second.frames.empty()) return;
  auto spPlay = std::make_unique<BalloonEmoticonPlay>();
  spPlay->def = &kDef->second;
  const float fNow = OverlayServices().AppTime();
  for (const BalloonEmoticonFrame& kFrame : kDef->second.frames) spPlay->queue.push_back(BalloonEmoticonPlay::Step{fNow, fNow, &kFrame});
  std::unique_ptr<BalloonEmoticonPlay>& spSlot = m_kPlays[pkActor->GetPilotGuid()];
  if (spSlot) m_kGarbage.push_back(std::move(spSlot));
  spSlot = std::move(spPlay);
}

// While hidden the frame on show keeps the time it has been shown.
bool QdBalloonEmoticonMgr::Advance(BalloonEmoticonPlay& kPlay, float fTime) const {
  if (!kPlay.def || kPlay.queue.empty()) return false;
  BalloonEmoticonPlay::Step& kFront = kPlay.queue.front();
  const float fPrevious = kFront.last;
  kFront.last = fTime;
  if (m_bHidden) {
    // Start moves along with the clock. A frame begun at 10.0 and last updated at 10.3, then
    // hidden until 15.3, gets start 15.0 and still counts 0.3 seconds shown.
    kFront.start += fTime - fPrevious;
    return true;
  }
  if (kFront.last - kFront.start <= kFront.frame->delay) return true;
  ++kPlay.finishedFrames;
  // With 3 frames and a loop count of 2, the third finished frame makes one pass and play goes on;
  // the sixth makes two and ends it. Loop counts 0 and 1 both end after one pass.
  const int32_t iPasses = kPlay.finishedFrames / static_cast<int32_t>(kPlay.def->frames.size());
  if (iPasses >= 1) {
    if (kPlay.def->loopCount == 0) return false;
    if (kPlay.def->loopCount != -1 && iPasses >= kPlay.def->loopCount) return false;
  }
  // The finished step moves to the back, so the queue keeps its length and order for the next
  // pass. A single frame simply starts again.
  kPlay.queue.splice(kPlay.queue.end(), kPlay.queue, kPlay.queue.begin());
  kPlay.queue.front().start = fTime;
  kPlay.queue.front().last = fTime;
  return true;
}

void QdBalloonEmoticonMgr::UpdateAll(float fTime, float) {
  if (!m_bReady) return;
  // Only the pointer is moved out; the empty slot stays, since erasing it would break this loop.
  // DrawAll erases it.
  for (auto& kEntry : m_kPlays)
    if (kEntry.second && !Advance(*kEntry.second, fTime)) m_kGarbage.push_back(std::move(kEntry.second));
}

void QdBalloonEmoticonMgr::DrawAll(QdRenderer* pkRenderer) {
  if (!m_bReady || m_bHidden) return;
  for (auto kIt = m_kPlays.begin(); kIt != m_kPlays.end();) {
    // Actors are looked up by GUID on each pass and no actor pointer is kept, so a play whose
    // actor is gone is dropped here.
    IActor* pkActor = kIt->second ? OverlayServices().FindActor(kIt->first) : nullptr;
    if (!pkActor) {
      if (kIt->second) m_kGarbage.push_back(std::move(kIt->second));
      kIt = m_kPlays.erase(kIt);
      continue;
    }
    DrawPlay(pkRenderer, *pkActor, *kIt->second);
    ++kIt;
  }
  DeleteGarbage();
}

// Standing on the anchor 20 units higher; a frame partly off the screen is
// drawn whole.
void QdBalloonEmoticonMgr::DrawPlay(QdRenderer* pkRenderer, IActor& kActor, const BalloonEmoticonPlay& kPlay) const {
  QdRenderer* pkClient = QdRenderer::Instance();
  NiCamera* pkCamera = pkClient ? pkClient->GetCamera() : nullptr;
  if (!kActor.HasPilot() || !kPlay.def || kPlay.queue.empty() || !pkCamera || !pkRenderer) return;
  const BalloonEmoticonDef& kDef = *kPlay.def;
  NiNode* pkAnchor = kActor.GetNameRootNode();
  // Distance stops only the drawing; UpdateAll still advances the play.
  if (!pkAnchor || (pkAnchor->GetWorldTranslate() - pkCamera->GetWorldLocation()).Length() > MAX_DISTANCE) return;
  float sx = 0, sy = 0;
  if (!pkCamera->ProjectWorldPoint(pkAnchor->GetWorldTranslate() + NiPoint3(0, 0, 20), sx, sy, 1e-5f)) return;
  const POINT2 kScreen(static_cast<int32_t>(pkRenderer->GetTargetWidth()),
                       static_cast<int32_t>(pkRenderer->GetTargetHeight()));
  const auto x = static_cast<int32_t>(static_cast<float>(kScreen.x) * sx - static_cast<float>(kDef.frameSize.x / 2));
  // The projected y runs upwards, hence 1 - sy. On an 800 by 600 target, sx 0.5 and sy 0.75 with a
  // 64 by 64 frame give x = 400 - 32 = 368 and y = 150 - 64 = 86.
  const auto y = static_cast<int32_t>((1 - sy) * static_cast<float>(kScreen.y) - static_cast<float>(kDef.frameSize.y));
  POINT2 kPosition(x, y), kSize = kDef.frameSize, kShift;
  // Only the answer is used; the rectangle below is built from x, y and the full frame size.
  if (!ClipScreenRect(kPosition, kSize, kShift, POINT2(0, 0), kScreen)) return;
  const int32_t iCell = kPlay.queue.front().frame->cell;
  NiScreenTexture* pkImage = kDef.image;
  // All plays of a definition share its image, so the rectangle is rebuilt for each one. Cell 5
  // with 2 columns of 64 by 64 cells is row 2, column 1: texture top 128, left 64.
  pkImage->RemoveAllScreenRects();
  pkImage->AddScreenRect(static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<uint16_t>(kDef.frameSize.x),
                         static_cast<uint16_t>(kDef.frameSize.y),
                         static_cast<uint16_t>((iCell / kDef.columns) * kDef.frameSize.y),
                         static_cast<uint16_t>((iCell % kDef.columns) * kDef.frameSize.x), NiColorA(1, 1, 1, 1));
  pkImage->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  Qd2DString::DrawToRenderer(pkRenderer, pkImage, 0, Qd2DString::DrawInfo());
}

void QdBalloonEmoticonMgr::HideAll() {
  for (auto& kEntry : m_kPlays)
    if (kEntry.second) m_kGarbage.push_back(std::move(kEntry.second));
}

// Unlike HideAll, this removes the map entries as well.
void QdBalloonEmoticonMgr::ReleasePlays() {
  m_kPlays.clear();
  DeleteGarbage();
}

void QdBalloonEmoticonMgr::DeleteGarbage() { m_kGarbage.clear(); }

bool OnEmoticonNotify(Kt::Stream& kMessage) {
  Kt::GUID kActor;
  uint8_t ucKind = 0;
  int32_t iID = 0;
  if (!kMessage.Pop(kActor) || !kMessage.Pop(ucKind) || !kMessage.Pop(iID)) return false;
  IActor* pkActor = OverlayServices().FindActor(kActor);
  // An unknown actor is no error: the message was read whole, so the result is true.
  if (!pkActor) return true;
  QdBalloonEmoticonMgr& kManager = QdBalloonEmoticonMgr::Instance();
  if (ucKind == 1) QdEmotiMgr::Instance().Perform(*pkActor, iID);
  // With the balloons switched off a balloon is dropped, not kept for later.
  if (ucKind == 2 && kManager.IsReady() && !kManager.IsHidden()) kManager.Add(pkActor, iID);
  return true;
}
