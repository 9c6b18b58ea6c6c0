// The charts of today's lessons around the window: the histogram under the polygons (a
// command remembered on this device, off until chosen) and the panels of the cumulative
// relative frequency polygon, which follows every draw, and of the box plots, which follow
// every load. Each panel's chart is saved, printed and shown on the whole screen as the main
// chart is; the lesson gives every number, word and line.
'use strict';

// Inside a function of its own, so that no name here meets one of the page's other files; the
// page calls the three it needs.
(() => {
  const FIGURE_KEYS = {
    histogram: 'dosu.histogram',
    histogramSeries: 'dosu.histogramSeries',
    verticalBoxes: 'dosu.boxPlots.vertical',
    boxMeans: 'dosu.boxPlots.mean',
  };
  // The twelve series a workbook holds at most.
  const SERIES_COUNT = 12;

  const figures = {
    histogramSeries: 0,  // the series chosen for the bars, kept while the bars are off
    panels: {
      cumulative: {
        dialog: 'cumulativeDialog',
        opener: 'openCumulative',
        view: null,
        build: (isMonochrome) => page.lesson.cumulative(isMonochrome),
        numbers: cumulativeNumbers,
      },
      boxPlots: {
        dialog: 'boxPlotDialog',
        opener: 'openBoxPlots',
        view: null,
        build: (isMonochrome) => page.lesson.boxPlots(
          $('verticalBoxes').checked, $('boxMeans').checked, isMonochrome),
        numbers: boxPlotNumbers,
      },
    },
  };

  // A choice kept on this device; a browser that keeps nothing (a private window) forgets it.
  function remembered(key, fallback) {
    try {
      const text = localStorage.getItem(key);
      return text === null ? fallback : JSON.parse(text);
    } catch (error) {
      return fallback;
    }
  }

  function remember(key, value) {
    try {
      localStorage.setItem(key, JSON.stringify(value));
    } catch (error) {
      // Nothing to keep it in: the choice lasts as long as the page.
    }
  }

  function isHistogramShown() { return $('showHistogram').getAttribute('aria-pressed') === 'true'; }

  // Hands the command's state to the lesson, which places the bars on the chart on screen and on
  // every later draw.
  function applyHistogram() {
    page.lesson.showHistogram(isHistogramShown() ? figures.histogramSeries : -1);
  }

  function setHistogram(isShown) {
    $('showHistogram').setAttribute('aria-pressed', String(isShown));
    $('nextHistogramSeries').disabled = !isShown;
    remember(FIGURE_KEYS.histogram, isShown);
    applyHistogram();
    show();
  }

  function nextHistogramSeries() {
    if (!isHistogramShown()) return;
    figures.histogramSeries = page.lesson.nextHistogramSeries(figures.histogramSeries);
    remember(FIGURE_KEYS.histogramSeries, figures.histogramSeries);
    applyHistogram();
    show();
  }

  function panelOf(name) { return figures.panels[name]; }

  function openPanel(name) {
    const dialog = $(panelOf(name).dialog);
    // The panel that opened last lies on top.
    for (const other of Object.values(figures.panels)) $(other.dialog).classList.remove('front');
    dialog.classList.add('front');
    if (!dialog.open) dialog.show();
    refreshPanel(name);
    dialog.querySelector('[data-command=close]').focus();
  }

  function refreshPanel(name) {
    const panel = panelOf(name);
    const dialog = $(panel.dialog);
    if (!dialog.open) return;
    const view = panel.build(isMonochrome());
    panel.view = view;
    const canvas = dialog.querySelector('.figureCanvas');
    const hasFigure = view.figure !== null;
    canvas.hidden = !hasFigure;
    dialog.querySelector('.figureEmpty').textContent = view.emptyText;
    for (const button of dialog.querySelectorAll('.figureCommand')) button.disabled = !hasFigure;
    const numbers = dialog.querySelector('.figureNumbers');
    numbers.hidden = !hasFigure;
    if (!hasFigure) {
      canvas.querySelector('svg').replaceChildren();
      numbers.querySelector('.numbers').replaceChildren();
      return;
    }
    paintFigure(canvas.querySelector('svg'), view.figure);
    const names = view.series.map((s) => s.name).join('、');
    const heading = dialog.querySelector('h2').textContent;
    canvas.setAttribute('aria-label', `${heading}：${view.title}（${names}）`);
    const notes = view.notes.map((text) => {
      const note = document.createElement('p');
      note.className = 'note';
      note.textContent = text;
      return note;
    });
    numbers.querySelector('.numbers').replaceChildren(panel.numbers(view), ...notes);
  }

  // Called by the page after every command: the open panels follow the lesson.
  function showFigures() {
    for (const name of Object.keys(figures.panels)) refreshPanel(name);
  }

  function cell(tag, text) {
    const element = document.createElement(tag);
    element.textContent = text === null ? '－' : text;
    return element;
  }

  function numberTable(headers, rows) {
    const table = document.createElement('table');
    const head = document.createElement('tr');
    for (const h of headers) head.append(cell('th', h));
    table.append(head);
    for (const row of rows) {
      const tr = document.createElement('tr');
      row.forEach((text, k) => tr.append(cell(k === 0 ? 'th' : 'td', text)));
      table.append(tr);
    }
    return table;
  }

  // The cumulative relative frequency at each class boundary, one column per series.
  function cumulativeNumbers(view) {
    const withPoints = view.series.find((s) => s.points.length > 0);
    const boundaries = withPoints ? withPoints.points.map((p) => p.boundary) : [];
    const rows = boundaries.map((b, k) => [
      b, ...view.series.map((s) => (s.points[k] ? s.points[k].ratio : null))]);
    return numberTable(['階級の境界', ...view.series.map((s) => s.name)], rows);
  }

  function boxPlotNumbers(view) {
    const rows = view.series.map((s) => [s.name, String(s.count), s.minimum, s.firstQuartile, s.median,
                                         s.thirdQuartile, s.maximum, s.mean]);
    return numberTable(['系列', 'データの個数', '最小値', '第1四分位数', '中央値', '第3四分位数',
                        '最大値', '平均値'], rows);
  }

  function panelSvg(name) { return $(panelOf(name).dialog).querySelector('.figureCanvas svg'); }

  function panelFileStem(name) {
    return fileStem(`_${panelOf(name).view.caption}`, panelOf(name).view.caption);
  }

  async function runPanelCommand(name, command) {
    const view = panelOf(name).view;
    if (command === 'close') {
      $(panelOf(name).dialog).close();
      return;
    }
    if (!view || view.figure === null) return;
    if (command === 'svg') {
      download(new Blob([standaloneSvg(panelSvg(name))], { type: 'image/svg+xml' }),
               `${panelFileStem(name)}.svg`);
    } else if (command === 'png') {
      download(await chartPng(panelSvg(name), 2), `${panelFileStem(name)}.png`);
    } else if (command === 'print') {
      printPanel(name);
    } else if (command === 'fullScreen') {
      const canvas = $(panelOf(name).dialog).querySelector('.figureCanvas');
      if (canvas.requestFullscreen) canvas.requestFullscreen().catch(() => {});
    }
  }

  // The panel's chart alone on the page, with its sheet's title above and its classes, workbook
  // and sheet below; the page's print rules show the main chart again after printing.
  function printPanel(name) {
    const view = panelOf(name).view;
    $('printTitle').textContent = view.title;
    $('printFooter').textContent = view.footer;
    document.body.dataset.printing = name;
    window.print();
  }

  function openPanelName() {
    const focused = document.activeElement && document.activeElement.closest('dialog.figurePanel');
    if (!focused || !focused.open) return null;
    return Object.keys(figures.panels).find((name) => panelOf(name).dialog === focused.id) || null;
  }

  function wireFigures() {
    const storedSeries = Number(remembered(FIGURE_KEYS.histogramSeries, 0));
    figures.histogramSeries = Number.isInteger(storedSeries) && storedSeries >= 0 &&
      storedSeries < SERIES_COUNT ? storedSeries : 0;
    const isShown = remembered(FIGURE_KEYS.histogram, false) === true;
    $('showHistogram').setAttribute('aria-pressed', String(isShown));
    $('nextHistogramSeries').disabled = !isHistogramShown();
    applyHistogram();
    $('showHistogram').addEventListener('click', () => setHistogram(!isHistogramShown()));
    wireMenuButton('figureMenuButton', {
      nextHistogramSeries,
      openCumulative: () => openPanel('cumulative'),
      openBoxPlots: () => openPanel('boxPlots'),
      monochrome: toggleMonochrome,
    });
    for (const id of ['verticalBoxes', 'boxMeans']) {
      $(id).checked = remembered(FIGURE_KEYS[id], false) === true;
      $(id).addEventListener('change', () => {
        remember(FIGURE_KEYS[id], $(id).checked);
        refreshPanel('boxPlots');
      });
    }
    for (const name of Object.keys(figures.panels)) {
      const dialog = $(panelOf(name).dialog);
      for (const button of dialog.querySelectorAll('[data-command]')) {
        button.addEventListener('click', () => runPanelCommand(name, button.dataset.command));
      }
      // A panel is not modal, so Esc is its own.
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
          event.preventDefault();
          dialog.close();
          focusCommand($(panelOf(name).opener));
        }
      });
    }
    window.addEventListener('afterprint', () => {
      if (!document.body.dataset.printing) return;
      delete document.body.dataset.printing;
      show();
    });
    // Before the page's own keys, so that in a panel Ctrl+P and F11 act on the panel's chart.
    document.addEventListener('keydown', (event) => {
      const ctrl = event.ctrlKey || event.metaKey;
      const key = event.key.toLowerCase();
      const inPanel = openPanelName();
      let act = null;
      if (ctrl && key === 'h') {
        act = () => (event.shiftKey ? nextHistogramSeries() : setHistogram(!isHistogramShown()));
      } else if (ctrl && !event.shiftKey && key === 'u') {
        act = () => openPanel('cumulative');
      } else if (ctrl && !event.shiftKey && key === 'b') {
        act = () => openPanel('boxPlots');
      } else if (inPanel && ctrl && key === 'p') {
        act = () => runPanelCommand(inPanel, 'print');
      } else if (inPanel && event.key === 'F11') {
        act = () => runPanelCommand(inPanel, 'fullScreen');
      }
      if (!act) return;
      event.preventDefault();
      event.stopPropagation();
      act();
    }, { capture: true });
  }

  Object.assign(window, { showFigures, applyHistogram, wireFigures });
})();
