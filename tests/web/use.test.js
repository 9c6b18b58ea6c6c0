// A teacher's use of the page: a workbook of their own by the file chooser, a damaged file,
// the keyboard alone, a reload with the network cut, and the three screens of a classroom.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const fs = require('fs');
const h = require('./harness');

const FIXTURES = path.join(h.root, 'tests/fixtures/workbook');

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

async function drawnSample(page) {
  const c = h.controls(page);
  await c.load.click();
  await c.draw.click();
  return c;
}

describe('workbooks of ones own', () => {
  it('opens a workbook by the file chooser and reads its sheets', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await page.locator('#workbookFile').setInputFiles(path.join(FIXTURES, 'calc_saved.xlsx'));
    await page.waitForFunction(() => document.title.includes('calc_saved.xlsx'));
    await c.load.click();
    const expected = JSON.parse(require('child_process').execFileSync(
      path.join(h.root, 'build/bin/dosu-inspect'),
      ['--json', path.join(FIXTURES, 'calc_saved.xlsx'), 'サンプル'], { encoding: 'utf8' }));
    assert.equal(await c.title.textContent(), expected.title);
    await c.draw.click();
    assert.ok((await h.pagePolygons(page)).length > 0);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  for (const bad of [
    { name: 'a file that is not a workbook', file: 'not-a-workbook.xlsx',
      bytes: Buffer.from('これはブックではありません\n'.repeat(50)) },
    { name: 'a cut-off workbook', file: 'cut.xlsx',
      bytes: fs.readFileSync(h.workbook).subarray(0, 4000) },
    { name: 'an old .xls workbook', file: 'calc_legacy.xls',
      bytes: fs.readFileSync(path.join(FIXTURES, 'calc_legacy.xls')) },
  ]) {
    it(`${bad.name} is told by name and changes nothing`, async () => {
      const { context, page } = await h.openPage(env);
      const c = await drawnSample(page);
      const before = { title: await c.title.textContent(), polygons: await h.pagePolygons(page),
                       width: await c.width.inputValue() };
      await page.locator('#workbookFile').setInputFiles({
        name: bad.file, mimeType: 'application/octet-stream', buffer: bad.bytes });
      const dialog = page.getByRole('alertdialog');
      await dialog.waitFor();
      const message = await c.message.textContent();
      assert.ok(message.includes(bad.file), message);
      assert.match(message, /[\u3040-\u30ff]/, 'the message is Japanese');
      await page.getByRole('button', { name: '閉じる' }).click();
      assert.equal(await c.title.textContent(), before.title);
      assert.deepEqual(await h.pagePolygons(page), before.polygons);
      assert.equal(await c.width.inputValue(), before.width);
      assert.ok(!(await page.title()).includes(bad.file));
      await c.load.click();
      assert.equal(await c.title.textContent(), before.title, 'the shipped workbook still loads');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('the keyboard alone', () => {
  it('loads, draws and steps the class width with the keys', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'loadCommand');
    await page.keyboard.press('Enter');
    await c.title.filter({ hasText: 'アヤメ' }).waitFor();
    // The tab order: 終了, then the draw button.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'endCommand');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'drawCommand');
    await page.keyboard.press('Enter');
    const drawn = await h.pagePolygons(page);
    assert.equal(drawn.length, 3);
    await c.width.focus();
    await page.keyboard.press('ArrowDown');
    // The program's own form: full-width, no zero before the point.
    assert.equal(h.narrow(await c.width.inputValue()), '.2');
    const desktop = h.desktopChart('サンプル', ['--start', '4', '--width', '0.2']);
    const stepped = await h.pagePolygons(page);
    assert.equal(stepped[0].points.length, desktop.polygons[0].points.length,
                 'the chart was drawn again at the stepped width');
    await page.keyboard.press('ArrowUp');
    assert.equal(h.narrow(await c.width.inputValue()), '.5');
    await c.start.focus();
    await page.keyboard.press('ArrowUp');
    // 4.5 lies above the smallest value, 4.3: the redraw writes the error word.
    assert.equal(await c.start.inputValue(), 'エラー');
    await page.keyboard.press('ArrowDown');
    assert.equal(h.narrow(await c.start.inputValue()), '4', 'one step back from the error word');
    assert.equal((await h.pagePolygons(page)).length, 3);
    await context.close();
  });
});

describe('offline', () => {
  it('a reload with the network cut is served by the service worker', async () => {
    const { context, page } = await h.openPage(env);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => {
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        });
      }
    });
    const served = env.server.requests.length;
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    await drawnSample(page);
    assert.equal((await h.pagePolygons(page)).length, 3);
    assert.equal(env.server.requests.length, served, 'no request reached the server');
    await context.close();
  });
});

describe('the classroom screens', () => {
  const screens = [
    { name: 'projector-1024x768', viewport: { width: 1024, height: 768 } },
    { name: 'laptop-1366x768', viewport: { width: 1366, height: 768 } },
    { name: 'ipad-1180x820', viewport: { width: 1180, height: 820 }, hasTouch: true },
  ];
  for (const screen of screens) {
    it(`${screen.name}: the whole window fits and works by ${screen.hasTouch ? 'touch' : 'mouse'}`, async () => {
      const { context, page } = await h.openPage(env, screen);
      const c = h.controls(page);
      await page.screenshot({ path: h.shotPath(`${screen.name}-start.png`) });
      const act = (locator) => (screen.hasTouch ? locator.tap() : locator.click());
      await act(c.sheet('データ２'));
      await act(c.load);
      await act(c.draw);
      assert.ok((await h.pagePolygons(page)).length > 0);
      const form = await page.locator('#lessonWindow').boundingBox();
      const exit = await page.getByRole('button', { name: '終了' }).boundingBox();
      assert.ok(form.x >= 0 && form.y >= 0, 'the window starts on the screen');
      assert.ok(form.x + form.width <= screen.viewport.width + 0.5 &&
                form.y + form.height <= screen.viewport.height + 0.5, 'the window ends on the screen');
      assert.ok(exit.x + exit.width <= screen.viewport.width, '終了 is in view');
      await page.screenshot({ path: h.shotPath(`${screen.name}-drawn.png`) });
      await act(c.table);
      await page.getByRole('dialog', { name: '度数分布表' }).waitFor();
      await page.screenshot({ path: h.shotPath(`${screen.name}-table.png`) });
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('the chart and the table as files', () => {
  it('downloads the table as CSV in UTF-8 with a byte-order mark, as the desktop writes it', async () => {
    const { context, page } = await h.openPage(env);
    await drawnSample(page);
    await page.keyboard.press('Control+t');
    await page.getByRole('combobox', { name: '表にする系列' }).selectOption({ label: 'セトサ' });
    const [download] = await Promise.all([
      page.waitForEvent('download'), page.getByRole('button', { name: 'CSVで保存' }).click()]);
    const bytes = fs.readFileSync(await download.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const text = bytes.subarray(3).toString('utf8');
    const table = h.inspectJson(['--table', '--json', h.workbook, 'サンプル']).series[0];
    for (const c of table.classes) {
      assert.ok(text.includes(`${c.class},${c.mark},${c.count},${c.relative},`), c.class);
    }
    assert.ok(text.includes('\r\n'), 'CRLF line ends');
    await context.close();
  });

  it('downloads the chart as a PNG of twice the screen size and as SVG', async () => {
    const { context, page } = await h.openPage(env);
    await drawnSample(page);
    const [png] = await Promise.all([
      page.waitForEvent('download'), (await h.menuCommand(page, 'ファイル', '図をPNGで保存')).click()]);
    const bytes = fs.readFileSync(await png.path());
    assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
    const chart = await page.evaluate(() => {
      const [, , w, h] = document.querySelector('#chartCanvas svg').getAttribute('viewBox').split(' ');
      return { w: Number(w), h: Number(h) };
    });
    assert.equal(bytes.readUInt32BE(16), Math.round((chart.w / 15) * 2));
    assert.equal(bytes.readUInt32BE(20), Math.round((chart.h / 15) * 2));
    assert.equal(png.suggestedFilename(), 'アヤメの花のがくの長さ.png');
    const [svg] = await Promise.all([
      page.waitForEvent('download'), (await h.menuCommand(page, 'ファイル', '図をSVGで保存')).click()]);
    const svgText = fs.readFileSync(await svg.path(), 'utf8');
    assert.equal((svgText.match(/<polyline/g) || []).length, 6, 'three polygons, three legend samples');
    await context.close();
  });

  it('prints the chart alone with its title and a footer of classes, mode, workbook and sheet', async () => {
    const { context, page } = await h.openPage(env);
    await drawnSample(page);
    await page.emulateMedia({ media: 'print' });
    const visible = await page.evaluate(() => [...document.querySelectorAll('#lessonWindow > .control')]
      .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.dataset.control));
    assert.deepEqual(visible, ['chartCanvas']);
    assert.equal(await page.locator('#printTitle').textContent(), 'アヤメの花のがくの長さ');
    assert.equal(await page.locator('#printFooter').textContent(),
                 '最初の値 4　階級の幅 0.5　度数　データ.xlsx「サンプル」');
    await page.screenshot({ path: h.shotPath('print-preview.png'), fullPage: true });
    await context.close();
  });
});

describe('the monochrome look', () => {
  it('gives each series its dash pattern and a marker at each vertex and in the legend', async () => {
    const { context, page } = await h.openPage(env);
    await drawnSample(page);
    assert.equal(await page.locator('#chartCanvas svg .markers > *').count(), 0, 'none by default');
    await (await h.menuCommand(page, '図', '白黒でも見分けやすくする', { role: 'menuitemcheckbox' })).click();
    const runs = await page.$$eval('#chartCanvas svg polyline.series', (lines) => lines.map((l) => ({
      series: l.dataset.series, dash: l.getAttribute('stroke-dasharray'),
      vertices: l.getAttribute('points').trim().split(/\s+/).length, isLegend: l.classList.contains('legend'),
    })));
    const dash = (s) => runs.find((r) => r.series === String(s) && !r.isLegend).dash;
    assert.equal(dash(0), null, 'the first series stays solid');
    assert.equal(dash(1), '270 135', 'six and three line widths of 45 twips');
    assert.equal(dash(2), '45 90');
    const expected = runs.reduce((n, r) => n + (r.isLegend ? 1 : r.vertices), 0);
    assert.equal(await page.locator('#chartCanvas svg .markers > *').count(), expected);
    assert.equal(await page.locator('#chartCanvas svg .markers circle').count(), 10 + 1,
                 'circles on the first series: ten vertices and its legend sample');
    await page.keyboard.press('Control+m');
    assert.equal(await page.locator('#chartCanvas svg .markers > *').count(), 0, 'Ctrl+M turns it off');
    await context.close();
  });
});

describe('the zoom keys', () => {
  for (const screen of [{ name: 'laptop-1366x768', width: 1366, height: 768 },
                        { name: 'ipad-1180x820', width: 1180, height: 820 }]) {
    it(`${screen.name}: Ctrl+plus and Ctrl+minus step the whole window through the zoom factors, Ctrl+0 fits it again`, async () => {
      const { context, page } = await h.openPage(env, { viewport: { width: screen.width, height: screen.height } });
      const c = h.controls(page);
      const widthOf = async () => (await c.load.boundingBox()).width;
      const fitted = await widthOf();
      await page.keyboard.press('Control+Equal');
      assert.ok(Math.abs(await widthOf() / fitted - 1.1) < 0.01, 'one step up is 110 %');
      await page.keyboard.press('Control+Equal');
      assert.ok(Math.abs(await widthOf() / fitted - 1.25) < 0.01, 'the next is 125 %');
      // Zoomed beyond the stage, the window scrolls to the controls it no longer shows.
      const exit = page.getByRole('button', { name: '終了' });
      await exit.scrollIntoViewIfNeeded();
      const box = await exit.boundingBox();
      assert.ok(box.x + box.width <= screen.width && box.y + box.height <= screen.height,
                '終了 can be reached');
      await page.screenshot({ path: h.shotPath(`${screen.name}-zoomed.png`) });
      await page.keyboard.press('Control+0');
      assert.ok(Math.abs(await widthOf() / fitted - 1) < 0.001, 'Ctrl+0 fits the window again');
      await page.keyboard.press('Control+Minus');
      assert.ok(Math.abs(await widthOf() / fitted - 0.9) < 0.01, 'one step down is 90 %');
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('the summary', () => {
  it('prints each line as its words at the left and its number right-aligned inside the margin, as the desktop does', async () => {
    const { context, page } = await h.openPage(env, { viewport: { width: 1366, height: 768 } });
    const c = h.controls(page);
    await c.sheet('データ２').click();
    await c.load.click();
    const panel = await c.summary.boundingBox();
    const scale = panel.width / await c.summary.evaluate((e) => e.offsetWidth);
    const border = 1 * scale;
    const rights = [];
    for (const words of ['最小値', '最大値', '最大の度数']) {
      const label = await c.summary.getByText(words, { exact: true }).boundingBox();
      // 150 twips, ten pixels, inside the border.
      assert.ok(Math.abs(label.x - panel.x - border - 10 * scale) < 1, `${words} starts at its place`);
      const number = c.summary.locator('.value').nth(rights.length);
      assert.match(await number.textContent(), /^[－０-９．]+$/, `${words} has its number apart`);
      const box = await number.boundingBox();
      assert.ok(box.x >= label.x + label.width + 100 / 15 * scale - 1, `${words}: the number keeps clear of its words`);
      assert.ok(Math.abs(box.y - label.y) < 1, `${words}: the number is on the words' line`);
      rights.push(box.x + box.width);
    }
    // 120 twips, eight pixels, inside the right border, the same for all three numbers.
    for (const right of rights) {
      assert.ok(Math.abs(panel.x + panel.width - border - 8 * scale - right) < 1, `a number ends at ${right}`);
    }
    await page.screenshot({ path: h.shotPath('laptop-1366x768-summary.png') });
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the sheet layout', () => {
  const screens = [
    { name: 'laptop-1366x768', viewport: { width: 1366, height: 768 } },
    { name: 'ipad-1180x820', viewport: { width: 1180, height: 820 }, hasTouch: true },
  ];
  for (const screen of screens) {
    it(`${screen.name}: the hint shows how a sheet is made, with the sample's own cells; Esc closes it`, async () => {
      const { context, page } = await h.openPage(env, screen);
      const act = (locator) => (screen.hasTouch ? locator.tap() : locator.click());
      await act(page.getByRole('button', { name: 'データ作成のヒント' }));
      const guide = page.getByRole('dialog', { name: 'データの作り方' });
      await guide.waitFor();
      const sample = h.inspectJson(['--json', h.workbook, 'サンプル']);
      const cells = guide.getByRole('table', { name: 'サンプルのシートのセル' });
      assert.equal(await cells.getByRole('cell').first().textContent(), sample.title);
      assert.equal(await cells.getByRole('cell', { name: sample.names[0], exact: true }).count(), 1,
                   'row 1 holds the first name');
      const rules = guide.getByRole('table', { name: 'シートの作り方の決まり' });
      const valuesRule = await rules.getByRole('row', { name: /2行目から下/ }).textContent();
      assert.ok(valuesRule.includes('500') && valuesRule.includes('最初の空のセル'), valuesRule);
      assert.ok((await rules.getByRole('row', { name: /1行目/ }).textContent()).includes('12'));
      const box = await guide.boundingBox();
      assert.ok(box.y >= 0 && box.x + box.width <= screen.viewport.width, 'the page is in view');
      await page.screenshot({ path: h.shotPath(`${screen.name}-data-layout.png`) });
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        act(guide.getByRole('button', { name: 'データのブックを保存' }))]);
      assert.deepEqual(fs.readFileSync(await download.path()), fs.readFileSync(h.workbook));
      await page.keyboard.press('Escape');
      await guide.waitFor({ state: 'hidden' });
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  it('opens from 使い方 (F1) too', async () => {
    const { context, page } = await h.openPage(env);
    await page.keyboard.press('F1');
    const help = page.getByRole('dialog', { name: '使い方' });
    await help.waitFor();
    await help.getByRole('button', { name: 'データの作り方' }).click();
    const guide = page.getByRole('dialog', { name: 'データの作り方' });
    await guide.waitFor();
    assert.ok((await guide.textContent()).includes('データ５'), 'the sheet names are listed');
    await guide.getByRole('button', { name: '閉じる' }).click();
    await guide.waitFor({ state: 'hidden' });
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
