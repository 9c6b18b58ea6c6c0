#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;
class QTableWidget;

namespace dosu {

// 「データの作り方」: how a sheet must be laid out for the program to read it, shown inside the
// program, so that it helps on a computer without a spreadsheet program (and in a browser): a
// picture of the first cells of the sample sheet and the rules of the layout.
class DataLayoutPage : public QDialog {
  Q_OBJECT
 public:
  // The sample sheet is read from the workbook; when it cannot be, the picture names what each
  // cell holds instead.
  DataLayoutPage(const std::filesystem::path& workbook, QWidget* parent);

  // A line above everything else, such as why the workbook itself could not be shown; an empty
  // text hides it.
  void setNotice(const QString& notice);

  // The rules as shown, for tests and screen readers.
  QString RulesText() const;

 private:
  QLabel* notice_ = nullptr;
  QLabel* rules_ = nullptr;
  QTableWidget* cells_ = nullptr;
};

}  // namespace dosu
