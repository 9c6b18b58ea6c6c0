// What the tests of the charts beyond the polygons share: the desktop's SVG files of them read
// into rectangles, lines and texts in its pixels, and the page's drawn the same way.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./harness');

// The twips of a pixel at 96 dpi and the canvas's one-pixel border, as the desktop writes SVG.
const TWIPS_PER_PX = 15;
const BORDER_PX = 1;

function attributesOf(text) {
  const out = {};
  for (const m of text.matchAll(/([\w:-]+)="([^"]*)"/g)) out[m[1]] = m[2];
  return out;
}

function dashOf(text) {
  return text ? text.split(/[\s,]+/).filter(Boolean).map(Number) : [];
}

// The desktop's SVG, whose painter writes each fill, pen and text in a group of its own: the
// filled rectangles (the white ground left out), the outlines, every line and every text.
function desktopFigure(svgText) {
  const out = { rects: [], outlines: [], lines: [], texts: [] };
  let group = {};
  const pattern = /<g ([^>]*)>|<rect ([^>]*)\/>|<polyline ([^>]*)\/>|<text [^>]*>([^<]*)<\/text>/g;
  for (const m of svgText.matchAll(pattern)) {
    if (m[1] !== undefined) {
      group = attributesOf(m[1]);
    } else if (m[2] !== undefined) {
      const a = attributesOf(m[2]);
      const r = { x: Number(a.x), y: Number(a.y), width: Number(a.width), height: Number(a.height) };
      if (group.stroke === 'none' && group.fill !== 'none') {
        const opacity = Number(group['fill-opacity']);
        if (!(group.fill === '#ffffff' && opacity === 1)) out.rects.push({ fill: group.fill, opacity, ...r });
      } else if (group.fill === 'none') {
        out.outlines.push({ stroke: group.stroke, strokeWidth: Number(group['stroke-width']),
                            dash: dashOf(group['stroke-dasharray']), ...r });
      }
    } else if (m[3] !== undefined) {
      const points = attributesOf(m[3]).points.trim().split(/\s+/).map((p) => p.split(',').map(Number));
      if (points.length !== 2) continue;
      const [[x1, y1], [x2, y2]] = points;
      out.lines.push({ stroke: group.stroke, width: Number(group['stroke-width']),
                       dash: dashOf(group['stroke-dasharray']), x1, y1, x2, y2 });
    } else {
      out.texts.push(m[4]);
    }
  }
  return out;
}

// dosu-inspect --chart with the given options into an SVG file, read as above.
function desktopFigureOf(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dosu-figure-'));
  const file = path.join(dir, 'figure.svg');
  const run = h.runInspect(['--chart', file, ...args]);
  const text = run.status === 0 ? fs.readFileSync(file, 'utf8') : '';
  fs.rmSync(dir, { recursive: true, force: true });
  return { ...run, figure: text ? desktopFigure(text) : null };
}

// The page's rectangles, lines and texts of an SVG in twips, in the desktop SVG's pixels.
async function pageFigure(svg) {
  const raw = await svg.evaluate((element) => {
    const n = (e, name) => Number(e.getAttribute(name));
    const rects = [...element.querySelectorAll('g.rects > rect:not(.outline), g.bars > rect:not(.outline)')]
      .map((r) => ({ fill: r.getAttribute('fill'), opacity: n(r, 'fill-opacity'), x: n(r, 'x'), y: n(r, 'y'),
                     width: n(r, 'width'), height: n(r, 'height'), series: n(r, 'data-series') }));
    const outlines = [...element.querySelectorAll('rect.outline')]
      .map((r) => ({ stroke: r.getAttribute('stroke'), strokeWidth: n(r, 'stroke-width'), x: n(r, 'x'),
                     y: n(r, 'y'), width: n(r, 'width'), height: n(r, 'height'),
                     dash: r.getAttribute('stroke-dasharray') }));
    const lines = [...element.querySelectorAll('g.lines > line')]
      .map((l) => ({ stroke: l.getAttribute('stroke'), width: n(l, 'stroke-width'), x1: n(l, 'x1'), y1: n(l, 'y1'),
                     x2: n(l, 'x2'), y2: n(l, 'y2'), dash: l.getAttribute('stroke-dasharray'),
                     series: n(l, 'data-series') }));
    const texts = [...element.querySelectorAll('g.texts > text')].map((t) => t.textContent);
    const markers = element.querySelectorAll('g.markers > *').length;
    return { rects, outlines, lines, texts, markers };
  });
  const at = (v) => v / TWIPS_PER_PX + BORDER_PX;
  const size = (v) => v / TWIPS_PER_PX;
  const dash = (text) => (text ? text.split(/[\s,]+/).map((v) => Number(v) / TWIPS_PER_PX) : []);
  return {
    rects: raw.rects.map((r) => ({ ...r, x: at(r.x), y: at(r.y), width: size(r.width), height: size(r.height) })),
    outlines: raw.outlines.map((r) => ({ stroke: r.stroke, strokeWidth: size(r.strokeWidth), dash: dash(r.dash),
                                         x: at(r.x), y: at(r.y), width: size(r.width), height: size(r.height) })),
    lines: raw.lines.map((l) => ({ ...l, width: size(l.width), dash: dash(l.dash), x1: at(l.x1), y1: at(l.y1),
                                   x2: at(l.x2), y2: at(l.y2) })),
    texts: raw.texts,
    markers: raw.markers,
  };
}

const near = (a, b) => Math.abs(a - b) <= 1;

module.exports = { desktopFigure, desktopFigureOf, pageFigure, near, TWIPS_PER_PX };
