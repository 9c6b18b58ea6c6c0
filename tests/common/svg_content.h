#pragma once

// An SVG of the chart read back into its drawn elements and texts, as Qt's SVG generator
// writes them: each element inherits the stroke and fill of the groups around it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <vector>

namespace dosu::test {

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

}  // namespace dosu::test
