-- What the demo's working slots and item windows share: a right click on a
-- working slot uses its item as the bag view's slot would, a message box
-- of a text number and a window's tick tell the log the texts they show.

-- The slot's hidden neighbour of the bag view (group 200) uses the item,
-- the view turned to the item's bag first.
function Demo_UseWorkingSlot(slot, use, bag)
  ChangeInvViewGroup(bag)
  ODS("[Demo] a working slot uses the item of bag " .. bag .. "\n", false, 0)
  slot:GetParent():GetControl(use):IconDoAction()
end

-- A key's press opens the working slots' window, or closes it when open,
-- and tells the log "[Demo] the <label> opens/closes".
function Demo_ToggleWorkingSlots(pressed, window, label)
  if not pressed then return true end
  local opens = not IsVisible(window)
  if opens then ActivateUI(window, false, nil) else CloseUI(window) end
  ODS("[Demo] the " .. label .. (opens and " opens\n" or " closes\n"), false, 0)
  return true
end

-- A message box of a text number tells the log its text; on the log-in
-- screen (a lost connection) it shows in the road's message box too.
function CommonMsgBoxByTextTable(number, modal)
  ODS("[Demo] the message box says: " .. GetTT(number):GetStr() .. "\n", false, 0)
  if IsVisible("LoginDlg") then
    CommonMsgBox(GetTT(number):GetStr(), modal, 0)
  end
end

local Demo_TextsShown = {}

-- "[Demo] the <label> window shows <id>: <text>" for each control of the
-- ids whose text changed since the last tick.
function Demo_TellTexts(window, label, ids)
  for _, id in ipairs(ids) do
    local key = label .. "/" .. id
    local text = window:GetControl(id):GetStaticText():GetStr()
    if text ~= Demo_TextsShown[key] then
      Demo_TextsShown[key] = text
      ODS("[Demo] the " .. label .. " window shows " .. id .. ": " .. text .. "\n", false, 0)
    end
  end
end
