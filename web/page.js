// The page: builds the window from the lesson's layout data, hands every command to the
// lesson and shows what it returns. No number is formed, checked or counted here.
'use strict';

const SHIPPED_WORKBOOK_URL = 'data.xlsx';
const SHIPPED_WORKBOOK_NAME = 'データ.xlsx';
// The window was designed at 15 twips a pixel (96 dpi).
const TWIPS_PER_PX = 15;
const PX_PER_POINT = 96 / 72;

const page = {
  module: null,
  lesson: null,
  layout: null,
  controls: {},          // by the controls' ids, which say what each control is
  workbookName: SHIPPED_WORKBOOK_NAME,
  shippedPath: '/' + SHIPPED_WORKBOOK_NAME,
  tableSeries: -1,
  openFiles: 0,
  zoom: 1,               // Ctrl+plus and Ctrl+minus, on top of the fit to the stage
};

const $ = (id) => document.getElementById(id);

function px(twips) { return `${twips / TWIPS_PER_PX}px`; }

function buildWindow(layout) {
  const form = $('lessonWindow');
  form.style.width = px(layout.innerWidthTwips);
  form.style.height = px(layout.innerHeightTwips);
  form.style.background = layout.windowGreen;
  document.title = layout.caption;
  const byTab = [...layout.controls].sort((a, b) => a.tabIndex - b.tabIndex);
  for (const c of byTab) {
    const element = makeControl(c, layout);
    element.id = c.id;
    element.dataset.control = c.id;
    element.classList.add('control', c.kind);
    Object.assign(element.style, {
      left: px(c.left), top: px(c.top), width: px(c.width), height: px(c.height),
    });
    if (c.fontPoints > 0) element.style.fontSize = `${c.fontPoints * PX_PER_POINT}px`;
    if (c.isBold) element.style.fontWeight = 'bold';
    if (c.align) element.classList.add(c.align);
    if (c.sizesToText) element.classList.add('sizesToText');
    if (c.background) element.style.background = c.background;
    if (c.foreground) element.style.color = c.foreground;
    if (c.accessibleDescription) element.title = c.accessibleDescription;
    const parent = c.container ? page.controls[c.container] : form;
    parent.append(element);
    page.controls[c.id] = element;
  }
}

function makeControl(c) {
  switch (c.kind) {
    case 'command': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = c.text;
      button.setAttribute('aria-label', c.accessibleName);
      return button;
    }
    case 'text': {
      const box = document.createElement('input');
      box.type = 'text';
      box.value = c.text;
      box.inputMode = 'decimal';
      box.autocomplete = 'off';
      box.spellcheck = false;
      box.setAttribute('aria-label', c.accessibleName);
      return box;
    }
    case 'option': {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = c.id.startsWith('sheet') ? 'sheet' : 'mode';
      radio.value = c.id;
      radio.setAttribute('aria-label', c.accessibleName);
      label.append(radio, document.createTextNode(c.text));
      label.radio = radio;
      return label;
    }
    case 'picture': {
      const box = document.createElement('div');
      box.setAttribute('role', c.id === 'chartCanvas' ? 'img' : 'region');
      box.setAttribute('aria-label', c.accessibleName);
      if (c.id === 'chartCanvas') box.append(document.createElementNS(SVG_NS, 'svg'));
      return box;
    }
    case 'frame': {
      const frame = document.createElement('div');
      frame.setAttribute('role', 'radiogroup');
      frame.setAttribute('aria-label', c.accessibleName);
      return frame;
    }
    default: {
      const label = document.createElement('div');
      label.textContent = c.text;
      label.setAttribute('aria-label', c.accessibleName);
      if (c.id === 'titleStrip') label.setAttribute('role', 'status');
      if (c.id === 'programName') label.setAttribute('role', 'heading');
      return label;
    }
  }
}

// The window is drawn at one scale, as large as the stage holds, times the zoom the keys chose;
// a window zoomed beyond the stage scrolls.
function fitWindow() {
  const stage = $('stage');
  const form = $('lessonWindow');
  const w = page.layout.innerWidthTwips / TWIPS_PER_PX;
  const h = page.layout.innerHeightTwips / TWIPS_PER_PX;
  stage.classList.toggle('zoomed', page.zoom > page.layout.actualSizeZoom);
  const factor = Math.min(stage.clientWidth / w, stage.clientHeight / h) * page.zoom;
  form.style.transform = `scale(${factor})`;
  form.style.left = `${Math.max(0, (stage.clientWidth - w * factor) / 2)}px`;
}

function zoomTo(zoom) {
  page.zoom = zoom;
  fitWindow();
}

function setShown(name, isShown) {
  page.controls[name].classList.toggle('hidden', !isShown);
}

function show() {
  const screen = page.lesson.screen();
  const c = page.controls;
  document.title = screen.caption;
  c.titleStrip.textContent = screen.title;
  c.titleStrip.style.background = screen.isTitleWhite ? page.layout.stripWhite : page.layout.windowGreen;
  setShown('summary', screen.isSummaryShown);
  showSummary(screen.summaryLines);
  for (const name of ['startCaption', 'widthCaption', 'startBox', 'widthBox']) {
    setShown(name, screen.areClassBoxesShown);
  }
  c.drawCommand.disabled = !screen.isDrawEnabled;
  const sheetIndex = page.layout.sheets.indexOf(screen.selectedSheet);
  if (sheetIndex >= 0) c[`sheet${sheetIndex}`].radio.checked = true;
  c[screen.isRelative ? 'relativeMode' : 'absoluteMode'].radio.checked = true;
  const chart = page.lesson.chart(isMonochrome());
  setShown('chartCanvas', chart.isVisible);
  paintChart(c.chartCanvas.querySelector('svg'), chart);
  for (const button of document.querySelectorAll('.chartCommand')) {
    button.disabled = !chart.isVisible;
  }
  $('printTitle').textContent = screen.title;
  $('printFooter').textContent = screen.footer;
  showDataCheckState(screen);
  showDataImportState(screen);
  if ($('tableDialog').open) showTable();
  showFigures();
}

function summaryLine(text, points) {
  const div = document.createElement('div');
  div.className = 'line';
  div.textContent = text;
  div.style.fontSize = `${points * PX_PER_POINT}px`;
  return div;
}

// The summary's words and numbers apart, where the summary layout places them: a number ends
// at its room's end and is narrowed where it would reach left past its place.
function showSummary(lines) {
  const panel = page.controls.summary;
  panel.replaceChildren();
  const measure = (text, points) => {
    const probe = summaryLine(text, points);
    panel.append(probe);
    const widthPx = probe.offsetWidth;
    probe.remove();
    return widthPx;
  };
  const summary = page.lesson.summaryTexts(measure);
  for (const t of summary.texts) {
    const div = summaryLine(t.text, t.points);
    div.style.top = px(t.y);
    panel.append(div);
    if (t.isRightAligned) {
      div.classList.add('value');
      div.style.right = px(summary.innerWidthTwips - t.roomEnd);
      fitToRoom(div, (t.roomEnd - t.x) / TWIPS_PER_PX, '100% 0');
    } else {
      div.style.left = px(t.x);
      if (t.roomEnd !== null) fitToRoom(div, (t.roomEnd - t.x) / TWIPS_PER_PX);
    }
  }
  panel.setAttribute('aria-label', ['データのまとめ', ...lines].join(' '));
}

// Narrows a text that would run past the end of its room, keeping its height.
function fitToRoom(element, roomPx, origin = '0 0') {
  const widthPx = element.scrollWidth;
  if (roomPx > 0 && widthPx > roomPx) {
    element.style.transformOrigin = origin;
    element.style.transform = `scaleX(${roomPx / widthPx})`;
  }
}

function apply(outcome) {
  if (outcome.startText !== null) page.controls.startBox.value = outcome.startText;
  if (outcome.widthText !== null) page.controls.widthBox.value = outcome.widthText;
  show();
  if (outcome.message) tell(outcome.message);
  return outcome;
}

function tell(message) {
  $('messageText').textContent = message;
  const dialog = $('messageDialog');
  if (!dialog.open) dialog.showModal();
}

function isRelative() { return page.controls['relativeMode'].radio.checked; }

function draw() {
  const c = page.controls;
  return apply(page.lesson.draw(c.startBox.value, c.widthBox.value, isRelative()));
}

function step(box, isUp) {
  const c = page.controls;
  apply(page.lesson.step(box === c.widthBox, c.startBox.value, c.widthBox.value, isUp, isRelative()));
}

function wireWindow() {
  const c = page.controls;
  c.loadCommand.addEventListener('click', () => apply(page.lesson.load()));
  c.drawCommand.addEventListener('click', draw);
  c.endCommand.addEventListener('click', endProgram);
  c.hintCommand.addEventListener('click', showHint);
  for (let i = 0; i < 6; ++i) {
    c[`sheet${i}`].radio.addEventListener('click', () => apply(page.lesson.chooseSheet(i)));
  }
  c['absoluteMode'].radio.addEventListener('click', () => apply(page.lesson.chooseMode(false)));
  c['relativeMode'].radio.addEventListener('click', () => apply(page.lesson.chooseMode(true)));
  for (const box of [c.startBox, c.widthBox]) {
    box.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        step(box, event.key === 'ArrowUp');
      } else if (event.key === 'Enter' && !c.drawCommand.disabled) {
        event.preventDefault();
        draw();
      }
    });
  }
}

// The hint shows the workbook's sample sheet in a spreadsheet program on the desktop; a browser
// has none, so the page shows how a sheet is laid out, with the workbook to save beside it.
function showHint() {
  const outcome = page.lesson.checkHint();
  if (outcome.message) {
    tell(outcome.message);
    return;
  }
  showDataGuide();
}

// The workbook of the hint, handed to the device, which may open it in a spreadsheet app.
function downloadWorkbook() {
  const outcome = page.lesson.checkHint();
  if (outcome.message) {
    tell(outcome.message);
    return;
  }
  const bytes = page.module.FS.readFile(outcome.workbookToShow);
  download(new Blob([bytes], { type: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet' }),
           page.workbookName);
}

function endProgram() {
  window.close();
  // A page the user opened cannot close itself; it ends the lesson instead.
  $('ended').hidden = false;
  $('lessonWindow').hidden = true;
}

function restart() {
  page.lesson.delete();
  page.lesson = new page.module.Lesson(page.shippedPath);
  applyHistogram();
  page.workbookName = SHIPPED_WORKBOOK_NAME;
  for (const name of ['startBox', 'widthBox']) {
    page.controls[name].value = page.layout.controls.find((c) => c.id === name).text;
  }
  $('ended').hidden = true;
  $('lessonWindow').hidden = false;
  show();
  page.controls.loadCommand.focus();
}

function download(blob, name) {
  const url = URL.createObjectURL(blob);
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A file name from the sheet's title and a suffix, without the characters file systems refuse;
// the fallback where the sheet has no title.
function fileStem(suffix = '', fallback = '度数分布多角形') {
  const title = page.lesson.screen().title.replace(/[\\/:*?"<>|\u0000-\u001f]/g, '').trim();
  return title ? title + suffix : fallback;
}

async function openWorkbookFile(file) {
  if (!file) return;
  if (isTableFileName(file.name)) return openTableFile(file);
  const bytes = new Uint8Array(await file.arrayBuffer());
  // Each file gets a folder of its own, so its own name stays and no earlier file is replaced
  // while the lesson may still use it.
  const folder = `/opened${++page.openFiles}`;
  page.module.FS.mkdir(folder);
  const path = `${folder}/${file.name.replace(/\//g, '_')}`;
  page.module.FS.writeFile(path, bytes);
  const outcome = page.lesson.openWorkbook(path);
  if (!outcome.message) page.workbookName = file.name;
  apply(outcome);
}

function wireCommands() {
  const fileInput = $('workbookFile');
  const svg = () => page.controls.chartCanvas.querySelector('svg');
  wireMenuButton('fileMenuButton', {
    openWorkbook: () => fileInput.click(),
    savePng: async () => download(await chartPng(svg(), 2), `${fileStem()}.png`),
    saveSvg: () => download(new Blob([standaloneSvg(svg())], { type: 'image/svg+xml' }), `${fileStem()}.svg`),
    printChart,
  });
  fileInput.addEventListener('change', async () => {
    await openWorkbookFile(fileInput.files[0]);
    fileInput.value = '';
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    openWorkbookFile(event.dataTransfer.files[0]);
  });
  $('showTable').addEventListener('click', openTable);
  $('closeTable').addEventListener('click', () => $('tableDialog').close());
  $('tableSeries').addEventListener('change', () => {
    page.tableSeries = Number($('tableSeries').value);
    showTable();
  });
  $('tableDecimals').addEventListener('change', showTable);
  $('copyTable').addEventListener('click', copyTable);
  $('saveCsv').addEventListener('click', saveCsv);
  $('fullScreen').addEventListener('click', fullScreen);
  $('showHelp').addEventListener('click', () => $('helpDialog').showModal());
  $('showGuide').addEventListener('click', showDataGuide);
  $('downloadWorkbook').addEventListener('click', downloadWorkbook);
  $('restart').addEventListener('click', restart);
  document.addEventListener('keydown', (event) => {
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && event.key.toLowerCase() === 'o' && !event.shiftKey) {
      event.preventDefault();
      fileInput.click();
    } else if (ctrl && event.key.toLowerCase() === 't') {
      event.preventDefault();
      openTable();
    } else if (ctrl && event.key.toLowerCase() === 'p') {
      event.preventDefault();
      printChart();
    } else if (event.key === 'F11' && page.lesson.screen().isChartShown) {
      event.preventDefault();
      fullScreen();
    } else if (ctrl && event.key.toLowerCase() === 'm') {
      event.preventDefault();
      toggleMonochrome();
    } else if (ctrl && ['+', '=', ';'].includes(event.key)) {
      // Plus is shifted on most keyboards: Ctrl+= and (Japanese keyboards) Ctrl+; count too.
      event.preventDefault();
      zoomTo(page.module.zoomedIn(page.zoom));
    } else if (ctrl && event.key === '-') {
      event.preventDefault();
      zoomTo(page.module.zoomedOut(page.zoom));
    } else if (ctrl && event.key === '0') {
      event.preventDefault();
      zoomTo(page.layout.actualSizeZoom);
    } else if (event.key === 'F1') {
      event.preventDefault();
      $('helpDialog').showModal();
    }
  });
}

function isMonochrome() { return $('monochrome').getAttribute('aria-checked') === 'true'; }

function toggleMonochrome() {
  $('monochrome').setAttribute('aria-checked', String(!isMonochrome()));
  show();
}

function fullScreen() {
  if (!page.lesson.screen().isChartShown) return;
  const picture = page.controls.chartCanvas;
  if (picture.requestFullscreen) picture.requestFullscreen().catch(() => {});
}

function printChart() {
  if (!page.lesson.screen().isChartShown) return;
  delete document.body.dataset.printing;  // the main chart, not a panel's (figures.js)
  window.print();
}

function openTable() {
  showTable();
  const dialog = $('tableDialog');
  if (!dialog.open) dialog.showModal();
}

function showTable() {
  const decimals = Number($('tableDecimals').value);
  let table = page.lesson.table(page.tableSeries, decimals);
  const choice = $('tableSeries');
  const grid = $('tableGrid');
  if (table.state !== 'drawn') {
    choice.replaceChildren();
    choice.disabled = true;
    grid.replaceChildren();
    $('copyTable').disabled = $('saveCsv').disabled = true;
    $('tableStatus').textContent = table.status;
    page.currentTable = null;
    return;
  }
  if (page.tableSeries >= 0 && !table.series.some((s) => s.series === page.tableSeries)) {
    page.tableSeries = -1;
    table = page.lesson.table(-1, decimals);
  }
  choice.replaceChildren();
  for (const s of table.series) choice.append(new Option(s.name, s.series));
  if (table.series.length > 1) choice.append(new Option('すべての系列を並べる', -1));
  choice.value = String(page.tableSeries >= 0 || table.series.length === 1
                            ? (page.tableSeries >= 0 ? page.tableSeries : table.series[0].series)
                            : -1);
  choice.disabled = false;
  $('copyTable').disabled = $('saveCsv').disabled = false;
  $('tableStatus').textContent = table.status;
  renderGrid(grid, table.grid);
  page.currentTable = table;
}

async function copyTable() {
  if (!page.currentTable) return;
  try {
    await navigator.clipboard.writeText(page.currentTable.tsv);
    $('tableStatus').textContent = '表をコピーしました。表計算ソフトに貼り付けられます。';
  } catch (error) {
    tell('表をコピーできませんでした。ブラウザーがクリップボードへの書き込みを許していません。');
  }
}

function saveCsv() {
  if (!page.currentTable) return;
  download(new Blob([page.currentTable.csv], { type: 'text/csv' }), `${fileStem()}_度数分布表.csv`);
}

async function start() {
  page.module = await createDosu();
  page.layout = page.module.windowLayout();
  const response = await fetch(SHIPPED_WORKBOOK_URL);
  if (response.ok) {
    page.module.FS.writeFile(page.shippedPath, new Uint8Array(await response.arrayBuffer()));
  }
  page.lesson = new page.module.Lesson(page.shippedPath);
  buildWindow(page.layout);
  wireWindow();
  wireCommands();
  wireDataCheck();
  wireDataImport();
  wireFigures();
  fitWindow();
  window.addEventListener('resize', fitWindow);
  // The command row may take another line (the notice after a load), which the stage gives up.
  new ResizeObserver(fitWindow).observe($('stage'));
  show();
  page.controls.loadCommand.focus();
  performance.mark('dosu-ready');
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start();
