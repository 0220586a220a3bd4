#include "tools/demodata/DemoTableSchema.h"

namespace demodata {

namespace {

DemoColumn Named(const std::string& name, ColumnType type) { return {name, type, 0}; }
DemoColumn Zeros(uint32_t bytes) { return {"", ColumnType::Zeros, bytes}; }
DemoColumn FixedText(const std::string& name, uint32_t bytes) { return {name, ColumnType::FixedText, bytes}; }
DemoColumn KeyOnly(const std::string& name, ColumnType type) { return {name, type, 0, true}; }

// name1 ... nameN.
void AddNumbered(std::vector<DemoColumn>& row, const std::string& name, ColumnType type, int count) {
  for (int i = 1; i <= count; ++i) row.push_back(Named(name + std::to_string(i), type));
}

// A class at a level, under a row number of its own (a class has a row for
// each level): number, level, the experience that reaches the level, the
// eleven base values of the class record a level change rebuilds (maximum
// HP 7001, 7011, 7191, maximum MP 7021, 7031, 7201, the four stats' bases
// 7041 to 7071 and the move speed 7081), ten rows of the class ability
// table.
DemoTableSchema ClassTable() {
  DemoTableSchema table{"CLASS", 1, {"row"}, {}};
  table.row = {KeyOnly("row", ColumnType::I32), Named("class", ColumnType::I32), Named("level", ColumnType::I16),
               Named("exp", ColumnType::I64)};
  for (const char* base : {"hp", "base7011", "base7191", "mp", "base7031", "base7201", "str", "int", "con", "dex",
                           "speed"}) {
    table.row.push_back(Named(base, ColumnType::I16));
  }
  AddNumbered(table.row, "abil", ColumnType::I32, 10);
  table.row.push_back(Zeros(10));
  return table;
}

// An ability row of classes or monsters: ten ability types and their values.
DemoTableSchema AbilityRowTable(const std::string& name, int packetPos) {
  DemoTableSchema table{name, packetPos, {"row"}, {Named("row", ColumnType::I32)}};
  AddNumbered(table.row, "type", ColumnType::I32, 10);
  AddNumbered(table.row, "value", ColumnType::I32, 10);
  return table;
}

// A pet class by its number (also the row's key): its name's definition
// string, its pet type and the level index its levels are kept under in
// the pet level table; the default parts and the rest zero.
DemoTableSchema PetClassTable() {
  return {"CLASS_PET",
          3,
          {"class"},
          {Named("class", ColumnType::I32), Named("name", ColumnType::I32), Named("type", ColumnType::U8),
           Named("level_index", ColumnType::I32), Zeros(20)}};
}

// A pet level, keyed by the level index and the level: the experience that
// reaches it and ten rows of the pet ability table; its values zero.
DemoTableSchema PetLevelTable() {
  DemoTableSchema table{"CLASS_PET_LEVEL",
                        4,
                        {"index", "level"},
                        {KeyOnly("index", ColumnType::I32), Named("level", ColumnType::I16),
                         Named("exp", ColumnType::I64), Zeros(4 + 6)}};
  AddNumbered(table.row, "abil", ColumnType::I32, 10);
  return table;
}

// A monster: its number (also the row's key), its name's definition string
// and fifteen rows of the monster ability table.
DemoTableSchema MonsterTable() {
  DemoTableSchema table{"MONSTER", 20, {"monster"}, {Named("monster", ColumnType::I32), Named("name", ColumnType::I32)}};
  AddNumbered(table.row, "abil", ColumnType::I32, 15);
  return table;
}

// A default equipment item of character creation: its item number (also the
// row's key), the category used when the item has no definition, its
// sequence in a sub-set (0: a sub-set of its own), its set and its icon.
DemoTableSchema BaseItemTable() {
  return {"BASE_ITEM",
          35,
          {"item"},
          {Named("item", ColumnType::I32), Named("category", ColumnType::I32), Named("sequence", ColumnType::I32),
           Named("set", ColumnType::I32), Named("icon", ColumnType::Text)}};
}

// An item definition: its number (also the row's key), its name and
// resource numbers, its type mask, its price, its costume grade, the
// genders that may use it (3 both, 0 when not given), its class mask (bit n
// for class n) and ten rows of the item ability table; the other limits and
// masks zero.
DemoTableSchema ItemTable() {
  DemoTableSchema table{"ITEM",
                        11,
                        {"item"},
                        {Named("item", ColumnType::I32), Named("name", ColumnType::I32),
                         Named("resource", ColumnType::I32), Named("type", ColumnType::I16),
                         Named("price", ColumnType::I32), Zeros(20), Named("grade", ColumnType::I32),
                         Named("gender", ColumnType::U8), Zeros(2), Named("classes", ColumnType::I64), Zeros(24)}};
  AddNumbered(table.row, "abil", ColumnType::I32, 10);
  return table;
}

// A row of the plus-upgrade table, keyed by the kind flag (a byte and
// three of padding, written as one 32-bit number), the equip bits and the
// level reached: the main material, the success-rate and the protection
// item, two unused numbers, their three counts and a zero tail.
DemoTableSchema PlusUpgradeTable() {
  return {"PLUS_UPGRADE",
          36,
          {"flag", "equip", "level"},
          {KeyOnly("flag", ColumnType::I32), KeyOnly("equip", ColumnType::I32), KeyOnly("level", ColumnType::I32),
           Named("material", ColumnType::I32), Named("rate_up", ColumnType::I32), Named("insure", ColumnType::I32),
           Zeros(8), Named("material_count", ColumnType::I16), Named("rate_up_limit", ColumnType::I16),
           Named("insure_count", ColumnType::I16), Zeros(12)}};
}

// A row of the enchant shift table, keyed by the source's equip category,
// its plus level and the target's item level (the row repeats them): the
// two materials with their counts and the money between them, the special
// rate-up item and the weights of the six outcomes.
DemoTableSchema EnchantShiftTable() {
  DemoTableSchema table{"ENCHANT_SHIFT",
                        40,
                        {"category", "plus", "level"},
                        {Named("category", ColumnType::I32), Named("plus", ColumnType::I32),
                         Named("level", ColumnType::I32), Named("material1", ColumnType::I32),
                         Named("count1", ColumnType::I32), Named("money", ColumnType::I32),
                         Named("material2", ColumnType::I32), Named("count2", ColumnType::I32),
                         Named("rate_up", ColumnType::I32)}};
  AddNumbered(table.row, "weight", ColumnType::I32, 6);
  return table;
}

// A row of the amplify table, keyed by the item's equip category, its item
// level and the amplify level reached: the money, the amplify stones, the
// material and its count and the insurance item; a zero tail.
DemoTableSchema RarityAmplifyTable() {
  return {"ITEM_RARITY_AMPLIFY",
          174,
          {"category", "level", "amplify"},
          {KeyOnly("category", ColumnType::I32), KeyOnly("level", ColumnType::I32), KeyOnly("amplify", ColumnType::I32),
           Named("money", ColumnType::I32), Named("stones", ColumnType::I32), Named("material", ColumnType::I32),
           Named("material_count", ColumnType::I32), Named("insure", ColumnType::I32), Zeros(24)}};
}

// A row of the item conversion table, keyed by the material's item number:
// the soul and the scroll it turns into, their counts per conversion.
DemoTableSchema ItemConvertTable() {
  return {"ITEM_CONVERT",
          140,
          {"material"},
          {KeyOnly("material", ColumnType::I32), Named("soul", ColumnType::I32), Named("scroll", ColumnType::I32),
           Named("soul_count", ColumnType::I16), Named("scroll_count", ColumnType::I16)}};
}

// The skills a kind of monster card extends, keyed by the kind: the count
// of the list and the list, three skills long in the demo.
DemoTableSchema MonsterCardTable() {
  DemoTableSchema table{"MONSTER_CARD", 177, {"kind"}, {KeyOnly("kind", ColumnType::I32), Named("count", ColumnType::U32)}};
  AddNumbered(table.row, "skill", ColumnType::I32, 3);
  return table;
}

// An item option, in a list: its option type, weight, the equip bits it
// fits, its group, the ability type it gives and that ability's value at
// each of the 31 grades.
DemoTableSchema ItemOptionTable() {
  DemoTableSchema table{"ITEM_OPTION",
                        63,
                        {},
                        {Named("type", ColumnType::I32), Named("weight", ColumnType::I32),
                         Named("equip", ColumnType::I32), Named("group", ColumnType::I32), Zeros(4),
                         Named("abil", ColumnType::I32)}};
  AddNumbered(table.row, "value", ColumnType::I32, 31);
  return table;
}

// An item set: its number (also the row's key), the definition string of
// its name, the row of its abilities in ITEM_SET_ABIL and its ten pieces'
// item numbers (0: no piece).
DemoTableSchema ItemSetTable() {
  DemoTableSchema table{"ITEM_SET",
                        82,
                        {"set"},
                        {Named("set", ColumnType::I32), Named("name", ColumnType::I32),
                         Named("abil_row", ColumnType::I32), Zeros(4)}};
  AddNumbered(table.row, "item", ColumnType::I32, 10);
  return table;
}

// The abilities of an item set, one step a row: the row's number (also its
// key), the count of its steps (1), then the step: the pieces worn it needs,
// ten ability types and their values.
DemoTableSchema ItemSetAbilTable() {
  DemoTableSchema table{"ITEM_SET_ABIL",
                        64,
                        {"row"},
                        {Named("row", ColumnType::I32), Named("steps", ColumnType::U32),
                         Named("pieces", ColumnType::I32), Zeros(4)}};
  AddNumbered(table.row, "type", ColumnType::I32, 10);
  AddNumbered(table.row, "value", ColumnType::I32, 10);
  return table;
}

// The soul items a soul option change costs, keyed by the item's rarity
// grade.
DemoTableSchema SoulOptionCostTable() {
  return {"SOUL_OPTION_COST", 167, {"grade"}, {KeyOnly("grade", ColumnType::U8), Named("count", ColumnType::I16)}};
}

// The soul item of a soul extraction, in a list: the source's equip
// position and item level, a value the client does not read, the
// container item and the soul item.
DemoTableSchema SoulAbilItemTable() {
  return {"SOUL_ABIL_ITEM",
          195,
          {},
          {Named("equip", ColumnType::I32), Named("level", ColumnType::I32), Named("value", ColumnType::I32),
           Named("container", ColumnType::I32), Named("soul", ColumnType::I32)}};
}

// The cost of a soul insertion, in a list: the destination's equip
// category, item level and the soul's rarity grade, then the base rate,
// the souls and money it takes, the insurance and rate-up items, the rate
// each rate-up item adds and how many may be added.
DemoTableSchema SoulTransferTable() {
  return {"SOUL_TRANSFER",
          196,
          {},
          {Named("category", ColumnType::I32), Named("level", ColumnType::I32), Named("grade", ColumnType::I32),
           Named("rate", ColumnType::I32), Named("souls", ColumnType::I32), Named("money", ColumnType::I32),
           Named("insurance", ColumnType::I32), Named("rate_up", ColumnType::I32),
           Named("rate_per_item", ColumnType::I32), Named("rate_up_max", ColumnType::I32)}};
}

// The cost of acting on a socket, keyed by the item's equip category, its
// level and the socket's number: an unread value, the souls, the money (the
// next two fields as one 64-bit number) and the material items of creation
// (probability), removal and reset (insurance).
DemoTableSchema ItemSocketTable() {
  return {"ITEM_SOCKET",
          192,
          {"category", "level", "socket"},
          {KeyOnly("category", ColumnType::I32), KeyOnly("level", ColumnType::I32), KeyOnly("socket", ColumnType::I32),
           Named("value", ColumnType::I32), Named("souls", ColumnType::I32), Named("money", ColumnType::I64),
           Named("probability", ColumnType::I32), Named("remove_insurance", ColumnType::I32),
           Named("reset_insurance", ColumnType::I32)}};
}

// The card sitting in a socket, keyed by the socket's number and the card's
// number in it (the key's two halves, the card's low half first on the
// wire): the card's item.
DemoTableSchema SocketCardTable() {
  return {"SOCKET_CARD",
          118,
          {"card", "socket"},
          {KeyOnly("card", ColumnType::I32), KeyOnly("socket", ColumnType::I32), Named("item", ColumnType::I32)}};
}

// An ability type, keyed by its number (the row repeats it): the
// definition string of its name.
DemoTableSchema AbilTypeTable() {
  return {"ABIL_TYPE", 9, {"abil"}, {Named("abil", ColumnType::I32), Named("name", ColumnType::I32)}};
}

// A success-rate control: its number (also the row's key); its rates zero.
DemoTableSchema SuccessRateTable() {
  return {"SUCCESS_RATE", 42, {"rate"}, {Named("rate", ColumnType::I32), Zeros(20)}};
}

// A job skill, keyed by its number: its category and kind (1: a main
// skill), the main skill a tied skill belongs to and the main skill's
// expertness it needs; the rest zero.
DemoTableSchema JobSkillTable() {
  return {"JOBSKILL",
          188,
          {"skill"},
          {KeyOnly("skill", ColumnType::I32), Named("category", ColumnType::I32), Named("kind", ColumnType::I32),
           Named("main_skill", ColumnType::I32), Named("main_expertness", ColumnType::I32), Zeros(16)}};
}

// A level of a job skill's expertness, in a list: the job skill, the
// lowest and highest expertness of the level (in 1/10000) and the
// exhaustion allowance it gives; the rest zero.
DemoTableSchema JobSkillExpertnessTable() {
  return {"JOBSKILL_EXPERTNESS",
          189,
          {},
          {Zeros(4), Named("skill", ColumnType::I32), Named("lowest", ColumnType::I32),
           Named("highest", ColumnType::I32), Zeros(8 * 4), Named("exhaustion", ColumnType::I32), Zeros(3 * 4)}};
}

// A gatherable or makeable thing of the job skills, by its save index
// (also the row's key): its recipe, the three job skills with the
// expertness each asks (in 1/10000), its book item and whether it is
// listed; the rest zero.
DemoTableSchema JobSkillSaveIdxTable() {
  DemoTableSchema table{"JOBSKILL_SAVEIDX", 186, {"index"}, {Named("index", ColumnType::I32), Named("recipe", ColumnType::I32), Zeros(4)}};
  for (int i = 1; i <= 3; ++i) {
    table.row.push_back(Named("skill" + std::to_string(i), ColumnType::I32));
    table.row.push_back(Named("expertness" + std::to_string(i), ColumnType::I32));
  }
  table.row.insert(table.row.end(), {Zeros(4), Named("book", ColumnType::I32), Zeros(4), Named("listed", ColumnType::I32)});
  return table;
}

// A material of job-skill crafting, by its item number (also the row's
// key): its grade, its material group, whether it is never offered, and
// the points each piece gives the result list; the rest zero.
DemoTableSchema JobSkillMaterialTable() {
  return {"JOBSKILL_MATERIAL",
          185,
          {"item"},
          {Named("item", ColumnType::I32), Named("grade", ColumnType::I32), Named("group", ColumnType::I32),
           Named("excluded", ColumnType::I32), Zeros(5 * 4), Named("points", ColumnType::I32), Zeros(6 * 4)}};
}

// A recipe of job-skill crafting, by its number (also the row's key): its
// four needs (an item, or with a grade a material group, and the count),
// the result group it yields and its exhaustion cost; the rest zero.
DemoTableSchema JobSkillRecipeTable() {
  DemoTableSchema table{"JOBSKILL_RECIPE", 193, {"recipe"}, {Named("recipe", ColumnType::I32), Zeros(3 * 4)}};
  for (int i = 1; i <= 4; ++i) {
    for (const char* field : {"item", "grade", "count"}) table.row.push_back(Named(field + std::to_string(i), ColumnType::I32));
  }
  table.row.insert(table.row.end(), {Zeros(4), Named("result", ColumnType::I32), Zeros(2 * 4),
                                     Named("exhaustion", ColumnType::I32), Zeros(4)});
  return table;
}

// The results of a recipe's result group, by the group: the total rate,
// then one result (its count in front, always 1 here): the item, how many
// and its rate.
DemoTableSchema JobSkillResultTable() {
  return {"JOBSKILL_RESULT",
          184,
          {"group"},
          {KeyOnly("group", ColumnType::I32), Zeros(2 * 4), Named("total", ColumnType::I32),
           Named("results", ColumnType::U32), Named("item", ColumnType::I32), Named("count", ColumnType::I32),
           Named("rate", ColumnType::I32), Zeros(2 * 4)}};
}

// An item container: its number (also the row's key) and success-rate
// control; its ten bag groups none.
DemoTableSchema ItemContainerTable() {
  return {"ITEM_CONTAINER",
          49,
          {"container"},
          {Named("container", ColumnType::I32), Named("rate", ColumnType::I32), Zeros(40)}};
}

// An extra of item making: its number (also the row's key); the rest zero.
DemoTableSchema ItemMakingExtraTable() {
  return {"ITEM_MAKING_EXTRA", 73, {"extra"}, {Named("extra", ColumnType::I32), Zeros(40)}};
}

// An item making definition: its number (also the row's key), its kind
// bits, its cost, its materials' elements and counts (item bag rows), and
// the elements and counts of its ten result groups; the rest zero.
DemoTableSchema ItemMakingTable() {
  DemoTableSchema table{"ITEM_MAKING",
                        71,
                        {"making"},
                        {Named("making", ColumnType::I32), Named("kind", ColumnType::I32), Zeros(4),
                         Named("cost", ColumnType::I32), Named("materials", ColumnType::I32),
                         Named("material_counts", ColumnType::I32), Zeros(12)}};
  AddNumbered(table.row, "result", ColumnType::I32, 10);
  AddNumbered(table.row, "result_count", ColumnType::I32, 10);
  return table;
}

// The elements of an item bag: its number (the row's key) and ten item
// numbers; no by-level item.
DemoTableSchema ItemBagElementsTable() {
  DemoTableSchema table{"ITEM_BAG_ELEMENTS", 46, {"elements"}, {KeyOnly("elements", ColumnType::I32)}};
  AddNumbered(table.row, "item", ColumnType::I32, 10);
  table.row.push_back(Zeros(2));
  return table;
}

// A bag group: its number (also the row's key), its success-rate control
// and its ten bags (0 an empty slot).
DemoTableSchema ItemBagGroupTable() {
  DemoTableSchema table{"ITEM_BAG_GROUP", 54, {"group"}, {Named("group", ColumnType::I32), Named("rate", ColumnType::I32)}};
  AddNumbered(table.row, "bag", ColumnType::I32, 10);
  return table;
}

// An item bag at a level band: its number and the band's least level (the
// key, the number in the low half), its elements, success-rate control,
// counts and money control.
DemoTableSchema ItemBagTable() {
  return {"ITEM_BAG",
          8,
          {"bag", "level"},
          {KeyOnly("bag", ColumnType::I32), KeyOnly("level", ColumnType::I32), Named("elements", ColumnType::I32),
           Named("rate", ColumnType::I32), Named("counts", ColumnType::I32), Named("money", ColumnType::I32)}};
}

// The money an item bag gives: its number (also the row's key), the rate
// and the least and greatest sum.
DemoTableSchema MoneyControlTable() {
  return {"MONEY_CONTROL",
          65,
          {"money"},
          {Named("money", ColumnType::I32), Named("rate", ColumnType::I32), Named("min", ColumnType::I32),
           Named("max", ColumnType::I32)}};
}

// The counts of an item bag: its number (the row's key) and the ten counts
// of its elements.
DemoTableSchema CountControlTable() {
  DemoTableSchema table{"COUNT_CONTROL", 45, {"counts"}, {KeyOnly("counts", ColumnType::I32), Zeros(4)}};
  AddNumbered(table.row, "count", ColumnType::I16, 10);
  return table;
}

// A quest's row of the quest rewards: its number (also the row's key), the
// path of its XML under the XML folder, its group, type, experience, money
// and level limits, its flags and lists, its title text and its rates.
DemoTableSchema QuestRewardTable() {
  return {"QUEST_REWARD",
          74,
          {"quest"},
          {Named("memo", ColumnType::Text), Named("quest", ColumnType::I32), Named("xml", ColumnType::Text),
           Named("group", ColumnType::I32), Named("type", ColumnType::I32), Named("exp", ColumnType::I32),
           Named("money", ColumnType::I32), Named("min_level", ColumnType::I32), Named("limit1", ColumnType::I32),
           Named("max_level", ColumnType::I32), Named("tactics_level", ColumnType::I32),
           Named("reward1", ColumnType::I32), Named("reward2", ColumnType::I32), Named("star", ColumnType::I32),
           Named("order", ColumnType::I32), Named("extra", ColumnType::U8), Named("shareable", ColumnType::U8),
           Named("place_text", ColumnType::I32), Named("place_ground", ColumnType::I32),
           Named("class_low", ColumnType::I64), Named("class_high", ColumnType::I64),
           Named("ended_all", ColumnType::Text), Named("ended_any", ColumnType::Text),
           Named("not_taken", ColumnType::Text), Named("limit2", ColumnType::I32), Named("limit3", ColumnType::I32),
           Named("title", ColumnType::I32), Zeros(20), Named("exp_rate", ColumnType::I32), Named("money_rate", ColumnType::I32),
           Named("remote", ColumnType::U8)}};
}

// A guild level: the level (also the row's key), its intro and result text
// numbers, the experience it takes; the rest zero.
DemoTableSchema GuildLevelTable() {
  return {"GUILD_LEVEL",
          84,
          {"level"},
          {Named("level", ColumnType::I16), Named("intro", ColumnType::I32), Named("result", ColumnType::I32),
           Named("exp", ColumnType::I64), Zeros(68)}};
}

// An emporia under its GUID (four 32-bit parts, also the row's key): its
// challenge limit cost, then, after its unnamed values and five empty
// function lists, the reward items of its four tournament places and five
// grades, each in a 12-byte entry whose other bytes stay zero.
DemoTableSchema EmporiaTable() {
  DemoTableSchema table{"EMPORIA", 99, {"guid1", "guid2", "guid3", "guid4"}, {}};
  AddNumbered(table.row, "guid", ColumnType::U32, 4);
  table.row.push_back(Named("limit_cost", ColumnType::I32));
  table.row.push_back(Zeros(20 + 20 + 8 + 5 * 4));
  for (const char* reward : {"place", "grade"}) {
    for (int i = 1; i <= (reward[0] == 'p' ? 4 : 5); ++i) {
      table.row.push_back(Named(reward + std::to_string(i), ColumnType::I32));
      table.row.push_back(Zeros(8));
    }
  }
  table.row.push_back(Zeros(12 + 2));
  return table;
}

// An element of the monsters' bags: its number (also the row's key), the
// monster bag it draws from and the success-rate control of the draw.
DemoTableSchema MonsterBagElementTable() {
  return {"MONSTER_BAG_ELEMENT",
          43,
          {"element"},
          {Named("element", ColumnType::I32), Named("bag", ColumnType::I32), Named("rate", ColumnType::I32),
           Zeros(8)}};
}

// A map by its number (also the row's key): its attribute bits, its name's
// definition string, its small-area cell sizes along x, y and z, its world
// file (the world map reads its minimap and NPCs there) and the bit of the
// player's opened maps it takes (0: none); its ability rows and values
// zero, and its four lists
// (the first its missions) empty: a zero count each.
DemoTableSchema MapTable() {
  return {"MAP",
          16,
          {"map"},
          {Named("map", ColumnType::I32), Zeros(4), Named("attr", ColumnType::I32), Named("name", ColumnType::I32),
           Named("cell_x", ColumnType::I16), Named("cell_y", ColumnType::I16), Named("cell_z", ColumnType::I16),
           Zeros(6), Named("world", ColumnType::Text), Zeros(20 + 2), Named("open_bit", ColumnType::I32),
           Zeros(2 + 4 + 1), Zeros(4 * 4)}};
}

// A ground's monster bag control, one a row under a row number of its own:
// the ground, the bag's kind and the control; its place and the rest zero.
DemoTableSchema GroundBagTable() {
  return {"GROUND_BAG",
          19,
          {"row"},
          {KeyOnly("row", ColumnType::I32), Named("ground", ColumnType::I32), Named("kind", ColumnType::U8),
           Named("control", ColumnType::I32), Zeros(16 + 4 + 4 + 12 + 4 + 1 + 4)}};
}

// A monster bag control: its number (also the row's key) and the monster
// bag elements of its ten slots (0: none).
DemoTableSchema MonsterBagControlTable() {
  DemoTableSchema table{"MONSTER_BAG_CONTROL", 48, {"control"}, {Named("control", ColumnType::I32)}};
  AddNumbered(table.row, "element", ColumnType::I32, 10);
  return table;
}

// A monster bag: its number (the row's key) and its ten monsters (0: none).
DemoTableSchema MonsterBagTable() {
  DemoTableSchema table{"MONSTER_BAG", 47, {"bag"}, {KeyOnly("bag", ColumnType::I32)}};
  AddNumbered(table.row, "monster", ColumnType::I32, 10);
  return table;
}

// A property row of a kind and level: its value and its column list
// (empty here).
DemoTableSchema PropertyTable() {
  return {"PROPERTY",
          87,
          {"kind", "level"},
          {KeyOnly("kind", ColumnType::I32), KeyOnly("level", ColumnType::I32), Named("value", ColumnType::I64),
           Zeros(4)}};
}

// A range of character codes of the text filter: the filter types it is
// for, the first and last code, and the list it joins (0 allowed, 1 blocked).
DemoTableSchema UnicodeRangeTable() {
  return {"UNICODE_RANGE",
          86,
          {},
          {Named("type", ColumnType::I32), Named("first", ColumnType::U16), Named("last", ColumnType::U16),
           Named("list", ColumnType::U8)}};
}

// A skill: its number (also the row's key), level, name and resource
// numbers, the action it runs (the action's id), its type, the classes it
// is for (the low 64 bits of the class mask), the kinds of unit it targets,
// its range, cool time (ms) and ten rows of the skill ability table; the
// level, weapon and state limits, the parent skill, the cast and animation
// times, the effect and the other values zero.
DemoTableSchema SkillTable() {
  DemoTableSchema table{"SKILL",
                        25,
                        {"skill"},
                        {Named("skill", ColumnType::I32), Named("level", ColumnType::U8), Named("name", ColumnType::I32),
                         Named("resource", ColumnType::I32), Zeros(4), FixedText("action", 60),
                         Named("type", ColumnType::U8), Named("classes", ColumnType::I64), Zeros(8 + 2 + 12),
                         Named("target", ColumnType::I32), Named("range", ColumnType::I16), Zeros(4),
                         Named("cool", ColumnType::I32), Zeros(4 + 4 + 8)}};
  AddNumbered(table.row, "abil", ColumnType::I32, 10);
  return table;
}

// A resource: its number (also the row's key), the texture path and the
// resource's XML path, the icon sheet's columns, rows and cell index, and
// the three overlay resources drawn over its icon.
DemoTableSchema ResourceTable() {
  return {"DEFRES",
          28,
          {"res"},
          {Named("res", ColumnType::I32), Named("path", ColumnType::Text), Named("xml", ColumnType::Text),
           Named("columns", ColumnType::I32), Named("rows", ColumnType::I32), Named("cell", ColumnType::I32),
           Named("layer_a", ColumnType::I32), Named("layer_b", ColumnType::I32), Named("layer_c", ColumnType::I32)}};
}

// A status effect by its number: its parameter, the id of the status-effect
// definition that shows it, its type and interval, its duration (ms), its
// flags and ten rows of the effect ability table.
DemoTableSchema EffectTable() {
  DemoTableSchema table{"EFFECT",
                        31,
                        {"effect"},
                        {Named("effect", ColumnType::I32), Named("param", ColumnType::I32), Named("text", ColumnType::Text),
                         Named("type", ColumnType::I16), Named("interval", ColumnType::I16),
                         Named("duration", ColumnType::I32), Named("flag", ColumnType::U8)}};
  AddNumbered(table.row, "abil", ColumnType::I32, 10);
  return table;
}

// A skill set by its number: the number again, its slot count, the kind and
// value of the condition that opens it, and its icon's resource.
DemoTableSchema SkillSetTable() {
  return {"SKILLSET",
          27,
          {"set"},
          {KeyOnly("set", ColumnType::I32), Named("number", ColumnType::U8), Named("slots", ColumnType::U8),
           Named("open", ColumnType::U8), Named("value", ColumnType::U8), Named("icon", ColumnType::I32)}};
}

// An emotion table, keyed by an item kind and a number: the sub type of an
// item (EMOTION), or the name's definition string of a sub type
// (EMOTION_GROUP).
DemoTableSchema EmotionTable(const std::string& name, int packetPos, const std::string& number,
                             const std::string& value) {
  return {name,
          packetPos,
          {"kind", number},
          {KeyOnly("kind", ColumnType::U8), KeyOnly(number, ColumnType::I32), Named(value, ColumnType::I32)}};
}

// A mission by its number (the row's key): the lowest and highest level of
// each of its six level slots, its mission key, the mission level offered in
// each slot (0: not offered) and its three defence-mode values.
DemoTableSchema MissionTable() {
  DemoTableSchema table{"MISSION", 57, {"mission"}, {KeyOnly("mission", ColumnType::I32), Zeros(48)}};
  AddNumbered(table.row, "min_level", ColumnType::I32, 6);
  AddNumbered(table.row, "max_level", ColumnType::I32, 6);
  table.row.push_back(Zeros(4));
  table.row.push_back(Named("key", ColumnType::I32));
  AddNumbered(table.row, "level", ColumnType::I32, 6);
  table.row.push_back(Zeros(48));
  AddNumbered(table.row, "defence", ColumnType::I32, 3);
  return table;
}

// A mission level by its number (the row's key): its map count, its main
// map and the maps of its eight stages (0: none).
DemoTableSchema MissionLevelTable() {
  DemoTableSchema table{"MISSION_LEVEL",
                        58,
                        {"level"},
                        {KeyOnly("level", ColumnType::I32), Zeros(4), Named("map_count", ColumnType::I32),
                         Named("main_map", ColumnType::I32)}};
  AddNumbered(table.row, "map", ColumnType::I32, 8);
  table.row.push_back(Zeros(40));
  return table;
}

// The monster-kill rewards, several rows to a kill count: the count (the
// row's key), the lowest and highest level a row is for and its item.
DemoTableSchema MonsterKillRewardTable() {
  return {"MONSTER_KILL_REWARD",
          120,
          {"kills"},
          {KeyOnly("kills", ColumnType::I32), Named("min_level", ColumnType::I32), Named("max_level", ColumnType::I32),
           Named("item", ColumnType::I32)}};
}

// A home town by its number (also the row's key): its kind (0: a town of
// apartments, which the town lists leave out); the rest zero.
DemoTableSchema HomeTownTable() {
  return {"HOME_TOWN",
          172,
          {"town"},
          {KeyOnly("town", ColumnType::I32), Zeros(8), Named("kind", ColumnType::I32), Zeros(4)}};
}

// The home towns standing on a map (the row's key): a list of town rows,
// here of one row each: the count 1, then the town and its kind at byte 8.
DemoTableSchema MapTownTable() {
  return {"MAP_TOWN",
          173,
          {"map"},
          {KeyOnly("map", ColumnType::I32), Named("count", ColumnType::I32), Named("town", ColumnType::I32), Zeros(4),
           Named("kind", ColumnType::I32), Zeros(4)}};
}

// An antique, keyed by its item number and the store kind that takes it
// (the key's low and high half): the antiques a change takes, four unread
// bytes, then the count of its targets (2) and each target's item number
// with the count a change gives.
DemoTableSchema AntiqueTable() {
  return {"ANTIQUE",
          114,
          {"item", "store"},
          {KeyOnly("item", ColumnType::I32), KeyOnly("store", ColumnType::I32), Named("unit", ColumnType::I32),
           Zeros(4), Named("targets", ColumnType::U32), Named("target1", ColumnType::I32),
           Named("given1", ColumnType::I64), Named("target2", ColumnType::I32), Named("given2", ColumnType::I64)}};
}

// A store's trades, keyed by the store's GUID (four 32-bit parts): the
// count of its trades (1), then the trade's key (its target, its exchange
// kind, four unread bytes), eight unread bytes, the count of the target a
// trade gives, and its materials: their count (1), the material's item
// number and the count a trade takes.
DemoTableSchema StoreTradeTable() {
  return {"STORE_TRADE",
          113,
          {"store1", "store2", "store3", "store4"},
          {KeyOnly("store1", ColumnType::I32), KeyOnly("store2", ColumnType::I32), KeyOnly("store3", ColumnType::I32),
           KeyOnly("store4", ColumnType::I32), Named("trades", ColumnType::U32), Named("target", ColumnType::I32),
           Named("kind", ColumnType::I32), Zeros(4 + 8), Named("result", ColumnType::I32),
           Named("materials", ColumnType::U32), Named("material", ColumnType::I32), Named("needed", ColumnType::I16)}};
}

}  // namespace

int DemoTableSchema::ColumnIndex(const std::string& column) const {
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i].name.empty() && row[i].name == column) return static_cast<int>(i);
  }
  return -1;
}

const std::vector<DemoTableSchema>& DemoTables() {
  static const std::vector<DemoTableSchema> tables = {ClassTable(), AbilityRowTable("CLASS_ABIL", 2), BaseItemTable(),
                                                       PetClassTable(), PetLevelTable(), AbilityRowTable("CLASS_PET_ABIL", 7),
                                                       ItemTable(), SuccessRateTable(), ItemContainerTable(),
                                                       ItemMakingExtraTable(), QuestRewardTable(), MonsterBagElementTable(),
                                                       MapTable(), GroundBagTable(), MonsterBagControlTable(), MonsterBagTable(),
                                                       PropertyTable(), UnicodeRangeTable(), SkillTable(),
                                                       AbilityRowTable("SKILL_ABIL", 26), MonsterTable(), AbilityRowTable("MONSTER_ABIL", 21),
                                                       EffectTable(), AbilityRowTable("EFFECT_ABIL", 32), ResourceTable(),
                                                       AbilityRowTable("ITEM_ABIL", 12), PlusUpgradeTable(),
                                                       GuildLevelTable(), EmporiaTable(),
                                                       EmotionTable("EMOTION", 131, "item", "group"),
                                                       EmotionTable("EMOTION_GROUP", 132, "group", "name"),
                                                       ItemMakingTable(), ItemBagElementsTable(), CountControlTable(),
                                                       ItemBagTable(), ItemBagGroupTable(), MoneyControlTable(),
                                                       EnchantShiftTable(), RarityAmplifyTable(), SkillSetTable(), MonsterCardTable(), ItemConvertTable(),
                                                       ItemOptionTable(), AbilTypeTable(), SoulOptionCostTable(),
                                                       SoulAbilItemTable(), SoulTransferTable(), ItemSocketTable(), SocketCardTable(), ItemSetTable(), ItemSetAbilTable(),
                                                       MissionTable(), MissionLevelTable(), MonsterKillRewardTable(),
                                                       JobSkillTable(), JobSkillExpertnessTable(), JobSkillSaveIdxTable(),
                                                       JobSkillMaterialTable(), JobSkillRecipeTable(), JobSkillResultTable(),
                                                       HomeTownTable(), MapTownTable(), AntiqueTable(), StoreTradeTable()};
  return tables;
}

const DemoTableSchema* FindDemoTable(const std::string& name) {
  for (const DemoTableSchema& table : DemoTables()) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace demodata
