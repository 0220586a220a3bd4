-- The guide's quest talk. On the map T asks the guide for the quest he
-- offers (12435); the server's dialog opens the quest talk panel
-- (xml/UI/Quest.xml), whose last page of the offer shows the guide's talk
-- menu; its buttons send the answer chosen (12436).

-- The guide of w_demo_01 and the one quest he offers.
local Demo_Guide = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"
local Demo_GuideQuest = 1001
-- The dialog kind of a quest's offer.
local Demo_OfferDialog = 2

function Demo01_Talk(world, pressed)
  if not pressed then return true end
  ODS("[Demo] the player talks to the guide\n", false, 0)
  OnQuestItemSelected_From_SelectiveQuestList(Demo_GuideQuest, GUID(Demo_Guide), false)
  return true
end

-- The last page of a dialog: the guide's offer shows his answers, his
-- replies none.
function ShowNpcTalkMenu(window, kind, npc)
  local menu = window:GetControl("FRM_TALK_MENU")
  local offer = kind == Demo_OfferDialog
  if not menu:IsNil() then menu:Visible(offer) end
  if offer then ODS("[Demo] the guide's talk menu opens\n", false, 0) end
  return offer
end

-- A page with more to follow shows no menu.
function OffAllSubMenu(window)
  local menu = window:GetControl("FRM_TALK_MENU")
  if not menu:IsNil() then menu:Visible(false) end
end

-- The panel has no scenario, title, face or quest parts to show or hide.
function OnSet_FullScreenUIShow(key, show)
end

function Demo_AnswerQuest(button, nextDialog)
  ODS("[Demo] the answer " .. tostring(nextDialog) .. " goes to the guide\n", false, 0)
  OnItemSelected_From_QuestInfo(button, nextDialog)
end
