#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace tarnwick {

/// The console. Without a sink, lines are not even formatted.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void set_sink(Sink sink) { sink_ = std::move(sink); }
  bool enabled() const { return static_cast<bool>(sink_); }

  template <class... Args>
  void line(fmt::format_string<Args...> format, Args&&... args) const {
    if (sink_) sink_(fmt::format(format, std::forward<Args>(args)...));
  }

  /// A line about something that should never happen in a sound game. These are counted, and fail a driven run.
  template <class... Args>
  void fault(fmt::format_string<Args...> format, Args&&... args) {
    last_fault_ = fmt::format(format, std::forward<Args>(args)...);
    ++faults_;
    if (sink_) sink_(last_fault_);
  }

  int faults() const { return faults_; }
  const std::string& last_fault() const { return last_fault_; }

 private:
  Sink sink_;
  int faults_ = 0;
  std::string last_fault_;
};

}  // namespace tarnwick
