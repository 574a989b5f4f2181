#pragma once

#include <type_traits>
#include <utility>

namespace tarnwick {

template <class Signature>
class FunctionRef;

/// A callable that is borrowed, not copied: for parameters only, since it dangles once its lambda is gone.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class Callable, class = std::enable_if_t<std::is_invocable_r_v<Result, const Callable&, Args...>>>
  FunctionRef(const Callable& callable)
      : callable_{&callable}, call_{[](const void* borrowed, Args... args) -> Result {
          return (*static_cast<const Callable*>(borrowed))(std::forward<Args>(args)...);
        }} {}

  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  Result (*call_)(const void*, Args...);
};

}  // namespace tarnwick
