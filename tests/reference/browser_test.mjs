// The reference site and the line-font drawings in headless Chromium, driven
// through the DevTools protocol over a pipe (no packages needed): searching
// and its ranking, the filters, the keys, following a twin link, escaped,
// changed and refused values and warnings, the layout at 1280 and 420 pixels,
// the element count of every line sample, screenshots for a person to look
// at, and the size and first-result time of a site of the whole catalogue's
// size.
//
// node browser_test.mjs --tool PREFBASE --scale SCALE_SITE --source SRC --out DIR [--docs DIR]
// With --docs, the screenshots that the README shows are copied there too.
// Exit 0: passed; 1: a check failed; 77: skipped (no Chromium that starts).
import { spawn, execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, rmSync, cpSync, copyFileSync, appendFileSync, writeFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const SKIP = 77;
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, word, i, all) => (word.startsWith("--") ? [...pairs, [word.slice(2), all[i + 1]]] : pairs), []));
for (const needed of ["tool", "scale", "source", "out"])
  if (!args[needed]) {
    console.error(`usage: node browser_test.mjs --tool PREFBASE --scale SCALE_SITE --source SRC --out DIR (missing --${needed})`);
    process.exit(2);
  }

// ---- Results --------------------------------------------------------------

let passed = 0;
let failed = 0;
function check(condition, what, detail = "") {
  if (condition) {
    passed++;
    console.log(`ok - ${what}`);
  } else {
    failed++;
    console.log(`FAILED - ${what}${detail ? `: ${detail}` : ""}`);
  }
}
function finish() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}
function skip(reason) {
  console.log(`SKIPPED: ${reason}`);
  process.exit(SKIP);
}

// ---- Chromium over the DevTools pipe -------------------------------------------

function findChromium() {
  const candidates = [process.env.PREFBASE_CHROMIUM, "chromium-headless-shell", "chromium", "/usr/lib/chromium/chromium"];
  for (const candidate of candidates.filter(Boolean)) {
    if (candidate.includes("/")) {
      if (existsSync(candidate)) return candidate;
      continue;
    }
    for (const dir of (process.env.PATH || "").split(":"))
      if (dir && existsSync(path.join(dir, candidate))) return path.join(dir, candidate);
  }
  return null;
}

class Browser {
  constructor(child) {
    this.child = child;
    this.nextId = 0;
    this.pending = new Map();
    this.listeners = [];
    this.received = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => this.take(chunk));
    // A browser that goes away breaks the pipe: every pending call fails
    // instead of the process.
    for (const stream of [child.stdio[3], child.stdio[4]]) stream.on("error", (error) => this.fail(`pipe: ${error.message}`));
    child.on("exit", (code, signal) => this.fail(`browser exited (${signal || code})`));
  }

  fail(why) {
    this.broken = why;
    for (const { reject } of this.pending.values()) reject(new Error(why));
    this.pending.clear();
  }

  take(chunk) {
    this.received = Buffer.concat([this.received, chunk]);
    for (let end; (end = this.received.indexOf(0)) >= 0;) {
      const message = JSON.parse(this.received.subarray(0, end).toString("utf8"));
      this.received = this.received.subarray(end + 1);
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject, method } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        this.listeners = this.listeners.filter((listener) => !listener(message));
      }
    }
  }

  send(method, params = {}, sessionId = undefined, timeout = 30000) {
    const id = ++this.nextId;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    if (this.broken) return Promise.reject(new Error(`${method}: ${this.broken}`));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${method}: no answer in ${timeout} ms`));
      }, timeout);
      this.pending.set(id, {
        method,
        resolve: (value) => (clearTimeout(timer), resolve(value)),
        reject: (error) => (clearTimeout(timer), reject(error)),
      });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // Resolves with the first event for which `accept` is true.
  waitFor(accept, timeout = 30000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error("event wait timed out")), timeout);
      this.listeners.push((message) => {
        if (!accept(message)) return false;
        clearTimeout(timer);
        resolve(message);
        return true;
      });
    });
  }
}

async function startChromium(binary, profile) {
  const child = spawn(binary, [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-extensions", "--hide-scrollbars", "--mute-audio",
    `--user-data-dir=${profile}`, "--remote-debugging-pipe", "about:blank",
  ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
  let log = "";
  child.stdio[2].on("data", (chunk) => { log = (log + chunk.toString()).slice(-4000); });
  const exited = new Promise((resolve) => {
    child.on("exit", (code, signal) => resolve(`exited (${signal || code})`));
    child.on("error", (error) => resolve(`could not run: ${error.message}`));
  });
  const browser = new Browser(child);
  const answer = browser.send("Browser.getVersion", {}, undefined, 30000).then((version) => ({ version }), (error) => ({ error: error.message }));
  const outcome = await Promise.race([answer, exited.then((why) => ({ error: why }))]);
  if (outcome.error) {
    child.kill("SIGKILL");
    return { error: `${outcome.error}; ${log.trim().split("\n").slice(-3).join(" | ")}` };
  }
  return { browser, child, version: outcome.version.product };
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }

  static async open(browser, width = 1280, height = 900) {
    const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: false });
    return page;
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // Loads a file and resolves with the milliseconds to its load event.
  async go(file, query = "", hash = "") {
    const url = pathToFileURL(file).href + query + hash;
    const loaded = this.browser.waitFor((m) => m.sessionId === this.sessionId && m.method === "Page.loadEventFired");
    const start = performance.now();
    await this.send("Page.navigate", { url });
    await loaded;
    return performance.now() - start;
  }

  async eval(expression) {
    const result = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`page: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
    return result.result.value;
  }

  async until(expression, what, timeout = 10000) {
    const end = performance.now() + timeout;
    while (performance.now() < end) {
      if (await this.eval(expression)) return true;
      await new Promise((r) => setTimeout(r, 20));
    }
    throw new Error(`timed out waiting for ${what}`);
  }

  // Types into the search box key by key, as a person would, after what it
  // holds; resolves when the page has filtered for the whole text.
  async type(text) {
    await this.eval(`document.getElementById("q").focus()`);
    for (const key of text) {
      await this.send("Input.dispatchKeyEvent", { type: "keyDown", key, text: key, unmodifiedText: key });
      await this.send("Input.dispatchKeyEvent", { type: "keyUp", key });
    }
    await this.until(`(() => { const v = document.getElementById("q").value;
      return v.endsWith(${JSON.stringify(text)}) && document.body.getAttribute("data-filtered") === v; })()`, `the filter after "${text}"`);
  }

  // Clicks the middle of the element, as a person would; with `loads`,
  // resolves when the page that the click opens has loaded.
  async clickOn(selector, loads = false) {
    const box = await this.eval(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
      if (!e) return null; e.scrollIntoView({block: "center"}); const r = e.getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()`);
    if (!box) throw new Error(`nothing to click: ${selector}`);
    const loaded = loads && this.browser.waitFor((m) => m.sessionId === this.sessionId && m.method === "Page.loadEventFired");
    for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
      await this.send("Input.dispatchMouseEvent", { type, x: box.x, y: box.y, button: "left", clickCount: 1 });
    if (loaded) await loaded;
  }

  // Presses one key (with its text, when it types one) where the focus is.
  async press(key) {
    const special = { Enter: { code: "Enter", windowsVirtualKeyCode: 13, text: "\r" } };
    const event = special[key] || { text: key, unmodifiedText: key };
    await this.send("Input.dispatchKeyEvent", { type: "keyDown", key, ...event });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", key });
  }

  // Clears the search box and waits for the page to show everything again.
  async clear() {
    await this.eval(`(() => { const q = document.getElementById("q"); q.value = ""; q.dispatchEvent(new Event("input")); })()`);
    await this.until(`document.body.getAttribute("data-filtered") === ""`, "the cleared search");
  }

  // Clicks a filter box and waits for the page to have filtered by it.
  async toggle(id) {
    const before = await this.eval(`document.body.getAttribute("data-only")`);
    await this.clickOn(`#${id}`);
    await this.until(`document.body.getAttribute("data-only") !== ${JSON.stringify(before)}`, `the filter ${id}`);
  }

  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(file, Buffer.from(data, "base64"));
  }
}

// ---- The sites under test -----------------------------------------------------

const out = path.resolve(args.out);
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const tool = (...words) => execFileSync(args.tool, words, { encoding: "utf8", env: cleanEnvironment() });
// The output of a command that exits 1 when it has something to report.
function report(...words) {
  const run = spawnSync(args.tool, words, { encoding: "utf8", env: cleanEnvironment() });
  if (run.status !== 0 && run.status !== 1) throw new Error(`prefbase ${words.join(" ")}: exit ${run.status}: ${run.stderr}`);
  return run.stdout;
}

// The seven variables would override --defaults.
function cleanEnvironment() {
  const env = { ...process.env };
  for (const name of Object.keys(env)) if (/^QKII_.*DEFAULTS_FILE$/.test(name)) delete env[name];
  return env;
}

// A site's defaults: the bundled examples, with a few lines appended to the
// main file: a value holding markup, a changed value, the built-in value
// written differently, a value outside its keywords, and a duplicate.
const defaults = path.join(out, "defaults");
cpSync(path.join(args.source, "examples", "defaults"), defaults, { recursive: true });
const injected = `<script>window.__injected = 1</script><img src=x onerror="window.__injected = 2">`;
const fontFile = path.join(args.source, "tests", "reference", "fixtures", "symbols.fnt");
appendFileSync(path.join(defaults, "main.dft"), [
  "",
  `QK_defaultFontDefinition_WIN: ${fontFile}`,
  `Drafting_drawingName_EU: ${injected}`,
  "Drafting_arrowSize_MU: 5.5",
  "Drafting_arrowSize_EU: 0.1250",
  "Drafting_angularSuppressZeros: everyZero",
  "",
].join("\n"));

const site = path.join(out, "site");
const generated = tool("reference", "--html", site, "--defaults", defaults);
const fontSvg = path.join(out, "symbols.svg");
tool("fonts", "show", fontFile, "--svg", fontSvg);
const scaleSite = path.join(out, "scale");
const scaled = execFileSync(args.scale, [scaleSite, path.join(args.source, "examples", "defaults")],
                             { encoding: "utf8", env: cleanEnvironment() });

function siteSize(dir) {
  const files = readdirSync(dir).map((name) => ({ name, bytes: statSync(path.join(dir, name)).size }));
  files.sort((a, b) => b.bytes - a.bytes);
  return { files, total: files.reduce((sum, f) => sum + f.bytes, 0) };
}
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
console.log(`generated: ${generated.trim()}`);
console.log(`scale site: ${scaled.trim()}`);

// ---- Run ------------------------------------------------------------------------

const binary = findChromium();
if (!binary) skip("no Chromium found (chromium-headless-shell or chromium; scripts/install-deps installs it, PREFBASE_CHROMIUM names another)");
const profile = path.join(out, "profile");
const started = await startChromium(binary, profile);
if (started.error) skip(`Chromium (${binary}) cannot start: ${started.error}`);
console.log(`browser: ${started.version} (${binary})`);
const { browser, child } = started;
process.on("exit", () => child.kill("SIGKILL"));

try {
  await run(browser);
} catch (error) {
  check(false, "the browser checks ran to the end", error.stack || String(error));
}
finish();

async function run(browser) {
  const page = await Page.open(browser);
  const shots = path.join(out, "screenshots");
  mkdirSync(shots, { recursive: true });

  // What to expect comes from the tool's own commands, not from the pages.
  const listed = (...modules) => tool("list", ...modules).split("\n").filter(Boolean).map((line) => line.split("\t"));
  const drafting = listed("Drafting").map(([name]) => name);
  const catalogue = listed();
  const all = [...new Set(catalogue.map(([name]) => name))];
  const changedNames = JSON.parse(report("changed", "--defaults", defaults, "--format", "json")).changed.map((c) => c.name);
  const validation = JSON.parse(report("validate", "--format", "json", "--strict", "--defaults", defaults));
  const declared = new Set(all);
  const warnedNames = [...new Set([...validation.warnings.map((w) => w.name).filter((name) => declared.has(name)),
                                    ...validation.strict.filter((f) => f.kind === "no-conversion").map((f) => f.name)])];
  const shownRows = `[...document.querySelectorAll(".defaults > .r")].filter(r => r.getClientRects().length)
    .map(r => ({id: r.id, top: r.getBoundingClientRect().top})).sort((a, b) => a.top - b.top).map(r => r.id)`;
  const hitNames = `[...document.querySelectorAll("#results a.hit")].map(a => a.textContent)`;

  // -- Searching a module page, as one types.
  await page.go(path.join(site, "Drafting.html"));
  const rowCount = await page.eval(`document.querySelectorAll(".defaults > .r").length`);
  check(rowCount === drafting.length, "the Drafting page has a row per declared default", `${rowCount} rows, ${drafting.length} declared`);
  await page.type("arrowsize");
  const visible = await page.eval(shownRows);
  const expected = drafting.filter((name) => name.toLowerCase().includes("arrowsize"));
  check(expected.length > 1 && same(visible, expected), "typing \"arrowsize\" leaves exactly the rows whose names hold it",
        `shown ${visible.join(" ")}; expected ${expected.join(" ")}`);
  check((await page.eval(`document.getElementById("count").textContent`)) === `${expected.length} of ${drafting.length} defaults`,
        "the count tells how many rows are left");
  await page.type(" zzz-nothing");
  check((await page.eval(shownRows)).length === 0, "every word must match: a word that nothing holds leaves no row");

  // -- Following a twin link, from a filter that hides the twin.
  await page.go(path.join(site, "Drafting.html"));
  await page.type("arrowsize_eu");
  check(await page.eval(`!document.getElementById("Drafting_arrowSize_MU").getClientRects().length`), "the filter hides the _MU twin");
  await page.clickOn(`#Drafting_arrowSize_EU a.twin`);
  await page.until(`location.hash === "#Drafting_arrowSize_MU"`, "the twin link to be followed");
  const twin = await page.eval(`(() => { const r = document.getElementById("Drafting_arrowSize_MU"); const b = r.getBoundingClientRect();
    return {shown: r.getClientRects().length > 0, target: r.matches(":target"), inView: b.top >= 0 && b.bottom <= innerHeight}; })()`);
  check(twin.shown && twin.target && twin.inView, "the twin link shows the _MU row in view", JSON.stringify(twin));
  check(await page.eval(`!!document.querySelector("#Drafting_arrowSize_MU a.twin[href='#Drafting_arrowSize_EU']")`),
        "the _MU row links back to its _EU twin");

  // -- Loaded values: markup shown as text, changes marked, refusals explained, warnings beside their default.
  await page.go(path.join(site, "Drafting.html"));
  const shown = await page.eval(`(() => { const r = document.getElementById("Drafting_drawingName_EU");
    return {text: r.querySelector(".v code").textContent, injected: window.__injected === undefined ? null : window.__injected,
            images: document.images.length, inlineScripts: [...document.scripts].filter(s => !s.src).length}; })()`);
  check(shown.text === injected, "a loaded value holding <script> shows as text", JSON.stringify(shown.text));
  check(shown.injected === null && shown.images === 0 && shown.inlineScripts === 1, "no markup from a value runs or renders", JSON.stringify(shown));
  const rowState = (id) => page.eval(`(() => { const r = document.getElementById(${JSON.stringify(id)});
    return {changed: r.classList.contains("chg"), mark: !!r.querySelector(".chg-mark"), value: r.querySelector(".v code").textContent,
            refused: !!r.querySelector(".v code.refused") && !!r.querySelector(".ref-mark"), cell: r.querySelector(".v").textContent,
            warnings: [...r.querySelectorAll("ul.w li")].map(li => li.textContent)}; })()`);
  const mu = await rowState("Drafting_arrowSize_MU");
  check(mu.changed && mu.mark && mu.value === "5.5" && !mu.refused, "a value other than the built-in one stands out", JSON.stringify(mu));
  const eu = await rowState("Drafting_arrowSize_EU");
  check(!eu.changed && eu.value === "0.1250", "the built-in value written differently is not a change", JSON.stringify(eu));
  const zeros = await rowState("Drafting_angularSuppressZeros");
  check(zeros.refused && !zeros.changed && zeros.value === "everyZero" &&
        zeros.cell.includes("not a keyword of this default; in use: displayZeros, the built-in value"),
        "a value the engine refuses shows as refused, with the value in use and why", JSON.stringify(zeros));
  check(zeros.warnings.some((w) => w.startsWith("Value [everyZero] is not a member of the set [")) &&
        zeros.warnings.includes("This is a duplicate record entry."),
        "validation warnings appear beside the default they name", JSON.stringify(zeros.warnings));
  await page.eval(`scrollTo(0, 0)`);
  await page.screenshot(path.join(shots, "module-page.png"));
  await page.type("size");
  await page.screenshot(path.join(shots, "module-search.png"));

  // -- The index searches every module: names, values, keywords and places, ranked.
  await page.go(path.join(site, "index.html"));
  await page.type("arrowsize");
  await page.screenshot(path.join(shots, "index-search.png"));
  const everywhere = [...new Set(catalogue.filter((fields) => `${fields[0]}\n${fields[2]}`.toLowerCase().includes("arrowsize")).map(([name]) => name))];
  const hits = await page.eval(hitNames);
  check(same(hits, everywhere), "the index search lists the matching defaults of every module", `${hits.length} of ${everywhere.length}`);
  await page.clickOn("#results a.hit", true);
  check(await page.eval(`document.getElementById("q").value === "arrowsize" && !!document.querySelector(".r:target")`),
        "a hit opens its module page at the row, the search carried over");

  await page.go(path.join(site, "index.html"));
  await page.eval(`document.activeElement.blur()`);
  await page.press("/");
  check(await page.eval(`document.activeElement.id === "q" && document.getElementById("q").value === ""`),
        "/ puts the cursor in the search box (and types nothing)");
  await page.type("Hole TIP");
  const ranked = await page.eval(hitNames);
  const words = (name) => name.split(/_|(?<=[a-z0-9])(?=[A-Z])/).map((word) => word.toLowerCase());
  const whole = ranked.map((name, i) => (words(name).includes("hole") && words(name).includes("tip") ? i : -1)).filter((i) => i >= 0);
  const inside = ranked.map((name, i) => (!whole.includes(i) && words(name).some((word) => word.includes("tip") && !word.startsWith("tip")) ? i : -1))
    .filter((i) => i >= 0);
  check(ranked[0] === "Model_HoleTipAngle", "\"Hole TIP\" ranks Model_HoleTipAngle first, in any case", ranked.slice(0, 5).join(" "));
  check(whole.length > 1 && inside.length > 0 && Math.max(...whole) < Math.min(...inside),
        "names with Hole and Tip as whole words come before names with \"tip\" inside a word",
        `whole ${whole.map((i) => ranked[i]).join(" ")}; first inside ${ranked[inside[0]]} at ${inside[0]}`);
  await page.screenshot(path.join(shots, "index-ranking.png"));
  const opened = page.browser.waitFor((m) => m.sessionId === page.sessionId && m.method === "Page.loadEventFired");
  await page.press("Enter");
  await opened;
  check(await page.eval(`location.pathname.endsWith("/Model.html") && location.hash === "#Model_HoleTipAngle" &&
                         document.getElementById("q").value === "Hole TIP" && !!document.querySelector(".r:target")`),
        "Enter opens the first hit at its row");
  const modelOrder = await page.eval(shownRows);
  check(modelOrder[0] === "Model_HoleTipAngle", "the module page ranks its rows as the index does", modelOrder.slice(0, 4).join(" "));
  await page.clear();
  await page.type("tip");
  await page.press("Enter");
  const first = await page.eval(shownRows);
  await page.until(`location.hash === "#${first[0]}"`, "Enter to open the first row");
  check(await page.eval(`(() => { const b = document.querySelector(".r:target").getBoundingClientRect(); return b.top >= 0 && b.bottom <= innerHeight; })()`),
        "Enter on a module page goes to its first row");

  await page.go(path.join(site, "index.html"));
  await page.type("acom +184");
  const places = await page.eval(`[...document.querySelectorAll("#results li")].map(li => ({name: li.querySelector("a.hit").textContent,
    why: li.querySelector(".why")?.textContent || ""}))`);
  check(["Drafting_arrowSize_EU", "Drafting_arrowSize_MU"].every((name) => places.some((p) => p.name === name)) &&
        places.every((p) => p.why.includes("loads into acom +184")), "the search finds defaults by block and offset", JSON.stringify(places.slice(0, 4)));
  await page.clear();
  await page.type("suppressleadingzeros");
  const keyword = await page.eval(`[...document.querySelectorAll("#results li")].map(li => li.textContent)`);
  check(keyword.some((text) => text.startsWith("Drafting_angularSuppressZeros") && text.includes("keyword suppressLeadingZeros")),
        "the search finds defaults by keyword and says where it matched", keyword.slice(0, 3).join(" | "));

  // -- prefbase search ranks as the pages do: the same hits in the same order, wording forgiven alike
  // (synonyms, phrases, unit words, module long names) and partial hits when no default matches every word.
  // Only a library with the plot defaults of earlier releases reads the plotter's name.
  const forgiving = ["arrow size metric", "sheet metal", "hidden line font", "plotter", "background colour", "part directory"];
  for (const words of ["Hole TIP", "arrow", "acom +184", "size 5.5", "zeros", "tip", "font def", ...forgiving, "hole zzz-nothing"]) {
    await page.clear();
    await page.type(words);
    const shown = await page.eval(hitNames);
    const found = JSON.parse(report("search", ...words.split(" "), "--defaults", defaults, "--format", "json", "--limit", "200"));
    const listed = found.hits.map((hit) => hit.name);
    const at = listed.findIndex((name, i) => name !== shown[i]);
    check((shown.length > 0 || (words === "plotter" && found.total === 0)) && JSON.stringify(shown) === JSON.stringify(listed),
          `prefbase search "${words}" lists the index's hits in its order`,
          `${shown.length} shown, ${listed.length} listed; first difference at ${at}: ${shown[at]} / ${listed[at]}`);
  }
  await page.clear();
  await page.type("sheet metal");
  const longName = await page.eval(`document.querySelector("#results li .why")?.textContent || ""`);
  check(longName.includes("module Sheet Metal Design"), "the index finds a module by its long name and says so", longName);
  await page.clear();
  await page.type("hole zzz-nothing");
  const partial = await page.eval(`({count: document.getElementById("count").textContent,
    why: [...document.querySelectorAll("#results li")].map(li => li.querySelector(".why")?.textContent || "")})`);
  check(partial.count.startsWith("no default matches every word; ") && partial.why.length > 0 &&
        partial.why.every((why) => why.includes("partial, without zzz-nothing")),
        "the index marks partial hits and says no default matches every word", `${partial.count}; ${partial.why.slice(0, 2).join(" | ")}`);

  // -- The filters: changed, with warnings, both, with words; carried to the module pages.
  await page.go(path.join(site, "index.html"));
  await page.toggle("only-changed");
  const changedHits = await page.eval(hitNames);
  check(changedNames.length > 1 && same(changedHits, changedNames), "\"changed\" lists what prefbase changed lists",
        `${changedHits.join(" ")}; expected ${changedNames.join(" ")}`);
  await page.toggle("only-warnings");
  const both = await page.eval(hitNames);
  check(same(both, changedNames.filter((name) => warnedNames.includes(name))), "both filters keep what is changed and has warnings", both.join(" "));
  await page.toggle("only-changed");
  const warnedHits = await page.eval(hitNames);
  const shownWarned = warnedNames.length > 200 ? warnedHits.length === 200 : same(warnedHits, warnedNames);
  check(warnedNames.length > 1 && shownWarned, "\"with warnings\" lists what validation warns about and the refused values",
        `${warnedHits.length} shown; expected ${warnedNames.length}`);
  await page.toggle("only-changed");
  await page.toggle("only-warnings");
  await page.type("arrowsize");
  const changedArrow = await page.eval(hitNames);
  check(same(changedArrow, changedNames.filter((name) => name.toLowerCase().includes("arrowsize"))) && changedArrow.length === 1,
        "a filter combines with the search", changedArrow.join(" "));
  await page.clear();
  await page.clickOn(`nav.modules a[href^="Drafting.html"]`, true);
  const carried = await page.eval(`({changed: document.getElementById("only-changed").checked, rows: ${shownRows}})`);
  check(carried.changed && same(carried.rows, changedNames.filter((name) => drafting.includes(name))),
        "the filter carries over to a module page, which shows only its changed rows", carried.rows.join(" "));
  await page.toggle("only-changed");
  await page.toggle("only-warnings");
  const warnedRows = await page.eval(shownRows);
  check(same(warnedRows, warnedNames.filter((name) => drafting.includes(name))), "\"with warnings\" on a module page", warnedRows.join(" "));
  await page.eval(`scrollTo(0, 0)`);
  await page.screenshot(path.join(shots, "module-filters.png"));

  // -- Layout: names break only between their words, and nothing runs off the page.
  const layout = `(() => { const cut = [], narrow = []; let names = 0;
    for (const b of document.querySelectorAll(".defaults > .r:not([hidden]) b")) {
      names++;
      const width = b.getBoundingClientRect().width;
      if (width < MIN) narrow.push(b.textContent + " " + width.toFixed(0) + "px");
      for (const node of b.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        const range = document.createRange(); range.selectNodeContents(node);
        if (range.getClientRects().length > 1) cut.push(b.textContent + " at " + node.textContent);
      }
    }
    return {names, cut: cut.length, cuts: cut.slice(0, 3), narrow: narrow.length, narrows: narrow.slice(0, 3),
            overflow: document.documentElement.scrollWidth - innerWidth}; })()`;
  for (const [width, min] of [[1280, 300], [420, 300]]) {
    const sized = await Page.open(browser, width, 900);
    await sized.go(path.join(site, "Drafting.html"));
    const result = await sized.eval(layout.replace("MIN", String(min)));
    check(result.names === drafting.length && result.cut === 0 && result.narrow === 0 && result.overflow <= 0,
          `at ${width} pixels every name is at least ${min} pixels wide and breaks only between words, with no sideways scrolling`,
          JSON.stringify(result));
    if (width === 420) {
      await sized.type("arrow");
      await sized.screenshot(path.join(shots, "narrow-module.png"));
      await sized.go(path.join(site, "index.html"));
      await sized.type("hole tip");
      const index = await sized.eval(`({overflow: document.documentElement.scrollWidth - innerWidth, hits: document.querySelectorAll("a.hit").length})`);
      check(index.hits > 0 && index.overflow <= 0, "at 420 pixels the index and its hits fit the width", JSON.stringify(index));
      await sized.screenshot(path.join(shots, "narrow-index.png"));
    }
  }

  // -- Line samples: one element node per element of the pattern.
  const builtIn = { DASHED: 2, PHANTOM: 6, CENTER_LINE: 4, DOTTED: 2, LONG_DASHED: 2, DOTTED_DASHED: 4 };
  await page.go(path.join(site, "fonts.html"));
  const samples = await page.eval(`[...document.querySelectorAll("#builtin svg.sample")].map(s =>
    ({font: s.dataset.font, declared: +s.dataset.elements, drawn: s.querySelectorAll(".period > .el").length}))`);
  check(samples.length === 6 && samples.every((s) => s.drawn === builtIn[s.font] && s.declared === builtIn[s.font]),
        "each built-in font's sample has the element count of its pattern", JSON.stringify(samples));
  const fixture = { DASHED: ["DASH", "SPACE", "DASH"], PHANTOM: ["SPACE", "SYMBOL", "SPACE", "DASH"],
    CENTER_LINE: ["DASH", "SPACE", "DASH"], DOTTED: ["DOT", "SPACE"], LONG_DASHED: ["SYMBOL"],
    DOTTED_DASHED: ["SPACE", "DOT", "DASH", "SPACE", "SYMBOL"] };
  const siteFonts = await page.eval(`[...document.querySelectorAll("#site svg.sample")].map(s =>
    ({font: s.dataset.font, kinds: [...s.querySelectorAll(".period > .el")].map(e => e.dataset.kind)}))`);
  check(siteFonts.length === 6 && siteFonts.every((f) => same(f.kinds, fixture[f.font], true)),
        "the site's font definition file is drawn element by element", JSON.stringify(siteFonts));
  await page.screenshot(path.join(shots, "fonts-page.png"));

  await page.go(fontSvg);
  const drawn = await page.eval(`[...document.querySelectorAll("svg.sample")].map(s => ({font: s.dataset.font,
    kinds: [...s.querySelectorAll(".period > .el")].map(e => e.dataset.kind),
    symbols: [...s.querySelectorAll(".period > .el.symbol text")].map(t => t.textContent),
    dashes: [...s.querySelectorAll(".period > .el.dash")].map(l => l.x2.baseVal.value - l.x1.baseVal.value)}))`);
  check(drawn.length === 6 && drawn.every((d) => same(d.kinds, fixture[d.font], true)),
        "fonts show draws every element of each pattern in order (counts, dots, symbols)", JSON.stringify(drawn.map((d) => d.kinds)));
  const byFont = Object.fromEntries(drawn.map((d) => [d.font, d]));
  check(same(byFont.PHANTOM?.symbols, ["ARROW"], true) && same(byFont.DOTTED_DASHED?.symbols, ["X"], true),
        "symbols are labelled boxes with their names", JSON.stringify(drawn.map((d) => d.symbols)));
  const dashes = byFont.DASHED?.dashes || [];
  check(dashes.length === 2 && Math.abs(dashes[0] / dashes[1] - 4) < 0.01, "a repeat count draws its run at its length (4- is four times -)",
        JSON.stringify(dashes));
  await page.screenshot(path.join(shots, "fonts-show.png"));

  // -- The size of the whole catalogue and the time to the first result.
  const size = siteSize(site);
  console.log(`site with defaults: ${size.files.length} files, ${kib(size.total)}; largest ${size.files[0].name} ${kib(size.files[0].bytes)}`);
  const scale = siteSize(scaleSite);
  const largest = scale.files.find((f) => f.name.endsWith(".html"));
  const index = scale.files.find((f) => f.name === "search-index.js");
  console.log(`scale site: ${scale.files.length} files, ${kib(scale.total)}; largest page ${largest.name} ${kib(largest.bytes)}; ` +
              `search index ${kib(index.bytes)}`);
  const loadMs = await page.go(path.join(scaleSite, largest.name));
  const rows = await page.eval(`document.querySelectorAll(".defaults > .r").length`);
  const firstFilter = await timeFirstFilter(page, "a");
  console.log(`scale page ${largest.name}: ${rows} rows, loaded in ${loadMs.toFixed(0)} ms; first filter result on screen ` +
              `${firstFilter.screenMs.toFixed(1)} ms after the key (script ${firstFilter.scriptMs} ms)`);
  check(firstFilter.screenMs < 500, "the first filter result of the largest page shows within 500 ms", `${firstFilter.screenMs.toFixed(1)} ms`);
  await page.go(path.join(scaleSite, "index.html"));
  const indexFilter = await timeFirstFilter(page, "d");
  console.log(`scale index: first search result on screen ${indexFilter.screenMs.toFixed(1)} ms after the key (script ${indexFilter.scriptMs} ms)`);
  check(indexFilter.screenMs < 500, "the first search result of the index shows within 500 ms", `${indexFilter.screenMs.toFixed(1)} ms`);

  // The screenshots the README shows.
  if (args.docs) {
    for (const [shot, name] of [["module-search.png", "reference-module.png"], ["index-ranking.png", "reference-ranking.png"],
                                ["module-filters.png", "reference-filters.png"], ["narrow-module.png", "reference-narrow.png"]])
      copyFileSync(path.join(shots, shot), path.join(args.docs, name));
    console.log(`screenshots copied to ${args.docs}`);
  }
}

// From the input event of one key to the frame after the filter drew.
async function timeFirstFilter(page, key) {
  await page.eval(`window.__firstFilter = new Promise(done => document.addEventListener("input", () => {
    const start = performance.now();
    requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
  }, {capture: true, once: true})); true`);
  await page.type(key);
  const screenMs = await page.eval(`window.__firstFilter`);
  const scriptMs = await page.eval(`document.body.getAttribute("data-filter-ms")`);
  return { screenMs, scriptMs };
}

function same(left, right, ordered = false) {
  if (!Array.isArray(left) || !Array.isArray(right) || left.length !== right.length) return false;
  const a = ordered ? left : [...left].sort();
  const b = ordered ? right : [...right].sort();
  return a.every((value, i) => value === b[i]);
}
