#pragma once

// The number of heap allocations the process has made so far (operator new is replaced in
// AllocationCounter.cpp), so a benchmark can show that a path allocates nothing.
long AllocationCount();
