// The alerts' timed steps, measured on the program's clock from the sequence's beginning so
// that a late wake-up never pushes the later steps back.
#include "countdown/AlertSteps.h"

#include <utility>

#include "toolkit/Clock.h"

namespace countdown {
namespace {

// The shortest interval the window system keeps (USER_TIMER_MINIMUM).
constexpr int kWakeMs = 10;

}  // namespace

AlertSteps::AlertSteps(toolkit::Form* owner, toolkit::Timer& wake) : owner_(owner), wake_(wake) {
  wake_.SetInterval(kWakeMs);
  wake_.SetEnabled(false);
  wake_.Tick = [this] { RunDue(); };
}

void AlertSteps::Begin() {
  steps_.clear();
  next_ = 0;
  start_ = toolkit::CurrentClock().MonotonicMs();
  tail_ = 0;
}

void AlertSteps::Then(uint32_t ms, std::function<void()> step) {
  if (!Pending()) Begin();
  tail_ += ms;
  steps_.push_back({tail_, std::move(step)});
  RunDue();
}

void AlertSteps::RunDue() {
  // A step that lets events run (a message box) must not have the next step run inside it.
  if (inStep_) return;
  const toolkit::Alive alive = owner_->LifeToken();
  while (next_ < steps_.size()) {
    if (!alive) break;
    if (toolkit::CurrentClock().MonotonicMs() - start_ < steps_[next_].due) break;
    // Moved out first: the step may add steps (and so move the list) or begin a new sequence.
    std::function<void()> step = std::move(steps_[next_].run);
    ++next_;
    inStep_ = true;
    struct Over {
      bool& inStep;
      ~Over() { inStep = false; }
    } over{inStep_};
    step();
  }
  // A window that went takes its sequence with it: nothing of it runs on a later window.
  if (!alive) {
    steps_.clear();
    next_ = 0;
  }
  if (next_ < steps_.size()) {
    // Armed once: switching it on again would start its interval over at every wake.
    if (!wake_.Enabled()) wake_.SetEnabled(true);
  } else {
    steps_.clear();
    next_ = 0;
    wake_.SetEnabled(false);
  }
}

}  // namespace countdown
