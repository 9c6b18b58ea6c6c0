// The row of commands above the window: one line on the classroom's screens, so that the window
// keeps its size, and its menus by keyboard, mouse and touch.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const h = require('./harness');

const CHECK_WORKBOOK = path.join(h.root, 'tests/fixtures/tables/check_scores.xlsx');

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

// The window's scale on each screen when the row held only ブックを開く, 度数分布表, the chart's
// files, print, full screen, 白黒 and 使い方 in one line, measured on that page: the row's newer
// commands must not take room from the window.
const SCREENS = [
  { name: 'laptop-1366x768', viewport: { width: 1366, height: 768 }, scale: 1.0111 },
  { name: 'projector-1024x768', viewport: { width: 1024, height: 768 }, scale: 0.7580 },
  { name: 'ipad-1180x820', viewport: { width: 1180, height: 820 }, hasTouch: true, scale: 0.8734 },
];

// Every shortcut of the row, as its commands declare them.
const SHORTCUTS = ['Control+O', 'Control+T', 'Control+P', 'F11', 'Control+H', 'Control+Shift+H',
  'Control+U', 'Control+B', 'Control+M', 'F1', 'Control+D', 'Control+Shift+V', 'Control+Shift+O',
  'Control+Shift+L'];

const MENUS = ['ファイル', 'データ', '図'];

// How many lines the row's own items (not those of its menus) take: an item starts a line when
// it begins below the bottom of every item before it.
async function rowLines(page) {
  return page.$$eval('#toolbar > :not([hidden]):not(input)', (items) => {
    const boxes = items.map((e) => e.getBoundingClientRect()).sort((p, q) => p.top - q.top);
    let lines = 0;
    let bottom = -Infinity;
    for (const box of boxes) {
      if (box.top >= bottom - 1) ++lines;
      bottom = Math.max(bottom, box.bottom);
    }
    return lines;
  });
}

async function windowScale(page) {
  return page.locator('#lessonWindow').evaluate((e) => e.getBoundingClientRect().width / e.offsetWidth);
}

const focusedId = (page) => page.evaluate(() => document.activeElement.id);
const menuOf = (page, name) => page.getByRole('menu', { name });
const menuButton = (page, name) => page.getByRole('button', { name, exact: true });

describe('the row of commands', () => {
  for (const screen of SCREENS) {
    it(`${screen.name}: is one line, also with the notice after a load, and the window keeps its scale`, async () => {
      const { context, page } = await h.openPage(env, screen);
      const act = (locator) => (screen.hasTouch ? locator.tap() : locator.click());
      assert.equal(await rowLines(page), 1);
      assert.ok(Math.abs(await windowScale(page) - screen.scale) < 0.001,
                `the window at ${await windowScale(page)}, as before at ${screen.scale}`);
      const row = await page.locator('#toolbar').boundingBox();
      assert.ok(row.x + row.width <= screen.viewport.width, 'the row in view');

      await page.locator('#workbookFile').setInputFiles(CHECK_WORKBOOK);
      await page.waitForFunction(() => document.title.includes('check_scores.xlsx'));
      await act(h.controls(page).load);
      const notice = page.getByRole('button', { name: /一覧を見る$/ });
      await notice.waitFor();
      assert.equal(await rowLines(page), 1, 'the notice has room at the end of the row');
      assert.ok(Math.abs(await windowScale(page) - screen.scale) < 0.001, 'the window did not shrink');
      const box = await notice.boundingBox();
      assert.ok(box.x + box.width <= screen.viewport.width && box.width >= 150, `a readable notice: ${box.width}`);

      // Each menu opens under its button, whole in view, without moving the window.
      for (const name of MENUS) {
        await act(menuButton(page, name));
        const menu = await menuOf(page, name).boundingBox();
        const opener = await menuButton(page, name).boundingBox();
        assert.ok(menu.x >= 0 && menu.x + menu.width <= screen.viewport.width &&
                  menu.y >= opener.y + opener.height - 1 && menu.y + menu.height <= screen.viewport.height,
                  `${name} ▾ whole in view under its button`);
        if (screen.hasTouch) {
          for (const item of await menuOf(page, name).locator('[role^=menuitem]').all()) {
            assert.ok((await item.boundingBox()).height >= 44, `a finger-sized item in ${name} ▾`);
          }
        }
        await page.screenshot({ path: h.shotPath(`${screen.name}-menu-${name}.png`) });
        await act(menuButton(page, name));
        assert.equal(await menuOf(page, name).isHidden(), true, 'its button closes it again');
      }
      if (screen.hasTouch) {
        for (const button of await page.locator('#toolbar > button, #toolbar .menuHolder > button').all()) {
          assert.ok((await button.boundingBox()).height >= 44, 'a finger-sized command');
        }
      }
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  it('keeps every shortcut, and each menu item shows its own', async () => {
    const { context, page } = await h.openPage(env);
    const declared = await page.$$eval('#toolbar [aria-keyshortcuts]', (all) =>
      all.map((e) => e.getAttribute('aria-keyshortcuts')));
    assert.deepEqual([...declared].sort(), [...SHORTCUTS].sort());
    const items = await page.$$eval('#toolbar [role^=menuitem][aria-keyshortcuts]', (all) =>
      all.map((e) => ({ keys: e.getAttribute('aria-keyshortcuts'), shown: e.querySelector('.keys')?.textContent })));
    for (const item of items) {
      assert.equal(item.shown, item.keys.replace('Control', 'Ctrl'), `${item.keys} shown in its item`);
    }
    // A direct command says its shortcut where the pointer rests on it.
    const direct = await page.$$eval('#toolbar > button[aria-keyshortcuts]', (all) =>
      all.map((e) => ({ keys: e.getAttribute('aria-keyshortcuts'), title: e.title })));
    for (const command of direct) {
      assert.ok(command.title.includes(command.keys.replace('Control', 'Ctrl')), command.title);
    }
    // The accessible names are the item's words, not its shortcut.
    await (await h.menuCommand(page, 'データ', 'データの確認')).waitFor();
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the menus by keyboard', () => {
  it('open with Down or Up, move with the arrows, Home and End past a disabled item, Left and Right to the menu beside, close with Esc and Tab', async () => {
    const { context, page } = await h.openPage(env);
    const button = menuButton(page, '図');
    await button.focus();
    assert.equal(await button.getAttribute('aria-haspopup'), 'menu');
    assert.equal(await button.getAttribute('aria-expanded'), 'false');
    await page.keyboard.press('ArrowDown');
    assert.equal(await button.getAttribute('aria-expanded'), 'true');
    // ヒストグラムの系列を変える waits for the histogram, so the first item taking the focus is the next.
    assert.equal(await focusedId(page), 'openCumulative');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedId(page), 'openBoxPlots');
    await page.keyboard.press('End');
    assert.equal(await focusedId(page), 'monochrome');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedId(page), 'openCumulative', 'Down from the last wraps to the first');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focusedId(page), 'monochrome', 'and Up from the first to the last');
    await page.keyboard.press('Home');
    assert.equal(await focusedId(page), 'openCumulative');
    // Left and Right go to the menu beside, whose first item takes the focus.
    await page.keyboard.press('ArrowLeft');
    assert.equal(await menuOf(page, '図').isHidden(), true);
    assert.equal(await menuButton(page, 'データ').getAttribute('aria-expanded'), 'true');
    assert.equal(await focusedId(page), 'menuDataCheck');
    await page.keyboard.press('ArrowRight');
    assert.equal(await menuOf(page, 'データ').isHidden(), true);
    assert.equal(await focusedId(page), 'openCumulative');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedId(page), 'openWorkbook', 'after the last menu, the first');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Escape');
    assert.equal(await menuOf(page, '図').isHidden(), true);
    assert.equal(await button.getAttribute('aria-expanded'), 'false');
    assert.equal(await focusedId(page), 'figureMenuButton', 'Esc gives the focus back to the button');

    // Up opens at the last item; with the histogram on, its series command is in the list.
    await page.keyboard.press('Control+h');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focusedId(page), 'monochrome');
    await page.keyboard.press('Home');
    assert.equal(await focusedId(page), 'nextHistogramSeries');
    await page.keyboard.press('Tab');
    assert.equal(await menuOf(page, '図').isHidden(), true, 'Tab leaves and closes the menu');
    assert.equal(await button.getAttribute('aria-expanded'), 'false');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('runs an item with Enter, closes, and returns the focus; a choice shows its check', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await c.load.click();
    await c.draw.click();
    const button = menuButton(page, '図');
    await button.focus();
    await page.keyboard.press('Enter');
    assert.equal(await button.getAttribute('aria-expanded'), 'true', 'Enter on the button opens it');
    assert.equal(await focusedId(page), 'openCumulative');
    await page.keyboard.press('End');
    const choice = menuOf(page, '図').getByRole('menuitemcheckbox', { name: '白黒でも見分けやすくする' });
    assert.equal(await choice.getAttribute('aria-checked'), 'false');
    await page.keyboard.press('Enter');
    assert.equal(await menuOf(page, '図').isHidden(), true);
    assert.equal(await focusedId(page), 'figureMenuButton');
    assert.ok(await page.locator('#chartCanvas svg .markers > *').count() > 0, 'the chart in black and white');
    await page.keyboard.press('Control+m');
    assert.equal(await page.locator('#chartCanvas svg .markers > *').count(), 0);
    await button.press('ArrowDown');
    assert.equal(await choice.getAttribute('aria-checked'), 'false', 'Ctrl+M and the item are one choice');
    await page.keyboard.press('Escape');

    // A dialog opened from a menu gives the focus back to the menu's button.
    await menuButton(page, 'データ').focus();
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedId(page), 'menuDataCheck');
    await page.keyboard.press('Enter');
    const dialog = page.getByRole('dialog', { name: 'データの確認' });
    await dialog.waitFor();
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await focusedId(page), 'dataMenuButton');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the menus by mouse and touch', () => {
  it('one menu is open at a time, and a press elsewhere closes it', async () => {
    const { context, page } = await h.openPage(env);
    await menuButton(page, 'ファイル').click();
    assert.equal(await menuOf(page, 'ファイル').isVisible(), true);
    await menuButton(page, 'データ').click();
    assert.equal(await menuOf(page, 'ファイル').isHidden(), true, 'the other menu closes');
    assert.equal(await menuButton(page, 'ファイル').getAttribute('aria-expanded'), 'false');
    assert.equal(await menuOf(page, 'データ').isVisible(), true);
    await page.mouse.click(600, 500);
    assert.equal(await menuOf(page, 'データ').isHidden(), true, 'a click on the window closes it');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('on a touch screen a tap opens a menu, a tap on an item runs it, a tap elsewhere closes', async () => {
    const { context, page } = await h.openPage(env, { viewport: { width: 1180, height: 820 }, hasTouch: true });
    const c = h.controls(page);
    await c.load.tap();
    await c.draw.tap();
    await (await h.menuCommand(page, '図', '箱ひげ図', { tap: true })).tap();
    await page.getByRole('dialog', { name: '箱ひげ図' }).waitFor();
    assert.equal(await menuOf(page, '図').isHidden(), true, 'the menu closes as the panel opens');
    await page.getByRole('dialog', { name: '箱ひげ図' }).getByRole('button', { name: '閉じる' }).tap();

    await menuButton(page, 'ファイル').tap();
    assert.equal(await menuOf(page, 'ファイル').isVisible(), true);
    await page.touchscreen.tap(600, 600);
    assert.equal(await menuOf(page, 'ファイル').isHidden(), true, 'a tap elsewhere closes it');

    const [svg] = await Promise.all([
      page.waitForEvent('download'), (await h.menuCommand(page, 'ファイル', '図をSVGで保存', { tap: true })).tap()]);
    assert.equal(svg.suggestedFilename(), 'アヤメの花のがくの長さ.svg');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
