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
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Command2');
    await page.keyboard.press('Enter');
    await c.title.filter({ hasText: 'アヤメ' }).waitFor();
    // The tab order: 終了, then the draw button.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Command1');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Command3');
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
      const form = await page.locator('#form1').boundingBox();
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
