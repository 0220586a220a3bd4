#pragma once
// What a party does together: the party attaches one contents object,
// asks it before it takes a waiting character, a new member or two further
// requests (1 allows, any other answer is the refusal code), and tells it
// when a member leaves; an answer of true there makes the party delete it.
#include "base/text/GUID.h"

class QdParty;

class QdPartyContents {
 public:
  virtual ~QdPartyContents() = default;
  virtual void Attach(QdParty& party) = 0;
  virtual int32_t CheckInvite() const = 0;
  virtual int32_t CheckJoin() const = 0;
  virtual int32_t CheckAction1() const = 0;
  virtual int32_t CheckAction2() const = 0;
  virtual bool RemoveMember(const Kt::GUID& charGuid, bool wasMaster) = 0;
};
