#pragma once
// Where code outside the tables plugs into them, reached through
// Kt::TSingleton<TableDataSeams>::Instance(): the definition managers, the
// item definitions and the jumping-character events take the tables after
// the dump is loaded, the client queues the XML files the tables name, and the definition
// managers give the name numbers of items and effects; the client hands its
// engine log and clock for the start-up progress lines. Each part of the
// program sets its hooks before start-up loads the tables; a hook left empty
// is skipped (a name lookup through it finds nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SDefTableSet;

struct TableDataSeams {
  // Rebuilds the definition managers of the update type's groups from the
  // set; false when a build failed.
  std::function<bool(SDefTableSet& set, uint32_t updateType)> updateDefinitions;
  // Switches the collection of the item definition checks' messages.
  std::function<void(bool collect)> collectDataCheckMessages;
  // Rebuilds the jumping-character events from the two tables only the dump
  // holds, whether or not the dump was read.
  std::function<void()> rebuildJumpingEvents;
  // Installs the player-dependent resource-variant callbacks into the item
  // definitions.
  std::function<void()> installResourceVariants;
  // Queues an XML document for loading on the worker thread with a tag (0 for
  // resource files, 1 for quest files); false when the path is refused.
  std::function<bool(const std::string& path, int tag)> prepareXmlDocument;
  // The name number of an item or an effect definition; false when the
  // definition does not exist.
  std::function<bool(int itemNo, int& nameNo)> itemNameNo;
  std::function<bool(int effectNo, int& nameNo)> effectNameNo;
  // Writes one line to a channel of the engine's log.
  std::function<void(int channel, const std::string& line)> engineLog;
  // The engine clock, in seconds.
  std::function<float()> engineSeconds;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
