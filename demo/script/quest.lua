-- The guide's quest talk. On the map T asks the guide for the quest he
-- offers (12435); the server's dialog opens the quest talk panel
-- (xml/UI/Quest.xml), whose quest panel shows the offer's answers; its
-- buttons send the answer chosen (12436). Once the player runs the quest
-- the guide offers it no more: T shows it in the list of quests in
-- progress (numpad 9's), which stays open, instead of talking (a talk
-- would close that list). While the event quest's window is open, T talks
-- to the guide of the event quest instead: he says its talk and takes the
-- asked items (17402), and the server's completion (17409) shows the quest
-- completion window.

-- The guide of w_demo_01 and the one quest he offers.
local Demo_Guide = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"
local Demo_GuideQuest = 1001
-- The dialog kind of a quest's offer.
local Demo_OfferDialog = 2

function Demo01_Talk(world, pressed)
  if not pressed then return true end
  -- With the talk panel open T ends the talk, as Escape does; a click on
  -- the talk moves it on.
  if IsVisible("FRM_QUEST_FULLSCREEN") then
    Demo_EndTalk()
    return true
  end
  if IsVisible("FRM_EVENT_QUEST") and IsNowEventQuest() then
    Demo_HandInEventQuest()
    return true
  end
  if IsIngQuest(Demo_GuideQuest) then
    Show_IngQuestInterface(Demo_GuideQuest)
    ODS("[Demo] the guide's errand shows in the quest list\n", false, 0)
    return true
  end
  ODS("[Demo] the player talks to the guide\n", false, 0)
  OnQuestItemSelected_From_SelectiveQuestList(Demo_GuideQuest, GUID(Demo_Guide), false)
  return true
end

-- The guide's talk of the running event quest, then the hand-in at him.
function Demo_HandInEventQuest()
  for _, talk in ipairs({GetEventQuest_NpcTalkPrologue(), GetEventQuest_NpcTalkNotEnd()}) do
    local line = talk:GetStr()
    GetChatMgrClient():AddLogMessage(talk, false, 0, 11)
    ODS("[Demo] the guide says: " .. line .. "\n", false, 0)
  end
  ODS("[Demo] the player hands the event quest in\n", false, 0)
  CheckEventQuestEnd(GUID(Demo_Guide))
end

-- The quest completion window (SFRM_QUEST_COMPLETE): the quest manager
-- hands it its lines one after the other, then ends it.
function Add_SFRM_QUEST_COMPLETE_Item(line)
  local window = GetUIWnd("SFRM_QUEST_COMPLETE")
  if window:IsNil() then return end
  local list = window:GetControl("LST_LINES")
  if list:IsNil() then return end
  list:AddNewListItemChar(line)
  ODS("[Demo] the quest completion says: " .. line .. "\n", false, 0)
end

function End_SFRM_QUEST_COMPLETE()
  CloseUI("SFRM_QUEST_COMPLETE")
end

function End_After_SFRM_QUEST_COMPLETE()
end

-- A click on the talk, or on its Close button: the next page, or the
-- talk's end after the last.
function Demo_MoveTalkOn()
  ODS("[Demo] the player moves the talk on\n", false, 0)
  GetQuestMan():NextQuestDialog(GetUIWnd("FRM_QUEST_FULLSCREEN"))
end

-- Each frame of the talk panel: the log tells when a page's text is typed
-- out whole.
local Demo_TalkPageShown = false

function Demo_TalkTick(panel)
  local text = panel:GetControl("FRM_MAIN"):GetControl("FRM_TEXT_BG"):GetControl("FRM_TEXT")
  local shown = not text:IsNil() and text:IsFinishedTextDraw()
  if shown and not Demo_TalkPageShown then ODS("[Demo] the talk's page is shown\n", false, 0) end
  Demo_TalkPageShown = shown
end

-- Escape on the talk panel: the talk ends; the server's answer closes it.
function Demo_EndTalk()
  if Demo_InNpcTalk() then
    Demo_EndNpcTalk()
    return
  end
  ODS("[Demo] the player ends the talk\n", false, 0)
  SendReqCloseDialog()
end

-- The last page of a dialog: the guide's offer puts its answers up in the
-- quest panel; his replies, which have none, offer Close; an NPC's own
-- talk shows its menu (script/npc.lua) beside Close.
function ShowNpcTalkMenu(window, kind, npc)
  local offer = kind == Demo_OfferDialog
  if offer then ODS("[Demo] the guide's talk menu opens\n", false, 0) end
  window:GetControl("BTN_TALK_CLOSE"):Visible(not offer)
  if kind == Demo_NpcTalkKind then return Demo_ShowNpcTalkMenu(window) end
  return offer
end

-- Before the last page no menu shows, nor Close.
function OffAllSubMenu(window)
  window:GetControl("BTN_TALK_CLOSE"):Visible(false)
  Demo_HideNpcTalkMenu(window)
end

-- The panel has no scenario, title, face or quest parts to show or hide.
function OnSet_FullScreenUIShow(key, show)
end

function Demo_AnswerQuest(button, nextDialog)
  ODS("[Demo] the answer " .. tostring(nextDialog) .. " goes to the guide\n", false, 0)
  OnItemSelected_From_QuestInfo(button, nextDialog)
end

-- The demo has no wanted quests: their button has nothing to show.
function CallWantedQuestBtn(flag)
end

-- The event scripts (xml/EventScript): the accepted quest's event waits a
-- second, then puts the guide's line in the chat.
function ActivateEventScript(eventNo)
  ODS("[Demo] event " .. tostring(eventNo) .. " starts\n", false, 0)
end

function DeActivateEventScript(eventNo)
  ODS("[Demo] event " .. tostring(eventNo) .. " ends\n", false, 0)
end

function EventScript_WAIT_OnUpdate(cmd, now, frame)
  local waited = cmd:GetParamFloat("WAITED") + frame
  if waited < cmd:GetAttrFloat("TIME") then
    cmd:SetParamFloat("WAITED", waited)
    return false
  end
  cmd:SetParamFloat("WAITED", 0)
  return true
end

function EventScript_CHAT_OnUpdate(cmd, now, frame)
  local line = cmd:GetAttr("TEXT")
  GetChatMgrClient():AddLogMessage(WideString(line), false, 0, 11)
  ODS("[Demo] the event says: " .. line .. "\n", false, 0)
  return true
end
