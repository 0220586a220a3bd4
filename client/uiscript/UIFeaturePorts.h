#pragma once
// The feature windows the window script layer hands work to, one port per
// feature subsystem. Each part installs its port when it lands; an answer
// whose port is missing does nothing, as when its window is absent.
#include <string>
#include <vector>

class IUIChatGuildPort;
class IUICommunityPort;
class IUIContentPort;
class IUIEnhancementPort;
class IUIHousingPort;
class IUIMapPort;
class IUIMissionPort;
class IUIMoviePort;
class IUIPartyPort;
class IUIProcessingPort;
class IUIQuestPort;
class IUISelectionPort;
class IUIShopPort;
class IUISkillSetPort;
class IUISkillWindowPort;

struct UIFeaturePorts {
  IUISelectionPort* selection = nullptr;
  IUIChatGuildPort* chatGuild = nullptr;
  IUICommunityPort* community = nullptr;
  IUIProcessingPort* processing = nullptr;
  IUIEnhancementPort* enhancement = nullptr;
  IUIQuestPort* quests = nullptr;
  IUIShopPort* shops = nullptr;
  IUIHousingPort* housing = nullptr;
  IUIPartyPort* party = nullptr;
  IUIMissionPort* missions = nullptr;
  IUIMapPort* maps = nullptr;
  IUIContentPort* content = nullptr;
  IUISkillWindowPort* skills = nullptr;
  IUISkillSetPort* skillSets = nullptr;
  IUIMoviePort* movies = nullptr;

  // The ports nobody installed, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

UIFeaturePorts& FeaturePorts();
