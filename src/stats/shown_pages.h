#pragma once

#include "statistics_sheet.h"

#include <QString>

class Window;

// What the main window's pages show, read for the clipboard copy and the exports.

// The statistics page: the kind selected, the name column and the seven columns.
StatisticsSheet shownStatisticsSheet(const Window &window);

// The clipboard text of the page in view; empty for no page.
QString pageCopyText(const Window &window);
