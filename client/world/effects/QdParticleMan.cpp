/*
 * Reads effect definitions into the cache and hands out effect instances cloned from its
 * templates. ParseXml passes each ITEM to ParseItem, which gathers the attributes and the path
 * into a definition, stores it and may build its template at once. GetParticle later fetches the
 * template, clones it, applies the caller's options and brings the clone up to date before
 * returning it. All of this needs the cache made by the constructor: after Release, requests give
 * null and parsing gives false.
 */
#include "client/world/effects/QdParticleMan.h"

#include <tinyxml.h>

#include <atomic>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/EffectOptions.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdRenderServices.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiTimeController.h"

namespace {

const char* const kParseFunction = "QdParticleMan::ParseXml";

// Case matters here: "True" or "TRUE" counts as false. PRECACHE and NO_USE_CACHE are compared
// without regard to case instead.
bool EffectExactTrue(const char* pcValue) { return std::strcmp(pcValue, "true") == 0; }

// One attribute of an ITEM into the definition; false for a name outside
// the format.
bool ReadEffectAttribute(const TiXmlElement& kItem, const char* pcName, const char* pcValue, SEffectDef& kDef,
                         std::string& kID, bool& bPrecache) {
  const std::string_view kName(pcName);
  if (kName == "ID") {
    kID = pcValue;
  } else if (kName == "SCALE") {
    xmlvalue::TakeFinite(kParseFunction, kItem, pcName, pcValue, kDef.m_fScale);
  } else if (kName == "LOOP") {
    kDef.m_bLoop = EffectExactTrue(pcValue);
  } else if (kName == "AUTO_GROUND") {
    kDef.m_bAutoGround = EffectExactTrue(pcValue);
  } else if (kName == "ALIVE_TIME") {
    xmlvalue::TakeFinite(kParseFunction, kItem, pcName, pcValue, kDef.m_fAliveTime);
  } else if (kName == "Z_TEST") {
    kDef.m_bZTest = EffectExactTrue(pcValue);
  } else if (kName == "USE_APP_ACCUMTIME") {
    kDef.m_bUseAppAccumTime = EffectExactTrue(pcValue);
  } else if (kName == "SOUND") {
    kDef.m_kSoundID = pcValue;
  } else if (kName == "SOUNDTIME") {
    xmlvalue::TakeFinite(kParseFunction, kItem, pcName, pcValue, kDef.m_fSoundTime);
  } else if (kName == "PRECACHE") {
    bPrecache = xmlvalue::SameNoCase(pcValue, "true");
  } else if (kName == "NO_USE_CACHE") {
    kDef.m_bNoUseCache = xmlvalue::SameNoCase(pcValue, "true");
  } else if (kName == "SOURCE_TYPE") {
    kDef.m_kSourceType = pcValue;
  } else if (kName == "NO_FOLLOW_PARENT_ROTATION") {
    kDef.m_bNoFollowParentRotation = EffectExactTrue(pcValue);
  } else if (kName == "SPRITE_XML") {
    kDef.m_kSpriteXml = pcValue;
  } else {
    // USAGE is accepted without a report, but its value is not kept.
    return kName == "USAGE";
  }
  return true;
}

// The mask of an EffectOptions goes unchanged to QdParticle::SetOptions, so the two sets of bits
// have to agree.
static_assert(EffectOptions::SCALE == QdParticle::OPTION_SCALE, "one scale bit");

// Set once the program's manager is first asked for.
std::atomic<bool> g_bParticleManMade{false};

}  // namespace

// Asked for many times a frame: the flag is written once, not each time.
QdParticleMan& QdParticleMan::Instance() {
  // The manager is obtained before the flag is set, so once Exists gives true the manager has been
  // constructed.
  QdParticleMan& kMan = Kt::TSingleton<QdParticleMan>::Instance();
  if (!g_bParticleManMade.load(std::memory_order_relaxed)) g_bParticleManMade.store(true);
  return kMan;
}

bool QdParticleMan::Exists() { return g_bParticleManMade.load(); }

QdParticleMan::QdParticleMan() : m_spCache(new QdParticleCache) {}

QdParticleMan::~QdParticleMan() { Release(); }

NiPointer<QdParticle> QdParticleMan::GetParticle(const char* pcID, uint32_t uiMask, float fScale, bool bLoop,
                                                 bool bZTest, float fSpare, bool bAutoGround, bool bUseAppAccumTime,
                                                 bool bNoFollowParentRotation) {
  if (!pcID || !m_spCache) return nullptr;
  // Counting comes before the lookup, so requests that end in null are counted too. The
  // upper-cased id gives spellings that differ only in case one name.
  QdRenderServices::CountResource(xmlvalue::ToUpper(pcID), QdRenderServices::PARTICLE);
  NiPointer<QdParticle> spTemplate = m_spCache->GetParticle(pcID);
  if (!spTemplate) return nullptr;
  // Copies keep their names whatever the default copy mode: processors and
  // owners find the effect's nodes by name.
  NiCloneContext kContext(NiCloneContext::COPY_EXACT, NiObject::GetCloneNameSuffix());
  NiPointer<NiObject> spClone = spTemplate->Clone(kContext);
  NiPointer<QdParticle> spCopy = NiDynamicCast<QdParticle>(static_cast<NiObject*>(spClone));
  if (!spCopy) {
    client::AssertLine("QdParticleMan::GetParticle", __LINE__, "!\"failed to clonning effect\"");
    return nullptr;
  }
  // The options go to the clone and not to the template, so one caller's settings do not reach the
  // next caller's instance. They are applied before the updates below, which then work on the
  // final settings.
  spCopy->SetOptions(uiMask, fScale, bLoop, bZTest, fSpare, bAutoGround, bUseAppAccumTime, bNoFollowParentRotation);
  SetAlphaExtraValueInSubtree(spCopy, 1);
  spCopy->UpdateProperties();
  spCopy->UpdateEffects();
  spCopy->RefreshModelBound();
  // The first update and the start of the animations use the same time, 0.
  spCopy->Update(0.0f, true);
  NiTimeController::StartAnimations(spCopy, 0.0f);
  UpdateGeometryFlagsRecursive(spCopy, false);
  return spCopy;
}

NiPointer<QdParticle> QdParticleMan::GetScaledParticle(const std::string& kID, float fScale) {
  return GetParticle(kID, EffectOptions::Scaled(fScale));
}

NiPointer<QdParticle> QdParticleMan::GetParticle(const std::string& kID, const EffectOptions& kOptions) {
  // The integer options become flags by a test against zero, so -1 counts as true just as 1 does.
  // Whether a value is applied at all is still decided by its bit in uiMask.
  return GetParticle(kID.c_str(), kOptions.uiMask, kOptions.fScale, kOptions.iLoop != 0, kOptions.iZTest != 0,
                     static_cast<float>(kOptions.iSpare), kOptions.iAutoGround != 0, kOptions.bUseAppAccumTime,
                     kOptions.bNoFollowParentRotation);
}

bool QdParticleMan::ParseXml(const std::string& kFileName) {
  // Released at shut-down: nothing holds definitions any more.
  if (!m_spCache) return false;
  TiXmlDocument kDocument;
  if (!client::LoadXmlFile(kDocument, kFileName)) {
    client::Error(kParseFunction, "Parse Failed [%s]", kFileName.c_str());
    return false;
  }
  const TiXmlElement* pkRoot = kDocument.RootElement();
  // A document that loads but has no root element counts as read: the result is true and no
  // definition is added.
  if (!pkRoot) return true;
  // There is no return after this report, so a root of another name still has its children read.
  if (std::strcmp(pkRoot->Value(), "EFFECT") != 0)
    client::AssertLine(kParseFunction, __LINE__, "strcmp(pkElement->Value(), \"EFFECT\") == 0");
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement()) {
    if (std::strcmp(pkChild->Value(), "ITEM") != 0) {
      client::XmlError(kParseFunction, pkChild, "XmlParse: Incoreect Tag '%s'", pkChild->Value());
      continue;
    }
    ParseItem(*pkChild);
  }
  return true;
}

// Builds one definition from an ITEM: the attributes give the id and settings, the element's text
// gives the path. Nothing is stored until both are known to be present, so a rejected item leaves
// the cache unchanged.
void QdParticleMan::ParseItem(const TiXmlElement& kItem) {
  SEffectDef kDef;
  std::string kID;
  bool bHasID = false;
  bool bPrecache = false;
  for (const TiXmlAttribute* pkAttribute = kItem.FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
    // Records that the attribute is present, whatever its value; an item with an empty ID
    // attribute therefore passes the check below.
    bHasID |= std::strcmp(pkAttribute->Name(), "ID") == 0;
    // An unknown attribute is reported but does not reject the item; the remaining attributes are
    // still read.
    if (!ReadEffectAttribute(kItem, pkAttribute->Name(), pkAttribute->Value(), kDef, kID, bPrecache))
      client::XmlError(kParseFunction, &kItem, "XmlParse: Incoreect Attr '%s'", pkAttribute->Name());
  }
  const char* pcPath = kItem.GetText();
  if (!bHasID || !pcPath) {
    client::XmlError(kParseFunction, &kItem, "Not Enough Effect Data");
    return;
  }
  kDef.m_kPath = pcPath;
  // The definition has to be stored before the precache call, which looks it up by id. If "fire"
  // is already defined, an item "Fire" adds nothing, and its precaching uses the earlier
  // definition.
  m_spCache->AddEffectDef(QdParticleCache::LowerID(kID.c_str()), kDef);
  if (bPrecache) m_spCache->LoadAndCacheParticle(kID.c_str());
}

void QdParticleMan::RemoveCacheBySourceType(const std::string& kSourceType) {
  if (m_spCache) m_spCache->RemoveBySourceType(kSourceType);
}

// Drops the manager's reference to the cache. A second call, such as the destructor's after an
// explicit release, just assigns null again.
void QdParticleMan::Release() { m_spCache = nullptr; }
