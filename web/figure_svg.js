// Paints the charts beyond the polygons (the histogram's bars, the cumulative relative
// frequency polygon, the box plots) onto an inline SVG in the canvas's twips, with the same
// pens as the main chart: every place, colour and text comes from the model.
'use strict';

// Filled rectangles, each with its outline; a rectangle's dash comes with it in the
// black-and-white look.
function paintRects(group, rects, ink) {
  for (const r of rects) {
    const colour = strokeOf(r, ink);
    group.append(svgElement('rect', {
      x: r.x, y: r.y, width: r.width, height: r.height, fill: colour,
      'fill-opacity': r.fillOpacity, stroke: 'none', 'data-series': r.series,
      'shape-rendering': 'crispEdges',
    }));
    if (r.outlineTwips <= 0) continue;
    const outline = {
      x: r.x, y: r.y, width: r.width, height: r.height, fill: 'none', stroke: colour,
      'stroke-width': r.outlineTwips, 'stroke-linejoin': 'miter', class: 'outline',
      'data-series': r.series,
    };
    if (r.dash && r.dash.length > 0) outline['stroke-dasharray'] = r.dash.join(' ');
    group.append(svgElement('rect', outline));
  }
}

function figureLineElement(line, ink) {
  const attributes = lineAttributes(line, ink);
  if (line.dash && line.dash.length > 0) {
    attributes['stroke-dasharray'] = line.dash.join(' ');
    attributes['stroke-linecap'] = 'butt';
  }
  const isLevel = line.x1 === line.x2 || line.y1 === line.y2;
  return svgElement('line', {
    x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, ...attributes,
    'shape-rendering': isLevel ? 'crispEdges' : 'auto', 'data-series': line.series,
    class: line.series >= 0 ? 'series' : 'scale',
  });
}

// A text of a figure, its top at y and its anchor at x; one longer than its room is narrowed
// to it, as the desktop's painter narrows it.
function figureTextElement(t) {
  const text = svgElement('text', {
    x: t.x, y: t.y, 'font-size': t.points * TWIPS_PER_POINT,
    'dominant-baseline': 'text-before-edge', 'text-anchor': t.anchor,
  });
  text.textContent = t.text;
  return text;
}

function narrowToRoom(text, room) {
  if (room !== null && room > 0 && text.getComputedTextLength() > room) {
    text.setAttribute('textLength', room);
    text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
  }
}

// Draws a figure into svg (emptied first): rectangles, then lines with their markers, then
// texts, as the desktop paints them.
function paintFigure(svg, figure, ink = '#000000') {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${figure.innerWidthTwips} ${figure.innerHeightTwips}`);
  svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
  svg.setAttribute('font-family', getComputedStyle(document.body).fontFamily);
  const rects = svgElement('g', { class: 'rects' });
  paintRects(rects, figure.rects, ink);
  const lines = svgElement('g', { class: 'lines' });
  const markers = svgElement('g', { class: 'markers' });
  for (const line of figure.lines) {
    lines.append(figureLineElement(line, ink));
    for (const marker of line.markers) markers.append(markerElement(marker, strokeOf(line, ink)));
  }
  const texts = svgElement('g', { class: 'texts', fill: ink });
  svg.append(rects, lines, markers, texts);
  for (const t of figure.texts) {
    const text = figureTextElement(t);
    texts.append(text);
    narrowToRoom(text, t.maxWidth);
  }
}

if (typeof module !== 'undefined') module.exports = { paintFigure, paintRects };
