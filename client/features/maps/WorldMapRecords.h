#pragma once
// The records of the world map document: worlds, the map images (shards)
// placed on them, background images and labels.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "engine/system/NiPoint3.h"

enum EWorldMapShardType : int32_t { WMST_NONE = 0, WMST_FIELD = 1, WMST_TOWN = 2, WMST_DUNGEON = 3 };

struct SWorldMapImage {
  std::list<std::string> IDs;
  std::wstring IMG;
  std::wstring OVER_IMG;
  float IMG_X = 0.0f;
  float IMG_Y = 0.0f;
  float IMG_Z = 0.0f;
  int32_t IMG_WIDTH = 0;
  int32_t IMG_HEIGHT = 0;
  // The ID of the icon window the world map window placed for it, found
  // again among the window's children; never read from XML.
  std::wstring WndID;
};

struct SWorldMapShard : SWorldMapImage {
  std::wstring NAME_DEFSTR;
  std::wstring CHILD;
  int32_t TYPE = WMST_NONE;
  int32_t LOCATION_TTW = 0;
};

struct SWorldMapFont {
  NiPoint3 kPos;
  int32_t TTW = 0;
};

struct SWorldMapWorld {
  std::wstring ID;
  std::wstring TYPE;
  std::wstring PARENT;
  std::map<std::wstring, SWorldMapShard> Shards;
  std::map<std::wstring, SWorldMapImage> BgForms;
  std::map<std::wstring, SWorldMapFont> Fonts;
};
