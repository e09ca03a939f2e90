// The alerts' timed steps: one sequence at a time, each step due a fixed time after the
// sequence began, woken by a timer of the window it acts on, so that nothing waits on the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace countdown {

class AlertSteps {
 public:
  // The steps act on owner and live no longer than it: wake, a timer of owner's, runs them, and
  // they end when the window goes. wake is on only while a step is to come, as often as the
  // window system allows, so that a step runs within the timer's resolution of its time.
  AlertSteps(toolkit::Form* owner, toolkit::Timer& wake);

  // Drops whatever is still to come and begins an empty sequence now.
  void Begin();
  // Adds a step due ms after the step added before it (or after the beginning). A step added
  // while nothing runs begins a sequence of its own. Due steps run at once, unless a step is
  // running: that one's caller runs them as soon as it returns.
  void Then(uint32_t ms, std::function<void()> step);
  // True while a step is still to come, or one is running.
  bool Pending() const { return inStep_ || next_ < steps_.size(); }

 private:
  struct Step {
    uint64_t due;  // milliseconds after start_
    std::function<void()> run;
  };
  void RunDue();

  toolkit::Form* owner_;
  toolkit::Timer& wake_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  uint64_t start_ = 0;
  uint64_t tail_ = 0;  // when the last step added is due
  bool inStep_ = false;
};

}  // namespace countdown
