-- The list of quests in progress (xml/UI/QuestList.xml): numpad 9 opens it
-- and closes it again. The lines, the information's title and the count of
-- quests are told when they change; Give up gives the shown quest up.

function Demo01_QuestList(world, pressed)
  if not pressed then return true end
  local open = IsVisible("FORM_MY_QUEST_LIST")
  Show_IngQuestInterface(0)
  if open then
    Demo_QuestListShown = {}
    ODS("[Demo] the quest list closes\n", false, 0)
  end
  return true
end

Demo_QuestListShown = {}

local function Demo_TellQuestList(what, shown)
  if Demo_QuestListShown[what] == shown then return end
  Demo_QuestListShown[what] = shown
  ODS("[Demo] the quest list shows " .. what .. " " .. shown .. "\n", false, 0)
end

function Demo_ShowQuestLine(line)
  Demo_TellQuestList("quest " .. tostring(line:GetCustomDataAsInt()), line:GetStaticText():GetStr())
end

-- The title, and the Give up button where it shows.
function Demo_ShowQuestInfo(title)
  local shown = title:GetStaticText():GetStr()
  local giveUp = title:GetParent():GetControl("Giveup")
  if not giveUp:IsNil() and giveUp:IsVisible() then
    local at = giveUp:GetTotalLocation()
    shown = shown .. ", " .. giveUp:GetStaticText():GetStr() .. " at " .. at:GetX() .. ", " .. at:GetY()
  end
  Demo_TellQuestList("information", shown)
end

function Demo_ShowQuestCount(count)
  Demo_TellQuestList("count", count:GetStaticText():GetStr())
end

function Demo_GiveUpQuest()
  ODS("[Demo] the player gives the quest up\n", false, 0)
  OnGiveUpQuestConfirmed()
end
