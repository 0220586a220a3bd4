-- The new-quest notice (xml/UI/NewQuest.xml): 0 asks which quests the
-- player may take now (every mode but the level's and the follow's); the
-- notice shows a button for the story quests and one for the others, each
-- while such quests are there. A button opens the list of its quests; the
-- list tells the log its titles, the notice its buttons.

-- Any mode but 0 (the player's level) and 1 (quests following one).
local Demo_TakeableMode = 2
local Demo_StoryButtonText = 901520
local Demo_OtherButtonText = 901521
local Demo_NewQuestShown = {}

local function Demo_TellNewQuests(what, shown)
  if shown == Demo_NewQuestShown[what] then return end
  Demo_NewQuestShown[what] = shown
  ODS("[Demo] the " .. what .. " shows " .. shown .. "\n", false, 0)
end

function Demo01_NewQuests(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_NEW_QUEST_NOTICE") or IsVisible("SFRM_NEW_QUEST") then
    CloseUI("FRM_NEW_QUEST_NOTICE")
    CloseUI("SFRM_NEW_QUEST")
    Demo_NewQuestShown = {}
    ODS("[Demo] the new-quest notice closes\n", false, 0)
    return true
  end
  ODS("[Demo] the player asks for new quests\n", false, 0)
  Demo_CheckNewQuestNfy(Demo_TakeableMode, 0)
  return true
end

-- A button built takes its label: the first the story quests', the second
-- the others'.
function Demo_NameNewQuestButton(button)
  local text = button:GetBuildIndex() == 0 and Demo_StoryButtonText or Demo_OtherButtonText
  button:SetStaticTextW(GetTT(text))
end

-- The buttons shown, by their labels.
function Demo_ShowNewQuestNotice(notice)
  local shown = {}
  for index = 0, 1 do
    local button = notice:GetControl("FRM_ITEM" .. tostring(index))
    if not button:IsNil() and button:IsVisible() then shown[#shown + 1] = button:GetStaticText():GetStr() end
  end
  Demo_TellNewQuests("new-quest notice", table.concat(shown, ", "))
end

-- The notice's first button lists the story quests, its second the others.
function Demo_OpenNewQuests(button)
  local mode = button:GetParent():GetCustomDataAsInt()
  ODS("[Demo] the player opens the new quests\n", false, 0)
  CallQuestNfyUI(mode, button:GetCustomDataAsInt(), button:GetBuildIndex() == 0)
end

-- An item's title, whether it may be taken from afar and whether its map
-- is the player's.
function Demo_ShowNewQuestItem(item)
  local remote = item:GetControl("BTN_REMOTE_ACCEPT"):IsGrayScale() and "not from afar" or "from afar"
  local near = item:GetControl("ICON_NEAR_QUEST"):IsGrayScale() and "elsewhere" or "here"
  Demo_TellNewQuests("new quest " .. tostring(item:GetCustomDataAsInt()),
                     item:GetControl("FRM_NAME"):GetStaticText():GetStr() .. ", " .. remote .. ", " .. near)
end
