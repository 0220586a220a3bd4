-- The item tooltips of the demo (xml/UI/ToolTip.xml): hovering an item slot
-- opens one; it tells its form and the first line of its text, without its
-- colour tags, whenever that changes.

function Demo_ToolTipShown(form)
  local text = form:GetStaticText():GetStr()
  if text == Demo_ToolTipText then return end
  Demo_ToolTipText = text
  local first = string.gsub(string.match(text, "^([^\n]*)") or "", "{[^}]*}", "")
  ODS("[Demo] the tooltip " .. form:GetID():GetStr() .. " shows " .. first .. "\n", false, 0)
end
