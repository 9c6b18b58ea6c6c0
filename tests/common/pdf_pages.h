#pragma once

// A PDF file looked at through poppler-utils, as a reader of it would: its first page as
// pixels (pdftoppm) and the text it carries as text (pdftotext).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace dosu::test {

inline QByteArray RunPoppler(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(30000))
      << program.toStdString() << " (poppler-utils) did not run";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// The first page at the given resolution, written beside the PDF; a null image when poppler
// could not read the file.
inline QImage RasterisedPdfPage(const QString& pdfFile, int dpi = 96) {
  const QString prefix = pdfFile + QStringLiteral(".page");
  RunPoppler(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), pdfFile, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

// The lines of text of every page from top to bottom, as poppler lays them out, with all
// spacing removed so that a check does not depend on how it joins the pieces of a line.
inline QStringList PdfLinesWithoutSpaces(const QString& pdfFile) {
  const QString text = QString::fromUtf8(RunPoppler(
      QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")}));
  QStringList lines;
  for (QString line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
    line.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

}  // namespace dosu::test
