/*
 * Reads a sprite sheet description and plays it by rewriting texture coordinates. ParseXml first
 * gathers the elements into m_kSheet, then textures the geometry, checks the sheet and builds one
 * delay per frame; only then is the sheet marked ready. Process advances the state in m_kPlayback
 * by time, moves the effect if random positions are asked for, and calls ShowFrame when the frame
 * has changed. ParseXml must have succeeded before Process can show anything.
 */
#include "client/world/effects/QdParticleProcessorSpriteAnimation.h"

#include <tinyxml.h>

#include <cstring>

#include "base/util/Random.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdParticleProcessorSpriteAnimation, QdParticleProcessor);

namespace {

// The place of a name in this list is its blend value, which ApplySpriteTexturing casts straight
// to the engine's AlphaFunction. The order must therefore follow that enum: ALPHA_SRCALPHA gives 6
// and ALPHA_INVSRCALPHA gives 7.
const char* const SPRITE_BLEND_NAMES[] = {"ALPHA_ONE",          "ALPHA_ZERO",        "ALPHA_SRCCOLOR",
                                          "ALPHA_INVSRCCOLOR",  "ALPHA_DESTCOLOR",   "ALPHA_INVDESTCOLOR",
                                          "ALPHA_SRCALPHA",     "ALPHA_INVSRCALPHA", "ALPHA_DESTALPHA",
                                          "ALPHA_INVDESTALPHA", "ALPHA_SRCALPHASAT"};
// Also the place of ALPHA_SRCCOLOR, so a caller cannot tell an unknown name from that one.
constexpr int32_t SPRITE_UNKNOWN_BLEND = 2;

bool SpriteName(const TiXmlElement& kElement, const char* pcName) { return std::strcmp(kElement.Value(), pcName) == 0; }

const char* SpriteText(const TiXmlElement& kElement, const char* pcAttribute) {
  const char* pcValue = kElement.Attribute(pcAttribute);
  return pcValue ? pcValue : "";
}

// The default stands in for a missing attribute only, not for one whose text holds no number.
int32_t SpriteInt(const TiXmlElement& kElement, const char* pcAttribute, int32_t iDefault = 0) {
  const char* pcValue = kElement.Attribute(pcAttribute);
  if (!pcValue) return iDefault;
  int iValue = 0;
  xmlvalue::ScanInts(pcValue, &iValue, 1);
  return iValue;
}

float SpriteFloat(const TiXmlElement& kElement, const char* pcAttribute, float fDefault = 0.0f) {
  const char* pcValue = kElement.Attribute(pcAttribute);
  return pcValue ? xmlvalue::ToFloat(pcValue) : fDefault;
}

bool SpriteTrue(const TiXmlElement& kElement, const char* pcAttribute) {
  return xmlvalue::SameNoCase(kElement.Attribute(pcAttribute), "true");
}

NiPoint3 SpritePoint(const TiXmlElement& kElement, const char* pcAttribute) {
  float afValues[3] = {0.0f, 0.0f, 0.0f};
  if (const char* pcValue = kElement.Attribute(pcAttribute)) xmlvalue::ScanFloats(pcValue, afValues, 3);
  return NiPoint3(afValues[0], afValues[1], afValues[2]);
}

// The file name of a path: what follows its last separator.
std::string SpriteFileName(const char* pcPath) {
  // Both kinds of slash count, and the last one wins: "fx\fire/a.dds" gives "a.dds". A path
  // without a separator comes back whole, and one that ends in a separator gives an empty name.
  const char* pcName = pcPath;
  for (const char* pc = pcPath; *pc; ++pc) {
    if (*pc == '\\' || *pc == '/') pcName = pc + 1;
  }
  return pcName;
}

// Swaps the texture of one map if its present file name is the source name. True needs a match, a
// loaded new texture and geometry data to mark, and ParseXml relies on that result to choose
// between replacing and building new properties.
bool ReplaceMapTexture(NiTexturingProperty::Map* pkMap, const std::string& kSourceName, const std::string& kNewPath,
                       NiGeometry& kGeometry) {
  const auto* pkSource = pkMap ? NiDynamicCast<NiSourceTexture>(pkMap->GetTexture()) : nullptr;
  const char* pcFile = pkSource ? static_cast<const char*>(pkSource->GetFilename()) : nullptr;
  // The folder of the map's file is dropped and case is ignored, so "data\fx\Fire.dds" matches a
  // source name of "fire.dds". The source name itself is not shortened, so one with a folder in it
  // matches nothing.
  if (!pcFile || !*pcFile || xmlvalue::ToLower(SpriteFileName(pcFile)) != xmlvalue::ToLower(kSourceName)) return false;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kNewPath);
  pkMap->SetTexture(spTexture);
  if (!spTexture || !kGeometry.GetModelData()) return false;
  kGeometry.GetModelData()->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  return true;
}

}  // namespace

QdParticleProcessorSpriteAnimation::QdParticleProcessorSpriteAnimation(NiNode* pkNode) : m_pkNode(pkNode) {}

int32_t QdParticleProcessorSpriteAnimation::GetProcessorType() const { return QdParticle::PROCESSOR_SPRITE_ANIMATION; }

// The match is exact, including case: "alpha_one" gives 2 although "ALPHA_ONE" gives 0. A null
// name skips the loop and gives 2 as well, which is how a missing MODE attribute ends up.
int32_t QdParticleProcessorSpriteAnimation::BlendModeFromName(const char* pcName) {
  for (int32_t i = 0; pcName && i < static_cast<int32_t>(std::size(SPRITE_BLEND_NAMES)); ++i) {
    if (std::strcmp(pcName, SPRITE_BLEND_NAMES[i]) == 0) return i;
  }
  return SPRITE_UNKNOWN_BLEND;
}

bool QdParticleProcessorSpriteAnimation::ParseXml(const TiXmlElement* pkRoot) {
  if (!pkRoot) {
    NiLogger(16, "[ASSERT](%s-%d) pkFirstElement\n", "QdParticleProcessorSpriteAnimation::ParseXml", __LINE__);
    return false;
  }
  // The elements are only stored here and used after the loop, so their order in the file does not
  // matter. Texturing, for instance, needs the blend modes and the alpha test, which may stand
  // after the texture.
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement())
    ReadElement(*pkChild);
  if (!m_pkNode) return false;
  // Replacing comes first; new properties are built only when no map took the new texture. A
  // description without SRC has an empty source name, which normally matches no map and so leads
  // to the second way.
  if (!ReplaceTexture(m_pkNode, m_kSheet.m_kSrcTextureName, m_kSheet.m_kTexturePath))
    ApplySpriteTexturing(m_kSheet.m_kGeometryName, m_kSheet.m_kTextureName);
  m_pkNode->UpdateProperties();
  // A sheet must have frames across and down and a size to divide by, and
  // cannot hold more frames than cells.
  if (m_kSheet.m_iUSubdivision <= 0 || m_kSheet.m_iVSubdivision <= 0 || m_kSheet.m_fTextureWidth <= 0.0f ||
      m_kSheet.m_fTextureHeight <= 0.0f || m_kSheet.m_iMaxFrame < 0 ||
      int64_t{m_kSheet.m_iMaxFrame} > int64_t{m_kSheet.m_iUSubdivision} * m_kSheet.m_iVSubdivision)
    return false;
  // Starts with the default delay for all frames, then lays the single entries over it. With three
  // frames, a default of 0.1 and entries 1 = 0.5 and 7 = 2.0, the result is 0.1, 0.5, 0.1; entry 7
  // is beyond the last frame and is dropped. This has to wait until the elements are read, because
  // FRAME_INFO may come before MAX_FRAME.
  m_kSheet.m_kFrameDelays.assign(static_cast<size_t>(m_kSheet.m_iMaxFrame), m_kSheet.m_fDefaultDelay);
  for (const auto& kEntry : m_kSheet.m_kFrameDelayEntries) {
    if (kEntry.first < m_kSheet.m_iMaxFrame) m_kSheet.m_kFrameDelays[static_cast<size_t>(kEntry.first)] = kEntry.second;
  }
  // A sheet with a frame count of 0 gets here too; its delay list is empty, and Process then
  // leaves the geometry alone.
  m_kSheet.m_bReady = true;
  return true;
}

// Copies one element into m_kSheet. Names must match exactly, and an unknown element is ignored
// without a message. When a simple element occurs twice, the later one overwrites the earlier.
void QdParticleProcessorSpriteAnimation::ReadElement(const TiXmlElement& kElement) {
  if (SpriteName(kElement, "NIF_GEOMETRY")) {
    m_kSheet.m_kGeometryName = SpriteText(kElement, "NAME");
  } else if (SpriteName(kElement, "TEXTURE")) {
    // One TEXTURE element can serve both ways of texturing. SRC names the texture to be replaced
    // and the element's text is the path of the new one, while NAME is the texture for properties
    // built from scratch.
    if (kElement.Attribute("SRC")) {
      m_kSheet.m_kSrcTextureName = SpriteText(kElement, "SRC");
      m_kSheet.m_kTexturePath = kElement.GetText() ? kElement.GetText() : "";
    }
    if (kElement.Attribute("NAME")) m_kSheet.m_kTextureName = SpriteText(kElement, "NAME");
  } else if (SpriteName(kElement, "MAX_FRAME")) {
    m_kSheet.m_iMaxFrame = SpriteInt(kElement, "FRAME");
  } else if (SpriteName(kElement, "SUBDIVISION")) {
    m_kSheet.m_iUSubdivision = SpriteInt(kElement, "U_SUBDIVISION");
    m_kSheet.m_iVSubdivision = SpriteInt(kElement, "V_SUBDIVISION");
  } else if (SpriteName(kElement, "TEXTURE_SIZE")) {
    m_kSheet.m_fTextureWidth = SpriteFloat(kElement, "WIDTH");
    m_kSheet.m_fTextureHeight = SpriteFloat(kElement, "HEIGHT");
  } else if (SpriteName(kElement, "FRAME_SIZE")) {
    m_kSheet.m_fFrameWidth = SpriteFloat(kElement, "WIDTH");
    m_kSheet.m_fFrameHeight = SpriteFloat(kElement, "HEIGHT");
  } else if (SpriteName(kElement, "FRAME_INFO")) {
    ReadFrames(kElement);
  } else if (SpriteName(kElement, "LOOP")) {
    m_kSheet.m_bLoop = SpriteTrue(kElement, "VALUE");
  } else if (SpriteName(kElement, "START_DELAY")) {
    m_kSheet.m_fStartDelay = SpriteFloat(kElement, "VALUE");
    m_kSheet.m_bRandomStartDelay = SpriteTrue(kElement, "RANDOM");
  } else if (SpriteName(kElement, "SRC_BLEND_MODE")) {
    m_kSheet.m_eSrcBlendMode = BlendModeFromName(kElement.Attribute("MODE"));
  } else if (SpriteName(kElement, "DEST_BLEND_MODE")) {
    m_kSheet.m_eDestBlendMode = BlendModeFromName(kElement.Attribute("MODE"));
  } else if (SpriteName(kElement, "ALPHA_TEST")) {
    m_kSheet.m_bAlphaTest = SpriteTrue(kElement, "VALUE");
    // Only the low eight bits are kept, so a REF of 300 becomes 44.
    m_kSheet.m_ucAlphaTestRef = static_cast<uint8_t>(SpriteInt(kElement, "REF"));
  } else if (SpriteName(kElement, "RANDOM_POS")) {
    const int32_t iType = SpriteInt(kElement, "TYPE");
    // Type 1 moves the effect whenever the animation loops, type 2 at a fixed interval. A value of
    // 3 or more leaves the type as it was, and a negative one is stored but matches neither case
    // in Process.
    if (iType < 3) m_kSheet.m_eRandomPosType = iType;
    m_kSheet.m_kRandomPosMin = SpritePoint(kElement, "MIN");
    m_kSheet.m_kRandomPosMax = SpritePoint(kElement, "MAX");
    m_kSheet.m_fRandomPosInterval = SpriteFloat(kElement, "INERVAL_TIME");
  }
}

void QdParticleProcessorSpriteAnimation::ReadFrames(const TiXmlElement& kFrameInfo) {
  m_kSheet.m_fDefaultDelay = SpriteFloat(kFrameInfo, "DEFALUT_DELAY");
  for (const TiXmlElement* pkFrame = kFrameInfo.FirstChildElement("FRAME"); pkFrame;
       pkFrame = pkFrame->NextSiblingElement("FRAME")) {
    // A FRAME without a number gets -1 and is dropped below, as is one with a negative delay. A
    // missing DELAY reads as 0, which is accepted and lets the frame end on the next call with a
    // later time.
    const int32_t iFrame = SpriteInt(*pkFrame, "NO", -1);
    const float fDelay = SpriteFloat(*pkFrame, "DELAY");
    if (iFrame >= 0 && fDelay >= 0.0f) m_kSheet.m_kFrameDelayEntries.emplace(iFrame, fDelay);
  }
}

// Walks the node's children and goes down into child nodes. It does not stop at the first match,
// so a texture used by several geometries or maps is replaced in all of them.
bool QdParticleProcessorSpriteAnimation::ReplaceTexture(NiNode* pkNode, const std::string& kSourceName,
                                                        const std::string& kNewPath) {
  bool bReplaced = false;
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild)) {
      auto* pkTexturing = static_cast<NiTexturingProperty*>(pkGeometry->FindProperty(NiProperty::TEXTURING));
      if (!pkTexturing) continue;
      const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
      // The result is gathered with |=, which calls ReplaceMapTexture for each map; a
      // short-circuiting || would skip the maps after the first hit.
      for (uint32_t uiMap = 0; uiMap < kMaps.GetSize(); ++uiMap)
        bReplaced |= ReplaceMapTexture(kMaps.GetAt(uiMap), kSourceName, kNewPath, *pkGeometry);
    } else if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
      bReplaced |= ReplaceTexture(pkChildNode, kSourceName, kNewPath);
    }
  }
  return bReplaced;
}

// Gives the named geometry what ShowFrame needs, then attaches a new texturing and a new alpha
// property built from the sheet. It does nothing when the name is not found or is not a geometry.
void QdParticleProcessorSpriteAnimation::ApplySpriteTexturing(const std::string& kGeometryName,
                                                              const std::string& kTextureName) {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(m_pkNode->FindByName(NiFixedString(kGeometryName.c_str())));
  if (!pkGeometry) return;
  if (NiGeometryData* pkData = pkGeometry->GetModelData()) {
    // The texture coordinates are rewritten while the animation runs, hence the volatile setting.
    // Texture set 0 is created if missing, because ShowFrame writes there and gives up without it.
    pkData->SetConsistency(NiGeometryData::VOLATILE);
    if (!pkData->GetTextures()) pkData->CreateTextures(true, 1);
    if (!pkData->GetColors()) {
      pkData->CreateColors(false);
      // White with full alpha is neutral when multiplied, so the new colours do not tint the
      // texture. Colours the geometry already has are kept.
      for (uint16_t i = 0; i < pkData->GetVertexCount(); ++i) pkData->GetColors()[i] = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
      pkData->MarkAsChanged(NiGeometryData::COLOR_MASK);
    }
  }
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  spTexturing->SetBaseTexture(QdNifMan::Instance().GetTexture(kTextureName));
  spTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_TRILERP);
  spTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  if (NiTexturingProperty::Map* pkBase = spTexturing->GetBaseMap())
    pkBase->SetClampMode(NiTexturingProperty::CLAMP_S_WRAP_T);
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetSrcBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(m_kSheet.m_eSrcBlendMode));
  spAlpha->SetDestBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(m_kSheet.m_eDestBlendMode));
  spAlpha->SetAlphaTesting(m_kSheet.m_bAlphaTest);
  spAlpha->SetTestRef(m_kSheet.m_ucAlphaTestRef);
  pkGeometry->AttachProperty(spTexturing);
  pkGeometry->AttachProperty(spAlpha);
}

// Advances by at most one frame per call and redraws only on a change. The result is false for a
// null particle or when ShowFrame cannot draw; a call with nothing to do returns true.
bool QdParticleProcessorSpriteAnimation::Process(QdParticle* pkParticle, float fTime, float) {
  if (!pkParticle) return false;
  // The first call sets the start time, and any value above 0 then marks the animation as started.
  // A first call at time 0 without a start delay leaves 0 behind, so the next call starts it
  // again.
  if (m_kPlayback.m_fFrameStartTime <= 0.0f) {
    m_kPlayback.m_fFrameStartTime = fTime;
    if (m_kSheet.m_fStartDelay > 0.0f) {
      // The delay is turned into whole thousandths for the random choice and back again. A delay
      // of 0.5 gives 500, from which a random start picks a number between 0 and 500. The start
      // time then lies in the future: starting at 10.0 with the full 0.5 and a first delay of 0.1,
      // the frame changes after 10.6.
      int32_t iDelay = static_cast<int32_t>(m_kSheet.m_fStartDelay * 1000.0f);
      if (m_kSheet.m_bRandomStartDelay) iDelay = Kt::RandomInRange(0, iDelay);
      m_kPlayback.m_fFrameStartTime += static_cast<float>(iDelay) / 1000.0f;
    }
    // Taken once, before any jump, so that random positions stay around the starting place and do
    // not drift from one jump to the next.
    m_kPlayback.m_kRandomPosBase = pkParticle->GetTranslate();
    m_kPlayback.m_fRandomPosLastTime = m_kPlayback.m_fFrameStartTime;
  }
  if (!m_kSheet.m_bReady || m_kSheet.m_kFrameDelays.empty()) return true;
  bool bChanged = false;
  if (fTime >
      m_kPlayback.m_fFrameStartTime + m_kSheet.m_kFrameDelays[static_cast<size_t>(m_kPlayback.m_iCurrentFrame)]) {
    ++m_kPlayback.m_iCurrentFrame;
    // The new frame counts from the current time, not from when it was due. After a long pause the
    // animation goes on with the next frame instead of racing through the missed ones.
    m_kPlayback.m_fFrameStartTime = fTime;
    bChanged = true;
  }
  // Brings the index back into range before the next call uses it to look up a delay. With four
  // frames, index 4 becomes 0 when looping and 3 otherwise; without looping the last frame is
  // stepped past, restored and redrawn each time its delay runs out.
  if (m_kPlayback.m_iCurrentFrame >= static_cast<int32_t>(m_kSheet.m_kFrameDelays.size())) {
    if (m_kSheet.m_bLoop) {
      m_kPlayback.m_iCurrentFrame = 0;
      if (m_kSheet.m_eRandomPosType == 1) MoveToRandomPosition(*pkParticle);
    } else {
      m_kPlayback.m_iCurrentFrame = static_cast<int32_t>(m_kSheet.m_kFrameDelays.size()) - 1;
    }
    bChanged = true;
  }
  // This timer runs independently of the frames. An interval of 0 or less turns the jumps off,
  // where it would otherwise move the effect on nearly every call.
  if (m_kSheet.m_eRandomPosType == 2 && m_kSheet.m_fRandomPosInterval > 0.0f &&
      fTime > m_kSheet.m_fRandomPosInterval + m_kPlayback.m_fRandomPosLastTime) {
    MoveToRandomPosition(*pkParticle);
    m_kPlayback.m_fRandomPosLastTime = fTime;
  }
  return bChanged ? ShowFrame() : true;
}

void QdParticleProcessorSpriteAnimation::MoveToRandomPosition(QdParticle& kParticle) const {
  // The limits are cut to whole numbers, so a minimum of 1.9 counts as 1 and the offsets are whole
  // units. The axes are drawn in the order z, y, x; another order would hand the same random
  // sequence to different axes.
  const int32_t iZ = Kt::RandomInRange(static_cast<int32_t>(m_kSheet.m_kRandomPosMin.z),
                                       static_cast<int32_t>(m_kSheet.m_kRandomPosMax.z));
  const int32_t iY = Kt::RandomInRange(static_cast<int32_t>(m_kSheet.m_kRandomPosMin.y),
                                       static_cast<int32_t>(m_kSheet.m_kRandomPosMax.y));
  const int32_t iX = Kt::RandomInRange(static_cast<int32_t>(m_kSheet.m_kRandomPosMin.x),
                                       static_cast<int32_t>(m_kSheet.m_kRandomPosMax.x));
  kParticle.SetTranslate(m_kPlayback.m_kRandomPosBase +
                         NiPoint3(static_cast<float>(iX), static_cast<float>(iY), static_cast<float>(iZ)));
}

// Frames run row by row: frame f sits in column f mod U of row f / U.
bool QdParticleProcessorSpriteAnimation::ShowFrame() {
  // The geometry is looked up by name on each redraw, so the description needs NIF_GEOMETRY even
  // when its texture was put in by replacement.
  auto* pkGeometry =
      m_pkNode ? NiDynamicCast<NiGeometry>(m_pkNode->FindByName(NiFixedString(m_kSheet.m_kGeometryName.c_str())))
               : nullptr;
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData || !pkData->GetTextureSet(0) || pkData->GetVertexCount() < 4) return false;
  // With 4 columns, frames of 64 by 64 and a texture of 256 by 256, frame 5 is in column 1 of row
  // 1. Its corner is (64, 64), and both coordinates run from 0.25 to 0.5.
  const float fX0 = static_cast<float>(
      static_cast<int32_t>((m_kPlayback.m_iCurrentFrame % m_kSheet.m_iUSubdivision) * m_kSheet.m_fFrameWidth));
  const float fY0 = static_cast<float>(
      static_cast<int32_t>((m_kPlayback.m_iCurrentFrame / m_kSheet.m_iUSubdivision) * m_kSheet.m_fFrameHeight));
  const float fX1 = fX0 + m_kSheet.m_fFrameWidth;
  const float fY1 = fY0 + m_kSheet.m_fFrameHeight;
  NiPoint2* pkTexture = pkData->GetTextureSet(0);
  // The geometry's first four vertices must be in this order: left top, left bottom, right top,
  // right bottom, counting v from the sheet's first row. Another order would show the frame
  // twisted or mirrored.
  pkTexture[0] = NiPoint2(fX0 / m_kSheet.m_fTextureWidth, fY0 / m_kSheet.m_fTextureHeight);
  pkTexture[1] = NiPoint2(fX0 / m_kSheet.m_fTextureWidth, fY1 / m_kSheet.m_fTextureHeight);
  pkTexture[2] = NiPoint2(fX1 / m_kSheet.m_fTextureWidth, fY0 / m_kSheet.m_fTextureHeight);
  pkTexture[3] = NiPoint2(fX1 / m_kSheet.m_fTextureWidth, fY1 / m_kSheet.m_fTextureHeight);
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  // A geometry that was hidden becomes visible with the first frame drawn.
  pkGeometry->SetAppCulled(false);
  pkGeometry->UpdateProperties();
  return true;
}

NiObject* QdParticleProcessorSpriteAnimation::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorSpriteAnimation(m_pkNode);
  CopyProcessorMembers(pkClone, kContext);
  pkClone->m_kSheet = m_kSheet;
  // The playback state goes along, so a copy of a running animation carries on at the same frame
  // and does not wait for the start delay again.
  pkClone->m_kPlayback = m_kPlayback;
  pkClone->m_spNode = m_pkNode;
  return pkClone;
}
