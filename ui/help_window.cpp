/*
 * Builds the dialog that lists the program's keys as one HTML table inside a single label. The
 * constructor turns both lists of actions into table rows, adds fixed rows for keys that are not
 * actions, and puts the buttons below. Texts and shortcuts are read once, during construction, so
 * a later change to an action does not reach the table.
 */
#include "ui/help_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/control_fonts.h"

namespace dosu {

namespace {

// An action without shortcuts gives an empty string, so its row still appears, with a blank key
// cell.
QString KeysOf(const QAction& action) {
  QStringList keys;
  for (const QKeySequence& key : action.shortcuts()) keys << key.toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral("、"));
}

// Escaping happens here, so callers pass plain text: a key shown as "Ctrl+<" would otherwise be
// read as the start of a tag.
QString Row(const QString& keys, const QString& what) {
  return QStringLiteral("<tr><td style='padding-right:24px'><b>%1</b></td><td>%2</td></tr>")
      .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

QString Rows(const QList<QAction*>& commands) {
  QString rows;
  // A command with several actions for one text (the zoom's spare keys) shows on one line.
  QStringList texts;
  // Runs parallel to texts, in order of first appearance: two actions named "拡大" with Ctrl++ and
  // Ctrl+= become one row, "Ctrl++、Ctrl+=".
  QList<QStringList> keys;
  for (const QAction* action : commands) {
    // The mnemonic mark goes before the comparison, so "&Open" and "Open" share a row.
    const QString text = QString(action->text()).remove(QLatin1Char('&'));
    const qsizetype at = texts.indexOf(text);
    if (at < 0) {
      texts << text;
      keys << QStringList{KeysOf(*action)};
    } else {
      keys[at] << KeysOf(*action);
    }
  }
  for (qsizetype i = 0; i < texts.size(); ++i) {
    rows += Row(keys[i].join(QStringLiteral("、")), texts[i]);
  }
  return rows;
}

QString Heading(const QString& text) {
  return QStringLiteral("<tr><td colspan='2' style='padding-top:10px'><b>%1</b></td></tr>")
      .arg(text.toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(const QList<QAction*>& commands, const QList<QAction*>& tableCommands,
                       std::function<void()> showDataLayout, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("使い方"));
  setAccessibleName(QStringLiteral("使い方"));
  setAccessibleDescription(QStringLiteral("この画面で使えるキーと操作の一覧です。"));

  QString rows = Rows(commands);
  rows += Row(QStringLiteral("↑、↓（階級の幅で）"),
              QStringLiteral("階級の幅を 1、2、5 の刻みで大きく、小さくする"));
  rows += Row(QStringLiteral("↑、↓（最初の値で）"), QStringLiteral("最初の値を階級の幅だけ動かす"));
  rows += Row(QStringLiteral("Tab、Shift+Tab"), QStringLiteral("ボタンや入力欄を順に選ぶ"));
  rows += Row(QStringLiteral("Space"), QStringLiteral("選んでいるボタンを押す"));
  rows += Row(QStringLiteral("右クリック"), QStringLiteral("この一覧のコマンドのメニューを出す"));
  rows += Heading(QStringLiteral("全画面の図で"));
  rows += Row(QStringLiteral("Esc、F11"), QStringLiteral("元の画面に戻る"));
  rows += Heading(QStringLiteral("度数分布表の窓で"));
  rows += Rows(tableCommands);
  rows += Row(QStringLiteral("Esc"), QStringLiteral("度数分布表の窓を閉じる"));
  rows += Heading(QStringLiteral("この窓と「データの作り方」で"));
  rows += Row(QStringLiteral("Esc"), QStringLiteral("窓を閉じる"));
  // rows is finished markup by now and goes in as it is; escaping it again would show the tags as
  // text.
  text_ = new QLabel(
      QStringLiteral("<table>%1</table>"
                     "<p>最初の値・階級の幅の欄で ↑ と ↓ を押すと、図が表示されているときは"
                     "すぐに描き直します。ブックのファイルは、この窓にドラッグしても開けます。</p>")
          .arg(rows),
      this);
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setTextFormat(Qt::RichText);
  text_->setFont(JapaneseFont(12));
  text_->setAccessibleName(QStringLiteral("キーと操作の一覧"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* dataLayout =
      buttons->addButton(QStringLiteral("データの作り方"), QDialogButtonBox::HelpRole);
  dataLayout->setObjectName(QStringLiteral("showDataLayout"));
  dataLayout->setAccessibleName(QStringLiteral("データの作り方"));
  // The callback may be empty, and calling an empty std::function throws. A button of the help
  // role does not close the dialog.
  connect(dataLayout, &QPushButton::clicked, this, [show = std::move(showDataLayout)] {
    if (show) show();
  });
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("閉じる"));
  // The Close button has the reject role, so its click arrives here as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
}

// Gives the label's HTML source, tags and escapes included.
QString HelpWindow::Text() const { return text_->text(); }

}  // namespace dosu
