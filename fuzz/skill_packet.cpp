// Skill packets: learned skills, unit effects (whole and summary), action
// results, skill filters and skill cool times, each read from the same
// bytes and written back. No skill is defined: what the definitions decide
// is the rules' tests' business; the wire form is read all the same.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/skills/CSkill.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/skills/QdMySkill.h"
#include "rules/skills/QdSkillFilterMgr.h"
#include "rules/skills/QdUnitEffectMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdMySkill kSkills;
    if (kSkills.ReadFromPacket(kPacket)) {
      Kt::Stream kOut;
      kSkills.WriteToPacket(size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0, kOut);
    }
  }
  for (bool bSummary : {false, true}) {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdUnitEffectMgr kEffects;
    if (kEffects.ReadFromPacket(kPacket, bSummary)) {
      Kt::Stream kOut;
      kEffects.WriteToPacket(kOut, bSummary);
    }
  }
  {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdActionResultVector kResults;
    if (kResults.ReadFromPacket(kPacket)) {
      Kt::Stream kOut;
      kResults.WriteToPacket(kOut);
    }
  }
  {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    QdSkillFilterMgr kFilters;
    kFilters.ReadFromPacket(kPacket);
    Kt::Stream kOut;
    kFilters.WriteToPacket(kOut);
  }
  {
    Kt::Stream kPacket = fuzz::PacketOf(data, size);
    CSkill kSkill;
    kSkill.ReadFromPacket(kPacket, 0);
    Kt::Stream kOut;
    kSkill.WriteToPacket(kOut, 0);
  }
  return 0;
}
