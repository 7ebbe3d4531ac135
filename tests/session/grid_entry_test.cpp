#include "session/grid_entry.h"

#include <gtest/gtest.h>

TEST(GridEntry, Builds) { SUCCEED(); }
