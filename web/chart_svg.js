// Paints the chart model onto an inline SVG whose user units are the canvas's twips. Every
// place, colour, width and text comes from the model; this file only turns them into elements.
'use strict';

const SVG_NS = 'http://www.w3.org/2000/svg';
// A point of a font size is 20 twips.
const TWIPS_PER_POINT = 20;
// The grid's dotted style: one line width on, two off, as on the desktop.
const DOT_PATTERN = [1, 2];

function svgElement(name, attributes) {
  const element = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

function strokeOf(line, ink) { return line.colour === null ? ink : line.colour; }

function lineAttributes(line, ink) {
  const attributes = {
    stroke: strokeOf(line, ink),
    'stroke-width': line.widthTwips,
    // Thick lines get round ends so the sides of a polygon join without notches.
    'stroke-linecap': line.widthTwips > 15 ? 'round' : 'butt',
    'stroke-linejoin': 'round',
    fill: 'none',
  };
  if (line.isDotted) {
    attributes['stroke-dasharray'] = DOT_PATTERN.map((k) => k * line.widthTwips).join(' ');
  }
  return attributes;
}

// Draws the model into svg (emptied first). A text whose room ends before the text does is
// narrowed to end there, as the desktop's painter does.
function paintChart(svg, chart, ink = '#000000') {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${chart.innerWidthTwips} ${chart.innerHeightTwips}`);
  svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
  svg.setAttribute('font-family', getComputedStyle(document.body).fontFamily);
  // The histogram's bars, when shown, lie under everything else (figure_svg.js).
  if (chart.bars && chart.bars.length > 0) {
    const bars = svgElement('g', { class: 'bars' });
    paintRects(bars, chart.bars, ink);
    svg.append(bars);
  }
  const lines = svgElement('g', { class: 'lines' });
  for (const line of chart.lines) {
    lines.append(svgElement('line', {
      x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2, ...lineAttributes(line, ink),
      'shape-rendering': line.x1 === line.x2 || line.y1 === line.y2 ? 'crispEdges' : 'auto',
    }));
  }
  svg.append(lines);
  const polygons = svgElement('g', { class: 'polygons' });
  const markers = svgElement('g', { class: 'markers' });
  for (const run of chart.runs) {
    const attributes = lineAttributes(run, ink);
    if (run.dash && run.dash.length > 0) {
      attributes['stroke-dasharray'] = run.dash.join(' ');
      // Round ends would swallow the gaps of short dashes; the markers cover the corners.
      attributes['stroke-linecap'] = 'butt';
    }
    polygons.append(svgElement('polyline', {
      points: pairs(run.points), class: run.isLegendSample ? 'series legend' : 'series',
      'data-series': run.series, ...attributes,
    }));
    for (const marker of run.markers || []) markers.append(markerElement(marker, strokeOf(run, ink)));
  }
  svg.append(polygons, markers);
  const texts = svgElement('g', { class: 'texts', fill: ink });
  for (const t of chart.texts) {
    // A right-aligned text ends at the end of its room and may reach left as far as its x.
    const isRight = t.isRightAligned && t.roomEnd !== null;
    const text = svgElement('text', {
      x: isRight ? t.roomEnd : t.x, y: t.y, 'font-size': t.points * TWIPS_PER_POINT,
      'dominant-baseline': 'text-before-edge', 'text-anchor': isRight ? 'end' : 'start',
    });
    text.textContent = t.text;
    texts.append(text);
    if (t.roomEnd !== null && t.roomEnd > t.x) {
      const room = t.roomEnd - t.x;
      if (text.getComputedTextLength() > room) {
        text.setAttribute('textLength', room);
        text.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      }
    }
  }
  svg.append(texts);
}

// A marker of the monochrome look: an outline or circle filled with the ink (or the paper for a
// hollow one), or two strokes.
function markerElement(marker, colour) {
  if (marker.strokes.length > 0) {
    const group = svgElement('g', { stroke: colour, 'stroke-width': marker.strokeTwips });
    for (const [[x1, y1], [x2, y2]] of marker.strokes) {
      group.append(svgElement('line', { x1, y1, x2, y2 }));
    }
    return group;
  }
  const attributes = {
    stroke: colour, 'stroke-width': marker.outlineTwips, 'stroke-linejoin': 'miter',
    fill: marker.isFilled ? colour : '#ffffff', class: 'marker',
  };
  if (marker.circleRadius > 0) {
    return svgElement('circle', { cx: marker.cx, cy: marker.cy, r: marker.circleRadius, ...attributes });
  }
  return svgElement('polygon', { points: marker.outline.map(([x, y]) => `${x},${y}`).join(' '), ...attributes });
}

function pairs(flat) {
  const out = [];
  for (let k = 0; k + 1 < flat.length; k += 2) out.push(`${flat[k]},${flat[k + 1]}`);
  return out.join(' ');
}

// The SVG as a file of its own, on a white ground.
function standaloneSvg(svg) {
  const copy = svg.cloneNode(true);
  copy.setAttribute('xmlns', SVG_NS);
  const [, , w, h] = copy.getAttribute('viewBox').split(' ').map(Number);
  // Twips to CSS pixels at 96 dpi, so the file opens at the size of the screen's chart.
  copy.setAttribute('width', w / 15);
  copy.setAttribute('height', h / 15);
  copy.insertBefore(svgElement('rect', { width: w, height: h, fill: '#ffffff' }), copy.firstChild);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copy);
}

// A PNG of the chart at scale times the screen's size at 96 dpi.
function chartPng(svg, scale) {
  const text = standaloneSvg(svg);
  const [, , w, h] = svg.getAttribute('viewBox').split(' ').map(Number);
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = Math.round((w / 15) * scale);
      canvas.height = Math.round((h / 15) * scale);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('toBlob'))), 'image/png');
    };
    image.onerror = () => reject(new Error('image'));
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
  });
}

if (typeof module !== 'undefined') module.exports = { paintChart, standaloneSvg, chartPng, pairs };
