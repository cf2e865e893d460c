#pragma once
// Counts the allocations (operator new) made on this thread while `counting` is set.

namespace bench {

extern thread_local bool counting;
extern thread_local long allocations;

// Counts the allocations of one stretch of code.
template <class F>
long allocationsOf(F&& f) {
  const long before = allocations;
  counting = true;
  f();
  counting = false;
  return allocations - before;
}

}  // namespace bench
