/*
 * Two tables drive creation: one from element name to row, one from actor kind to creator. Create
 * sends the element "ACTOR" to the kind table and looks up other names in the row table, so a row
 * registered under "ACTOR" is never used. The tables have no lock.
 */
#include "client/app/QdXmlObjectFactory.h"

#include <strings.h>

#include <cstring>

#include "engine/system/NiLogger.h"

namespace {

// No name here is the beginning of another, so at most one can match a given kind. Adding one that
// is would make the order decide the result.
constexpr const char* kActorKindOrder[] = {"ACTOR", "NPC", "MONSTER", "PET", "OBJECT", "MYHOME", "SUMMONED", "SUB_PLAYER"};

void LogInstancingFailed() {
  NiLogger(16, "[ASSERT](%s-%d) %s\n", "QdXmlLoader::CreateInstance", __LINE__, "xml object instancing failed");
}

}  // namespace

QdXmlObjectFactory& QdXmlObjectFactory::Instance() {
  static QdXmlObjectFactory kFactory;
  return kFactory;
}

void QdXmlObjectFactory::Register(const std::string& kElement, Creator kCreate, bool bProgramWide) {
  // An empty creator is ignored and leaves an earlier row in place; a valid one replaces the row
  // of the same name.
  if (!kCreate) return;
  m_kRows[kElement] = Row{std::move(kCreate), bProgramWide};
}

bool QdXmlObjectFactory::RegisterActorKind(const std::string& kKind, Creator kCreate) {
  for (const char* pcKind : kActorKindOrder) {
    if (kKind != pcKind || !kCreate) continue;
    m_kActorKinds[kKind] = std::move(kCreate);
    return true;
  }
  return false;
}

bool QdXmlObjectFactory::Has(const std::string& kElement) const {
  // Actors are made through their kinds.
  if (kElement == "ACTOR") return !m_kActorKinds.empty();
  return m_kRows.count(kElement) != 0;
}

void QdXmlObjectFactory::Clear() {
  m_kRows.clear();
  m_kActorKinds.clear();
}

QdIXmlObject* QdXmlObjectFactory::Create(const char* pcElement, const char* pcActorKind, bool& bNew) const {
  bNew = false;
  if (pcElement && std::strcmp(pcElement, "ACTOR") == 0) {
    // Actor kinds have no program-wide form, so an actor that is made belongs to the caller.
    bNew = true;
    return CreateActor(pcActorKind);
  }
  auto kIt = pcElement ? m_kRows.find(pcElement) : m_kRows.end();
  QdIXmlObject* pkObject = kIt == m_kRows.end() ? nullptr : kIt->second.kCreate();
  if (!pkObject) {
    LogInstancingFailed();
    return nullptr;
  }
  bNew = !kIt->second.bProgramWide;
  return pkObject;
}

QdIXmlObject* QdXmlObjectFactory::CreateActor(const char* pcActorKind) const {
  // A null kind means the plain actor, while an empty string matches no candidate and fails.
  const char* pcKind = "ACTOR";
  if (pcActorKind) {
    pcKind = nullptr;
    for (const char* pcCandidate : kActorKindOrder) {
      // Only the candidate's length is compared: "npc_guard" picks "NPC".
      if (::strncasecmp(pcActorKind, pcCandidate, std::strlen(pcCandidate)) == 0) {
        pcKind = pcCandidate;
        break;
      }
    }
    if (!pcKind) {
      NiLogger(8, "[QdXmlLoader] Can't find correct Type of actor(%s)\n", pcActorKind);
      LogInstancingFailed();
      return nullptr;
    }
  }
  auto kIt = m_kActorKinds.find(pcKind);
  QdIXmlObject* pkObject = kIt == m_kActorKinds.end() ? nullptr : kIt->second();
  if (!pkObject) LogInstancingFailed();
  return pkObject;
}
