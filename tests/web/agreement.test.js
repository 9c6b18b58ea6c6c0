// The page and the desktop's own reports agree on every shipped sheet and on a table of box
// inputs: the summary, the 度数分布表 and every vertex of the chart.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

function assertSamePolygons(pagePolygons, desktopPolygons) {
  assert.equal(pagePolygons.length, desktopPolygons.length, 'number of polygons');
  desktopPolygons.forEach((d, k) => {
    const p = pagePolygons[k];
    assert.equal(p.stroke, d.stroke, `colour of polygon ${k}`);
    assert.equal(p.points.length, d.points.length, `vertices of polygon ${k}`);
    d.points.forEach(([x, y], i) => {
      const [px, py] = p.points[i];
      assert.ok(Math.abs(px - x) <= 1 && Math.abs(py - y) <= 1,
                `polygon ${k} vertex ${i}: page ${px},${py}, desktop ${x},${y}`);
    });
  });
}

// The summary's three numbers against the series dosu-inspect reads.
async function assertSummary(page, sheet) {
  const store = h.inspectJson(['--json', h.workbook, sheet]);
  const values = store.values.flat();
  // Each line is printed as its words and, apart, its number.
  const texts = await page.locator('#summary .line').allTextContents();
  assert.equal(texts.length, 6);
  const lines = [0, 2, 4].map((k) => texts[k] + texts[k + 1]);
  const number = (line, label) => {
    assert.ok(line.startsWith(label), `${line} starts with ${label}`);
    return Number(h.narrow(line.slice(label.length)));
  };
  // The fields keep the last six characters, which all these sheets' numbers fit into.
  assert.equal(number(lines[0], '最小値'), Math.min(...values));
  assert.equal(number(lines[1], '最大値'), Math.max(...values));
  assert.equal(number(lines[2], '最大の度数'), Math.max(...store.counts));
}

// Every series' rows of the page's table against dosu-inspect --table --json.
async function assertTable(page, sheet, extra = []) {
  const expected = h.inspectJson(['--table', '--json', ...extra, h.workbook, sheet]);
  await page.keyboard.press('Control+t');
  const dialog = page.getByRole('dialog', { name: '度数分布表' });
  await dialog.waitFor();
  const choice = page.getByRole('combobox', { name: '表にする系列' });
  for (const series of expected.series) {
    await choice.selectOption({ label: series.name });
    const rows = await page.$$eval('#tableGrid tr', (trs) =>
      trs.map((tr) => [...tr.children].map((c) => c.textContent)));
    for (const c of series.classes) {
      const expectedRow = [c.class, c.mark, String(c.count), c.relative,
                           String(c.cumulative_count), c.cumulative_relative];
      assert.ok(rows.some((r) => JSON.stringify(r) === JSON.stringify(expectedRow)),
                `${sheet} ${series.name}: row ${expectedRow.join(' ')}`);
    }
    const text = rows.flat();
    for (const v of series.representative_values) {
      const at = text.indexOf(v.label);
      assert.ok(at >= 0 && text[at + 1] === v.value, `${series.name}: ${v.label} ${v.value}`);
    }
  }
  await page.getByRole('button', { name: '閉じる' }).click();
}

describe('every shipped sheet', () => {
  for (const sheet of h.SHEETS) {
    for (const mode of ['absolute', 'relative']) {
      it(`${sheet} (${mode}) shows the desktop's summary, table and chart`, async () => {
        const { context, page } = await h.openPage(env);
        const c = h.controls(page);
        await c.sheet(sheet).check();
        await c.load.click();
        await assertSummary(page, sheet);
        const store = h.inspectJson(['--json', h.workbook, sheet]);
        await assert.doesNotReject(c.title.filter({ hasText: store.title }).waitFor());
        if (mode === 'relative') await c.relative.check();
        await c.draw.click();
        const desktop = h.desktopChart(sheet, mode === 'relative' ? ['--relative'] : []);
        assert.equal(desktop.status, 0, desktop.stderr);
        assertSamePolygons(await h.pagePolygons(page), desktop.polygons);
        if (mode === 'absolute') await assertTable(page, sheet);
        assert.deepEqual(page.errors, []);
        await context.close();
      });
    }
  }
});

// Box inputs on サンプル, typed as a pupil types them.
const BOX_CASES = [
  { name: 'the proposals', start: null, width: null },
  { name: 'width 0.1', start: '4', width: '0.1' },
  { name: 'width 0.2', start: '4', width: '0.2' },
  { name: 'width 0.5', start: '4', width: '0.5' },
  { name: 'full-width digits', start: '４．２', width: '０．２' },
  { name: 'a start below the data', start: '3', width: '1' },
  { name: 'width 0 gives ERROR', start: '4', width: '0', errorBox: 'width', word: 'ERROR' },
  { name: 'a negative width gives ERROR', start: '4', width: '-1', errorBox: 'width', word: 'ERROR' },
  { name: 'a start above the smallest value gives エラー', start: '4.5', width: '0.5',
    errorBox: 'start', word: 'エラー' },
  { name: 'too many classes give エラー in the width', start: '4', width: '0.01',
    errorBox: 'width', word: 'エラー' },
];

describe('box inputs on サンプル', () => {
  for (const box of BOX_CASES) {
    it(box.name, async () => {
      const { context, page } = await h.openPage(env);
      const c = h.controls(page);
      await c.load.click();
      if (box.start !== null) await c.start.fill(box.start);
      if (box.width !== null) await c.width.fill(box.width);
      const extra = box.start === null ? [] : ['--start', box.start, '--width', box.width];
      await c.draw.click();
      const desktop = h.desktopChart('サンプル', extra);
      if (box.errorBox) {
        assert.equal(desktop.status, 1);
        assert.ok(desktop.stderr.includes(box.word), desktop.stderr);
        const shown = box.errorBox === 'width' ? c.width : c.start;
        assert.equal(await shown.inputValue(), box.word);
        assert.equal(await page.locator('#chartCanvas').evaluate((e) => e.classList.contains('hidden')), true,
                     'no chart was on screen before, none after');
      } else {
        assert.equal(desktop.status, 0, desktop.stderr);
        assertSamePolygons(await h.pagePolygons(page), desktop.polygons);
        await assertTable(page, 'サンプル', extra);
      }
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  it('a width error after a drawing leaves the chart on screen unchanged', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await c.load.click();
    await c.draw.click();
    const before = await h.pagePolygons(page);
    await c.width.fill('0');
    await c.draw.click();
    assert.equal(await c.width.inputValue(), 'ERROR');
    assert.deepEqual(await h.pagePolygons(page), before);
    await context.close();
  });
});
