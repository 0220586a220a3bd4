-- A click on an NPC of the map (its pick-up script, NPC_Common): the NPC
-- says its click line and opens its talk on the talk panel
-- (xml/UI/Quest.xml). On the talk's last page the menu shows the entries
-- of the NPC's menu that the demo has windows for, one beside the other,
-- and its warning when it has one: the guide's quest as T asks for it (the
-- demo's only quest is his), the conversion as numpad / opens it, the
-- rarity build-up, the smith's rarity amplify, and the warning window
-- (xml/UI/QuestWarning.xml). An entry ends the talk and opens its window.

-- The talk of kind 102 is the NPC's own, not a quest's dialog.
Demo_NpcTalkKind = 102

-- The NPC whose talk is open, its menu text and whether it warns.
Demo_TalkNpc = nil
local Demo_TalkMenu = ""
local Demo_TalkWarns = false

-- The menu's buttons: the menu entry each stands for (nil: the warning)
-- and, for the quest, the one NPC that gives it.
local Demo_TalkEntries = {
  {button = "BTN_MENU_QUEST", entry = "QUEST", npc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"},
  {button = "BTN_MENU_CONVERT", entry = "ITEMCONVERT"},
  {button = "BTN_MENU_BUILDUP", entry = "RARITY_BUILD_UP"},
  {button = "BTN_MENU_AMPLIFY", entry = "RARITY_AMPLIFY"},
  {button = "BTN_MENU_WARNING"},
}

-- How far apart the shown buttons stand.
local Demo_TalkEntryStep = 130

local function Demo_HasEntry(menu, entry)
  for name in string.gmatch(menu, "[^/]+") do
    if name == entry then return true end
  end
  return false
end

function NPC_Common(actor)
  if actor == nil or actor:IsNil() then return false end
  local said = actor:OnClickSay()
  ODS("[Demo] the player clicks the NPC " .. actor:GetPilotGuid():GetString() .. (said and ", who answers" or "") .. "\n",
      false, 0)
  if not actor:HaveTalk() then return said end
  Demo_TalkNpc = actor:GetPilotGuid():GetString()
  Demo_TalkMenu = actor:GetNpcMenuStr():GetStr()
  Demo_TalkWarns = actor:HaveWarning()
  GetQuestMan():CallNpcTalk(actor:GetPilotGuid())
  return true
end

-- The NPC talk's menu on its last page; true when it shows.
function Demo_ShowNpcTalkMenu(window)
  local menu = window:GetControl("FRM_TALK_MENU")
  if menu:IsNil() then return false end
  local shown = {}
  for _, item in ipairs(Demo_TalkEntries) do
    local offered
    if item.entry == nil then
      offered = Demo_TalkWarns
    else
      offered = Demo_HasEntry(Demo_TalkMenu, item.entry) and (item.npc == nil or item.npc == Demo_TalkNpc)
    end
    local button = menu:GetControl(item.button)
    button:Visible(offered)
    if offered then
      button:SetLocation(Point2(Demo_TalkEntryStep * #shown, 0))
      table.insert(shown, item.entry or "WARNING")
    end
  end
  menu:Visible(true)
  ODS("[Demo] the NPC's talk menu offers " .. table.concat(shown, ", ") .. "\n", false, 0)
  return true
end

function Demo_HideNpcTalkMenu(window)
  local menu = window:GetControl("FRM_TALK_MENU")
  if not menu:IsNil() then menu:Visible(false) end
end

-- Whether the talk panel shows an NPC's own talk.
function Demo_InNpcTalk()
  return Demo_TalkNpc ~= nil and IsVisible("FRM_QUEST_FULLSCREEN")
end

-- The panel's close forgets the NPC.
function Demo_NpcTalkClosed()
  Demo_TalkNpc = nil
end

-- An NPC's talk needs no answer from the server: the panel closes.
function Demo_EndNpcTalk()
  ODS("[Demo] the NPC's talk ends\n", false, 0)
  CloseUI("FRM_QUEST_FULLSCREEN")
  Demo_TalkNpc = nil
end

-- A menu entry: the talk ends, the entry's window opens.
function Demo_NpcTalkMenu(entry)
  local npc = Demo_TalkNpc
  if npc == nil then return end
  ODS("[Demo] the player picks " .. entry .. " in the NPC's talk menu\n", false, 0)
  Demo_EndNpcTalk()
  if entry == "QUEST" then
    Demo01_Talk(nil, true)
  elseif entry == "ITEMCONVERT" then
    if not IsVisible("FRM_ITEM_CONVERT") then Demo01_Convert(nil, true) end
  elseif entry == "RARITY_BUILD_UP" then
    Demo_OpenRarityBuildUp()
  elseif entry == "RARITY_AMPLIFY" then
    Demo_OpenAmplifyChoice()
  elseif entry == "WARNING" then
    GetQuestMan():CallNpcWarning(GUID(npc))
  end
end

-- The warning window tells its text once it shows it.
local Demo_WarningShown = nil

function Demo_WarningTick(window)
  local text = window:GetControl("FRM_TEXT")
  if text:IsNil() then return end
  local line = text:GetStaticText():GetStr()
  if line ~= "" and line ~= Demo_WarningShown then
    ODS("[Demo] the warning window says: " .. line .. "\n", false, 0)
  end
  Demo_WarningShown = line
end

function Demo_CloseWarning()
  CloseUI("FRM_QUEST_WARNING")
  Demo_WarningShown = nil
  ODS("[Demo] the warning window closes\n", false, 0)
end
