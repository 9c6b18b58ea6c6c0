// What the page's tests share: the page's folder served on 127.0.0.1, headless Chromium, and
// dosu-inspect of the same build, whose reports the page must agree with.
'use strict';

const path = require('path');
const fs = require('fs');
const os = require('os');
const { execFileSync, spawnSync } = require('child_process');

const root = path.resolve(__dirname, '../..');
const { chromium } = require(path.join(root, 'web/node_modules/playwright-core'));
const { serve } = require(path.join(root, 'web/serve.js'));

const site = path.resolve(process.env.DOSU_WEB_SITE || path.join(root, 'build-web/site'));
const bin = path.resolve(process.env.DOSU_BIN || path.join(root, 'build/bin'));
const workbook = path.join(bin, 'データ.xlsx');
const inspect = path.join(bin, 'dosu-inspect');
const shots = path.resolve(process.env.DOSU_WEB_SHOTS || path.join(site, '..', 'screenshots'));

const SHEETS = ['サンプル', 'データ１', 'データ２', 'データ３', 'データ４', 'データ５'];
// The canvas's border and the twips of a pixel at 96 dpi, as the desktop's SVG is written.
const TWIPS_PER_PX = 15;
const BORDER_PX = 1;

function inspectJson(args) {
  return JSON.parse(execFileSync(inspect, args, { encoding: 'utf8' }));
}

// dosu-inspect's run: its status, its output and its message.
function runInspect(args) {
  const run = spawnSync(inspect, args, {
    encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

// The polygons of the desktop's chart in an SVG file: colour and vertices in pixels.
function desktopPolygons(svgText) {
  const polygons = [];
  let stroke = null;
  const pattern = /<g [^>]*?stroke="(#[0-9a-f]{6})"|<polyline [^>]*?points="([^"]*)"/g;
  for (const m of svgText.matchAll(pattern)) {
    if (m[1]) {
      stroke = m[1];
      continue;
    }
    const points = m[2].trim().split(/\s+/).map((p) => p.split(',').map(Number));
    if (points.length > 2) polygons.push({ stroke, points });
  }
  return polygons;
}

function desktopChart(sheet, extra = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dosu-web-'));
  const file = path.join(dir, 'chart.svg');
  const run = runInspect(['--chart', file, ...extra, workbook, sheet]);
  const text = run.status === 0 ? fs.readFileSync(file, 'utf8') : '';
  fs.rmSync(dir, { recursive: true, force: true });
  return { ...run, polygons: desktopPolygons(text) };
}

// The page's polygons, in the desktop SVG's pixels: twips / 15, inside a one-pixel border.
async function pagePolygons(page) {
  const runs = await page.$$eval('#chartCanvas svg polyline.series:not(.legend)', (lines) =>
    lines.map((l) => ({ stroke: l.getAttribute('stroke'), points: l.getAttribute('points') })));
  return runs
    .map((r) => ({
      stroke: r.stroke,
      points: r.points.trim().split(/\s+/)
        .map((p) => p.split(',').map((v) => Number(v) / TWIPS_PER_PX + BORDER_PX)),
    }))
    .filter((r) => r.points.length > 2);
}

async function launch() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.DOSU_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--font-render-hinting=none'],
  });
  return { server, url, browser };
}

async function openPage(env, options = {}) {
  const context = await env.browser.newContext({
    viewport: options.viewport || { width: 1366, height: 768 },
    hasTouch: !!options.hasTouch,
    isMobile: false,
    acceptDownloads: true,
    ...(options.context || {}),
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(env.url);
  await page.waitForSelector('body[data-ready=true]');
  return { context, page };
}

// The controls, found as a person with a screen reader finds them.
const controls = (page) => ({
  load: page.getByRole('button', { name: 'データの読み込み' }),
  draw: page.getByRole('button', { name: '度数分布多角形を表示' }),
  start: page.getByRole('textbox', { name: '最初の値' }),
  width: page.getByRole('textbox', { name: '階級の幅' }),
  sheet: (name) => page.getByRole('radio', { name, exact: true }),
  relative: page.getByRole('radio', { name: '相対度数', exact: true }),
  absolute: page.getByRole('radio', { name: '度数', exact: true }),
  table: page.getByRole('button', { name: '度数分布表', exact: true }),
  summary: page.getByRole('region', { name: /^データのまとめ/ }),
  title: page.locator('#titleStrip'),
  message: page.locator('#messageText'),
});

// A command of the row's menus, reached as a user does: the menu's button opens the menu, whose
// item is returned (role menuitem, or menuitemcheckbox for a choice).
async function menuCommand(page, menu, name, options = {}) {
  const button = page.getByRole('button', { name: menu, exact: true });
  await (options.tap ? button.tap() : button.click());
  return page.getByRole('menu', { name: menu })
    .getByRole(options.role || 'menuitem', { name, exact: true });
}

// Full-width digits, signs and points as plain ASCII, blanks dropped.
function narrow(text) {
  return text.replace(/[\uff01-\uff5e]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0))
    .replace(/[\s\u3000]/g, '');
}

function shotPath(name) {
  fs.mkdirSync(shots, { recursive: true });
  return path.join(shots, name);
}

module.exports = {
  SHEETS, launch, openPage, controls, menuCommand, inspectJson, runInspect, desktopChart, pagePolygons,
  narrow, workbook, root, shotPath, site,
};
