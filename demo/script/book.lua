-- The demo's book: K opens its rank page and asks the server for the
-- ranking, which the book fills in the page's lines, and fills the quest
-- page's list with the quests open to the player; the pages tell each
-- change of what their lines show. The event quest window tells the title
-- it shows, its button's hover the counts of the status tooltip.

function Demo_OpenBook()
  ActivateUI("FRM_BOOK5", false, nil)
  OnClickBookRankPage()
  Demo_ShowQuestPage(GetUIWnd("FRM_BOOK5"):GetControl("FRM_PAGE5"):GetControl("FRM_QUEST_PAGE"))
end

-- The book closes with the windows it brought: the event quest window the
-- ranking's answer opened and the model preview.
function Demo_CloseBook()
  CloseUI("FRM_ACTOR_MODEL_VIEW")
  CloseUI("FRM_EVENT_QUEST")
  CloseUI("FRM_BOOK5")
  ODS("[Demo] the book closes\n", false, 0)
end

-- What each window showed last; a change is told.
local Demo_BookShown = {}

local function Demo_TellShown(what, shown)
  if shown == Demo_BookShown[what] then return end
  Demo_BookShown[what] = shown
  ODS("[Demo] the " .. what .. " shows " .. shown .. "\n", false, 0)
end

-- A line as "rank name points", empty parts left out.
local function Demo_RankLine(slot)
  if slot:IsNil() then return "" end
  return slot:GetStaticText():GetStr() .. " " .. slot:GetControl("SFRM_NAME"):GetStaticText():GetStr() .. " " ..
         slot:GetControl("SFRM_ACHIEVE_POINT"):GetStaticText():GetStr()
end

function Demo_ShowRanking(page)
  local lines = {}
  for slot = 0, 2 do
    lines[#lines + 1] = "slot " .. slot .. ": " .. Demo_RankLine(page:GetControl("SFRM_RANK" .. slot))
  end
  lines[#lines + 1] = "own: " .. Demo_RankLine(page:GetControl("SFRM_MY_RANK"))
  Demo_TellShown("rank page", table.concat(lines, ", "))
end

-- The texts of each list item's named control, in the list's order, joined.
local function Demo_ListTexts(list, control)
  local texts = {}
  local item = list:ListFirstItem()
  while not item:IsNil() do
    texts[#texts + 1] = item:GetWnd():GetControl(control):GetStaticText():GetStr()
    item = list:ListNextItem(item)
  end
  return table.concat(texts, ", ")
end

-- The open quests' titles, in the list's order.
function Demo_ShowQuestPage(page)
  if page:IsNil() then return end
  SetQuestPage(page, 1)
  Demo_TellShown("quest page", Demo_ListTexts(page:GetControl("LST_QUEST"), "BTN_QUEST"))
end

function Demo_ShowEventQuest(title)
  Demo_TellShown("event quest window", "\"" .. title:GetStaticText():GetStr() .. "\"")
end

-- The tooltip's text without its colour tags.
function Demo_ShowEventQuestStatus(button)
  CallEventQuest_StatusToolTip(button)
  local tooltip = GetUIWnd("M_ToolTip")
  if tooltip:IsNil() then return end
  Demo_TellShown("event quest status", (string.gsub(tooltip:GetStaticText():GetStr(), "{[^}]*}", "")))
end

-- The world page's map name and its monsters' names, once the demo map is
-- visited (the server marks it with the ranking's first answer).
local Demo_WorldPageShown = false

function Demo_ShowWorldPage(page)
  if Demo_WorldPageShown or page:IsNil() or not SetWorldPage(page, 1, 0) then return end
  Demo_WorldPageShown = true
  Demo_TellShown("world page",
                 page:GetStaticText():GetStr() .. ": " .. Demo_ListTexts(page:GetControl("LST_MONSTER"), "FRM_MON0"))
end

-- The demo has no transport NPC and no first-visit tour: a visited map
-- changes nothing else.
function CallNpcTRANSPORT(npc)
end

function SetVisitFirstMap(visited)
end

-- No map of the demo has a custom boss or a parent area.
function FindCustomBossByMapNo(mapNo)
  return 0
end

function FindPMAP_NO(mapNo)
  return 0
end

-- A monster clicked on the world page is picked, and its preview opens
-- at once (the demo's page has no preview button to press).
function Demo_PreviewMonster(entry)
  ClickActorSlot(entry, 2)
  CallActorInfo(GetUIWnd("FRM_BOOK5"):GetControl("FRM_PAGE5"):GetControl("BTN_PREVIEW"))
end

-- The previewed actor's name and the maps it lives on.
function Demo_ShowPreview(window)
  local list = window:GetControl("LST_CONTENT")
  local item = list:ListFirstItem()
  local maps = item:IsNil() and "" or item:GetWnd():GetStaticText():GetStr()
  Demo_TellShown("preview", window:GetControl("FRM_NAME"):GetStaticText():GetStr() .. " of " .. maps)
end
