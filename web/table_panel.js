// Shows the report grid the lesson builds (the 度数分布表 with its 合計 row and the 代表値):
// the page only lays the cells out; every number and word comes from the grid.
'use strict';

// The grid's blocks are parted by empty rows; a block's first row is its header, a row of one
// cell is a title or a note across the table.
function renderGrid(container, grid) {
  const width = Math.max(1, ...grid.map((row) => row.length));
  const table = document.createElement('table');
  table.setAttribute('aria-label', '度数分布表と代表値');
  let isBlockStart = true;
  for (const row of grid) {
    const tr = document.createElement('tr');
    if (row.length === 0 || row.every((cell) => cell === '')) {
      tr.className = 'gap';
      const td = document.createElement('td');
      td.colSpan = width;
      tr.append(td);
      table.append(tr);
      isBlockStart = true;
      continue;
    }
    if (row.length === 1) {
      tr.className = 'note';
      const td = document.createElement(isBlockStart ? 'th' : 'td');
      td.colSpan = width;
      td.textContent = row[0];
      tr.append(td);
      table.append(tr);
      continue;
    }
    for (const cell of row) {
      const td = document.createElement(isBlockStart ? 'th' : 'td');
      td.textContent = cell;
      tr.append(td);
    }
    table.append(tr);
    isBlockStart = false;
  }
  container.replaceChildren(table);
}

if (typeof module !== 'undefined') module.exports = { renderGrid };
