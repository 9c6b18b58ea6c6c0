// The page in headless Chromium beside the desktop window: the page ready to draw, load + draw
// on the shipped sheet with the most values, and the gzipped size of everything the page
// downloads. Figures only; nothing here passes or fails.
//   node bench/web/page_bench.js SITE_DIR NATIVE_BUILD_DIR
'use strict';

const path = require('path');
const fs = require('fs');
const zlib = require('zlib');
const { execFileSync } = require('child_process');

const root = path.resolve(__dirname, '../..');
const { chromium } = require(path.join(root, 'web/node_modules/playwright-core'));
const { serve } = require(path.join(root, 'web/serve.js'));

const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const build = path.resolve(process.argv[3] || path.join(root, 'build'));
const RUNS = 10;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The files the service worker caches are every file the page loads.
function downloadSize() {
  const list = fs.readFileSync(path.join(site, 'sw-files.js'), 'utf8');
  const files = [...list.slice(list.indexOf('[')).matchAll(/'([^']+)'/g)]
    .map((m) => m[1]).filter((f) => f !== './');
  files.push('sw.js');
  let raw = 0;
  let gzipped = 0;
  for (const f of files) {
    const bytes = fs.readFileSync(path.join(site, f));
    raw += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { files: files.length, raw, gzipped };
}

function nativeFigures() {
  const bench = path.join(build, 'bin/ui_bench');
  if (!fs.existsSync(bench)) return {};
  const out = execFileSync(bench, [
    '--benchmark_filter=BM_StartToShownWindow|BM_LoadAndDrawLargestSheet',
    '--benchmark_format=json', '--benchmark_min_time=0.3'], {
    encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    stdio: ['ignore', 'pipe', 'ignore'] });
  const figures = {};
  for (const b of JSON.parse(out).benchmarks) figures[b.name] = b.real_time;  // milliseconds
  return figures;
}

// The shipped sheet with the most values in its present series, as the desktop's benchmark
// takes it.
function largestSheet() {
  const sheets = ['サンプル', 'データ１', 'データ２', 'データ３', 'データ４', 'データ５'];
  const inspect = path.join(build, 'bin/dosu-inspect');
  let best = 0;
  let most = -1;
  sheets.forEach((sheet, i) => {
    const store = JSON.parse(execFileSync(inspect, ['--json', path.join(build, 'bin/データ.xlsx'), sheet],
                                          { encoding: 'utf8' }));
    const values = store.counts.reduce((sum, n, s) => sum + (store.present[s] ? n : 0), 0);
    if (values > most) { most = values; best = i; }
  });
  return best;
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.DOSU_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
  const ready = [];
  const loadDraw = [];
  let sheet = '';
  for (let run = 0; run < RUNS; ++run) {
    // A fresh context each time: no service worker and no cache from an earlier run.
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready=true]');
    ready.push(await page.evaluate(() => performance.getEntriesByName('dosu-ready')[0].startTime));
    if (run === 0) {
      const result = await page.evaluate(async ({ count, best }) => {
        document.querySelector(`[data-control="sheet${best}"] input`).click();
        const times = [];
        for (let k = 0; k < count; ++k) {
          const t0 = performance.now();
          document.getElementById('loadCommand').click();
          document.getElementById('drawCommand').click();
          // Layout of the new chart belongs to the draw, as the repaint does on the desktop.
          document.querySelector('#chartCanvas svg').getBBox();
          times.push(performance.now() - t0);
        }
        return { times, sheet: document.querySelector(`[data-control="sheet${best}"]`).textContent };
      }, { count: 30, best: largestSheet() });
      loadDraw.push(...result.times);
      sheet = result.sheet;
    }
    await context.close();
  }
  await browser.close();
  server.close();

  const size = downloadSize();
  const native = nativeFigures();
  const readyMs = median(ready);
  const loadDrawMs = median(loadDraw);
  console.log(`page ready to draw (navigation to the window built, ${RUNS} fresh loads, median): ${readyMs.toFixed(1)} ms`);
  console.log(`load + draw of ${sheet} (the shipped sheet with the most values), median of 30: ${loadDrawMs.toFixed(2)} ms`);
  console.log(`everything the page downloads: ${size.files} files, ${(size.raw / 1024).toFixed(0)} KB, gzipped ${(size.gzipped / 1024).toFixed(0)} KB`);
  if (native.BM_LoadAndDrawLargestSheet) {
    console.log(`desktop, offscreen: window shown ${native.BM_StartToShownWindow.toFixed(1)} ms, load + draw ${native.BM_LoadAndDrawLargestSheet.toFixed(2)} ms`);
    console.log(`ratios page / desktop: ready ${(readyMs / native.BM_StartToShownWindow).toFixed(2)}, load + draw ${(loadDrawMs / native.BM_LoadAndDrawLargestSheet).toFixed(2)}`);
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
