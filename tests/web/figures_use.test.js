// A teacher's use of the histogram, the cumulative relative frequency polygon and the box plots
// on the page: the commands by key, click and touch, the panels that follow the window, the
// choices the page keeps, the files, the printed page and the whole screen.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const h = require('./harness');
const f = require('./figures_common');

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

const CUMULATIVE = '累積相対度数の折れ線';
const BOXES = '箱ひげ図';
const panel = (page, name) => page.getByRole('dialog', { name });
const panelSvg = (page, name) => panel(page, name).getByRole('img').locator('svg');
const histogramButton = (page) => page.getByRole('button', { name: 'ヒストグラムを重ねる' });
const nextSeriesCommand = (page, options) => h.menuCommand(page, '図', 'ヒストグラムの系列を変える', options);
const bars = (page) => f.pageFigure(page.locator('#chartCanvas svg')).then((shown) => shown.rects);

async function drawn(page, sheet = 'サンプル') {
  const c = h.controls(page);
  await c.sheet(sheet).check();
  await c.load.click();
  await c.draw.click();
  return c;
}

describe('the histogram command', () => {
  it('is off until chosen, then draws the bars under the polygon of the first series', async () => {
    const { context, page } = await h.openPage(env);
    await drawn(page);
    assert.equal(await histogramButton(page).getAttribute('aria-pressed'), 'false');
    assert.equal(await (await nextSeriesCommand(page)).isDisabled(), true, 'no series to change while off');
    await page.keyboard.press('Escape');
    assert.equal((await bars(page)).length, 0, 'the chart is as it was');
    await histogramButton(page).click();
    assert.equal(await histogramButton(page).getAttribute('aria-pressed'), 'true');
    const shown = await bars(page);
    assert.ok(shown.length > 0);
    assert.ok(shown.every((b) => b.series === 0), 'the first series');
    // The polygon runs through the middle of each bar's top.
    const polygon = (await h.pagePolygons(page))[0];
    for (const bar of shown) {
      const middle = bar.x + bar.width / 2;
      const vertex = polygon.points.find(([x]) => Math.abs(x - middle) <= 1);
      assert.ok(vertex, `a vertex above the bar at ${middle}`);
      assert.ok(Math.abs(vertex[1] - bar.y) <= 1, `the vertex at ${vertex[1]} on the bar's top at ${bar.y}`);
    }
    await page.keyboard.press('Control+h');
    assert.equal((await bars(page)).length, 0, 'Ctrl+H takes the bars away');
    assert.equal(await histogramButton(page).getAttribute('aria-pressed'), 'false');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('goes with the main chart into its SVG file and onto paper', async () => {
    const { context, page } = await h.openPage(env);
    await drawn(page);
    await histogramButton(page).click();
    const shown = (await bars(page)).length;
    const [svg] = await Promise.all([
      page.waitForEvent('download'), (await h.menuCommand(page, 'ファイル', '図をSVGで保存')).click()]);
    const svgText = fs.readFileSync(await svg.path(), 'utf8');
    assert.equal((svgText.match(/<rect [^>]*class="outline"/g) || []).length, shown, 'each bar with its outline');
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#chartCanvas svg g.bars').isVisible(), true);
    await page.screenshot({ path: h.shotPath('figures-print-histogram.png'), fullPage: true });
    await context.close();
  });

  it('follows every draw and mode, and the page keeps the command and the series over a reload', async () => {
    const { context, page } = await h.openPage(env);
    const c = await drawn(page);
    await page.keyboard.press('Control+h');
    await (await nextSeriesCommand(page)).click();
    assert.ok((await bars(page)).every((b) => b.series === 1), 'the next series');
    const before = (await bars(page)).length;
    await c.width.fill('0.25');
    await c.draw.click();
    assert.ok((await bars(page)).length > before, 'narrower classes, more bars');
    await c.relative.check();
    assert.equal(await page.locator('#chartCanvas').evaluate((e) => e.classList.contains('hidden')), true,
                 'a mode choice takes the chart, and its bars, away');
    await c.draw.click();
    assert.ok((await bars(page)).length > 0, 'the relative chart has its bars');

    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await histogramButton(page).getAttribute('aria-pressed'), 'true', 'remembered');
    await drawn(page);
    assert.ok((await bars(page)).every((b) => b.series === 1), 'the series is remembered too');
    await page.keyboard.press('Control+Shift+H');
    await page.keyboard.press('Control+Shift+H');
    assert.ok((await bars(page)).every((b) => b.series === 0), 'after the last series, the first');
    await histogramButton(page).click();
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    await drawn(page);
    assert.equal((await bars(page)).length, 0, 'off is remembered as well');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('gives way to the first series when the series chosen is not on the next sheet', async () => {
    const { context, page } = await h.openPage(env);
    await drawn(page, 'データ３');
    await page.keyboard.press('Control+h');
    // データ１ has five series; the fifth is not on データ３, which has one.
    await drawn(page, 'データ１');
    for (let k = 0; k < 4; ++k) await page.keyboard.press('Control+Shift+H');
    assert.ok((await bars(page)).every((b) => b.series === 4));
    await drawn(page, 'データ３');
    assert.ok((await bars(page)).length > 0 && (await bars(page)).every((b) => b.series === 0));
    await context.close();
  });
});

describe('the panels', () => {
  it('the cumulative polygon waits for a draw, then follows every draw while the window stays usable', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await c.load.click();
    await (await h.menuCommand(page, '図', CUMULATIVE)).click();
    const dialog = panel(page, CUMULATIVE);
    await dialog.waitFor();
    assert.match(await dialog.getByRole('status').textContent(), /度数分布多角形を表示/);
    assert.equal(await dialog.getByRole('button', { name: '図をPNGで保存' }).isDisabled(), true);
    await c.draw.click();
    const lines = async () => (await f.pageFigure(panelSvg(page, CUMULATIVE))).lines
      .filter((l) => l.series === 0 && l.width === 3);
    const first = (await lines()).length;
    assert.ok(first > 0, 'the panel drew the polygon at the draw');
    await c.width.fill('0.25');
    await c.draw.click();
    assert.ok((await lines()).length > first, 'narrower classes, more sides');
    await c.relative.check();
    assert.equal(await dialog.getByRole('img').isHidden(), true, 'no classes, no polygon');
    await dialog.getByRole('button', { name: '閉じる' }).focus();
    await page.keyboard.press('Escape');
    assert.equal(await dialog.isHidden(), true, 'Esc in the panel closes it');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'figureMenuButton',
                 'the focus returns to the menu of the command');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('the box plots follow every load, without a draw, and the page keeps their options', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await page.keyboard.press('Control+b');
    const dialog = panel(page, BOXES);
    assert.match(await dialog.getByRole('status').textContent(), /データの読み込み/);
    await c.load.click();
    const boxes = async () => (await f.pageFigure(panelSvg(page, BOXES))).rects.length;
    assert.equal(await boxes(), 3, 'one box for each of サンプル\'s series');
    await c.sheet('データ２').check();
    await c.load.click();
    assert.equal(await boxes(), 12, 'one for each of データ２\'s twelve months');
    const lying = await panelSvg(page, BOXES).evaluate((svg) => svg.innerHTML);
    await dialog.getByRole('checkbox', { name: '縦に並べる' }).check();
    assert.notEqual(await panelSvg(page, BOXES).evaluate((svg) => svg.innerHTML), lying);
    // A lying box plot's names end at one place, left of the value axis.
    await dialog.getByRole('checkbox', { name: '縦に並べる' }).uncheck();
    await c.sheet('サンプル').check();
    await c.load.click();
    const names = await panelSvg(page, BOXES).evaluate((svg) =>
      [...svg.querySelectorAll('g.texts > text')].filter((t) => t.getAttribute('text-anchor') === 'end' && !t.textContent.startsWith('('))
        .map((t) => { const b = t.getBBox(); return { text: t.textContent, right: b.x + b.width }; }));
    assert.deepEqual(names.map((n) => n.text), ['セトサ', 'ﾊﾞｰｼｶﾗｰ', 'バージニカ']);
    assert.ok(names.every((n) => Math.abs(n.right - names[0].right) < 1), 'the names end together');
    const axis = (await f.pageFigure(panelSvg(page, BOXES))).lines.find((l) => l.width === 3 && l.y1 === l.y2);
    assert.ok(names[0].right / f.TWIPS_PER_PX + 1 < axis.x1, 'left of the axis');

    await dialog.getByRole('checkbox', { name: '平均値を×で示す' }).check();
    const withMean = (await f.pageFigure(panelSvg(page, BOXES))).lines.length;
    await dialog.getByRole('checkbox', { name: '平均値を×で示す' }).uncheck();
    assert.equal((await f.pageFigure(panelSvg(page, BOXES))).lines.length, withMean - 6,
                 'a cross of two strokes at each of the three means');
    await dialog.getByRole('checkbox', { name: '縦に並べる' }).check();
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    await page.keyboard.press('Control+b');
    assert.equal(await panel(page, BOXES).getByRole('checkbox', { name: '縦に並べる' }).isChecked(), true);
    assert.equal(await panel(page, BOXES).getByRole('checkbox', { name: '平均値を×で示す' }).isChecked(), false);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the panels\' charts as files, on paper and on the whole screen', () => {
  for (const { name, key, suffix, element } of [
    { name: CUMULATIVE, key: 'Control+u', suffix: '累積相対度数', element: 'line' },
    { name: BOXES, key: 'Control+b', suffix: '箱ひげ図', element: 'rect' },
  ]) {
    it(`${suffix}: PNG of twice the screen size, SVG, print with title and footer, full screen`, async () => {
      const { context, page } = await h.openPage(env);
      await drawn(page);
      await page.keyboard.press(key);
      const dialog = panel(page, name);
      const [png] = await Promise.all([
        page.waitForEvent('download'), dialog.getByRole('button', { name: '図をPNGで保存' }).click()]);
      const bytes = fs.readFileSync(await png.path());
      assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
      const size = await panelSvg(page, name).evaluate((svg) => svg.getAttribute('viewBox').split(' ').map(Number));
      assert.equal(bytes.readUInt32BE(16), Math.round((size[2] / 15) * 2));
      assert.equal(bytes.readUInt32BE(20), Math.round((size[3] / 15) * 2));
      assert.equal(png.suggestedFilename(), `アヤメの花のがくの長さ_${suffix}.png`);
      const [svg] = await Promise.all([
        page.waitForEvent('download'), dialog.getByRole('button', { name: '図をSVGで保存' }).click()]);
      const svgText = fs.readFileSync(await svg.path(), 'utf8');
      assert.equal(svg.suggestedFilename(), `アヤメの花のがくの長さ_${suffix}.svg`);
      const shownCount = await panelSvg(page, name).evaluate((s, e) => s.querySelectorAll(e).length, element);
      assert.equal((svgText.match(new RegExp(`<${element} `, 'g')) || []).length, shownCount + (element === 'rect' ? 1 : 0),
                   'every element, and a white ground');
      assert.match(svgText, /<rect [^>]*fill="#ffffff"/);

      // Printing the panel puts its chart alone on the page, between the title and its footer.
      await page.evaluate(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
      await dialog.getByRole('button', { name: '図を印刷' }).click();
      assert.equal(await page.evaluate(() => window.printed), 1);
      await page.emulateMedia({ media: 'print' });
      assert.equal(await page.locator('#lessonWindow').isHidden(), true, 'the window is not printed');
      assert.equal(await dialog.getByRole('img').isVisible(), true);
      assert.equal(await dialog.getByRole('button', { name: '閉じる' }).isHidden(), true, 'nor the panel\'s commands');
      assert.equal(await page.locator('#printTitle').textContent(), 'アヤメの花のがくの長さ');
      assert.equal(await page.locator('#printFooter').textContent(),
                   suffix === '累積相対度数' ? '最初の値 4　階級の幅 0.5　データ.xlsx「サンプル」' : 'データ.xlsx「サンプル」');
      const title = await page.locator('#printTitle').boundingBox();
      const chart = await dialog.getByRole('img').boundingBox();
      const footer = await page.locator('#printFooter').boundingBox();
      assert.ok(title.y < chart.y && chart.y + chart.height <= footer.y + 1, 'title, chart, footer');
      await page.screenshot({ path: h.shotPath(`figures-print-${suffix}.png`), fullPage: true });
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      await page.emulateMedia({ media: 'screen' });
      // After printing, the page's own print is the main chart's again.
      assert.equal(await page.evaluate(() => document.body.dataset.printing), undefined);
      assert.equal(await page.locator('#printFooter').textContent(), '最初の値 4　階級の幅 0.5　度数　データ.xlsx「サンプル」');
      await dialog.getByRole('button', { name: '閉じる' }).focus();
      await page.keyboard.press('Control+p');
      assert.equal(await page.evaluate(() => window.printed), 2, 'Ctrl+P in the panel prints the panel');
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));

      await dialog.getByRole('button', { name: '全画面に表示' }).click();
      await page.waitForFunction(() => document.fullscreenElement !== null);
      assert.equal(await page.evaluate(() => document.fullscreenElement.getAttribute('aria-label').startsWith(
        document.fullscreenElement.closest('dialog').querySelector('h2').textContent)), true);
      await page.evaluate(() => document.exitFullscreen());
      await page.waitForFunction(() => document.fullscreenElement === null);
      await dialog.getByRole('button', { name: '閉じる' }).focus();
      await page.keyboard.press('F11');
      await page.waitForFunction(() => document.fullscreenElement !== null);
      assert.equal(await page.evaluate(() => document.fullscreenElement.classList.contains('figureCanvas')), true,
                   'F11 in the panel shows the panel\'s chart, not the main one');
      await page.evaluate(() => document.exitFullscreen());
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('the classroom screens', () => {
  const screens = [
    { name: 'projector-1024x768', viewport: { width: 1024, height: 768 } },
    { name: 'ipad-1180x820', viewport: { width: 1180, height: 820 }, hasTouch: true },
  ];
  for (const screen of screens) {
    it(`${screen.name}: the commands and the panels work by ${screen.hasTouch ? 'touch' : 'mouse'} and fit the screen`, async () => {
      const { context, page } = await h.openPage(env, screen);
      const act = (locator) => (screen.hasTouch ? locator.tap() : locator.click());
      const c = h.controls(page);
      await act(c.load);
      await act(c.draw);
      await act(histogramButton(page));
      assert.ok((await bars(page)).length > 0);
      for (const name of [CUMULATIVE, BOXES]) {
        await act(await h.menuCommand(page, '図', name, { tap: screen.hasTouch }));
        const dialog = panel(page, name);
        await dialog.waitFor();
        const box = await dialog.boundingBox();
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.viewport.width &&
                  box.y + box.height <= screen.viewport.height, `${name} fits the screen`);
        if (screen.hasTouch) {
          for (const button of await dialog.getByRole('button').all()) {
            assert.ok((await button.boundingBox()).height >= 44, 'a finger-sized button');
          }
          assert.ok((await dialog.getByText('数値を見る').boundingBox()).height >= 44, 'and a finger-sized 数値を見る');
        }
        await page.screenshot({ path: h.shotPath(`${screen.name}-${name}.png`) });
        await act(dialog.getByRole('button', { name: '閉じる' }));
        assert.equal(await dialog.isHidden(), true);
      }
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});

describe('pictures of the new charts for サンプル', () => {
  it('the histogram under the polygon, the cumulative polygon and the box plots, in colour and in black and white', async () => {
    const { context, page } = await h.openPage(env);
    await drawn(page);
    await page.keyboard.press('Control+h');
    await page.locator('#chartCanvas').screenshot({ path: h.shotPath('figure-histogram-サンプル.png') });
    await page.keyboard.press('Control+u');
    await panel(page, CUMULATIVE).getByRole('img').screenshot({ path: h.shotPath('figure-cumulative-サンプル.png') });
    await panel(page, CUMULATIVE).getByRole('button', { name: '閉じる' }).click();
    await page.keyboard.press('Control+b');
    const boxes = panel(page, BOXES);
    await boxes.getByRole('img').screenshot({ path: h.shotPath('figure-boxplot-サンプル.png') });
    await boxes.getByRole('checkbox', { name: '縦に並べる' }).check();
    await boxes.getByRole('checkbox', { name: '平均値を×で示す' }).check();
    await boxes.getByRole('img').screenshot({ path: h.shotPath('figure-boxplot-vertical-mean-サンプル.png') });
    await boxes.getByRole('checkbox', { name: '縦に並べる' }).uncheck();
    await boxes.getByRole('button', { name: '閉じる' }).click();
    await (await h.menuCommand(page, '図', '白黒でも見分けやすくする', { role: 'menuitemcheckbox' })).click();
    await page.locator('#chartCanvas').screenshot({ path: h.shotPath('figure-histogram-mono-サンプル.png') });
    await page.keyboard.press('Control+u');
    await panel(page, CUMULATIVE).getByRole('img').screenshot({ path: h.shotPath('figure-cumulative-mono-サンプル.png') });
    await page.keyboard.press('Control+b');
    await panel(page, BOXES).getByRole('img').screenshot({ path: h.shotPath('figure-boxplot-mono-サンプル.png') });
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
