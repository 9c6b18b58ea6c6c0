#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/common/test_workbook.h"
#include "ui/chart_output_commands.h"
#include "ui/form1.h"
#include "ui/summary_panel.h"

namespace dosu::test {

// A shown Form1 on a workbook of the test's own, with the message box and the desktop opener
// replaced by recorders, and the controls found by their names as a person would find them.
class WindowTest : public ::testing::Test {
 protected:
  std::filesystem::path WorkbookPath() const {
    return std::filesystem::path(dir_.path().toStdString()) / "データ.xlsx";
  }

  void Open(const std::filesystem::path& workbook) {
    form_ = std::make_unique<Form1>(workbook);
    form_->setReporter([this](const QString& message) { reports.push_back(message); });
    form_->setOpener([this](const QUrl& url) {
      opened.push_back(url);
      return openerSucceeds;
    });
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  void OpenWith(const std::vector<TestSheet>& sheets) {
    WriteTestWorkbook(WorkbookPath(), sheets);
    Open(WorkbookPath());
  }

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* control = form_->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  QAbstractButton* Button(const char* name) const { return Find<QAbstractButton>(name); }
  QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
  QLabel* Label(const char* name) const { return Find<QLabel>(name); }
  SummaryPanel* Summary() const { return Find<SummaryPanel>("Picture1"); }
  QWidget* Chart() const { return Find<QWidget>("Picture2"); }
  // The commands that take the main chart off the screen.
  ChartOutputCommands* ChartCommands() const {
    return Find<ChartOutputCommands>("mainChartCommands");
  }
  // What the summary panel shows, text by text: the words of each line, then its number.
  std::vector<QString> SummaryTexts() const {
    std::vector<QString> texts;
    for (const PrintedText& t : Summary()->texts())
      texts.push_back(QString::fromStdU16String(t.text));
    return texts;
  }

  // A mouse click in the middle of the control, as the user gives it.
  void Click(const char* name) const {
    QAbstractButton* button = Button(name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  }

  // Replaces the text of an entry box by typing: select everything, then the characters. Keys
  // that are not plain ASCII come as an input method would deliver them, with their text.
  void Type(const char* name, const QString& text) const {
    QLineEdit* box = Box(name);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(box, QString(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  QColor Background(const char* name) const {
    return Find<QWidget>(name)->palette().color(QPalette::Window);
  }

  const Form1& form() const { return *form_; }
  Form1& form() { return *form_; }

  std::vector<QString> reports;
  std::vector<QUrl> opened;
  bool openerSucceeds = true;

 private:
  QTemporaryDir dir_;
  std::unique_ptr<Form1> form_;
};

// A sheet whose numbers are easy to follow: minimum 12, maximum 41, largest count 4.
inline TestSheet SimpleSheet(std::string name = "サンプル") {
  TestSheet sheet;
  sheet.name = std::move(name);
  sheet.title = "小テストの点数";
  sheet.series = {{"一組", {27, 12, 33, 15}}, {"二組", {41, 20}}};
  return sheet;
}

}  // namespace dosu::test
