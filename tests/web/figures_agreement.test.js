// The page's histogram, cumulative relative frequency polygon and box plots agree with the
// desktop's on every shipped sheet: every bar, line and text of dosu-inspect --chart, and the
// numbers of its --json reports.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');
const f = require('./figures_common');

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

function assertSameRects(page, desktop, what) {
  assert.equal(page.length, desktop.length, `${what}: number of rectangles`);
  desktop.forEach((d, k) => {
    const p = page[k];
    assert.equal(p.fill, d.fill, `${what} ${k}: colour`);
    assert.ok(Math.abs(p.opacity - d.opacity) < 0.01, `${what} ${k}: opacity ${p.opacity}, desktop ${d.opacity}`);
    for (const key of ['x', 'y', 'width', 'height']) {
      assert.ok(f.near(p[key], d[key]), `${what} ${k}: ${key} page ${p[key]}, desktop ${d[key]}`);
    }
  });
}

function assertSameOutlines(page, desktop, what) {
  assert.equal(page.length, desktop.length, `${what}: number of outlines`);
  desktop.forEach((d, k) => {
    const p = page[k];
    assert.equal(p.stroke, d.stroke, `${what} ${k}: colour`);
    assert.equal(p.strokeWidth, d.strokeWidth, `${what} ${k}: pen width`);
    assert.deepEqual(p.dash, d.dash, `${what} ${k}: dash`);
    for (const key of ['x', 'y', 'width', 'height']) {
      assert.ok(f.near(p[key], d[key]), `${what} ${k}: ${key} page ${p[key]}, desktop ${d[key]}`);
    }
  });
}

function assertSameLines(page, desktop, what) {
  assert.equal(page.length, desktop.length, `${what}: number of lines`);
  desktop.forEach((d, k) => {
    const p = page[k];
    assert.equal(p.stroke, d.stroke, `${what} line ${k}: colour`);
    assert.equal(p.width, d.width, `${what} line ${k}: width`);
    assert.deepEqual(p.dash, d.dash, `${what} line ${k}: dash`);
    for (const key of ['x1', 'y1', 'x2', 'y2']) {
      assert.ok(f.near(p[key], d[key]), `${what} line ${k}: ${key} page ${p[key]}, desktop ${d[key]}`);
    }
  });
}

// The desktop writes a text in pieces where its font changes, in the order of the model's texts.
function assertSameTexts(page, desktop, what) {
  assert.equal(page.join(''), desktop.join(''), `${what}: texts`);
}

// In the black-and-white look the desktop strokes the cross and plus markers as short lines
// among the chart's; every page line is there in order, and only markers lie between.
const MARKER_STROKE_PX = 12;
function assertSameLinesAmongMarkers(page, desktop, what) {
  let k = 0;
  page.forEach((p, i) => {
    const same = (d) => d.stroke === p.stroke && d.width === p.width &&
      JSON.stringify(d.dash) === JSON.stringify(p.dash) &&
      ['x1', 'y1', 'x2', 'y2'].every((key) => f.near(d[key], p[key]));
    while (k < desktop.length && !same(desktop[k])) {
      const d = desktop[k];
      assert.ok(Math.hypot(d.x2 - d.x1, d.y2 - d.y1) <= MARKER_STROKE_PX,
                `${what}: page line ${i} (${JSON.stringify(p)}) not found before desktop line ${JSON.stringify(d)}`);
      ++k;
    }
    assert.ok(k < desktop.length, `${what}: page line ${i} is on the desktop's chart`);
    ++k;
  });
}

function assertSameFigure(page, desktop, what) {
  assertSameRects(page.rects, desktop.rects, what);
  assertSameOutlines(page.outlines, desktop.outlines, what);
  assertSameLines(page.lines, desktop.lines, what);
  assertSameTexts(page.texts, desktop.texts, what);
}

// A number the page shows against the report's, which JSON writes to 17 digits and the page to
// the 15 a cell shows.
function assertSameNumber(shown, expected, what) {
  if (expected === null) {
    assert.equal(shown, '－', what);
    return;
  }
  const value = Number(shown);
  assert.ok(Math.abs(value - expected) <= 1e-12 * Math.max(1, Math.abs(expected)), `${what}: page ${shown}, report ${expected}`);
}

// count ÷ n rounded half up to the given places in integers, as the 度数分布表 shows a ratio.
function halfUp(count, n, places) {
  const scale = 10 ** places;
  const rounded = Math.floor((2 * scale * count + n) / (2 * n));
  return (rounded / scale).toFixed(places);
}

function presentSeries(sheet) {
  const store = h.inspectJson(['--json', h.workbook, sheet]);
  return store.present.flatMap((isPresent, s) => (isPresent ? [s] : []));
}

async function drawn(page, sheet, isRelative = false) {
  const c = h.controls(page);
  await c.sheet(sheet).check();
  await c.load.click();
  if (isRelative) await c.relative.check();
  await c.draw.click();
  return c;
}

const panel = (page, name) => page.getByRole('dialog', { name });
const panelSvg = (page, name) => panel(page, name).getByRole('img').locator('svg');

async function numberRows(page, name) {
  const dialog = panel(page, name);
  await dialog.getByText('数値を見る').click();
  return dialog.locator('.figureNumbers tr').evaluateAll((trs) =>
    trs.map((tr) => [...tr.children].map((c) => c.textContent)));
}

describe('the histogram under the polygons', () => {
  for (const sheet of h.SHEETS) {
    for (const mode of ['absolute', 'relative']) {
      it(`${sheet} (${mode}): the bars of each series in turn are the desktop's`, async () => {
        const { context, page } = await h.openPage(env);
        await drawn(page, sheet, mode === 'relative');
        await page.keyboard.press('Control+h');
        const present = presentSeries(sheet);
        const seen = [];
        for (let k = 0; k < present.length; ++k) {
          if (k > 0) await page.keyboard.press('Control+Shift+H');
          const shown = await f.pageFigure(page.locator('#chartCanvas svg'));
          assert.ok(shown.rects.length > 0, 'bars are drawn');
          const s = shown.rects[0].series;
          assert.ok(shown.rects.every((r) => r.series === s), 'one series');
          seen.push(s);
          const extra = ['--histogram', '--series', String(s + 1), ...(mode === 'relative' ? ['--relative'] : [])];
          const desktop = f.desktopFigureOf([...extra, h.workbook, sheet]);
          assert.equal(desktop.status, 0, desktop.stderr);
          assertSameRects(shown.rects, desktop.figure.rects, `${sheet} series ${s + 1} bars`);
          assertSameOutlines(shown.outlines, desktop.figure.outlines, `${sheet} series ${s + 1} outlines`);
          const report = h.inspectJson(['--json', ...extra, h.workbook, sheet]);
          assert.equal(shown.rects.length, report.bars.filter((b) => b.frequency > 0).length,
                       'a bar for each class that holds values');
        }
        assert.deepEqual(seen, present, 'Ctrl+Shift+H goes through every series in order');
        assert.deepEqual(page.errors, []);
        await context.close();
      });
    }
  }
});

describe('the cumulative relative frequency polygon', () => {
  for (const sheet of h.SHEETS) {
    it(`${sheet}: every line, text and point is the desktop's`, async () => {
      const { context, page } = await h.openPage(env);
      await drawn(page, sheet);
      await page.keyboard.press('Control+u');
      const name = '累積相対度数の折れ線';
      const shown = await f.pageFigure(panelSvg(page, name));
      const desktop = f.desktopFigureOf(['--cumulative', h.workbook, sheet]);
      assert.equal(desktop.status, 0, desktop.stderr);
      assertSameFigure(shown, desktop.figure, `${sheet} cumulative`);
      const report = h.inspectJson(['--cumulative', '--json', h.workbook, sheet]);
      const rows = await numberRows(page, name);
      assert.deepEqual(rows[0], ['階級の境界', ...report.series.map((s) => s.name)]);
      const points = report.series[0].points;
      assert.equal(rows.length - 1, points.length, 'a row for each boundary');
      points.forEach((p, k) => {
        assertSameNumber(rows[k + 1][0], p.boundary, `boundary ${k}`);
        report.series.forEach((s, j) => {
          const n = s.points[s.points.length - 1].cumulative_count;
          assert.ok(Math.abs(s.points[k].cumulative_count / n - s.points[k].ratio) < 1e-12, 'the report\'s ratio');
          assert.equal(rows[k + 1][j + 1], halfUp(s.points[k].cumulative_count, n, 2), `${s.name} at ${p.boundary}`);
        });
      });
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

const BOX_OPTIONS = [
  { name: 'lying', checks: [], args: [] },
  { name: 'upright', checks: ['縦に並べる'], args: ['--vertical'] },
  { name: 'lying with the mean', checks: ['平均値を×で示す'], args: ['--mean'] },
  { name: 'upright with the mean', checks: ['縦に並べる', '平均値を×で示す'], args: ['--vertical', '--mean'] },
];

describe('the box plots', () => {
  for (const sheet of h.SHEETS) {
    it(`${sheet}: every box, whisker and text in each layout, and the five numbers, are the desktop's`, async () => {
      const { context, page } = await h.openPage(env);
      const c = h.controls(page);
      await c.sheet(sheet).check();
      await c.load.click();
      await page.keyboard.press('Control+b');
      const name = '箱ひげ図';
      for (const options of BOX_OPTIONS) {
        for (const label of ['縦に並べる', '平均値を×で示す']) {
          await panel(page, name).getByRole('checkbox', { name: label }).setChecked(options.checks.includes(label));
        }
        const shown = await f.pageFigure(panelSvg(page, name));
        const desktop = f.desktopFigureOf(['--boxplot', ...options.args, h.workbook, sheet]);
        assert.equal(desktop.status, 0, desktop.stderr);
        assertSameFigure(shown, desktop.figure, `${sheet} ${options.name}`);
      }
      // The five numbers and the mean as the report gives them, and shown as the 代表値 show them.
      const report = h.inspectJson(['--boxplot', '--json', h.workbook, sheet]);
      const table = h.inspectJson(['--table', '--json', h.workbook, sheet]);
      const rows = await numberRows(page, name);
      assert.equal(rows.length - 1, report.series.length);
      const labels = ['最小値', '第1四分位数', '中央値', '第3四分位数', '最大値', '平均値'];
      report.series.forEach((s, k) => {
        const row = rows[k + 1];
        assert.equal(row[0], s.name);
        assert.equal(row[1], String(s.count));
        const tableSeries = table.series.find((t) => t.name === s.name);
        const shownValues = tableSeries.representative_values;
        ['minimum', 'first_quartile', 'median', 'third_quartile', 'maximum', 'mean'].forEach((key, j) => {
          const shown = shownValues.find((v) => v.label === labels[j]).value;
          assert.equal(row[j + 2], shown, `${s.name} ${labels[j]} as the 代表値 show it`);
          assert.ok(Math.abs(Number(shown) - s[key]) <= 0.5 * 10 ** -tableSeries.value_decimals + 1e-12,
                    `${s.name} ${key}: ${shown} is ${s[key]} rounded`);
        });
      });
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('the black-and-white look', () => {
  it('gives the bars, the cumulative polygons and the box plots the desktop\'s dashes', async () => {
    const { context, page } = await h.openPage(env);
    await drawn(page, 'データ２');
    await (await h.menuCommand(page, '図', '白黒でも見分けやすくする', { role: 'menuitemcheckbox' })).click();
    await page.keyboard.press('Control+h');
    await page.keyboard.press('Control+Shift+H');
    const bars = await f.pageFigure(page.locator('#chartCanvas svg'));
    const desktopBars = f.desktopFigureOf(['--histogram', '--series', '2', '--mono', h.workbook, 'データ２']);
    assert.equal(desktopBars.status, 0, desktopBars.stderr);
    assertSameOutlines(bars.outlines, desktopBars.figure.outlines, 'bars');
    assert.ok(bars.outlines.every((o) => o.dash.length > 0), 'the second series\' bars are dashed');

    await page.keyboard.press('Control+u');
    const cumulative = await f.pageFigure(panelSvg(page, '累積相対度数の折れ線'));
    const desktopCumulative = f.desktopFigureOf(['--cumulative', '--mono', h.workbook, 'データ２']);
    assertSameLinesAmongMarkers(cumulative.lines, desktopCumulative.figure.lines, 'cumulative');
    const points = h.inspectJson(['--cumulative', '--json', h.workbook, 'データ２']).series
      .reduce((n, s) => n + s.points.length - 1, 0);
    assert.equal(cumulative.markers, 2 * points, 'a marker at both ends of each side of each polygon');

    await page.keyboard.press('Control+b');
    const boxes = await f.pageFigure(panelSvg(page, '箱ひげ図'));
    const desktopBoxes = f.desktopFigureOf(['--boxplot', '--mono', h.workbook, 'データ２']);
    assertSameOutlines(boxes.outlines, desktopBoxes.figure.outlines, 'boxes');
    assertSameLinesAmongMarkers(boxes.lines, desktopBoxes.figure.lines, 'whiskers');
    await context.close();
  });
});
