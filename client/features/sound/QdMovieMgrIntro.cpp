// A character's intro movie, its play record in the documents folder and
// the subtitles made out for the character.
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/text/CodePageText.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/DocumentsFolder.h"
#include "client/app/GameTitle.h"
#include "client/app/QdOskavel.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/system/NiFile.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr const char* kPlayInfoFile = "MoviePlayInfo.Dat";
constexpr size_t kFolderLimit = 259;
constexpr size_t kNameLimit = 259;
constexpr size_t kLineLimit = 999;
constexpr const char* kNameMark = "***";
// The text form of the subtitles is Korean text.
constexpr const char* kTextTemplateCodePage = "CP949";
constexpr int32_t kAbilClass = 2;

// Where an intro is offered at every entry: no record is written.
bool IsRecordlessRegion(int32_t iRegion) {
  for (int32_t iRecordless : {6, 7, 8, 10, 11, 25}) {
    if (iRegion == iRecordless) return true;
  }
  return false;
}

// The values of ability 114 that still let the intro show.
bool AllowsIntro(int32_t iAbil114) {
  for (int32_t iAllowed : {0, 9910100, 9910200, 9910300, 9910400}) {
    if (iAbil114 == iAllowed) return true;
  }
  return false;
}

// Each mark replaced, the search going on after the inserted name, so a
// name holding the mark stays as it is.
bool ReplaceMarks(std::string& kText, const std::string& kName) {
  bool bReplaced = false;
  for (size_t uiAt = kText.find(kNameMark); uiAt != std::string::npos;
       uiAt = kText.find(kNameMark, uiAt + kName.size())) {
    kText.replace(uiAt, std::char_traits<char>::length(kNameMark), kName);
    bReplaced = true;
  }
  return bReplaced;
}

// The name as UTF-8, cut to the limit at a character's start.
std::string NameBytes(const std::wstring& kName) {
  std::string kBytes = MB(kName);
  if (kBytes.size() <= kNameLimit) return kBytes;
  size_t uiEnd = kNameLimit;
  while (uiEnd > 0 && (static_cast<unsigned char>(kBytes[uiEnd]) & 0xC0) == 0x80) --uiEnd;
  kBytes.resize(uiEnd);
  return kBytes;
}

// A character as UTF-16: one unit, or a surrogate pair past U+FFFF.
std::u16string Utf16Of(wchar_t wcCharacter) {
  const auto uiCode = static_cast<uint32_t>(wcCharacter);
  if (uiCode < 0x10000) return std::u16string(1, static_cast<char16_t>(uiCode));
  const uint32_t uiAbove = uiCode - 0x10000;
  return {static_cast<char16_t>(0xD800 + (uiAbove >> 10)), static_cast<char16_t>(0xDC00 + (uiAbove & 0x3FF))};
}

// The name in the text template's code page, cut to the limit at a
// character's start; a character the page has no form for becomes "?".
std::string NameInCodePage(const std::wstring& kName) {
  std::string kBytes;
  for (const wchar_t wcCharacter : kName) {
    std::string kPiece;
    if (!Utf16ToCodePage(Utf16Of(wcCharacter), kTextTemplateCodePage, kPiece)) kPiece = "?";
    if (kBytes.size() + kPiece.size() > kNameLimit) break;
    kBytes += kPiece;
  }
  return kBytes;
}

QdPlayer* CharacterPlayer(const Kt::GUID& kCharacter, std::wstring& kName) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharacter);
  if (pkPilot == nullptr) return nullptr;
  kName = pkPilot->GetName();
  return dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
}

}  // namespace

void QdMovieMgr::PlayIntro(Kt::GUID kCharacter) {
  std::wstring kName;
  const QdPlayer* pkPlayer = IsIntroPlayed(kCharacter) ? nullptr : CharacterPlayer(kCharacter, kName);
  if (pkPlayer != nullptr) {
    const std::string kID = IntroMovieID(*pkPlayer);
    if (!kID.empty()) {
      // Recorded as shown before it plays: an intro that cannot play is not
      // offered again.
      if (!IsRecordlessRegion(CurrentServiceRegion())) {
        WritePlayInfo(kCharacter);
        PersonaliseSubtitle(kID, kName);
      }
      if (Play(kID)) return;
    }
  }
  RunEndCallback();
}

// "" when the player's ability 114 does not allow the intro, or its class
// has none.
std::string QdMovieMgr::IntroMovieID(const QdPlayer& kPlayer) {
  if (!AllowsIntro(kPlayer.GetAbil114(0))) return std::string();
  if (CurrentServiceRegion() == 6) return "2DIntro";
  switch (kPlayer.GetAbil(kAbilClass)) {
    case 1: return "fighter";
    case 2: return "magician";
    case 3: return "archer";
    case 4: return "thief";
    default: return std::string();
  }
}

bool QdMovieMgr::IsIntroPlayed(const Kt::GUID& kCharacter) {
  m_byIntroPlayed = 0;
  ReadPlayInfo(kCharacter);
  return m_byIntroPlayed != 0;
}

std::string QdMovieMgr::PlayInfoFolder(const Kt::GUID& kCharacter) {
  const std::string kDocuments = DocumentsFolder();
  if (kDocuments.empty()) return std::string();
  const bool bSingle = g_pkApp != nullptr && g_pkApp->IsSingleMode();
  const std::string kCharacterText = bSingle ? std::string("SingleModeCharacter") : MB(kCharacter.str());
  const std::string kFolder = kDocuments + "/" + MB(GetGameTitleW()) + "/Users/" + kCharacterText + "/";
  return kFolder.size() <= kFolderLimit ? kFolder : std::string();
}

void QdMovieMgr::ReadPlayInfo(const Kt::GUID& kCharacter) {
  const std::string kFolder = PlayInfoFolder(kCharacter);
  if (kFolder.empty()) return;
  NiFile::CreateDirectoryRecursive(kFolder.substr(0, kFolder.size() - 1).c_str());
  std::FILE* pkFile = std::fopen((kFolder + kPlayInfoFile).c_str(), "rb");
  if (pkFile == nullptr) return;
  unsigned char aucReserved[2] = {0, 0};
  unsigned char ucFlag = 0;
  if (std::fread(aucReserved, 1, sizeof aucReserved, pkFile) != sizeof aucReserved ||
      std::fread(&ucFlag, 1, 1, pkFile) != 1) {
    ucFlag = 0;
  }
  std::fclose(pkFile);
  m_byIntroPlayed = ucFlag;
}

void QdMovieMgr::WritePlayInfo(const Kt::GUID& kCharacter) {
  const std::string kFolder = PlayInfoFolder(kCharacter);
  if (kFolder.empty()) return;
  std::FILE* pkFile = std::fopen((kFolder + kPlayInfoFile).c_str(), "wb");
  if (pkFile == nullptr) return;
  const unsigned char aucRecord[3] = {0, 0, 1};
  std::fwrite(aucRecord, 1, sizeof aucRecord, pkFile);
  std::fclose(pkFile);
}

bool QdMovieMgr::SubtitleNames(const std::string& kID, std::string& kXml, std::string& kBak) const {
  const auto kFound = m_kMovies.find(QdSoundMan::UpperKey(kID));
  if (kFound == m_kMovies.end()) return false;
  const std::string& kPath = kFound->second.kPath;
  const size_t uiDot = kPath.rfind('.');
  if (uiDot == std::string::npos) return false;
  kXml = kPath.substr(0, uiDot + 1) + "xml";
  kBak = kPath.substr(0, uiDot + 1) + "bak";
  return true;
}

void QdMovieMgr::PersonaliseSubtitle(const std::string& kID, const std::wstring& kName) {
  std::string kXml, kBak;
  if (!SubtitleNames(kID, kXml, kBak)) return;
  TiXmlDocument kDocument;
  if (!kDocument.LoadFile(kBak.c_str(), TIXML_ENCODING_UTF8) || kDocument.FirstChild() == nullptr) return;
  const std::string kNameBytes = NameBytes(kName);
  for (TiXmlNode* pkChild = kDocument.FirstChild()->FirstChild(); pkChild != nullptr;
       pkChild = pkChild->NextSibling()) {
    for (TiXmlElement* pkElement = pkChild->FirstChildElement(); pkElement != nullptr;
         pkElement = pkElement->NextSiblingElement()) {
      for (TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
        if (std::string(pkAttr->Name()) != "sTitle") continue;
        std::string kValue = pkAttr->Value();
        if (ReplaceMarks(kValue, kNameBytes)) pkAttr->SetValue(kValue.c_str());
      }
    }
  }
  kDocument.SaveFile(kXml.c_str());
}

// The template is text of code page 949, and so is what is written: "*" is
// never part of a double-byte character there, so the marks are found in
// the bytes and the name goes in converted to the page. No locale is set
// for it: other threads convert text too.
void QdMovieMgr::PersonaliseSubtitleText(const std::string& kID, const std::wstring& kName) {
  std::string kXml, kBak;
  if (!SubtitleNames(kID, kXml, kBak)) return;
  std::FILE* pkIn = std::fopen(kBak.c_str(), "rb");
  if (pkIn == nullptr) return;
  std::FILE* pkOut = std::fopen(kXml.c_str(), "wb");
  if (pkOut == nullptr) {
    std::fclose(pkIn);
    return;
  }
  const std::string kNameBytes = NameInCodePage(kName);
  char acLine[kLineLimit + 1];
  while (std::fgets(acLine, sizeof acLine, pkIn) != nullptr) {
    std::string kLine = acLine;
    ReplaceMarks(kLine, kNameBytes);
    std::fputs(kLine.c_str(), pkOut);
  }
  std::fclose(pkOut);
  std::fclose(pkIn);
}

void QdMovieMgr::BackupSubtitle(const std::string& kID) {
  std::string kXml, kBak;
  if (!SubtitleNames(kID, kXml, kBak)) return;
  std::rename(kXml.c_str(), kBak.c_str());
  m_kBackupID = kID;
}

void QdMovieMgr::RestoreSubtitle(const std::string& kID) {
  std::string kXml, kBak;
  if (!SubtitleNames(kID, kXml, kBak)) return;
  std::remove(kXml.c_str());
  std::rename(kBak.c_str(), kXml.c_str());
  m_kBackupID.clear();
}
