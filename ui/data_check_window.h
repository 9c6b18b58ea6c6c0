#pragma once

#include <QWidget>

#include "app/lesson.h"

class QLabel;
class QTableWidget;

namespace dosu {

// データの確認: every cell of the last sheet loaded as the reading rule read it, with its cell
// name, the number the series got and a note where the rule did what a teacher may not expect.
// A window of its own, following every load.
class DataCheckWindow : public QWidget {
  Q_OBJECT
 public:
  explicit DataCheckWindow(const Lesson& lesson, QWidget* parent = nullptr);

  void Open();
  void Refresh();
  // The list as tab-separated text, which pastes into a spreadsheet as a table.
  void CopyList();

  const QTableWidget& table() const { return *table_; }
  QString heading() const;

 private:
  const Lesson& lesson_;
  QLabel* heading_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace dosu
