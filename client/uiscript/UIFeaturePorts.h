/*
 * Declares a plain table of pointers through which window script code reaches the feature windows
 * without depending on their classes. FeaturePorts returns the one shared table by reference, so a
 * pointer stored through it is seen by later callers. Users read a member, test it for null and
 * then call through it. NeutralEntries reports the members that are still null.
 */
#pragma once
// The feature windows the window script layer hands work to, one port per
// feature subsystem. Each part installs its port when it lands; an answer
// whose port is missing does nothing, as when its window is absent.
#include <string>
#include <vector>

// Forward declarations are enough because the table stores only pointers. Code that calls through
// a port has to include that port's full definition itself.
class IUIChatGuildPort;
class IUICommunityPort;
class IUICommunityItemPort;
class IUIContentPort;
class IUIConvertPort;
class IUICookingPort;
class IUICraftingPort;
class IUIDrawBoxPort;
class IUIEnhanceItemPort;
class IUIEnhancementPort;
class IUIHousingPort;
class IUIItemBindPort;
class IUIItemMixPort;
class IUIJewelBoxPort;
class IUILotteryPort;
class IUIItemMakingPort;
class IUIManufacturePort;
class IUIMapPort;
class IUIMemTransCardPort;
class IUIMissionPort;
class IUIMoviePort;
class IUIPartyPort;
class IUIPetPort;
class IUIPlusUpgradePort;
class IUIProcessingPort;
class IUIQuestPort;
class IUIRarityAmplifyPort;
class IUIRarityBuildUpPort;
class IUIRarityUpgradePort;
class IUIRepairPort;
class IUISealPort;
class IUISelectionPort;
class IUIShopPort;
class IUISkillSetPort;
class IUISkillWindowPort;
class IUISocketPort;
class IUITreasureChestPort;

// The pointers are not owned: the struct has no destructor that deletes them, so an installed port
// must outlive its use or be set back to null. Adding a member also means updating the size check
// and both lists in NeutralEntries.
struct UIFeaturePorts {
  IUISelectionPort* selection = nullptr;
  IUIChatGuildPort* chatGuild = nullptr;
  IUICommunityPort* community = nullptr;
  IUICommunityItemPort* communityItems = nullptr;
  IUIProcessingPort* processing = nullptr;
  IUIEnhancementPort* enhancement = nullptr;
  IUIQuestPort* quests = nullptr;
  IUIShopPort* shops = nullptr;
  IUIHousingPort* housing = nullptr;
  IUIPartyPort* party = nullptr;
  IUIPetPort* pets = nullptr;
  IUIMissionPort* missions = nullptr;
  IUIMapPort* maps = nullptr;
  IUIContentPort* content = nullptr;
  IUISkillWindowPort* skills = nullptr;
  IUISkillSetPort* skillSets = nullptr;
  IUIMoviePort* movies = nullptr;
  IUIItemMixPort* itemMixing = nullptr;
  IUIItemBindPort* itemBinding = nullptr;
  IUIPlusUpgradePort* plusUpgrade = nullptr;
  IUIRarityUpgradePort* rarityUpgrade = nullptr;
  IUIRarityAmplifyPort* rarityAmplify = nullptr;
  IUIRarityBuildUpPort* rarityBuildUp = nullptr;
  IUISealPort* seal = nullptr;
  IUIRepairPort* repair = nullptr;
  IUIDrawBoxPort* drawBoxes = nullptr;
  IUIJewelBoxPort* jewelBox = nullptr;
  IUITreasureChestPort* treasureChest = nullptr;
  IUIManufacturePort* manufacture = nullptr;
  IUIConvertPort* convert = nullptr;
  IUICookingPort* cooking = nullptr;
  IUILotteryPort* lottery = nullptr;
  IUIItemMakingPort* itemMaking = nullptr;
  IUIEnhanceItemPort* enhanceItems = nullptr;
  IUIMemTransCardPort* memTransCard = nullptr;
  IUISocketPort* socket = nullptr;
  IUICraftingPort* crafting = nullptr;

  // The ports nobody installed, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

// Bind the result to a reference; a copy of the struct would not see ports installed later.
UIFeaturePorts& FeaturePorts();
