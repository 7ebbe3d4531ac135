#include "grid_entry.h"
