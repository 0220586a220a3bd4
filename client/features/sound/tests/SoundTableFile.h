#pragma once
// A sound table as the program reads it: the items written as
// "<folder>/XML/sound.xml" and read by the sound manager from the working
// folder "<folder>/bin".
#include <string>
#include <utility>
#include <vector>

class SoundTableFile {
 public:
  // One line of the table; the volume and the distances as the file's
  // VOLUME attribute gives them, and without a path a file named after the
  // ID (which does not load).
  struct Item {
    Item(std::string kID, float fVolume = 1.0f, float fMinDistance = 250.0f, float fMaxDistance = 300.0f,
         std::string kPath = std::string())
        : id(std::move(kID)), volume(fVolume), minDistance(fMinDistance), maxDistance(fMaxDistance),
          path(std::move(kPath)) {}

    std::string id;
    float volume;
    float minDistance;
    float maxDistance;
    std::string path;
  };

  // Writes the file and has the manager read it; the working folder is put
  // back. False when the file is not read.
  static bool Read(const std::string& kFolder, const std::vector<Item>& kItems);
};
