/*
 * Answers world queries from public fields that a test fills beforehand, and writes commands such
 * as camera and particle calls as short pieces of text into one shared log. Each piece ends with
 * "; ", so a whole run of calls, order included, can be compared with one string. Take hands over
 * the text so far and empties the log, so the next step of a test starts from nothing.
 */
#pragma once
// A PvP world for tests that answers what they set and records, in one
// line, what the game asks of it.
#include <map>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "engine/system/NiPoint3.h"

class RecordingPvPWorld : public IPvPWorld {
 public:
  bool HasWorld() const override { return hasWorld; }
  StrongholdLinks GetStrongholdLinks() const override { return links; }
  bool FindObjectPosition(const std::string& name, NiPoint3& out) const override {
    const auto found = positions.find(name);
    if (found == positions.end()) return false;
    out = found->second;
    return true;
  }
  bool GetStrongholdState(const std::string& name, int32_t& out) const override {
    const auto found = states.find(name);
    if (found == states.end()) return false;
    out = found->second;
    return true;
  }
  // Changes a stronghold only when the test has put it in states; an unknown name gives false and
  // adds no entry. The log is left alone.
  bool SetStrongholdState(const std::string& name, int32_t state) override {
    if (states.count(name) == 0) return false;
    states[name] = state;
    return true;
  }
  void RedrawStrongholdLinks(const std::vector<SPvPStrongholdLink>& links) override {
    log += "redraw " + std::to_string(links.size()) + "; ";
  }
  int32_t AttachParticle(const std::string& particle, const NiPoint3& at) override {
    // Logs what follows the last underscore, so "fx_a_red" gives "red". Without an underscore
    // rfind returns npos, adding 1 wraps to 0 and the whole name is logged. The cast drops the
    // fraction of x: 12.9 reads 12.
    log += "attach " + particle.substr(particle.rfind('_') + 1) + " " + std::to_string(static_cast<int>(at.x)) + "; ";
    // A failed attach is logged too, but uses up no slot number.
    return failAttach ? -1 : nextSlot++;
  }
  void DetachParticle(int32_t slot) override { log += "detach " + std::to_string(slot) + "; "; }
  void SetLoveObjectState(int32_t number, uint8_t state) override {
    log += "love " + std::to_string(number) + " " + std::to_string(state) + "; ";
  }
  bool FollowWithCamera(const Kt::GUID* character) override {
    log += character == nullptr ? "follow me; " : "follow " + Tag(*character) + "; ";
    return true;
  }
  bool MoveToSpawn(const Kt::GUID& character, const std::string& spawn) override {
    log += Tag(character) + " at " + spawn + "; ";
    return true;
  }
  bool PlayAction(const Kt::GUID& character, const std::string& action, bool replaceCurrent) override {
    log += Tag(character) + (replaceCurrent ? " plays " : " queues ") + action + "; ";
    return true;
  }
  void SaveCameraPosition() override { log += "camera saved; "; }
  std::string Take() { return std::exchange(log, std::string()); }

  bool hasWorld = true;
  bool failAttach = false;
  int32_t nextSlot = 1;
  StrongholdLinks links;
  std::map<std::string, NiPoint3> positions;
  std::map<std::string, int32_t> states;
  std::string log;

 private:
  // The test's one-letter character of the GUID.
  static std::string Tag(const Kt::GUID& character) {
    // Compares with the fixture's sixteen GUIDs in turn; one outside them becomes "?".
    for (char c : std::string("0123456789ABCDEF")) {
      if (character == GuidNo(c)) return std::string(1, c);
    }
    return "?";
  }
};

