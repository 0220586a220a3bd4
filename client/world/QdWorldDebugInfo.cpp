// The world's debug lines over the finished frame: fog, actors, map and
// distance settings, each behind its own switch.
#include <cstdint>
#include <sstream>
#include <string>

#include "client/actor/QdActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "engine/scene/NiFogProperty.h"

namespace {

// Object groups 0 to 4 get a count of their own in the actor line.
constexpr int32_t kDebugGroups = 5;

// The three distances of a level set as whole numbers, as " H(h) M(m) L(l)".
std::string LevelTriple(const char* pcName, const float afDistance[3]) {
  // The casts cut fractions off rather than round: LOD with 30.7, 60 and 120.5 gives " LOD : H(30)
  // M(60) L(120)".
  std::ostringstream kText;
  kText << " " << pcName << " : H(" << static_cast<int32_t>(afDistance[0]) << ") M("
        << static_cast<int32_t>(afDistance[1]) << ") L(" << static_cast<int32_t>(afDistance[2]) << ")";
  return kText.str();
}

}  // namespace

// Each line has a fixed index and position, so switching one off does not move the others.
void QdWorld::DrawDebugInfo() {
  QdWorldServices& kServices = QdWorldServices::Get();
  // The null test also guards FogDebugLine, which dereferences the fog property without checking.
  if (m_spFogProperty != nullptr && m_bUseFogAdjust) kServices.DrawDebugLine(0, 10, 50, FogDebugLine());
  if (m_bShowActorInfo) kServices.DrawDebugLine(1, 10, 70, ActorDebugLine());
  if (m_bShowWorldInfo) {
    std::ostringstream kText;
    kText << "Map Number(" << GetID() << ") HIGH(" << m_afLODDistance[0] << ") MID(" << m_afLODDistance[1]
          << ") LOW(" << m_afLODDistance[2] << ")";
    kServices.DrawDebugLine(2, 10, 90, kText.str());
  }
  if (m_bUseLODAdjust) {
    // Each triple begins with a space, so any mix of the three joins up without separators. With
    // all three off an empty line is still sent.
    std::string kText;
    if (m_bUseLOD) kText += LevelTriple("LOD", m_afLODDistance);
    if (m_bUseQuality) kText += LevelTriple("QUAL", m_afQualityDistance);
    if (m_bUseViewDistance) kText += LevelTriple("VIEW", m_afViewDistance);
    kServices.DrawDebugLine(3, 10, 120, kText);
  }
}

// Must be called only while the world has a fog property. The key hint goes on a second line of
// the same text.
std::string QdWorld::FogDebugLine() const {
  const NiFogProperty& kFog = *m_spFogProperty;
  const NiColor& kColor = kFog.GetFogColor();
  std::ostringstream kText;
  kText << "FOG : Start(" << kFog.GetFogStart() << ") End(" << kFog.GetFogEnd() << ") Density("
        << kFog.GetFogDensity() << ") Func(" << (kFog.GetFogFunction() != 0 ? "RANGE_SQ" : "Z_LINEAR") << ") COLOR("
        << kColor.r << ", " << kColor.g << ", " << kColor.b << ") ";
  if (m_bFogSkyBox) kText << "SKYBOX ";
  if (m_bFogEnd) kText << "FAR ";
  kText << "\n key(-,+, 7,8,9,0,/)";
  return kText.str();
}

// Total counts every entry of the one object map read here, Actors only those that are a QdActor.
std::string QdWorld::ActorDebugLine() const {
  const ObjectMap& kObjects = m_akContObject[1];
  int32_t iActors = 0;
  int32_t aiGroups[kDebugGroups] = {};
  for (const auto& kEntry : kObjects) {
    // The entry is viewed as a QdIWorldObject first, and the dynamic_cast then finds out whether
    // it is an actor. Others, and null entries, are passed over.
    if (dynamic_cast<const QdActor*>(static_cast<const QdIWorldObject*>(kEntry.second)) == nullptr) continue;
    ++iActors;
    const int32_t iGroup = kEntry.second->GetObjectGroup();
    // The range check protects the array. An actor of a group outside 0 to 4 still counts under
    // Actors, so the group counts can add up to less than that.
    if (iGroup >= 0 && iGroup < kDebugGroups) ++aiGroups[iGroup];
  }
  std::ostringstream kText;
  kText << "Total(" << kObjects.size() << ") Actors(" << iActors;
  // Each pass first closes the bracket left open before it, and the line after the loop closes the
  // last. Three actors, two in group 0 and one in group 1, read "Actors(3) G0(2) G1(1) G2(0)" and
  // so on.
  for (int32_t iGroup = 0; iGroup < kDebugGroups; ++iGroup) kText << ") G" << iGroup << "(" << aiGroups[iGroup];
  kText << ") Time(" << m_fObjectUpdateTime << ")";
  return kText.str();
}
