#pragma once

// Helpers for the tests of the chart's surfaces: a drawn sample sheet, the SVG read back into
// its lines and texts, and pixels looked at as a person would.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <vector>

#include "app/lesson.h"
#include "chart/palette.h"
#include "ui/chart_output.h"
#include "ui/window_colours.h"

namespace dosu::test {

// The shipped sample sheet drawn with its proposed classes, as the window would draw it.
inline std::unique_ptr<Lesson> DrawnSample(FrequencyMode mode = FrequencyMode::Absolute) {
  auto lesson = std::make_unique<Lesson>(std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK));
  lesson->ChooseSheet(0);
  const LessonOutcome load = lesson->Load();
  lesson->Draw(load.text1.value_or(u""), load.text2.value_or(u""), mode);
  return lesson;
}

inline ChartFigure FigureOf(const ChartModel& model) {
  ChartFigure figure;
  figure.model = &model;
  figure.title = QStringLiteral("試しの図");
  return figure;
}

inline QColor SeriesQColor(int s) { return FromPalette(SeriesColour(s)); }

// One drawn element of an SVG with the stroke and fill of the groups around it.
struct SvgShape {
  QString element;  // polyline, circle, polygon, path, ...
  QString stroke;
  QString fill;
  QString dashes;  // stroke-dasharray, empty for a solid line
  QString points;  // of a polyline
  int pointCount() const { return static_cast<int>(points.split(u' ', Qt::SkipEmptyParts).size()); }
};

struct SvgContent {
  std::vector<SvgShape> shapes;
  QStringList texts;
  std::vector<double> textScales;  // the horizontal scale each text is drawn with
  bool isWellFormed = false;
};

inline SvgContent ReadSvg(const QByteArray& svg) {
  SvgContent content;
  QXmlStreamReader reader(svg);
  std::vector<std::map<QString, QString>> groups;
  auto inherited = [&groups](const char* name) {
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
      if (const auto found = it->find(QString::fromLatin1(name)); found != it->end()) {
        return found->second;
      }
    }
    return QString();
  };
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement() && reader.name() == u"g") groups.pop_back();
    if (!reader.isStartElement()) continue;
    const QString name = reader.name().toString();
    if (name == u"g") {
      std::map<QString, QString> attributes;
      for (const QXmlStreamAttribute& a : reader.attributes()) {
        attributes[a.name().toString()] = a.value().toString();
      }
      groups.push_back(std::move(attributes));
    } else if (name == u"text") {
      // Qt writes a group's transform as matrix(m11,m12,m21,m22,dx,dy).
      const QString matrix = inherited("transform").section(u'(', 1).section(u',', 0, 0);
      content.textScales.push_back(matrix.isEmpty() ? 1 : matrix.toDouble());
      content.texts << reader.readElementText().trimmed();
    } else if (name != u"svg" && name != u"title" && name != u"desc" && name != u"defs") {
      content.shapes.push_back({name, inherited("stroke"), inherited("fill"),
                                inherited("stroke-dasharray"),
                                reader.attributes().value(QStringLiteral("points")).toString()});
    }
  }
  content.isWellFormed = !reader.hasError();
  return content;
}

// The polylines of more than two points in a stroke colour: the polygons of that colour.
inline std::vector<SvgShape> PolygonsIn(const SvgContent& svg, const QColor& colour) {
  std::vector<SvgShape> out;
  for (const SvgShape& shape : svg.shapes) {
    if (shape.element == u"polyline" && shape.stroke == colour.name() && shape.pointCount() > 2) {
      out.push_back(shape);
    }
  }
  return out;
}

inline bool IsNear(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a colour lies within `radius` pixels of a point, as smoothing and rounding may move
// a line by a pixel.
inline bool HasColourNear(const QImage& image, QPoint at, const QColor& colour, int radius = 2,
                          int tolerance = 40) {
  for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
    for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
      if (image.valid(x, y) && IsNear(image.pixelColor(x, y), colour, tolerance)) return true;
    }
  }
  return false;
}

// How many dark pixels lie side by side along a row, from a start left of a line.
inline int DarkRunAcross(const QImage& image, int y, int fromX, int toX) {
  int longest = 0;
  int run = 0;
  for (int x = fromX; x <= toX; ++x) {
    run = image.pixelColor(x, y).lightness() < 96 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

inline int DarkRunDown(const QImage& image, int x, int fromY, int toY) {
  int longest = 0;
  int run = 0;
  for (int y = fromY; y <= toY; ++y) {
    run = image.pixelColor(x, y).lightness() < 96 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace dosu::test
