#pragma once
// Firing an event. Every published event OnX of a control is also its Qt
// signal onX, with the event's parameters after Sender (QObject::sender()
// names the control). FireEvent calls the callback member when it is
// assigned, then emits the signal with the same arguments; parameters the
// event passes by reference reach both, so a slot connected directly sees
// what the callback set and may change it in turn. A callback that destroys
// the control ends the firing: the signal is then not emitted.

#include <QPointer>

#include <utility>

namespace orv {

template <class Obj, class Event, class Signal, class... Args>
void FireEvent(Obj* Sender, const Event& Callback, Signal SignalFn, Args&&... As) {
  QPointer<Obj> alive(Sender);
  if (Callback) Callback(Sender, As...);
  if (alive) (Sender->*SignalFn)(As...);
}

}  // namespace orv
