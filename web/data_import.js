// Data from anywhere: a table pasted from a spreadsheet, a CSV file opened or dropped, any sheet
// of the open workbook, and whether a largest value on a boundary closes the last class. Which
// files are tables, their encoding and separator, the proposals and every message come from
// the lesson; the page decodes the bytes with the browser's own decoder.
'use strict';

const LAST_CLASS_KEY = 'dosu.lastClassClosed';

const dataImport = { pending: null };

function isLastClassClosed() {
  try {
    return localStorage.getItem(LAST_CLASS_KEY) === 'true';
  } catch (error) {
    return false;
  }
}

function setLastClassClosed(isClosed) {
  try {
    localStorage.setItem(LAST_CLASS_KEY, String(isClosed));
  } catch (error) {
    // A browser that keeps nothing still counts the choice until the page is left.
  }
  page.lastClassClosed = isClosed;
  showLastClassChoice();
  page.lesson.setLastClassClosed(isClosed);
  // The chart on screen is counted again the new way; a hidden one waits for a draw.
  if (page.lesson.screen().isChartShown) draw();
}

function showLastClassChoice() {
  $('tableLastClassClosed').checked = page.lastClassClosed;
  $('menuLastClassClosed').setAttribute('aria-checked', String(page.lastClassClosed));
}

function isTableFileName(name) { return page.module.isTableFile(name); }

// The dialog of a table: for a paste with the box to paste into, for a file without it.
function openTableDialog(pending) {
  dataImport.pending = pending;
  const isPaste = pending.text === null;
  const extras = page.module.proposedTableExtras(pending.proposedTitle);
  $('importTitle').textContent = isPaste ? '貼り付けて読み込む' : 'データの題名と単位';
  $('importPasteArea').hidden = !isPaste;
  $('importFileName').hidden = isPaste;
  $('importFileName').textContent = isPaste ? '' : `「${pending.source}」`;
  $('importText').value = '';
  $('importTableTitle').value = extras.title;
  $('importHorizontalUnit').value = extras.horizontalUnit;
  $('importVerticalUnit').value = extras.verticalUnit;
  $('importStart').value = extras.presetStart;
  $('importWidth').value = extras.presetWidth;
  $('importMessage').textContent = '';
  const dialog = $('importDialog');
  if (!dialog.open) dialog.showModal();
  (isPaste ? $('importText') : $('importTableTitle')).focus();
}

function openPasteDialog() {
  openTableDialog({ text: null, separator: '\t', source: page.module.pastedDataName(),
                    proposedTitle: '' });
}

function readImportDialog() {
  const pending = dataImport.pending;
  if (!pending) return;
  const isPaste = pending.text === null;
  const text = isPaste ? $('importText').value : pending.text;
  if (isPaste) {
    // Nothing pasted is refused in the dialog, which stays open with what was typed.
    const refusal = page.module.tableTextRefusal(text, pending.separator, pending.source);
    if (refusal) {
      $('importMessage').textContent = refusal;
      $('importText').focus();
      return;
    }
  }
  const extras = {
    title: $('importTableTitle').value,
    horizontalUnit: $('importHorizontalUnit').value,
    verticalUnit: $('importVerticalUnit').value,
    presetStart: $('importStart').value,
    presetWidth: $('importWidth').value,
  };
  dataImport.pending = null;
  $('importDialog').close();
  apply(page.lesson.loadTable(text, pending.separator, pending.source, extras));
}

async function openTableFile(file) {
  if (file.size > page.module.largestTableFileBytes()) {
    tell(page.module.tableFileTooLargeMessage(file.name));
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    tell(page.module.tableFileUnreadableMessage(file.name));
    return;
  }
  const how = page.module.tableBytes(bytes);
  const text = new TextDecoder(how.encoding).decode(bytes.subarray(how.textStart));
  const separator = page.module.tableSeparator(file.name, text);
  // A table without series is refused before anything is asked.
  const refusal = page.module.tableTextRefusal(text, separator, file.name);
  if (refusal) {
    tell(refusal);
    return;
  }
  openTableDialog({ text, separator, source: file.name,
                    proposedTitle: page.module.proposedTableTitle(file.name) });
}

function openSheetChooser() {
  const listed = page.lesson.sheetNames();
  if (listed.message) {
    tell(listed.message);
    return;
  }
  const list = $('sheetList');
  list.replaceChildren();
  for (const name of listed.names) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    if (name === listed.selected) button.setAttribute('aria-current', 'true');
    button.addEventListener('click', () => {
      $('sheetDialog').close();
      apply(page.lesson.loadOtherSheet(name));
    });
    list.append(button);
  }
  $('sheetDialog').showModal();
  (list.querySelector('[aria-current]') || list.firstElementChild)?.focus();
}

// Called by every show of the screen: a sheet that is none of the six leaves every sheet
// button unchecked, and every lesson the page makes counts the last class as chosen.
function showDataImportState(screen) {
  if (!page.layout.sheets.includes(screen.selectedSheet)) {
    for (const radio of document.querySelectorAll('#lessonWindow input[name=sheet]')) radio.checked = false;
  }
  page.lesson.setLastClassClosed(page.lastClassClosed);
}

function wireDataImport() {
  page.lastClassClosed = isLastClassClosed();
  showLastClassChoice();
  wireMenuButton('dataMenuButton', {
    menuDataCheck: openDataCheck,
    menuPaste: openPasteDialog,
    menuOtherSheet: openSheetChooser,
    menuLastClassClosed: () => setLastClassClosed(!page.lastClassClosed),
  });
  $('tableLastClassClosed').addEventListener('change',
                                             () => setLastClassClosed($('tableLastClassClosed').checked));
  // A refusal belongs to the text it was about.
  $('importText').addEventListener('input', () => { $('importMessage').textContent = ''; });
  $('importForm').addEventListener('submit', (event) => {
    event.preventDefault();
    readImportDialog();
  });
  $('importCancel').addEventListener('click', () => {
    dataImport.pending = null;
    $('importDialog').close();
  });
  $('importDialog').addEventListener('close', () => { dataImport.pending = null; });
  $('sheetCancel').addEventListener('click', () => $('sheetDialog').close());
  document.addEventListener('keydown', (event) => {
    const ctrl = event.ctrlKey || event.metaKey;
    if (!ctrl || !page.lesson) return;
    const key = event.key.toLowerCase();
    if (key === 'd' && !event.shiftKey) {
      event.preventDefault();
      openDataCheck();
    } else if (key === 'v' && event.shiftKey && !$('importDialog').open) {
      event.preventDefault();
      openPasteDialog();
    } else if (key === 'o' && event.shiftKey) {
      event.preventDefault();
      openSheetChooser();
    } else if (key === 'l' && event.shiftKey) {
      event.preventDefault();
      setLastClassClosed(!page.lastClassClosed);
    }
  });
}
