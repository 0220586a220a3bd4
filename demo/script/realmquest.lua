-- The realm quest information (xml/UI/RealmQuest.xml): numpad 0 asks the
-- server how far the realm's goal stands; its answer opens the window.
-- Numpad 0 again closes it. What it shows is told when it changes.

Demo_RealmQuestEvent = "DEMO_REALM_GOAL"

function Demo01_RealmQuest(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_REALM_QUEST") then
    CloseUI("SFRM_REALM_QUEST")
    Demo_RealmQuestShown = nil
    ODS("[Demo] the realm quest window closes\n", false, 0)
  else
    ODS("[Demo] the player asks for the realm quest\n", false, 0)
    SendReqRealmQuestInfo(Demo_RealmQuestEvent)
  end
  return true
end

Demo_RealmQuestShown = nil

function Demo_RealmQuestTick(window)
  local shown = {}
  for _, id in ipairs({"FRM_TITLE", "FRM_DESC", "FRM_REWARD", "FRM_COUNT"}) do
    shown[#shown + 1] = window:GetControl(id):GetStaticText():GetStr()
  end
  local line = table.concat(shown, " | ")
  if line == Demo_RealmQuestShown then return end
  Demo_RealmQuestShown = line
  ODS("[Demo] the realm quest window shows " .. line .. "\n", false, 0)
end
