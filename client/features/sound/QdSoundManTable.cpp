/*
 * Fills the manager's table of sounds from XML and swaps it in as a whole. ParseXml and
 * ParseXmlLocal copy the shared table under its lock, ReadElements and ReadItem add to the copy
 * without holding the lock, and Publish writes the copy back, so half-read content never reaches
 * the shared table. Each parse starts from the current table, so entries accumulate over calls
 * until ReloadSoundTable empties it.
 */
#include <tinyxml.h>

#include <cctype>
#include <charconv>
#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/system/NiLogger.h"

namespace {

const char* SkipSpace(const char* pc) {
  while (*pc != '\0' && std::isspace(static_cast<unsigned char>(*pc))) ++pc;
  return pc;
}

// Up to three numbers as "%f, %f, %f" reads them, whatever the program's
// locale: a value is taken only after a comma; the count read.
int ScanVolume(const char* pcText, float afOut[3]) {
  const char* pc = pcText;
  const char* pcEnd = pcText + std::strlen(pcText);
  int iCount = 0;
  while (iCount < 3) {
    if (iCount > 0) {
      if (*pc != ',') break;
      ++pc;
    }
    pc = SkipSpace(pc);
    // from_chars leaves its target untouched on failure, so the caller's defaults survive in the
    // slots not read. "0.5, 100" sets two values and keeps the third; "0.5 100" sets one, because
    // no comma follows it.
    auto [pcNext, eError] = std::from_chars(pc, pcEnd, afOut[iCount]);
    if (eError != std::errc()) break;
    pc = pcNext;
    ++iCount;
  }
  return iCount;
}

}  // namespace

// Only ASCII letters change, whatever the locale, and other bytes pass through as they are. IDs
// that differ only in ASCII case therefore share one key.
std::string QdSoundMan::UpperKey(const std::string& kText) {
  std::string kOut(kText);
  for (char& c : kOut) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return kOut;
}

bool QdSoundMan::ParseXml(const char* pcFile) {
  NiLogger(12, "[QdSoundMan::ParseXml] Start\n");
  TiXmlDocument kDocument;
  if (pcFile == nullptr || !QdXmlLoader::LoadFile(kDocument, UNI(pcFile))) {
    QdError("QdSoundMan::ParseXml", "Parse Failed [%s]", pcFile != nullptr ? pcFile : "");
    return false;
  }
  Table kTable;
  {
    // The guard must end with this block: Publish locks the same mutex later in this call, and
    // std::mutex can't be locked twice by one thread.
    std::lock_guard<std::mutex> kGuard(m_kLock);
    kTable = m_kTable;
  }
  ParseCount kCount;
  const TiXmlElement* pkRoot = kDocument.RootElement();
  if (pkRoot != nullptr) ReadElements(pkRoot->FirstChildElement(), "QdSoundMan::ParseXml", kTable, kCount);
  Publish(kTable);
  // The option volumes are applied again after the new table is in place.
  if (IsInitialized()) {
    SetBgmVolume(GetOptionVolume("BGM_VOLUME"));
    SetEffectVolume(GetOptionVolume("EFFECT_VOLUME"));
  }
  NiLogger(12, "[QdSoundMan::ParseXml] Loading Count (%d/%d), ParseXml End\n", kCount.stored, kCount.read);
  return true;
}

void QdSoundMan::ParseXmlLocal(const TiXmlElement* pkFirst) {
  Table kTable;
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    kTable = m_kTable;
  }
  ParseCount kCount;
  ReadElements(pkFirst, "QdSoundMan::ParseXmlLocal", kTable, kCount);
  Publish(kTable);
}

void QdSoundMan::ReloadSoundTable() {
  {
    std::lock_guard<std::mutex> kGuard(m_kCacheLock);
    // Playing sources are stopped before the cache drops its hold on them.
    for (const auto& kEntry : m_kSourceCache) {
      if (kEntry.second->GetStatus() == NiAudioSource::PLAYING) kEntry.second->Stop();
    }
    m_kSourceCache.clear();
  }
  m_kLiveSounds.clear();
  // ReadItem never overwrites a key, so without this emptying the entries changed in sound.xml
  // would keep their old values. With sound switched off, the table simply stays empty.
  Publish({});
  if (ClientSwitches().bSound) ParseXml("sound.xml");
}

void QdSoundMan::Publish(const Table& kTable) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kTable = kTable;
}

void QdSoundMan::ReadElements(const TiXmlElement* pkFirst, const char* pcCaller, Table& kTable,
                              ParseCount& kCount) {
  for (const TiXmlElement* pkElement = pkFirst; pkElement != nullptr; pkElement = pkElement->NextSiblingElement()) {
    const char* pcName = pkElement->Value();
    if (std::strcmp(pcName, "ITEM") == 0) {
      ReadItem(*pkElement, pcCaller, kTable, kCount);
    } else if (std::strcmp(pcName, "LOCAL") == 0) {
      // The children of the chosen node are read as if they stood here, into the same table and
      // counts, so a LOCAL inside a LOCAL works too.
      const TiXmlElement* pkChosen = LOCAL_MGR::CLocal::FindLocalNode(
          Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), pkElement, "QdUIScene", false);
      if (pkChosen != nullptr && pkChosen->FirstChildElement() != nullptr) {
        ReadElements(pkChosen->FirstChildElement(), "QdSoundMan::ParseXmlLocal", kTable, kCount);
      }
    } else {
      QdXmlError(pcCaller, pkElement, "XmlParse: Incoreect Tag '%s'", pcName);
    }
  }
}

void QdSoundMan::ReadItem(const TiXmlElement& kItem, const char* pcCaller, Table& kTable, ParseCount& kCount) {
  ++kCount.read;
  const char* pcID = nullptr;
  // Volume, minimum distance and maximum distance, used where VOLUME is absent or shorter than
  // three numbers.
  float afValues[3] = {1.0f, 250.0f, 300.0f};
  for (const TiXmlAttribute* pkAttr = kItem.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "ID") == 0) {
      pcID = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "VOLUME") == 0) {
      ScanVolume(pkAttr->Value(), afValues);
    } else {
      QdXmlError(pcCaller, &kItem, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
    }
  }
  const char* pcPath = kItem.GetText();
  // A rejected item has already been counted as read, which is how the two numbers in ParseXml's
  // closing log line come to differ.
  if (pcID == nullptr || pcPath == nullptr) {
    QdXmlError(pcCaller, &kItem, "Not Enough Effect Data");
    return;
  }
  TableEntry kEntry{afValues[0], afValues[1], afValues[2], UpperKey(pcPath)};
  if (kEntry.volume < 0.0f || kEntry.volume > 1.0f) {
    NiLogger(9, "[QdSoundMan] %s sound volume(%f) is not correct!\n", pcID, kEntry.volume);
    kEntry.volume = kEntry.volume < 0.0f ? 0.0f : 1.0f;
  }
  if (kEntry.minDistance >= kEntry.maxDistance) {
    NiLogger(9, "[QdSoundMan] %s sound distance(%f,%f) is not correct!\n", pcID, kEntry.minDistance,
             kEntry.maxDistance);
    // The maximum wins. VOLUME "0.8, 400" gives a minimum of 400 against the default maximum of
    // 300, so both end as 300. Equal distances are logged as well but don't change.
    kEntry.minDistance = kEntry.maxDistance;
  }
  // The first entry for a key stays: after "Boom", an item "BOOM" is counted as read but not as
  // stored.
  if (kTable.emplace(UpperKey(pcID), kEntry).second) ++kCount.stored;
}
