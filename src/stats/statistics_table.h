#pragma once

#include "statistics_count.h"

class Window;

// The statistics page's name column, row by row.
TeamNames shownTeamNames(const Window &window);

// Counts the statistics of a kind (0 group stage, 1 knock-out stage, 2 all matches) from the
// stored group scores and the knock-out page, and writes the statistics page's seven columns.
// The team rows are those the page's name column holds.
void writeStatisticsTable(Window &window, int kind);
