-- The demo's person-to-person chats (xml/UI/MToM.xml): the small button
-- blinks while a line is unread and tells when a conversation first waits;
-- the dialog tells its partner and each line it shows for the first time;
-- Enter in its edit sends the typed line and gives the keys back to the map.

Demo_MToMWaiting = false
Demo_MToMShownLine = nil

function Demo_MToMMiniTick(button)
  MToMMiniFlash(button)
  if not Demo_MToMWaiting then
    Demo_MToMWaiting = true
    local at = button:GetLocation()
    ODS("[Demo] a person-to-person chat waits at " .. tostring(at:GetX()) .. ", " .. tostring(at:GetY()) .. "\n",
        false, 0)
  end
end

function Demo_MToMDialogTick(dialog)
  Demo_MToMWaiting = false
  local list = dialog:GetControl("LIST_CHAT_MSG")
  local name = dialog:GetControl("FRM_NAME_TEXT"):GetStaticText():GetStr()
  local lines = {}
  local item = list:ListFirstItem()
  while not item:IsNil() do
    lines[#lines + 1] = item:GetWnd():GetStaticText():GetStr()
    item = list:ListNextItem(item)
  end
  -- Each line the dialog did not show before is told, oldest first.
  local last = Demo_MToMShownLine
  local from = 1
  for i = #lines, 1, -1 do
    if lines[i] == last then
      from = i + 1
      break
    end
  end
  for i = from, #lines do
    ODS("[Demo] the chat with " .. name .. " shows " .. lines[i] .. "\n", false, 0)
  end
  if #lines > 0 then Demo_MToMShownLine = lines[#lines] end
end

function Demo_MToMSend(dialog)
  MToMSendChatLog(dialog)
  ClearEditFocus()
end
