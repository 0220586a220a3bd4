#pragma once
// The feature handlers that read a packet themselves. Each is installed as a
// PacketReceiver when its feature lands; every receiver is given the type
// and the packet, whether or not it tells its types apart.
#include <cstdint>

enum class EPacketReceiver : uint8_t {
  // PvP, battle square and hard-core dungeon.
  EmporiaState,        // QdEmporiaStateUI::ProcessPacket
  BattleSquare,        // QdBattleSquare::ProcessPacket
  HardCoreVote,        // Recv_HardCoreVote
  // Chat, friends, guild, couple and party list.
  ChatBalloon,         // QdChatMgrClient::RecvChatBalloon
  Chat,                // QdChatMgrClient::RecvChat
  Notice,              // QdChatMgrClient::RecvNotice (one notice entry)
  FriendCommand,       // QdFriendMgr::RecvFriend_Command
  GuildCommand,        // QdClientGuildMgr::ProcessPacket
  GuildEntranceOpenList,  // QdClientGuildMgr::Recv_EntranceOpenList
  CouplePacket,        // QdClientCoupleMgr::ProcessPacket
  CoupleCommand,       // QdClientCoupleMgr::RecvCoupleCommand
  PartyListUpdate,     // Recv_PartyListUpdate
  // Gamble, gacha and treasure chests.
  GambleResult,        // Recv_GambleResult
  EventBoxResult,      // Recv_EventBoxResult
  IGGacha,             // QdIGGachaMgr::ProcessPacket
  CSGacha,             // QdCSGachaMgr::ProcessPacket
  GambleMachine,       // QdGambleMachine::ProcessPacket
  ChestOpenResult,     // QdTreasureChestMgr::RecvOpenResult
  ChestKeyResult,      // QdTreasureChestMgr::RecvKeyResult
  // Item processing and enhancement results.
  MemTransCard,        // QdMemTransCard::ProcessPacket
  SocketCreate,        // Recv_SocketCreateResult
  SocketMonsterCard,   // Recv_SocketMonsterCardResult
  SocketRemove,        // Recv_SocketRemoveResult
  SocketReset,         // Recv_SocketResetResult
  SocketExtract,       // Recv_SocketExtractResult
  GemStoreList,        // QdGemStore::RecvStoreList
  GemStoreBuy,         // QdGemStore::RecvBuyResult
  GemStorePageList,    // QdGemStore::RecvPageList
  GemStorePageResult,  // QdGemStore::RecvPageResult
  EnchantShiftError,   // Recv_EnchantShiftError
  JewelBox,            // Recv_JewelBoxResult
  ItemMakingResult,    // Recv_ItemMakingResult
  ExpCard,             // Recv_ExpCardResult
  MixCreator,          // Recv_MixCreatorResult
  EnchantShift,        // QdEnchantShiftMgr::RecvResult
  EnchantInfo,         // Recv_EnchantInfoResult
  Redice,              // Recv_RediceResult
  RarityBuildUp,       // QdItemRarityBuildUpMgr::RecvResult
  Amplify,             // QdItemRarityAmplifyMgr::RecvRarityAmplifyResult
  MonsterCard,         // Recv_MonsterCardResult
  SpecialUnlock,       // Recv_SpecialUnlockResult
  SoulAbilTransfer,    // the soul transfer's extract and insert answers
  SealProcess,         // QdSealProcess::RcevPacket
  RarityUpgrade,       // RecvRarityUpgradeResult
  PlusUpgrade,         // RecvPlusUpgradeResult
  MakingResult,        // QdItemMaking::RecvMakingResult
  TradeItem,           // QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM
  TradeReady,          // QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY
  TradeResult,         // QdTradeMgr::Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT
  Bind,                // RecvBindResult
  Unbind,              // RecvUnbindResult
  // Job skills, play time, houses and client state.
  JobSkillGatherTimer,   // QdJobSkillGatherTimer::ProcessPacket
  JobSkillWindowUpdate,  // Recv_JobSkillWindowUpdate
  JobSkillItemResult,    // Recv_JobSkillItemResult
  HomeEditResult,        // QdHome::RecvEditResult of the world's house interior
  HouseEditResult,       // QdHouse::RecvEditResult of the player's house in a house town
  ActiveStatus,          // QdActiveStatus::RecvAnswer
  ServerOptions,         // QdOption::ReadServerOptions
  // Missions, boss results and the defence modes.
  MissionResult,          // QdMissionComplete::ReadFromPacket
  BossSelect,             // QdBossComplete::ReadFromPacketSelect
  BossOpen,               // QdBossComplete::ReadFromPacketOpen
  ScenarioTimer,          // QdMissionComplete::RecvScenarioTimer
  MissionScore,           // QdMissionComplete::RecvMissionScore
  CoinReward,             // QdMissionComplete::RecvCoinReward
  BonusFailed,            // QdMissionComplete::RecvBonusFailed
  AntiqueDefence,         // RecvAntiqueDefencePacket
  // Quests and community events.
  QuestUpdate,     // RecvQuestUpdate
  QuestState,      // RecvQuestState
  RankingBook,     // RecvRankingBook
  CallOrder,       // RecvCallOrder
  CharacterCard,   // RecvCharacterCardPacket
  EventPacket,     // RecvEventPacket
  OXQuiz,          // RecvOXQuizPacket
  AchievementNews,  // OnAchieveNewsPacket, OnTextNewsPacket
  ResultNotice,     // ShowResultNotice
  // Mail, market, vendors, cash shop, minimap and system inventory.
  Mail,                  // QdMailMgr::ProcessPacket
  Market,                // RecvMarketPacket
  Vendor,                // RecvVendorPacket
  CashShop,              // RecvCashShopPacket
  MinimapAlarm,          // RecvMinimapAlarm
  SystemInventoryList,   // QdSystemInventoryUI::RecvItemList
  SystemInventoryGet,    // QdSystemInventoryUI::RecvGetResult
  SystemInventoryDrop,   // QdSystemInventoryUI::RecvDropResult
  // Units, actors and the world.
  EmotionResult,      // Recv_EmotionResult
  SuperGroundBoss,    // Recv_SuperGroundBoss
  TriggerObjectInfo,  // Recv_TriggerObjectInfo (with the current world, or none)
  Count
};
