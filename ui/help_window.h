#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QAction;
class QLabel;

namespace dosu {

// 「使い方」: every key of the program. The main window's commands and the table window's come
// in as actions and are listed with their shortcuts, so none can be left out; the keys that are
// not commands (the class boxes' arrows, Esc, Tab) follow. A button opens 「データの作り方」.
class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(const QList<QAction*>& commands, const QList<QAction*>& tableCommands,
             std::function<void()> showDataLayout, QWidget* parent);

  // The text shown, one line per key: for tests and screen readers.
  QString Text() const;

 private:
  QLabel* text_ = nullptr;
};

}  // namespace dosu
