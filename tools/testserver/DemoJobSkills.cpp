/*
 * Builds the job-skill record and the event that raises one expertness. Both are written as packet
 * fields in a fixed order, which the reading side depends on.
 */
#include "tools/testserver/DemoJobSkills.h"

#include <iterator>
#include <utility>

#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "tools/testserver/Gathering.h"

namespace testserver {

namespace {

constexpr int32_t kJobSkillRiseEvent = 101;

// The view window's skills: the first, 25 on its view, the others 1 to 7.
constexpr std::pair<int32_t, int32_t> kExpertness[] = {
    {Gathering::kHerbSkill, DemoJobSkills::kHerbExpertness},
    {85000100, 250000}, {85091601, 10000}, {85000300, 20000}, {85091701, 30000},
    {85000500, 40000},  {85091901, 50000}, {85000700, 60000}, {85092001, 70000}};

}  // namespace

bool DemoJobSkills::Fill(QdJobSkillExpertness& record) {
  // The form is written and read back in the same call: two time stamps, the number of skills, the
  // skill and value pairs, then exhaustion and bless. A field moved or left out would shift those
  // after it.
  Kt::Stream form;
  form.Push(Kt::TimeStamp());
  form.Push(Kt::TimeStamp());
  // Taken from the table, so the count still matches the pairs when a row is added.
  form.Push(static_cast<uint32_t>(std::size(kExpertness)));
  for (const auto& [skill, value] : kExpertness) {
    form.Push(skill);
    form.Push(value);
  }
  form.Push(kExhaustionUsed);
  form.Push(int32_t{0});  // bless
  return record.ReadFromPacket(form);
}

QdItemChangeEvent DemoJobSkills::ExpertnessRise(int32_t skill, int32_t amount) {
  QdItemChangeEvent event;
  event.SetKind(kJobSkillRiseEvent);
  // The skill comes first, then the amount to add, not the new total.
  event.kExtra.Push(static_cast<uint32_t>(skill));
  event.kExtra.Push(static_cast<uint32_t>(amount));
  return event;
}

}  // namespace testserver
