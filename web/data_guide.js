// 「データの作り方」: the sheet layout the lesson describes, with the sample sheet's first cells
// as a small grid; every word and cell comes from the lesson, the page only lays them out.
'use strict';

function renderDataGuide(guide) {
  $('guideTitle').textContent = guide.title;
  $('guideDialog').setAttribute('aria-description', guide.description);
  $('guideCaption').textContent = guide.caption;

  const table = document.createElement('table');
  table.setAttribute('aria-label', guide.cellsName);
  const head = document.createElement('tr');
  head.append(document.createElement('th'));
  for (const name of guide.columnNames) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    head.append(th);
  }
  table.append(head);
  guide.cells.forEach((row, r) => {
    const tr = document.createElement('tr');
    const number = document.createElement('th');
    number.scope = 'row';
    number.textContent = String(r + 1);
    tr.append(number);
    for (const cell of row) {
      const td = document.createElement('td');
      td.textContent = cell.text;
      td.style.background = cell.colour;
      if (cell.isValue) td.className = 'value';
      tr.append(td);
    }
    table.append(tr);
  });
  $('guideCells').replaceChildren(table);

  const rules = document.createElement('table');
  rules.setAttribute('aria-label', guide.rulesName);
  for (const rule of guide.rules) {
    const tr = document.createElement('tr');
    const place = document.createElement('th');
    place.scope = 'row';
    place.textContent = rule.place;
    const text = document.createElement('td');
    text.textContent = rule.text;
    tr.append(place, text);
    rules.append(tr);
  }
  $('guideRules').replaceChildren(rules);
  $('guideClosing').textContent = guide.closing;
}

function showDataGuide() {
  renderDataGuide(page.lesson.dataGuide());
  const dialog = $('guideDialog');
  if ($('helpDialog').open) $('helpDialog').close();
  if (!dialog.open) dialog.showModal();
}
