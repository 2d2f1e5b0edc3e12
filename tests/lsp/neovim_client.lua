-- Neovim as a real client of `prefbase lsp` on a copy of a site: a typo
-- made and mended, completion of a name, hover, and go to definition.
-- Run as: nvim --headless -u NONE -c "luafile neovim_client.lua" with
-- PREFBASE_TOOL naming the tool and LSP_SITE the site's directory. Exits 0
-- when every check passed, 1 otherwise; every wait is bounded.
-- Written for Neovim 0.7 (vim.lsp.start_client and buf_attach_client);
-- later versions keep both.
local tool = os.getenv('PREFBASE_TOOL')
local site = os.getenv('LSP_SITE')
local wait_ms = 15000
local failures = 0

local function check(ok, what)
  io.stdout:write((ok and 'ok: ' or 'FAILED: ') .. what .. '\n')
  if not ok then failures = failures + 1 end
end

local function finish()
  io.stdout:flush()
  vim.cmd((failures == 0 and 'qall!' or 'cquit!'))
end

local ok, problem = pcall(function()
  vim.cmd('edit ' .. site .. '/main.dft')
  local buffer = vim.api.nvim_get_current_buf()
  local client = vim.lsp.start_client({ cmd = { tool, 'lsp' }, root_dir = site, name = 'prefbase' })
  check(client ~= nil, 'the server starts')
  vim.lsp.buf_attach_client(buffer, client)
  check(vim.wait(wait_ms, function() return vim.lsp.buf_is_attached(buffer, client) end, 20), 'attached')

  -- The line of Drafting_arrowSize_EU.
  local row
  for index, text in ipairs(vim.api.nvim_buf_get_lines(buffer, 0, -1, false)) do
    if text:find('^Drafting_arrowSize_EU:') then row = index - 1 end
  end
  check(row ~= nil, 'main.dft sets Drafting_arrowSize_EU')

  local function undeclared_on_row()
    for _, diagnostic in ipairs(vim.diagnostic.get(buffer)) do
      if diagnostic.lnum == row and diagnostic.code == 'undeclared' then return true end
    end
    return false
  end
  vim.api.nvim_buf_set_text(buffer, row, 14, row, 18, { 'Sze' })
  check(vim.wait(wait_ms, undeclared_on_row, 20), 'a diagnostic appears on the typo')
  vim.api.nvim_buf_set_text(buffer, row, 14, row, 17, { 'Size' })
  check(vim.wait(wait_ms, function() return not undeclared_on_row() end, 20), 'the diagnostic clears when mended')

  local function request(method, line, character)
    local params = { textDocument = { uri = vim.uri_from_bufnr(buffer) }, position = { line = line, character = character } }
    local answers = vim.lsp.buf_request_sync(buffer, method, params, wait_ms) or {}
    for _, answer in pairs(answers) do
      if answer.result then return answer.result end
    end
    return nil
  end

  -- A new line being typed.
  vim.api.nvim_buf_set_lines(buffer, 0, 0, false, { 'Drafting_arrowS' })
  row = row + 1
  local completion = request('textDocument/completion', 0, 15)
  local offered = false
  for _, item in ipairs((completion and (completion.items or completion)) or {}) do
    offered = offered or item.label == 'Drafting_arrowSize_EU'
  end
  check(offered, 'completion offers Drafting_arrowSize_EU for Drafting_arrowS')
  vim.api.nvim_buf_set_lines(buffer, 0, 1, false, {})
  row = row - 1

  local hover = request('textDocument/hover', row, 3)
  local text = hover and hover.contents and hover.contents.value or ''
  check(text:find('built-in value: 0.125', 1, true) ~= nil, 'hover names the built-in value')

  local definition = request('textDocument/definition', row, 3)
  local target = definition and (definition.uri and definition or definition[1])
  check(target ~= nil and vim.uri_to_fname(target.uri) == site .. '/die.dft', 'definition goes to die.dft')
  if target then
    local lines = vim.fn.readfile(site .. '/die.dft')
    check(target.range.start.line == #lines - 1, 'definition goes to the line that sets it last')
  end
  vim.lsp.stop_client(client)
end)
if not ok then check(false, tostring(problem)) end
finish()
