// データの確認: the cells of the last sheet or table loaded as the reading rule read them, as
// the lesson lists them, and after a load that met anything worth a look a notice in the
// page's title and at the end of the command row, never over the window. Every word and number
// comes from the lesson.
'use strict';

const dataCheck = { dismissedNotice: '' };

function renderDataCheck(check) {
  $('checkHeading').textContent = check.heading;
  const table = document.createElement('table');
  table.setAttribute('aria-label', '読み込んだセルの一覧');
  const head = document.createElement('tr');
  for (const text of check.columns) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    head.append(th);
  }
  table.append(head);
  for (const row of check.rows) {
    const tr = document.createElement('tr');
    if (row.isMarked) tr.className = 'marked';
    for (const text of [row.series, row.cell, row.shown, row.read, row.note]) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    table.append(tr);
  }
  $('checkList').replaceChildren(...(check.rows.length > 0 ? [table] : []));
  $('copyCheck').disabled = check.text === '';
  $('checkCopied').textContent = '';
}

function openDataCheck() {
  hideCheckNotice();
  renderDataCheck(page.lesson.dataCheck());
  const dialog = $('checkDialog');
  if (!dialog.open) dialog.showModal();
}

async function copyDataCheck() {
  const text = page.lesson.dataCheck().text;
  if (!text) return;
  try {
    await navigator.clipboard.writeText(text);
    $('checkCopied').textContent = '一覧をコピーしました。表計算ソフトに貼り付けられます。';
  } catch (error) {
    tell('一覧をコピーできませんでした。ブラウザーがクリップボードへの書き込みを許していません。');
  }
}

function hideCheckNotice() {
  dataCheck.dismissedNotice = $('checkNoticeText').textContent;
  $('checkNotice').hidden = true;
}

// Called by every show of the screen: the title carries the note as the desktop's caption
// does, the notice appears once per load that met something, and an open list follows.
function showDataCheckState(screen) {
  const check = page.lesson.dataCheck();
  document.title = screen.caption + check.captionNote;
  const notice = $('checkNotice');
  if (!check.captionNote) {
    notice.hidden = true;
    dataCheck.dismissedNotice = '';
  } else if (check.notice !== $('checkNoticeText').textContent || notice.hidden &&
             dataCheck.dismissedNotice !== check.notice) {
    $('checkNoticeText').textContent = check.notice;
    $('checkNoticeOpen').setAttribute('aria-label', `${check.notice}。一覧を見る`);
    $('checkNoticeOpen').title = check.notice;
    notice.hidden = false;
  }
  if ($('checkDialog').open) renderDataCheck(check);
}

function wireDataCheck() {
  $('checkNoticeOpen').addEventListener('click', openDataCheck);
  $('checkNoticeClose').addEventListener('click', hideCheckNotice);
  $('copyCheck').addEventListener('click', copyDataCheck);
  $('closeCheck').addEventListener('click', () => $('checkDialog').close());
  // Ctrl+C copies the whole list, as on the desktop, unless some text of it is selected.
  $('checkDialog').addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c' &&
        String(window.getSelection()) === '') {
      event.preventDefault();
      copyDataCheck();
    }
  });
}
