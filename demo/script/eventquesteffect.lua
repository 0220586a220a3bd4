-- The festival's blessing at the guide (xml/UI/EventQuestEffect.xml):
-- Insert opens the window on the guide, Insert again closes it. Its count
-- and whether its icon is grey are told when they change; Receive asks for
-- the blessing, or the client says why not.

Demo_EventQuestEffectNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"

function Demo01_EventQuestEffect(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_EVENT_TW_QUESTEFFECT") then
    CloseUI("SFRM_EVENT_TW_QUESTEFFECT")
    Demo_EventQuestEffectShown = nil
    ODS("[Demo] the festival's blessing window closes\n", false, 0)
  else
    ODS("[Demo] the player asks the guide about the festival\n", false, 0)
    Call_EventTaiwanQuestEffect(GUID(Demo_EventQuestEffectNpc))
  end
  return true
end

Demo_EventQuestEffectShown = nil

function Demo_EventQuestEffectTick(window)
  local grey = window:GetControl("ICN_BUFF"):IsGrayScale() and "grey" or "lit"
  local shown = window:GetControl("FRM_COUNT"):GetStaticText():GetStr() .. ", the icon " .. grey
  if shown == Demo_EventQuestEffectShown then return end
  Demo_EventQuestEffectShown = shown
  ODS("[Demo] the festival's blessing window shows " .. shown .. "\n", false, 0)
end

function Demo_ReceiveEventQuestEffect(window)
  ODS("[Demo] the player asks for the festival's blessing\n", false, 0)
  Send_EventTaiwanQuestEffect(window)
end
