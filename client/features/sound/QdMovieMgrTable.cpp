/*
 * Fills the manager's movie, scenario and quest tables from XML files whose root holds ITEM
 * elements. LoadDocument opens the file, ReadRow or ParseNumbers turns the items into entries, and
 * Scan converts the attribute values. A bad item or attribute is reported and passed over, so a
 * parse returns false only when the file cannot be loaded. Entries are added to what a table
 * already holds, and the first one under a key stays.
 */
#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/QdSoundMan.h"

namespace {

// Reads into a copy, so text that is no number leaves the default standing: an ENDTIME of "abc"
// stays at -1. The format must fit T, "%d" for int32_t and "%f" for float, as the compiler cannot
// check it through a parameter.
template <typename T>
void Scan(const char* pcValue, const char* pcFormat, T& kOut) {
  T kRead = kOut;
  if (std::sscanf(pcValue, pcFormat, &kRead) == 1) kOut = kRead;
}

bool LoadDocument(TiXmlDocument& kDocument, const char* pcFile, const char* pcCaller) {
  // The null test comes first, so UNI is never given a null name.
  if (pcFile != nullptr && QdXmlLoader::LoadFile(kDocument, UNI(pcFile))) return true;
  QdError(pcCaller, "Parse Failed [%s]", pcFile != nullptr ? pcFile : "");
  return false;
}

}  // namespace

bool QdMovieMgr::ParseXml(const char* pcFile) {
  TiXmlDocument kDocument;
  if (!LoadDocument(kDocument, pcFile, "QdMovieMgr::ParseXml")) return false;
  const TiXmlElement* pkRoot = kDocument.RootElement();
  // A document without a root simply yields no rows and still counts as parsed.
  for (const TiXmlElement* pkItem = pkRoot != nullptr ? pkRoot->FirstChildElement() : nullptr; pkItem != nullptr;
       pkItem = pkItem->NextSiblingElement()) {
    if (std::strcmp(pkItem->Value(), "ITEM") != 0) {
      QdXmlError("QdMovieMgr::ParseXml", pkItem, "XmlParse: Incoreect Tag '%s'", pkItem->Value());
      continue;
    }
    ReadRow(*pkItem, m_kMovies);
  }
  return true;
}

void QdMovieMgr::ReadRow(const TiXmlElement& kItem, std::map<std::string, SMovieInfo>& kTable) {
  SMovieInfo kRow;
  bool bHasID = false;
  for (const TiXmlAttribute* pkAttr = kItem.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const char* pcName = pkAttr->Name();
    const char* pcValue = pkAttr->Value();
    // "%d" writes a whole int, which would run past the one-byte byType, so the value goes through
    // this local. The cast then keeps the low byte: 258 becomes 2.
    int32_t iType = kRow.byType;
    if (std::strcmp(pcName, "ID") == 0) {
      kRow.kID = QdSoundMan::UpperKey(pcValue != nullptr ? pcValue : "");
      bHasID = true;
    } else if (std::strcmp(pcName, "TYPE") == 0) {
      Scan(pcValue, "%d", iType);
      kRow.byType = static_cast<uint8_t>(iType);
    } else if (std::strcmp(pcName, "TIME") == 0) {
      Scan(pcValue, "%d", kRow.iTime);
    } else if (std::strcmp(pcName, "STARTTIME") == 0) {
      Scan(pcValue, "%f", kRow.fStartTime);
    } else if (std::strcmp(pcName, "ENDTIME") == 0) {
      Scan(pcValue, "%f", kRow.fEndTime);
    } else if (std::strcmp(pcName, "FADE_IN_TIME") == 0) {
      Scan(pcValue, "%f", kRow.fFadeInTime);
    } else if (std::strcmp(pcName, "FADE_OUT_TIME") == 0) {
      Scan(pcValue, "%f", kRow.fFadeOutTime);
    } else if (std::strcmp(pcName, "VOLUME_DEC_TIME") == 0) {
      Scan(pcValue, "%f", kRow.fVolumeDecTime);
    } else {
      QdXmlError("QdMovieMgr::ParseXml", &kItem, "XmlParse: Incoreect Attr '%s'", pcName);
    }
  }
  // The path is the element's text, not an attribute. GetText gives null when the element is empty
  // or does not begin with text, and the row is then dropped.
  const char* pcPath = kItem.GetText();
  if (!bHasID || pcPath == nullptr) {
    QdXmlError("QdMovieMgr::ParseXml", &kItem, "Not Enough Effect Data");
    return;
  }
  kRow.kPath = pcPath;
  // emplace leaves an existing entry alone, so of two rows whose IDs give the same key the earlier
  // one wins.
  kTable.emplace(kRow.kID, kRow);
}

bool QdMovieMgr::ParseScenarioXml(const char* pcFile) {
  return ParseNumbers(pcFile, "QdMovieMgr::ParseScenarioXml", m_kScenarios);
}

bool QdMovieMgr::ParseQuestXml(const char* pcFile) { return ParseNumbers(pcFile, "QdMovieMgr::ParseQuestXml", m_kQuests); }

bool QdMovieMgr::ParseNumbers(const char* pcFile, const char* pcCaller, NumberTable& kTable) {
  TiXmlDocument kDocument;
  if (!LoadDocument(kDocument, pcFile, pcCaller)) return false;
  const TiXmlElement* pkRoot = kDocument.RootElement();
  for (const TiXmlElement* pkItem = pkRoot != nullptr ? pkRoot->FirstChildElement() : nullptr; pkItem != nullptr;
       pkItem = pkItem->NextSiblingElement()) {
    if (std::strcmp(pkItem->Value(), "ITEM") != 0) {
      QdXmlError(pcCaller, pkItem, "XmlParse: Incoreect Tag '%s'", pkItem->Value());
      continue;
    }
    // Unlike a movie row, an item without a readable ID is not refused: it is filed under 0, if
    // that number is still free.
    int32_t iNumber = 0;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "ID") == 0) {
        Scan(pkAttr->Value(), "%d", iNumber);
      } else {
        QdXmlError(pcCaller, pkItem, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      }
    }
    if (pkItem->GetText() == nullptr) {
      QdXmlError(pcCaller, pkItem, "Not Enough Effect Data");
      continue;
    }
    kTable.emplace(iNumber, pkItem->GetText());
  }
  return true;
}
