/*
 * Builds one rich-text table of keys and labels out of the actions it is given, adds rows written
 * out by hand, and shows it in a label above a close button. The table is put together once, in
 * the constructor, so a shortcut or label changed later does not appear in a window that already
 * exists. Text() hands back that same markup, tags included.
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

// Several shortcuts share one cell, joined by "、"; an action without any gives an empty string, so
// its row still appears with a blank key cell.
QString KeysOf(const QAction& action) {
  QStringList keys;
  for (const QKeySequence& key : action.shortcuts()) keys << key.toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral("、"));
}

// Both texts are escaped because the label renders HTML: a "<" in a command's name would otherwise
// be read as a tag.
QString Row(const QString& keys, const QString& what) {
  return QStringLiteral("<tr><td style='padding-right:24px'><b>%1</b></td><td>%2</td></tr>")
      .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(const QList<QAction*>& commands, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("使い方"));
  setAccessibleName(QStringLiteral("使い方"));
  setAccessibleDescription(QStringLiteral("この画面で使えるキーと操作の一覧です。"));

  QString rows;
  for (const QAction* action : commands) {
    // "&" marks the mnemonic letter in an action's text, so "開く(&O)" is listed as "開く(O)".
    rows += Row(KeysOf(*action), QString(action->text()).remove(QLatin1Char('&')));
  }
  rows += Row(QStringLiteral("↑、↓（階級の幅で）"),
              QStringLiteral("階級の幅を 1、2、5 の刻みで大きく、小さくする"));
  rows += Row(QStringLiteral("↑、↓（最初の値で）"), QStringLiteral("最初の値を階級の幅だけ動かす"));
  rows += Row(QStringLiteral("Tab、Shift+Tab"), QStringLiteral("ボタンや入力欄を順に選ぶ"));
  rows += Row(QStringLiteral("Space"), QStringLiteral("選んでいるボタンを押す"));
  rows += Row(QStringLiteral("右クリック"), QStringLiteral("この一覧のコマンドのメニューを出す"));
  text_ = new QLabel(
      QStringLiteral("<table>%1</table>"
                     "<p>最初の値・階級の幅の欄で ↑ と ↓ を押すと、図が表示されているときは"
                     "すぐに描き直します。ブックのファイルは、この窓にドラッグしても開けます。<br>"
                     "度数分布表の窓では、Ctrl+C で表をコピー、Ctrl+S で CSV に保存、"
                     "Ctrl++ と Ctrl+- で文字の大きさを変えられます。</p>")
          .arg(rows),
      this);
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setTextFormat(Qt::RichText);
  text_->setFont(JapaneseFont(12));
  text_->setAccessibleName(QStringLiteral("キーと操作の一覧"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Set by hand so that the button is Japanese even when Qt's own translation is not installed.
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("閉じる"));
  // Close has the reject role, so the box reports it through rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
}

QString HelpWindow::Text() const { return text_->text(); }

}  // namespace dosu
