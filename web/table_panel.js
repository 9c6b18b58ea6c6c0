// Shows the report grid the lesson builds (the 度数分布表 with its 合計 row, the 代表値 and the
// notes): the page only lays the cells out; every number and word comes from the grid.
'use strict';

function tableOf(label, headers, rows, footer) {
  const table = document.createElement('table');
  table.setAttribute('aria-label', label);
  const head = document.createElement('tr');
  for (const text of headers) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    head.append(th);
  }
  table.append(head);
  for (const row of footer ? [...rows, footer] : rows) {
    const tr = document.createElement('tr');
    for (const cell of row) {
      const td = document.createElement('td');
      td.textContent = cell;
      tr.append(td);
    }
    table.append(tr);
  }
  return table;
}

function renderGrid(container, grid) {
  const parts = [];
  const title = document.createElement('h3');
  title.textContent = grid.title;
  parts.push(title);
  if (grid.classHeaders.length > 0) {
    const tables = document.createElement('div');
    tables.className = 'tables';
    tables.append(tableOf('度数分布表', grid.classHeaders, grid.classRows, grid.totalRow));
    if (grid.valueHeaders.length > 0) {
      tables.append(tableOf('代表値', grid.valueHeaders, grid.valueRows, null));
    }
    parts.push(tables);
  }
  for (const note of grid.notes) {
    const p = document.createElement('p');
    p.className = 'note';
    p.textContent = note;
    parts.push(p);
  }
  container.replaceChildren(...parts);
}

if (typeof module !== 'undefined') module.exports = { renderGrid };
