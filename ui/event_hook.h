#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace dosu {

// Lets a function see the events of one object first; it returns true for an event it took.
// The hook belongs to the object it watches.
class EventHook : public QObject {
 public:
  using Handler = std::function<bool(QEvent*)>;

  EventHook(QObject& watched, Handler handler) : QObject(&watched), handler_(std::move(handler)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && handler_(event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  Handler handler_;
};

}  // namespace dosu
