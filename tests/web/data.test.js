// The data as read and data from anywhere in the page: the data check after a load that met
// 欠席 and a gap, the other sheets of a workbook, a CSV file in Shift_JIS or UTF-8, a pasted
// table and the closed last class, each through the controls' accessible names.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const fs = require('fs');
const h = require('./harness');

const TABLES = path.join(h.root, 'tests/fixtures/tables');
const CHECK_WORKBOOK = path.join(TABLES, 'check_scores.xlsx');
const PASTED = '1組\t2組\n62\t55\n欠席\t71\n75\t\n88\t90\n';

let env;
before(async () => { env = await h.launch(); });
after(async () => { await env.browser.close(); env.server.close(); });

async function openCheckWorkbook(page) {
  await page.locator('#workbookFile').setInputFiles(CHECK_WORKBOOK);
  await page.waitForFunction(() => document.title.includes('check_scores.xlsx'));
}

// Where every control of the window stands, to see that nothing moved.
async function controlBoxes(page) {
  return page.$$eval('#lessonWindow .control', (elements) => elements.map((e) => {
    const r = e.getBoundingClientRect();
    return `${e.dataset.control} ${r.x.toFixed(1)} ${r.y.toFixed(1)} ${r.width.toFixed(1)} ${r.height.toFixed(1)}`;
  }));
}

// The page's list as the dosu-inspect --check --json of the same cells would give it.
async function listedCells(dialog) {
  return dialog.getByRole('table', { name: '読み込んだセルの一覧' }).evaluate((table) =>
    [...table.querySelectorAll('tr')].slice(1).map((tr) => ({
      cells: [...tr.cells].map((td) => td.textContent), isMarked: tr.classList.contains('marked'),
    })));
}

function expectedCells(check) {
  const rows = [];
  for (const s of check.series) {
    rows.push({ series: s.name.shown, cell: s.name.cell, shown: s.name.shown, read: null,
                isName: true, note: s.name.note });
    for (const c of s.cells) rows.push({ series: s.name.shown, ...c, isName: false });
  }
  return rows;
}

function assertAgreesWithInspect(listed, check) {
  const expected = expectedCells(check);
  assert.equal(listed.length, expected.length, 'one line a cell');
  listed.forEach((row, i) => {
    const [series, cell, shown, read, note] = row.cells;
    const e = expected[i];
    assert.equal(series, e.series, `${cell}: series`);
    assert.equal(cell, e.cell);
    assert.equal(shown, e.shown, `${cell}: as the sheet shows it`);
    if (e.read === null) {
      assert.match(read, /^（.+）$/, `${cell}: not a number read`);
    } else {
      assert.equal(Number(h.narrow(read)), e.read, `${cell}: the number read`);
    }
    assert.equal(note, e.note ?? '', `${cell}: note`);
    assert.equal(row.isMarked, e.note !== null, `${cell}: marked as noted`);
  });
}

describe('データの確認', () => {
  it('after a load that met 欠席 and a gap, says so beside the commands without moving a control, and lists every cell as dosu-inspect does', async () => {
    const { context, page } = await h.openPage(env, { viewport: { width: 1366, height: 768 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const c = h.controls(page);
    await openCheckWorkbook(page);
    const notice = page.getByRole('status').filter({ has: page.locator('#checkNoticeOpen') });
    assert.equal(await notice.isVisible(), false, 'nothing to say before a load');
    const before = await controlBoxes(page);
    await c.load.click();
    const check = h.inspectJson(['--check', '--json', CHECK_WORKBOOK, 'サンプル']);
    assert.ok(check.notice.includes('B3') && check.notice.includes('C5'), check.notice);
    await notice.waitFor();
    assert.equal(await page.locator('#checkNoticeText').textContent(), check.notice);
    assert.ok((await page.title()).endsWith(`${check.notice}（Ctrl+D で一覧）`), await page.title());
    assert.equal(await page.getByRole('alertdialog').isVisible(), false, 'no message box');
    assert.deepEqual(await controlBoxes(page), before, 'no control moved');
    const noticeBox = await notice.boundingBox();
    const form = await page.locator('#lessonWindow').boundingBox();
    assert.ok(noticeBox.y + noticeBox.height <= form.y, 'the notice stays off the window');

    await page.getByRole('button', { name: /一覧を見る$/ }).click();
    const dialog = page.getByRole('dialog', { name: 'データの確認' });
    await dialog.waitFor();
    assert.equal(await notice.isVisible(), false, 'the notice gives way to the list');
    assert.ok((await dialog.locator('#checkHeading').textContent()).includes(check.notice));
    assertAgreesWithInspect(await listedCells(dialog), check);
    await page.screenshot({ path: h.shotPath('data-check-list.png') });
    await dialog.getByRole('button', { name: '一覧をコピー' }).click();
    const plain = h.runInspect(['--check', CHECK_WORKBOOK, 'サンプル']).stdout;
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, plain.slice(plain.indexOf('\n') + 1), 'the copy is the list as text');
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.keyboard.press('Control+c');
    await dialog.getByRole('status').filter({ hasText: 'コピーしました' }).waitFor();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied, 'Ctrl+C too');
    await dialog.getByRole('button', { name: '閉じる' }).click();

    // The data it was about goes with a sheet choice; Ctrl+D still opens the list.
    await c.sheet('データ１').click();
    assert.equal(await notice.isVisible(), false);
    assert.ok(!(await page.title()).includes('データの確認'));
    await page.keyboard.press('Control+d');
    await dialog.waitFor();
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  for (const screen of [
    { name: 'projector-1024x768', viewport: { width: 1024, height: 768 } },
    { name: 'laptop-1366x768', viewport: { width: 1366, height: 768 } },
    { name: 'ipad-1180x820', viewport: { width: 1180, height: 820 }, hasTouch: true },
  ]) {
    it(`${screen.name}: the notice fits in the command row, which keeps its height, and opens the list by ${screen.hasTouch ? 'touch' : 'mouse'}`, async () => {
      const { context, page } = await h.openPage(env, screen);
      const act = (locator) => (screen.hasTouch ? locator.tap() : locator.click());
      await openCheckWorkbook(page);
      const row = await page.locator('#toolbar').boundingBox();
      const before = await controlBoxes(page);
      await act(h.controls(page).load);
      const open = page.getByRole('button', { name: /一覧を見る$/ });
      await open.waitFor();
      const box = await open.boundingBox();
      assert.ok(box.width >= 100, `the notice has room to be read: ${box.width}`);
      assert.ok(box.x >= 0 && box.x + box.width <= screen.viewport.width, 'the notice is in view');
      const grown = await page.locator('#toolbar').boundingBox();
      const form = await page.locator('#lessonWindow').boundingBox();
      assert.ok(box.y + box.height <= form.y, 'the notice stays off the window');
      if (grown.height === row.height) {
        assert.deepEqual(await controlBoxes(page), before, 'no control moved');
      } else {
        // A full command row: the notice has a line of its own and the window, scaled to the
        // stage that is left, is still whole in view.
        assert.ok(box.y >= row.y + row.height - 1, 'the notice is on a line of its own');
        assert.ok(form.y + form.height <= screen.viewport.height + 0.5 &&
                  form.x + form.width <= screen.viewport.width + 0.5, 'the window is whole in view');
      }
      await page.screenshot({ path: h.shotPath(`${screen.name}-data-check-notice.png`) });
      await act(open);
      await page.getByRole('dialog', { name: 'データの確認' }).waitFor();
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  it('a sheet without series gets the message that names it and the layout it needs', async () => {
    const { context, page } = await h.openPage(env);
    await openCheckWorkbook(page);
    await page.keyboard.press('Control+Shift+O');
    const chooser = page.getByRole('dialog', { name: 'ほかのシートを選ぶ' });
    await chooser.getByRole('button', { name: '空のシート' }).click();
    await page.getByRole('alertdialog').waitFor();
    const message = await h.controls(page).message.textContent();
    const inspected = h.runInspect(['--check', '--json', CHECK_WORKBOOK, '空のシート']);
    assert.equal(inspected.status, 1);
    assert.equal(message, inspected.stderr.trim(), 'the message dosu-inspect gives');
    assert.ok(message.includes('「空のシート」') && message.includes('B列からM列'), message);
    assert.equal(await page.locator('#checkNotice').isVisible(), false);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('ほかのシートを選ぶ', () => {
  it('lists every sheet of the open workbook and loads the chosen one; no sheet button stays checked', async () => {
    const { context, page } = await h.openPage(env, { hasTouch: true });
    const c = h.controls(page);
    await openCheckWorkbook(page);
    await page.getByRole('button', { name: 'データ', exact: true }).tap();
    await page.getByRole('menuitem', { name: 'ほかのシートを選ぶ…' }).tap();
    const chooser = page.getByRole('dialog', { name: 'ほかのシートを選ぶ' });
    await chooser.waitFor();
    assert.deepEqual(await chooser.locator('#sheetList button').allTextContents(),
                     ['サンプル', '100点満点', '空のシート']);
    await chooser.getByRole('button', { name: '100点満点' }).tap();
    await chooser.waitFor({ state: 'hidden' });
    const expected = h.inspectJson(['--json', CHECK_WORKBOOK, '100点満点']);
    assert.equal(await c.title.textContent(), expected.title);
    for (const sheet of h.SHEETS) {
      assert.equal(await c.sheet(sheet).isChecked(), false, `${sheet} is not the sheet read`);
    }
    await c.draw.tap();
    assert.equal((await h.pagePolygons(page)).length, 1);
    await c.sheet('サンプル').tap();
    await c.load.tap();
    assert.equal(await c.title.textContent(), '3クラスの小テスト', 'the six still load by their buttons');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('a workbook that can no longer be read is told in a message', async () => {
    const { context, page } = await h.openPage(env);
    await openCheckWorkbook(page);
    await page.evaluate(() => page.module.FS.unlink(page.lesson.screen().workbook));
    await page.keyboard.press('Control+Shift+O');
    await page.getByRole('alertdialog').waitFor();
    assert.ok((await h.controls(page).message.textContent()).includes('check_scores.xlsx'));
    await context.close();
  });
});

describe('CSV files', () => {
  for (const file of ['scores_shift_jis.csv', 'scores_utf8_bom.csv']) {
    it(`${file}: opened by ブックを開く, asked for its title and units, read as a sheet and checked`, async () => {
      const { context, page } = await h.openPage(env);
      const c = h.controls(page);
      await page.locator('#workbookFile').setInputFiles(path.join(TABLES, file));
      const dialog = page.getByRole('dialog', { name: 'データの題名と単位' });
      await dialog.waitFor();
      assert.equal(await dialog.getByRole('textbox', { name: '題名：' }).inputValue(),
                   file.replace(/\.csv$/, ''), 'the file name proposed as the title');
      assert.equal(await dialog.getByRole('textbox', { name: '度数の単位（縦軸）：' }).inputValue(), '人');
      assert.equal(await dialog.getByRole('textbox', { name: '貼り付ける表' }).isVisible(), false);
      await dialog.getByRole('textbox', { name: '題名：' }).fill('小テスト');
      await dialog.getByRole('textbox', { name: '値の単位（横軸）：' }).fill('点');
      await dialog.getByRole('button', { name: '読み込む' }).click();
      await dialog.waitFor({ state: 'hidden' });
      assert.equal(await c.title.textContent(), '小テスト');
      // 1組: 62, 欠席 as 0, 75, 88; 2組: 55, 71 above the empty cell.
      assert.equal(h.narrow(await c.summary.getAttribute('aria-label')).includes('最小値0'), true,
                   await c.summary.getAttribute('aria-label'));
      assert.equal(await page.locator('#checkNoticeText').textContent(),
                   'データの確認：0として読んだ文字1個（B3）、空のセルより下で読まなかった値1個（C5）');
      await page.keyboard.press('Control+d');
      const checkDialog = page.getByRole('dialog', { name: 'データの確認' });
      assert.ok((await checkDialog.locator('#checkHeading').textContent()).startsWith(`「${file}」\n`),
                'the file named as the source, not as a sheet');
      const list = await listedCells(checkDialog);
      const cell = (ref) => list.find((r) => r.cells[1] === ref).cells.slice(2, 4).map(h.narrow);
      assert.deepEqual(cell('B3'), ['欠席', '0']);
      assert.deepEqual(cell('C5'), ['90', h.narrow('（読まない）')]);
      await page.keyboard.press('Escape');
      await c.draw.click();
      assert.equal((await h.pagePolygons(page)).length, 2);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  it('a CSV file dropped on the page is read like one opened', async () => {
    const { context, page } = await h.openPage(env);
    const bytes = [...fs.readFileSync(path.join(TABLES, 'scores_shift_jis.csv'))];
    const transfer = await page.evaluateHandle((data) => {
      const t = new DataTransfer();
      t.items.add(new File([new Uint8Array(data)], '得点.csv', { type: 'text/csv' }));
      return t;
    }, bytes);
    await page.dispatchEvent('body', 'drop', { dataTransfer: transfer });
    const dialog = page.getByRole('dialog', { name: 'データの題名と単位' });
    await dialog.waitFor();
    assert.equal(await dialog.getByRole('textbox', { name: '題名：' }).inputValue(), '得点');
    await dialog.getByRole('button', { name: 'やめる' }).click();
    assert.equal(await h.controls(page).load.isEnabled(), true);
    assert.equal(await h.controls(page).draw.isDisabled(), true, 'a cancelled dialog loads nothing');
    await context.close();
  });

  it('a CSV file without series names is refused by name before anything is asked', async () => {
    const { context, page } = await h.openPage(env);
    await page.locator('#workbookFile').setInputFiles({
      name: '空.csv', mimeType: 'text/csv', buffer: Buffer.from('\r\n,\r\n1,2\r\n') });
    await page.getByRole('alertdialog').waitFor();
    const message = await h.controls(page).message.textContent();
    assert.ok(message.startsWith('「空.csv」には系列の名前がありません'), message);
    assert.equal(await page.getByRole('dialog', { name: 'データの題名と単位' }).isVisible(), false);
    await context.close();
  });
});

describe('貼り付けて読み込む', () => {
  it('Ctrl+Shift+V asks for the table, its title, units and classes; an empty paste is refused in the dialog', async () => {
    const { context, page } = await h.openPage(env, { viewport: { width: 1024, height: 768 } });
    const c = h.controls(page);
    await page.keyboard.press('Control+Shift+V');
    const dialog = page.getByRole('dialog', { name: '貼り付けて読み込む' });
    await dialog.waitFor();
    await dialog.getByRole('button', { name: '読み込む' }).click();
    const alert = dialog.getByRole('alert');
    assert.ok((await alert.textContent()).startsWith('「貼り付けたデータ」には系列の名前がありません'));
    assert.equal(await dialog.isVisible(), true, 'the dialog stays for a paste');
    await dialog.getByRole('textbox', { name: '貼り付ける表' }).fill(PASTED);
    await dialog.getByRole('textbox', { name: '題名：' }).fill('1学期の小テスト');
    await dialog.getByRole('textbox', { name: '値の単位（横軸）：' }).fill('点');
    await dialog.getByRole('textbox', { name: '最初の値：' }).fill('０');
    await dialog.getByRole('textbox', { name: '階級の幅：' }).fill('20');
    await page.screenshot({ path: h.shotPath('paste-dialog.png') });
    await dialog.getByRole('button', { name: '読み込む' }).click();
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await c.title.textContent(), '1学期の小テスト');
    assert.equal(h.narrow(await c.start.inputValue()), '0', 'the preset class start');
    assert.equal(h.narrow(await c.width.inputValue()), '20');
    await c.draw.click();
    await page.keyboard.press('Control+t');
    const table = page.getByRole('dialog', { name: '度数分布表' });
    await table.getByRole('combobox', { name: '表にする系列' }).selectOption({ label: '1組' });
    // 1組 counted by hand: 欠席 as 0, 62, 75, 88 in classes of 20 from 0.
    const counts = await table.getByRole('table', { name: '度数分布表' }).evaluate((t) =>
      Object.fromEntries([...t.querySelectorAll('tr')].slice(1).map((tr) =>
        [tr.cells[0].textContent, tr.cells[2].textContent])));
    assert.equal(counts['0以上 20未満'], '1');
    assert.equal(counts['60以上 80未満'], '2');
    assert.equal(counts['80以上 100未満'], '1');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('a paste wider than a sheet', () => {
  it('reads twelve columns and says, naming the paste, what was left unread', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    const names = Array.from({ length: 13 }, (_, i) => `${i + 1}組`);
    const text = `${names.join('\t')}\n${names.map((_, i) => String(50 + i)).join('\t')}\n`;
    await page.keyboard.press('Control+Shift+V');
    const dialog = page.getByRole('dialog', { name: '貼り付けて読み込む' });
    await dialog.getByRole('textbox', { name: '貼り付ける表' }).fill(text);
    await dialog.getByRole('button', { name: '読み込む' }).click();
    await page.getByRole('alertdialog').waitFor();
    const message = await c.message.textContent();
    assert.ok(message.includes('「貼り付けたデータ」'), message);
    assert.ok(message.includes('13列'), `the column count is named: ${message}`);
    await page.getByRole('button', { name: '閉じる' }).click();
    await c.draw.click();
    assert.equal((await h.pagePolygons(page)).length, 12, 'twelve series drawn');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('最後の階級を「以下」で閉じる', () => {
  async function rowsOf(page) {
    return page.getByRole('dialog', { name: '度数分布表' })
      .getByRole('table', { name: '度数分布表' })
      .evaluate((t) => [...t.querySelectorAll('tr')].slice(1).map((tr) =>
        [tr.cells[0].textContent, tr.cells[2].textContent]));
  }

  it('counts 100 points into 90以上100以下, from the table panel or Ctrl+Shift+L, and is remembered', async () => {
    const { context, page } = await h.openPage(env);
    const c = h.controls(page);
    await openCheckWorkbook(page);
    await page.keyboard.press('Control+Shift+O');
    await page.getByRole('dialog', { name: 'ほかのシートを選ぶ' })
      .getByRole('button', { name: '100点満点' }).click();
    await c.draw.click();
    await page.keyboard.press('Control+t');
    const choice = page.getByRole('checkbox', { name: '最後の階級を「以下」で閉じる' });
    assert.equal(await choice.isChecked(), false, 'off until chosen');
    const open = await rowsOf(page);
    assert.deepEqual(open.find((r) => r[0] === '100以上 110未満'), ['100以上 110未満', '1']);
    const chartTexts = () => page.$$eval('#chartCanvas svg text', (ts) => ts.map((t) => t.textContent.trim()));
    assert.ok((await chartTexts()).includes('100'), 'the chart labels its boundaries');
    assert.ok(!(await chartTexts()).includes('以下'));
    await choice.check();
    // 90 and 100 in the closed class, by hand; nothing counts above it.
    const closed = await rowsOf(page);
    assert.deepEqual(closed.find((r) => r[0].startsWith('90以上')), ['90以上 100以下', '2']);
    assert.ok(!closed.some((r) => r[0].startsWith('100以上') && r[1] !== '0'), JSON.stringify(closed));
    assert.ok((await chartTexts()).includes('以下'), 'the chart marks the closed boundary');

    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    await openCheckWorkbook(page);
    await page.keyboard.press('Control+Shift+O');
    await page.getByRole('dialog', { name: 'ほかのシートを選ぶ' })
      .getByRole('button', { name: '100点満点' }).click();
    await c.draw.click();
    assert.ok((await chartTexts()).includes('以下'), 'remembered by the next visit');
    await page.keyboard.press('Control+Shift+L');
    assert.ok(!(await chartTexts()).includes('以下'), 'Ctrl+Shift+L turns it off and redraws');
    await page.getByRole('button', { name: 'データ', exact: true }).click();
    assert.equal(await page.getByRole('menuitemcheckbox', { name: '最後の階級を「以下」で閉じる' })
      .getAttribute('aria-checked'), 'false');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
