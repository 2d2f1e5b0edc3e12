// Starts `prefbase lsp` for defaults files and passes the prefbase settings
// on to it.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const settings = vscode.workspace.getConfiguration('prefbase');
  const command = settings.get('path', 'prefbase');
  client = new LanguageClient(
    'prefbase',
    'prefbase defaults',
    { run: { command, args: ['lsp'] }, debug: { command, args: ['lsp'] } },
    {
      documentSelector: [{ scheme: 'file', language: 'prefbase-defaults' }],
      initializationOptions: { inlayHints: settings.get('inlayHints', true) },
      synchronize: { configurationSection: 'prefbase' },
    });
  context.subscriptions.push(client);
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
