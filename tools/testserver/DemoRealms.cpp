/*
 * Turns the realm XML into a ready QdRealmManager in two stages: it parses everything into plain
 * containers, then builds a local manager from them and switches its realms and channels on. Init
 * takes the realm rows and the servers together; states and user counts are applied after it. The
 * caller's manager is assigned only at the end, so a failed load leaves it as it was.
 */
#include "tools/testserver/DemoRealms.h"

#include <tinyxml.h>

#include "base/text/TextConvert.h"
#include "rules/realm/QdRealmManager.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// A channel as the realm list shows it.
struct DemoChannelRow {
  int16_t realmNo = 0;
  int16_t channelNo = 0;
  int32_t maxUsers = 0;
  int32_t users = 0;
};

// Adds one CHANNEL to both containers: the server entry Init builds from, and the count row
// replayed onto the manager afterwards. A fault returns before counts grows, so the two stay in
// step.
bool ReadDemoChannel(const ServerXmlElement& element, int16_t realmNo, CONT_SERVER_LIST& servers,
                     std::vector<DemoChannelRow>& counts, std::string& error) {
  std::string name;
  int64_t number = 0, maxUsers = 0, users = 0;
  // The order of the conditions matters: MAX_USERS is read before USERS because it is the upper
  // bound of USERS. With MAX_USERS 100, a USERS of 101 is refused. NO stops at 0x7FFF, the largest
  // int16_t.
  if (!element.OnlyAttributes({"NO", "NAME", "MAX_USERS", "USERS"}, error) ||
      !element.Number("NO", 1, 0x7FFF, number, error) || !element.Text("NAME", name, error) ||
      !element.Number("MAX_USERS", 0, 0x7FFFFFFF, maxUsers, error) ||
      !element.Number("USERS", 0, maxUsers, users, error)) {
    return false;
  }
  // A channel is known to the realm through its centre server.
  TBL_SERVERLIST centre;
  centre.kIdentity.nRealm = realmNo;
  centre.kIdentity.nChannel = static_cast<int16_t>(number);
  centre.kIdentity.nServerNo = 1;
  centre.kIdentity.nServerType = 1;
  centre.kChannelName = UTF8ToUNI(name);
  // The key holds the realm as well as the channel, so channel 1 can appear under both realm 1 and
  // realm 2, while a repeat inside one realm fails the file.
  if (!servers.emplace(centre.kIdentity, centre).second) {
    error = element.Fault("channel " + std::to_string(number) + " is listed twice");
    return false;
  }
  counts.push_back(
      {realmNo, static_cast<int16_t>(number), static_cast<int32_t>(maxUsers), static_cast<int32_t>(users)});
  return true;
}

}  // namespace

bool LoadDemoRealms(const std::string& path, QdRealmManager& realms, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "REALMS") {
    error = path + ": the root element is not REALMS";
    return false;
  }
  CONT_REALM_ROW rows;
  CONT_SERVER_LIST servers;
  std::vector<DemoChannelRow> counts;
  std::map<int16_t, int16_t> states;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement element(path, *node);
    std::string name;
    int64_t number = 0, state = 0;
    if (std::string(node->Value()) != "REALM") {
      error = element.Fault(std::string("unknown element ") + node->Value() + " in REALMS");
      return false;
    }
    if (!element.OnlyAttributes({"NO", "NAME", "STATE"}, error) || !element.Number("NO", 1, 0x7FFF, number, error) ||
        !element.Text("NAME", name, error) || !element.Number("STATE", 0, 0x7FFF, state, error)) {
      return false;
    }
    const auto realmNo = static_cast<int16_t>(number);
    // emplace leaves an existing row alone and reports the repeat, so a second REALM with the same
    // number cannot overwrite the first one's name or state.
    if (!rows.emplace(realmNo, SRealmRow{realmNo, UTF8ToUNI(name)}).second) {
      error = element.Fault("realm " + std::to_string(number) + " is listed twice");
      return false;
    }
    states[realmNo] = static_cast<int16_t>(state);
    // A realm without CHANNEL children is accepted: it has a row and a state, but adds no server
    // and no count.
    for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
      const ServerXmlElement channel(path, *child);
      if (std::string(child->Value()) != "CHANNEL") {
        error = channel.Fault(std::string("unknown element ") + child->Value() + " in REALM");
        return false;
      }
      if (!ReadDemoChannel(channel, realmNo, servers, counts, error)) return false;
    }
  }
  QdRealmManager read;
  if (!read.Init(rows, servers)) {
    error = path + ": the realms cannot be built";
    return false;
  }
  for (const auto& [realmNo, state] : states) {
    read.SetRealmAlive(realmNo, true);
    read.SetRealmState(realmNo, state);
  }
  // Counts make the channels alive; one more alive call per realm then
  // elects its least-loaded channel as the prime one.
  for (const DemoChannelRow& row : counts) read.UpdateUserCount(row.realmNo, row.channelNo, row.maxUsers, row.users);
  // This is a pass of its own so that the counts of all channels are in place before the election;
  // merged into the loop above, a realm's first channel would be judged before the others had
  // their counts.
  for (const DemoChannelRow& row : counts) read.SetAlive(row.realmNo, row.channelNo, true);
  realms = read;
  return true;
}

}  // namespace testserver
