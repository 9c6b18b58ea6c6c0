#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QLabel;

namespace dosu {

// 「使い方」: the window's commands with their keys, and the keys of the class boxes. It lists
// the commands it is given, so every command of the window appears with its shortcut.
class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(const QList<QAction*>& commands, QWidget* parent);

  // The text shown, one line per command: for tests and screen readers.
  QString Text() const;

 private:
  QLabel* text_ = nullptr;
};

}  // namespace dosu
